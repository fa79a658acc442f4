/*
 * Checks how coroutine routines started on a host component advance with the world's frames and
 * scaled game time. Each test starts a routine, drives the clock with Seconds or Frames, then
 * inspects what the routine wrote into a vector owned by the test, or the state of the returned
 * handle. StartRoutine runs the body up to its first wait before returning, so later output
 * depends on how far the test has stepped the world. Disabling, destroying or deactivating the
 * host each affects its routines differently.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Host : Component {};

// Results go through a raw pointer held in the suspended coroutine, so the vector must outlive
// every resumption. Each wait begins when the previous one ends, so the stamps are spaced by the
// interval.
Routine Stamps(std::vector<float>* out, int count, float every) {
    for (int i = 0; i < count; ++i) {
        co_await WaitSeconds{every};
        out->push_back(Time::time());
    }
}

class RoutineTest : public testing_support::WorldTest {
protected:
    // Member initializers run after the WorldTest base is constructed, so the world exists by the
    // time this object is created.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsInGameTime) {
    std::vector<float> stamps;
    host->StartRoutine(Stamps(&stamps, 3, 0.5f));
    Seconds(1.6f);
    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_NEAR(stamps[0], 0.5f, 1e-4f);
    EXPECT_NEAR(stamps[1], 1.0f, 1e-4f);
    EXPECT_NEAR(stamps[2], 1.5f, 1e-4f);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsWaitsAndHalfSpeedStretchesThem) {
    std::vector<float> stamps;
    host->StartRoutine(Stamps(&stamps, 1, 0.5f));
    Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    EXPECT_TRUE(stamps.empty());
    Time::SetTimeScale(0.5f);
    // At half speed 0.9 s of stepping gives 0.45 s of game time, short of the 0.5 s wait; the next
    // 0.2 s brings it to 0.55 s.
    Seconds(0.9f);
    EXPECT_TRUE(stamps.empty());
    Seconds(0.2f);
    EXPECT_EQ(stamps.size(), 1u);
}

TEST_F(RoutineTest, NegativeTimeScaleIsClampedWithAWarning) {
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "negative"), 1);
}

TEST_F(RoutineTest, DisablingTheHostStopsItAndRestartingResumesWithTheTimeLeft) {
    std::vector<float> stamps;
    Routine r = host->StartRoutine(Stamps(&stamps, 2, 1.0f));
    Seconds(0.75f);
    host->SetEnabled(false);
    EXPECT_FALSE(r.running());
    Seconds(3.0f);
    EXPECT_TRUE(stamps.empty()) << "a disabled host holds its routines";
    host->SetEnabled(true);
    // The same handle is passed back in: enabling the host alone is not relied on to continue the
    // routine.
    host->StartRoutine(r);
    Seconds(0.2f);
    EXPECT_TRUE(stamps.empty());
    Seconds(0.1f);
    ASSERT_EQ(stamps.size(), 1u) << "0.25 s were left of the first wait";
    Seconds(1.0f);
    EXPECT_EQ(stamps.size(), 2u);
    EXPECT_TRUE(r.done());
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutinesWithoutTouchingIt) {
    std::vector<float> stamps;
    host->StartRoutine(Stamps(&stamps, 5, 0.1f));
    Frames(10);
    Object::Destroy(host->gameObject());
    Frames(60);
    EXPECT_LE(stamps.size(), 2u);
    EXPECT_EQ(world().routines().scheduledCount(), 0u);
}

Routine Child(std::vector<std::string>* out) {
    out->push_back("child start");
    co_await NextFrame{};
    out->push_back("child end");
}

Routine Parent(std::vector<std::string>* out) {
    out->push_back("parent start");
    co_await Child(out);
    out->push_back("parent end");
    co_await WaitUntil{[] { return Time::frameCount() >= 5; }};
    out->push_back("until");
    co_await EndOfFrame{};
    out->push_back("end of frame");
}

TEST_F(RoutineTest, NestedRoutinesAndOtherWaits) {
    std::vector<std::string> out;
    host->StartRoutine(Parent(&out));
    EXPECT_EQ(out, (std::vector<std::string>{"parent start", "child start"})) << "a routine runs at once";
    // The child ends in this frame, yet its parent resumes only in the following one, so "child
    // end" is still the last entry.
    Frames(1);
    EXPECT_EQ(out.back(), "child end");
    Frames(1);
    EXPECT_EQ(out.back(), "parent end");
    // One, one and three frames make five, which is when the frameCount condition turns true.
    Frames(3);
    EXPECT_EQ(out.back(), "end of frame") << "WaitUntil then EndOfFrame in the same frame";
}

TEST_F(RoutineTest, InvokeRunsOnceAfterTheDelayUnlessCancelled) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.5f);
    Seconds(0.45f);
    EXPECT_EQ(calls, 0);
    Seconds(0.1f);
    EXPECT_EQ(calls, 1);
    host->Invoke([&] { ++calls; }, 0.5f);
    host->CancelInvoke();
    Seconds(1.0f);
    EXPECT_EQ(calls, 1);
}

Routine Throws() {
    // Waiting first moves the throw out of StartRoutine and into a later frame's resumption.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionInARoutineIsLoggedAndEndsIt) {
    Routine r = host->StartRoutine(Throws());
    Frames(2);
    EXPECT_TRUE(r.done());
    EXPECT_EQ(log_.Count(LogLevel::Error, "Exception in Host on 'Host' during a routine: routine failed"), 1);
}

TEST_F(RoutineTest, AnInactiveHostDoesNotStartRoutines) {
    std::vector<float> stamps;
    host->gameObject()->SetActive(false);
    Routine r = host->StartRoutine(Stamps(&stamps, 1, 0.1f));
    EXPECT_FALSE(r.running());
    EXPECT_TRUE(log_.Contains("is inactive"));
}

}  // namespace
