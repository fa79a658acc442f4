// Handing out and returning pooled clones, the per-shot cost of the gun's projectiles. `allocs` counts heap
// allocations per take and return: none, once the pool is warm.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/ProjectileTemplate.h"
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
    const long long before = bench_alloc::g_allocations.load();
    for (auto _ : state) {
        engine::GameObject* clone = pool->InstantiateAPS("ProjectilePrefab", engine::Vector3{0, 1, 2});
        pool->DestroyAPS(clone);
        benchmark::DoNotOptimize(clone);
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench_alloc::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(10)->Arg(50)->Arg(200);

// The game's own projectile: activating it registers its collider and body and subscribes its parts to
// their events; returning it undoes all that.
void BM_PoolProjectileTakeAndReturn(benchmark::State& state) {
    engine::World world;
    auto* pool = world.CreateGameObject("Pool")->AddComponent<PoolingSystem>();
    Orv::SourceObjects entry;
    entry.ID = "ProjectilePrefab";
    entry.SourcePrefab = &content::ProjectileTemplate();
    entry.MinNumberOfObject = 4;
    entry.AutoDestroy = false;
    pool->SourceObjects.push_back(entry);
    world.Step();
    for (int warm = 0; warm < 8; ++warm) pool->DestroyAPS(pool->InstantiateAPS("ProjectilePrefab"));
    const long long before = bench_alloc::g_allocations.load();
    for (auto _ : state) {
        engine::GameObject* clone = pool->InstantiateAPS("ProjectilePrefab", engine::Vector3{0, 1, 2});
        pool->DestroyAPS(clone);
        benchmark::DoNotOptimize(clone);
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench_alloc::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolProjectileTakeAndReturn);

void BM_PoolAudioSource(benchmark::State& state) {
    engine::World world;
    auto* pool = world.CreateGameObject("Pool")->AddComponent<PoolingSystem>();
    world.Step();
    for (auto _ : state) benchmark::DoNotOptimize(pool->GetAudioSource());
}
BENCHMARK(BM_PoolAudioSource);

}  // namespace
