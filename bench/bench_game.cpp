// The whole frame of a level as the bot plays it, against a floor of the same work done by hand.
// The real game is booted in-process headless with a fixed seed, the bot (steering, no upgrades) plays the
// level from its press to the stage's end; the first play warms the pools, then every iteration reloads
// the level and plays it again, and only the played frames are timed. The World counts each frame's work
// (engine::FrameStats); the floor (game/FrameFloor.h) then does the same counts, frame by frame, on flat
// arrays. Counters: us_median and us_p99 per frame, p99_over_median, fastest_p99_over_median (the same
// over each place's fastest play), allocs_per_frame (heap allocations while playing, the bot's included),
// bot_us_median (the bot's share of a frame), floor_us_median, floor_p99_over_median and x_floor (game
// median over floor median), x_real_time (game seconds played per wall second, loads left
// out), the most objects and registered colliders of a played frame, and the counted work per frame.
// The Stress variant plays the same level from a copy of the game data with ten times its gates and
// bottles (game/StressLevel.h) and nine extra muzzles beside the gun's, each firing with it: ten times the
// projectiles in flight. BM_EveryLevel plays each level once: its medians pick the heaviest level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/GameStart.h"
#include "bot/Bot.h"
#include "content/LevelList.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/App.h"
#include "game/FrameFloor.h"
#include "game/StressLevel.h"
#include "gun/GunShooting.h"
#include "gun/Projectile.h"
#include "gun/StatShootRange.h"
#include "services/PoolingSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kMaxPlaySeconds = 300.0;
constexpr uint64_t kSeed = 1;
// Level1 (index 1 of the list): the highest median and p99 frame of BM_EveryLevel (15 bottles and 50
// money units, the most of any level).
constexpr int kHeaviestLevel = 1;
constexpr int kStressTimes = 10;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The bot, timed: its share of each frame.
class TimedBot final : public engine::InputSource {
  public:
    explicit TimedBot(bot::BotOptions options) : bot_(options) {}
    void Sample(engine::RawInput& raw, double time) override {
        const long long allocs = bench_alloc::g_allocations.load();
        const auto start = Clock::now();
        bot_.Sample(raw, time);
        micros_ += Micros(Clock::now() - start);
        allocations_ += bench_alloc::g_allocations.load() - allocs;
    }
    double TakeMicros() {
        const double m = micros_;
        micros_ = 0.0;
        return m;
    }

    long long allocations() const { return allocations_; }

  private:
    bot::Bot bot_;
    double micros_ = 0.0;
    long long allocations_ = 0;
};

// Beside the gun: fires one more projectile from each muzzle whenever the gun fires.
class ExtraMuzzles final : public engine::Component {
  public:
    GunShooting* gun = nullptr;
    std::vector<engine::Transform*> muzzles;

    void Update() override {
        if (!gun || gun->shotCount() == seen_) return;
        seen_ = gun->shotCount();
        PoolingSystem* pool = PoolingSystem::Instance();
        if (!pool) return;
        const float range = gun->ShootRange ? gun->ShootRange->CurrentValue() : StatShootRange::MIN_VALUE;
        for (engine::Transform* muzzle : muzzles) {
            engine::GameObject* go = pool->InstantiateAPS(GunShooting::PROJECTILE_POOL_ID);
            if (Projectile* p = go ? go->GetComponentInChildren<Projectile>() : nullptr)
                p->Init(range, muzzle);
        }
    }

  private:
    int seen_ = 0;
};

struct PlayRecord {
    std::vector<double> frameMicros, botMicros;
    std::vector<size_t> playStarts;  // where each play's frames begin
    std::vector<bench_game::FrameWork> work;
    long long allocations = 0, botAllocations = 0;
    int objects = 0, colliders = 0;
};

