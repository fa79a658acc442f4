/*
 * Attaches the save and service components to the boot object, giving the pooling system its
 * entries and the sound component its clips.
 */
#include "content/SaveServiceManagers.h"

#include "content/GameSounds.h"
#include "content/SoundClips.h"
#include "engine/object/GameObject.h"
#include "save/ExchaneManager.h"
#include "save/OfflineIncomeManager.h"
#include "services/AnalitycsManager.h"
#include "services/PoolingSystem.h"
#include "services/RateUsManager.h"
#include "services/RemoteConfigManager.h"

void AddSaveAndServiceManagers(engine::GameObject& boot, std::vector<Orv::SourceObjects> pools) {
    boot.AddComponent<Orv::Core::ExchaneManager>();
    boot.AddComponent<Orv::OfflineIncomeSystem::OfflineIncomeManager>();
    auto* pool = boot.AddComponent<PoolingSystem>();
    // The list is moved, so pools must not be read after this line. With the default argument the
    // pooling system gets an empty list.
    pool->SourceObjects = std::move(pools);
    boot.AddComponent<GameSounds>()->Clips = content::GameSoundClips();
    boot.AddComponent<AnalitycsManager>();
    boot.AddComponent<RemoteConfigManager>();
    boot.AddComponent<Orv::Core::RateUsManager>();
}
