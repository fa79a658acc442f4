// The real game through the window: the company logo at boot, the start screen, and a level being played.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "Screenshots.h"

using namespace frontend_test;

namespace {

class GameScreensTest : public ScreenshotFixture {};

bool IsSky(Pixel p) {
    return p.b > 170 && p.b > p.r + 30;
}
bool IsGreenButton(Pixel p) {
    return p.g > p.r + 25 && p.g > p.b;
}
// The sandy stripes of the track.
bool IsTrack(Pixel p) {
    return p.r > 200 && p.g > 120 && p.g < 235 && p.b < 170;
}

bool IsGold(Pixel p) {
    return p.r > 200 && p.g > 140 && p.b < 110;
}
bool IsGrass(Pixel p) {
    return p.g > p.r + 20 && p.g > p.b + 30;
}
// The gun's red body.
bool IsGun(Pixel p) {
    return p.r > 150 && p.r > p.g + 110 && p.r > p.b + 100;
}

}  // namespace

TEST_F(GameScreensTest, BootShowsTheCompanyLogo) {
    Image img = Shoot("logo", 1.5f, "");
    ASSERT_FALSE(img.rgba.empty());
    // One of the logo panels' dark backgrounds fills the screen, with the white logo and name on it.
    EXPECT_TRUE(Looks(img, {5, 5}, "the logo background",
                      [](Pixel p) { return p.r < 80 && p.g < 80 && p.b < 80 && p.r + p.g + p.b > 40; }));
    // The drawn logo: a gold badge with a dark bird on it, not a blank square.
    const int x0 = kWidth / 2 - 100, y0 = kHeight / 2 - 160, x1 = kWidth / 2 + 100, y1 = kHeight / 2 + 40;
    EXPECT_GT(img.Count(x0, y0, x1, y1, IsGold), 12000) << "the logo's badge";
    EXPECT_GT(img.Count(x0 + 40, y0 + 40, x1 - 40, y1 - 40, [](Pixel p) { return p.r + p.g + p.b < 200; }),
              3000)
        << "the bird on the badge";
    EXPECT_LT(img.Count(x0, y0, x1, y1, IsWhite), 8000) << "no blank white square";
    EXPECT_GT(img.Count(0, kHeight / 2 + 60, kWidth, kHeight / 2 + 170, IsWhite), 800) << "the company name";
}

TEST_F(GameScreensTest, StartScreenShowsTitleCoinsAndUpgradeButtons) {
    Image img = Shoot("start", 5.0f, "");
    ASSERT_FALSE(img.rgba.empty());
    EXPECT_TRUE(Looks(img, {kWidth / 2, kHeight * 2 / 5}, "the track behind the start screen", IsTrack));
    EXPECT_TRUE(Looks(img, {kWidth / 2, 8}, "the sky above the track", IsSky));
    EXPECT_GT(img.Count(60, 160, kWidth - 60, 250, IsWhite), 1500) << "the title";
    EXPECT_GT(img.Count(kWidth / 2, 0, kWidth, 100, IsGold), 300) << "the coin counter";
    EXPECT_TRUE(Looks(img, {105, 860}, "the income upgrade button", IsGreenButton));
}

TEST_F(GameScreensTest, AFirstPressStartsTheLevelAndTheHudTakesOver) {
    Image img = Shoot("run", 9.0f, "--press-at 6");
    ASSERT_FALSE(img.rgba.empty());
    EXPECT_FALSE(Looks(img, {105, 860}, "the income upgrade button", IsGreenButton))
        << "the start screen is gone";
    // The HUD: the level number and play time in white, the coin counter in gold, along the top.
    EXPECT_GT(img.Count(kWidth / 4, 0, kWidth * 3 / 4, kHeight / 5, IsWhite), 800) << "the HUD texts";
    EXPECT_GT(img.Count(kWidth / 2, 0, kWidth, kHeight / 8, IsGold), 300) << "the coin counter";
}

