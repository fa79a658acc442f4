#pragma once
// The fingers of the current frame, read from the World's input, and the helpers gesture components use.
// GestureSystem refreshes itself on the first question of a frame and once more at the end of every frame,
// so last-frame positions stay right even in frames where nobody asks.
#include <cstdint>
#include <vector>

#include "engine/gesture/Finger.h"
#include "engine/object/WorldSystem.h"

namespace engine {

class Camera;
class GameObject;
class World;

class GestureSystem final : public WorldSystem {
  public:
    explicit GestureSystem(World& world) : world_(world) {}
    void LatePhase() override { Refresh(); }

    const std::vector<Finger>& fingers();
    const Finger* FindFinger(int index);

  private:
    void Refresh();
    Finger& Touch(int index, Vector2 position, bool lifting);

    World& world_;
    long long refreshedFrame_ = -1;
    std::uint64_t nextSerial_ = 1;
    std::vector<Finger> fingers_;
    std::vector<char> seen_;
};

struct Gestures {
    // Fingers of the current World, optionally without those that began over UI or are lifting.
    static std::vector<Finger> GetFingers(bool ignoreStartedOverGui = false, bool ignoreUpFingers = false);
    // Average of the fingers' screen movement since last frame; zero without fingers.
    static Vector2 GetScreenDelta(const std::vector<Finger>& fingers);
    // `current` when set, else the camera on `gameObject`, else the main camera; nullptr when none.
    static Camera* GetCamera(Camera* current = nullptr, const GameObject* gameObject = nullptr);
};

}  // namespace engine
