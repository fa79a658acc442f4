// Money as the levels build it: a pickup the runner takes once, the end-game payout unit by unit, and a
// drop of pickups. Each unit is credited through the flight's completion, which the tests run themselves
// as the floating-money panel would when the image lands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/MoneyTemplates.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "endgame/EndGameMoney.h"
#include "endgame/Money.h"
#include "endgame/MoneyDropController.h"
#include "endgame/MoneyInteraction.h"
#include "endgame/MoneyTweens.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/Haptics.h"
#include "gun/Player.h"
#include "save/Wallet.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"
#include "ui/FloatingCollectableEvents.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectableEventManager;

// Tests how money is sent and credited, with the managers booted but no floating-money panel. The
// fixture takes the panel's place: it catches each collected event as a Flight and keeps the
// completion callback, and the balance changes when a test calls `land`. Payout, pickup and drop
// are each started as in the game, by an event or by a collider's touch, and then timed on the
// world's clock. Haptics go to a recording backend, which is swapped out again at the end.
class MoneyTest : public testing_support::WorldTest {
  protected:
    struct Flight {
        float time;
        Vector3 from;
        std::function<void()> land;
    };

    // SetBackend returns the backend it replaces; the destructor puts it back, so that later tests
    // do not record into this one.
    MoneyTest() : previous_(engine::Haptics::SetBackend(haptics_)) {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        subs_.Listen(FloatingCollectableEventManager::OnFloatingCollectableCollected,
                     [this](Vector3 from, std::function<void()> land) {
                         flights_.push_back({world().time().time(), from, std::move(land)});
                     });
        // Needs the game manager, so it has to follow BootManagers.
        recorder_.Watch(managers_.game->OnStageSuccess, "OnStageSuccess");
    }
    ~MoneyTest() override { engine::Haptics::SetBackend(previous_); }

    // Just the initial value is set, so one unit is worth exactly `value`.
    static Orv::IncrimantalIdleSystem::IdleStat Income(float value) {
        Orv::IncrimantalIdleSystem::IdleStat s;
        s.StatID = "TestIncome";
        s.InitialValue = value;
        return s;
    }
    double Coins() const { return Orv::Wallet::Balance(Orv::ExchangeType::Coin); }
    int Haptics(engine::HapticTypes type) const {
        int n = 0;
        for (const auto& r : haptics_->requests()) n += r.type == type;
        return n;
    }
    // The runner's collider object as the runner template has it.
    GameObject* Runner(Vector3 at) {
        GameObject* go = GameObject::Create("Steer");
        go->transform()->SetPosition(at);
        // Kinematic, so the runner stays where a test puts it and is moved by SetPosition, not by
        // forces.
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({0.8f, 1, 0.8f});
        box->SetCenter({0, 0.5f, 0});
        box->SetIsTrigger(true);
        go->AddComponent<Player>();
        return go;
    }

    // Must be declared before `previous_`: members are built in this order, and the initializer of
    // `previous_` already hands this one over.
    std::shared_ptr<engine::RecordingHaptics> haptics_ = std::make_shared<engine::RecordingHaptics>();
    std::shared_ptr<engine::HapticsBackend> previous_;
    testing_support::ManagerSet managers_;
    testing_support::EventRecorder recorder_;
    std::vector<Flight> flights_;
    engine::Subscriptions subs_;
};

TEST_F(MoneyTest, ThePayoutSendsAUnitEvery50MsCreditsEachOnLandingThenCompletesTheStage) {
    // Both tests that wait for OnStageSuccess start the level first.
    managers_.levels->StartLevel();
    auto* payout = GameObject::Create("EndGame")->AddComponent<EndGameMoney>();
    payout->IncomeStat = Income(12.5f);
    const Vector3 meter{3, 4, 200};
    const float start = world().time().time();
    EventManager::OnEndGameMoney.Raise(6, meter);
    // No frame has run yet, so the first unit is sent inside Raise itself.
    ASSERT_EQ(flights_.size(), 1u) << "the first unit leaves at once";
    // The sixth unit leaves at 5 * 0.05 = 0.25 s; half a second covers that and is still well
    // before the stage completes.
    Seconds(0.5f);
    ASSERT_EQ(flights_.size(), 6u);
    std::vector<double> shown;
    for (size_t i = 0; i < flights_.size(); ++i) {
        EXPECT_NEAR(flights_[i].time - start, 0.05f * static_cast<float>(i), 1.0f / 60.0f + 1e-3f);
        EXPECT_EQ(flights_[i].from, meter);
        // Landing the units one after another and reading the balance each time shows that each
        // adds its own 12.5, instead of the 75 arriving in one go.
        flights_[i].land();
        shown.push_back(Coins());
    }
    EXPECT_EQ(shown, (std::vector<double>{12.5, 25, 37.5, 50, 62.5, 75})) << "one unit at a time";
    EXPECT_EQ(Haptics(engine::HapticTypes::MediumImpact), 6);
    EXPECT_EQ(recorder_.count("OnStageSuccess"), 0);
    // Success is due at 0.05 * 6 + 1 = 1.3 s; this takes the clock from 0.5 s to about 1.4 s.
    Seconds(0.9f);
    ASSERT_EQ(recorder_.count("OnStageSuccess"), 1);
    EXPECT_NEAR(recorder_.timeOf("OnStageSuccess") - start, 0.05f * 6 + 1.0f, 1.0f / 60.0f + 1e-3f);
}

