#pragma once
// A machine beside the track. Each noodle a platform delivers adds its value to the score; every wall whose
// threshold the score reaches opens, the noodle strand stretches towards full length (at the threshold of
// the last wall set up), the body punches and the tube fills.
#include <string>
#include <vector>

#include "engine/object/Component.h"

class MachineEvents;
class MachineNoodleWall;
namespace engine {
class GameObject;
}

// One group of walls; the three lists are parallel, and the level lists each group's walls in rising
// threshold.
struct WallSettings {
    bool IsActive = false;
    std::vector<MachineNoodleWall*> Walls;
    std::vector<int> Index;
    std::vector<int> Score;
};

class MachineController : public engine::Component {
  public:
    static constexpr float STRETCH_DURATION = 1.0f;

    // Set by the level's builder.
    std::vector<WallSettings> WallsSettings;
    MachineEvents* Events = nullptr;
    engine::GameObject* NoodleWall = nullptr;

    // Sets the walls up; lists shorter than Walls throw std::out_of_range and end the setup there.
    void Settings();
    void AddNoodle(int noodleValue);

    int currentScore() const { return _currentScore; }
    int totalScore() const { return _totalScore; }

    void OnCreate() override;
    void BeforeFirstFrame() override { Settings(); }
    void OnDestroyed() override;

  private:
    void StretchWall();

    int _currentScore = 0;
    int _totalScore = 0;
    std::string _stretchNoodleWall;
};
