/*
 * Raises pickup requests and follows them through the coin flight: a world position and a credit
 * callback go in, an image appears under the panel's move target, flies for about 0.6 s, returns
 * to the pool, and only then does the callback run. The tests step time to either side of that
 * arrival and check credits, coins and the icon's punch. Pickups, gems and the collect effect are
 * driven through Collect, which feeds the same path or, for gems, leaves the coins alone. The
 * sample mover is tested on its own.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "save/OrvUtilities.h"
#include "save/PlayerData.h"
#include "save/Wallet.h"
#include "services/PoolingSystem.h"
#include "support/EventRecorder.h"
#include "ui/CoinPanel.h"
#include "ui/Collectables.h"
#include "ui/FloatingCollectableEvents.h"
#include "ui/FloatingCollectablePanel.h"
#include "ui/SimpleCharacterMovement.h"
#include "ui/WorldToUISpace.h"

using namespace Orv::CollectableSystem;
using namespace Orv::CollectableSystem::FloatingCollectableSystem;
using engine::Vector3;

namespace {

class FloatingMoneyTest : public ui_testing::PlayFixture {
  protected:
    void SetUp() override {
        Boot();
        int loads = 0;
        SceneController::Instance()->OnSceneLoaded.AddListener([&loads] { ++loads; });
        // The panel is looked up only after a scene has loaded. A failed assertion in SetUp makes
        // googletest skip the test body, so the tests can use the panel and its target without
        // checking them again.
        ASSERT_TRUE(StepUntil([&] { return loads > 0; }));
        Seconds(1.1f);
        panel_ = FloatingCollectablePanel::Instance();
        ASSERT_TRUE(panel_);
        target_ = panel_->CollectableImageMoveTarget.get();
    }
    // Reads the stored balance, not the label, which lags behind while the coins roll in.
    double Coins() { return GameManager::Instance()->PlayerData().CurrencyData()[ExchangeType::Coin]; }
    // A credit as the game's money pickups make it.
    std::function<void()> Credit(double amount, std::vector<double>* log = nullptr) {
        // The amount is copied but the log is kept as a pointer, so the vector has to outlive
        // every flight that was given it. The entry is written before the money is earned.
        return [amount, log] {
            if (log) log->push_back(amount);
            Orv::Wallet::Earn(ExchangeType::Coin, amount);
        };
    }
    // The newest flight is the target's last child, and the result is null when nothing is in the
    // air. A landed image moves to the pool and can no longer be found here, so tests keep the
    // pointer they got at the start.
    engine::GameObject* FlyingImage() {
        return target_->childCount() > 0 ? target_->GetChild(target_->childCount() - 1)->gameObject()
                                         : nullptr;
    }

    FloatingCollectablePanel* panel_ = nullptr;
    engine::Transform* target_ = nullptr;
};

TEST_F(FloatingMoneyTest, AnImageFliesToTheCounterThenTheIconPunchesAndTheCoinsRollIn) {
    const Vector3 world{300, 400, 0};
    const Vector3 start =
        Orv::Utilities::WorldToUISpace(*panel_->GetComponentInParent<engine::Canvas>(), world);
    const Vector3 end = target_->position();
    // The target sits on the coin icon.
    const engine::Vector2 icon = engine::RectOf(panel_->MoneyImage->gameObject())->worldRect().center();
    EXPECT_NEAR(end.x, icon.x, 0.5f);
    EXPECT_NEAR(end.y, icon.y, 0.5f);

    const double before = Coins();
    std::vector<double> credits;
    // The request is handled inside Raise, so the image can be inspected at its starting place
    // before any frame has run.
    FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise(world, Credit(5, &credits));
    engine::GameObject* image = FlyingImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->templateName(), "FloatingMoneyImage");
    EXPECT_TRUE(image->activeInHierarchy());
    EXPECT_NEAR(Vector3::Distance(image->transform()->position(), start), 0, 1e-3f);
    EXPECT_EQ(image->transform()->localScale(), Vector3::one());

    Seconds(0.3f);
    // Half of the 0.6 s flight should put the image near the midpoint; the 15 units allow for the
    // frame in which it is sampled.
    EXPECT_NEAR(Vector3::Distance(image->transform()->position(), (start + end) * 0.5f), 0, 15.0f);
    EXPECT_TRUE(credits.empty());
    Seconds(0.3f);
    // One more frame absorbs rounding, since the two waits together only just reach the arrival.
    Frames(1);
    EXPECT_EQ(credits, (std::vector<double>{5}));
    EXPECT_FALSE(image->activeSelf());
    // Landing hands the image back to the pool instead of destroying it, so it is still valid to
    // read here.
    EXPECT_EQ(image->transform()->parent(), PoolingSystem::Instance()->transform());
    EXPECT_NE(panel_->MoneyImage->localScale(), Vector3::one());  // punching
    EXPECT_EQ(Coins(), before + 5);
    // The punch has to end at exactly unit scale, or repeated credits would leave the icon
    // distorted. By now the label has caught up with the balance as well.
    Seconds(0.3f);
    EXPECT_EQ(panel_->MoneyImage->localScale(), Vector3::one());
    EXPECT_EQ(Get<engine::TextLabel>("BalanceText")->text(),
              Orv::Utilities::OrvUtilities::ScoreShow(before + 5));
}

TEST_F(FloatingMoneyTest, AFlightStartsWhereTheMainCameraSeesThePickup) {
    // The boot scene brings its own main camera; take it, or make one when the fixture has none.
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        main = camera->AddComponent<engine::Camera>();
    }
    main->transform()->SetPositionAndRotation({0, 2, -10}, engine::Quaternion::identity());
    // The pickup is at the camera's own x and height, so it projects to the middle of the view.
    // The null callback makes this a flight with nothing to credit, which still has to land.
    FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise({0, 2, 5}, nullptr);
    engine::GameObject* image = FlyingImage();
    ASSERT_TRUE(image);
    // Straight ahead of the camera: the centre of the screen, which on the overlay canvas is (540, 960).
    EXPECT_NEAR(image->transform()->position().x, 540, 0.5f);
    EXPECT_NEAR(image->transform()->position().y, 960, 0.5f);
    Seconds(0.7f);
    EXPECT_FALSE(image->activeSelf());
}

TEST_F(FloatingMoneyTest, OverlappingFlightsEachCreditOnceInArrivalOrder) {
    std::vector<double> credits;
    auto& request = FloatingCollectableEventManager::OnFloatingCollectableCollected;
    request.Raise({100, 100, 0}, Credit(1, &credits));
    Seconds(0.1f);
    request.Raise({900, 100, 0}, Credit(2, &credits));
    // Now at 0.65 s: the first flight landed at about 0.6 s and the second, started 0.1 s later,
    // is due at about 0.7 s.
    Seconds(0.55f);
    EXPECT_EQ(credits, (std::vector<double>{1}));
    // The second arrival comes while the first punch still runs: that one completes, a new one starts.
    Seconds(0.1f);
    EXPECT_EQ(credits, (std::vector<double>{1, 2}));
    // The punch runs under an id built from the panel's instance id, which lets the test ask for
    // this panel's tween and no other.
    EXPECT_TRUE(engine::Tween::IsTweening(std::to_string(panel_->GetInstanceID()) + "PunchTweenID"));
    Seconds(1.0f);
    // The extra second would expose a credit repeated by the interrupted punch.
    EXPECT_EQ(credits.size(), 2u);
}

TEST_F(FloatingMoneyTest, AnImageDestroyedInTheAirDropsItsFlightAndLaterFlightsStillLandOnce) {
    std::vector<double> credits;
    auto& request = FloatingCollectableEventManager::OnFloatingCollectableCollected;
    engine::Transform* target = panel_->CollectableImageMoveTarget.get();
    ASSERT_NE(target, nullptr);
    request.Raise({100, 100, 0}, Credit(1, &credits));
    ASSERT_GT(target->childCount(), 0);
    // Destroys the image itself while its flight is running, so credit 1 has nothing left to
    // arrive with and must never be logged.
    engine::Object::Destroy(target->GetChild(target->childCount() - 1)->gameObject());
    Seconds(0.1f);
    request.Raise({200, 100, 0}, Credit(2, &credits));
    // Raised in the same frame as the one before, so the two land together and must still credit
    // in the order they were raised.
    request.Raise({300, 100, 0}, Credit(3, &credits));
    Seconds(1.0f);
    EXPECT_EQ(credits, (std::vector<double>{2, 3}));
}

TEST_F(FloatingMoneyTest, WithoutAPanelNothingFliesAndNothingIsCredited) {
    engine::Object::Destroy(panel_->gameObject());
    // The panel is given a frame to go away before the request is raised. The callback belongs to
    // the flight, so without a panel the money is not paid out by another route.
    Frames(1);
    std::vector<double> credits;
    FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise({1, 2, 3}, Credit(1, &credits));
    Seconds(1.0f);
    EXPECT_TRUE(credits.empty());
}

// Adds nothing of its own, so the tests that use it exercise the base class's collecting.
class TestFloatingPickup : public FloatingCollectableBase {};

TEST_F(FloatingMoneyTest, APickupTouchedTwiceInOneFrameIsCollectedOnceAndCreditedAfterItIsGone) {
    engine::GameObject* pickup = engine::GameObject::Create("Pickup");
    auto* collectable = pickup->AddComponent<TestFloatingPickup>();
    collectable->CurrencyAmount = 7;
    auto* a = engine::GameObject::Create("A")->AddComponent<Collector>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Collector>();
    const double before = Coins();
    testing_support::EventRecorder events;
    events.Watch(Orv::Core::EventManager::OnPlayerDataChange, "data");
    collectable->Collect(a);
    // The first Collect does not remove the object at once, so the second call still reaches a
    // live pickup and has to be stopped by its collected state. One image in the air shows that it
    // was.
    collectable->Collect(b);
    EXPECT_TRUE(collectable->IsCollected());
    EXPECT_EQ(target_->childCount(), 1);
    // The handle turns false once the object is destroyed, whereas the raw pointer could not be
    // tested after the next frame.
    engine::Ref<engine::GameObject> ref(pickup);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(events.count("data"), 0) << "credited on arrival, not on pickup";
    // The pickup has been gone since the first frame of the flight, so the credit must carry its
    // own amount and not read it from the pickup on landing.
    Seconds(0.65f);
    EXPECT_EQ(Coins(), before + 7);
    EXPECT_EQ(events.count("data"), 1);
}

TEST_F(FloatingMoneyTest, GemsOnlyAnnounceAndTheExampleCounterCountsEvents) {
    // Created inactive so that the label is already in place when the counter wakes.
    engine::GameObject* counterGo = engine::GameObject::CreateInactive("Counter");
    counterGo->AddComponent<engine::TextLabel>();
    auto* counter = counterGo->AddComponent<ExampleTextController>();
    counterGo->SetActive(true);
    const double before = Coins();
    for (int i = 0; i < 3; ++i) {
        auto* gem = engine::GameObject::Create("Gem")->AddComponent<GemCollectable>();
        gem->CurrencyAmount = 5;
        Frames(1);
        gem->Collect(nullptr);
    }
    Seconds(0.7f);
    // Each gem is worth 5, so a sum would read 15; 3 shows that the counter adds one for each
    // event.
    EXPECT_EQ(counter->currentCollectedAmount(), 3.0f);
    EXPECT_EQ(counterGo->GetComponent<engine::TextLabel>()->text(), "3");
    EXPECT_EQ(Coins(), before);
    // A currency type that is not valid must leave both the count and the text alone.
    counter->UpdateText(ExchangeType::Invalid, 5);
    EXPECT_EQ(counterGo->GetComponent<engine::TextLabel>()->text(), "3");
}

TEST_F(FloatingMoneyTest, TheSampleMoverFollowsTheRawAxesInItsOwnSpace) {
    engine::GameObject* go = engine::GameObject::Create("Mover");
    // A quarter turn about y points the mover's forward axis from world +z to world +x.
    go->transform()->SetEulerAngles({0, 90, 0});
    auto* mover = go->AddComponent<SimpleCharacterMovement>();
    mover->MovementSpeed = 2.0f;
    const double t = world().time().unscaledTime();
    // The key is never released, so it is held for the whole half second: 2 units a second x 0.5 s
    // = 1 unit. The tolerance of 0.05 is a little more than one frame of movement.
    input_->KeyDown(t, 'w');
    Seconds(0.5f);
    EXPECT_EQ(mover->GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(mover->GetAxisRaw("Horizontal"), 0.0f);
    // Forward in its own space is world +x after the quarter turn.
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 0.05f);
    EXPECT_NEAR(go->transform()->position().z, 0.0f, 1e-3f);
}

}  // namespace

TEST_F(FloatingMoneyTest, ACollectEffectPlaysWhereThePickupWasAndRemovesItselfWhenDone) {
    engine::Ref<engine::GameObject> effect;
    // The builder runs when the effect is instantiated and stores its root, which is how the test
    // gets hold of an object that Collect does not return. The pickup keeps only a pointer to this
    // template, so it must stay alive until Collect has run.
    const engine::Template burst{"Burst", [&effect](engine::GameObject& root) {
                                     auto* particles = root.AddComponent<engine::ParticleSystem>();
                                     particles->emitter().duration = 0.1f;
                                     particles->emitter().rate = 0.0f;
                                     particles->emitter().burst = 5;
                                     // All five particles come out at once and live 0.3 s, and
                                     // emission lasts 0.1 s, so the effect is finished by about
                                     // 0.4 s. The checks at 0.2 s and 0.7 s lie on either side of
                                     // that.
                                     particles->emitter().lifetime = 0.3f;
                                     effect = &root;
                                 }};
    engine::GameObject* pickup = engine::GameObject::Create("Pickup");
    pickup->transform()->SetPosition({1, 2, 3});
    auto* collectable = pickup->AddComponent<TestFloatingPickup>();
    collectable->collectEffect = &burst;
    collectable->Collect(engine::GameObject::Create("A")->AddComponent<Collector>());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->position(), (Vector3{1, 2, 3}));
    Seconds(0.2f);
    EXPECT_TRUE(effect);  // still showing its particles
    Seconds(0.5f);
    EXPECT_FALSE(effect);
}
