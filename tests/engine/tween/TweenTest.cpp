/*
 * Runs tweens in a test world, steps it by whole frames and checks the values written, the
 * callbacks run and whether ids and handles still reach their tweens. The first tests cover
 * timing, sequences, loops and the different kinds of target. The later ones put the bookkeeping
 * under strain: targets destroyed early, callbacks, getters and setters that start or kill tweens
 * while one is being processed, and ids or slots that are used again. A tween reads its start
 * value when it begins, not when it is created, and many expected numbers depend on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The base class supplies world(), the frame stepping and log_. Both pointers are non-owning, so
// once a test destroys go_ neither may be used again.
class TweenTest : public testing_support::WorldTest {
  protected:
    TweenTest() {
        go_ = world().CreateGameObject("Target");
        t_ = go_->transform();
    }
    GameObject* go_;
    Transform* t_;
};

// 1/60 s frames: n frames make n/60 seconds of tween time.
constexpr int kSecond = 60;

}  // namespace

TEST_F(TweenTest, NoEaseMeansOutQuadAndTweensRunInScaledTime) {
    float speed = 0.0f;
    Tween::To(go_, &speed, 1.0f, 1.0f);
    Frames(kSecond / 2);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear tween would be at 0.5.
    EXPECT_NEAR(speed, 0.75f, 1e-4f);

    float slow = 0.0f;
    Tween::To(go_, &slow, 1.0f, 1.0f).SetEase(Ease::Linear);
    world().time().SetTimeScale(0.5f);
    Frames(kSecond / 2);
    // Thirty frames at half speed are 0.25 s of tween time.
    EXPECT_NEAR(slow, 0.25f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayHasPassed) {
    Tween::LocalMoveX(t_, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(10);
    EXPECT_EQ(t_->localPosition().x, 0.0f);  // waiting: nothing written yet
    // Moved after 10 of the 30 waiting frames. The tween must start from here, giving 4 + (10 - 4)
    // * 0.5 = 7 at its middle; a start read at creation would give 5.
    t_->SetLocalPosition({4, 0, 0});
    Frames(20 + kSecond / 2);  // delay over, then half the tween
    EXPECT_NEAR(t_->localPosition().x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, SequenceStepsTakeTheirStartWhenTheirTurnComes) {
    std::vector<std::string> order;
    Tween::Sequence()
        .Append(Tween::LocalMoveX(t_, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { order.push_back("between:" + std::to_string(t_->localPosition().x)); })
        .Append(Tween::LocalMoveX(t_, 3.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { order.push_back("done"); });
    // 45 frames are 0.75 s: the first leg is over and the second is half done, at 1 + (3 - 1) *
    // 0.5 = 2.
    Frames(kSecond / 2 + kSecond / 4);
    EXPECT_NEAR(t_->localPosition().x, 2.0f, 1e-3f);  // the second leg runs from 1, not from 0
    Frames(kSecond);
    EXPECT_EQ(t_->localPosition().x, 3.0f);
    // The text recorded by the callback shows that the first leg had already written its exact end
    // value before the callback ran.
    EXPECT_EQ(order, (std::vector<std::string>{"between:1.000000", "done"}));
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEndWithoutCallbacks) {
    struct Case {
        bool complete;
        float expected;
    };
    for (Case c : {Case{false, 0.5f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(c.complete ? "Complete" : "Kill");
        float value = 0.0f;
        int updates = 0, completions = 0;
        Tween::To(go_, &value, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetId("12FillTweenID")
            .OnUpdate([&] { ++updates; })
            .OnComplete([&] { ++completions; });
        Frames(kSecond / 2);
        const int updatesBefore = updates;
        if (c.complete)
            Tween::Complete("12FillTweenID");
        else
            Tween::Kill("12FillTweenID");
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_FALSE(Tween::IsTweening("12FillTweenID"));
        // The tween had half a second left, so one that survived would finish within this second
        // and show up in value, updates or completions.
        Frames(kSecond);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(updates, updatesBefore);
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(TweenTest, CompleteBeforeTheStartTakesTheStartThenLandsOnTheEnd) {
    t_->SetLocalScale({2, 2, 2});
    Tween::Scale(t_, 0.0f, 0.3f).SetDelay(1.0f).SetLoops(2, LoopType::Yoyo).SetId("s");
    // No frame has run, so the delay is untouched and the scale has not been read yet. Complete
    // has to read (2, 2, 2) first, because the second leg returns to it.
    Tween::Complete("s");
    EXPECT_EQ(t_->localScale(), Vector3(2, 2, 2));  // two yoyo legs end where they began
}

TEST_F(TweenTest, KillOrCompleteByIdReachesASequenceThroughItsStep) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Complete" : "Kill");
        // The Kill round leaves x at 0.5, so the position is put back before the Complete round.
        t_->SetLocalPosition({});
        bool callbackRan = false, sequenceDone = false;
        // The id sits on the two move steps and not on the sequence, so Kill and Complete have to
        // find the sequence from a step.
        Tween::Sequence()
            .Append(Tween::LocalMoveX(t_, 1.0f, 0.5f).SetEase(Ease::Linear).SetId("7WallHoleTweenID"))
            .AppendCallback([&] { callbackRan = true; })
            .Append(Tween::LocalMoveY(t_, 2.0f, 0.5f).SetEase(Ease::Linear).SetId("7WallHoleTweenID"))
            .OnComplete([&] { sequenceDone = true; });
        Frames(kSecond / 4);
        EXPECT_TRUE(Tween::IsTweening("7WallHoleTweenID"));
        if (complete)
            Tween::Complete("7WallHoleTweenID");
        else
            Tween::Kill("7WallHoleTweenID");
        // Twice the length of the whole sequence, enough for a surviving one to reach its callback
        // and its end.
        Frames(kSecond * 2);
        EXPECT_FALSE(Tween::IsTweening("7WallHoleTweenID"));
        EXPECT_FALSE(callbackRan);
        EXPECT_FALSE(sequenceDone);
        if (complete) {
            // Complete also carries the second step to its end, although its turn had not come,
            // and passes over the callback between the two.
            EXPECT_EQ(t_->localPosition(), Vector3(1, 2, 0));
        } else {
            EXPECT_NEAR(t_->localPosition().x, 0.5f, 1e-3f);
            // Kill stopped the sequence half way through the first step, so the y step never wrote
            // anything.
            EXPECT_EQ(t_->localPosition().y, 0.0f);
        }
    }
}

TEST_F(TweenTest, TwoYoyoLoopsEndAtTheStart) {
    t_->SetPosition({0, 1, 0});
    int completions = 0;
    Tween::MoveY(t_, 3.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    Frames(kSecond / 2);
    EXPECT_NEAR(t_->position().y, 3.0f, 1e-4f);
    Frames(kSecond / 4);
    EXPECT_NEAR(t_->position().y, 2.0f, 1e-3f);  // half way back
    Frames(kSecond);
    EXPECT_EQ(t_->position().y, 1.0f);
    // Completion is counted once for the whole tween, not once for each leg.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessYoyoKeepsSwinging) {
    Tween::LocalMoveY(t_, 0.6f, 1.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetId("bob");
    Frames(kSecond * 3);  // two legs: back at the start
    EXPECT_NEAR(t_->localPosition().y, 0.0f, 1e-3f);
    // These 90 frames are 1.5 s more, a third leg, which ends at the top again.
    Frames(kSecond * 3 / 2);
    EXPECT_NEAR(t_->localPosition().y, 0.6f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening("bob"));
}

TEST_F(TweenTest, IncrementalRotationAddsNinetyDegreesALoopWithoutEnd) {
    Tween::Rotate(t_, {0, 90, 0}, 1.0f, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Frames(kSecond * 5 / 2);
    // After 2.5 loops the angle is 2.5 * 90 = 225. Loops that began again from the first start
    // would show 45 here.
    EXPECT_NEAR(t_->eulerAngles().y, 225.0f, 0.05f);
    Frames(kSecond * 2);  // 4.5 loops: 405 degrees
    // The angle is read back within one turn: 405 - 360 = 45.
    EXPECT_NEAR(t_->eulerAngles().y, 45.0f, 0.05f);
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
    Tween::LocalRotate(t_, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(kSecond / 2);
    // From 0 to 270 the short way is -90, so the middle is -45, read back as 315. The long way
    // would pass through 135.
    EXPECT_NEAR(t_->localEulerAngles().y, 315.0f, 0.05f);
    Frames(kSecond);
    // The ends are compared as rotations, since -90 and 270 degrees about y are the same one.
    EXPECT_TRUE(Approximately(t_->localRotation(), Quaternion::Euler(0, 270, 0)));
}

TEST_F(TweenTest, PunchSwingsBackByItsElasticityAndEndsExactlyAtItsStart) {
    // vibrato 1 over 1 s gives two half-waves: out at t = 0.25, back at t = 0.75.
    for (float elasticity : {1.0f, 0.5f}) {
        SCOPED_TRACE(elasticity);
        const Vector3 start{0.3f, 1.7f, -2.1f};
        t_->SetLocalPosition(start);
        Tween::PunchPosition(t_, {0, 2, 0}, 1.0f, 1, elasticity).SetEase(Ease::Linear);
        Frames(kSecond / 4);
        // The swing shrinks evenly with time: a quarter of the way in, 2 * (1 - 0.25) = 1.5 is
        // left.
        EXPECT_NEAR(t_->localPosition().y - start.y, 2.0f * 0.75f, 1e-3f);
        Frames(kSecond / 2);
        // At 0.75 s the backward swing is 2 * 0.25 = 0.5, scaled by the elasticity: -0.5 in the
        // first round and -0.25 in the second.
        EXPECT_NEAR(t_->localPosition().y - start.y, -2.0f * 0.25f * elasticity, 1e-3f);
        Frames(kSecond / 2);
        // Exact equality on purposely uneven numbers: a rounding remainder from adding and
        // removing the offset would show.
        EXPECT_EQ(t_->localPosition(), start);
    }
}

TEST_F(TweenTest, CompletingARunningPunchSnapsToItsEnd) {
    t_->SetLocalScale({1.1f, 0.9f, 1.3f});
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    t_->SetLocalRotation(rotation);
    Tween::PunchScale(t_, {0.65f, 0.65f, 0.65f}, 0.2f).SetEase(Ease::Linear).SetId("PunchTweenID");
    Tween::PunchRotation(t_, {5, 5, -5}, 1.0f).SetId("PunchTweenID");
    // Four frames are about 0.067 s, so both punches, of 0.2 s and 1 s, are still running.
    Frames(4);
    // Proves that the scale has left its start; otherwise the checks after Complete could pass
    // without any punch at all.
    ASSERT_NE(t_->localScale(), Vector3(1.1f, 0.9f, 1.3f));
    Tween::Complete("PunchTweenID");
    EXPECT_EQ(t_->localScale(), Vector3(1.1f, 0.9f, 1.3f));
    EXPECT_EQ(t_->localRotation(), rotation);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
    const Quaternion rotation = Quaternion::Euler(0, 45, 0);
    t_->SetLocalRotation(rotation);
    Tween::ShakeRotation(t_, 0.3f, {5, 0, 5}, 10, 90.0f, true);
    float widest = 0.0f;
    // 18 frames are exactly the 0.3 s of the shake, so the last sample is also its end.
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        widest = std::max(widest, Quaternion::Angle(rotation, t_->localRotation()));
    }
    // The lower bound rules out a shake that never moves, which would satisfy the two checks after
    // it.
    EXPECT_GT(widest, 0.5f);
    EXPECT_LT(widest, 7.1f);  // |(5, 0, 5)|
    EXPECT_EQ(t_->localRotation(), rotation);

    const Vector3 start{1, 2, 3};
    t_->SetLocalPosition(start);
    Tween::ShakePosition(t_, 0.5f, {0.2f, 0.2f, 0.2f});
    Frames(kSecond);
    EXPECT_EQ(t_->localPosition(), start);
}

TEST_F(TweenTest, LocalJumpHopsAndLandsOnItsEnd) {
    Tween::LocalJump(t_, {0, 0, 1}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frames(kSecond / 2);
    EXPECT_NEAR(t_->localPosition().z, 0.5f, 1e-3f);
    // A single jump peaks at half time, so y reaches the full height of 1 while z has gone half of
    // its way.
    EXPECT_NEAR(t_->localPosition().y, 1.0f, 1e-3f);
    Frames(kSecond);
    EXPECT_EQ(t_->localPosition(), Vector3(0, 0, 1));
}

TEST_F(TweenTest, IntTweenCountsInWholeRoundedSteps) {
    int shown = 0;
    std::vector<int> seen;
    Tween::To([&] { return shown; },
              [&](int v) {
                  shown = v;
                  seen.push_back(v);
              },
              10, 1.0f)
        .SetEase(Ease::Linear);
    // 16 frames of 60 give 10 * 16 / 60, about 2.67.
    Frames(16);  // 2.67 rounds to 3, not down to 2
    EXPECT_EQ(shown, 3);
    Frames(kSecond);
    EXPECT_EQ(shown, 10);
    // Progress is about 0.17 a frame, so two values in a row may be equal or one apart; a larger
    // step means that a number was skipped.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i] - seen[i - 1], 1);
}

TEST_F(TweenTest, DoubleAndVectorValuesThroughGetterAndSetter) {
    double balance = 100.0;
    Vector2 offset;
    int updates = 0;
    Tween::To([&] { return balance; }, [&](double v) { balance = v; }, 1e9, 0.25f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; });
    Tween::To([&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2{2, -2}, 0.5f);
    Frames(kSecond);
    EXPECT_EQ(balance, 1e9);
    EXPECT_EQ(offset, Vector2(2, -2));
    // 0.25 s is 15 frames. The update callback runs once in each of them, the last included, and
    // then stops although the other tween goes on.
    EXPECT_EQ(updates, 15);
}

TEST_F(TweenTest, FromSetsTheValueAtOnceAndPlaysBackToWhereItWas) {
    t_->SetLocalScale({1, 1, 1});
    // The end argument is evaluated before From writes zero, so the tween still aims at (1, 1, 1).
    Tween::Scale(t_, t_->localScale(), 0.5f).From({0, 0, 0});
    EXPECT_EQ(t_->localScale(), Vector3(0, 0, 0));
    Frames(kSecond);
    EXPECT_EQ(t_->localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, KeepsRunningOnAnInactiveObjectAndDiesSilentlyWithItsTarget) {
    int completions = 0;
    Tween::LocalMoveX(t_, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("move").OnComplete([&] { ++completions; });
    go_->SetActive(false);
    Frames(kSecond / 2);
    EXPECT_NEAR(t_->localPosition().x, 0.5f, 1e-3f);

    Object::Destroy(go_);
    // Half a second of the tween was left, so one that outlived its target would complete in this
    // time and raise the count.
    Frames(kSecond);  // the tween must not touch the freed transform (AddressSanitizer watches)
    EXPECT_FALSE(Tween::IsTweening("move"));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AValueTweenDiesWithTheTargetItIsBoundTo) {
    auto* holder = world().CreateGameObject("Holder");
    auto value = std::make_shared<float>(0.0f);
    bool setterRan = false;
    // A getter and setter name no object, so SetTarget is what ties this tween to the holder. The
    // shared value stays valid after the holder is gone, so a setter that still ran would show in
    // the flag and not as a crash.
    Tween::To([value] { return *value; },
              [value, &setterRan](float v) {
                  *value = v;
                  setterRan = true;
              },
              1.0f, 1.0f)
        .SetTarget(holder)
        .SetId("bound");
    Object::DestroyImmediate(holder);
    Frames(2);
    EXPECT_FALSE(setterRan);
    EXPECT_FALSE(Tween::IsTweening("bound"));
}

TEST_F(TweenTest, ACompletionCallbackMayStartANewTweenWithTheSameId) {
    int legs = 0;
    std::function<void()> again = [&] {
        ++legs;
        // Runs while the tween that carries this id is completing. The Kill must not disturb the
        // tween started just after it under the same id.
        Tween::Kill("9SpeedTweenId");
        if (legs < 3)
            Tween::LocalMoveX(t_, t_->localPosition().x + 1.0f, 0.2f)
                .SetId("9SpeedTweenId")
                .OnComplete(again);
    };
    Tween::LocalMoveX(t_, 1.0f, 0.2f).SetId("9SpeedTweenId").OnComplete(again);
    // 15 frames are 0.25 s: the first leg of 0.2 s has ended and the second is under way.
    Frames(kSecond / 4);
    EXPECT_EQ(legs, 1);
    EXPECT_TRUE(Tween::IsTweening("9SpeedTweenId"));
    Frames(kSecond);
    EXPECT_EQ(legs, 3);
    // The three legs end at 1, 2 and 3; the third callback sees legs equal to 3 and starts nothing
    // more.
    EXPECT_EQ(t_->localPosition().x, 3.0f);
    EXPECT_FALSE(Tween::IsTweening("9SpeedTweenId"));
}

TEST_F(TweenTest, CanvasGroupTextAndMaterialTargets) {
    auto* group = go_->AddComponent<CanvasGroup>();
    auto* label = go_->AddComponent<TextLabel>();
    auto material = std::make_shared<Material>();
    const int ropePos = Material::PropertyId("_Rope_Pos");
    material->SetFloat(ropePos, 0.2f);
    Tween::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tween::TextColor(label, Color::green(), 0.5f);
    Tween::MaterialColor(material, Color::red().WithAlpha(0.0f), 0.5f);
    Tween::MaterialFloat(material, ropePos, 1.0f, 0.5f);
    Frames(kSecond / 4);
    // The fade is half done after 0.25 s of its 0.5 s.
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    Frames(kSecond);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(label->color(), Color::green());
    EXPECT_EQ(material->color(), Color::red().WithAlpha(0.0f));
    EXPECT_EQ(material->GetFloat(ropePos), 1.0f);

    // A material held only by the tween's weak reference goes away quietly.
    auto gone = std::make_shared<Material>();
    Tween::MaterialFloat(gone, ropePos, 1.0f, 0.5f).SetId("fill");
    gone.reset();
    Frames(2);
    EXPECT_FALSE(Tween::IsTweening("fill"));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    bool secondRan = false;
    // Both tweens last 0.1 s and so end in the same frame; the exception from this one must not
    // cut that frame short for the other.
    Tween::LocalMoveX(t_, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tween::LocalMoveY(t_, 1.0f, 0.1f).OnComplete([&] { secondRan = true; });
    Frames(kSecond / 2);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log_.Contains("boom"));
}

TEST_F(TweenTest, AStaleHandleStaysInertWhenItsSlotIsReused) {
    float a = 0.0f, b = 0.0f;
    auto first = Tween::To(go_, &a, 1.0f, 1.0f);
    first.Kill();
    auto second = Tween::To(go_, &b, 1.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FALSE(first.IsActive());
    first.Kill();
    // If this reached the second tween, which may now hold the slot, the second would still be
    // waiting half a second later and b would be 0 instead of 0.5.
    first.SetDelay(5.0f);
    EXPECT_TRUE(second.IsActive());
    Frames(kSecond / 2);
    EXPECT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_FALSE(first.IsActive());  // its record is long freed
}

// Between frames, the dead are dropped once they outnumber the living: the tweens left must still answer to
// their handles and ids, in their order.
TEST_F(TweenTest, ManyKillsBetweenFramesLeaveTheOtherTweensReachable) {
    std::vector<float> values(300, 0.0f);
    std::vector<Tweener<float>> handles;
    for (size_t i = 0; i < values.size(); ++i)
        handles.push_back(
            Tween::To(go_, &values[i], 1.0f, 1.0f).SetEase(Ease::Linear).SetId(std::to_string(i)));
    // Kills 270 of the 300 and keeps each tenth, so the dead outnumber the living well before the
    // loop ends.
    for (size_t i = 0; i < values.size(); ++i)
        if (i % 10 != 0) Tween::Kill(std::to_string(i));
    float late = 0.0f;
    Tween::To(go_, &late, 1.0f, 1.0f).SetEase(Ease::Linear);  // created after the kills
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(handles[i].IsActive(), i % 10 == 0) << i;
        EXPECT_EQ(Tween::IsTweening(std::to_string(i)), i % 10 == 0) << i;
    }
    // One survivor is reached by its handle and another by its id. A lookup that led to a
    // neighbour would show at once: 10 must still be waiting at 0, 20 must be at its end and 30
    // must be half way.
    handles[10].SetDelay(1.0f);
    Tween::Complete("20");
    Frames(kSecond / 2);
    EXPECT_EQ(values[10], 0.0f);
    EXPECT_EQ(values[20], 1.0f);
    EXPECT_NEAR(values[30], 0.5f, 1e-3f);
    EXPECT_EQ(values[31], 0.0f);
    EXPECT_NEAR(late, 0.5f, 1e-3f);
}

// Freeing a dead tween frees its callbacks, whose captures may call back in from their destructors.
TEST_F(TweenTest, ACallbackWhoseCaptureTouchesTweensWhenFreedIsSafe) {
    struct CallsBackWhenFreed {
        // The destructor reads this raw pointer, so the object has to outlive the tween that holds
        // the capture.
        GameObject* go;
        ~CallsBackWhenFreed() {
            Tween::Kill("other");
            Tween::LocalMoveY(go->transform(), 1.0f, 1.0f).SetId("made while freeing");
        }
    };
    float value = 0.0f;
    auto capture = std::make_shared<CallsBackWhenFreed>(CallsBackWhenFreed{go_});
    Tween::To(go_, &value, 1.0f, 0.1f).OnComplete([capture] {}).SetId("first");
    // Leaves the tween's callback as the owner of the capture, so the destructor runs when that
    // callback is freed.
    capture.reset();
    Tween::LocalMoveX(t_, 1.0f, 1.0f).SetId("other");
    Frames(kSecond / 2);  // "first" ends, and is freed at the end of a frame
    EXPECT_FALSE(Tween::IsTweening("first"));
    // This tween lasts 1 s and half of that has passed, so its end came from the Kill in the
    // destructor.
    EXPECT_FALSE(Tween::IsTweening("other"));
    EXPECT_TRUE(Tween::IsTweening("made while freeing"));
    Frames(kSecond);
    EXPECT_EQ(t_->localPosition().y, 1.0f);
}

TEST_F(TweenTest, AnUpdateCallbackMayKillItsOwnTweenAndStartAnother) {
    float value = 0.0f;
    int restarts = 0;
    std::vector<int> bulk(64, 1);  // a capture too large for the small-function buffer
    std::function<void()> onUpdate = [&, bulk] {
        if (value < 0.25f || restarts >= 2) return;
        ++restarts;
        // The lines after this Kill still read the lambda's own captures, bulk among them, so the
        // callback has to stay alive until it returns.
        Tween::Kill("9FillTweenID");
        Tween::To(go_, &value, 0.0f, 0.1f).SetId("9FillTweenID").OnUpdate([bulk] {});
    };
    Tween::To(go_, &value, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("9FillTweenID").OnUpdate(onUpdate);
    Frames(kSecond);
    // The replacement carries an empty callback, so nothing restarts a second time.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(Tween::IsTweening("9FillTweenID"));
}

TEST_F(TweenTest, ATweenOnNothingIsRefusedWithAWarning) {
    // A refused tween still returns a handle, and the calls chained onto it must do nothing.
    auto handle = Tween::Scale(nullptr, 1.0f, 0.5f).SetId("x").SetEase(Ease::OutBack);
    Tween::Fade(nullptr, 0.0f, 0.5f);
    Tween::MaterialColor(nullptr, Color::red(), 0.5f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(Tween::IsTweening("x"));
    EXPECT_TRUE(log_.Contains("no target"));
    Frames(2);
}

TEST_F(TweenTest, RestartsByIdKeepEachTweenBoundToItsOwnTarget) {
    auto* other = world().CreateGameObject("Other");
    Tween::PunchScale(t_, {0.1f, 0.1f, 0.1f}, 1.0f).SetId("p");
    Tween::Kill("p");
    Tween::PunchScale(t_, {0.1f, 0.1f, 0.1f}, 1.0f).SetId("p");  // the same target again
    Tween::Kill("p");
    Tween::LocalMoveX(other->transform(), 1.0f, 1.0f).SetId("p");  // another target
    Frames(2);
    // Two earlier tweens with this id were bound to go_, but the one running belongs to the other
    // object. A binding left over from the killed ones would end it here.
    Object::DestroyImmediate(go_);
    Frames(2);
    EXPECT_TRUE(Tween::IsTweening("p"));
    Object::DestroyImmediate(other);
    Frames(2);
    EXPECT_FALSE(Tween::IsTweening("p"));
}

TEST_F(TweenTest, ATargetDestroyedByACallbackMidFrameIsNotTouchedLaterThatFrame) {
    auto* victim = world().CreateGameObject("Victim");
    int frames = 0;
    Tween::LocalMoveX(t_, 1.0f, 10.0f).OnUpdate([&] {
        // Destroys the victim from inside the first tween's step, when the victim's own tween is
        // still to be stepped in the same frame.
        if (++frames == 20) Object::DestroyImmediate(victim);
    });
    Tween::LocalMoveX(victim->transform(), 1.0f, 10.0f).SetId("victim");  // steps after the first
    Frames(30);  // AddressSanitizer reports any write into the freed transform
    EXPECT_FALSE(Tween::IsTweening("victim"));
}

TEST_F(TweenTest, CompletingASequenceSkipsAWaitingStepWhoseTargetWasDestroyed) {
    auto* later = world().CreateGameObject("Later");
    Tween::Sequence()
        .Append(Tween::LocalMoveX(t_, 1.0f, 1.0f))
        .Append(Tween::LocalMoveX(later->transform(), 1.0f, 1.0f))
        .SetId("walk");
    Frames(2);
    Object::DestroyImmediate(later);
    Frames(2);                // frames in which nothing dies; the second step still waits for its turn
    Tween::Complete("walk");  // AddressSanitizer reports any write into the freed transform
    // The first step still has its target and lands on its end, although the second is passed
    // over.
    EXPECT_EQ(t_->localPosition().x, 1.0f);
    EXPECT_FALSE(Tween::IsTweening("walk"));
}

TEST_F(TweenTest, CompletingByIdSurvivesAGetterThatCreatesManyIds) {
    // The getter runs when Complete starts the tween; the ids it makes grow the id map under it. Several
    // sizes, so the map is rehashed at different moments.
    std::vector<float> others(3000);
    for (int round = 0; round < 12; ++round) {
        // The tweens made by the getters last 100 s and pile up over the rounds, so each round
        // needs ids of its own.
        const std::string prefix = "r" + std::to_string(round) + "-";
        // Goes from 40 up to 40 + 11 * 230 = 2570, which stays within the 3000 floats that the
        // tweens point at.
        const int count = 40 + round * 230;
        float value = 0.0f;
        Tween::To(
            [&] {
                for (int i = 0; i < count; ++i)
                    Tween::To(go_, &others[static_cast<size_t>(i)], 1.0f, 100.0f)
                        .SetId(prefix + std::to_string(i));
                return value;
            },
            [&](float v) { value = v; }, 5.0f, 1.0f)
            .SetDelay(1.0f)
            .SetId(prefix + "late");
        Tween::Complete(prefix + "late");
        EXPECT_EQ(value, 5.0f);
        EXPECT_FALSE(Tween::IsTweening(prefix + "late"));
        int running = 0;
        for (int i = 0; i < count; ++i) running += Tween::IsTweening(prefix + std::to_string(i));
        EXPECT_EQ(running, count) << "round " << round;  // completing "late" reached none of them
    }
}

// Getters and setters are the caller's code: ones that start tweens of their own grow the arrays the
// running tween lives in (AddressSanitizer reports a write through a stale reference).
TEST_F(TweenTest, AGetterOrSetterThatStartsTweensLeavesItsOwnTweenIntact) {
    float sink = 0.0f;
    auto spawn = [&] {
        // These last 5 s, longer than the frames run here, so they stay in the arrays and each
        // call makes them grow further.
        for (int i = 0; i < 300; ++i) Tween::To([&] { return sink; }, [&](float v) { sink = v; }, 1.0f, 5.0f);
    };
    float value = 0.0f;
    int writes = 0;
    bool completed = false;
    Tween::To(
        [&] {
            spawn();
            return value;
        },
        [&](float v) {
            value = v;
            // Growing on each tenth write puts the change in the middle of the run as well as at
            // the start, where the getter causes it.
            if (++writes % 10 == 0) spawn();
        },
        2.0f, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { completed = true; });
    Seconds(1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 2.0f);

    float other = 0.0f;
    Tween::To(
        [&] {
            spawn();
            return other;
        },
        [&](float v) {
            other = v;
            spawn();
        },
        3.0f, 1.0f)
        .SetDelay(1.0f)
        .SetId("late");
    Tween::Complete("late");
    EXPECT_EQ(other, 3.0f);
    EXPECT_FALSE(Tween::IsTweening("late"));

    // A getter that kills its own tween and starts another, which takes over the freed place.
    float last = 0.0f, next = 0.0f;
    Tween::To(
        [&] {
            Tween::Kill("last");
            Tween::To(go_, &next, 1.0f, 5.0f).SetId("next");
            return last;
        },
        [&](float v) { last = v; }, 4.0f, 1.0f)
        .SetDelay(1.0f)
        .SetId("last");
    // Once the getter returns, Complete has to see that its own tween is gone. Carrying on with
    // whatever holds that place would finish "next", which is expected to be still running.
    Tween::Complete("last");
    EXPECT_FALSE(Tween::IsTweening("last"));
    EXPECT_TRUE(Tween::IsTweening("next"));

    // Completing by id reaches the tweens that had the id when it was called, not the ones their getters
    // start with it (one, or several at once).
    for (const int carriers : {1, 3}) {
        int reads = 0;
        float field = 0.0f;
        std::function<void()> start = [&] {
            Tween::To(
                [&] {
                    // Each read starts one more tween with the same id. If Complete followed those
                    // as well, the count would climb to 100 instead of staying at 1 or 3.
                    if (++reads < 100) start();  // bounded, so a fault shows as a count instead of a hang
                    return field;
                },
                [&](float v) { field = v; }, 1.0f, 1.0f)
                .SetDelay(1.0f)
                .SetId("again");
        };
        for (int i = 0; i < carriers; ++i) start();
        Tween::Complete("again");
        EXPECT_EQ(reads, carriers);
        EXPECT_TRUE(Tween::IsTweening("again"));
        // Clears the tweens that the getters started, so the round with three carriers begins with
        // none left over.
        Tween::Kill("again");
    }
}

TEST_F(TweenTest, IdsAndStepListsLeftByEndedTweensServeOnlyTheirNewTweens) {
    std::vector<float> old(8, 0.0f);
    for (size_t i = 0; i < old.size(); ++i)
        Tween::To(go_, &old[i], 1.0f, 0.0f).SetId("old" + std::to_string(i));
    std::vector<int> calls;
    Tween::Sequence().AppendCallback([&] { calls.push_back(1); }).AppendCallback([&] { calls.push_back(2); });
    float kept = 0.0f;
    Tween::To(go_, &kept, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("kept");
    // Ends the zero-length tweens and runs both callbacks, so their ids and the step list are no
    // longer in use when the new tweens arrive.
    Frames(2);
    // Emptied and taken again before the compaction that would set its entry aside.
    Tween::Kill("kept");
    Tween::To(go_, &kept, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("kept");

    std::vector<float> fresh(old.size(), 0.0f);
    for (size_t i = 0; i < fresh.size(); ++i)
        Tween::To(go_, &fresh[i], 1.0f, 1.0f).SetEase(Ease::Linear).SetId("new" + std::to_string(i));
    // This sequence has a single step. Steps left in a list taken over from the first sequence
    // would add another 1 or 2 to calls.
    Tween::Sequence().AppendCallback([&] { calls.push_back(3); });
    Tween::Kill("new3");
    // The old ids have no tweens now, so these kills must not reach a new tween that took over an
    // old entry.
    for (size_t i = 0; i < old.size(); ++i) Tween::Kill("old" + std::to_string(i));
    Frames(kSecond / 2);

    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Tween::IsTweening("kept"));
    EXPECT_NEAR(kept, 0.5f, 0.02f);
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_FALSE(Tween::IsTweening("old" + std::to_string(i))) << i;
        // Just "new3" was killed by its own id; the others have half of their second left.
        EXPECT_EQ(Tween::IsTweening("new" + std::to_string(i)), i != 3) << i;
        EXPECT_NEAR(fresh[i], i == 3 ? 0.0f : 0.5f, 0.02f) << i;
    }
}

// An entry emptied twice before a compaction, when the spare entries are full by then, is freed once.
TEST_F(TweenTest, AnIdEmptiedTwiceWhileTheSparesAreFullIsSetAsideOnce) {
    float kept = 0.0f, value = 0.0f;
    // Lasts 10 s, so it is still running after the two frames below and can give its entry back at
    // the chosen moment.
    Tween::To(go_, &kept, 1.0f, 10.0f).SetId("kept");
    std::vector<float> many(1100, 0.0f);
    for (size_t i = 0; i < many.size(); ++i)
        Tween::To(go_, &many[i], 1.0f, 1.0f).SetId("many" + std::to_string(i));
    for (size_t i = 0; i < many.size(); ++i) Tween::Kill("many" + std::to_string(i));
    Frames(2);  // the spares are full
    // "twice" takes a spare; "kept" gives one back before "twice" is emptied the second time.
    Tween::To(go_, &value, 1.0f, 1.0f).SetId("twice");
    Tween::Kill("kept");
    Tween::Kill("twice");
    Tween::To(go_, &value, 1.0f, 1.0f).SetId("twice");
    Tween::Kill("twice");
    Frames(2);
    // The two killed tweens never got a frame, so value is still 0 when this one starts, and half
    // of its second brings it to 0.5.
    Tween::To(go_, &value, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("twice");
    Frames(kSecond / 2);
    EXPECT_TRUE(Tween::IsTweening("twice"));
    EXPECT_NEAR(value, 0.5f, 0.02f);
}
