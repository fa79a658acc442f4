// Per-frame cost of live tweens against a raw loop doing the same work, and the cost of id operations
// against one hash-map lookup.
//   raw baseline: plain arrays of from, to, duration and elapsed, the same ease (OutQuad), writing through
//   a pointer into the same scattered targets the tweens write to.
// Counters: ns_per_tween (per tween and frame), x_raw (tween / raw baseline), x_float (vector / float
// tween), allocs_per_frame (heap allocations per frame once warm).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/World.h"
#include "engine/tween/Tween.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongDuration = 1.0e6f;  // nothing finishes while measured

// A component with the fields the tweens write, like the game's own tweened fields.
class Holder : public Component {
  public:
    float value = 0.0f;
    Vector3 vec;
    std::string id;  // built once, as the game's components keep their tween ids
};

struct Scene {
    World world;
    std::vector<Holder*> holders;  // in a shuffled order: tweens and raw loop walk memory at random
    explicit Scene(int n) {
        holders.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) holders.push_back(world.CreateGameObject("h")->AddComponent<Holder>());
        std::mt19937 rng(7);
        std::shuffle(holders.begin(), holders.end(), rng);
    }
    TweenManager& tweens() { return world.GetSystem<TweenManager>(); }
};

struct RawFloats {
    std::vector<float> from, to, duration, elapsed;
    std::vector<float*> target;
    explicit RawFloats(Scene& s) {
        for (Holder* h : s.holders) {
            from.push_back(0.0f);
            to.push_back(1.0f);
            duration.push_back(kLongDuration);
            elapsed.push_back(0.0f);
            target.push_back(&h->value);
        }
    }
    void Frame(float dt) {
        const size_t n = from.size();
        for (size_t i = 0; i < n; ++i) {
            elapsed[i] += dt;
            const float t = Evaluate(Ease::OutQuad, elapsed[i] / duration[i]);
            *target[i] = from[i] + (to[i] - from[i]) * t;
        }
    }
};

// Average ns per call of f, over at least ~30 ms.
double TimeNs(const std::function<void()>& f) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 3; ++i) f();
    long reps = 0;
    const auto start = Clock::now();
    auto now = start;
    do {
        f();
        ++reps;
        now = Clock::now();
    } while (now - start < std::chrono::milliseconds(30));
    return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(reps);
}

void StartFloats(Scene& s) {
    for (Holder* h : s.holders) Tween::To(h, &h->value, 1.0f, kLongDuration);
}
void StartVectors(Scene& s) {
    for (Holder* h : s.holders) Tween::To(h, &h->vec, Vector3{1, 2, 3}, kLongDuration);
}

template <class F>
void RunFrames(benchmark::State& state, TweenManager& tweens, int n, F&& extraCounters) {
    tweens.TweenPhase(kFrame);  // start values taken; warm
    const long allocBefore = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        tweens.TweenPhase(kFrame);
        ++frames;
    }
    const long allocs = g_allocations.load() - allocBefore;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    extraCounters();
}

void BM_RawFloatBaseline(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene s(n);
    RawFloats raw(s);
    for (auto _ : state) {
        raw.Frame(kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FloatTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene s(n);
    StartFloats(s);
    RawFloats raw(s);
    TweenManager& tweens = s.tweens();
    RunFrames(state, tweens, n, [&] {
        const double ours = TimeNs([&] { tweens.TweenPhase(kFrame); });
        const double base = TimeNs([&] { raw.Frame(kFrame); });
        state.counters["x_raw"] = ours / base;
    });
}

void BM_VectorTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene vectors(n);
    StartVectors(vectors);
    Scene floats(n);
    StartFloats(floats);
    RawFloats raw(vectors);
    TweenManager& tweens = vectors.tweens();
    RunFrames(state, tweens, n, [&] {
        const double ours = TimeNs([&] { tweens.TweenPhase(kFrame); });
        TweenManager& floatTweens = floats.tweens();
        const double floatNs = TimeNs([&] { floatTweens.TweenPhase(kFrame); });
        const double base = TimeNs([&] { raw.Frame(kFrame); });
        state.counters["x_raw"] = ours / base;
        state.counters["x_float"] = ours / floatNs;
    });
}

// The same tweens with every one writing one shared float: the tween layer's own cost without the misses
// on scattered targets, which dominate at 100k for the raw loop and the tweens alike.
void BM_FloatTweenOneTarget(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene s(n);
    float* shared = &s.holders[0]->value;
    for (Holder* h : s.holders) Tween::To(h, shared, 1.0f, kLongDuration);
    RunFrames(state, s.tweens(), n, [] {});
}

// The same through the kind the game uses most: a transform's local position.
void BM_LocalMoveTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene s(n);
    for (Holder* h : s.holders) Tween::LocalMove(h->transform(), {1, 2, 3}, kLongDuration);
    RunFrames(state, s.tweens(), n, [] {});
}

