#pragma once
// Makes the conveyor platforms (on the lane along world z at LANE_X, level with the bumped obstacle) and
// scrolls the belt while any noodle rides: from boarding until it has shrunk away. One platform for each
// obstacle of the level is made, inactive, before the level's first frame, so a bump only activates one
// (a new one is made if they run out): nothing is made during play, and the platforms look the same.
#include <vector>

#include "core/ComponentSingleton.h"
#include "engine/object/Object.h"

class MachinePlatform;
class ObstacleBase;
namespace engine {
class GameObject;
class MeshRenderer;
struct Template;
class Transform;
}  // namespace engine

class MachinePlatformCreator : public ComponentSingleton<MachinePlatformCreator> {
  public:
    static constexpr float OFFSET_SPEED = 0.05f;  // belt texture units per frame
    static constexpr float LANE_X = -2.15f;       // world x of the conveyor lane

    // Set by the level's builder. The belt is the second material (index 1) of the lane's renderer.
    const engine::Template* Platform = nullptr;
    engine::MeshRenderer* SplineRenderer = nullptr;

    MachinePlatform* CreatePlatform(engine::Transform* point, ObstacleBase* obstacle);
    void UpdatePlatformOnNoodleCount(int value);

    int onPlatformNoodleCount() const { return _onPlatformNoodleCount; }
    bool isRendererOffsetActive() const { return _isRendererOffsetActive; }

    void BeforeFirstFrame() override;
    void Update() override;

  private:
    void MoveTextOffset();

    std::vector<engine::Ref<engine::GameObject>> ready_;  // made, inactive, not handed out yet
    bool _isRendererOffsetActive = false;
    int _onPlatformNoodleCount = 0;
};
