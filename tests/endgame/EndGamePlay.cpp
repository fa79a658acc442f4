/*
 * Boots the game with a chosen income level, moves the runner to just before the end game and
 * records what follows. StartNearTheEnd has to come first: it finds the head and the gun and
 * attaches the listeners that fill the event, unit and credit records. PlayToTheEnd then steps the
 * game until the stage succeeds, after which the coins in the wallet can be compared with those on
 * disk.
 */
#include "EndGamePlay.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/LevelInfo.h"
#include "core/EventManager.h"
#include "core/FrameworkEventManager.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameHeadEvents.h"
#include "engine/settings/App.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "gun/GunEvents.h"
#include "gun/GunShooting.h"
#include "save/IdleStatTable.h"
#include "save/Wallet.h"
#include "ui/FloatingCollectableEvents.h"

namespace endgame_test {

namespace {
constexpr float kLeadIn = 3.0f;  // metres before the end-game start
}

// A failed ASSERT returns from this method only, so a caller must check for a fatal failure before
// going on.
void EndGamePlay::StartNearTheEnd(int incomeLevel) {
    // Both settings are written before Boot so that the level and the income are in place when the
    // game starts up.
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 1);
    engine::Settings::SetInt(Orv::IncrimantalIdleSystem::IdleStatTable::Defaults().Income.StatID,
                             incomeLevel);
    Boot();
    ASSERT_TRUE(WaitForLevel());
    const content::LevelInfo* level = world().FindComponent<content::LevelInfo>();
    ASSERT_TRUE(level && level->layout.endGame) << "a level with an end game";
    head_ = EndGameHead::Instance();
    gun_ = world().FindComponent<GunShooting>();
    ASSERT_TRUE(gun_ && head_->Events);

    auto record = [this](const char* name) { return [this, name] { events_.Record(name); }; };
    subs_.Listen(gun_->Events, &GunEvents::OnInteractedWithEndGame, record("OnInteractedWithEndGame"));
    subs_.Listen(EventManager::OnEndGameStart, record("OnEndGameStart"));
    subs_.Listen(head_->Events, &EndGameHeadEvents::OnMouthUp, record("OnMouthUp"));
    subs_.Listen(EventManager::OnEndGameRotateCompleted, record("OnEndGameRotateCompleted"));
    subs_.Listen(EventManager::OnEndGameMoney, [this](int count, engine::Vector3 from) {
        events_.Record("OnEndGameMoney");
        moneyCount_ = count;
        moneyFrom_ = from;
    });
    using Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectableEventManager;
    subs_.Listen(FloatingCollectableEventManager::OnFloatingCollectableCollected,
                 [this](engine::Vector3 from, std::function<void()>) {
                     units_.push_back({engine::Time::time(), from});
                 });
    subs_.Listen(Orv::Core::EventManager::OnPlayerDataChange, [this] {
        // Stores the balance as it stands during the event, so the growth of the coins can be
        // followed over time.
        credits_.push_back({engine::Time::time(), Coins()});
    });

    Press();
    // The runner is moved only once the level has started. With a 100 m track and an end game at
    // 0.96, stepping back 3 m puts it at 0.93.
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnLevelStart") == 1; }, 1.0f));
    auto* follower = world().FindComponent<engine::SplineFollower>();
    const engine::Spline* track = follower->spline();
    follower->SetPercent(
        track->Travel(level->layout.endGame->percent, kLeadIn, engine::SplineDirection::Backward));
}

// Returns false if the time runs out before the stage succeeds.
bool EndGamePlay::PlayToTheEnd(float seconds) {
    return StepUntil([&] { return events_.count("OnStageSuccess") > 0; }, seconds);
}

double EndGamePlay::Coins() const {
    return Orv::Wallet::Balance(Orv::ExchangeType::Coin);
}

double EndGamePlay::SavedCoins() const {
    std::ifstream in(dataDir_.path() / "Data_PlayerData.json");
    // -1 marks a file not yet written, which a saved balance of 0 could not be mistaken for. A
    // file without the coin entry throws instead, because a null value does not convert to a
    // number.
    if (!in) return -1.0;
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str())["CurrencyData"]["Coin"].get<double>();
}

}  // namespace endgame_test
