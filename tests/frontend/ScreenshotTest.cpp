// The renderer's demo scene, the no-display message and a clean quit, through the real executable.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "Screenshots.h"
#include "app/window/DemoScene.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshAnchors.h"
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
        camera->SetMinHorizontalFieldOfView(demo::kCameraMinHorizontalView);
    }
    std::pair<int, int> operator()(engine::Vector3 p) const {
        engine::Vector3 s = camera->WorldToScreenPoint(p);
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }
    engine::World world;
    engine::Camera* camera;
};

int Luminance(Pixel p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// Anything but the showcase's own (unlit, so exact) colour.
bool NotShowcase(Pixel p) {
    const engine::Color c = demo::kShowcase;
    return std::max({std::abs(p.r - static_cast<int>(c.r * 255)), std::abs(p.g - static_cast<int>(c.g * 255)),
                     std::abs(p.b - static_cast<int>(c.b * 255))}) > 45;
}

// The picture's box around a gun tier, from its mesh's box as the demo places it.
struct Box {
    int x0, y0, x1, y1;
};
Box GunBox(const Projector& project, int tier) {
    const engine::Bounds b = engine::Mesh::Named(engine::meshes::GunTierName(tier))->bounds();
    const engine::Matrix4x4 m =
        engine::Matrix4x4::TRS(demo::GunTierPosition(tier), engine::Quaternion::Euler(0, 90, 0),
                               engine::Vector3::one() * demo::kGunScale);
    Box box{kWidth, kHeight, 0, 0};
    const engine::Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i) {
        auto [x, y] =
            project(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
    }
    return box;
}

}  // namespace

TEST_F(ScreenshotTest, DemoSceneShowsItsObjectsInTheirColours) {
    Image img = Shoot("demo", 2.0f);
    ASSERT_FALSE(img.rgba.empty());

    std::set<int> colours;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4) {
            Pixel p = img.At(x, y);
            colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
        }
    EXPECT_GT(colours.size(), 60u) << "the picture is (nearly) blank";

    Projector project;
    using engine::Vector3;
    EXPECT_TRUE(Looks(img, {kWidth / 2, static_cast<int>(kHeight * (demo::kBannerHeightFraction + 0.02f))},
                      "the sky", [](Pixel p) { return p.b > 180 && p.b > p.r + 40; }));
    EXPECT_TRUE(Looks(img, project({-3.5f, 0, 2.5f}), "the track",
                      [](Pixel p) { return p.r > 190 && p.g > 110 && p.g < 220 && p.b < 160; }));
    EXPECT_TRUE(Looks(img, project({-6.5f, -0.35f, 10}), "the grass",
                      [](Pixel p) { return p.g > p.r + 20 && p.g > p.b + 30; }));
    EXPECT_FALSE(NotShowcase(img.At(project({0.0f, demo::kShowcaseTop, demo::kShowcaseZ - 0.9f}).first,
                                    project({0.0f, demo::kShowcaseTop, demo::kShowcaseZ - 0.9f}).second)))
        << "the showcase, unlit, is exactly its colour";

    EXPECT_TRUE(Looks(img, project(demo::kRedGatePosition + Vector3{0.6f, 0.3f, 0}), "the red gate",
                      [](Pixel p) { return p.r > p.g + 60 && p.r > p.b + 40; }));
    EXPECT_TRUE(Looks(img, project(demo::kGreenGatePosition + Vector3{0.6f, 0.3f, 0}), "the green gate",
                      [](Pixel p) { return p.g > p.r + 40 && p.g > p.b + 20; }));
    // The lower part of the bottle holds noodles (pale yellow), not the orange track behind it.
    EXPECT_TRUE(Looks(img, project(demo::kBottlePosition + Vector3{0, 0.3f, -0.4f}), "the bottle's noodles",
                      [](Pixel p) { return p.r > 150 && p.g * 10 > p.r * 8 && p.b < p.g; }));
    // The wall's hole shows the sandy track beyond it; the wall around it is yellow noodles.
    EXPECT_TRUE(Looks(img, project(demo::kWallHole), "the wall's hole",
                      [](Pixel p) { return p.r > 190 && p.b > p.g - 100; }));
    EXPECT_TRUE(Looks(img, project(demo::kWallHole + Vector3{0.0f, 1.05f, 0}), "the noodle wall",
                      [](Pixel p) { return p.r > 170 && p.g > 120 && p.b < p.g - 80; }));
    // The head's mouth is wide open: inside it, the red of the mouth and the tongue, not the face.
    EXPECT_TRUE(Looks(
        img,
        project(demo::kHeadPosition + Vector3{0, engine::meshes::kHeadJawHinge.y, -0.25f} * demo::kHeadScale),
        "the open mouth", [](Pixel p) { return p.r > p.g + 70 && p.r > 110; }));
    // A coin floating over the track casts its soft shadow straight down.
    const Vector3 coin = demo::kCoinPositions[0];
    const Pixel shadow = img.At(project({coin.x, 0, coin.z}).first, project({coin.x, 0, coin.z}).second);
    const Pixel bare =
        img.At(project({coin.x + 1.2f, 0, coin.z}).first, project({coin.x + 1.2f, 0, coin.z}).second);
    EXPECT_LT(Luminance(shadow) * 10, Luminance(bare) * 8)
        << "shadow rgb(" << shadow.r << ", " << shadow.g << ", " << shadow.b << ") beside rgb(" << bare.r
        << ", " << bare.g << ", " << bare.b << ")";

    // The banner is drawn on top, unlit: exactly its colour.
    Pixel banner = img.At(12, 12);
    EXPECT_NEAR(banner.r, demo::kBanner.r * 255, 3);
    EXPECT_NEAR(banner.g, demo::kBanner.g * 255, 3);
    EXPECT_NEAR(banner.b, demo::kBanner.b * 255, 3);
    const int titlePixels = img.Count(kWidth / 4, 0, kWidth * 3 / 4,
                                      static_cast<int>(kHeight * demo::kBannerHeightFraction), IsWhite);
    EXPECT_GT(titlePixels, 300) << "the banner's title is missing";

    // The green gate's value, white over the panel.
    auto [lx, ly] = project(demo::kGreenGatePosition + Vector3{0, demo::kGateSize.y * 0.55f, -0.1f});
    EXPECT_GT(img.Count(lx - 50, ly - 30, lx + 51, ly + 31, IsWhite), 150)
        << "the label \"" << demo::kGreenGateText << "\" is missing";
}

TEST_F(ScreenshotTest, EachGunTierCoversMoreOfThePictureThanTheLast) {
    Image img = Shoot("guns", 2.0f);
    ASSERT_FALSE(img.rgba.empty());
    Projector project;
    int last = 0;
    for (int tier = 0; tier < engine::meshes::kGunTierCount; ++tier) {
        const Box box = GunBox(project, tier);
        ASSERT_GE(box.x0, 0);
        ASSERT_LE(box.x1, kWidth) << "tier " << tier << " leaves the picture";
        // Seen against the plain showcase, every pixel in the gun's box that is not showcase is gun.
        const int area = img.Count(box.x0, box.y0, box.x1, box.y1, NotShowcase);
        EXPECT_GT(area, last * 11 / 10) << "tier " << tier;
        last = area;
    }
    EXPECT_GT(last, 2000) << "the biggest gun is plainly there";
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
