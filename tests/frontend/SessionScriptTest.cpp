// Session scripts: what a line may say, and how the player spreads events over frames so the game sees
// each key and each press for at least one frame.
#ifdef NOODLE_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "app/window/Keys.h"
#include "app/window/SessionScript.h"
#include "support/TestWorld.h"

namespace {

using window::SessionEvent;

class SessionScriptTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    std::vector<SessionEvent> Load(const std::string& text) {
        const auto file = dir_.path() / "session.txt";
        std::ofstream(file) << text;
        return window::LoadSessionScript(file);
    }
    // The SDL event types one frame pushed, in order.
    static std::vector<Uint32> Pushed() {
        std::vector<Uint32> types;
        SDL_Event e;
        while (SDL_PollEvent(&e)) types.push_back(e.type);
        return types;
    }

    testing_support::TempDir dir_;
};

TEST_F(SessionScriptTest, ShotAndResizeAreReadAndBadLinesNameTheirPlace) {
    const auto events = Load("1 shot start.png\n2 resize 300 1000 # narrow\n");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, SessionEvent::Kind::Shot);
    EXPECT_EQ(events[0].file, "start.png");
    EXPECT_EQ(events[1].kind, SessionEvent::Kind::Resize);
    EXPECT_EQ(events[1].x, 300);
    EXPECT_EQ(events[1].y, 1000);

    const std::pair<const char*, const char*> bad[] = {
        {"1 shot", "session.txt:1: shot needs a file name"},
        {"1 resize 300", "session.txt:1: resize needs a width and a height"},
        {"1 resize 20 1000", "session.txt:1: resize: sizes run from 64 to 8192"},
        {"1 key Q", "session.txt:1: unknown key 'Q' (F3 or Escape)"},
    };
    for (const auto& [line, message] : bad) {
        try {
            Load(line);
            ADD_FAILURE() << line << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(SessionScriptTest, AKeyIsHeldForAFrameAndAPressAndItsReleaseGetAFrameEach) {
    window::SessionPlayer player(
        Load("1 key F3\n1 press 10 10\n1 release\n1 shot a.png\n1 key F3\n"
             "2 resize 960 540\n"));
    EXPECT_TRUE(player.PushDue(0.5, 1).empty());
    EXPECT_TRUE(Pushed().empty()) << "nothing before its time";

    // Frame 1: the key goes down and the press with it; the release waits, and so does all after it.
    EXPECT_TRUE(player.PushDue(1.0, 1).empty());
    EXPECT_EQ(Pushed(), (std::vector<Uint32>{SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN}));
    // Frame 2: the key comes up, the release follows; the shot is the window's; the second key waits.
    const auto forHost = player.PushDue(1.0, 1);
    ASSERT_EQ(forHost.size(), 1u);
    EXPECT_EQ(forHost[0].file, "a.png");
    EXPECT_EQ(Pushed(), (std::vector<Uint32>{SDL_KEYUP, SDL_MOUSEBUTTONUP}));
    // Frames 3 and 4: the second key, down and up.
    EXPECT_TRUE(player.PushDue(1.0, 1).empty());
    EXPECT_EQ(Pushed(), (std::vector<Uint32>{SDL_KEYDOWN}));
    EXPECT_TRUE(player.PushDue(1.5, 1).empty());
    EXPECT_EQ(Pushed(), (std::vector<Uint32>{SDL_KEYUP}));
    const auto resize = player.PushDue(2.0, 1);
    ASSERT_EQ(resize.size(), 1u);
    EXPECT_EQ(resize[0].kind, SessionEvent::Kind::Resize);
}

}  // namespace
#endif
