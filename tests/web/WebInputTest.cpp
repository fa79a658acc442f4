// The browser's input source: page events in CSS pixels become the raw input the game samples.
#include <gtest/gtest.h>

#include "app/web/WebInput.h"

namespace {

// Every call fills a new RawInput, so a button or finger left from an earlier sample cannot hide a
// missing one.
engine::RawInput SampleOf(web::WebInput& input) {
    engine::RawInput raw;
    input.Sample(raw, 0.0);
    return raw;
}

class WebInputTest : public ::testing::Test {
  protected:
    // 1280 is the page height in drawable pixels, 640 * 2. It is needed to turn the page's
    // downward y into the game's upward one: x becomes 2x and y becomes 1280 - 2y.
    void SetUp() override { input.SetCanvas(2.0f, 1280); }  // a 360 x 640 CSS page at pixel ratio 2
    web::WebInput input;
};

TEST_F(WebInputTest, TheMouseIsThePrimaryPointerAndFingerZeroWhileTheLeftButtonIsDown) {
    input.MouseMove(10, 20);
    engine::RawInput raw = SampleOf(input);
    // CSS (10, 20) gives x = 20 and y = 1280 - 40 = 1240. Moving with no button down is hovering
    // and makes no finger.
    EXPECT_EQ(raw.mousePosition, (engine::Vector2{20, 1240})) << "drawable pixels from the bottom-left";
    EXPECT_TRUE(raw.fingers.empty());

    input.MouseDown(0, 100, 600);
    input.MouseMove(150, 590);
    raw = SampleOf(input);
    EXPECT_TRUE(raw.buttons[0]);
    ASSERT_EQ(raw.fingers.size(), 1u);
    EXPECT_EQ(raw.fingers[0].id, web::WebInput::kMouseFingerId);
    // The finger is where the last move left it, not where the button went down: (150, 590) gives
    // 300 and 1280 - 1180 = 100.
    EXPECT_EQ(raw.fingers[0].position, (engine::Vector2{300, 100}));

    input.MouseUp(0, 150, 590);
    raw = SampleOf(input);
    EXPECT_FALSE(raw.buttons[0]);
    EXPECT_TRUE(raw.fingers.empty());
}

TEST_F(WebInputTest, DomButtonsMapToTheGamesAndOnlyTheLeftOneIsAFinger) {
    // The DOM numbers left, middle, right 0, 1, 2; the game left, right, middle.
    const struct {
        int dom;
        int game;
    } cases[] = {{2, 1}, {1, 2}};
    // Each button is released before the next is pressed, so the checks see one button at a time.
    for (const auto& c : cases) {
        input.MouseDown(c.dom, 5, 5);
        engine::RawInput raw = SampleOf(input);
        EXPECT_TRUE(raw.buttons[c.game]) << "DOM button " << c.dom;
        EXPECT_FALSE(raw.buttons[0]);
        EXPECT_TRUE(raw.fingers.empty());
        input.MouseUp(c.dom, 5, 5);
        EXPECT_FALSE(SampleOf(input).buttons[c.game]);
    }
    input.MouseDown(4, 5, 5);  // a side button is nothing the game knows
    engine::RawInput raw = SampleOf(input);
    EXPECT_FALSE(raw.buttons[0] || raw.buttons[1] || raw.buttons[2]);
}

TEST_F(WebInputTest, TouchesAreFingersFromOneAndTheFirstDrivesThePrimaryPointer) {
    // The page's touch ids can be any numbers in any order. Fingers are numbered by arrival, so 71
    // becomes 1 and 9 becomes 2.
    input.TouchDown(71, 180, 320);
    input.TouchDown(9, 40, 40);
    input.TouchMove(71, 200, 320);
    input.TouchMove(9, 50, 60);
    engine::RawInput raw = SampleOf(input);
    ASSERT_EQ(raw.fingers.size(), 2u);
    EXPECT_EQ(raw.fingers[0].id, 1);
    EXPECT_EQ(raw.fingers[0].position, (engine::Vector2{400, 640}));
    EXPECT_EQ(raw.fingers[1].id, 2);
    EXPECT_EQ(raw.fingers[1].position, (engine::Vector2{100, 1160}));
    EXPECT_TRUE(raw.buttons[0]) << "a tap reaches the UI as a click";
    EXPECT_EQ(raw.mousePosition, (engine::Vector2{400, 640}))
        << "the second finger does not move the pointer";

    input.TouchUp(71);
    raw = SampleOf(input);
    EXPECT_FALSE(raw.buttons[0]) << "the primary touch lifted";
    ASSERT_EQ(raw.fingers.size(), 1u);
    // The finger left over keeps its number and does not take over as the primary pointer, so the
    // button stays up although a touch is still down.
    EXPECT_EQ(raw.fingers[0].id, 2);

    input.TouchUp(12345);  // never seen: ignored
    input.TouchUp(9);
    // The primary role is free again as well, so this touch presses the button.
    input.TouchDown(3, 1, 1);
    raw = SampleOf(input);
    ASSERT_EQ(raw.fingers.size(), 1u);
    EXPECT_EQ(raw.fingers[0].id, 1) << "numbering starts again once every finger is up";
    EXPECT_TRUE(raw.buttons[0]);
}

TEST_F(WebInputTest, ALiftedTouchKeepsTheMouseButtonThatIsStillDownAndReleaseAllLiftsEverything) {
    input.MouseDown(0, 10, 10);
    input.TouchDown(1, 20, 20);
    input.TouchUp(1);
    // The mouse and the primary touch share button 0, and lifting the touch must not release it
    // while the mouse still holds it.
    EXPECT_TRUE(SampleOf(input).buttons[0]);

    input.TouchDown(2, 30, 30);
    input.KeyDown(0x4000003C);
    // A second key-down without a key-up is what a browser sends while a key is held.
    input.KeyDown(0x4000003C);
    EXPECT_EQ(SampleOf(input).keysHeld.size(), 1u) << "a held key is listed once";
    // Mouse, touch and key are all held at this point, so one call has to clear each kind.
    input.ReleaseAll();
    engine::RawInput raw = SampleOf(input);
    EXPECT_FALSE(raw.buttons[0]);
    EXPECT_TRUE(raw.fingers.empty());
    EXPECT_TRUE(raw.keysHeld.empty());
    // A move alone must not bring the mouse finger back.
    input.MouseMove(40, 40);
    EXPECT_TRUE(SampleOf(input).fingers.empty()) << "the mouse is up after ReleaseAll";
}

}  // namespace
