/*
 * Tests a component that moves its object along a spline, firing triggers as it passes them. The
 * fixture lays a straight 20 m track along +z, so percent times 20 is the z position and expected
 * values can be worked out by hand. Most tests switch automatic following off and place the
 * follower with Move, which takes metres, or SetPercent, which takes a fraction. Triggers fire
 * according to the span covered by a move and its direction, and motion settings decide which axes
 * of the transform are written.
 */
#include "engine/spline/SplineFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class SplineFollowerTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        spline_ = GameObject::Create("Track")->AddComponent<Spline>();
        spline_->SetPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    }
    SplineFollower* MakeFollower(Vector3 at = {}, bool startFromNearest = false) {
        // Created inactive so that the spline and startFromNearest are set before activation, when
        // the starting point is chosen.
        GameObject* go = GameObject::CreateInactive("Runner");
        go->transform()->SetPosition(at);
        auto* f = go->AddComponent<SplineFollower>();
        f->follow = false;
        f->startFromNearest = startFromNearest;
        f->SetSpline(spline_);
        go->SetActive(true);
        return f;
    }
    Spline* spline_ = nullptr;
};

TEST_F(SplineFollowerTest, TriggerFiresOnceWhenCrossedInItsDirection) {
    std::vector<std::string> fired;
    SplineTrigger& forward = spline_->AddTrigger("forward", 0.5);
    SplineTrigger& backward = spline_->AddTrigger("backward", 0.25, SplineTriggerDirection::Backward);
    SplineTrigger& both = spline_->AddTrigger("both", 0.75, SplineTriggerDirection::Both);
    SplineFollower* seen = nullptr;
    for (SplineTrigger* t : {&forward, &backward, &both})
        t->onCross.AddListener([&fired, &seen, t](SplineFollower* f) {
            fired.push_back(t->name);
            seen = f;
        });

    SplineFollower* f = MakeFollower();
    f->useTriggers = true;
    // 12 m of 20 m is 0.6, so the trigger at 0.75 is not reached yet.
    for (int i = 0; i < 40; ++i) f->Move(0.3f);  // 0 -> 12 m: past 0.25 and 0.5, both forward
    EXPECT_EQ(fired, (std::vector<std::string>{"forward"}));
    EXPECT_EQ(seen, f);
    // A move of zero length crosses nothing.
    f->Move(0.0f);
    // 12 + 20 m is clamped to the 20 m end.
    f->Move(20.0f);   // to the end, past "both"
    f->Move(-20.0f);  // back to the start, past all three backward
    EXPECT_EQ(fired, (std::vector<std::string>{"forward", "both", "both", "backward"}));

    // Without trigger use, or when placed without checking, nothing fires.
    fired.clear();
    f->useTriggers = false;
    f->Move(20.0f);
    f->SetPercent(0.0);
    f->SetPercent(1.0, false);
    EXPECT_TRUE(fired.empty());
    // The explicit check argument fires triggers even though useTriggers is still false. The span
    // is 1.0 down to 0.0, so the forward-only trigger stays silent.
    f->SetPercent(0.0, true);
    EXPECT_EQ(fired, (std::vector<std::string>{"both", "backward"}));
}

// One move across many triggers raises them in the order met, ties in the order added; a dozen is past
// what is ordered without the heap.
TEST_F(SplineFollowerTest, TriggersCrossedInOneMoveFireInTheOrderMet) {
    for (int count : {3, 12}) {
        // Makes a fresh track for each count, so triggers from the previous pass do not carry
        // over.
        SetUp();
        std::vector<int> fired;
        for (int i = 0; i < count; ++i) {
            // Added out of order: 0.9, 0.1, 0.8, 0.2, ... with every fourth on the same point as the one
            // before.
            const double percent = i % 4 == 3 ? spline_->triggers().back()->percent
                                              : (i % 2 ? 0.05 + 0.03 * i : 0.95 - 0.03 * i);
            spline_->AddTrigger("t" + std::to_string(i), percent, SplineTriggerDirection::Both)
                .onCross.AddListener([&fired, i](SplineFollower*) { fired.push_back(i); });
        }
        std::vector<int> forward(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) forward[static_cast<size_t>(i)] = i;
        auto percentOf = [&](int i) { return spline_->triggers()[static_cast<size_t>(i)]->percent; };
        std::stable_sort(forward.begin(), forward.end(),
                         [&](int a, int b) { return percentOf(a) < percentOf(b); });
        // Sorting again, not reversing, keeps tied triggers in the order added: triggers 2 and 3
        // share 0.89 and must fire as 2, 3 in both directions.
        std::vector<int> backward = forward;
        std::stable_sort(backward.begin(), backward.end(),
                         [&](int a, int b) { return percentOf(a) > percentOf(b); });

        SplineFollower* f = MakeFollower();
        f->useTriggers = true;
        f->Move(50.0f);
        EXPECT_EQ(fired, forward) << count << " triggers, forward";
        fired.clear();
        f->Move(-50.0f);
        EXPECT_EQ(fired, backward) << count << " triggers, backward";
    }
}

