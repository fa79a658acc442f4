#pragma once
// An assets folder of a test's own: the shipped data (idle stats) with a level list and level files the
// test writes, and the App pointed at it.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

namespace testing_support {

// A short level that a player steering well plays clearly better than one holding the gun in the middle:
// 100 m straight, a fire-rate gate of +10 beside one of -10, a money row and two bottles off the middle, a
// machine whose wall opens at one noodle, a bottle in the middle for the head, and the end game.
std::string ShortLevel(const std::string& name);

class LevelFolder {
  public:
    // Each level is (scene name, file text); without a text the file is left out.
    explicit LevelFolder(const std::vector<std::pair<std::string, std::optional<std::string>>>& levels = {});
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path levels() const { return dir_.path() / "levels"; }
    void Write(const std::string& file, const std::string& text) const;
    // Points the App's data path here, the persistent folder at `dataDir`.
    void Use(const std::filesystem::path& dataDir) const;

  private:
    TempDir dir_;
};

}  // namespace testing_support
