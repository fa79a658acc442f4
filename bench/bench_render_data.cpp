// The simulation-side cost of particle effects: live effects stepped one frame at a time.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

// `systems` looping effects of 60 particles a second, one frame of 1/60 s per iteration.
void BM_ParticleFrame(benchmark::State& state) {
    engine::World world;
    const int systems = static_cast<int>(state.range(0));
    for (int i = 0; i < systems; ++i) {
        engine::GameObject* go = engine::GameObject::CreateInactive("Effect");
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        engine::ParticleEmitter e;
        e.loop = true;
        e.rate = 60;
        e.gravity = 9.8f;
        ps->SetEmitter(e);
        go->SetActive(true);
    }
    world.StepFrames(90);  // reach the steady number of live particles
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * systems * 60);
}
BENCHMARK(BM_ParticleFrame)->Arg(10)->Arg(100);

}  // namespace
