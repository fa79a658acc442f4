#pragma once
// Asks the store for an in-app review when the displayed level is one of the target levels. Request and
// launch errors go to analytics as the custom event "App Review".
#include <vector>

#include "core/Singleton.h"
#include "engine/event/Subscriptions.h"
#include "engine/routine/Routine.h"

namespace Orv::Core {

struct RateUsLevelHolder {
    std::vector<int> targetLevels = {4, 10, 15};
    // Logs the holder as JSON: {"targetLevels":[4,10,15]}.
    void LogAsJson() const;
};

class RateUsManager : public Orv::Utilities::Singleton<RateUsManager> {
  public:
    Orv::Core::RateUsLevelHolder RateUsLevelHolder;

    void Rate();

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Routine ReviewRoutine();

    engine::Subscriptions subs_;
};

}  // namespace Orv::Core
