/*
 * Drives one windowless run from start to exit code: it claims the data folder, builds the World,
 * picks an input source, boots the first scene and steps fixed frames until a limit, the level
 * count or a quit request ends the loop. The World is the state these steps share; a level
 * recorder joins it only in level runs and turns finished levels into output lines. Teardown order
 * matters: the game hears of the quit while its World is alive, and errors are counted once the
 * World is gone.
 */
#include "HeadlessHost.h"
#include "app/GameStart.h"
#include "app/QuitSignal.h"
#include "app/ResidentMemory.h"

#include <string>

#include "bot/Bot.h"
#include "bot/LevelRecorder.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "engine/ui/Screen.h"

HeadlessHost::HeadlessHost(HeadlessOptions options, std::FILE* out)
    : options_(std::move(options)), out_(out) {}

HeadlessHost::~HeadlessHost() = default;

int HeadlessHost::Run() {
    InstallQuitSignals();
    lock_ = LockDataFolder(options_.dataDir);
    if (!lock_) return kExitFolderInUse;
    world_ = StartGameWorld(options_.dataDir, options_.assetsDir, options_.seed);
    if (options_.autoplay) {
        world_->input().SetSource(std::make_shared<bot::Bot>(*options_.autoplay));
    } else if (options_.pressAt) {
        auto script = std::make_shared<engine::ScriptedInput>();
        const engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        // With pressAt 2.0 the press starts at 2.0 s and lifts at 2.1 s.
        script->Press(*options_.pressAt, centre).Release(*options_.pressAt + kPressLength);
        world_->input().SetSource(script);
    }

    Boot();
    // This waits for Boot, whose first frame builds the managers. If there is still no
    // SceneController, no recorder is made and LevelsDone ends the run before Play steps a frame.
    if (options_.levels && SceneController::Instance())
        recorder_ = std::make_unique<bot::LevelRecorder>([this](const bot::LevelReport& report) {
            bot::LevelReport line = report;
            line.rssKiB = ResidentKiB();
            std::fprintf(out_, "%s\n", bot::ToJsonLine(line).c_str());
            // Flushed line by line, so a reader of a pipe or file has each finished level even if
            // the run is killed later.
            std::fflush(out_);
        });
    Play();

    world_->SendAppQuit();
    recorder_.reset();
    // Both figures are read here because the World that holds them is destroyed next.
    const long long frames = world_->time().frameCount();
    const float seconds = world_->time().time();
    world_.reset();  // errors while tearing down count too
    engine::App::SetPlaying(false);
    const int errors = engine::Log::errorCount();
    std::fprintf(options_.levels ? stderr : out_, "noodle-runner: %lld frames, %.2f s, %d error(s)\n", frames,
                 seconds, errors);
    return errors == 0 ? 0 : 1;
}

void HeadlessHost::Boot() {
    content::RegisterBuildList(*world_, options_.startScene);
    world_->scenes().LoadSceneAsync(content::kBootScene);
    // The boot scene is built at the start of the first frame; its managers raise nothing before 0.5 s.
    world_->Step(kFrameTime);
    if (options_.printEvents) WatchEvents();
}

void HeadlessHost::Play() {
    auto finished = [this] {
        // The small tolerance absorbs rounding in the summed frame times; without it a run could
        // take one frame too many.
        if (options_.seconds) return world_->time().unscaledTime() >= *options_.seconds - 1e-6;
        return world_->time().frameCount() >= options_.frames;
    };
    bool nextPending = options_.nextAt.has_value();
    double nextPause = options_.pauseEvery ? *options_.pauseEvery : 0.0;
    while (!finished() && !LevelsDone() && !QuitSignalled() && !engine::App::quitRequested()) {
        world_->Step(kFrameTime);
        if (recorder_) recorder_->EndFrame();
        // With pauseEvery 5 the pauses fall at 5, 10, 15 s. The next time is advanced by the
        // interval, not set from the current time, so frame rounding does not build up.
        if (options_.pauseEvery && world_->time().unscaledTime() >= nextPause - 1e-6) {
            nextPause += *options_.pauseEvery;
            world_->SendAppPause(true);
            world_->SendAppPause(false);
        }
        if (nextPending && world_->time().time() >= *options_.nextAt - 1e-6) {
            nextPending = false;
            if (LevelManager* levels = LevelManager::Instance()) levels->LoadNextLevel();
        }
    }
}

bool HeadlessHost::LevelsDone() {
    if (!options_.levels) return false;
    if (!recorder_) return true;
    const double now = world_->time().time();
    // The recorder's count is compared with the last one seen, so lastClose_ holds the time of the
    // frame in which a close was noticed.
    if (recorder_->closed() != closedSeen_) {
        closedSeen_ = recorder_->closed();
        lastClose_ = now;
    }
    if (closedSeen_ >= *options_.levels) return true;
    // Two limits: one level open for more than 600 s, or more than 1200 s since the last close,
    // which also catches a run stuck between levels. With 2 of 5 levels closed, the message names
    // level 3.
    if (recorder_->openFor() > kLevelTimeout || now - lastClose_ > 2 * kLevelTimeout) {
        engine::Log::Error("The level run hung: level " + std::to_string(closedSeen_ + 1) + " of " +
                           std::to_string(*options_.levels) + " did not end");
        return true;
    }
    return false;
}

void HeadlessHost::WatchEvents() {
    // Each manager is looked up separately, so a scene without one of them still reports the
    // events of the others.
    if (GameManager* game = GameManager::Instance()) {
        game->OnGameStart.AddListener([this] { Print("OnGameStart"); });
        game->OnGameEnd.AddListener([this] { Print("OnGameEnd"); });
        game->OnStageSuccess.AddListener([this] { Print("OnStageSuccess"); });
        game->OnStageFail.AddListener([this] { Print("OnStageFail"); });
    }
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->OnLevelStart.AddListener([this] { Print("OnLevelStart"); });
        levels->OnLevelFinish.AddListener([this, levels] {
            Print("OnLevelFinish", "level index " + std::to_string(levels->LevelIndex()));
        });
    }
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->OnSceneStartedLoading.AddListener([this] { Print("OnSceneStartedLoading"); });
        scenes->OnSceneUnloading.AddListener([this] { Print("OnSceneUnloading"); });
        scenes->OnSceneLoaded.AddListener([this] { Print("OnSceneLoaded"); });
        scenes->OnSceneUnLoaded.AddListener([this] { Print("OnSceneUnLoaded"); });
        scenes->OnSceneInfo.AddListener([this](engine::Scene scene, bool loaded) {
            Print("OnSceneInfo", scene.name() + (loaded ? " loaded" : " unloading"));
        });
    }
}

void HeadlessHost::Print(const char* event, const std::string& detail) {
    // The time is padded to six characters to line up the columns, as in " 12.50 OnLevelFinish
    // level index 3".
    std::fprintf(out_, "%6.2f %s%s%s\n", world_->time().time(), event, detail.empty() ? "" : " ",
                 detail.c_str());
}
