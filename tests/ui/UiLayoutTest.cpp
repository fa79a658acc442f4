// The UI scene's layout on portrait, tall and landscape screens.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/SceneController.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

class UiSceneLayoutTest : public ui_testing::PlayFixture {};

bool Inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.max().x <= outer.max().x + 0.5f &&
           inner.max().y <= outer.max().y + 0.5f;
}

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

TEST_F(UiSceneLayoutTest, WidgetsStayOnScreenAndApartInEveryOrientation) {
    Boot();
    int loads = 0;
    SceneController::Instance()->OnSceneLoaded.AddListener([&loads] { ++loads; });
    ASSERT_TRUE(StepUntil([&] { return loads > 0; }));
    Seconds(1.1f);

    const char* widgets[] = {"IncomeButton",  "FireRateButton",  "ShootRangeButton", "RestartButton",
                             "LevelText",     "CustomCoinPanel", "NextButton",       "RetryButton",
                             "CollectButton", "PlayTimeText",    "CompleteButton",   "TimeScaleText"};
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1080, 1920}, Size{540, 960}, Size{1080, 2400}, Size{1920, 1080}, Size{2400, 1080}}) {
        engine::Screen::Set(s.w, s.h, 440);
        Frames(1);
        const engine::Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        for (const char* w : widgets)
            EXPECT_TRUE(Inside(engine::RectOf(Find(w))->worldRect(), screen))
                << w << " on " << s.w << "x" << s.h;
        const engine::Rect income = engine::RectOf(Find("IncomeButton"))->worldRect();
        const engine::Rect fireRate = engine::RectOf(Find("FireRateButton"))->worldRect();
        const engine::Rect coins = engine::RectOf(Find("CustomCoinPanel"))->worldRect();
        const engine::Rect level = engine::RectOf(Find("LevelText"))->worldRect();
        EXPECT_FALSE(Overlap(income, fireRate)) << s.w << "x" << s.h;
        EXPECT_FALSE(Overlap(coins, level)) << s.w << "x" << s.h;
        // The start screen leaves the middle to the game: a press there starts the level.
        EXPECT_FALSE(engine::EventSystem::IsScreenPointOverUI({s.w * 0.5f, s.h * 0.5f})) << s.w << "x" << s.h;
        EXPECT_TRUE(engine::EventSystem::IsScreenPointOverUI(income.center()));
    }
}

}  // namespace
