#pragma once
// The level's three virtual cameras: one while the level waits, one for the run and one for the end-game
// sequence. They aim at whatever camera target activates after them (the runner's "Graphic").
namespace engine {
class Transform;
}

namespace content {

void BuildLevelCameras(engine::Transform* parent);

}  // namespace content
