// The multiplier scale and the head's strands as the levels build them: the meter's climb to mark k, the
// marks it lights on the way, the payout it asks for, and the strands that stretch with it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/EndGameHeadParts.h"
#include "content/MultiplierScale.h"
#include "core/EventManager.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameMeter.h"
#include "endgame/EndGameMultiplier.h"
#include "endgame/EndGameNoodle.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Vector3;

// Drives the multiplier scale and the head's strands on their own, built by the level content code
// but without the rest of the game. The meter fixture builds a scale, listens for the payout event
// and notes its count, place and time; its tests call MoveTween and compare the marks and the
// payout with the index. The strand test builds a fresh head for each index and samples the rope
// value shortly before and just after the stretch should end. Climb and stretch both last 0.3 s a
// step, which keeps them together.
class MeterTest : public testing_support::WorldTest {
  protected:
    MeterTest() {
        meter_ = content::BuildMultiplierScale(GameObject::Create("Set")->transform(), {3, 0, 10}, 1.5f);
        // Each payout is appended, so comparing the whole vector also shows that the event came
        // once. The place and time are those of the latest one.
        subs_.Listen(EventManager::OnEndGameMoney, [this](int count, Vector3 from) {
            paid_.push_back(count);
            from_ = from;
            paidAt_ = world().time().time();
        });
        Frames(1);
    }
    // The index is not checked here, so k has to stay below the number of marks, 26.
    engine::TextLabel* Label(int k) {
        return meter_->MultiplierTransforms[static_cast<size_t>(k)]
            ->GetComponent<EndGameMultiplier>()
            ->MultiplierValue();
    }
    bool Lit(int k) { return Label(k)->color() == EndGameMultiplier::kActiveColor; }

    EndGameMeter* meter_ = nullptr;
    std::vector<int> paid_;
    Vector3 from_;
    float paidAt_ = -1.0f;
    engine::Subscriptions subs_;
};

TEST_F(MeterTest, TheMeterClimbsToItsMarkLightingEachOnTheWayAndAsksForThreeUnitsAStep) {
    ASSERT_EQ(meter_->MultiplierTransforms.size(), 26u);
    const float start = world().time().time();
    const Vector3 before = meter_->transform()->position();
    meter_->MoveTween(4);
    // Each mark passed starts to grow and turn green in turn, then goes back; the last one stays lit.
    std::vector<float> firstLit(6, -1.0f);
    // Ends at the payout, due after 1.2 s, or after 2 s, so a climb that never pays fails the next
    // assertion instead of looping forever.
    while (paid_.empty() && world().time().time() - start < 2.0f) {
        Frames(1);
        // A mark counts as lit from the first frame on which its colour and its size have both
        // visibly changed. The -1 means not yet, and keeps later frames from overwriting the time.
        for (int k = 0; k < 6; ++k)
            if (firstLit[k] < 0.0f && Label(k)->color().r < 0.9f &&
                Label(k)->transform()->localScale().x > 1.02f)
                firstLit[k] = world().time().time();
    }
    // Three units a step: 4 * 3 = 12.
    ASSERT_EQ(paid_, std::vector<int>{12});
    EXPECT_NEAR(paidAt_ - start, 0.3f * 4, 1.0f / 60.0f + 1e-3f);
    const Vector3 at = meter_->transform()->position();
    EXPECT_FLOAT_EQ(at.y, meter_->MultiplierTransforms[4]->position().y);
    EXPECT_NEAR(at.x, before.x, 1e-4f) << "only the height changes";
    EXPECT_NEAR(at.z, before.z, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(from_, at), 0.0f, 1e-4f) << "the payout starts where the meter stands";
    // Gives the last mark time to finish growing and the passed ones time to fade, since the
    // checks below compare the colours and sizes with their end values.
    Seconds(1.1f);
    EXPECT_TRUE(Lit(4));
    EXPECT_FLOAT_EQ(Label(4)->transform()->localScale().x, EndGameMultiplier::kActiveScale);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Label(k)->color(), EndGameMultiplier::kInactiveColor) << "mark " << k << " faded back";
        EXPECT_FLOAT_EQ(Label(k)->transform()->localScale().x, 1.0f);
    }
    EXPECT_FALSE(Lit(5));
    // Comparing each mark with the next covers mark 4 as well: its time must be later than that of
    // mark 3, so it cannot still be -1.
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(firstLit[k], 0.0f) << "mark " << k << " lit on the way";
        EXPECT_LT(firstLit[k], firstLit[k + 1]) << "marks light from the bottom up";
    }
    EXPECT_LT(firstLit[5], 0.0f) << "no mark above the meter's";
}

