// One fixed physics step of a runner-like scene: 200 static trigger gates along a 300-unit track
// (x in -3..3) and N small bodies flying +z at 10 units a second, messages delivered. The same scene runs
// with the engine's sort-and-sweep broadphase, with every pair tested, and with Bullet's default
// (dynamic AABB tree) broadphase plugged into the same step. Bodies spread over the gates' width and
// height, so each body touches a gate about a third of the time. Counters: pairs, trigger enters and heap
// allocations per step.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"

#include "AllocationCounter.h"

using namespace engine;

namespace {

constexpr float kTrackLength = 300.0f;
constexpr float kStep = 0.02f;

int SlotOf(const btBroadphaseProxy* proxy) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(proxy->m_clientObject));
}

// Candidate pairs from Bullet's dynamic AABB tree broadphase, one Bullet proxy per engine proxy slot. A
// box is handed to the tree only when it changed, as a body's would be.
class BulletBroadphase final : public Broadphase {
  public:
    BulletBroadphase() : dispatcher_(&config_) {}
    ~BulletBroadphase() override {
        for (auto& p : proxies_)
            if (p.proxy) tree_.destroyProxy(p.proxy, &dispatcher_);
    }

    void Update(const std::vector<BroadphaseBox>& boxes, const std::vector<int>&) override {
        if (proxies_.size() < boxes.size()) proxies_.resize(boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            const BroadphaseBox& box = boxes[i];
            Slot& slot = proxies_[i];
            if (slot.proxy && (!box.alive || slot.box.isStatic != box.isStatic)) {
                tree_.destroyProxy(slot.proxy, &dispatcher_);
                slot.proxy = nullptr;
            }
            if (!box.alive) continue;
            btVector3 lo(box.lo.x, box.lo.y, box.lo.z), hi(box.hi.x, box.hi.y, box.hi.z);
            if (!slot.proxy) {
                int group = box.isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
                int mask = box.isStatic ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                                        : btBroadphaseProxy::AllFilter;
                slot.proxy = tree_.createProxy(lo, hi, BOX_SHAPE_PROXYTYPE,
                                               reinterpret_cast<void*>(static_cast<std::intptr_t>(i)), group,
                                               mask, &dispatcher_);
            } else if (!(slot.box.lo == box.lo && slot.box.hi == box.hi)) {
                tree_.setAabb(slot.proxy, lo, hi, &dispatcher_);
            }
            slot.box = box;
        }
        tree_.calculateOverlappingPairs(&dispatcher_);
    }

    void FindPairs(std::vector<std::pair<int, int>>& pairs) const override {
        const btBroadphasePairArray& found =
            const_cast<btDbvtBroadphase&>(tree_).getOverlappingPairCache()->getOverlappingPairArray();
        for (int k = 0; k < found.size(); ++k)
            pairs.emplace_back(SlotOf(found[k].m_pProxy0), SlotOf(found[k].m_pProxy1));
    }

    void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly) const override {
        struct Collect final : btBroadphaseAabbCallback {
            Collect(std::vector<int>& out, const std::vector<Slot>& slots, bool staticOnly)
                : out(out), slots(slots), staticOnly(staticOnly) {}
            bool process(const btBroadphaseProxy* proxy) override {
                const int slot = SlotOf(proxy);
                if (!staticOnly || slots[static_cast<size_t>(slot)].box.isStatic) out.push_back(slot);
                return true;
            }
            std::vector<int>& out;
            const std::vector<Slot>& slots;
            bool staticOnly;
        } collect(slots, proxies_, staticOnly);
        const_cast<btDbvtBroadphase&>(tree_).aabbTest(btVector3(box.lo.x, box.lo.y, box.lo.z),
                                                      btVector3(box.hi.x, box.hi.y, box.hi.z), collect);
    }

  private:
    struct Slot {
        btBroadphaseProxy* proxy = nullptr;
        BroadphaseBox box;  // as last handed to the tree
    };
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase tree_;
    std::vector<Slot> proxies_;
};

class EnterCounter : public Component {
  public:
    void OnTriggerEntered(Collider*) override { ++enters; }
    void OnTriggerLeft(Collider*) override { ++exits; }
    long enters = 0, exits = 0;
};

enum class Kind { Sweep, AllPairs, Bullet };

struct Scene {
    std::unique_ptr<World> world;
    std::vector<Rigidbody*> bodies;
    PhysicsWorld* physics = nullptr;

