// Cost of a frame: N objects with two updating components each, against a plain loop of virtual calls
// over the same components. Also component lookups.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/object/World.h"

using namespace engine;

namespace {

// Times three things over a World of small components: a full World::Step, direct Update calls on
// the same components, and component lookups. Populate builds and warms the scene for the
// benchmarks that scale with object count, while the others build a few objects by hand. The
// Update bodies do almost nothing, so the measured time is mostly the cost of reaching them. Each
// benchmark has its World alive before calling GameObject::Create, which is given no world.
// Allocation figures are differences of one shared counter read around the timed loop.
struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};
struct Counter : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};
struct Rare : Component {};
struct Base : Component {};
struct Derived : Base {};
struct Marked {
    virtual ~Marked() = default;
};
// Marked is polymorphic and listed first, so in the usual ABIs Component starts after it; swapping
// the bases would lose that offset.
struct Interfaced : Marked, Component {};

void Populate(World& world, int objects) {
    world.scenes().AddToBuild("Bench", [](Scene) {});
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("Obj");
        go->AddComponent<Spinner>();
        go->AddComponent<Counter>();
    }
    world.StepFrames(2);  // starts and warms the lists
}

void BM_WorldFrame(benchmark::State& state) {
    World world;
    const int objects = static_cast<int>(state.range(0));
    Populate(world, objects);
    // Read after Populate, so building the objects and the warming frames stay out of the count.
    long long allocsBefore = bench_alloc::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    long long allocs = bench_alloc::g_allocations.load() - allocsBefore;
    // The 2 matches the components Populate adds per object, and must change with it.
    const double updates = static_cast<double>(frames) * objects * 2;
    // A rate, inverted, gives seconds per update: 200,000 updates in 1 ms is 2e8 per second, so
    // 5e-9 s, or 5 ns.
    state.counters["ns_per_update"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    World world;
    const int objects = static_cast<int>(state.range(0));
    Populate(world, objects);
    std::vector<Component*> all;
    for (auto* c : world.FindComponents<Spinner>()) all.push_back(c);
    for (auto* c : world.FindComponents<Counter>()) all.push_back(c);
    // Same interleaving as the World: the two components of one object next to each other.
    std::vector<Component*> ordered;
    // The first half holds Spinners and the second Counters, so with 1000 objects all[0] is
    // followed by all[1000]. Pairing by object relies on both searches returning objects in the
    // same order.
    for (size_t i = 0; i < all.size() / 2; ++i) {
        ordered.push_back(all[i]);
        ordered.push_back(all[i + all.size() / 2]);
    }
    long long frames = 0;
    for (auto _ : state) {
        for (Component* c : ordered) c->Update();
        // Makes the compiler treat memory as read here, so it cannot merge the updates of
        // successive iterations.
        benchmark::ClobberMemory();
        ++frames;
    }
    const double updates = static_cast<double>(frames) * objects * 2;
    state.counters["ns_per_update"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GetComponentOnObject(benchmark::State& state) {
    World world;
    GameObject* go = GameObject::Create("Obj");
    go->AddComponent<Spinner>();
    go->AddComponent<Counter>();
    go->AddComponent<Rare>();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Rare>());
}

// Lookups of a base class and of an interface (the component's Component part at an offset), on the
// object, among its children and above it; none of them should allocate.
void BM_ComponentLookups(benchmark::State& state) {
    World world;
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Spinner>();
    root->AddComponent<Derived>();
    GameObject* parent = root;
    // Builds a chain, not siblings: parent ends as the deepest object, four levels below root.
    for (int depth = 0; depth < 4; ++depth) {
        GameObject* child = GameObject::Create("Child", parent->transform());
        child->AddComponent<Spinner>();
        child->AddComponent<Counter>();
        parent = child;
    }
    // The only Marked, so the search from root has to reach the bottom of the chain.
    parent->AddComponent<Interfaced>();
    const long long before = bench_alloc::g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->GetComponent<Base>());
        benchmark::DoNotOptimize(root->GetComponentInChildren<Marked>());
        // Only root's Derived matches Base, so this climbs all four levels.
        benchmark::DoNotOptimize(parent->GetComponentInParent<Base>());
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench_alloc::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_FindComponentAcrossScenes(benchmark::State& state) {
    World world;
    const int objects = static_cast<int>(state.range(0));
    Populate(world, objects);
    // The only Rare, created after the populated objects.
    GameObject::Create("Last")->AddComponent<Rare>();
    for (auto _ : state) benchmark::DoNotOptimize(world.FindComponent<Rare>());
}

}  // namespace

BENCHMARK(BM_WorldFrame)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);
BENCHMARK(BM_GetComponentOnObject);
BENCHMARK(BM_ComponentLookups);
BENCHMARK(BM_FindComponentAcrossScenes)->Arg(100)->Arg(1000);
