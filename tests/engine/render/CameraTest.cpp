/*
 * Checks how a camera fits its view to the screen's shape and how the main camera is picked. The
 * fixture makes one camera with a 60 degree vertical view and a 50 degree horizontal floor, and
 * the first test changes the global Screen size and measures the view angle from that camera. The
 * second test ignores the screen: it tags, disables, deactivates and destroys cameras in turn and
 * asks after each step which one is main.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::WorldTest {
  protected:
    CameraTest() {
        camera_->SetFieldOfView(60.0f);
        camera_->SetMinHorizontalFieldOfView(50.0f);
    }
    // Screen is static and outlives the fixture, so a size set by one test would otherwise leak
    // into the next.
    ~CameraTest() override { Screen::Set(540, 960, 96); }
    Camera* camera_ = world().CreateGameObject("Camera")->AddComponent<Camera>();
};

// Half the horizontal view, in degrees, as the camera's conversions and projection see it.
float HalfWidthDegrees(const Camera& camera) {
    // The middle of the right screen edge at depth 1. Its x over z is the tangent of the half
    // width, which holds while the camera sits unturned at the origin.
    const Vector3 edge =
        camera.ScreenToWorldPoint({static_cast<float>(Screen::width()), Screen::height() * 0.5f, 1});
    const float byRay = std::atan2(edge.x, edge.z) * kRad2Deg;
    const Vector4 clip = camera.projectionMatrix() * Vector4{std::tan(byRay * kDeg2Rad), 0, 1, 1};
    EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-3f) << "projection and screen conversions agree";
    return byRay;
}

}  // namespace

TEST_F(CameraTest, ANarrowScreenWidensTheViewToKeepTheHorizontalFloor) {
    struct Case {
        int width, height;
        float halfWidth;  // degrees
        float vertical;   // the field of view used, degrees; 0: wider than set
    } cases[] = {
        {1920, 1080, 45.7f, 60.0f},  // 16:9: the set field of view already shows more than the floor
        {1080, 1920, 25.0f, 0.0f},   // 9:16
        {900, 2100, 25.0f, 0.0f},    // 9:21
        {300, 1000, 25.0f, 0.0f},
    };
    // The floor of 50 gives a half width of 25. At 9:16 a vertical view of 60 would show just
    // atan(tan 30 * 0.5625), about 18 degrees to each side, so it has to open to about 79.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::Set(c.width, c.height, 96);
        EXPECT_NEAR(HalfWidthDegrees(*camera_), c.halfWidth, 0.1f);
        if (c.vertical > 0)
            EXPECT_NEAR(camera_->effectiveFieldOfView(), c.vertical, 1e-3f);
        else
            EXPECT_GT(camera_->effectiveFieldOfView(), 60.0f);
        EXPECT_EQ(camera_->fieldOfView(), 60.0f) << "the set value is kept for blends and tweens";
    }
    Screen::Set(1080, 1920, 96);
    camera_->SetMinHorizontalFieldOfView(0.0f);
    EXPECT_EQ(camera_->effectiveFieldOfView(), 60.0f) << "no floor";
    EXPECT_EQ(world().CreateGameObject("Plain")->AddComponent<Camera>()->minHorizontalFieldOfView(), 0.0f)
        << "none unless asked for";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstMadeThatIsTaggedActiveEnabledAndOfThisWorld) {
    auto tagged = [&](const char* name) {
        GameObject* go = world().CreateGameObject(name);
        go->SetTag(Camera::kMainCameraTag);
        return go->AddComponent<Camera>();
    };
    EXPECT_EQ(Camera::main(), nullptr) << "the fixture's camera is not tagged";
    Camera* first = tagged("First");
    Camera* second = tagged("Second");
    Camera* onFirst = first->gameObject()->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first) << "creation order of the objects, then of their components";

    // Disabling a component passes over that camera alone, so the second one on the same object
    // takes its place; deactivating the object rules out both.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), onFirst);
    onFirst->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    {
        World other;
        EXPECT_EQ(Camera::main(), nullptr) << "another World's cameras are not its own";
    }
    Object::Destroy(second);
    EXPECT_EQ(Camera::main(), nullptr) << "a camera being destroyed no longer counts";
    Frames(1);
    first->gameObject()->SetActive(true);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}