    Scene(int bodyCount, Kind kind) : world(std::make_unique<World>()) {
        physics = &world->GetSystem<PhysicsWorld>();
        if (kind == Kind::AllPairs) physics->SetBroadphase(std::make_unique<AllPairsBroadphase>());
        if (kind == Kind::Bullet) physics->SetBroadphase(std::make_unique<BulletBroadphase>());
        for (int i = 0; i < 200; ++i) {
            auto* gate = world->CreateGameObject("gate");
            gate->transform()->SetPosition({0, 0, 0.75f + i * 1.5f});
            auto* box = gate->AddComponent<BoxCollider>();
            box->SetSize({6, 2, 0.5f});
            box->SetIsTrigger(true);
        }
        auto* ground = world->CreateGameObject("ground");
        ground->transform()->SetPosition({0, -1.5f, kTrackLength / 2});
        ground->AddComponent<BoxCollider>()->SetSize({6, 1, kTrackLength});
        RandomSource random(1234);
        for (int i = 0; i < bodyCount; ++i) {
            auto* go = world->CreateGameObject("body");
            go->transform()->SetPosition(
                {random.Range(-2.9f, 2.9f), random.Range(-0.9f, 0.9f), random.Range(0.0f, kTrackLength)});
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({0.2f, 0.2f, 0.2f});
            box->SetIsTrigger(true);
            auto* body = go->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            body->SetVelocity({0, 0, 10});
            go->AddComponent<EnterCounter>();
            bodies.push_back(body);
        }
    }

    // Bodies that ran off the end of the track start again at its beginning.
    void Wrap() {
        for (Rigidbody* b : bodies) {
            Vector3 p = b->transform()->localPosition();
            if (p.z > kTrackLength) b->transform()->SetLocalPosition({p.x, p.y, p.z - kTrackLength});
        }
    }
};

// The three broadphases must agree on every step; checked once per body count before timing.
void CheckSameCounts(int bodyCount) {
    static std::vector<int> checked;
    for (int n : checked)
        if (n == bodyCount) return;
    checked.push_back(bodyCount);
    Scene sweep(bodyCount, Kind::Sweep), naive(bodyCount, Kind::AllPairs), bullet(bodyCount, Kind::Bullet);
    for (int step = 0; step < 200; ++step) {
        for (Scene* s : {&sweep, &naive, &bullet}) {
            if (step % 50 == 0) s->Wrap();
            s->physics->Step(kStep);
        }
        const auto& a = naive.physics->stats();
        for (Scene* s : {&sweep, &bullet}) {
            const auto& b = s->physics->stats();
            if (a.pairs != b.pairs || a.enters != b.enters || a.exits != b.exits)
                throw std::runtime_error("broadphases disagree at step " + std::to_string(step) + " with " +
                                         std::to_string(bodyCount) + " bodies: pairs " +
                                         std::to_string(a.pairs) + " vs " + std::to_string(b.pairs) +
                                         ", enters " + std::to_string(a.enters) + " vs " +
                                         std::to_string(b.enters));
        }
    }
}

