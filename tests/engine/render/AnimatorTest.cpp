/*
 * Checks the state an animator keeps for game code: triggers, named parameters, layers and the
 * root motion flag. Names and their hashes address the same entries, so the tests mix the two
 * forms. A trigger is pending until the next frame consumes it, while the record of the last one
 * and the counts live on.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "support/TestWorld.h"

using namespace engine;

class AnimatorTest : public testing_support::WorldTest {
  protected:
    Animator* animator_ = world().CreateGameObject("Gun")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, HashesAreStableAndDistinct) {
    // Joining the strings at run time puts the text in another buffer, so equal hashes show that
    // the characters count and not the address.
    EXPECT_EQ(Animator::StringToHash("Shoot"), Animator::StringToHash(std::string("Sho") + "ot"));
    EXPECT_NE(Animator::StringToHash("Shoot"), Animator::StringToHash("Idle"));
    // The basis is larger than the highest int, so the cast wraps it to -2128831035. Hashes can be
    // negative.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));  // FNV-1a offset basis
}

TEST_F(AnimatorTest, TriggerIsPendingUntilTheNextUpdateAndRemembered) {
    static const int shoot = Animator::StringToHash("Shoot");
    Frames(1);
    animator_->SetTrigger(shoot);
    EXPECT_TRUE(animator_->IsTriggerSet(shoot));
    EXPECT_EQ(animator_->lastTrigger(), shoot);
    // The trigger was set by number, and a hash cannot be reversed, so the name has to come from a
    // lookup.
    EXPECT_EQ(animator_->lastTriggerName(), "Shoot");
    EXPECT_FLOAT_EQ(animator_->lastTriggerTime(), world().time().time());
    Frames(1);
    EXPECT_FALSE(animator_->IsTriggerSet(shoot)) << "consumed by the state machine";
    EXPECT_EQ(animator_->lastTrigger(), shoot);

    animator_->SetTrigger("Idle");
    animator_->ResetTrigger("Idle");
    EXPECT_FALSE(animator_->IsTriggerSet(Animator::StringToHash("Idle")));
    animator_->SetTrigger(shoot);
    // Counts record calls to SetTrigger. Neither the frame that consumed the first "Shoot" nor the
    // reset of "Idle" lowers them: two for "Shoot", three in total.
    EXPECT_EQ(animator_->TriggerCount(shoot), 2);
    EXPECT_EQ(animator_->triggerCount(), 3);
}

TEST_F(AnimatorTest, ParametersDefaultToZeroAndKeepTheirValues) {
    // Reading a parameter that was never set gives false or zero and needs no declaration first.
    EXPECT_FALSE(animator_->GetBool("isGrounded"));
    EXPECT_EQ(animator_->GetFloat("Speed"), 0.0f);
    animator_->SetBool("isGrounded", true);
    animator_->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    animator_->SetInteger("Tier", 3);
    EXPECT_TRUE(animator_->GetBool(Animator::StringToHash("isGrounded")));
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator_->GetInteger("Tier"), 3);
}

TEST_F(AnimatorTest, LayersClampTheirWeightsAndIgnoreUnknownIndices) {
    // A new animator already has one layer, at full weight, so the added one comes after it.
    EXPECT_EQ(animator_->layerCount(), 1);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(0), 1.0f);
    const int upper = animator_->AddLayer("Upper");
    EXPECT_EQ(animator_->GetLayerIndex("Upper"), upper);
    EXPECT_EQ(animator_->GetLayerIndex("Nope"), -1);
    animator_->SetLayerWeight(upper, 1.7f);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(upper), 1.0f);
    animator_->SetLayerWeight(upper, -1.0f);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(upper), 0.0f);
    // Index 9 does not exist: the write is dropped, the weight reads as 0 and the name as empty.
    animator_->SetLayerWeight(9, 0.5f);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(9), 0.0f);
    EXPECT_EQ(animator_->GetLayerName(9), "");

    EXPECT_FALSE(animator_->applyRootMotion());
    animator_->SetApplyRootMotion(true);
    EXPECT_TRUE(animator_->applyRootMotion());
}
