/*
 * Checks what damage, triggers and stage results do to characters and other objects, and how the
 * parts that only show something follow along: effects, animation, the turning body and the
 * billboard. The fixture starts the level before any character is made, so they are in play at
 * once and can be hurt without further steps. Hits and deaths of the characters it makes go into
 * two shared counters, and the stage events into a recorder. Contacts, timers and destruction need
 * time to pass, so those tests step frames or seconds before they look.
 */
#include <gtest/gtest.h>

#include "CharacterRig.h"
#include "character/CharacterAnimationController.h"
#include "character/CharacterHealth.h"
#include "character/CharacterManager.h"
#include "character/CompleteStageTrigger.h"
#include "character/DamageableObjectBase.h"
#include "character/Damager.h"
#include "character/DeathArea.h"
#include "character/EffectControllers.h"
#include "character/LookAtCamera.h"
#include "character/RotateTowardsVelocity.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

using namespace character_test;

namespace {

class HealthTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        manager_ = engine::GameObject::Create("Characters")->AddComponent<CharacterManager>();
        manager_->CharacterPrefab = &content::CharacterTemplate();
        // Comes before any call of Make: a character made earlier would be out of play until the
        // start.
        managers_.levels->StartLevel();
        events_.Watch(managers_.game->OnStageSuccess, "Success");
        events_.Watch(managers_.game->OnStageFail, "Fail");
    }
    Character* Make(CharacterControlType type, Vector3 at = {}) {
        Character* c = manager_->CreateCharacter(Data(type), at, Quaternion::identity());
        // Each character adds to the same counters, so a test with several reads their sum.
        c->OnCharacterHit.AddListener([this] { hits_++; });
        c->OnCharacterDie.AddListener([this] { deaths_++; });
        return c;
    }

    testing_support::ManagerSet managers_;
    CharacterManager* manager_ = nullptr;
    testing_support::EventRecorder events_;
    int hits_ = 0, deaths_ = 0;
};

TEST_F(HealthTest, TenHitsOfOneKillAndFifteenAtOnceDoToo) {
    Character* c = Make(CharacterControlType::AI);
    auto* health = c->GetComponent<CharacterHealth>();
    EXPECT_EQ(health->MaxHitPoint(), 10);
    // Nine hits take the ten points down to one, the last value at which the character still
    // lives.
    for (int i = 0; i < 9; ++i) c->DamageCharacter(1);
    EXPECT_EQ(hits_, 9);
    EXPECT_EQ(health->CurrentHitPoint(), 1);
    EXPECT_EQ(deaths_, 0);
    c->DamageCharacter(1);
    // The blow that kills is reported as a death only, not as a hit as well.
    EXPECT_EQ(hits_, 9);
    EXPECT_EQ(deaths_, 1);
    EXPECT_TRUE(c->isDead);

    Character* other = Make(CharacterControlType::AI);
    // More than the ten points it has: one blow, one death and again no hit.
    other->DamageCharacter(15);
    EXPECT_EQ(deaths_, 2);
    EXPECT_EQ(hits_, 9);
}

TEST_F(HealthTest, AHitTakesControlAwayForASecondAndADeathKeepsItAway) {
    Character* survivor = Make(CharacterControlType::AI);
    Character* victim = Make(CharacterControlType::AI);
    survivor->DamageCharacter(1);
    // Hit at the same moment as the survivor, so its control would come back at the same time if
    // the death did not prevent it.
    victim->DamageCharacter(1);
    EXPECT_FALSE(survivor->IsControlable());
    Seconds(0.5f);
    victim->DamageCharacter(20);
    // 0.95 s after the hit, just short of the second; the 0.1 s below carries it to 1.05 s.
    Seconds(0.45f);
    EXPECT_FALSE(survivor->IsControlable());
    Seconds(0.1f);
    EXPECT_TRUE(survivor->IsControlable());
    EXPECT_FALSE(victim->IsControlable());
    // Now 2.05 s after the hit but 1.55 s after the kill, while the dead character is still in the
    // scene and can be asked.
    Seconds(1.0f);
    EXPECT_FALSE(victim->IsControlable());
}

// A plain damageable object for the tests.
class Crate : public DamageableObjectBase {};

