#pragma once
// Which fingers steer: every finger (the mouse counts as one while its button is held) or only those added
// by hand, optionally leaving out fingers that began over the UI. Tracks each finger's screen position this
// frame and last frame; call Update once per frame before reading.
#include <vector>

#include "engine/math/Vector2.h"

namespace Orv::SplineMovementSystem {

struct DragFinger {
    int id = 0;  // -1 is the mouse
    engine::Vector2 screenPosition;
    engine::Vector2 lastScreenPosition;
    bool startedOverGui = false;
    bool up = false;  // lifting this frame
};

class DragFingerFilter {
  public:
    enum class FilterType { AllFingers, ManuallyAddedFingers };

    FilterType Filter = FilterType::AllFingers;
    bool IgnoreStartedOverGui = true;
    int RequiredFingerCount = 0;  // 0: any number

    void AddFinger(int id);
    void RemoveFinger(int id);
    void RemoveAllFingers();

    void Update();
    // The fingers that pass the filter this frame, lifting ones included.
    std::vector<DragFinger> GetFingers() const;

  private:
    std::vector<DragFinger> fingers_;
    std::vector<int> manual_;
    long long lastFrame_ = -1;
};

}  // namespace Orv::SplineMovementSystem
