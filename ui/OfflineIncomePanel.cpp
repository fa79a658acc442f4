/*
 * Shows the offline income on offer and pays it out. Both steps ask the manager for the amount, so
 * the payment uses its value at the press and not the displayed text.
 */
#include "ui/OfflineIncomePanel.h"

#include "save/OfflineIncomeManager.h"
#include "save/OrvUtilities.h"
#include "save/Wallet.h"

namespace Orv::OfflineIncomeSystemSamples {

namespace {
// Empty both when there is no manager and when the manager has no income to offer.
std::optional<double> OfferedIncome() {
    auto* manager = Orv::OfflineIncomeSystem::OfflineIncomeManager::Instance();
    return manager ? manager->OfflineIncome() : std::nullopt;
}
}  // namespace

void OfflineIncomePanel::BeforeFirstFrame() {
    const std::optional<double> income = OfferedIncome();
    if (!income) return;
    if (engine::TextLabel* label = IncomeTextMesh.get())
        label->SetText(Orv::Utilities::OrvUtilities::ScoreShowF2(*income));
    ShowPanelAnimated();
}

void OfflineIncomePanel::Collect() {
    // Runs before the checks, so a press closes the panel even when nothing is paid.
    HidePanelAnimated();
    const std::optional<double> income = OfferedIncome();
    if (!income || collected_) return;
    collected_ = true;
    Orv::Wallet::Earn(ExchangeType::Coin, *income);
}

}  // namespace Orv::OfflineIncomeSystemSamples