TEST_F(HealthTest, ADamageableObjectIsDisposedAtZeroAndIgnoresDamageAfter) {
    engine::GameObject* go = engine::GameObject::Create("Crate");
    auto* crate = go->AddComponent<Crate>();
    // Set before the first frame, after which the crate stands at its full three points.
    crate->SetMaxHitPoint(3);
    Frames(1);
    EXPECT_EQ(crate->CurrentHitPoint(), 3);
    crate->Damage(2);
    EXPECT_FALSE(crate->IsDisposed());
    crate->Damage(1);
    // Disposed at once, while the object itself goes only with the next frame. That is why the
    // crate can still be read below.
    EXPECT_TRUE(crate->IsDisposed());
    crate->Damage(5);  // ignored
    EXPECT_EQ(crate->CurrentHitPoint(), 0);
    // Taken while the object still exists, to see it disappear.
    engine::Ref<engine::GameObject> ref(go);
    Frames(1);
    EXPECT_FALSE(ref);
}

// A moving body with a trigger collider that carries a Damager, sent at `target`.
engine::Ref<engine::GameObject> Shoot(engine::GameObject* target, Vector3 from) {
    engine::GameObject* shot = engine::GameObject::Create("Shot");
    shot->transform()->SetPosition(from);
    auto* sphere = shot->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);
    auto* body = shot->AddComponent<engine::Rigidbody>();
    // Without gravity the shot keeps to the straight line it was aimed along.
    body->SetUseGravity(false);
    // Aimed once, at where the target is now, so the target has to be in its place before the
    // call. The speed is 10 units a second.
    body->SetVelocity((target->transform()->position() - from).normalized() * 10.0f);
    shot->AddComponent<Damager>();
    // Handed back as a Ref, so the caller can tell when the shot has been destroyed.
    return shot;
}

TEST_F(HealthTest, ADamagerIsDestroyedOnItsFirstContactWhetherOrNotItHurts) {
    auto* crate = engine::GameObject::Create("Crate")->AddComponent<Crate>();
    crate->gameObject()->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    crate->gameObject()->AddComponent<engine::BoxCollider>();
    engine::GameObject* wall = AddBox("Wall", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})->gameObject();
    // Lets the crate start, and so fill its hit points, before anything reaches it.
    Frames(1);
    auto atCrate = Shoot(crate->gameObject(), {0.0f, 0.0f, 0.0f});
    auto atWall = Shoot(wall, {3.0f, 0.0f, 0.0f});
    // At 10 units a second this is a flight of 5 units; the crate is 3 away and the wall 2.
    Seconds(0.5f);
    EXPECT_FALSE(atCrate);
    EXPECT_FALSE(atWall);
    // The crate took damage from one contact only; the wall has no health to lose, yet its shot is
    // gone too.
    EXPECT_EQ(crate->CurrentHitPoint(), 9);
}

TEST_F(HealthTest, StageTriggersAnswerOnlyThePlayerAndDeathAreasKillAnyone) {
    AddFloor(40.0f);
    // Who walks through, how the trigger is set, and the one event that may come of it.
    struct Case {
        CharacterControlType who;
        bool onEnter;
        bool success;
        const char* expected;  // the stage event, or "" for none
    };
    const Case cases[] = {
        {CharacterControlType::AI, true, true, ""},
        {CharacterControlType::Player, true, true, "Success"},
        {CharacterControlType::Player, true, false, "Fail"},
        {CharacterControlType::Player, false, true, "Success"},  // on leaving
    };
    float lane = -30.0f;  // each case walks its own lane through its own trigger
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << ToString(k.who) << " onEnter " << k.onEnter << " success " << k.success);
        // Lanes at x = -20, -10, 0 and 10. The triggers are 4 wide, so neighbours are 6 apart and
        // no character touches another's.
        lane += 10.0f;
        events_.Clear();
        // Each case has to begin with a stage not yet completed, whatever the case before it did.
        managers_.game->SetIsStageCompleted(false);
        // Reaches from z = 2 to z = 4, with the character starting outside it at z = 0.
        auto* trigger = AddBox("Finish", {lane, 1.0f, 3.0f}, {4.0f, 2.0f, 2.0f});
        trigger->SetIsTrigger(true);
        auto* reaction = trigger->gameObject()->AddComponent<CompleteStageTrigger>();
        // Both settings are made before the first frame runs and well before the character
        // arrives.
        reaction->OnEnter = k.onEnter;
        reaction->isSuccess = k.success;
        Character* c = Make(k.who, {lane, 0.0f, 0.0f});
        Frames(5);
        auto* controller = c->GetComponent<KinematicCharacterController>();
        for (int i = 0; i < 90; ++i) {
            controller->Move({0.0f, 0.0f, 1.0f});
            Frames(1);
        }
        // Past the far side at z = 4, so it has both entered and left. Without this, a character
        // that got stuck would pass the case that expects no event.
        ASSERT_GT(c->transform()->position().z, 5.0f);
        // The whole list is compared, so a second event, such as one on leaving after one on
        // entering, would fail too.
        EXPECT_EQ(events_.names(),
                  k.expected[0] ? std::vector<std::string>{k.expected} : std::vector<std::string>{});
    }

    // Set at x = 20, beyond the last lane.
    auto* pit = AddBox("Pit", {20.0f, 1.0f, -20.0f}, {2.0f, 2.0f, 2.0f});
    pit->SetIsTrigger(true);
    pit->gameObject()->AddComponent<DeathArea>();
    deaths_ = 0;
    // Both are made inside the pit, so no walking is needed for the contact.
    Character* ai = Make(CharacterControlType::AI, {20.0f, 0.0f, -20.0f});
    Character* player = Make(CharacterControlType::Player, {20.0f, 0.0f, -19.8f});
    Frames(3);
    EXPECT_TRUE(ai->isDead);
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(deaths_, 2);
    EXPECT_EQ(manager_->Player(), nullptr);
}

