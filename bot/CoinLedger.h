#pragma once
// The books of the coin balance, kept from its changes: what came in, what went on upgrades, and any drop
// no purchase explains, which is logged as an error when the frame closes (the balance may only fall by a
// purchase, and a purchase announces the upgrade it bought in the same frame).
#include "engine/event/Subscriptions.h"

namespace bot {

class CoinLedger {
  public:
    // Starts from the balance now; needs the game manager's player record.
    CoinLedger();
    CoinLedger(const CoinLedger&) = delete;
    CoinLedger& operator=(const CoinLedger&) = delete;

    double balance() const { return balance_; }
    // Totals since the ledger started.
    double earned() const { return earned_; }
    double spent() const { return spent_; }
    double unexplained() const { return unexplainedTotal_; }

    // Once a frame, after it has run.
    void EndFrame();

  private:
    void Changed();
    void Purchased();

    double balance_ = 0.0;
    double earned_ = 0.0;
    double spent_ = 0.0;
    double dropped_ = 0.0;  // this frame, not yet explained by a purchase
    double unexplainedTotal_ = 0.0;
    engine::Subscriptions subs_;
};

}  // namespace bot
