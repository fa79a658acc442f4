// Holes in machine walls: where their centres go, how large and how long they open, that the gun's hole is
// the last, and the bench variant.
#include <gtest/gtest.h>

#include "content/MachineBuilder.h"
#include "content/Scenes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Log.h"
#include "tests/track/TrackRig.h"
#include "track/MachineController.h"
#include "track/MachineNoodleWall.h"
#include "track/MachineWallShader.h"
#include "track/Test.h"

namespace {

using track_test::Vector3;

class WallHoleTest : public track_test::TrackTest {};

TEST_F(WallHoleTest, HoleCentresComeFromTheContactThroughTheWallsScaleAndPlace) {
    struct Case {
        Vector3 position, scale, contact, wallCentre, benchCentre;
    };
    // Only x depends on the scale. With the walls at x 0, y is the wall's y minus the contact's (0
    // - 1 = -1, even at y scale 2) and z is the contact's minus the wall's (49.8 - 50 = -0.2).
    const Case cases[] = {
        // At the origin, unit scale, hit at x 0: x from (0 - 4.3) / 3, turned round.
        {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {4.3f / 3, -1, 0}, {1.3f / 3, -1, 0}},
        // Half as wide: shift 2.15, divisor 2; the bench divides by 3 whatever the scale.
        {{0, 0, 50}, {0.5f, 2, 1}, {1, 1, 49.8f}, {0.575f, -1, -0.2f}, {-(1 - 0.65f) / 3, -1, -0.2f}},
        // Wider than 1: the divisor stays at 3.
        {{0, 0, 0}, {2, 1, 1}, {3, 0, 0}, {(8.6f - 3) / 3, 0, 0}, {-(3 - 2.6f) / 3, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Wall");
        go->transform()->SetPosition(c.position);
        go->transform()->SetLocalScale(c.scale);
        // Wall and bench share one object, so both formulas read the same transform and differ
        // only in their shift, 4.3 against 1.3 per unit of x scale, and their divisor.
        auto* wall = go->AddComponent<MachineWallShader>();
        // The leading colons are needed: inside a test body a plain Test names the googletest base
        // class.
        auto* bench = go->AddComponent<::Test>();
        SCOPED_TRACE(testing::Message() << "scale x " << c.scale.x << ", contact x " << c.contact.x);
        EXPECT_TRUE(engine::Approximately(wall->HolePosition(c.contact), c.wallCentre, 1e-4f));
        EXPECT_TRUE(engine::Approximately(bench->HolePosition(c.contact), c.benchCentre, 1e-4f));
    }
}

TEST_F(WallHoleTest, AProjectileOpensASmallShortHoleTheGunALargeOneAndThenTheWallIsDone) {
    Conveyor();
    content::MachinePlacement placement;
    placement.percent = 0.1;
    placement.walls = {{0, 0, 0.2, 0, 4}};  // z 20
    auto* machine = content::BuildMachine(placement, *track_, nullptr)->GetComponent<MachineController>();
    auto* wall = machine->WallsSettings[0].Walls[0]->GetComponentInChildren<MachineWallShader>();
    Frames(1);
    const std::shared_ptr<engine::Material> material = wall->Renderer->material();
    auto slider = [&] { return material->GetFloat(MachineWallShader::Slider()); };
    // Times from the hole's start to the slider's top and back to 0; frames sample the top within one.
    auto watch = [&](float seconds, float& top, float& closed) {
        const float start = world().time().time();
        float highest = 0;
        // -1 stands for never, so a hole that fails to open or close misses the expected times
        // below.
        top = closed = -1;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            const float t = world().time().time() - start;
            // Only a strict rise moves the time, so it stays at the first frame that showed the
            // highest value.
            if (slider() > highest) {
                highest = slider();
                top = t;
            }
            // The slider is also 0 before the hole opens, so closing counts only once it has
            // risen.
            if (highest > 0 && closed < 0 && slider() <= 0.0f) closed = t;
        }
        EXPECT_GT(highest, 0.85f);
    };

    Projectile* projectile = Shoot({1, 1, 18.5f});
    // The material lacks this property until a first hole is set, so its appearance marks the
    // frame of the hit, and the times measured by watch start there.
    ASSERT_TRUE(StepUntil([&] { return material->HasProperty(MachineWallShader::HitPointVector()); }, 1.0f));
    const engine::Vector4 hit = material->GetVector(MachineWallShader::HitPointVector());
    // The expected centre is worked out from the projectile's collider in the frame the hole
    // appears. Only x and y are compared; along z the shot moves about 0.17 a frame.
    const Vector3 expected = wall->HolePosition(
        projectile->GetComponent<engine::Collider>()->ClosestPoint(wall->transform()->position()));
    EXPECT_NEAR(hit.x, expected.x, 0.05f);
    EXPECT_NEAR(hit.y, expected.y, 0.05f);
    EXPECT_FLOAT_EQ(material->GetFloat(MachineWallShader::OuterRadius()), 0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat(MachineWallShader::CircleSize()), 1.5f);
    float top, closed;
    watch(0.8f, top, closed);
    // The tolerance is about two frames at 60 a second: one for the hit being noticed and one for
    // sampling the slider.
    EXPECT_NEAR(top, 0.3f, 0.035f);
    EXPECT_NEAR(closed, 0.6f, 0.035f);

    gun_test::GunRig rig(0.6f, 1.2f);
    engine::Transform* gun = Gun(rig);
    // The gun's box is 0.8 deep, so from here its front face reaches z 19.9, against the wall at z
    // 20.
    gun->SetPosition({0, 0, 19.5f});
    watch(1.2f, top, closed);
    EXPECT_TRUE(wall->didPlayerInteract());
    EXPECT_FLOAT_EQ(material->GetFloat(MachineWallShader::OuterRadius()), 1.3f);
    EXPECT_FLOAT_EQ(material->GetFloat(MachineWallShader::CircleSize()), 2.5f);
    EXPECT_NEAR(top, 0.5f, 0.035f);
    EXPECT_NEAR(closed, 1.0f, 0.035f);
    gun->SetPosition(track_test::kAway);

    const engine::Vector4 last = material->GetVector(MachineWallShader::HitPointVector());
    // This shot comes in at x -1 instead of 1. A hole made by it would have a centre of its own,
    // so an unchanged vector shows that the wall ignored it. The flight takes about 0.15 s of the
    // half second.
    Shoot({-1, 1, 18.5f});
    Seconds(0.5f);
    EXPECT_EQ(material->GetVector(MachineWallShader::HitPointVector()), last);
    EXPECT_EQ(slider(), 0.0f) << "no hole after the gun's";
}

class WallHoleBenchTest : public testing_support::WorldTest {};

TEST_F(WallHoleBenchTest, TheTestSceneOpensAOneSecondHoleForEveryPassOfItsMarkedBoxAndLogsIt) {
    // The switch is static and outlives the test's world, so it is turned off again after the last
    // frame.
    engine::Log::SetVerbose(true);
    content::RegisterBuildList(world());
    world().scenes().LoadSceneAsync(content::kTestScene);
    Frames(1);
    auto* bench = world().FindComponent<::Test>();
    ASSERT_NE(bench, nullptr);
    const std::shared_ptr<engine::Material> material = bench->Renderer->material();
    // An unmarked box in the wall makes no hole.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    plain->AddComponent<engine::BoxCollider>();
    float top = 0;
    int opened = 0;
    bool wasOpening = false;
    // Seven seconds at one pass every 2 s hold three full passes, hence the lower bound of 3.
    for (int i = 0; i < 7 * 60; ++i) {
        const float before = material->GetFloat(::Test::Slider());
        Frames(1);
        const float now = material->GetFloat(::Test::Slider());
        top = std::max(top, now);
        // A hole is counted on the first rising frame only: slider values 0, 0.1, 0.2, 0.1, 0, 0.1
        // make two openings, not three.
        const bool opening = now > before;
        opened += opening && !wasOpening;
        wasOpening = opening;
    }
    engine::Log::SetVerbose(false);
    EXPECT_GT(top, 0.95f);
    // Openings seen on the material and centres written to the log must pair up, so a hole that is
    // logged but not shown, or shown but not logged, fails here.
    EXPECT_EQ(opened, log_.Count(engine::LogLevel::Info, "hole centre"));
    EXPECT_GE(opened, 3) << "the box passes the wall every 2 s";
    EXPECT_FALSE(material->HasProperty(MachineWallShader::CircleSize()))
        << "the bench leaves the sizes alone";
}

}  // namespace
