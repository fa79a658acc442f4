#pragma once
// What both hosts do before the first frame: take the data folder for this run, point the app at its
// folders and make the seeded World.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/io/FolderLock.h"
#include "engine/object/World.h"

// Exit code of a host that found its data folder held by another instance.
inline constexpr int kExitFolderInUse = 3;

// Locks the data folder (the default one when `dataDir` is empty) for the run and sweeps the temp files
// of earlier runs killed mid-save. nullptr, after saying so on stderr, when another instance holds it:
// the caller exits without touching anything. A folder that cannot be locked (read-only) is used unlocked.
std::unique_ptr<engine::io::FolderLock> LockDataFolder(const std::filesystem::path& dataDir);

std::unique_ptr<engine::World> StartGameWorld(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& assetsDir, uint64_t seed);
