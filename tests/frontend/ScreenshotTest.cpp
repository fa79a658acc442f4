// The renderer's demo scene, the no-display message and a clean quit, through the real executable.
#include <set>
#include <string>

#include "Screenshots.h"
#include "app/window/DemoScene.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

using namespace frontend_test;

namespace {

class ScreenshotTest : public ScreenshotFixture {
  protected:
    Image Shoot(const std::string& name, float at, const std::string& extra = "") {
        return ScreenshotFixture::Shoot(name, at, "--demo-scene " + extra);
    }
};

// Where a world point of the demo scene lands in the picture (top-left origin).
struct Projector {
    Projector() {
        engine::Screen::Set(kWidth, kHeight, 96);
        engine::GameObject* go = world.CreateGameObject("Camera");
        go->transform()->SetPosition(demo::kCameraPosition);
        go->transform()->LookAt(demo::kCameraLookAt);
        camera = go->AddComponent<engine::Camera>();
        camera->SetFieldOfView(demo::kCameraFieldOfView);
    }
    std::pair<int, int> operator()(engine::Vector3 p) const {
        engine::Vector3 s = camera->WorldToScreenPoint(p);
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }
    engine::World world;
    engine::Camera* camera;
};

}  // namespace

TEST_F(ScreenshotTest, DemoSceneShowsItsObjectsInTheirColours) {
    Image img = Shoot("demo", 1.0f);
    ASSERT_FALSE(img.rgba.empty());

    std::set<int> colours;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4) {
            Pixel p = img.At(x, y);
            colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
        }
    EXPECT_GT(colours.size(), 40u) << "the picture is (nearly) blank";

    Projector project;
    using engine::Vector3;
    EXPECT_TRUE(Looks(img, {kWidth / 2, kHeight / 5}, "the sky",
                      [](Pixel p) { return p.b > 180 && p.b > p.r + 40; }));
    EXPECT_TRUE(Looks(img, project({-1.5f, 0, 2}), "the track",
                      [](Pixel p) { return p.r > 190 && p.g > 110 && p.g < 200 && p.b < 130; }));
    EXPECT_TRUE(Looks(img, project({-4.5f, -0.2f, 14}), "the grass",
                      [](Pixel p) { return p.g > p.r + 20 && p.g > p.b + 40; }));
    EXPECT_TRUE(Looks(img, project(demo::kCubePosition + Vector3{0, 0, -0.5f}), "the cube",
                      [](Pixel p) { return p.r > 150 && p.g < 110 && p.b > 60 && p.b < 150; }));
    EXPECT_TRUE(Looks(img, project(demo::kGunPosition + Vector3{0.12f, 0.15f, -0.4f}), "the gun",
                      [](Pixel p) { return p.r > 150 && p.g > 120 && p.b < 90; }));
    // The lower part of the bottle holds noodles (pale yellow), not the orange track behind it.
    EXPECT_TRUE(Looks(img, project(demo::kBottlePosition + Vector3{0, 0.3f, -0.4f}), "the bottle's noodles",
                      [](Pixel p) { return p.r > 150 && p.g * 10 > p.r * 8 && p.b < p.g; }));

    // The wall is violet, and its open hole shows the track behind it.
    const Vector3 wallFront = demo::kWallPosition + Vector3{0, 0, -0.15f};
    EXPECT_TRUE(Looks(img, project(wallFront + Vector3{1.5f, 0.8f, 0}), "the wall",
                      [](Pixel p) { return p.b > p.r + 30 && p.b > p.g + 60; }));
    EXPECT_TRUE(
        Looks(img, project(wallFront), "the wall's hole", [](Pixel p) { return p.r > 190 && p.b < 130; }));

    // The banner is drawn on top, unlit: exactly its colour.
    Pixel banner = img.At(12, 12);
    EXPECT_NEAR(banner.r, demo::kBanner.r * 255, 3);
    EXPECT_NEAR(banner.g, demo::kBanner.g * 255, 3);
    EXPECT_NEAR(banner.b, demo::kBanner.b * 255, 3);
    const int titlePixels = img.Count(kWidth / 4, 0, kWidth * 3 / 4,
                                      static_cast<int>(kHeight * demo::kBannerHeightFraction), IsWhite);
    EXPECT_GT(titlePixels, 300) << "the banner's title is missing";

    // The world label: white glyph pixels around its projected position.
    auto [lx, ly] = project(demo::kLabelPosition);
    const int white = img.Count(lx - 40, ly - 30, lx + 41, ly + 31, IsWhite);
    EXPECT_GT(white, 150) << "the label \"" << demo::kLabelText << "\" is missing";
}

TEST_F(ScreenshotTest, SameSeedSamePicture) {
    Image a = Shoot("a", 0.5f, "--seed 3");
    Image b = Shoot("b", 0.5f, "--seed 3");
    ASSERT_FALSE(a.rgba.empty());
    EXPECT_TRUE(a.rgba == b.rgba);
}

TEST_F(ScreenshotTest, TerminationQuitsCleanly) {
    // The window runs until SIGTERM; the host then sends the quit notification and exits normally.
    RunResult r = RunGame("--demo-scene --data-dir '" + (dir_.path() / "data").string() + "'", dir_.path(),
                          "timeout --preserve-status -s TERM 3");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// SDL would fall back to a driver that shows nothing; the game must not run there unseen.
TEST(WindowWithoutDisplayTest, SaysSoAndPointsAtHeadless) {
    testing_support::TempDir dir;
    RunResult r = RunGame("--demo-scene --data-dir '" + (dir.path() / "data").string() + "'", dir.path(),
                          "DISPLAY= WAYLAND_DISPLAY= timeout 60");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("cannot open the game window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}
