/*
 * Builds up one level's report from the game's events and hands it on when the level closes. The
 * start of a load notes which level is coming, the loaded scene opens a report in open_, and the
 * level's start, gates, bottles and stage result fill it in. Finished then reads the gun, the
 * machines and the head and passes the report to Close. Most handlers return at once when no
 * report is open. Coins are worked out as differences between the ledger's running totals, so the
 * marks taken at the last close and at the level's start decide which part of the report a coin
 * lands in.
 */
#include "bot/LevelRecorder.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "endgame/EndGameController.h"
#include "endgame/EndGameHead.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "gun/Gun.h"
#include "gun/GunEvents.h"
#include "gun/Player.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "services/DisplayedLevel.h"
#include "track/MachineController.h"
#include "track/NoodleObstacle.h"
#include "track/ObstacleEvents.h"

namespace bot {

namespace {

// The gun's components sit on the parent of the player's transform. Null when there is no player
// or it has no parent, so callers check before looking anything up.
engine::GameObject* RunnerObject() {
    const Player* player = engine::FindComponent<Player>();
    const engine::Transform* runner = player ? player->transform()->parent() : nullptr;
    return runner ? runner->gameObject() : nullptr;
}

}  // namespace

// The listeners capture this, so the recorder has to stay at the address where it was made.
LevelRecorder::LevelRecorder(Sink sink) : sink_(std::move(sink)) {
    SceneController* scenes = SceneController::Instance();
    LevelManager* levels = LevelManager::Instance();
    GameManager* game = GameManager::Instance();
    // The level being loaded, read before anything can move the stored index on.
    subs_.Listen(scenes, &SceneController::OnSceneStartedLoading, [this] {
        if (LevelManager* levels = LevelManager::Instance()) loadingIndex_ = levels->LevelIndex();
        loadingLevel_ = DisplayedLevel();
    });
    subs_.Listen(scenes, &SceneController::OnSceneLoaded, [this] { Opened(); });
    subs_.Listen(scenes, &SceneController::OnSceneLoadFailed,
                 [this](const std::string& scene, const std::string& error) { LoadFailed(scene, error); });
    subs_.Listen(levels, &LevelManager::OnLevelStart, [this] { Started(); });
    subs_.Listen(levels, &LevelManager::OnLevelFinish, [this] { Finished(); });
    // The stage result only marks the report; it stays open until OnLevelFinish, so the final
    // stats are read then.
    subs_.Listen(game, &GameManager::OnStageSuccess, [this] { Ended(true); });
    subs_.Listen(game, &GameManager::OnStageFail, [this] { Ended(false); });
}

double LevelRecorder::openFor() const {
    return open_ ? engine::Time::time() - openedAt_ : 0.0;
}

void LevelRecorder::Opened() {
    LevelReport report;
    report.index = loadingIndex_;
    report.level = loadingLevel_;
    report.scene = engine::World::Current().scenes().GetActiveScene().name();
    open_ = std::move(report);
    openedAt_ = engine::Time::time();
    // Negative means the level has not been started; zero would not do, being a possible game
    // time.
    startedAt_ = -1.0;

    // The last level's listeners go first, or they could still write into the new report.
    levelSubs_.Clear();
    engine::GameObject* runner = RunnerObject();
    if (GunEvents* gun = runner ? runner->GetComponent<GunEvents>() : nullptr) {
        levelSubs_.Listen(gun, &GunEvents::OnInteractedWithFireRateGate, [this](float value) {
            if (open_) open_->gates.push_back({true, static_cast<int>(value)});
        });
        levelSubs_.Listen(gun, &GunEvents::OnInteractedWithShootRangeGate, [this](float value) {
            if (open_) open_->gates.push_back({false, static_cast<int>(value)});
        });
    }
    // The count is read when the bottle is touched, not when the level opens, since shots may have
    // changed it by then. The ref is tested first in case the bottle has gone.
    for (NoodleObstacle* bottle : engine::FindComponents<NoodleObstacle>()) {
        engine::Ref<NoodleObstacle> ref(bottle);
        levelSubs_.Listen(bottle->Events, &ObstacleEvents::OnInteractedWithPlayer, [this, ref] {
            if (open_ && ref) open_->bottles.push_back(ref->Value());
        });
    }
}

// Splits the coins at the press: what came in since the last close is collected, what comes in
// later is the level's own. With earned totals of 100 at the close, 120 here and 150 at the
// finish, collected is 20 and coins are 30.
void LevelRecorder::Started() {
    if (!open_) return;
    startedAt_ = engine::Time::time();
    earnedAtStart_ = ledger_.earned();
    open_->collected = ledger_.earned() - earnedAtClose_;
    open_->spent = ledger_.spent() - spentAtClose_;
}

void LevelRecorder::Ended(bool success) {
    if (!open_) return;
    open_->success = success;
    if (startedAt_ >= 0.0) open_->seconds = engine::Time::time() - startedAt_;
}

void LevelRecorder::Finished() {
    if (!open_) return;
    // Moving the report out leaves open_ engaged but hollow; Close resets it.
    LevelReport report = std::move(*open_);
    if (engine::GameObject* runner = RunnerObject()) {
        if (const Gun* gun = runner->GetComponent<Gun>()) report.tier = gun->currentGunIndex();
        if (const StatFireRate* s = runner->GetComponent<StatFireRate>())
            report.fireInterval = s->CurrentValue();
        if (const StatShootRange* s = runner->GetComponent<StatShootRange>())
            report.range = s->CurrentValue();
    }
    std::vector<const MachineController*> machines;
    for (const MachineController* m : engine::FindComponents<MachineController>()) machines.push_back(m);
    // Ordered by world z, so the scores do not depend on the order in which the search returns the
    // machines.
    std::sort(machines.begin(), machines.end(), [](const MachineController* a, const MachineController* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    for (const MachineController* m : machines) report.machines.push_back(m->currentScore());
    // Looked for, not asked for: the head's own accessor would make one in a level without an end game.
    if (const EndGameHead* head = engine::FindComponent<EndGameHead>()) report.eaten = head->EatCount();
    report.k = EndGameController::MultiplierIndex(report.eaten);
    report.coins = startedAt_ >= 0.0 ? ledger_.earned() - earnedAtStart_ : 0.0;
    // A level left without being started never ran Started, so the coins since the last close are
    // counted here, all as collected and none as earned by the level.
    if (startedAt_ < 0.0) {
        report.collected = ledger_.earned() - earnedAtClose_;
        report.spent = ledger_.spent() - spentAtClose_;
    }
    Close(std::move(report));
}

// Scenes without "Level" in their name are not levels and leave no report. For the rest, success
// keeps its default of false, and the coins moved since the last close are still booked so that
// the balances add up from one report to the next.
void LevelRecorder::LoadFailed(const std::string& scene, const std::string& error) {
    if (scene.find("Level") == std::string::npos) return;
    LevelReport report;
    report.index = loadingIndex_;
    report.level = loadingLevel_;
    report.scene = scene;
    report.error = error;
    report.collected = ledger_.earned() - earnedAtClose_;
    report.spent = ledger_.spent() - spentAtClose_;
    Close(std::move(report));
}

// Moves the ledger marks up to now, so the next level's collected and spent start from zero. The
// count goes up before the sink is called, so a sink that asks closed() finds this level included.
void LevelRecorder::Close(LevelReport report) {
    open_.reset();
    levelSubs_.Clear();
    report.balance = ledger_.balance();
    earnedAtClose_ = ledger_.earned();
    spentAtClose_ = ledger_.spent();
    ++closed_;
    if (sink_) sink_(report);
}

}  // namespace bot
