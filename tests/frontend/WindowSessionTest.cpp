// A player's session in the real window, scripted as SDL events: press to start, drag to steer, F3,
// losing and regaining focus, closing. The game must end it with the progress on disk.
#include <gtest/gtest.h>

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
