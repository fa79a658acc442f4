/*
 * Sorts each change of the coin balance into income, spending or an unexplained drop. A drop waits
 * in dropped_ until a stat update claims it, so EndFrame must come after the frame's events.
 */
#include "bot/CoinLedger.h"

#include <sstream>
#include <string>

#include "core/FrameworkEventManager.h"
#include "engine/settings/Log.h"
#include "save/Wallet.h"

namespace bot {

CoinLedger::CoinLedger() : balance_(Orv::Wallet::Balance(Orv::ExchangeType::Coin)) {
    subs_.Listen(Orv::Core::EventManager::OnPlayerDataChange, [this] { Changed(); });
    subs_.Listen(Orv::Core::EventManager::OnStatUpdated, [this](const std::string&) { Purchased(); });
}

void CoinLedger::Changed() {
    const double now = Orv::Wallet::Balance(Orv::ExchangeType::Coin);
    const double change = now - balance_;
    balance_ = now;
    if (change > 0.0)
        earned_ += change;
    else
        dropped_ -= change;
}

void CoinLedger::Purchased() {
    // One stat update claims all the drops waiting, so several changes before it count as spending
    // together.
    spent_ += dropped_;
    dropped_ = 0.0;
}

void CoinLedger::EndFrame() {
    if (dropped_ <= 0.0) return;
    std::ostringstream text;
    text << "The coin balance dropped by " << dropped_ << " to " << balance_ << " without a purchase";
    engine::Log::Error(text.str());
    unexplainedTotal_ += dropped_;
    dropped_ = 0.0;
}

}  // namespace bot
