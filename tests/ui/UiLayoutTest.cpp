// The UI scene's layout on portrait, tall, narrow and landscape screens, and the loading curtain as the
// player sees it after next.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gun/Player.h"

namespace {

class UiSceneLayoutTest : public ui_testing::PlayFixture {
  protected:
    void BootToTheStartScreen() {
        Boot();
        int loads = 0;
        SceneController::Instance()->OnSceneLoaded.AddListener([&loads] { ++loads; });
        ASSERT_TRUE(StepUntil([&] { return loads > 0; }));
        Seconds(1.1f);
    }
    // This member hides the engine function of the same name, so the call inside has to be
    // qualified.
    engine::Rect RectOf(const char* name) { return engine::RectOf(Find(name))->worldRect(); }
};

// Each edge may stick out by half a pixel, which absorbs rounding in the layout: a left edge at
// -0.4 passes on a screen starting at 0, one at -0.6 does not.
bool Inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.max().x <= outer.max().x + 0.5f &&
           inner.max().y <= outer.max().y + 0.5f;
}

// The comparisons are strict, so rects that only share an edge do not overlap: one ending at x =
// 10 and one starting at x = 10 are apart.
bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

// Apart at every point of a sideways sweep: the rows do not meet.
bool RowsApart(engine::Rect a, engine::Rect b) {
    return a.max().y <= b.y || b.max().y <= a.y;
}

struct Size {
    int w, h;
};
// The first two sizes have the same shape at different pixel counts, so they show whether the
// layout scales; the others change the shape.
const Size kScreens[] = {{1080, 1920}, {540, 960}, {1080, 2400}, {300, 1000}, {1920, 1080}, {2400, 1080}};

TEST_F(UiSceneLayoutTest, WidgetsStayOnScreenAndApartInEveryOrientation) {
    BootToTheStartScreen();
    // Only rects are compared here, not visibility, so widgets of panels that appear later in a
    // level are checked from the start screen too.
    const char* widgets[] = {"IncomeButton",  "FireRateButton",  "ShootRangeButton", "RestartButton",
                             "LevelText",     "CustomCoinPanel", "NextButton",       "RetryButton",
                             "CollectButton", "PlayTimeText",    "CompleteButton",   "FailButton",
                             "TimeScaleText", "TapToPlayText",   "HintText",         "Hand",
                             "DragPath",      "TrackProgress",   "EarnedText"};
    const char* debugButtons[] = {"TimeScaleDownButton", "TimeScaleUpButton",  "ResetTimeButton",
                                  "PreviousLevelButton", "RestartLevelButton", "NextLevelButton",
                                  "FailButton",          "CompleteButton"};
    const char* upgrades[] = {"IncomeButton", "FireRateButton", "ShootRangeButton"};
    for (Size s : kScreens) {
        engine::Screen::Set(s.w, s.h, 440);
        // The rects are read only after a frame has run at the new size, so that the layout can
        // follow it.
        Frames(1);
        const std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        const engine::Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        for (const char* w : widgets) EXPECT_TRUE(Inside(RectOf(w), screen)) << w << " on " << at;
        EXPECT_FALSE(Overlap(RectOf("IncomeButton"), RectOf("FireRateButton"))) << at;
        EXPECT_FALSE(Overlap(RectOf("CustomCoinPanel"), RectOf("LevelText"))) << at;
        for (const char* u : upgrades) {
            EXPECT_FALSE(Overlap(RectOf("HintText"), RectOf(u))) << u << " on " << at;
            EXPECT_TRUE(RowsApart(RectOf("Hand"), RectOf(u))) << u << " on " << at;
        }
        EXPECT_TRUE(RowsApart(RectOf("Hand"), RectOf("HintText"))) << at;
        // The condition a < b compares the pointers, not the names. It is there to skip a button
        // against itself and the same pair in reverse.
        for (const char* a : debugButtons)
            for (const char* b : debugButtons)
                if (a < b) EXPECT_FALSE(Overlap(RectOf(a), RectOf(b))) << a << " and " << b << " on " << at;
        EXPECT_FALSE(Overlap(RectOf("TrackProgress"), RectOf("LevelText"))) << at;
        EXPECT_FALSE(Overlap(RectOf("TrackProgress"), RectOf("PlayTimeText"))) << at;
        EXPECT_FALSE(Overlap(RectOf("EarnedText"), RectOf("NextButton"))) << at;
        EXPECT_FALSE(Overlap(RectOf("EarnedText"), RectOf("EarnedCaption"))) << at;

        // The start screen's texts and hint leave the gun in sight (a box about the gun's size).
        const engine::Vector3 gun = engine::Camera::main()->WorldToScreenPoint(
            world().FindComponent<Player>()->transform()->position());
        // The half-width is 3% of the shorter side, so the box scales with the screen: 32.4 pixels
        // on 1080x1920, but 9 on 300x1000.
        const float r = 0.03f * static_cast<float>(std::min(s.w, s.h));
        const engine::Rect gunBox{gun.x - r, gun.y - r, 2 * r, 2 * r};
        // This has to hold before the overlap checks below mean anything, since a gun off the
        // screen would overlap no widget and pass them all.
        ASSERT_TRUE(Inside(gunBox, screen)) << "the gun on " << at;
        for (const char* w : {"TapToPlayText", "HintText", "Hand", "TrackProgress"})
            EXPECT_FALSE(Overlap(gunBox, RectOf(w))) << w << " over the gun on " << at;

        // The start screen leaves the middle to the game: a press there starts the level.
        EXPECT_FALSE(engine::EventSystem::IsScreenPointOverUI({s.w * 0.5f, s.h * 0.5f})) << at;
        // The opposite case proves that the query does find UI at this size, so the false result
        // for the middle is not an empty one.
        EXPECT_TRUE(engine::EventSystem::IsScreenPointOverUI(RectOf("IncomeButton").center()));
    }
}

