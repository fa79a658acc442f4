// Spline queries the runner makes every frame: projecting a point onto the track and travelling along it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/spline/Spline.h"

using namespace engine;

namespace {

// A winding track of `points` control points, 10 m apart.
Spline* MakeTrack(World&, int points) {
    std::vector<Vector3> p;
    for (int i = 0; i < points; ++i) {
        float z = 10.0f * static_cast<float>(i);
        // Points are 10 m apart along z. The sideways swing of 6 m repeats about every 126 m (2π /
        // 0.05), so one full bend spans some twelve points at each track size.
        p.push_back({6.0f * std::sin(z * 0.05f), 0.5f * std::sin(z * 0.11f), z});
    }
    Spline* s = GameObject::Create("Track")->AddComponent<Spline>();
    s->SetPoints(std::move(p));
    return s;
}

void BM_SplineProject(benchmark::State& state) {
    World world;
    Spline* s = MakeTrack(world, static_cast<int>(state.range(0)));
    float z = 0.0f;
    const float end = s->points().back().z;
    for (auto _ : state) {
        // Walks the query point forward 0.37 m a time and returns to the start before passing the
        // last control point. With 8 points the track ends at z = 70, so a lap is 190 queries.
        z = z + 0.37f > end ? 0.0f : z + 0.37f;
        benchmark::DoNotOptimize(s->Project({1.5f, 0.3f, z}));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplineProject)->RangeMultiplier(4)->Range(8, 512)->Complexity();

void BM_SplineTravelAndEvaluate(benchmark::State& state) {
    World world;
    Spline* s = MakeTrack(world, static_cast<int>(state.range(0)));
    double percent = 0.0;
    for (auto _ : state) {
        percent = s->Travel(percent, 0.1f);
        // Each step starts from the previous result; wrapping at the end keeps later iterations
        // from measuring only the track's last point.
        if (percent >= 1.0) percent = 0.0;
        benchmark::DoNotOptimize(s->Evaluate(percent));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplineTravelAndEvaluate)->RangeMultiplier(4)->Range(8, 512)->Complexity();

}  // namespace
