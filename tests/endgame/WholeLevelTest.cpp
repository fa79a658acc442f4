// A whole level played headless from the press: the run with its pickups, the end game, the success panel
// and its next button, and the next level, with the payout credited once.
#include <gtest/gtest.h>

#include <cmath>

#include "EndGamePlay.h"
#include "content/LevelInfo.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "endgame/EndGameHead.h"
#include "endgame/MoneyInteraction.h"
#include "engine/object/GameObject.h"
#include "engine/settings/App.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gun/Player.h"

namespace {

// Plays level 1 from the first press, with the runner moving and shooting by itself, unlike the
// tests that start near the end. The first test adds up what the run should earn, from pickups on
// the runner's line and from the payout for the count eaten, then goes through the success panel
// into the next level and checks that the sum stays the same. The second drags the runner to both
// sides and watches how far the head follows.
class WholeLevelTest : public endgame_test::EndGamePlay {
  protected:
    bool Shown(const char* panel) {
        // The panel is looked up by name and used unchecked, so it must exist. A panel still
        // fading in does not count as shown.
        const auto* group = world().FindGameObject(panel)->GetComponent<engine::CanvasGroup>();
        return group->alpha() == 1.0f && group->interactable();
    }
    // The pickups of the level's rows that a runner keeping to the middle touches.
    int OnTheRunnersLine() {
        int n = 0;
        // Rows are judged by their distance from the middle to either side, and a row counts with
        // all its pickups or not at all.
        for (const content::MoneyRow& row : world().FindComponent<content::LevelInfo>()->layout.money)
            if (std::fabs(row.offset) < 0.8f) n += row.count;
        return n;
    }
    int Taken() {
        int n = 0;
        // Works because a taken pickup stays in the world and just remembers that it was
        // collected.
        for (MoneyInteraction* pickup : world().FindComponents<MoneyInteraction>())
            n += pickup->didCollected();
        return n;
    }
};

TEST_F(WholeLevelTest, FromThePressToTheNextLevelWithThePayoutCreditedOnce) {
    // Has to come before Boot, which picks the level to load from it.
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 1);
    Boot();
    ASSERT_TRUE(WaitForLevel());
    Seconds(1.0f);
    Press();
    // The real run, with the head fed on the way as a delivered bottle would.
    ASSERT_TRUE(StepUntil([&] { return LevelManager::Instance()->IsLevelStarted(); }, 1.0f));
    Seconds(10.0f);
    EndGameHead::Instance()->EatNoodleBottle(20);
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnStageSuccess") == 1; }, 60.0f));
    // Counted now, since the pickups go with this level once the next one loads.
    const int taken = Taken();
    EXPECT_EQ(taken, OnTheRunnersLine()) << "the rows on the runner's line; the rows beside it are missed";
    EXPECT_GT(EndGameHead::Instance()->EatCount(), 20) << "and the last noodles fired fly into it";
    // The noodles fired on the way vary the count, so k is worked out from what was eaten: 23
    // would give 4 and pay 12. There is no cap here, which is right while fewer than 130 are
    // eaten.
    const int k = EndGameHead::Instance()->EatCount() / 5;
    Seconds(1.0f);
    EXPECT_TRUE(Shown("SuccessPanel"));
    EXPECT_EQ(Coins(), taken + 3.0 * k) << "every pickup and every unit of the payout, each worth 1";

    const auto* next = world().FindGameObject("NextButton");
    ASSERT_TRUE(next);
    // The tap is scheduled a little ahead of the present and played as WaitForLevel steps the
    // game.
    input_->Press(Now() + 0.02, engine::RectOf(next)->worldRect().center()).Release(Now() + 0.07);
    ASSERT_TRUE(WaitForLevel());
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 0), 2);
    EXPECT_EQ(events_.count("OnStageSuccess"), 1);
    // Time for a late or repeated credit to show up before the balance is compared again.
    Seconds(3.0f);
    EXPECT_EQ(Coins(), taken + 3.0 * k) << "nothing paid twice";
    EXPECT_EQ(EndGameHead::Instance()->EatCount(), 0) << "the next level's own head";
}

TEST_F(WholeLevelTest, TheHeadFollowsTheRunnersSidewaysDragWithinOneMetre) {
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 1);
    Boot();
    ASSERT_TRUE(WaitForLevel());
    Press();
    ASSERT_TRUE(StepUntil([&] { return LevelManager::Instance()->IsLevelStarted(); }, 1.0f));
    const engine::Transform* steer = world().FindComponent<Player>()->transform();
    const engine::Transform* head = EndGameHead::Instance()->transform();
    const float headY = head->position().y, headZ = head->position().z;
    input_->Drag(Now() + 0.1, {540, 1200}, {1040, 1200}, 0.5);
    Seconds(1.0f);
    // The runner has to be beyond the head's limit of 1 m, or the check below would merely show
    // the head level with the runner.
    ASSERT_GT(steer->position().x, 1.2f) << "dragged well to the right";
    Seconds(7.0f);
    EXPECT_NEAR(head->position().x, 1.0f, 0.02f) << "as far as it goes";
    // Twice as long as the first drag, because it has to bring the runner back across the middle
    // and out on the other side.
    input_->Drag(Now() + 0.1, {1040, 1200}, {40, 1200}, 0.5);
    Seconds(1.0f);
    ASSERT_LT(steer->position().x, -1.2f);
    Seconds(7.0f);
    EXPECT_NEAR(head->position().x, -1.0f, 0.02f);
    // Compared exactly: following sideways must leave height and depth untouched.
    EXPECT_EQ(head->position().y, headY);
    EXPECT_EQ(head->position().z, headZ);
}

}  // namespace
