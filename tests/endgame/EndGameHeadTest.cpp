// The head as the levels build it: what it eats and how it counts, piles and shows it, its animations,
// and how it follows the runner sideways.
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/EndGameHeadParts.h"
#include "endgame/EndGameController.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameHeadAnimation.h"
#include "endgame/EndGameHeadEvents.h"
#include "endgame/EndGameHeadUI.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "gun/Projectile.h"
#include "services/PoolingSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds the head with the same content function the levels use, so its parts and wiring are the
// real ones. The helpers count children of the two parents: piled noodles stay under one, while
// hearts leave the other when their time is up.
class EndGameHeadTest : public testing_support::WorldTest {
  protected:
    EndGameHeadTest() {
        GameObject* spot = GameObject::Create("Spot");
        spot->transform()->SetPosition({0, 1, 20});
        // Turned half a circle about the vertical axis, so that the head faces back along the
        // track towards things arriving in +z.
        head_ = content::BuildEndGameHead(spot->transform(), {}, {0, 180, 0});
        Frames(1);
    }
    int Piled() const { return head_->NoodlesParent->childCount(); }
    int Hearts() const { return head_->EffectParent->childCount(); }
    // Counts how often the Eat trigger was set, which still tells three bites apart when all fall
    // in one frame.
    int Eats() const {
        return head_->GetComponent<engine::Animator>()->TriggerCount(EndGameHeadAnimation::Eat);
    }
    // A noodle projectile as the pool makes them: a kinematic body and a trigger ball.
    GameObject* Projectile(Vector3 at) {
        GameObject* go = GameObject::Create("Projectile");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* ball = go->AddComponent<engine::SphereCollider>();
        ball->SetRadius(0.25f);
        ball->SetIsTrigger(true);
        // Inside this method the plain name means the method itself, so the component type needs
        // the leading colons.
        go->AddComponent<::Projectile>();
        return go;
    }

    EndGameHead* head_ = nullptr;
};

TEST_F(EndGameHeadTest, AProjectileFlyingInIsEatenOnceAndFliesOn) {
    GameObject* noodle = Projectile({0, 1, 15});
    std::vector<int> counts;
    head_->Events->OnEatCountChange.AddListener([&](int n) { counts.push_back(n); });
    // Each frame adds 1/6 m, so the 60 frames carry the noodle from z = 15 to z = 25, right
    // through the head at z = 20. It overlaps the head for several frames, yet only one bite may
    // count.
    for (int i = 0; i < 60; ++i) {  // 10 m/s through the head and out of it
        noodle->transform()->SetPosition(noodle->transform()->position() + Vector3{0, 0, 10.0f / 60.0f});
        Frames(1);
    }
    EXPECT_EQ(head_->EatCount(), 1);
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_EQ(Piled(), 1);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_TRUE(noodle->GetComponent<engine::SphereCollider>()->enabled()) << "the head does not end it";
}

TEST_F(EndGameHeadTest, ABottleIsEatenNoodleByNoodleInOneFrame) {
    std::vector<std::string> order;
    head_->Events->OnEat.AddListener([&] { order.push_back("eat"); });
    head_->Events->OnEatCountChange.AddListener([&](int n) { order.push_back(std::to_string(n)); });
    head_->EatNoodleBottle(3);
    EXPECT_EQ(head_->EatCount(), 3);
    // Each noodle raises OnEat before its new count, and the next noodle starts only after both. A
    // listener to OnEatCountChange therefore sees every number and not just the total.
    EXPECT_EQ(order, (std::vector<std::string>{"eat", "1", "eat", "2", "eat", "3"}));
    EXPECT_EQ(Eats(), 3);
    EXPECT_EQ(Piled(), 3);
    EXPECT_EQ(Hearts(), 3);
    for (engine::Transform* heart : head_->EffectParent->children()) {
        EXPECT_TRUE(heart->GetComponent<engine::ParticleSystem>()->isPlaying());
        const Vector3 p = heart->localPosition();
        // Hearts are scattered over a flat disc in the parent's own x and y, so depth is exactly
        // zero; only the radius needs room for rounding.
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_LE(std::hypot(p.x, p.y), EndGameHead::kEffectRadiusMax + 1e-4f);
    }
    // The pile grows in, each noodle to its own size within 0.5 to 1.1, within 0.75 of the parent's own
    // offset (so around twice that offset in the head's space), level with it.
    Seconds(EndGameHead::kPileGrowDuration + 0.05f);
    // The noodles scatter around a point given by the parent's local position but read in the
    // parent's own space, so that value is subtracted to get the bare offset.
    const Vector3 centre = head_->NoodlesParent->localPosition();
    for (engine::Transform* noodle : head_->NoodlesParent->children()) {
        const float s = noodle->localScale().x;
        EXPECT_GE(s, EndGameHead::kPileScaleMin - 1e-4f);
        EXPECT_LE(s, EndGameHead::kPileScaleMax + 1e-4f);
        const Vector3 offset = noodle->localPosition() - centre;
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        EXPECT_LE(std::hypot(offset.x, offset.z), EndGameHead::kPileRadius + 1e-4f);
    }
    // The growing time has already passed since the bite, so a further full lifetime is certain to
    // outlast the hearts.
    Seconds(EndGameHead::kEffectLifetime);
    EXPECT_EQ(Hearts(), 0) << "hearts go after 2.5 s";
    EXPECT_EQ(Piled(), 3) << "the pile stays";

    head_->EatNoodleBottle(0);
    EXPECT_EQ(head_->EatCount(), 3) << "a bottle worth 0 eats nothing";
}

