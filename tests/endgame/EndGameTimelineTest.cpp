// The end game in the real game, on the game clock of 1/60 s frames: from the gun touching the end-game
// start to the stage's success and the saved balance, and the payout for a table of counts eaten.
#include <gtest/gtest.h>

#include <algorithm>

#include "EndGamePlay.h"
#include "core/GameManager.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameHeadAnimation.h"
#include "endgame/EndGameMeter.h"
#include "endgame/EndGameMultiplier.h"
#include "endgame/EndGameNoodle.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/TextLabel.h"
#include "gun/GunShooting.h"

namespace {

using endgame_test::EndGamePlay;
using engine::Vector3;

// Plays the end game in the booted game and measures the gaps between its events, then what it
// pays. The helpers here read the lit mark and the hanging strands from the live world; the event
// log, units and credits come from the base fixture. Both tests let the runner touch the end-game
// start, feed the head a known count right after it, and step on to the stage's success. The count
// must go in after the touch, so that the multiplier follows from that number alone.
constexpr float kFrame = 1.0f / 60.0f;
// A delay ends on the first frame at or after its time; a chain of n of them may end n frames late.
constexpr float Late(int waits) {
    // One wait may be 1/60 s + 1 ms, about 17.7 ms, late; two waits about 34.3 ms.
    return kFrame * static_cast<float>(waits) + 1e-3f;
}

class EndGameTimelineTest : public EndGamePlay {
  protected:
    float At(const char* event) const { return events_.timeOf(event); }
    int LitMark() {
        int lit = -1;
        // The first character of the label is a prefix and is cut off before the number is read.
        // The result is -1 when no mark has the active colour, and the last one found if several
        // have it.
        for (EndGameMultiplier* mark : world().FindComponents<EndGameMultiplier>())
            if (mark->MultiplierValue()->color() == EndGameMultiplier::kActiveColor)
                lit = std::stoi(mark->MultiplierValue()->text().substr(1));
        return lit;
    }
    int ActiveStrands() {
        int n = 0;
        for (engine::GameObject* strand : world().FindComponent<EndGameNoodle>()->Noodles)
            n += strand->activeSelf();
        return n;
    }
};

TEST_F(EndGameTimelineTest, FromTheTouchToTheSuccessAndTheSavedBalance) {
    StartNearTheEnd(3);  // income 1 + 3 steps of 1: each unit is worth 4
    // Five eaten make one step, rounded down: 37 / 5 = 7. Each step pays three units, so 3 * 7 =
    // 21, worth 21 * 4 = 84 coins.
    constexpr int kEaten = 37, k = 7, kUnits = 21;
    constexpr double kIncome = 4.0;
    const engine::Transform* head = head_->transform();
    // A copy, while `head` goes on reading the live transform; the two are compared after the
    // touch.
    const Vector3 waitingAt = head->localPosition();
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnInteractedWithEndGame") == 1; }, 2.0f));
    const float t = At("OnInteractedWithEndGame");
    EXPECT_FALSE(gun_->isShootingActive()) << "the fire stops at the touch";
    // Kept until the end of the test, where an unchanged count shows that the gun stayed silent
    // through the whole end game.
    const int shots = gun_->shotCount();
    EXPECT_EQ(head->localPosition(), waitingAt) << "the head waits for the end game";
    ASSERT_EQ(head_->EatCount(), 0) << "nothing was eaten on the short way here";
    head_->EatNoodleBottle(kEaten);
    const double before = Coins();

    ASSERT_TRUE(StepUntil([&] { return events_.count("OnEndGameStart") == 1; }, 1.5f));
    EXPECT_NEAR(At("OnEndGameStart") - t, 1.0f, Late(1));

    ASSERT_TRUE(StepUntil([&] { return events_.count("OnMouthUp") == 1; }, 1.5f));
    EXPECT_NEAR(At("OnMouthUp") - At("OnEndGameStart"), 1.0f, Late(1));
    EXPECT_NEAR(head->localPosition().z, 3.0f, 1e-4f) << "moved to its spot";
    EXPECT_NEAR(Vector3::Distance(head->forward(), Vector3::left()), 0.0f, 1e-4f)
        << "turned a quarter turn, from facing the runner (-z) to facing -x";
    auto* animator = head_->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->lastTrigger(), EndGameHeadAnimation::MouthUp);

    ASSERT_TRUE(StepUntil([&] { return events_.count("OnEndGameRotateCompleted") == 1; }, 1.0f));
    EXPECT_NEAR(At("OnEndGameRotateCompleted") - At("OnMouthUp"), 0.5f, Late(1));
    // Integer division: 7 / 2 gives 3 strands.
    EXPECT_EQ(ActiveStrands(), k / 2);