void RunStep(benchmark::State& state, Kind kind) {
    const int n = static_cast<int>(state.range(0));
    try {
        CheckSameCounts(n);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    Scene scene(n, kind);
    for (int warm = 0; warm < 300; ++warm) {  // first contacts, and a wrap, so the lists have grown
        if (warm % 256 == 0) scene.Wrap();
        scene.physics->PhysicsPhase(kStep);
    }
    long pairs = 0, enters = 0, steps = 0;
    const long long allocationsBefore = bench_alloc::g_allocations;
    for (auto _ : state) {
        if (++steps % 256 == 0) {
            state.PauseTiming();
            scene.Wrap();
            state.ResumeTiming();
        }
        scene.physics->PhysicsPhase(kStep);
        pairs += scene.physics->stats().pairs;
        enters += scene.physics->stats().enters;
    }
    const auto perStep = [&](double total) { return benchmark::Counter(total / static_cast<double>(steps)); };
    state.counters["pairs"] = perStep(static_cast<double>(pairs));
    state.counters["enters"] = perStep(static_cast<double>(enters));
    state.counters["allocs"] = perStep(static_cast<double>(bench_alloc::g_allocations - allocationsBefore));
}

void BM_StepSweep(benchmark::State& state) {
    RunStep(state, Kind::Sweep);
}
void BM_StepAllPairs(benchmark::State& state) {
    RunStep(state, Kind::AllPairs);
}
void BM_StepBulletBroadphase(benchmark::State& state) {
    RunStep(state, Kind::Bullet);
}

BENCHMARK(BM_StepSweep)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAllPairs)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepBulletBroadphase)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The broadphases alone on the scene's boxes (gates, ground and bodies moving 0.2 a step), each pair
// confirmed by an exact box test since Bullet's tree reports pairs of its padded boxes.
void RunBroadphase(benchmark::State& state, Broadphase& broadphase) {
    const int n = static_cast<int>(state.range(0));
    std::vector<BroadphaseBox> boxes;
    auto add = [&](Vector3 c, Vector3 size, bool isStatic) {
        boxes.push_back({c - size * 0.5f, c + size * 0.5f, true, isStatic});
    };
    for (int i = 0; i < 200; ++i) add({0, 0, 0.75f + i * 1.5f}, {6, 2, 0.5f}, true);
    add({0, -1.5f, kTrackLength / 2}, {6, 1, kTrackLength}, true);
    RandomSource random(1234);
    for (int i = 0; i < n; ++i)
        add({random.Range(-2.9f, 2.9f), random.Range(-0.9f, 0.9f), random.Range(0.0f, kTrackLength)},
            {0.2f, 0.2f, 0.2f}, false);
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> movers;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].isStatic) movers.push_back(static_cast<int>(i));
    broadphase.Update(boxes, {});
    long found = 0, steps = 0;
    for (auto _ : state) {
        for (auto& b : boxes) {
            if (b.isStatic) continue;
            float dz = b.lo.z > kTrackLength ? 0.2f - kTrackLength : 0.2f;
            b.lo.z += dz;
            b.hi.z += dz;
        }
        pairs.clear();
        broadphase.Update(boxes, movers);
        broadphase.FindPairs(pairs);
        for (const auto& [a, b] : pairs)
            found += BoxesOverlap(boxes[static_cast<size_t>(a)], boxes[static_cast<size_t>(b)]);
        ++steps;
    }
    state.counters["pairs"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(steps));
}

void BM_BroadphaseSweep(benchmark::State& state) {
    SweepBroadphase b;
    RunBroadphase(state, b);
}
void BM_BroadphaseAllPairs(benchmark::State& state) {
    AllPairsBroadphase b;
    RunBroadphase(state, b);
}
void BM_BroadphaseBullet(benchmark::State& state) {
    BulletBroadphase b;
    RunBroadphase(state, b);
}
BENCHMARK(BM_BroadphaseSweep)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BroadphaseAllPairs)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BroadphaseBullet)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A downward probe like the runner's ground check, against the same scene.
void BM_RaycastDown(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), Kind::Sweep);
    scene.physics->Step(kStep);
    float z = 0.0f;
    int hits = 0;
    for (auto _ : state) {
        z = z > kTrackLength ? 0.0f : z + 0.37f;
        RaycastHit hit;
        hits += scene.physics->Raycast({0.3f, 0.5f, z}, Vector3::down(), &hit, 2.0f, LayerMask::All());
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastDown)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A downward probe among N solid blocks, one a metre along a track N metres long: what lies near the ray
// is the same whatever N, so the cost should barely grow with it. Each iteration also moves one block, as
// a level's drifting gates do, so a query that re-read every proxy would show it.
void BM_RaycastAmongColliders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
    std::vector<Transform*> blocks;
    for (int i = 0; i < count; ++i) {
        auto* go = world.CreateGameObject("block");
        go->transform()->SetPosition({0, 0, static_cast<float>(i)});
        go->AddComponent<BoxCollider>()->SetSize({2, 1, 0.5f});
        blocks.push_back(go->transform());
    }
    physics.Step(kStep);
    RandomSource random(99);
    int hits = 0, i = 0;
    for (auto _ : state) {
        Transform* moved = blocks[static_cast<size_t>(i % count)];
        moved->SetPosition(moved->position() + Vector3{0, (i++ / count) % 2 ? -0.001f : 0.001f, 0});
        RaycastHit hit;
        const Vector3 from{random.Range(-0.9f, 0.9f), 3, random.Range(0.0f, static_cast<float>(count - 1))};
        hits += physics.Raycast(from, Vector3::down(), &hit, 5.0f, LayerMask::All());
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastAmongColliders)->Arg(50)->Arg(5000);

}  // namespace