TEST_F(EndGameHeadTest, WithAPoolHeartsAndPiledNoodlesAreTakenFromItAndHeartsGoBack) {
    auto* pool = GameObject::Create("Pool")->AddComponent<PoolingSystem>();
    // The entry stores the address of the template, so whatever is passed in must live as long as
    // the pool.
    auto entry = [](const engine::Template& prefab) {
        Orv::SourceObjects e;
        e.ID = prefab.name;
        e.SourcePrefab = &prefab;
        // Two clones of each kind are enough for a bottle of two: even if both noodles turn out to
        // be the same kind, nothing new has to be made.
        e.MinNumberOfObject = 2;
        return e;
    };
    pool->SourceObjects.push_back(entry(content::HeartEffectTemplate()));
    for (int kind = 0; kind < content::kStaticNoodleKinds; ++kind)
        pool->SourceObjects.push_back(entry(content::StaticNoodleTemplate(kind)));
    Frames(1);
    // Taken after the pool has had a frame to make its clones; counted earlier, the filling itself
    // would look like objects made by eating.
    const size_t objects = world().objectCount();

    head_->EatNoodleBottle(2);
    EXPECT_EQ(world().objectCount(), objects) << "nothing made";
    ASSERT_EQ(Hearts(), 2);
    ASSERT_EQ(Piled(), 2);
    Seconds(EndGameHead::kEffectLifetime + 0.05f);
    EXPECT_EQ(Hearts(), 0);
    // The first entry is the heart template, so its first clone being back under the pool shows
    // that the heart was returned and not destroyed.
    EXPECT_EQ(pool->SourceObjects[0].clones[0]->transform()->parent(), pool->transform());

    // A piled noodle handed back (as at the end of a level) grows from nothing when it is piled again.
    for (engine::Transform* noodle : std::vector<engine::Transform*>(head_->NoodlesParent->children()))
        pool->DestroyAPS(noodle->gameObject());
    head_->EatNoodleBottle(2);
    EXPECT_EQ(world().objectCount(), objects);
    // No frame has run since the bite, so the scale still has its starting value. A reused noodle
    // that kept its old size would show up here.
    for (engine::Transform* noodle : head_->NoodlesParent->children())
        EXPECT_EQ(noodle->localScale(), Vector3::zero());
    EXPECT_EQ(Hearts(), 2);
}

TEST_F(EndGameHeadTest, TheLabelCountsUpInWholeStepsAndNeverBack) {
    auto* ui = head_->GetComponent<EndGameHeadUI>();
    const engine::TextLabel* label = ui->EatCountText;
    EXPECT_EQ(label->text(), "0");
    head_->EatNoodleBottle(10);
    // One reading per frame, 27 in all: nine during the first count and eighteen after the second
    // bottle. The fifth reading must lie strictly between 0 and 10, which rules out a label that
    // jumps straight to its target.
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        shown.push_back(std::stoi(label->text()));
    }
    head_->EatNoodleBottle(10);  // mid-count: on from where it stands
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        shown.push_back(std::stoi(label->text()));
    }
    // Equal neighbours are allowed, since a whole number can stay on show for more than one frame;
    // only a step down fails.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown[4], 0);
    EXPECT_LT(shown[4], 10);
    EXPECT_EQ(shown.back(), 20);
}

TEST_F(EndGameHeadTest, AnUnknownAnimationStateIsAnError) {
    auto* animation = head_->GetComponent<EndGameHeadAnimation>();
    EXPECT_THROW(animation->AnimationStateChangeTo(static_cast<HeadState>(2)), std::out_of_range);
    // The rejected state must not leave the component stuck: an ordinary event afterwards still
    // reaches the animator.
    head_->Events->OnMouthUp.Raise();
    EXPECT_EQ(head_->GetComponent<engine::Animator>()->lastTrigger(), EndGameHeadAnimation::MouthUp);
}

TEST_F(EndGameHeadTest, TheHeadFollowsTheRunnerSidewaysWithinOneMetre) {
    GameObject* runner = GameObject::Create("Runner");
    auto* controller = GameObject::Create("EndGame")->AddComponent<EndGameController>();
    controller->Head = head_;
    controller->Character = runner->transform();
    const Vector3 start = head_->transform()->position();
    struct Case {
        float runnerX, headX;
    };
    // The cases run on without a reset, so each starts where the last one left the head: 0 to 0.6,
    // then to 1, then across to -1. Runners beyond one metre pull it only as far as the limit.
    for (const Case& c : {Case{0.6f, 0.6f}, Case{3.0f, 1.0f}, Case{-7.0f, -1.0f}}) {
        runner->transform()->SetPosition({c.runnerX, 0, 3});
        // A frame of 1/60 s closes 1.25% of the gap. After 720 frames even the 2 m crossing from 1
        // to -1 has about 0.2 mm left, inside the 1 mm tolerance.
        Seconds(12.0f);
        const Vector3 p = head_->transform()->position();
        EXPECT_NEAR(p.x, c.headX, 1e-3f) << "runner at " << c.runnerX;
        EXPECT_EQ(p.y, start.y);
        EXPECT_EQ(p.z, start.z);
    }
    // One frame moves it 0.75 of the frame's seconds of the way; a frame of 4/3 s or more all the way.
    EXPECT_FLOAT_EQ(EndGameController::FollowStep({0, 1, 2}, 0.8f, 0.5f).x, 0.3f);
    // At 4/3 s the share is 0.75 * 4/3 = 1, and at 5 s it would be 3.75, so it has to be capped or
    // the head would overshoot. The runner at 5 m also meets the one-metre limit, while y and z
    // keep their values.
    for (float frame : {4.0f / 3.0f, 5.0f})
        EXPECT_EQ(EndGameController::FollowStep({0, 1, 2}, 5.0f, frame), Vector3(1, 1, 2));
}

}  // namespace
