#pragma once

namespace Orv {

enum class LevelType { Default = 0, Tutorial = 1 };

}  // namespace Orv