TEST_F(MoneyTest, APayoutOfNothingStillCompletesTheStageASecondLater) {
    managers_.levels->StartLevel();
    GameObject::Create("EndGame")->AddComponent<EndGameMoney>()->IncomeStat = Income(1);
    const float start = world().time().time();
    EventManager::OnEndGameMoney.Raise(0, Vector3{});
    Seconds(1.2f);
    EXPECT_TRUE(flights_.empty());
    ASSERT_EQ(recorder_.count("OnStageSuccess"), 1);
    // With no units there is no wait between them either, which leaves just the final second.
    EXPECT_NEAR(recorder_.timeOf("OnStageSuccess") - start, 1.0f, 1.0f / 60.0f + 1e-3f);
}

TEST_F(MoneyTest, AUnitInFlightIsCreditedEvenWhenTheLevelIsGone) {
    GameObject* set = GameObject::Create("EndGame");
    set->AddComponent<EndGameMoney>()->IncomeStat = Income(2);
    EventManager::OnEndGameMoney.Raise(1, Vector3{});
    // The payout's object is gone before the unit lands, so the callback must carry what it needs
    // for the credit and not reach back into the component.
    engine::Object::Destroy(set);
    Frames(1);
    ASSERT_EQ(flights_.size(), 1u);
    flights_[0].land();
    EXPECT_EQ(Coins(), 2.0);
}

TEST_F(MoneyTest, APickupIsTakenOnceByTheRunnerAndShrinksIntoIt) {
    GameObject* pickup = engine::Instantiate(content::MoneyTemplate(), {0, 0, 10}, {});
    pickup->GetComponent<Money>()->IncomeStat = Income(3);
    // Fetched before the pickup is taken, because the graphic is then moved under the runner and
    // is checked there.
    engine::Transform* graphic = pickup->GetComponent<MoneyTweens>()->Graphic.get();
    Frames(2);
    // It has a kinematic body and a trigger like the runner but no Player component, so a pickup
    // that took just any collider would fail here.
    GameObject* other = GameObject::Create("NotTheRunner");
    other->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    other->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    other->transform()->SetPosition({0, 0.5f, 10});
    Frames(3);
    EXPECT_FALSE(pickup->GetComponent<MoneyInteraction>()->didCollected()) << "only the runner takes it";

    GameObject* runner = Runner({0, 0, 10});
    Frames(3);  // a physics step or two
    ASSERT_EQ(flights_.size(), 1u);
    EXPECT_EQ(flights_[0].from, Vector3(0, 0, 10)) << "from where the pickup stands, not its graphic";
    EXPECT_EQ(graphic->parent(), runner->transform()) << "the graphic rides with the runner";
    EXPECT_EQ(pickup->transform()->position(), Vector3(0, 0, 10)) << "the pickup stays";
    // Once the shrinking is over the graphic must have no size and sit at the runner's origin.
    Seconds(MoneyTweens::SCALE_DOWN_DURATION + 0.05f);
    EXPECT_EQ(graphic->localScale(), Vector3::zero());
    EXPECT_LT(graphic->localPosition().magnitude(), 1e-4f);

    // Going 20 m away and coming back makes a new contact. The frames in between let physics
    // notice that the runner has left.
    runner->transform()->SetPosition({0, 0, 30});
    Frames(3);
    runner->transform()->SetPosition({0, 0, 10});
    Frames(3);
    EXPECT_EQ(flights_.size(), 1u) << "a second touch takes nothing";
    flights_[0].land();
    EXPECT_EQ(Coins(), 3.0);
    EXPECT_EQ(Haptics(engine::HapticTypes::MediumImpact), 1);
}

TEST_F(MoneyTest, ADropLaysARowAlongZOneEveryTenthOfASecondEachPoppingUp) {
    GameObject* holder = GameObject::Create("Money");
    auto* drop = holder->AddComponent<MoneyDropController>();
    // The controller holds a pointer, so the template must outlive it; MoneyTemplate returns a
    // reference, not a temporary.
    drop->MoneyPrefab = &content::MoneyTemplate();
    const float start = world().time().time();
    EventManager::OnMoneyDrop.Raise({0, 0, 10}, 3);
    std::vector<float> madeAt;
    std::vector<Money*> made;
    // Looks before stepping, so a pickup made inside Raise is timed at zero. The one-second limit
    // ends the wait if fewer than three appear.
    while (made.size() < 3 && world().time().time() - start < 1.0f) {
        for (Money* money : world().FindComponents<Money>())
            if (std::find(made.begin(), made.end(), money) == made.end()) {
                made.push_back(money);
                madeAt.push_back(world().time().time());
                // Checked on the frame the pickup is first seen, because it grows from then on.
                EXPECT_LT(money->GetComponent<MoneyTweens>()->Graphic->localScale().x, 0.3f)
                    << "pops up from nothing";
            }
        Frames(1);
    }
    ASSERT_EQ(made.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Neighbours lie 1 / 1.5 m apart, so the three stand at about z = 10, 10.67 and 11.33.
        EXPECT_NEAR(made[i]->transform()->position().z, 10.0f + static_cast<float>(i) / 1.5f, 1e-4f);
        EXPECT_NEAR(madeAt[i] - start, 0.1f * static_cast<float>(i), 1.0f / 60.0f + 1e-3f);
    }
    // The loop has run one more frame since it saw the third pickup, so even the youngest gets its
    // full growing time.
    Seconds(MoneyTweens::INITIALIZED_DURATION);
    for (Money* money : made)
        EXPECT_FLOAT_EQ(money->GetComponent<MoneyTweens>()->Graphic->localScale().x,
                        MoneyTweens::kInitializedScale);
}

}  // namespace