// The window's bot: no press scripted, yet by 9 s it has pressed the play area and the run is on.
TEST_F(GameScreensTest, TheBotStartsTheLevelInTheWindowToo) {
    Image img = Shoot("autoplay", 9.0f, "--autoplay");
    ASSERT_FALSE(img.rgba.empty());
    EXPECT_FALSE(Looks(img, {105, 860}, "the income upgrade button", IsGreenButton))
        << "the start screen is gone";
    EXPECT_GT(img.Count(kWidth / 4, 0, kWidth * 3 / 4, kHeight / 5, IsWhite), 800) << "the HUD texts";
}

TEST_F(GameScreensTest, TheTrackKeepsItsWholeWidthInViewFromNarrowToWideWindows) {
    const struct {
        int width, height;
    } windows[] = {{300, 1000}, {420, 980}, {540, 960}, {1280, 720}};  // narrower than 9:21 up to 16:9
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        // 1.2 s into the run: the gun has not reached the first gates, whose red would pass for its own.
        Image img = Shoot("run-" + std::to_string(w.width), 7.2f, "--press-at 6", w.width, w.height);
        ASSERT_FALSE(img.rgba.empty());
        // The gun, whole, well inside the picture.
        int top = img.height, bottom = -1, left = img.width, right = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (IsGun(img.At(x, y))) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        ASSERT_GE(bottom, 0) << "no gun in the picture";
        EXPECT_GT(left, img.width / 8);
        EXPECT_LT(right, img.width * 7 / 8);
        // At the gun's foot the track runs across on both sides of it, with lawn beyond both of its edges.
        const int row = bottom;
        const int gunWidth = right - left + 1;
        EXPECT_TRUE(Looks(img, {1, row}, "the lawn left of the track", IsGrass));
        EXPECT_TRUE(Looks(img, {img.width - 2, row}, "the lawn right of the track", IsGrass));
        EXPECT_TRUE(Looks(img, {std::max(0, left - gunWidth), row}, "the track left of the gun", IsTrack));
        EXPECT_TRUE(Looks(img, {std::min(img.width - 1, right + gunWidth), row}, "the track right of the gun",
                          IsTrack));
    }
}

namespace {

// Every file below `root` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), root).string()].assign(std::istreambuf_iterator<char>(in),
                                                                    std::istreambuf_iterator<char>());
        }
    return files;
}

bool IsPayableIncomeButton(Pixel p) {
    return std::abs(p.r - 0x3D) < 4 && std::abs(p.g - 0xBE) < 4 && std::abs(p.b - 0x5A) < 4;
}

}  // namespace

TEST_F(GameScreensTest, AScreenshotReadsTheDataFolderAndWritesNothing) {
    const fs::path data = dir_.path() / "saved";
    fs::create_directories(data);
    std::ofstream(data / "settings.json") << R"({"FakeLevel": 3, "LastLevel": 1, "LoginCount": 4})";
    std::ofstream(data / "Data_PlayerData.json") << R"({"CurrencyData":{"Coin":500.0}})";
    // No logout stamp yet, so no offline income covers the start screen; a play would write one on quit.
    std::ofstream(data / "analytics.jsonl") << R"({"event":"LevelStarted","level":1})"
                                            << "\n";
    const auto before = Snapshot(data);

    const fs::path png = dir_.path() / "look.png";
    RunResult r =
        RunGame("--screenshot '" + png.string() + "' --at 5 --data-dir '" + data.string() + "'", dir_.path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Snapshot(data), before) << "saves, settings, analytics and the logout stamp are as they were";
    // The saved 500 coins pay for the income upgrade: its button shows enabled.
    EXPECT_TRUE(Looks(LoadPng(png), {60, 850}, "the payable income button", IsPayableIncomeButton));

    // Without --data-dir the default folder is only read: it is not even made.
    const fs::path home = dir_.path() / "xdg";
    r = RunGame("--screenshot '" + png.string() + "' --at 1", dir_.path(),
                "XDG_DATA_HOME='" + home.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(home));
}
