// The window's input source, fed SDL events directly: pixel positions from the bottom-left, the mouse as
// pointer and finger 0, touch fingers from 1, keys as SDL keycodes.
#ifdef NOODLE_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "app/window/Keys.h"
#include "app/window/SdlInput.h"
#include "frontend/Screenshots.h"

// SDL's video start-up opens a D-Bus connection that libdbus keeps for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// Owns a hidden 540x960 window and the input source made for it. The helpers build SDL events by
// hand and pass them straight to HandleEvent, so SDL's queue plays no part; Sample then reads the
// state they left.
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!frontend_test::HaveDisplay())
            GTEST_SKIP() << "needs a display: ./test runs the suites under Xvfb";
        // Must precede SDL_Init, which would otherwise install its own SIGINT and SIGTERM handlers
        // in the test process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("input", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        input_ = std::make_unique<window::SdlInput>(window_);
    }
    void TearDown() override {
        // The input source was built on the window, so it goes first. TearDown also runs after a
        // skipped SetUp, when both are still null.
        input_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    engine::RawInput Sample() {
        engine::RawInput raw;
        input_->Sample(raw, 0.0);
        return raw;
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events use different members of the SDL_Event union, so the type
        // decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        input_->HandleEvent(e);
    }
    // `x` and `y` are fractions of the window from its top-left: (0.5, 0.25) means pixel (270,
    // 240), which Sample reports as (270, 720).
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input_->HandleEvent(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        input_->HandleEvent(e);
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<window::SdlInput> input_;
};

TEST_F(SdlInputTest, MouseIsThePointerAndFingerZeroWhilePressed) {
    Mouse(SDL_MOUSEMOTION, 100, 60);
    engine::RawInput raw = Sample();
    // SDL counts y from the top, so 60 in a 960 high window becomes 960 - 60 = 900.
    EXPECT_EQ(raw.mousePosition, (engine::Vector2{100, 900})) << "origin bottom-left";
    EXPECT_TRUE(raw.fingers.empty()) << "hovering is no touch";

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    Mouse(SDL_MOUSEMOTION, 140, 160);
    raw = Sample();
    EXPECT_TRUE(raw.buttons[0]);
    ASSERT_EQ(raw.fingers.size(), 1u);
    EXPECT_EQ(raw.fingers[0].id, window::SdlInput::kMouseFingerId);
    EXPECT_EQ(raw.fingers[0].position, (engine::Vector2{140, 800}));

    Mouse(SDL_MOUSEBUTTONUP, 140, 160);
    raw = Sample();
    EXPECT_FALSE(raw.buttons[0]);
    EXPECT_TRUE(raw.fingers.empty());
}

TEST_F(SdlInputTest, TouchFingersCountFromOneAndTheirMouseEchoMovesOnlyThePointer) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    // Stands for the mouse event SDL synthesizes from finger 77, at the same spot: 0.5 * 540 = 270
    // and 0.25 * 960 = 240.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f);
    engine::RawInput raw = Sample();
    ASSERT_EQ(raw.fingers.size(), 2u) << "the synthesized mouse adds no finger of its own";
    EXPECT_EQ(raw.fingers[0].id, 1);
    EXPECT_EQ(raw.fingers[0].position, (engine::Vector2{270, 720}));
    EXPECT_EQ(raw.fingers[1].id, 2);
    EXPECT_TRUE(raw.buttons[0]) << "a touch presses the primary pointer";

    Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f);
    Finger(SDL_FINGERUP, 78, 0.1f, 0.9f);
    raw = Sample();
    ASSERT_EQ(raw.fingers.size(), 1u);
    EXPECT_EQ(raw.fingers[0].id, 1);
    // 0.6 * 540 = 324, with a tolerance because 0.6f is not exact.
    EXPECT_NEAR(raw.fingers[0].position.x, 324.0f, 1e-3f);

    Finger(SDL_FINGERUP, 77, 0.6f, 0.25f);
    // Finger 77 was the last one down and must lift before 79 lands; only then does 79 get id 1
    // again.
    Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f);
    raw = Sample();
    ASSERT_EQ(raw.fingers.size(), 1u);
    EXPECT_EQ(raw.fingers[0].id, 1) << "ids start over once every finger has lifted";
}

TEST_F(SdlInputTest, KeysAreHeldUntilReleasedAndFocusLossLiftsEverything) {
    Key(SDL_KEYDOWN, SDLK_F3);
    engine::RawInput raw = Sample();
    EXPECT_NE(std::find(raw.keysHeld.begin(), raw.keysHeld.end(), window_keys::kKeyDebugPanel),
              raw.keysHeld.end());
    Key(SDL_KEYUP, SDLK_F3);
    EXPECT_TRUE(Sample().keysHeld.empty());

    Key(SDL_KEYDOWN, SDLK_a);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // No up events are sent for the key, the button or the finger, so ReleaseAll alone must clear
    // all three.
    input_->ReleaseAll();
    raw = Sample();
    EXPECT_TRUE(raw.keysHeld.empty());
    EXPECT_TRUE(raw.fingers.empty());
    EXPECT_FALSE(raw.buttons[0]);
}

}  // namespace
#endif
