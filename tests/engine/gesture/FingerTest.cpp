/*
 * Feeds hand-set touches and mouse state into the world's input and checks what Gestures and
 * FingerFilter make of them. A test edits HandInput::next, calls Frames so that it is sampled,
 * then reads the fingers through a filter or straight from Gestures. State set in next stays until
 * it is changed, so a finger left alone rests where it is. The last test checks the choice of
 * camera instead and needs no fingers.
 */
#include <gtest/gtest.h>

#include "engine/gesture/FingerFilter.h"
#include "engine/gesture/GestureSelectable.h"
#include "engine/gesture/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Input set by hand, frame by frame.
class HandInput final : public InputSource {
  public:
    // Hands over a copy of the whole state whatever the time is, so nothing changes between frames
    // unless the test changes next.
    void Sample(RawInput& raw, double) override { raw = next; }
    RawInput next;
    // A known id is moved in place and a new one is appended, so there is one entry per id and the
    // list keeps the order of touching down.
    void Finger(int id, Vector2 p) {
        for (auto& f : next.fingers)
            if (f.id == id) {
                f.position = p;
                return;
            }
        next.fingers.push_back({id, p});
    }
    void Lift(int id) {
        std::erase_if(next.fingers, [id](const RawFinger& f) { return f.id == id; });
    }
};

class FingerTest : public testing_support::WorldTest {
  protected:
    FingerTest() : input(std::make_shared<HandInput>()) { world().input().SetSource(input); }
    // The query is installed through a static call, not on the fixture, so an empty one takes it
    // back after the test.
    ~FingerTest() override { EventSystem::SetOverUiQuery({}); }
    std::shared_ptr<HandInput> input;
};

TEST_F(FingerTest, FingersThatBeganOverUiAreIgnoredEvenAfterLeavingIt) {
    // Points above y 1000 count as UI: finger 1 begins at 1500, inside it, and finger 2 at 200,
    // outside.
    EventSystem::SetOverUiQuery([](Vector2 p) { return p.y > 1000; });
    FingerFilter steering;  // ignores fingers that began over UI by default
    FingerFilter everything(false);
    input->Finger(1, {100, 1500});
    input->Finger(2, {300, 200});
    Frames(1);
    input->Finger(1, {100, 500});
    Frames(1);
    // Finger 1 is at y 500 by now, clear of the UI, and is still left out: where it began decides,
    // not where it is.
    auto fingers = steering.UpdateAndGetFingers();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0].index, 2);
    EXPECT_EQ(everything.UpdateAndGetFingers().size(), 2u);
}

TEST_F(FingerTest, TwoFingersSteerByTheAverageOfTheirMovement) {
    input->Finger(1, {100, 100});
    input->Finger(2, {200, 100});
    Frames(1);
    FingerFilter filter;
    EXPECT_EQ(Gestures::GetScreenDelta(filter.UpdateAndGetFingers()), Vector2(0, 0));  // just touched down
    input->Finger(1, {110, 100});
    input->Finger(2, {230, 104});
    Frames(1);
    auto fingers = filter.UpdateAndGetFingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[1].lastScreenPosition, Vector2(200, 100));
    // Finger 1 moved by (10, 0) and finger 2 by (30, 4), which averages to (20, 2).
    EXPECT_EQ(Gestures::GetScreenDelta(fingers), Vector2(20, 2));
    // A finger that lifts is still there for one frame, flagged; then it is gone.
    input->Lift(2);
    Frames(1);
    fingers = filter.UpdateAndGetFingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_TRUE(fingers[1].up);
    // Passing true leaves out the finger that has just lifted, so one of the two remains.
    EXPECT_EQ(filter.UpdateAndGetFingers(true).size(), 1u);
    Frames(1);
    EXPECT_EQ(filter.UpdateAndGetFingers().size(), 1u);
    EXPECT_EQ(Gestures::GetScreenDelta({}), Vector2(0, 0));
}

TEST_F(FingerTest, TheMouseCountsAsAFingerWhilePressed) {
    input->next.mousePosition = {50, 50};
    Frames(1);
    // A mouse that merely hovers is no finger; pressing the button makes it one.
    EXPECT_TRUE(Gestures::GetFingers().empty());
    input->next.buttons[0] = true;
    Frames(1);
    auto fingers = Gestures::GetFingers();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_TRUE(fingers[0].isMouse());
    EXPECT_TRUE(fingers[0].down);
    input->next.mousePosition = {80, 40};
    Frames(1);
    fingers = Gestures::GetFingers();
    ASSERT_EQ(fingers.size(), 1u);
    // From (50, 50) to (80, 40) is (30, -10). The start position stays at the point of the press.
    EXPECT_EQ(fingers[0].ScreenDelta(), Vector2(30, -10));
    EXPECT_EQ(fingers[0].startScreenPosition, Vector2(50, 50));
    input->next.buttons[0] = false;
    Frames(1);
    fingers = Gestures::GetFingers();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_TRUE(fingers[0].up);
    Frames(1);
    EXPECT_TRUE(Gestures::GetFingers().empty());
}

TEST_F(FingerTest, FilterByHandCountAndSelectable) {
    input->Finger(1, {10, 10});
    input->Finger(2, {20, 20});
    Frames(1);
    const auto all = Gestures::GetFingers();
    ASSERT_EQ(all.size(), 2u);

    FingerFilter manual;
    manual.Filter = FingerFilter::FilterType::ManuallyAddedFingers;
    // In this mode the filter ignores the two fingers on the screen until one is handed to it.
    EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
    manual.AddFinger(all[1]);
    auto got = manual.UpdateAndGetFingers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].index, 2);

    FingerFilter three;
    // The count is all or nothing: with two fingers down, asking for three gives none, and asking
    // for two gives both.
    three.RequiredFingerCount = 3;
    EXPECT_TRUE(three.UpdateAndGetFingers().empty());
    three.RequiredFingerCount = 2;
    EXPECT_EQ(three.UpdateAndGetFingers().size(), 2u);

    auto* target = GameObject::Create("target");
    auto* selectable = target->AddComponent<GestureSelectable>();
    auto* child = GameObject::Create("child", target->transform());
    FingerFilter picked;
    // The child has no selectable of its own, so the one on its parent is used. Until a finger
    // selects that one, the filter yields nothing.
    picked.UpdateRequiredSelectable(child);
    EXPECT_TRUE(picked.UpdateAndGetFingers().empty());
    selectable->Select(all[0]);
    got = picked.UpdateAndGetFingers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].index, 1);
    // A new press with the same finger id is a different finger.
    input->Lift(1);
    // Two frames are needed: the first still reports the finger as lifted, the second drops it.
    Frames(2);
    input->Finger(1, {10, 10});
    Frames(1);
    EXPECT_TRUE(picked.UpdateAndGetFingers().empty());
    Object::DestroyImmediate(target);
    // With the selectable destroyed the filter stays empty and does not fall back to all fingers.
    EXPECT_TRUE(picked.UpdateAndGetFingers().empty());
}

TEST_F(FingerTest, CameraLookupPrefersTheGivenCameraThenTheObjectsThenTheMainOne) {
    EXPECT_EQ(Gestures::GetCamera(), nullptr);
    auto* mainGo = GameObject::Create("main");
    mainGo->SetTag(Camera::kMainCameraTag);
    auto* main = mainGo->AddComponent<Camera>();
    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    EXPECT_EQ(Gestures::GetCamera(), main);
    EXPECT_EQ(Gestures::GetCamera(other), other);
    EXPECT_EQ(Gestures::GetCamera(nullptr, other->gameObject()), other);
}

}  // namespace
