/*
 * Checks how CharacterMover finds the ground, climbs low steps, stops at walls and reports a
 * bumped head. Tests build solid geometry from boxes and add a kinematic capsule body whose
 * transform position is its feet. One step is CheckForGround followed by SetVelocity, which moves
 * the body at once by 0.02 s of travel, so the feet can be read straight after. What the check
 * found decides whether the move then puts the feet onto the ground.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/mover/CeilingDetector.h"
#include "engine/mover/CharacterMover.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

using engine::CharacterMover;
using engine::Quaternion;
using engine::Vector3;

namespace {

class CharacterMoverTest : public testing_support::WorldTest {
  protected:
    // size is the full extent: a box centred at y -0.5 and 1 high has its top at y 0. It is solid
    // and has no Rigidbody; tests that need a trigger or a body change it afterwards.
    engine::BoxCollider* Box(Vector3 centre, Vector3 size, Quaternion rotation = Quaternion::identity()) {
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->transform()->SetPosition(centre);
        go->transform()->SetRotation(rotation);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A body 1.7 m tall, radius 0.4, its bottom 0.25 m above its feet.
    CharacterMover* Body(Vector3 feet) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->transform()->SetPosition(feet);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.45f);
        // Half the height is 0.725, so the capsule spans 0.975 - 0.725 = 0.25 to 0.975 + 0.725 =
        // 1.7 above the feet.
        capsule->SetCenter({0.0f, 0.975f, 0.0f});
        ceiling_ = go->AddComponent<engine::CeilingDetector>();
        return go->AddComponent<CharacterMover>();
    }
    // One fixed step's worth of a controller: check, then move.
    void Step(CharacterMover* m, Vector3 velocity) {
        // Has to come before the move, which goes by the ground state found here.
        m->CheckForGround();
        m->SetVelocity(velocity);
    }
    Vector3 Feet(CharacterMover* m) { return m->transform()->position(); }

    // Set by Body, so it belongs to the body made last and is null until there is one.
    engine::CeilingDetector* ceiling_ = nullptr;
};

TEST_F(CharacterMoverTest, TheGroundIsFoundWithinTheSkinOrTheExtendedRange) {
    Box({0, -0.5f, 0}, {20, 1, 20});
    // Feet 0.2 above the floor are out of reach of the normal check but within the extended one.
    CharacterMover* m = Body({0, 0.2f, 0});
    m->CheckForGround();
    EXPECT_FALSE(m->IsGrounded());
    m->SetExtendSensorRange(true);
    m->CheckForGround();
    EXPECT_TRUE(m->IsGrounded());
    EXPECT_EQ(m->GetGroundNormal(), Vector3::up());
    // Grounded and not moving up, the feet go onto the ground.
    m->SetVelocity({1, 0, 0});
    EXPECT_NEAR(Feet(m).y, 0.0f, 1e-5f);
    EXPECT_NEAR(Feet(m).x, 0.02f, 1e-5f);
    // Moving up, they do not.
    m->CheckForGround();
    m->SetVelocity({0, 5, 0});
    // One step of 0.02 s at 5 units a second lifts the feet by 0.1.
    EXPECT_NEAR(Feet(m).y, 0.1f, 1e-5f);
}

TEST_F(CharacterMoverTest, ItWalksUpAStepButNotUpAWallAndReadsASlopesNormal) {
    Box({0, -0.5f, 0}, {40, 1, 40});
    Box({0, 0.1f, 3}, {4, 0.2f, 2});  // a 0.2 m step at z 2..4
    Box({10, 1, 3}, {4, 2, 2});       // a 2 m wall at z 2..4
    CharacterMover* onStep = Body({0, 0, 0});
    CharacterMover* atWall = Body({10, 0, 0});
    onStep->SetExtendSensorRange(true);
    atWall->SetExtendSensorRange(true);
    // 100 steps of 0.04 make up to 4 units: enough to get past z 3 on the step and to keep pushing
    // against the wall long after touching it.
    for (int i = 0; i < 100; ++i) {
        Step(onStep, {0, 0, 2});
        Step(atWall, {0, 0, 2});
    }
    EXPECT_GT(Feet(onStep).z, 3.0f);
    EXPECT_NEAR(Feet(onStep).y, 0.2f, 1e-4f);
    // The wall's near face is at z 2, and the capsule's radius of 0.4 stops the feet at 1.6.
    EXPECT_NEAR(Feet(atWall).z, 2.0f - 0.4f, 0.01f);
    EXPECT_NEAR(Feet(atWall).y, 0.0f, 1e-4f);

    const Quaternion tilt = Quaternion::Euler(-30.0f, 0.0f, 0.0f);
    Box({0, -0.5f, 20}, {4, 1, 10}, tilt);
    CharacterMover* onSlope = Body({0, 1, 20});
    onSlope->CheckForGround();
    EXPECT_FALSE(onSlope->IsGrounded());
    onSlope->SetExtendSensorRange(true);
    // Sinks 0.2 a step until a check finds the slope. The limit of 10 steps ends the loop if none
    // does, and the assertion after it then fails.
    for (int i = 0; i < 10 && !onSlope->IsGrounded(); ++i) Step(onSlope, {0, -10, 0});
    ASSERT_TRUE(onSlope->IsGrounded());
    EXPECT_NEAR(Vector3::Angle(onSlope->GetGroundNormal(), Vector3::up()), 30.0f, 0.01f);
}

TEST_F(CharacterMoverTest, AHeadBumpReachesTheCeilingDetectorAtTheNextCheck) {
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({0, 2.0f, 0}, {4, 0.2f, 4});  // its underside at 1.9
    Box({3, 1, 0}, {1, 2, 4});        // a wall: bumping into it is no ceiling
    CharacterMover* m = Body({0, 0, 0});
    m->SetVelocity({0, 10, 0});
    // The move brings the head from 1.7 up to the underside at 1.9, but the detector is not told
    // until the next CheckForGround.
    EXPECT_FALSE(ceiling_->HitCeiling());
    EXPECT_NEAR(Feet(m).y + 1.7f, 1.9f, 1e-4f);
    m->CheckForGround();
    EXPECT_TRUE(ceiling_->HitCeiling());
    // Clears the hit from the ceiling; left set, it would spoil the check that a wall does not
    // count as one.
    ceiling_->ResetFlags();
    for (int i = 0; i < 40; ++i) Step(m, {5, -10, 0});
    m->CheckForGround();
    // The wall is centred at x 3 and 1 wide, so its near face is at 2.5, and the radius of 0.4
    // leaves the feet at 2.1.
    EXPECT_NEAR(Feet(m).x, 3.0f - 0.5f - 0.4f, 0.01f);
    EXPECT_FALSE(ceiling_->HitCeiling());
}

TEST_F(CharacterMoverTest, TheGroundIsTheSolidBodilessCollidersOnItsLayers) {
    Box({0, -0.5f, 0}, {20, 1, 20});
    auto* trigger = Box({0, 0.5f, 5}, {2, 1, 2});
    trigger->SetIsTrigger(true);
    auto* moving = Box({0, 0.5f, -5}, {2, 1, 2});
    moving->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // Over the trigger and over the box with a body, the mover finds the floor below them.
    for (Vector3 at : {Vector3{0, 0, 5}, Vector3{0, 0, -5}}) {
        CharacterMover* m = Body(at + Vector3{0, 0.02f, 0});
        m->CheckForGround();
        EXPECT_TRUE(m->IsGrounded());
        // A ground point at y 0 is the floor; the top of either box would read 1.
        EXPECT_NEAR(m->GetGroundPoint().y, 0.0f, 1e-3f);
        engine::Object::DestroyImmediate(m->gameObject());
    }
    // Geometry on other layers is passed through.
    CharacterMover* m = Body({0, 0.02f, 0});
    // The floor was never put on layer 3, so the mover no longer finds it although the feet are
    // close enough.
    m->collisionLayers = engine::LayerMask::Of(3);
    m->CheckForGround();
    EXPECT_FALSE(m->IsGrounded());
}

}  // namespace
