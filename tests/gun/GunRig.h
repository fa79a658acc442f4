#pragma once
// A gun built by hand (events, both stats, Gun) beside the boot managers, and small stand-ins for the
// track objects it meets.
#include <string>

#include "core/FrameworkEventManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/Gun.h"
#include "gun/GunEvents.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "support/Managers.h"

namespace gun_test {

inline Orv::IncrimantalIdleSystem::IdleStat Stat(const std::string& id, float value, float step = 0.0f) {
    Orv::IncrimantalIdleSystem::IdleStat s;
    s.StatID = id;
    s.InitialValue = value;
    s.UpgradeMultiplier = step;
    return s;
}

struct GunRig {
    GunEvents* events = nullptr;
    StatFireRate* fireRate = nullptr;
    StatShootRange* shootRange = nullptr;
    Gun* gun = nullptr;

    // Call once the managers exist: the stats subscribe on activation only then.
    GunRig(float fireRateBase, float shootRangeBase) {
        engine::GameObject* go = engine::GameObject::CreateInactive("Gun");
        events = go->AddComponent<GunEvents>();
        fireRate = go->AddComponent<StatFireRate>();
        fireRate->Events = events;
        fireRate->SetIdleStat(Stat("TestFireRate", fireRateBase, -0.05f));
        shootRange = go->AddComponent<StatShootRange>();
        shootRange->Events = events;
        shootRange->SetIdleStat(Stat("TestShootRange", shootRangeBase, 0.1f));
        gun = go->AddComponent<Gun>();
        gun->Events = events;
        gun->FireRate = fireRate;
        gun->ShootRange = shootRange;
        go->SetActive(true);
    }
    // Re-bases both stats, as any idle-stat purchase does.
    void Rebase() const { Orv::Core::EventManager::OnStatUpdated.Raise("any"); }
};

// A trigger box carrying T, at `position`.
template <class T>
T* StandIn(engine::Vector3 position, engine::Vector3 size = {1, 1, 1}) {
    engine::GameObject* go = engine::GameObject::Create(typeid(T).name());
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go->AddComponent<T>();
}

}  // namespace gun_test
