/*
 * Ties a pooled clone to the end of the level and the loading of a scene; both handlers look the
 * pool up when they run and do nothing if it is gone.
 */
#include "services/PoolObject.h"

#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "services/PoolingSystem.h"

void PoolObject::BeforeFirstFrame() {
    if (!ManagersLoaded()) return;
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelFinish, this, &PoolObject::OnLevelFinished);
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneStartedLoading, this,
                 &PoolObject::OnSceneStartedLoading);
}

void PoolObject::OnLevelFinished() {
    if (PoolingSystem* pool = PoolingSystem::Instance()) transform()->SetParent(pool->transform(), true);
}

void PoolObject::OnSceneStartedLoading() {
    // The untimed return also cancels a timed one still waiting for this clone.
    if (PoolingSystem* pool = PoolingSystem::Instance()) pool->DestroyAPS(gameObject());
}
