// The character framework at 50 and 500 characters, on a floor that grows with them (one character per
// 8 m², with a pillar every 100 m² or so), so the cost per character should stay flat:
//   BM_ControllerStep: one fixed step of every character's controller (ground probe, states, momentum,
//                      the mover's move and contacts), called directly;
//   BM_PathQuery:      every character's agent plans a path to a random point of the navigation surface
//                      within 10 m of it (what the larger surface still adds is its polygon tree's depth);
//   BM_PatrolFrame:    a whole frame of the World with every character patrolling (brains, agents,
//                      controllers, physics with its trigger pairs) — the physics step is the engine's.
// "per_character" is the time of one iteration divided by the number of characters.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "character/AIPetrolBrain.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/KinematicCharacterController.h"
#include "content/CharacterLayers.h"
#include "content/CharacterTemplate.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/settings/App.h"

namespace {

using namespace Orv::CharacterSystem;
using engine::Vector3;

constexpr float kAreaPerCharacter = 8.0f;  // m²

void Box(Vector3 centre, Vector3 size, int layer) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->SetLayer(layer);
    go->transform()->SetPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// A floor for `count` characters with pillars on a grid, its navigation surface, and the characters on a
// grid of their own, already set up and in play.
struct Crowd {
    engine::World world;
    engine::NavSurface* surface = nullptr;
    std::vector<Character*> characters;
    float half = 0.0f;

    explicit Crowd(int count, bool brains) {
        engine::App::SetPlaying(true);
        content::NameCharacterLayers();
        half = std::sqrt(static_cast<float>(count) * kAreaPerCharacter) * 0.5f + 2.0f;
        Box({0.0f, -0.5f, 0.0f}, {half * 2.0f, 1.0f, half * 2.0f}, content::kGroundLayer);
        for (float x = -half + 5.0f; x < half - 5.0f; x += 10.0f)
            for (float z = -half + 5.0f; z < half - 5.0f; z += 10.0f)
                Box({x + 5.0f, 1.0f, z + 5.0f}, {1.0f, 2.0f, 1.0f}, content::kObstacleLayer);
        surface = engine::GameObject::Create("Surface")->AddComponent<engine::NavSurface>();
        surface->walkableLayers = engine::LayerMask::Of(content::kGroundLayer);
        surface->obstacleLayers = engine::LayerMask::Of(content::kObstacleLayer);
        surface->Bake();

        engine::GameObject::Create("Managers")->AddComponent<Managers>();
        engine::GameObject::Create("Scenes")->AddComponent<SceneController>();
        auto* levels = engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
        auto* manager = engine::GameObject::Create("Characters")->AddComponent<CharacterManager>();
        manager->CharacterPrefab = &content::CharacterTemplate();
        auto data = std::make_shared<CharacterData>();
        data->CharacterControlType = brains ? CharacterControlType::AI : CharacterControlType::None;
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        const float spacing = (half * 2.0f - 4.0f) / static_cast<float>(side);
        for (int i = 0; i < count; ++i) {
            const Vector3 at{-half + 2.0f + spacing * (static_cast<float>(i % side) + 0.3f), 0.0f,
                             -half + 2.0f + spacing * (static_cast<float>(i / side) + 0.3f)};
            characters.push_back(manager->CreateCharacter(data, at, engine::Quaternion::identity()));
        }
        levels->StartLevel();
        world.StepSeconds(1.0f);  // set up, settled on the floor, patrols under way
    }
};

void PerCharacter(benchmark::State& state, int count) {
    state.counters["per_character"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ControllerStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Crowd crowd(count, false);
    std::vector<KinematicCharacterController*> controllers;
    for (Character* c : crowd.characters)
        controllers.push_back(c->GetComponent<KinematicCharacterController>());
    crowd.world.time().SetInFixedStep(true);
    int tick = 0;
    for (auto _ : state) {
        // Each walks a slow circle, so bodies meet the pillars and each other's lanes.
        const float angle = static_cast<float>(tick++) * 0.01f;
        for (size_t i = 0; i < controllers.size(); ++i) {
            const float a = angle + static_cast<float>(i);
            controllers[i]->Move({std::sin(a), 0.0f, std::cos(a)});
            controllers[i]->PhysicsStep();
        }
    }
    crowd.world.time().SetInFixedStep(false);
    PerCharacter(state, count);
}
BENCHMARK(BM_ControllerStep)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_PathQuery(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Crowd crowd(count, false);
    std::vector<engine::NavAgent*> agents;
    for (Character* c : crowd.characters) agents.push_back(c->gameObject()->AddComponent<engine::NavAgent>());
    engine::RandomSource random(11);
    // Targets within 10 m of each agent, as a patrol's are: the query's cost follows the path, not the floor.
    constexpr int kTargets = 16;
    std::vector<Vector3> targets;
    for (engine::NavAgent* agent : agents) {
        for (int i = 0; i < kTargets; ++i) {
            Vector3 p;
            crowd.surface->RandomPointAround(agent->transform()->position(), 10.0f, random, &p);
            targets.push_back(p);
        }
    }
    size_t round = 0;
    engine::NavPath path;
    double corners = 0, paths = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < agents.size(); ++i)
            benchmark::DoNotOptimize(agents[i]->SetDestination(targets[i * kTargets + round % kTargets]));
        ++round;
    }
    for (engine::NavAgent* agent : agents) {
        agent->GetPath(path);
        corners += static_cast<double>(path.corners.size());
        paths += 1;
    }
    state.counters["surface_polygons"] = crowd.surface->polygonCount();
    state.counters["corners_per_path"] = corners / paths;
    PerCharacter(state, count);
}
BENCHMARK(BM_PathQuery)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_PatrolFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Crowd crowd(count, true);
    for (auto _ : state) crowd.world.Step(engine::World::kDefaultFrameTime);
    PerCharacter(state, count);
}
BENCHMARK(BM_PatrolFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
