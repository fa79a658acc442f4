/*
 * Checks the poses computed from an animator's latest trigger and a given time: a jaw that chomps
 * or stays open, and a gun that kicks back. The fixture fires a trigger and notes the world time,
 * and the tests then ask for the pose at chosen offsets from it. The time is an argument, so a
 * whole motion is sampled without running frames. Poses are judged by where they take known points
 * of the meshes, such as the jaw hinge and the muzzle.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/AnimatorPose.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshAnchors.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class AnimatorPoseTest : public testing_support::WorldTest {
  protected:
    // Fires `trigger` now and answers the time it was fired at.
    float Fire(const char* trigger) {
        animator_->SetTrigger(trigger);
        return world().time().time();
    }
    // This initializer runs after the base constructor and before SetUp, so the world must already
    // exist by the end of that constructor.
    Animator* animator_ = world().CreateGameObject("Head")->AddComponent<Animator>();
};

// Lowest height of the posed vertices. A mesh without vertices gives the starting value, 1e9.
float LowestY(const Mesh& mesh, const Matrix4x4& pose) {
    float lowest = 1e9f;
    for (const Vector3& v : mesh.vertices) lowest = std::min(lowest, pose.MultiplyPoint3x4(v).y);
    return lowest;
}

}  // namespace

TEST_F(AnimatorPoseTest, EatChompsOpenAndShutAndMouthUpOpensWideAndHolds) {
    EXPECT_EQ(JawOpening(*animator_, 0.0f), 0.0f) << "shut before any trigger";
    // Moves the clock off its starting time, so that offsets from the trigger differ from plain
    // world times.
    Frames(3);
    const float eat = Fire("Eat");
    // The opening follows half a sine wave: nothing at the start, full at half time, sin(45°) =
    // 0.7071 of it at a quarter, and shut at the end. Once the chomp is over the angle must be
    // exactly 0, hence the zero tolerance.
    struct Sample {
        float at, degrees, tolerance;
    } chomp[] = {
        {0.0f, 0.0f, 0.01f},
        {pose::kChompSeconds * 0.5f, pose::kChompDegrees, 0.01f},
        {pose::kChompSeconds * 0.25f, pose::kChompDegrees * 0.7071f, 0.05f},
        {pose::kChompSeconds, 0.0f, 0.01f},
        {pose::kChompSeconds + 1.0f, 0.0f, 0.0f},
    };
    for (const Sample& s : chomp)
        EXPECT_NEAR(JawOpening(*animator_, eat + s.at), s.degrees, s.tolerance) << s.at;

    // No frame runs between the triggers here, so they share one time. Which motion applies is
    // decided by the order of the calls, not by comparing times.
    const float up = Fire("MouthUp");
    EXPECT_NEAR(JawOpening(*animator_, up), 0.0f, 0.01f);
    const float halfway = JawOpening(*animator_, up + pose::kMouthUpSeconds * 0.5f);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, pose::kMouthUpDegrees);
    EXPECT_NEAR(JawOpening(*animator_, up + pose::kMouthUpSeconds), pose::kMouthUpDegrees, 0.01f);
    EXPECT_NEAR(JawOpening(*animator_, up + 30.0f), pose::kMouthUpDegrees, 0.01f) << "held";
    // A chomp after it closes the mouth again.
    const float again = Fire("Eat");
    EXPECT_NEAR(JawOpening(*animator_, again + pose::kChompSeconds + 0.1f), 0.0f, 0.01f);
}

TEST_F(AnimatorPoseTest, AnOpenMouthLiftsTheTopAndDropsTheJawWithoutSinkingTheChin) {
    auto top = Mesh::Named("HeadTop"), jaw = Mesh::Named("HeadJaw");
    // Here `up` is the moment the mouth has finished opening, not the moment of the trigger.
    const float up = Fire("MouthUp") + pose::kMouthUpSeconds;
    const Matrix4x4 topPose = AnimatorPose(*animator_, top.get(), up);
    const Matrix4x4 jawPose = AnimatorPose(*animator_, jaw.get(), up);
    // The front of the mouth, just above and below the hinge, parts; the hinge itself stays put.
    const Vector3 upperLip = meshes::kHeadJawHinge + Vector3{0, 0.01f, -0.9f};
    // The mouth faces -z, so both lips sit 0.9 in front of the hinge. At that distance a lift of
    // 0.3 takes a turn of roughly 19 degrees about it.
    const Vector3 lowerLip = meshes::kHeadJawHinge + Vector3{0, -0.02f, -0.9f};
    EXPECT_GT(topPose.MultiplyPoint3x4(upperLip).y, upperLip.y + 0.3f);
    EXPECT_LT(jawPose.MultiplyPoint3x4(lowerLip).y, lowerLip.y - 0.05f);
    EXPECT_TRUE(Approximately(topPose.MultiplyPoint3x4(meshes::kHeadJawHinge), meshes::kHeadJawHinge, 1e-4f));
    EXPECT_GT(LowestY(*jaw, jawPose), -0.06f) << "the chin may dip a little, not through the ground";
    // The whole-head mesh and other meshes under the same animator are left alone by the mouth.
    EXPECT_TRUE(
        Approximately(AnimatorPose(*animator_, Mesh::Named("Coin").get(), up).MultiplyPoint3x4({1, 2, 3}),
                      {1, 2, 3}, 1e-5f));
}

TEST_F(AnimatorPoseTest, ShootKicksTheGunBackAndItReturns) {
    auto gun = Mesh::Named("GunTier0");
    const float shot = Fire("Shoot");
    const Matrix4x4 kick = AnimatorPose(*animator_, gun.get(), shot);
    const Vector3 muzzle = kick.MultiplyPoint3x4(meshes::kGunMuzzle);
    // Back is -z. The kick is almost complete at the trigger time itself, unlike the mouth, which
    // starts from shut.
    EXPECT_LT(muzzle.z, meshes::kGunMuzzle.z - pose::kShootKick * 0.9f);
    EXPECT_GT(muzzle.y, meshes::kGunMuzzle.y) << "the muzzle climbs";
    // After kShootSeconds the muzzle is back at its rest position, so the pose leaves no lasting
    // offset.
    const Matrix4x4 later = AnimatorPose(*animator_, gun.get(), shot + pose::kShootSeconds);
    EXPECT_TRUE(Approximately(later.MultiplyPoint3x4(meshes::kGunMuzzle), meshes::kGunMuzzle, 1e-4f));
}
