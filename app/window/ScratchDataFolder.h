#pragma once
// A screenshot is a look, not a play: it runs on a scratch copy of the data folder, made in the system's
// temporary folder and removed at the end, so the player's saves, settings, analytics and offline-income
// stamp stay exactly as they were. The analytics log is left out of the copy: playing never reads it.
#include <filesystem>

namespace window {

class ScratchDataFolder {
  public:
    // Copies `source` when it exists (an empty scratch folder otherwise). Throws std::runtime_error when
    // no scratch folder can be made.
    explicit ScratchDataFolder(const std::filesystem::path& source);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace window