TEST_F(MeterTest, IndexZeroJumpsToTheFirstMarkAndPaysNothing) {
    meter_->MoveTween(0);
    Frames(2);
    // The event is still raised, with a count of 0, because the stage's completion hangs on it.
    EXPECT_EQ(paid_, std::vector<int>{0});
    EXPECT_FLOAT_EQ(meter_->transform()->position().y, meter_->MultiplierTransforms[0]->position().y);
    Seconds(1.1f);
    EXPECT_TRUE(Lit(0));
}

TEST_F(MeterTest, AnIndexWithoutAMarkStillPays) {
    // The marks run from 0 to 25, so 26 is the first index without one. The payout, 26 * 3 = 78,
    // is there without stepping a frame: it is raised inside the call.
    meter_->MoveTween(26);
    EXPECT_EQ(paid_, std::vector<int>{78});
    EXPECT_TRUE(log_.Contains("no mark for multiplier index 26"));
}

class StrandsTest : public testing_support::WorldTest {};

TEST_F(StrandsTest, TheIndexPicksHowManyStrandsStretchHowFarAndForHowLong) {
    struct Case {
        int k, strands;
        float ropePos;
    };
    // The rope end is 0.13 + 0.032 * k, so k = 5 gives 0.29 and k = 25 gives 0.93. Strands are k /
    // 2 rounded down, kept between 1 and 6.
    for (const Case& c : {Case{0, 1, 0.13f}, Case{1, 1, 0.162f}, Case{2, 1, 0.194f}, Case{3, 1, 0.226f},
                          Case{5, 2, 0.29f}, Case{12, 6, 0.514f}, Case{25, 6, 0.93f}}) {
        SCOPED_TRACE("k = " + std::to_string(c.k));
        EndGameHead* head = content::BuildEndGameHead(GameObject::Create("Spot")->transform(), {}, {});
        auto* noodle = head->GetComponentInChildren<EndGameNoodle>(true);
        ASSERT_EQ(noodle->Noodles.size(), 6u);
        Frames(1);
        noodle->SetNoodleCount(c.k / 2, c.k);
        int active = 0;
        for (GameObject* strand : noodle->Noodles) active += strand->activeSelf();
        EXPECT_EQ(active, c.strands);
        // The renderer list holds just the strands in use, not the six the head was built with.
        ASSERT_EQ(noodle->NoodleMeshRenderers.size(), static_cast<size_t>(c.strands));
        auto rope = [&](size_t i) {
            return noodle->NoodleMeshRenderers[i]->sharedMaterial()->GetFloat(EndGameNoodle::RopePos);
        };
        const float duration = 0.3f * static_cast<float>(c.k);
        if (c.k > 0) {
            // Stops two frames short of the end; the three frames run below then finish one frame
            // past it. For k = 0 there is no stretch to catch halfway.
            Seconds(duration - 2.0f / 60.0f);
            EXPECT_LT(rope(0), c.ropePos) << "still stretching";
            EXPECT_GT(rope(0), 0.0f);
        }
        Seconds(c.k > 0 ? 3.0f / 60.0f : 2.0f / 60.0f);
        for (size_t i = 0; i < noodle->NoodleMeshRenderers.size(); ++i) EXPECT_FLOAT_EQ(rope(i), c.ropePos);
        // Destroying the parent takes the head with it, and the frame after lets that happen
        // before the next case builds its own.
        Object::Destroy(head->transform()->parent()->gameObject());
        Frames(1);
    }
}

}  // namespace
