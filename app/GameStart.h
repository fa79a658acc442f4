#pragma once
// What both hosts do before the first frame: point the app at its folders and make the seeded World.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/object/World.h"

std::unique_ptr<engine::World> StartGameWorld(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& assetsDir, uint64_t seed);
