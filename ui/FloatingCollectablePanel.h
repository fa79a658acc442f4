#pragma once
// The money flight. For each request a pooled money image starts at the pickup's point on the canvas, flies
// in a straight line to CollectableImageMoveTarget (where the target is when the flight starts), returns to
// the pool, punches the coin icon, announces the arrival (OnFloatingCollectableArrived) and runs the
// request's action, exactly once, in the order flights end. Without the "FloatingMoneyImage" pool the action
// runs at once, so a pickup is never lost.
#include <functional>
#include <string>
#include <vector>

#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"

namespace Orv::CollectableSystem::FloatingCollectableSystem {

class FloatingCollectablePanel : public engine::Component {
  public:
    static constexpr float Collectable_IMAGE_MOVEMENT_DURATION = 0.6f;
    static inline const std::string IMAGE_POOL_ID = "FloatingMoneyImage";
    static constexpr float PUNCH_DURATION = 0.2f;
    static constexpr float PUNCH_STRENGTH = 0.65f;
    static constexpr int kPunchVibrato = 10;

    // The panel created last.
    static FloatingCollectablePanel* Instance() { return instance_.get(); }

    engine::Ref<engine::Transform> CollectableImageMoveTarget;
    engine::Ref<engine::Transform> MoneyImage;

    void CreateFloatingMoney(engine::Vector3 worldPosition, float duration, float delay,
                             const std::function<void()>& onComplete);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    // A flight in the air; its completion only names its slot, so it needs no heap block. The slots are
    // shared by every panel and outlive them. A slot is free once its flight has landed or its image is
    // gone (the flight's tween goes with the image), and is taken again by the next flight.
    struct Flight {
        engine::Ref<engine::GameObject> image;
        engine::Ref<FloatingCollectablePanel> panel;
        std::function<void()> action;
    };

    engine::Canvas* canvas();
    void PunchMoneyImage();
    static void Land(size_t slot);

    static inline std::vector<Flight> flights_;
    static inline engine::Ref<FloatingCollectablePanel> instance_;
    engine::Ref<engine::Canvas> canvas_;
    std::string _punchTweenID;
    engine::Subscriptions subs_;
};

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