TEST_F(HealthTest, TheEffectsPlayOnSuccessAndOnFailure) {
    auto effect = [](const char* name, bool success) {
        // Made inactive so that the emitter is set up before anything wakes; SetActive below then
        // starts the finished object.
        engine::GameObject* go = engine::GameObject::CreateInactive(name);
        engine::ParticleEmitter e;
        // Kept from playing by itself, so isPlaying can only come from the controller.
        e.playOnAwake = false;
        e.burst = 10;
        e.rate = 0.0f;
        go->AddComponent<engine::ParticleSystem>()->SetEmitter(e);
        if (success)
            go->AddComponent<SuccessEffectController>();
        else
            go->AddComponent<FailEffectController>();
        go->SetActive(true);
        return go->GetComponent<engine::ParticleSystem>();
    };
    engine::ParticleSystem* confetti = effect("Success", true);
    engine::ParticleSystem* puff = effect("Fail", false);
    Frames(1);
    EXPECT_FALSE(confetti->isPlaying());
    managers_.game->CompeleteStage(true);
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_FALSE(puff->isPlaying());
    // Raised directly on the event, without completing the stage a second time.
    managers_.game->OnStageFail.Raise();
    EXPECT_TRUE(puff->isPlaying());
}

TEST_F(HealthTest, TheAnimationFollowsTheCharacter) {
    AddFloor();
    Character* c = Make(CharacterControlType::Player);
    auto* model = c->GetComponentInChildren<CharacterAnimationController>();
    auto* animator = model->GetComponent<engine::Animator>();
    // These become layers 1 and 2 above the base layer 0. Their weights differ from 0 and 1, so a
    // change by the controller shows.
    animator->AddLayer("Upper", 0.5f);
    animator->AddLayer("Overlay", 0.7f);
    // The chosen layer goes to full weight and the base layer to none.
    model->currentAnimationLayer = 1;
    Frames(3);
    EXPECT_EQ(model->Animators(), (std::vector<engine::Animator*>{animator}));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.7f);  // the last layer keeps its weight
    EXPECT_EQ(animator->GetBool("isDead"), c->isDead);

    auto* controller = c->GetComponent<KinematicCharacterController>();
    controller->Jump();
    Frames(3);
    // Exactly one trigger, though several frames have passed since the jump.
    EXPECT_EQ(animator->TriggerCount(engine::Animator::StringToHash("Jump")), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), c->CurrentSpeed());
    EXPECT_FALSE(animator->GetBool("isGrounded"));

    // Knocked off its parent's pose by root motion; the revive snaps it back.
    c->DamageCharacter(20);
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_EQ(animator->TriggerCount(engine::Animator::StringToHash("Die")), 1);
    // Moved by hand, as root motion might have done. No frame runs before the revive, so the reset
    // is the revive's own work.
    animator->transform()->SetLocalPosition({1.0f, 0.0f, 2.0f});
    c->ReviveCharacter();
    EXPECT_FALSE(animator->applyRootMotion());
    EXPECT_EQ(animator->transform()->localPosition(), Vector3::zero());
}

