/*
 * Checks which virtual camera drives the real one and how the picture moves between them. The
 * fixture puts the brain on the main camera's object and logs each activation as text; tests then
 * create virtual cameras, change priorities and run frames. A change of priority or active state
 * takes effect in the next frame, either as a cut or as a blend. Position along x and field of
 * view serve as the measure of blend progress.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class CameraBrainTest : public testing_support::WorldTest {
  protected:
    CameraBrainTest() {
        auto* go = GameObject::Create("camera");
        go->SetTag(Camera::kMainCameraTag);
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        brain->CameraActivated.AddListener([this](VirtualCamera* in, VirtualCamera* out) {
            // Either side may be null: the first activation has no outgoing camera and is logged
            // as "none".
            switches.push_back((in ? in->gameObject()->name() : "none") + " from " +
                               (out ? out->gameObject()->name() : "none"));
        });
    }
    VirtualCamera* Vcam(const std::string& name, Vector3 at, int priority, float fov = 60) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetLens({fov});
        return v;
    }
    float X() const { return camera->transform()->position().x; }

    Camera* camera;
    CameraBrain* brain;
    std::vector<std::string> switches;
};

TEST_F(CameraBrainTest, TheHighestPriorityActiveCameraWins) {
    // A cut shows the winner's full pose after one frame, so no blend blurs the checks.
    brain->SetDefaultBlend({BlendStyle::Cut, 0});
    auto* a = Vcam("a", {1, 0, 0}, 10);
    auto* b = Vcam("b", {2, 0, 0}, 12, 40);
    Vcam("c", {3, 0, 0}, 11);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    a->SetPriority(13);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
    a->gameObject()->SetActive(false);  // falls back to the next best
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 2);
    Vcam("d", {4, 0, 0}, 12);  // a tie goes to the camera activated last
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 4);
    // Camera "c" never appears: its priority of 11 is always beaten, and frames without a change
    // of winner log nothing.
    EXPECT_EQ(switches, (std::vector<std::string>{"b from none", "a from b", "b from a", "d from b"}));
}

TEST_F(CameraBrainTest, FollowAndLookAtTargetsFrameTheShot) {
    brain->SetDefaultBlend({BlendStyle::Cut, 0});
    auto* target = GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 10});
    auto* v = Vcam("v", {}, 10);
    v->SetFollow(target->transform());
    v->SetLookAt(target->transform());
    v->SetOffset({0, 3, -4});
    Frames(1);
    // The offset is added to the target's position: (0, 0, 10) + (0, 3, -4). From there the target
    // lies in direction (0, -3, 4).
    EXPECT_TRUE(Approximately(camera->transform()->position(), {0, 3, 6}));
    EXPECT_TRUE(Approximately(camera->transform()->forward(), Vector3(0, -3, 4).normalized()));
    Object::DestroyImmediate(target);  // targets are weak: the camera keeps its own pose
    Frames(1);
    // Back at the origin, where "v" was created, not at the last followed position.
    EXPECT_TRUE(Approximately(camera->transform()->position(), {0, 0, 0}));
}

TEST_F(CameraBrainTest, ASwitchBlendsOverTheSetTimeWithEaseInAndOut) {
    brain->SetDefaultBlend({BlendStyle::EaseInOut, 0.5f});
    Vcam("a", {0, 0, 0}, 11, 60);
    auto* b = Vcam("b", {10, 0, 0}, 10, 40);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0);  // the first camera is cut to
    b->SetPriority(12);
    Frames(1);  // the switch frame starts the blend
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(X(), 0, 1e-4f);
    // The expected curve: at 0.2 it gives 0.104, so x is 1.04 where a linear blend has 2; at 0.8
    // it gives 0.896, so x is 8.96 instead of 8.
    auto ease = [](float t) { return t * t * (3 - 2 * t); };
    Frames(6);  // 0.1 s of 0.5 s: well behind a linear blend
    EXPECT_NEAR(X(), 10 * ease(0.2f), 1e-3f);
    EXPECT_LT(X(), 10 * 0.2f);
    Frames(9);  // halfway
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 50, 1e-3f);
    Frames(9);  // 0.4 s: ahead of a linear blend
    EXPECT_NEAR(X(), 10 * ease(0.8f), 1e-3f);
    EXPECT_GT(X(), 8);
    // This completes 30 frames of 1/60 s after the switch frame, the full 0.5 s.
    Frames(6);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
}

TEST_F(CameraBrainTest, ASwitchMidBlendStartsFromWhereTheCameraIs) {
    brain->SetDefaultBlend({BlendStyle::Linear, 1.0f});
    auto* a = Vcam("a", {0, 0, 0}, 11);
    auto* b = Vcam("b", {12, 0, 0}, 10);
    // Lets "a" become the active camera first; otherwise "b" would be the first one and be cut to.
    Frames(1);
    b->SetPriority(12);
    // One frame starts the blend and 30 more cover half of its second.
    Frames(31);  // half way: x = 6
    EXPECT_NEAR(X(), 6, 1e-3f);
    a->SetPriority(13);
    Frames(31);
    // The new blend runs from 6 to 0 over a full second, so halfway is 3; starting from "b" at 12
    // would give 6.
    EXPECT_NEAR(X(), 3, 1e-3f);
    Frames(30);
    EXPECT_NEAR(X(), 0, 1e-4f);
}

}  // namespace
