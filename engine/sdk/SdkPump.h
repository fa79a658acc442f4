#pragma once
// Delivers what the outside services received (the remote configuration) once a frame, on the main
// thread, after the frame's updates. Components that listen to a service ask for it with
// world.GetSystem<SdkPump>().
#include "engine/object/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::sdk {

class SdkPump final : public WorldSystem {
  public:
    explicit SdkPump(World&) {}
    void LatePhase() override;
};

}  // namespace engine::sdk