// Stands in for a controller: reports whatever velocity it is given.
class FakeController : public Orv::InterfaceBase, public ICharacterController {
  public:
    // Both bases declare these accessors. Each override passes on to InterfaceBase, so the
    // interface answers for the real component.
    engine::GameObject* gameObject() const override { return Orv::InterfaceBase::gameObject(); }
    engine::Transform* transform() const override { return Orv::InterfaceBase::transform(); }
    engine::Component* component() override { return Orv::InterfaceBase::component(); }
    bool isDestroyed() const override { return Orv::InterfaceBase::isDestroyed(); }
    void Initialize() override {}
    float CurrentSpeed() override { return velocity.magnitude(); }
    void Move(Vector3) override {}
    void Jump() override {}
    void Dispose() override {}
    Vector3 GetVelocity() override { return velocity; }
    Vector3 GetMovementVelocity() override { return movement; }
    bool IsGrounded() override { return true; }
    void AddMomentum(Vector3) override {}
    bool IsSliding() override { return false; }
    // Velocity is movement plus momentum, so the momentum is what is left of it without the
    // movement.
    Vector3 GetMomentum() override { return velocity - movement; }
    Vector3 velocity, movement;
};

TEST_F(HealthTest, TheBodyTurnsTowardTheVelocityWithoutOvershooting) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* fake = root->AddComponent<FakeController>();
    // A child of the object with the controller, which is where the turning component finds it.
    engine::GameObject* body = engine::GameObject::Create("Body", root->transform());
    auto* turn = body->AddComponent<RotateTowardsVelocity>();
    Frames(1);
    const float dt = 1.0f / 60.0f;
    struct Case {
        Vector3 velocity;
        float expectedYaw;  // after one frame, from 0
    };
    // The rate shrinks in proportion to the angle below 90 degrees. One frame at full rate is 500
    // / 60 = 8.33 degrees; 45 degrees away gives -4.17, and 1.1457 degrees away gives about 0.106.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 500.0f * dt},                     // 90 degrees away: full rate
        {{-1.0f, 0.0f, 1.0f}, -0.5f * 500.0f * dt},            // 45 degrees the other way: half rate
        {{0.02f, 0.0f, 1.0f}, 1.1457f / 90.0f * 500.0f * dt},  // 1.15 degrees away: slowed down
        {{0.0f, 5.0f, 0.0f}, 0.0f},                            // straight up: nothing to turn to
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expectedYaw);
        body->transform()->SetLocalRotation(Quaternion::identity());
        // Switching the body off and on makes the component take up the rotation just reset.
        // Otherwise it would go on from the angle the last case ended at.
        body->SetActive(false);
        body->SetActive(true);
        fake->velocity = k.velocity;
        Frames(1);
        EXPECT_NEAR(turn->CurrentYRotation(), k.expectedYaw, 0.01f);
    }
    // A sharp turn rate stops at the direction rather than pass it.
    turn->fallOffAngle = 0.5f;
    body->transform()->SetLocalRotation(Quaternion::identity());
    body->SetActive(false);
    body->SetActive(true);
    fake->velocity = {0.02f, 0.0f, 1.0f};
    Frames(1);
    EXPECT_NEAR(turn->CurrentYRotation(), 1.1457f, 0.001f);
    turn->fallOffAngle = 90.0f;

    // Turning toward the movement only, the momentum is left out.
    turn->ignoreControllerMomentum = true;
    body->transform()->SetLocalRotation(Quaternion::identity());
    body->SetActive(false);
    body->SetActive(true);
    fake->velocity = {1.0f, 0.0f, 0.0f};
    // Opposite to the velocity, so the sign of the turn tells which of the two was followed.
    fake->movement = {-1.0f, 0.0f, 0.0f};
    Frames(1);
    EXPECT_NEAR(turn->CurrentYRotation(), -500.0f * dt, 0.01f);
}

TEST_F(HealthTest, ABodyWithoutAControllerWarnsAndSwitchesOff) {
    // The object has no parent and no controller of its own.
    auto* turn = engine::GameObject::Create("Body")->AddComponent<RotateTowardsVelocity>();
    Frames(1);
    EXPECT_FALSE(turn->enabled());
    EXPECT_TRUE(log_.Contains("no controller assigned"));
}

TEST_F(HealthTest, ABillboardFacesTheMainCameraWhereverItGoes) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The tag is what makes this camera the main one.
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    auto* sign = engine::GameObject::Create("Sign")->AddComponent<LookAtCamera>();
    for (Vector3 at : {Vector3{0.0f, 0.0f, -5.0f}, Vector3{5.0f, 0.0f, 0.0f}}) {
        eye->transform()->SetPosition(at);
        Frames(1);
        // The sign stands at the origin, so the camera's position is also the direction toward it.
        EXPECT_LT(Vector3::Angle(sign->transform()->forward(), at), 0.01f);
    }
}

}  // namespace
