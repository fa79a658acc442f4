#pragma once

namespace Orv {

// The base folder of a save file. Any other number selects the persistent folder.
enum class PathPrefixes { PersistentDataPath = 0, DataPath = 1, StreamingAssets = 2, GameFolder = 3 };

}  // namespace Orv
