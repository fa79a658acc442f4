// Handing out and returning pooled clones, the per-shot cost of the gun's projectiles.
#include <benchmark/benchmark.h>

#include "engine/object/Template.h"
#include "engine/object/World.h"
#include "services/PoolingSystem.h"

namespace {

void BM_PoolTakeAndReturn(benchmark::State& state) {
    engine::World world;
    engine::Template projectile{"ProjectilePrefab", nullptr, true};
    auto* pool = world.CreateGameObject("Pool")->AddComponent<PoolingSystem>();
    Orv::SourceObjects entry;
    entry.ID = "ProjectilePrefab";
    entry.SourcePrefab = &projectile;
    entry.MinNumberOfObject = static_cast<int>(state.range(0));
    entry.AutoDestroy = false;
    pool->SourceObjects.push_back(entry);
    world.Step();
    // Keep most clones in use so each take walks the list, as during a long burst of fire.
    std::vector<engine::GameObject*> inUse;
    for (int i = 0; i < state.range(0) - 1; ++i) inUse.push_back(pool->InstantiateAPS("ProjectilePrefab"));
    for (auto _ : state) {
        engine::GameObject* clone = pool->InstantiateAPS("ProjectilePrefab", engine::Vector3{0, 1, 2});
        pool->DestroyAPS(clone);
        benchmark::DoNotOptimize(clone);
    }
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(10)->Arg(50)->Arg(200);

void BM_PoolAudioSource(benchmark::State& state) {
    engine::World world;
    auto* pool = world.CreateGameObject("Pool")->AddComponent<PoolingSystem>();
    world.Step();
    for (auto _ : state) benchmark::DoNotOptimize(pool->GetAudioSource());
}
BENCHMARK(BM_PoolAudioSource);

}  // namespace
