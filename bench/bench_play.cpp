// Whole frames of a played level: the real game booted headless into the level of the argument (its index
// in assets/levels/levels.json), started with a press at the screen centre and played straight down the
// track, without steering, until the stage succeeds or fails. The first play warms the pools; every
// iteration reloads the level and plays it again, and only the played frames are timed.
// Counters: µs per frame (median and p99), heap allocations per played frame, and engine objects
// (GameObjects, components and material instances) made per play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/World.h"
#include "engine/settings/App.h"
#include "engine/ui/Screen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kMaxPlaySeconds = 120.0;

class PlayedLevel {
  public:
    explicit PlayedLevel(int levelIndex) {
        folder_ = std::filesystem::temp_directory_path() / "noodle-bench-play";
        std::filesystem::remove_all(folder_);
        engine::AppConfig config;
        config.persistentDataPath = folder_;
        config.dataPath = NOODLE_ASSETS_DIR;
        engine::App::Configure(config);
        engine::App::SetPlaying(true);
        engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, levelIndex);
        engine::Screen::Set(1080, 1920, 400.0f);
        world_ = std::make_unique<engine::World>();
        input_ = std::make_shared<engine::ScriptedInput>();
        world_->input().SetSource(input_);
        content::RegisterBuildList(*world_);
        world_->scenes().LoadSceneAsync(content::kBootScene);
        world_->Step(kFrame);
        SceneController::Instance()->OnSceneLoaded.AddListener([this] { ++loads_; });
        GameManager::Instance()->OnStageSuccess.AddListener([this] { over_ = true; });
        GameManager::Instance()->OnStageFail.AddListener([this] { over_ = true; });
        StartAfterLoad();
    }
    ~PlayedLevel() {
        world_.reset();
        engine::App::SetPlaying(false);
        std::filesystem::remove_all(folder_);
    }

    // Plays until the stage is over; each played frame's time is appended.
    void Play(std::vector<double>& frameMicros) {
        over_ = false;
        const double end = Now() + kMaxPlaySeconds;
        while (!over_ && Now() < end) {
            const auto start = std::chrono::steady_clock::now();
            world_->Step(kFrame);
            frameMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }

    void Reload() {
        LevelManager::Instance()->ReloadLevel();
        StartAfterLoad();
    }

  private:
    double Now() const { return world_->time().unscaledTime(); }

    // Waits for the level scene, then presses and steps until the level has started.
    void StartAfterLoad() {
        const int loads = loads_;
        const double giveUp = Now() + 60.0;
        while (loads_ == loads && Now() < giveUp) world_->Step(kFrame);
        input_->Press(Now() + 0.02, {540, 900}).Release(Now() + 0.1);
        while (!LevelManager::Instance()->IsLevelStarted()) world_->Step(kFrame);
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<engine::ScriptedInput> input_;
    int loads_ = 0;
    bool over_ = false;
};

// Instance ids count up: the id of a fresh object tells how many were made before it.
int NextInstanceId() {
    const engine::Object probe;
    return probe.GetInstanceID();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

void BM_PlayedLevelFrame(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    level.Play(frames);  // warms the pools
    frames.clear();
    long long allocations = 0;
    int objectsMade = 0;
    for (auto _ : state) {
        level.Reload();
        const size_t first = frames.size();
        frames.reserve(first + 10000);
        const int idBefore = NextInstanceId();
        const long long allocsBefore = bench_alloc::g_allocations.load();
        level.Play(frames);
        allocations += bench_alloc::g_allocations.load() - allocsBefore;
        objectsMade += NextInstanceId() - idBefore - 1;
        double total = 0.0;
        for (size_t i = first; i < frames.size(); ++i) total += frames[i];
        state.SetIterationTime(total * 1e-6);
    }
    const auto played = static_cast<double>(frames.size());
    const auto plays = static_cast<double>(state.iterations());
    state.counters["frames_per_play"] = played / plays;
    state.counters["us_median"] = Percentile(frames, 0.5);
    state.counters["us_p99"] = Percentile(frames, 0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / played;
    state.counters["objects_made_per_play"] = static_cast<double>(objectsMade) / plays;
}
BENCHMARK(BM_PlayedLevelFrame)
    ->DenseRange(1, 4)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