TEST_F(UiSceneLayoutTest, TheCurtainIsSeenClosingAfterNextAndCoversEveryScreenBeforeTheLevelChanges) {
    BootToTheStartScreen();
    // The tap in the middle starts the level, which is then completed directly so that the success
    // panel and its next button come up.
    Tap({540, 960});
    GameManager::Instance()->CompeleteStage(true);
    Seconds(0.6f);
    int unloads = 0;
    // Listening starts before the button is tapped, so the count covers the whole transition and
    // zero later means that the old level is still there.
    SceneController::Instance()->OnSceneUnloading.AddListener([&unloads] { ++unloads; });
    TapOn("NextButton");

    // Half a second on, the black knob is a ball rising across the screen, big enough to be seen.
    Seconds(0.4f);
    const engine::Rect screen{0, 0, 1080, 1920};
    const engine::Rect ball = RectOf("BlackKnob");
    EXPECT_TRUE(Overlap(ball, screen));
    // A quarter of the width is 270 pixels here.
    EXPECT_GT(ball.width, 0.25f * screen.width) << "a dot is not a curtain";

    // Just before the old level goes, it covers the whole screen, whatever its shape.
    Seconds(1.3f);
    // About 1.8 s have passed since the press: 0.1 in the tap, then 0.4 and 1.3. If the unloading
    // had already begun, the coverage below would be measured too late to prove anything, so the
    // test stops here.
    ASSERT_EQ(unloads, 0);
    EXPECT_EQ(State("LevelLoadingPanel"), "shown");
    for (Size s : kScreens) {
        engine::Screen::Set(s.w, s.h, 440);
        Frames(1);
        const engine::Rect knob = RectOf("BlackKnob");
        // The knob is treated as a circle, which covers the screen when its radius exceeds the
        // distance from its centre to the farthest corner. The larger distance on each axis picks
        // that corner, even if the knob is off centre. Centred on 1080x1920, the distance is
        // hypot(540, 960), about 1101, so the knob must be more than 2203 pixels wide.
        const float farthest = std::hypot(std::max(knob.center().x, s.w - knob.center().x),
                                          std::max(knob.center().y, s.h - knob.center().y));
        EXPECT_LT(farthest, knob.width * 0.5f) << s.w << "x" << s.h;
    }
}

}  // namespace