// A float through a getter and setter (one virtual call and two std::function calls per update).
void BM_GetterSetterFloatTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene s(n);
    for (Holder* h : s.holders)
        Tween::To([h] { return h->value; }, [h](float v) { h->value = v; }, 1.0f, kLongDuration).SetTarget(h);
    RunFrames(state, s.tweens(), n, [] {});
}

BENCHMARK(BM_RawFloatBaseline)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_FloatTween)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_VectorTween)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_FloatTweenOneTarget)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_LocalMoveTween)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_GetterSetterFloatTween)->Arg(1000)->Arg(10000)->Arg(100000);

// ---------------------------------------------------------------- ids among 10k live tweens

constexpr int kIdTweens = 10000;

// Ids are members of the holders, as the game's components keep them; the baseline looks up the same strings.
std::vector<Holder*> WithIds(Scene& s) {
    for (Holder* h : s.holders) h->id = std::to_string(h->GetInstanceID()) + "PunchTweenID";
    std::vector<Holder*> order = s.holders;
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    return order;
}

void StartWithIds(Scene& s) {
    for (Holder* h : s.holders) Tween::To(h, &h->value, 1.0f, kLongDuration).SetId(h->id);
}

void BM_HashMapLookup(benchmark::State& state) {
    Scene s(kIdTweens);
    const auto order = WithIds(s);
    std::unordered_map<std::string, int> map;
    for (Holder* h : s.holders) map.emplace(h->id, 0);
    size_t k = 0;
    for (auto _ : state) {
        auto it = map.find(order[k]->id);
        benchmark::DoNotOptimize(it);
        if (++k == order.size()) k = 0;
    }
}

// Kill or Complete every id once per batch; the tweens are restarted outside the timing.
template <bool kComplete>
void BM_ByIdBatch(benchmark::State& state) {
    Scene s(kIdTweens);
    const auto order = WithIds(s);
    TweenManager& tweens = s.tweens();
    StartWithIds(s);
    tweens.TweenPhase(kFrame);
    // Timed by hand around the batch: pausing the benchmark timer costs more than the work measured.
    double ns = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (Holder* h : order) {
            if constexpr (kComplete)
                Tween::Complete(h->id);
            else
                Tween::Kill(h->id);
        }
        const auto end = std::chrono::steady_clock::now();
        ns += std::chrono::duration<double, std::nano>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        StartWithIds(s);
        tweens.TweenPhase(kFrame);
    }
    state.counters["ns_per_op"] = ns / (static_cast<double>(state.iterations()) * kIdTweens);
}

// Kill(id) and start a new tween with the same id: what a punch or a fill does on every hit.
void BM_RestartById(benchmark::State& state) {
    Scene s(kIdTweens);
    const auto order = WithIds(s);
    StartWithIds(s);
    s.tweens().TweenPhase(kFrame);
    size_t k = 0;
    for (auto _ : state) {
        Holder* h = order[k];
        Tween::Kill(h->id);
        Tween::To(h, &h->value, 1.0f, kLongDuration).SetId(h->id);
        if (++k == order.size()) k = 0;
    }
}

void BM_IsTweeningById(benchmark::State& state) {
    Scene s(kIdTweens);
    const auto order = WithIds(s);
    StartWithIds(s);
    s.tweens().TweenPhase(kFrame);
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tween::IsTweening(order[k]->id));
        if (++k == order.size()) k = 0;
    }
}

BENCHMARK(BM_HashMapLookup);
BENCHMARK(BM_IsTweeningById);
BENCHMARK(BM_ByIdBatch<false>)->Name("BM_KillById")->UseManualTime();
BENCHMARK(BM_ByIdBatch<true>)->Name("BM_CompleteById")->UseManualTime();
BENCHMARK(BM_RestartById);

}  // namespace
