#pragma once
// Builds a level's look from its layout: the sky (LevelSky), the sun when the level names one, and the
// scenery rows beside the track. Props are placed from the level's name, never from the World's random
// numbers, so a level looks the same every time and its play stays as the seed makes it. Each row shares
// one mesh (its kind's, in its colours) and one material, so a row draws in one instanced call.
#include "content/LevelFile.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine

namespace content {

inline constexpr float kSceneryMachineClearance = 3.0f;  // metres from a machine's body

void BuildLevelLook(const LevelLayout& layout, const engine::Spline& track, engine::Transform* parent);

}  // namespace content