    // The climb takes 0.3 s a step, 2.1 s for 7 steps; the extra half second just keeps the wait
    // from ending before a slightly late event.
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnEndGameMoney") == 1; }, 0.3f * k + 0.5f));
    EXPECT_NEAR(At("OnEndGameMoney") - At("OnEndGameRotateCompleted"), 0.3f * k, Late(1));
    EXPECT_EQ(moneyCount_, kUnits);
    auto* meter = world().FindComponent<EndGameMeter>();
    EXPECT_NEAR(meter->transform()->position().y, meter->MultiplierTransforms[k]->position().y, 1e-4f);
    EXPECT_EQ(Vector3::Distance(moneyFrom_, meter->transform()->position()), 0.0f);

    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_EQ(units_.size(), static_cast<size_t>(kUnits));
    EXPECT_NEAR(units_.front().time, At("OnEndGameMoney"), 1e-4f) << "the first unit leaves at once";
    for (size_t i = 1; i < units_.size(); ++i) {
        EXPECT_NEAR(units_[i].time - units_[i - 1].time, 0.05f, Late(1)) << "unit " << i;
        EXPECT_EQ(units_[i].from, moneyFrom_) << "every unit starts at the meter";
    }
    // A flight lasts 0.6 s and units leave 0.05 s apart, so about twelve are in the air at once.
    // Credit i is matched to unit i, which holds because they land in the order they left.
    ASSERT_EQ(credits_.size(), static_cast<size_t>(kUnits)) << "one credit per unit, as its image lands";
    for (size_t i = 0; i < credits_.size(); ++i) {
        EXPECT_NEAR(credits_[i].time - units_[i].time, 0.6f, Late(1)) << "unit " << i;
        EXPECT_DOUBLE_EQ(credits_[i].balance, before + kIncome * static_cast<double>(i + 1));
    }
    // Two waits in a row, hence Late(2). Success comes about 1.05 s after the last unit leaves,
    // later than its 0.6 s flight, so the credits are complete when PlayToTheEnd returns.
    EXPECT_NEAR(At("OnStageSuccess") - units_.back().time, 0.05f + 1.0f, Late(2))
        << "after the last unit's wait, one second more";
    EXPECT_EQ(events_.count("OnStageSuccess"), 1);
    EXPECT_EQ(LitMark(), k);
    EXPECT_EQ(gun_->shotCount(), shots) << "no shot after the touch";

    // The player file is read after the pause, so the balance has to be written by then.
    world().SendAppPause(true);
    EXPECT_DOUBLE_EQ(SavedCoins(), before + kUnits * kIncome);
}

struct PayoutCase {
    int eaten;
    int k;
};

class EndGamePayoutTest : public EndGameTimelineTest, public testing::WithParamInterface<PayoutCase> {};

TEST_P(EndGamePayoutTest, TheCountEatenPicksTheMultiplierAndThePayout) {
    const PayoutCase c = GetParam();
    StartNearTheEnd();  // each unit is worth 1
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnInteractedWithEndGame") == 1; }, 2.0f));
    head_->EatNoodleBottle(c.eaten);
    const double before = Coins();
    // The longest case, k = 25, needs about 1 + 1 + 0.5 + 7.5 + 3.75 + 1 = 14.75 s from the touch,
    // within the default limit of 20 s.
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(moneyCount_, 3 * c.k);
    EXPECT_EQ(LitMark(), c.k);
    // At least one strand hangs even for k = 0 or 1, and 25 / 2 = 12 is held to the six there are.
    EXPECT_EQ(ActiveStrands(), std::clamp(c.k / 2, 1, 6));
    EXPECT_EQ(Coins(), before + 3 * c.k);
    EXPECT_EQ(events_.count("OnStageSuccess"), 1) << "also with nothing to pay";
    EXPECT_NEAR(At("OnStageSuccess") - At("OnEndGameMoney"), 0.05f * 3 * c.k + 1.0f, Late(1));
}

// The counts sit on the edges: 4 and 5 on either side of the first step, 129 the last count that
// gives 25 by division, 130 the first that needs the cap (130 / 5 = 26).
INSTANTIATE_TEST_SUITE_P(Eaten, EndGamePayoutTest,
                         testing::Values(PayoutCase{0, 0}, PayoutCase{4, 0}, PayoutCase{5, 1},
                                         PayoutCase{129, 25}, PayoutCase{130, 25}, PayoutCase{500, 25}),
                         [](const testing::TestParamInfo<PayoutCase>& info) {
                             // Test names must be unique within the suite, so two cases may not
                             // share an eaten count.
                             return std::to_string(info.param.eaten) + "Eaten";
                         });

}  // namespace
