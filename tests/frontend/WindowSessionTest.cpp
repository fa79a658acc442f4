// A player's session in the real window, scripted as SDL events: press to start, drag to steer, F3,
// losing and regaining focus, closing. The game must end it with the progress on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Screenshots.h"
#include "engine/io/AtomicFile.h"

namespace frontend_test {
namespace {

class WindowSessionTest : public ScreenshotFixture {};

TEST_F(WindowSessionTest, PressDragKeysFocusAndCloseEndWithTheProgressSaved) {
    const fs::path data = dir_.path() / "data";
    const fs::path script = dir_.path() / "session.txt";
    // The level is ready about 3 s after start; the press waits longer, for slow software rendering.
    std::ofstream(script) << "6.0 press 270 400\n"
                             "6.2 move 330 400\n"
                             "6.4 move 400 400\n"
                             "6.5 release\n"
                             "7.0 key F3\n"
                             "7.5 focus-lost\n"
                             "8.0 focus-gained\n"
                             "8.5 close\n";
    // A display of its own: on a shared one, windows of tests running beside it take the focus away.
    RunResult r = RunGame("--session '" + script.string() + "' --data-dir '" + data.string() + "'", dir_.path(),
                          "xvfb-run -a -s '-screen 0 1280x1024x24' timeout 60");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    auto analytics = engine::io::ReadFile(data / "analytics.jsonl");
    ASSERT_TRUE(analytics) << "the press reached the game\n" << r.output;
    EXPECT_NE(analytics->find("LevelStarted"), std::string::npos) << *analytics;
    auto player = engine::io::ReadFile(data / "Data_PlayerData.json");
    ASSERT_TRUE(player) << "the player record is written when the window closes";
    EXPECT_NE(player->find("Coin"), std::string::npos) << *player;
    EXPECT_TRUE(fs::exists(data / "Data_OfflineIncomeData.json")) << "the logout time is kept for offline income";
    EXPECT_TRUE(fs::exists(data / "settings.json"));
}

TEST_F(WindowSessionTest, ABadScriptIsReportedWithItsLine) {
    const fs::path script = dir_.path() / "bad.txt";
    std::ofstream(script) << "1.0 press 10 10\n2.0 jump\n";
    RunResult r = RunGame("--session '" + script.string() + "' --data-dir '" + (dir_.path() / "d").string() + "'",
                          dir_.path(), "timeout 60");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("bad.txt:2: unknown action 'jump'"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace frontend_test

namespace frontend_test {
namespace {

bool IsDebugButton(Pixel p) {
    return std::abs(p.r - 74) < 6 && std::abs(p.g - 74) < 6 && std::abs(p.b - 88) < 6;
}

TEST_F(WindowSessionTest, AKeyReachesTheGameAndShotsAndResizesFollowTheScript) {
    const fs::path script = dir_.path() / "session.txt";
    const fs::path debug = dir_.path() / "debug.png", wide = dir_.path() / "wide.png";
    std::ofstream(script) << "5.0 key F3\n"
                             "5.4 shot "
                          << debug.string()
                          << "\n"
                             "5.5 resize 960 540\n"
                             "6.0 shot "
                          << wide.string()
                          << "\n"
                             "6.2 close\n";
    RunResult r =
        RunGame("--session '" + script.string() + "' --data-dir '" + (dir_.path() / "data").string() + "'",
                dir_.path(), "xvfb-run -a -s '-screen 0 1280x1024x24' timeout 60");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    Image shown = LoadPng(debug);
    ASSERT_EQ(shown.width, kWidth) << r.output;
    ASSERT_EQ(shown.height, kHeight);
    // F3 opened the debug panel: its FAIL button, left of the bottom row.
    EXPECT_TRUE(Looks(shown, {45, 600}, "the debug panel's FAIL button", IsDebugButton));
    Image resized = LoadPng(wide);
    EXPECT_EQ(resized.width, 960);
    EXPECT_EQ(resized.height, 540);
}

// The sound card through SDL's dummy driver (a device that plays into nothing), and no device at all: the
// game plays either way, says once that it runs silent, and the pause screen's switch turns sound off.
TEST_F(WindowSessionTest, SoundPlaysOnADeviceOrRunsSilentAndThePauseScreenSwitchesItOff) {
    struct Case {
        const char* driver;
        int silentLines;
    };
    for (const Case c : {Case{"dummy", 0}, Case{"nosuchdriver", 1}}) {
        const fs::path data = dir_.path() / (std::string("data-") + c.driver);
        const fs::path script = dir_.path() / "sound.txt";
        // The switch sits below the pause screen's "Esc to resume", at the middle of a 540x960 window.
        std::ofstream(script) << "4.0 press 270 400\n4.1 release\n5.0 key Escape\n5.3 press 270 620\n"
                                 "5.4 release\n5.6 key Escape\n6.0 close\n";
        RunResult r =
            RunGame("--session '" + script.string() + "' --data-dir '" + data.string() + "'", dir_.path(),
                    std::string("SDL_AUDIODRIVER=") + c.driver +
                        " xvfb-run -a -s '-screen 0 1280x1024x24' timeout 60");
        EXPECT_EQ(r.exitCode, 0) << c.driver << "\n" << r.output;
        int silent = 0;
        for (size_t at = r.output.find("runs silent"); at != std::string::npos;
             at = r.output.find("runs silent", at + 1))
            ++silent;
        EXPECT_EQ(silent, c.silentLines) << c.driver << "\n" << r.output;
        auto settings = engine::io::ReadFile(data / "settings.json");
        ASSERT_TRUE(settings) << c.driver;
        EXPECT_NE(settings->find("\"SoundStatus\": 0"), std::string::npos) << c.driver << "\n" << *settings;
    }
}

}  // namespace
}  // namespace frontend_test
