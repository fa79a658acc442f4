#pragma once
// One noodle wall of a machine: closed (unlit star, trigger off) until the machine's score reaches its
// threshold, then open for good (lit star, trigger on). The icon shows the gun its tier gives.
#include <vector>

#include "engine/object/Component.h"

class MachineNoodleWallCollider;
namespace engine {
class GameObject;
}

class MachineNoodleWall : public engine::Component {
  public:
    int WallIndex = 0;  // tier index, from 0
    int WallScore = 0;  // threshold

    // Set by the template. The three lists are indexed by tier index and must be longer than any used.
    MachineNoodleWallCollider* Collider = nullptr;
    std::vector<engine::GameObject*> GunIcons;
    std::vector<engine::GameObject*> ActiveStarts;
    std::vector<engine::GameObject*> InactiveStarts;

    // Throws std::out_of_range for a tier index beyond the lists.
    void Settings(int index, int score);
    void OnMachineScoreUpdated(int machineScore);
    // Its trigger takes the gun: set up, above its threshold and not hidden.
    bool isOpen() const;

  private:
    void CloseAll();
};