TEST_F(SplineFollowerTest, TriggerAtTheEndFiresWhenTheFollowerStopsOnIt) {
    int fired = 0;
    spline_->AddTrigger("finish", 1.0).onCross.AddListener([&](SplineFollower*) { ++fired; });
    SplineFollower* f = MakeFollower();
    f->useTriggers = true;
    f->Move(50.0f);
    // Already at 1.0, the follower covers no distance here, so the end trigger must not fire a
    // second time.
    f->Move(1.0f);
    EXPECT_EQ(f->percent(), 1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(SplineFollowerTest, FollowAdvancesBySpeedAndStartsFromNearest) {
    SplineFollower* f = MakeFollower({2, 0, 5}, true);
    // The nearest point to (2, 0, 5) is z = 5, and 5 / 20 = 0.25.
    EXPECT_NEAR(f->percent(), 0.25, 1e-4);
    EXPECT_TRUE(Approximately(f->transform()->position(), Vector3(0, 0, 5), 1e-3f));
    f->follow = true;
    f->followSpeed = 6.0f;
    Seconds(1.0f);
    // 5 m plus 6 m/s for one second gives 11 m; the tolerance equals 0.025 s of travel.
    EXPECT_NEAR(f->transform()->position().z, 11.0f, 0.15f);
}

TEST_F(SplineFollowerTest, WritesOnlyTheAxesItIsAskedTo) {
    spline_->SetPoints({{0, 0, 0}, {10, 0, 10}});  // heads 45 degrees right
    SplineFollower* f = MakeFollower();
    Transform* t = f->transform();
    struct Case {
        bool x, y, z;
    };
    for (Case c : {Case{true, false, true}, Case{false, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << c.y << c.z);
        f->motion.applyPositionX = c.x;
        f->motion.applyPositionY = c.y;
        f->motion.applyPositionZ = c.z;
        // The start differs from the target (5, 0, 5) on every axis, so an axis left alone is
        // distinguishable from one written.
        t->SetPosition({-1, 7, -1});
        f->SetPercent(0.5);
        Vector3 p = t->position();
        EXPECT_NEAR(p.x, c.x ? 5.0f : -1.0f, 1e-3f);
        EXPECT_NEAR(p.y, c.y ? 0.0f : 7.0f, 1e-3f);
        EXPECT_NEAR(p.z, c.z ? 5.0f : -1.0f, 1e-3f);
    }

    // Rotation: all axes, only yaw, none.
    f->motion.SetApplyRotation(true);
    // Starting pitch 20 and roll 10 differ from the track's 0, which shows whether each angle was
    // replaced.
    t->SetEulerAngles({20, 0, 10});
    f->SetPercent(0.6);
    EXPECT_TRUE(Approximately(t->rotation(), Quaternion::Euler(0, 45, 0), 0.1f));
    f->motion.applyRotationX = f->motion.applyRotationZ = false;
    // Yaw is still applied here, so applyRotation() does not mean that at least one axis is on.
    EXPECT_FALSE(f->motion.applyRotation());
    t->SetEulerAngles({20, 0, 10});
    f->SetPercent(0.7);
    EXPECT_TRUE(Approximately(t->rotation(), Quaternion::Euler(20, 45, 10), 0.1f));
    f->motion.SetApplyRotation(false);
    t->SetEulerAngles({20, 0, 10});
    f->SetPercent(0.8);
    EXPECT_TRUE(Approximately(t->rotation(), Quaternion::Euler(20, 0, 10), 0.1f));
}

TEST_F(SplineFollowerTest, OffsetIsInTheSampleFrame) {
    spline_->SetPoints({{0, 0, 0}, {10, 0, 0}});  // runs along +x, so its right is -z
    SplineFollower* f = MakeFollower();
    f->motion.offset = {1, 2, 0};
    f->SetPercent(0.5);
    // The midpoint is (5, 0, 0); 1 along right adds -1 to z, and 2 along up gives y = 2.
    EXPECT_TRUE(Approximately(f->transform()->position(), Vector3(5, 2, -1), 1e-3f));
}

TEST_F(SplineFollowerTest, ADestroyedSplineLeavesTheFollowerInPlace) {
    SplineFollower* f = MakeFollower();
    f->SetPercent(0.5);
    Object::Destroy(spline_->gameObject());
    Frames(1);
    EXPECT_EQ(f->spline(), nullptr);
    // With the spline gone, both a manual move and automatic following must leave the object at
    // the midpoint, z = 10.
    f->Move(3.0f);
    f->follow = true;
    Frames(2);
    EXPECT_TRUE(Approximately(f->transform()->position(), Vector3(0, 0, 10), 1e-3f));
}

}  // namespace
