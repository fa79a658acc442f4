/*
 * Hands out clones and takes them back without a record of what is lent: a clone that is inactive
 * in the hierarchy counts as free. The InstantiateAPS overloads choose an entry and go through
 * Take, which reuses its first free clone or grows the entry through MakeClone. DestroyAPS parks a
 * clone at once or queues it, and Update works off the queue through the immediate form.
 * InitilizePool fills the entries and the sound players beforehand.
 */
#include "services/PoolingSystem.h"

#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "services/IPoolable.h"
#include "services/PoolObject.h"

namespace {
void CallInitilize(engine::GameObject* go) {
    if (auto* poolable = go->GetComponent<IPoolable>()) poolable->Initilize();
}
}  // namespace

// Records the clone in its entry at once, so a caller that wants it parked must deactivate it.
// Returns nullptr for an entry without a template.
engine::GameObject* PoolingSystem::MakeClone(Orv::SourceObjects& entry) {
    if (!entry.SourcePrefab) return nullptr;
    engine::GameObject* clone = engine::Instantiate(*entry.SourcePrefab, transform());
    entry.clones.emplace_back(clone);
    return clone;
}

void PoolingSystem::InitilizePool() {
    for (Orv::SourceObjects& entry : SourceObjects) {
        // With DefaultCount at 10, a minimum of 0 makes 10 clones and a minimum of 3 makes 3.
        int n = entry.MinNumberOfObject != 0 ? entry.MinNumberOfObject : DefaultCount;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* clone = MakeClone(entry);
            if (!clone) break;
            clone->SetActive(false);
            if (entry.AutoDestroy) clone->AddComponent<PoolObject>();
        }
    }
    engine::GameObject* holder = engine::GameObject::Create("AudioHolder", transform());
    holder->transform()->SetPosition(engine::Vector3::zero());
    for (int i = 0; i < kAudioSourceCount; ++i) AddAudioSource(holder->transform());
}

engine::AudioSource* PoolingSystem::AddAudioSource(engine::Transform* holder) {
    // Built inactive so that play-on-awake is already off when the source first wakes.
    engine::GameObject* go = engine::GameObject::CreateInactive("PooledSource", holder);
    go->transform()->SetPosition(engine::Vector3::zero());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    go->SetActive(true);
    pooledAudioSources.emplace_back(source);
    return source;
}

engine::GameObject* PoolingSystem::Take(Orv::SourceObjects& entry, bool byId) {
    for (const auto& ref : entry.clones) {
        engine::GameObject* clone = ref.get();
        // Deactivating a clone by any means frees it for the next call, even without DestroyAPS.
        if (!clone || clone->isDestroying() || clone->activeInHierarchy()) continue;
        clone->SetActive(true);
        if (byId) CallInitilize(clone);
        return clone;
    }
    if (!entry.AllowGrow) return nullptr;
    engine::GameObject* clone = MakeClone(entry);
    if (!clone) return nullptr;
    if (byId) {
        CallInitilize(clone);
        if (entry.AutoDestroy) clone->AddComponent<PoolObject>();
    }
    return clone;
}

engine::GameObject* PoolingSystem::InstantiateAPS(std::string_view Id) {
    for (Orv::SourceObjects& entry : SourceObjects) {
        if (entry.ID != Id) continue;
        // Entries may share an id: if the first has no free clone and may not grow, the next one
        // is tried.
        if (engine::GameObject* clone = Take(entry, true)) return clone;
    }
    return nullptr;
}

engine::GameObject* PoolingSystem::InstantiateAPS(std::string_view iD, engine::Vector3 position) {
    engine::GameObject* clone = InstantiateAPS(iD);
    if (clone) clone->transform()->SetPosition(position);
    return clone;
}

engine::GameObject* PoolingSystem::InstantiateAPS(std::string_view iD, engine::Vector3 position,
                                                  engine::Quaternion rotation) {
    engine::GameObject* clone = InstantiateAPS(iD);
    if (clone) clone->transform()->SetPositionAndRotation(position, rotation);
    return clone;
}

engine::GameObject* PoolingSystem::InstantiateAPS(const engine::Template* sourcePrefab) {
    for (Orv::SourceObjects& entry : SourceObjects) {
        if (entry.SourcePrefab != sourcePrefab) continue;
        if (engine::GameObject* clone = Take(entry, false)) return clone;
    }
    return nullptr;
}

engine::GameObject* PoolingSystem::InstantiateAPS(const engine::Template* sourcePrefab,
                                                  engine::Vector3 position) {
    engine::GameObject* clone = InstantiateAPS(sourcePrefab);
    if (clone) clone->transform()->SetPosition(position);
    return clone;
}

void PoolingSystem::DestroyAPS(engine::GameObject* clone) {
    if (!clone || clone->isDestroying()) return;
    // Returned now, it owes nothing to an earlier timed return, which would otherwise take it back from
    // whoever it is handed to next.
    for (TimedReturn& pending : timedReturns_)
        if (pending.clone.get() == clone) pending.clone.reset();
    engine::Transform* pool = transform();
    clone->transform()->SetPositionAndRotation(pool->position(), pool->rotation());
    clone->transform()->SetLocalScale(engine::Vector3::one());
    clone->transform()->SetParent(pool);
    // Dispose runs after the clone has left its old parent but before it is deactivated.
    if (auto* poolable = clone->GetComponent<IPoolable>()) poolable->Dispose();
    clone->SetActive(false);
}

void PoolingSystem::DestroyAPS(engine::GameObject* clone, float waitTime) {
    // An inactive pool ignores the request, and the clone stays as it is.
    if (!clone || !isActiveAndEnabled()) return;
    timedReturns_.push_back(
        {engine::Ref<engine::GameObject>(clone), world().time().timeAsDouble() + waitTime});
}

// Due as a routine waiting that long would be: within a microsecond of its time.
void PoolingSystem::Update() {
    // A return due at 13.5 s is carried out in a frame at 13.4999995 s, since the added
    // microsecond makes that 13.5000005.
    const double now = world().time().timeAsDouble() + 1e-6;
    // Compacts the list in place: entries still waiting slide down to `kept` in their old order,
    // and the tail is cut off at the end. Indexing and reading size() on each pass keep the walk
    // valid if a Dispose queues another timed return meanwhile.
    size_t kept = 0;
    for (size_t i = 0; i < timedReturns_.size(); ++i) {
        if (timedReturns_[i].at > now) {
            if (kept != i) timedReturns_[kept] = std::move(timedReturns_[i]);
            ++kept;
            continue;
        }
        // Moved out first, so the clearing in DestroyAPS does not touch this reference. If the
        // same clone is queued twice, the first return empties the second entry, which is dropped
        // when its time comes.
        const engine::Ref<engine::GameObject> clone = std::move(timedReturns_[i].clone);
        if (engine::GameObject* go = clone.get()) DestroyAPS(go);
    }
    timedReturns_.resize(kept);
}

engine::AudioSource* PoolingSystem::GetAudioSource() {
    for (const auto& ref : pooledAudioSources)
        if (engine::AudioSource* source = ref.get(); source && !source->isPlaying()) return source;
    // Reached when no living player is idle; the one added here stays in the pool for later calls.
    engine::Transform* holder = transform()->Find("AudioHolder");
    if (!holder) {
        holder = engine::GameObject::Create("AudioHolder", transform())->transform();
        holder->SetPosition(engine::Vector3::zero());
    }
    return AddAudioSource(holder);
}
