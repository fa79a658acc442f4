/*
 * Steps simulated game time over Run::After and checks when the action runs and what becomes of
 * the returned handle. A handle must reach isDone whether its action ran, was aborted, lost its
 * owner or threw, so code waiting on one is not left hanging. RoutineHost is the object that
 * carries the waits.
 */
#include <gtest/gtest.h>

#include "core/RoutineHost.h"
#include "core/Run.h"
#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

namespace {

using RunTest = testing_support::WorldTest;

TEST_F(RunTest, ActsOnceAfterTheDelayInGameTime) {
    std::vector<float> calls;
    Frames(1);
    const float start = engine::Time::time();
    auto run = Run::After(1.0f, [&] { calls.push_back(engine::Time::time()); });
    EXPECT_FALSE(run->isDone);
    EXPECT_EQ(RoutineHost::Instance()->gameObject()->name(), "RoutineHost");
    Seconds(0.95f);
    EXPECT_TRUE(calls.empty());
    Seconds(0.1f);
    ASSERT_EQ(calls.size(), 1u);
    // The action can run only on a frame boundary, so it may be late by up to one frame: due at
    // 1.0 s, it may come at about 1.017 s.
    EXPECT_NEAR(calls[0] - start, 1.0f, 1.0f / 60.0f + 1e-4f);
    EXPECT_TRUE(run->isDone);
    Seconds(2.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RunTest, PausedGameTimeHoldsTheAction) {
    int calls = 0;
    Run::After(1.0f, [&] { ++calls; });
    world().time().SetTimeScale(0.0f);
    Seconds(5.0f);
    // A wait measured in unscaled time would have fired by now, five seconds into a one-second
    // delay.
    EXPECT_EQ(calls, 0);
    world().time().SetTimeScale(1.0f);
    Seconds(1.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RunTest, AbortSkipsTheActionButFinishesTheHandle) {
    int calls = 0;
    auto run = Run::After(0.5f, [&] { ++calls; });
    run->abort = true;
    Seconds(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(run->isDone);
}

struct Counter : engine::Component {
    int hits = 0;
};

TEST_F(RunTest, AnOwnerDestroyedDuringTheWaitIsNotTouched) {
    Counter* owner = engine::GameObject::Create("Owner")->AddComponent<Counter>();
    Counter* survivor = engine::GameObject::Create("Survivor")->AddComponent<Counter>();
    // The action dereferences its owner: run after the owner died, ASan would report it.
    auto dead = Run::After(0.5f, owner, [owner] { ++owner->hits; });
    auto alive = Run::After(0.5f, survivor, [survivor] { ++survivor->hits; });
    // Destruction completes at the end of the frame, well before the half-second wait is over.
    engine::Object::Destroy(owner->gameObject());
    Seconds(1.0f);
    EXPECT_EQ(survivor->hits, 1);
    EXPECT_TRUE(dead->isDone);
    EXPECT_TRUE(alive->isDone);
}

TEST_F(RunTest, AThrowingActionIsLoggedAndTheHandleStillFinishes) {
    auto run = Run::After(0.1f, [] { throw std::runtime_error("boom"); });
    Seconds(0.5f);
    EXPECT_TRUE(run->isDone);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "boom"), 1);
}

}  // namespace
