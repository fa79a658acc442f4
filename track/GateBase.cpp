#include "track/GateBase.h"

#include "core/Run.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/Player.h"
#include "gun/Projectile.h"
#include "services/HapticManager.h"
#include "track/GateEvents.h"
#include "track/GateUI.h"
#include "track/GateVisuals.h"

void GateBase::Setup() {
    // The delayed reset runs on the routine host, which may have gone with the last level; a level's
    // gates never start inside a pause.
    _isInteractionActive = true;
    if (UI) UI->EditorSettings(Value);
    if (Visuals) Visuals->EditorSettings(Value);
}

void GateBase::OnTriggerEntered(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->GetComponent<Player>() && _isInteractionActive) {
        InteractionDelay();
        if (Events) Events->OnInteractedWithPlayer.Raise();
    }
    if (go->GetComponent<Projectile>()) {
        ++Value;
        if (Events) {
            Events->OnValueChanged.Raise(Value);
            Events->OnInteractedWithProjectile.Raise();
        }
        Orv::Core::HapticManager::Haptic(engine::HapticTypes::LightImpact);
    }
}

void GateBase::InteractionDelay() {
    _isInteractionActive = false;
    Run::After(DELAY, [] { _isInteractionActive = true; });
}