class PlayedGame {
  public:
    PlayedGame(int levelIndex, bool stress) : stress_(stress) {
        folder_ = std::filesystem::temp_directory_path() /
                  (stress ? "noodle-bench-game-stress" : "noodle-bench-game");
        std::filesystem::remove_all(folder_);
        std::filesystem::path assets = NOODLE_ASSETS_DIR;
        if (stress) {
            const auto list = content::LoadLevelList(assets / "levels" / "levels.json");
            if (levelIndex < 0 || levelIndex >= static_cast<int>(list->Levels.size()))
                throw std::runtime_error("no level " + std::to_string(levelIndex));
            stressCounts_ = bench_game::WriteStressAssets(
                assets, list->Levels[static_cast<size_t>(levelIndex)].LoadLevelID, kStressTimes,
                folder_ / "assets");
            assets = folder_ / "assets";
        }
        world_ = StartGameWorld(folder_ / "data", assets, kSeed);
        engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, levelIndex);
        bot_ = std::make_shared<TimedBot>(bot::BotOptions{bot::Steering::Steer, false, kSeed});
        world_->input().SetSource(bot_);
        content::RegisterBuildList(*world_);
        world_->scenes().LoadSceneAsync(content::kBootScene);
        world_->Step(kFrame);
        SceneController::Instance()->OnSceneLoaded.AddListener([this] { ++loads_; });
        GameManager::Instance()->OnStageSuccess.AddListener([this] { over_ = true; });
        GameManager::Instance()->OnStageFail.AddListener([this] { over_ = true; });
        StartAfterLoad(-1);
    }
    ~PlayedGame() {
        world_.reset();
        engine::App::SetPlaying(false);
        std::filesystem::remove_all(folder_);
    }

    const bench_game::StressCounts& stressCounts() const { return stressCounts_; }

    // Plays until the stage is over, appending each played frame's time and work.
    void Play(PlayRecord& record) {
        over_ = false;
        const engine::PhysicsWorld& physics = world_->GetSystem<engine::PhysicsWorld>();
        const size_t room = record.frameMicros.size() + static_cast<size_t>(kMaxPlaySeconds / kFrame) + 1;
        record.frameMicros.reserve(room);
        record.botMicros.reserve(room);
        record.work.reserve(room);
        bot_->TakeMicros();
        const double end = Now() + kMaxPlaySeconds;
        const long long allocsBefore = bench_alloc::g_allocations.load();
        const long long botAllocsBefore = bot_->allocations();
        while (!over_ && Now() < end) {
            const engine::FrameStats before = world_->frameStats();
            const auto start = Clock::now();
            world_->Step(kFrame);
            record.frameMicros.push_back(Micros(Clock::now() - start));
            record.botMicros.push_back(bot_->TakeMicros());
            record.work.push_back(bench_game::WorkBetween(before, world_->frameStats()));
            record.objects = std::max(record.objects, static_cast<int>(world_->objectCount()));
            record.colliders = std::max(record.colliders, static_cast<int>(physics.colliderCount()));
        }
        record.allocations += bench_alloc::g_allocations.load() - allocsBefore;
        record.botAllocations += bot_->allocations() - botAllocsBefore;
    }

    void Reload() {
        const int loads = loads_;
        LevelManager::Instance()->ReloadLevel();
        StartAfterLoad(loads);
    }

  private:
    double Now() const { return world_->time().unscaledTime(); }

    // Steps until the level's scene has loaded (after `loads` loads) and the bot has started it.
    void StartAfterLoad(int loads) {
        const double giveUp = Now() + 120.0;
        while (loads_ <= loads && Now() < giveUp) world_->Step(kFrame);
        while (!LevelManager::Instance()->IsLevelStarted() && Now() < giveUp) world_->Step(kFrame);
        if (!LevelManager::Instance()->IsLevelStarted()) throw std::runtime_error("the level did not start");
        if (stress_) AddMuzzles();
    }

    void AddMuzzles() {
        GunShooting* gun = world_->FindComponent<GunShooting>();
        if (!gun || !gun->ShootPoint) throw std::runtime_error("no gun to crowd the air with");
        auto* extra = gun->gameObject()->AddComponent<ExtraMuzzles>();
        extra->gun = gun;
        for (int i = 1; i < kStressTimes; ++i) {
            engine::GameObject* muzzle = world_->CreateGameObject("ExtraMuzzle", gun->ShootPoint);
            const float across = (i % 2 ? 1.0f : -1.0f) * 0.4f * static_cast<float>((i + 1) / 2);
            muzzle->transform()->SetLocalPosition({across, 0.0f, 0.0f});
            extra->muzzles.push_back(muzzle->transform());
        }
    }

    bool stress_;
    std::filesystem::path folder_;
    bench_game::StressCounts stressCounts_;
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<TimedBot> bot_;
    int loads_ = 0;
    bool over_ = false;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

// The floor does the recorded frames' work `rounds` times over; each frame is timed.
std::vector<double> TimeFloor(const PlayRecord& record, int rounds) {
    int tweens = 1;
    for (const bench_game::FrameWork& w : record.work) tweens = std::max(tweens, w.tweens);
    bench_game::FrameFloor floor(record.objects, record.colliders, tweens);
    for (const bench_game::FrameWork& w : record.work) floor.Run(w, kFrame);  // warms the caches
    std::vector<double> micros;
    micros.reserve(record.work.size() * static_cast<size_t>(rounds));
    for (int r = 0; r < rounds; ++r)
        for (const bench_game::FrameWork& w : record.work) {
            const auto start = Clock::now();
            floor.Run(w, kFrame);
            micros.push_back(Micros(Clock::now() - start));
        }
    benchmark::DoNotOptimize(floor.checksum());
    return micros;
}

