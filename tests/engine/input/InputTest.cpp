/*
 * Checks how the input system turns raw samples into button edges, held state and touch phases.
 * The pointer tests install a ScriptedInput and run frames, while the finger test calls Apply
 * itself, so each call there stands for one frame.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class InputTest : public testing_support::WorldTest {};

TEST_F(InputTest, PointerEdgesLastOneFrame) {
    auto script = std::make_shared<ScriptedInput>();
    script->Press(0.05, {100, 200}).Release(0.2);
    world().input().SetSource(script);
    int downs = 0, ups = 0, held = 0;
    // The button is held for 0.15 s, about 9 frames at 60 a second. Each query adds 1 per frame in
    // which it is true, so an edge lasting two frames would give 2.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        downs += Input::GetMouseButtonDown(0);
        ups += Input::GetMouseButtonUp(0);
        held += Input::GetMouseButton(0);
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_GT(held, 5);
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
}

TEST_F(InputTest, FingersGetPhasesAndDeltas) {
    RawInput raw;
    auto& in = world().input();
    raw.fingers = {{1, {10, 10}}};
    in.Apply(raw);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    raw.fingers = {{1, {15, 10}}, {2, {50, 50}}};
    in.Apply(raw);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{5, 0}));
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    in.Apply(raw);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    // Finger 1 is missing from this sample, yet is reported once more, after finger 2, as Ended.
    // The next Apply drops it.
    raw.fingers = {{2, {50, 50}}};
    in.Apply(raw);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended) << "a lifted finger is reported once as ended";
    in.Apply(raw);
    EXPECT_EQ(in.touchCount(), 1);
}

TEST_F(InputTest, ScriptedDragMovesLinearly) {
    auto script = std::make_shared<ScriptedInput>();
    script->Drag(0.0, {0, 0}, {100, 0}, 1.0);
    world().input().SetSource(script);
    Seconds(0.5f);
    // Half of the way from 0 to 100; the tolerance of 2 covers one frame of movement, about 1.7.
    EXPECT_NEAR(Input::mousePosition().x, 50.0f, 2.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Seconds(0.6f);
    EXPECT_EQ(Input::mousePosition().x, 100.0f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
