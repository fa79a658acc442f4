// Runs the real executable under the test display (./test starts Xvfb with Mesa's software GL) and checks
// the pictures it writes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/window/DemoScene.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "support/TestWorld.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Pixel {
    int r, g, b;
};

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // x, y in pixels from the top-left, as the PNG stores them.
    Pixel At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

Image LoadPng(const fs::path& path) {
    Image img;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
    if (data) {
        img.rgba.assign(data, data + static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
        stbi_image_free(data);
    }
    return img;
}

std::string Executable() {
    return NOODLE_RUNNER_PATH;
}

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game with `args` (and `env` prefixed); stdout and stderr together in `output`. Leak checking is
// off in the child: the GL driver and the display libraries leave allocations behind at exit.
RunResult RunGame(const std::string& args, const fs::path& dir, const std::string& env = "") {
    const fs::path log = dir / "output.txt";
    const std::string cmd = "env ASAN_OPTIONS=detect_leaks=0 " + env + " '" + Executable() + "' " + args +
                            " > '" + log.string() + "' 2>&1";
    RunResult r;
    const int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    r.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

bool HaveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs a display: ./test runs the suites under Xvfb";
    }
    Image Shoot(const std::string& name, float at, const std::string& extra = "") {
        const fs::path png = dir_.path() / (name + ".png");
        RunResult r = RunGame("--demo-scene --screenshot '" + png.string() + "' --at " + std::to_string(at) +
                                  " --data-dir '" + (dir_.path() / "data").string() + "' " + extra,
                              dir_.path());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        Image img = LoadPng(png);
        EXPECT_EQ(img.width, kWidth) << r.output;
        EXPECT_EQ(img.height, kHeight);
        return img;
    }
    testing_support::TempDir dir_;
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

::testing::AssertionResult Looks(const Image& img, std::pair<int, int> at, const char* what,
                                 bool (*test)(Pixel)) {
    if (at.first < 0 || at.second < 0 || at.first >= img.width || at.second >= img.height)
        return ::testing::AssertionFailure() << what << " is off the picture";
    Pixel p = img.At(at.first, at.second);
    if (test(p)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at (" << at.first << ", " << at.second << ") is rgb("
                                         << p.r << ", " << p.g << ", " << p.b << ")";
}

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

#if __has_include("engine/ui/Canvas.h")
    // The banner is drawn on top, unlit: exactly its colour.
    Pixel banner = img.At(12, 12);
    EXPECT_NEAR(banner.r, demo::kBanner.r * 255, 3);
    EXPECT_NEAR(banner.g, demo::kBanner.g * 255, 3);
    EXPECT_NEAR(banner.b, demo::kBanner.b * 255, 3);
    int titlePixels = 0;
    for (int y = 0; y < static_cast<int>(kHeight * demo::kBannerHeightFraction); ++y)
        for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) {
            Pixel p = img.At(x, y);
            if (p.r > 235 && p.g > 235 && p.b > 235) ++titlePixels;
        }
    EXPECT_GT(titlePixels, 300) << "the banner's title is missing";
#endif

    // The world label: white glyph pixels around its projected position.
    auto [lx, ly] = project(demo::kLabelPosition);
    int white = 0;
    for (int y = ly - 30; y <= ly + 30; ++y)
        for (int x = lx - 40; x <= lx + 40; ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            Pixel p = img.At(x, y);
            if (p.r > 235 && p.g > 235 && p.b > 235) ++white;
        }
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

TEST(WindowWithoutDisplayTest, SaysSoAndPointsAtHeadless) {
    testing_support::TempDir dir;
    RunResult r = RunGame("--demo-scene --data-dir '" + (dir.path() / "data").string() + "'", dir.path(),
                          "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("cannot open the game window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}
