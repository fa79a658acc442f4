#pragma once
// The real game booted headless into a level with an end game, and what the end game's tests watch of it.
#include <string>
#include <vector>

#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "support/GameBoot.h"

class EndGameHead;
class GunEvents;
class GunShooting;

namespace endgame_test {

class EndGamePlay : public testing_support::GameBootTest {
  protected:
    struct Unit {
        float time;
        engine::Vector3 from;
    };
    struct Credit {
        float time;
        double balance;
    };

    // Boots into "Level1" with the income stat at `incomeLevel`, starts it and puts the runner a few
    // metres before its end-game start, so that nothing on the way is met. Watches the end game's
    // events under their own names ("OnInteractedWithEndGame", "OnEndGameStart", "OnMouthUp",
    // "OnEndGameRotateCompleted", "OnEndGameMoney"), every money unit sent to the counter and every
    // balance change.
    void StartNearTheEnd(int incomeLevel = 0);
    // Steps until the stage has completed (false after `seconds` without).
    bool PlayToTheEnd(float seconds = 20.0f);
    double Coins() const;
    // The saved balance in the persistent folder's player file (-1 without one).
    double SavedCoins() const;

    EndGameHead* head_ = nullptr;
    GunShooting* gun_ = nullptr;
    int moneyCount_ = -1;
    engine::Vector3 moneyFrom_;
    std::vector<Unit> units_;
    std::vector<Credit> credits_;
    engine::Subscriptions subs_;  // safe across a level change: level objects' events are skipped once gone
};

}  // namespace endgame_test
