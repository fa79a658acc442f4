#pragma once
#include <string>

namespace Orv {

// Save-file names, without folder, prefix or extension.
struct SavedFileNameHolder {
    static inline const std::string PlayerData = "PlayerData";
    static inline const std::string IdleData = "IdleData";
    static inline const std::string AchivementData = "AchivementData";
    static inline const std::string SkinData = "SkinData";
};

}  // namespace Orv
