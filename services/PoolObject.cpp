#include "services/PoolObject.h"

#include "engine/object/GameObject.h"
#include "services/ManagerEvents.h"
#include "services/PoolingSystem.h"

void PoolObject::BeforeFirstFrame() {
    ManagerEvents events = ManagerEvents::Find();
    if (!events.managersLoaded) return;
    Listen(events.OnLevelFinish, this, &PoolObject::OnLevelFinished);
    Listen(events.OnSceneStartedLoading, this, &PoolObject::OnSceneStartedLoading);
}

void PoolObject::OnDestroyed() {
    ManagerEvents events = ManagerEvents::Find();
    if (!events.managersLoaded) return;
    Unlisten(events.OnLevelFinish, this, &PoolObject::OnLevelFinished);
    Unlisten(events.OnSceneStartedLoading, this, &PoolObject::OnSceneStartedLoading);
}

void PoolObject::OnLevelFinished() {
    if (PoolingSystem* pool = PoolingSystem::Instance()) transform()->SetParent(pool->transform(), true);
}

void PoolObject::OnSceneStartedLoading() {
    if (PoolingSystem* pool = PoolingSystem::Instance()) pool->DestroyAPS(gameObject());
}
