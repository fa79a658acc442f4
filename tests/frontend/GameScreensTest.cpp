// The real game through the window: the company logo at boot, the start screen, and a level being played.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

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
bool IsTrack(Pixel p) { return p.r > 200 && p.g > 120 && p.g < 215 && p.b < 160; }

bool IsGold(Pixel p) {
    return p.r > 200 && p.g > 140 && p.b < 110;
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
