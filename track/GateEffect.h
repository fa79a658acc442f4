#pragma once
// The splash of noodle sauce on every projectile hit: a particle effect a metre above the gate's foot,
// gone after SPLASH_LIFETIME seconds. The splash is taken from the pool and handed back then, rather than
// made and destroyed each time; it looks the same.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class GateEvents;
namespace engine {
struct Template;
}

class GateEffect : public engine::Component {
  public:
    static constexpr float SPLASH_LIFETIME = 2.5f;
    // Room for the splashes a gate shows at once: one a shot at the fastest fire rate (0.2 s) over a
    // lifetime makes 13, but hits come unevenly (14 have been seen), so a few more.
    static constexpr int MOST_SPLASHES = 16;

    // Set by the template.
    const engine::Template* SplashEffect = nullptr;
    GateEvents* Events = nullptr;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void ImpactEffect();

    engine::Subscriptions subs_;
};
