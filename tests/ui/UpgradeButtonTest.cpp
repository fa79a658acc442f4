/*
 * Checks the upgrade buttons against a real wallet: what a press buys, which events it raises and
 * when a button can be pressed. Each test sets the coins, builds its buttons, steps a frame and
 * raises the scene-loaded event before it reads them. From then on purchases and wallet changes
 * drive the buttons, and the tests read their texts and interactable state.
 */
#include <gtest/gtest.h>

#include "ManagersFixture.h"
#include "core/EventManager.h"
#include "core/FrameworkEventManager.h"
#include "engine/render/TextLabel.h"
#include "save/Wallet.h"
#include "support/EventRecorder.h"
#include "ui/CustomIdleUpgradeButton.h"

namespace {

using Orv::IncrimantalIdleSystem::IdleStat;

class UpgradeButtonTest : public ui_testing::ManagersFixture {
  protected:
    template <class Announcer>
    CustomIdleUpgradeButton* MakeButton(const std::string& id, float initialCost) {
        // The object stays inactive until its id, price, announcer and labels are set, so the
        // button never becomes active half filled. Activating it earlier would let it run with
        // empty label pointers.
        engine::GameObject* go = engine::GameObject::CreateInactive(id);
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<CustomIdleUpgradeButton>();
        button->idleStat.StatID = id;
        button->idleStat.InitialCost = initialCost;
        button->IdleStatGlobalEvent = go->AddComponent<Announcer>();
        // The loop runs over the addresses of the three label fields, so each one receives a label
        // of its own.
        for (auto* slot : {&button->StatIDText, &button->StatLevelText, &button->StatCostText})
            *slot = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::TextLabel>();
        go->SetActive(true);
        return button;
    }
    static std::string Texts(CustomIdleUpgradeButton* b) {
        return b->StatIDText->text() + " " + b->StatLevelText->text() + " " + b->StatCostText->text();
    }
    static bool Enabled(CustomIdleUpgradeButton* b) { return b->Button()->interactable(); }
};

TEST_F(UpgradeButtonTest, ABalanceEqualToThePriceBuysALevelAndAnnouncesIt) {
    SetCoins(40);
    CustomIdleUpgradeButton* income = MakeButton<UpgradeIncome>("Income", 40);
    Frames(1);
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(Texts(income), "Income 1 $40");
    ASSERT_TRUE(Enabled(income));

    testing_support::EventRecorder events;
    std::vector<double> balances;
    std::vector<std::string> stats;
    // A change in any other currency is recorded as -1, which makes the comparison below fail
    // instead of passing as a coin balance.
    auto t1 = Orv::Core::EventManager::OnCurrencyInteracted.AddListener(
        [&](ExchangeType type, double v) { balances.push_back(type == ExchangeType::Coin ? v : -1); });
    auto t2 =
        Orv::Core::EventManager::OnStatUpdated.AddListener([&](std::string id) { stats.push_back(id); });
    events.Watch(Orv::Core::EventManager::OnPlayerDataChange, "data");
    events.Watch(EventManager::OnIdleUpgradeIncomeTriggered, "income");
    events.Watch(EventManager::OnIdleUpgradeFireRateTriggered, "fireRate");

    // The price equals the balance, so 40 - 40 leaves 0. The stored level goes from 0 to 1 and is
    // shown as 2, the price grows by a tenth to $44, and an empty wallet disables the button.
    income->Button()->Press();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(income->idleStat.Level(), 1);
    EXPECT_EQ(balances, (std::vector<double>{0}));
    EXPECT_EQ(stats, (std::vector<std::string>{"Income"}));
    // The names are in the order raised: the data change comes before the button's own event. The
    // fire rate event is watched as well, so its absence shows that only the matching one fires.
    EXPECT_EQ(events.names(), (std::vector<std::string>{"data", "income"}));
    EXPECT_EQ(Texts(income), "Income 2 $44");
    EXPECT_FALSE(Enabled(income));

    // A stale press that cannot be paid only disables the button.
    income->Button()->SetInteractable(true);
    // The upgrade is called directly with 0 coins against a price of 44. The level stays at 1, and
    // the single data event is still the one from the first purchase.
    income->UpgradeStat();
    EXPECT_FALSE(Enabled(income));
    EXPECT_EQ(income->idleStat.Level(), 1);
    EXPECT_EQ(events.count("data"), 1);
    // The events are static and the listeners hold references to this test's local vectors, so
    // they must be removed before those go out of scope.
    Orv::Core::EventManager::OnCurrencyInteracted.RemoveListener(t1);
    Orv::Core::EventManager::OnStatUpdated.RemoveListener(t2);
}

TEST_F(UpgradeButtonTest, APurchaseRefreshesWhetherEveryButtonCanBePaidButOnlyItsOwnTexts) {
    SetCoins(100);
    CustomIdleUpgradeButton* income = MakeButton<UpgradeIncome>("Income", 40);
    CustomIdleUpgradeButton* fireRate = MakeButton<UpgradeFireRate>("FireRate", 70);
    Frames(1);
    managers_.scenes->OnSceneLoaded.Raise();
    ASSERT_TRUE(Enabled(fireRate));
    const std::string fireRateTexts = Texts(fireRate);

    income->Button()->Press();  // 60 left: the fire rate's 70 is out of reach
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(Enabled(income));  // 44 still fits
    EXPECT_FALSE(Enabled(fireRate));
    EXPECT_EQ(Texts(fireRate), fireRateTexts);

    // Coins credited meanwhile (offline income) enable it at once, and a balance that drops disables it.
    Orv::Wallet::Earn(ExchangeType::Coin, 10);
    // 60 + 10 is exactly the price of 70, which is enough. Spending one coin leaves 69, too little
    // for this button but still above the other one's 44.
    EXPECT_TRUE(Enabled(fireRate));
    EXPECT_EQ(Texts(fireRate), fireRateTexts);
    ASSERT_TRUE(Orv::Wallet::Spend(ExchangeType::Coin, 1));
    EXPECT_FALSE(Enabled(fireRate));
    EXPECT_TRUE(Enabled(income));
}

TEST_F(UpgradeButtonTest, PricesUseTheShortFormAndLevelsCountFromOne) {
    SetCoins(0);
    CustomIdleUpgradeButton* big = MakeButton<UpgradeShootRange>("ShootRange", 1234);
    // The level is set before the scene-loaded event, so the texts read afterwards are built from
    // it.
    big->idleStat.SetLevel(4);
    Frames(1);
    managers_.scenes->OnSceneLoaded.Raise();
    // 1234 * 1.1^4 = 1806.6 -> 1807 -> "1.8k"
    EXPECT_EQ(Texts(big), "ShootRange 5 $1.8k");
    EXPECT_FALSE(Enabled(big));
}

}  // namespace
