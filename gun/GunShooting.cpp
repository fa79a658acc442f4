/*
 * Turns level and stage events into a fire routine that runs while _isShootingActive is set. The
 * start event sets the flag and keeps the routine's handle; an ending event clears the flag and
 * stops that handle. Each pass of the routine asks the pool for a projectile, hands it the current
 * range and the muzzle, and then waits.
 */
#include "gun/GunShooting.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/object/GameObject.h"
#include "gun/GunEvents.h"
#include "gun/Projectile.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "services/PoolingSystem.h"

void GunShooting::OnActivate() {
    if (!ManagersLoaded()) return;
    LevelManager* levels = LevelManager::Instance();
    GameManager* game = GameManager::Instance();
    subs_.Listen(levels, &LevelManager::OnLevelStart, this, &GunShooting::StartShooting);
    subs_.Listen(levels, &LevelManager::OnLevelFinish, this, &GunShooting::StopShooting);
    subs_.Listen(game, &GameManager::OnStageFail, this, &GunShooting::StopShooting);
    subs_.Listen(game, &GameManager::OnStageSuccess, this, &GunShooting::StopShooting);
    if (Events) subs_.Listen(Events->OnInteractedWithEndGame, this, &GunShooting::StopShooting);
}

void GunShooting::OnDeactivate() {
    subs_.Clear();
}

void GunShooting::StartShooting() {
    _isShootingActive = true;
    _shootRoutine = StartRoutine(ShootRoutine());
}

void GunShooting::StopShooting() {
    _isShootingActive = false;
    if (_shootRoutine.valid()) StopRoutine(_shootRoutine);
}

engine::Routine GunShooting::ShootRoutine() {
    while (_isShootingActive) {
        Shoot();
        // Wfs() is empty until the fire rate is first computed, and until then the loop waits one
        // frame. Without a wait on both branches the loop would spin inside a single frame.
        if (FireRate && FireRate->Wfs())
            co_await *FireRate->Wfs();
        else
            co_await engine::NextFrame{};
    }
}

void GunShooting::Shoot() {
    PoolingSystem* pool = PoolingSystem::Instance();
    engine::GameObject* go = pool ? pool->InstantiateAPS(PROJECTILE_POOL_ID) : nullptr;
    Projectile* projectile = go ? go->GetComponentInChildren<Projectile>() : nullptr;
    // A pass that gets no projectile is not counted in shots_; the routine tries again after its
    // pause.
    if (!projectile) return;
    ++shots_;
    // Without a range stat the projectile gets the shortest flight, 1.2 seconds.
    projectile->Init(ShootRange ? ShootRange->CurrentValue() : StatShootRange::MIN_VALUE, ShootPoint);
}
