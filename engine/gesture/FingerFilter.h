#pragma once
// Picks the fingers a gesture listens to: all fingers or only those added by hand, optionally without
// fingers that began over UI, only when exactly the required number is down, only while the required
// mouse buttons are held, and only fingers that selected the required selectable.
#include <vector>

#include "engine/gesture/Finger.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class GestureSelectable;

class FingerFilter {
  public:
    enum class FilterType { AllFingers, ManuallyAddedFingers };

    FilterType Filter = FilterType::AllFingers;
    bool IgnoreStartedOverGui = true;
    int RequiredFingerCount = 0;   // 0: any number
    int RequiredMouseButtons = 0;  // bit mask of buttons 0..2; 0: none
    Ref<GestureSelectable> RequiredSelectable;

    // Creating a filter makes the current World watch fingers from now on, so a finger that touches down
    // before the first question is still known to have begun over UI.
    FingerFilter();
    explicit FingerFilter(bool ignoreStartedOverGui);

    // Requires the selectable on `gameObject` or its nearest parent with one (none: no requirement).
    void UpdateRequiredSelectable(const GameObject* gameObject);
    void AddFinger(const Finger& finger);
    void RemoveFinger(const Finger& finger);
    void RemoveAllFingers() { manual_.clear(); }

    // The fingers that pass this frame, lifting ones included unless asked otherwise. The list is the
    // filter's own, refilled by the next call, so asking every frame allocates nothing.
    const std::vector<Finger>& UpdateAndGetFingers(bool ignoreUpFingers = false);

  private:
    std::vector<std::uint64_t> manual_;  // finger serials
    std::vector<Finger> passed_;
    bool hadSelectable_ = false;
};

}  // namespace engine