template <class Field>
double PerFrame(const PlayRecord& record, Field field) {
    double sum = 0.0;
    for (const bench_game::FrameWork& w : record.work) sum += w.*field;
    return record.work.empty() ? 0.0 : sum / static_cast<double>(record.work.size());
}

// Each frame's time as the fastest of the plays at that place (the n-th frame of every play): what the
// machine's interruptions leave of the frame's own cost. The plays keep close step, not frame for frame.
std::vector<double> FastestOfPlays(const PlayRecord& record) {
    if (record.playStarts.empty()) return record.frameMicros;
    std::vector<size_t> ends(record.playStarts.begin() + 1, record.playStarts.end());
    ends.push_back(record.frameMicros.size());
    size_t shortest = record.frameMicros.size();
    for (size_t p = 0; p < ends.size(); ++p) shortest = std::min(shortest, ends[p] - record.playStarts[p]);
    std::vector<double> fastest(shortest, 1e300);
    for (size_t start : record.playStarts)
        for (size_t i = 0; i < shortest; ++i)
            fastest[i] = std::min(fastest[i], record.frameMicros[start + i]);
    return fastest;
}

void Report(benchmark::State& state, const PlayRecord& record, int plays) {
    const double median = Percentile(record.frameMicros, 0.5);
    const double p99 = Percentile(record.frameMicros, 0.99);
    const std::vector<double> floorMicros = TimeFloor(record, plays);
    const double floorMedian = Percentile(floorMicros, 0.5);
    state.counters["floor_p99_over_median"] =
        floorMedian > 0.0 ? Percentile(floorMicros, 0.99) / floorMedian : 0.0;
    const auto frames = static_cast<double>(record.frameMicros.size());
    state.counters["frames_per_play"] = frames / plays;
    state.counters["us_median"] = median;
    state.counters["us_p99"] = p99;
    state.counters["p99_over_median"] = median > 0.0 ? p99 / median : 0.0;
    const std::vector<double> fastest = FastestOfPlays(record);
    const double fastestMedian = Percentile(fastest, 0.5);
    state.counters["fastest_p99_over_median"] =
        fastestMedian > 0.0 ? Percentile(fastest, 0.99) / fastestMedian : 0.0;
    state.counters["allocs_per_frame"] = static_cast<double>(record.allocations) / frames;
    state.counters["bot_allocs_per_frame"] = static_cast<double>(record.botAllocations) / frames;
    state.counters["bot_us_median"] = Percentile(record.botMicros, 0.5);
    double wall = 0.0;
    for (double us : record.frameMicros) wall += us;
    state.counters["x_real_time"] = wall > 0.0 ? frames * kFrame * 1e6 / wall : 0.0;
    state.counters["floor_us_median"] = floorMedian;
    state.counters["x_floor"] = floorMedian > 0.0 ? median / floorMedian : 0.0;
    state.counters["objects"] = record.objects;
    state.counters["colliders"] = record.colliders;
    using W = bench_game::FrameWork;
    state.counters["calls_per_frame"] = PerFrame(record, &W::componentCalls);
    state.counters["tweens_per_frame"] = PerFrame(record, &W::tweens);
    state.counters["poses_per_frame"] = PerFrame(record, &W::worldPoses);
    state.counters["proxies_per_frame"] = PerFrame(record, &W::proxiesRead);
    state.counters["pairs_per_frame"] = PerFrame(record, &W::pairsTested);
    state.counters["queries_per_frame"] =
        PerFrame(record, &W::raycasts) + PerFrame(record, &W::overlapQueries);
    state.counters["candidates_per_frame"] = PerFrame(record, &W::queryCandidates);
}

void PlayTimed(benchmark::State& state, bool stress) {
    try {
        PlayedGame game(static_cast<int>(state.range(0)), stress);
        PlayRecord warm;
        game.Play(warm);  // warms the pools
        PlayRecord record;
        for (auto _ : state) {
            game.Reload();
            const size_t first = record.frameMicros.size();
            record.playStarts.push_back(first);
            game.Play(record);
            double total = 0.0;
            for (size_t i = first; i < record.frameMicros.size(); ++i) total += record.frameMicros[i];
            state.SetIterationTime(total * 1e-6);
        }
        Report(state, record, static_cast<int>(state.iterations()));
        if (stress) {
            state.counters["gates"] = game.stressCounts().gates;
            state.counters["bottles"] = game.stressCounts().bottles;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_GameFrame(benchmark::State& state) {
    PlayTimed(state, false);
}
BENCHMARK(BM_GameFrame)->Arg(kHeaviestLevel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_GameFrameStress(benchmark::State& state) {
    PlayTimed(state, true);
}
BENCHMARK(BM_GameFrameStress)
    ->Arg(kHeaviestLevel)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_EveryLevel(benchmark::State& state) {
    PlayTimed(state, false);
}
BENCHMARK(BM_EveryLevel)->DenseRange(0, 20)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
