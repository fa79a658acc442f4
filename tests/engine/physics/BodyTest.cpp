/*
 * Checks how rigid bodies respond to gravity, forces, frozen axes and kinematic moves, and which
 * messages colliders send when they touch, overlap or part. A test places boxes and bodies,
 * advances time by seconds, frames or a single physics step, then compares positions and
 * velocities with values that follow from the geometry. Recorder components write messages into
 * the fixture's log as owner, verb and other object, so the log shows both what was reported and
 * in which order.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

using namespace engine;
using physics_test::MakeBox;
using physics_test::Recorder;

namespace {

class BodyTest : public testing_support::WorldTest {
  protected:
    std::vector<std::string> log;
};

TEST_F(BodyTest, DynamicBodiesFallLandOnASolidBoxAndRestOnIt) {
    // Centred at -0.5 and 1 high, the floor has its top at y = 0, so the height a body rests at
    // equals the distance from its centre to its underside: 0.5 for the unit box, 0.25 for the
    // sphere.
    MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10}, false)->AddComponent<Recorder>(&log);
    struct Case {
        const char* name;
        void (*add)(GameObject*);
        float restY;
    } cases[] = {
        {"box", [](GameObject* g) { g->AddComponent<BoxCollider>(); }, 0.5f},
        {"sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.25f); }, 0.25f},
        {"capsule", [](GameObject* g) { g->AddComponent<CapsuleCollider>(); }, 1.0f},
    };
    std::vector<Rigidbody*> bodies;
    // The bodies start at x = -3, 0 and 3, far enough apart not to touch and within the floor,
    // which reaches from -5 to 5.
    float x = -3;
    for (const Case& c : cases) {
        auto* go = GameObject::Create(c.name);
        go->transform()->SetPosition({x, 3, 0});
        x += 3;
        c.add(go);
        bodies.push_back(go->AddComponent<Rigidbody>());
    }
    Seconds(3.0f);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(bodies[i]->position().y, cases[i].restY, 0.02f);
        EXPECT_NEAR(bodies[i]->velocity().y, 0.0f, 0.05f);
    }
    // One contact message each way per body, when it lands; none while it rests.
    EXPECT_EQ(std::count(log.begin(), log.end(), "floor collided box"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "floor collided sphere"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "floor collided capsule"), 1);
}

TEST_F(BodyTest, ImpulseDividesByMassAndVelocityChangeDoesNot) {
    auto* body = GameObject::Create("b")->AddComponent<Rigidbody>();
    body->SetMass(4.0f);
    body->AddForce({8, 0, 0}, ForceMode::Impulse);
    // 8 / 4 = 2, visible at once without a step. The velocity change below skips the mass and adds
    // its 8 in full, giving 10.
    EXPECT_EQ(body->velocity(), Vector3(2, 0, 0));
    body->AddForce({8, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(body->velocity(), Vector3(10, 0, 0));
    // A force acts over one step: F/m * dt.
    body->SetUseGravity(false);
    // Clears the 10 left from above, so that the result comes from the force alone.
    body->SetVelocity({});
    body->AddForce({200, 0, 0}, ForceMode::Force);
    // Steps the physics directly so that dt is exactly 0.02: 200 / 4 * 0.02 = 1.
    world().GetSystem<PhysicsWorld>().Step(0.02f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, FrozenAxesStayFrozen) {
    auto* go = GameObject::Create("b");
    go->transform()->SetPosition({1, 2, 3});
    auto* body = go->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotation);
    // Pins the numeric value of the combined flags, so renumbering any of them fails here.
    EXPECT_EQ(body->constraints(), 122u);
    body->AddForce({5, 5, 5}, ForceMode::VelocityChange);
    body->SetAngularVelocity({1, 2, 3});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(body->position().x, 1.0f);
    EXPECT_FLOAT_EQ(body->position().z, 3.0f);
    // The free axis must move, which tells frozen axes apart from a body that is not simulated at
    // all.
    EXPECT_NE(body->position().y, 2.0f);
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(body->velocity().z, 0.0f);
    EXPECT_TRUE(Approximately(go->transform()->rotation(), Quaternion::identity()));
}

TEST_F(BodyTest, KinematicBodiesIgnoreGravityAndTakeMovedPoses) {
    auto* go = GameObject::Create("k");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->MovePosition({0, 0, 4});
    Seconds(0.2f);
    // Exact equality also covers y: any pull of gravity during the 0.2 s would show.
    EXPECT_EQ(body->position(), Vector3(0, 0, 4));
    // A move asked for while the object is inactive waits for it to come back.
    go->SetActive(false);
    body->MovePosition({0, 0, 6});
    Seconds(0.2f);
    go->SetActive(true);
    Seconds(0.2f);
    EXPECT_EQ(body->position(), Vector3(0, 0, 6));
    // Turning kinematic off hands the body to gravity.
    body->SetIsKinematic(false);
    Seconds(0.2f);
    // The body has no collider and the scene no floor, so it simply drops from y = 0.
    EXPECT_LT(body->position().y, 0.0f);
}

// A body pushed out of the floor carries its trigger out of a thin trigger slab in the same step: the
// slab, overlapped only before the push, hears nothing.
TEST_F(BodyTest, ATriggerPushedOutWithItsBodyIsTestedWhereItEndsUp) {
    MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10}, false);
    // The slab spans y = -0.34 to -0.30. The trigger on the body is 1.3 high, so its underside
    // starts at 0.3 - 0.65 = -0.35, inside the slab, and ends at 0.5 - 0.65 = -0.15, clear of it.
    MakeBox("slab", {0, -0.32f, 0}, {10, 0.04f, 10}, true)->AddComponent<Recorder>(&log);
    auto* go = MakeBox("body", {0, 0.3f, 0}, {1, 1, 1}, false);
    auto* reach = go->AddComponent<BoxCollider>();
    reach->SetSize({1, 1.3f, 1});
    reach->SetIsTrigger(true);
    auto* body = go->AddComponent<Rigidbody>();
    Seconds(0.1f);
    EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
    EXPECT_EQ(log, std::vector<std::string>{});
}

// The runner's jump: a kinematic trigger becomes a dynamic solid body while it overlaps the floor.
TEST_F(BodyTest, ATriggerTurningSolidLeavesThenCollides) {
    MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10}, false)->AddComponent<Recorder>(&log);
    // Centred at 0.4 with a half height of 0.5, the runner reaches 0.1 into the floor from the
    // start.
    auto* runner = MakeBox("runner", {0, 0.4f, 0}, {1, 1, 1}, true);
    runner->AddComponent<Recorder>(&log);
    auto* body = runner->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Frames(3);
    // Three frames of steady overlap give one message each way, because entering is reported only
    // when the overlap begins.
    EXPECT_EQ(log, (std::vector<std::string>{"floor entered runner", "runner entered floor"}));
    log.clear();
    // The overlap itself does not end here; only its kind changes. The old trigger contact is
    // therefore closed with "left" on both sides before the solid one is reported as a collision.
    runner->GetComponent<Collider>()->SetIsTrigger(false);
    body->SetIsKinematic(false);
    Seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"floor left runner", "runner left floor",
                                             "floor collided runner", "runner collided floor"}));
    EXPECT_NEAR(body->position().y, 0.5f, 0.02f);  // pushed out and resting on top
}

}  // namespace
