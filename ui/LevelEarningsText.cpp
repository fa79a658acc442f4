/*
 * Measures earnings as the difference between the coin balance now and the one stored at level
 * start, so no single gain has to be tracked.
 */
#include "ui/LevelEarningsText.h"

#include <algorithm>

#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "save/OrvUtilities.h"
#include "save/Wallet.h"

engine::TextLabel* LevelEarningsText::Label() {
    if (!label_) label_ = GetComponent<engine::TextLabel>();
    return label_.get();
}

double LevelEarningsText::Earned() const {
    // From a start of 100, a balance of 130 gives 30 and one of 90 gives 0. Before the first level
    // start the result is 0, not the whole balance.
    return counting_ ? std::max(0.0, Orv::Wallet::Balance(Orv::ExchangeType::Coin) - startBalance_) : 0.0;
}

void LevelEarningsText::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] {
        // Stored before the refresh, so the line restarts from zero at each level.
        startBalance_ = Orv::Wallet::Balance(Orv::ExchangeType::Coin);
        counting_ = true;
        Refresh();
    });
    subs_.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { Refresh(); });
    subs_.Listen(Orv::Core::EventManager::OnPlayerDataChange, [this] { Refresh(); });
}

void LevelEarningsText::Refresh() {
    if (engine::TextLabel* label = Label())
        label->SetText("+" + Orv::Utilities::OrvUtilities::ScoreShow(Earned()));
}
