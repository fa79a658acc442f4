/*
 * Opens the game window, runs the world in it and turns the way it ended into an exit code; a
 * build without window support gets only a RunWindow that prints a message. Host::Run leads: it
 * locks the data folder, opens window and renderers, starts the world, and then either simulates
 * up to one screenshot or loops over events, step, drawing and swap. Esc and lost focus combine
 * into one paused state, which stops the stepping but not the drawing. Teardown order matters:
 * world, sound, GL objects, context, window, SDL.
 */
#include "WindowOptions.h"
#include "app/GameStart.h"
#include "app/QuitSignal.h"

#include <optional>

#include <cstdio>

#ifndef NOODLE_HAVE_WINDOW

namespace window {

int RunWindow(WindowOptions) {
    std::fprintf(stderr,
                 "noodle-runner: this build has no window front-end (SDL2 or libepoxy were missing).\n"
                 "Run with --headless to play without a window.\n");
    // The same code that Host::Run returns when the window cannot be opened.
    return 2;
}

}  // namespace window

#else

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FontAtlas.h"
#include "Keys.h"
#include "PauseScreen.h"
#include "SceneRenderer.h"
#include "ScratchDataFolder.h"
#include "SdlInput.h"
#include "SessionScript.h"
#include "SpriteBatch.h"
#include "UiRenderer.h"
#include "bot/Bot.h"
#include "content/GameSounds.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/World.h"
#include "engine/sdk/Haptics.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "engine/ui/Screen.h"
#include "ui/DebugPanel.h"

// The game's debug panel listens for the key the window reports for F3.
static_assert(window_keys::kKeyDebugPanel == Orv::UI::DebugPanel::kToggleKey);

namespace window {

namespace {

// Fixed paths: when loading the fonts fails, Open gives up and names the package to install.
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void SayNoWindow(const std::string& why) {
    std::fprintf(
        stderr,
        "noodle-runner: cannot open the game window: %s\n"
        "Run with --headless to play without a window (./play does this when there is no display).\n",
        why.c_str());
}

// Writes the pixels of the framebuffer being read (w x h from the bottom-left) as an opaque PNG.
bool WritePng(const std::string& path, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // No padding between rows, so the pixels fill exactly w * h * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom to top; PNG rows top to bottom. The image is opaque whatever the blend left.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // Row y of the PNG comes from GL row h - 1 - y: with h = 3, the top row is GL row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(row)) != 0;
}

// Frame-time statistics printed once a second with --stats, and as a summary at the end.
class FrameStats {
  public:
    // samples_ holds the frames since the last printed line, all_ those of the whole run; the draw
    // count is just the latest frame's.
    void Add(double ms, int drawCalls) {
        samples_.push_back(ms);
        all_.push_back(ms);
        draws_ = drawCalls;
    }
    void MaybePrint(double now) {
        // `now` counts seconds from the start of the loop, so the first line appears after about a
        // second.
        if (now - lastPrint_ < 1.0 || samples_.empty()) return;
        Print("frames", samples_);
        samples_.clear();
        lastPrint_ = now;
    }
    void Summary() const {
        if (!all_.empty()) Print("total", all_);
    }

  private:
    // Takes a copy because it sorts. The list must not be empty, which both callers check: the
    // average divides by its size and front() needs an element.
    void Print(const char* what, std::vector<double> v) const {
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double x : v) sum += x;
        const double avg = sum / static_cast<double>(v.size());
        // The p95 value is picked by index: for 60 samples 60 * 95 / 100 = 57, the third largest.
        std::printf(
            "noodle-runner: %s %zu, avg %.2f ms (%.0f fps), min %.2f, p95 %.2f, max %.2f ms, %d draws\n",
            what, v.size(), avg, avg > 0 ? 1000.0 / avg : 0.0, v.front(),
            v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back(), draws_);
        // Without this the lines would wait in the buffer when the output goes to a pipe or a
        // file.
        std::fflush(stdout);
    }
    std::vector<double> samples_, all_;
    double lastPrint_ = 0;
    int draws_ = 0;
};

// Owns the window, the GL context, the renderers and the world. The private methods count on Run's
// order: Open first, then world_ and input_, and only then events and drawing.
class Host {
  public:
    explicit Host(WindowOptions options) : options_(std::move(options)) {}
    // Covers the early returns of Run; after a full run Close has already happened and finds
    // nothing left to release.
    ~Host() { Close(); }

    int Run();

  private:
    bool Open(std::string& error);
    void Close();
    void UpdateScreen();
    void HandleEvent(const SDL_Event& e);
    void SetPaused(bool esc, bool focusLost);
    void Render(int width, int height);
    void DrawStatsOverlay(int width, int height);
    engine::Vector2 DrawablePoint(int x, int y) const;
    int TakeScreenshot();
    void WriteSessionShot(const std::string& path);
    void ToggleFullscreen();

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    // Set once SDL_Init has succeeded, so that Close calls SDL_Quit only then.
    bool sdlStarted_ = false;
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<SdlInput> input_;
    std::unique_ptr<SpriteBatch> batch_;
    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    // The shortest frame when vsync does not set the pace, about 16.7 ms.
    static constexpr double kMinFrameSeconds = 1.0 / 60.0;
    bool vsync_ = false;
    bool quit_ = false;
    // The two reasons to pause are kept apart, so regaining focus does not lift a pause made with
    // Esc; paused_ is true while either holds.
    bool escPaused_ = false;
    bool focusLost_ = false;
    bool paused_ = false;
    // Asks the loop to start its frame timing afresh, which makes the next step's delta 0.
    bool resetClock_ = false;
    // In framebuffer pixels, which can be more than the window's own units on a high-DPI display.
    int drawableWidth_ = 0, drawableHeight_ = 0;
    double overlayFrameMs_ = 0;  // smoothed, for the --stats overlay
    int frameDrawCalls_ = 0;     // GL draw calls of the last frame's scene and UI
};

bool Host::Open(std::string& error) {
    // SDL leaves SIGINT and SIGTERM alone, so the handlers that Run installs keep them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches also arrive as mouse events, but the mouse makes no touch events, so one click is
    // not reported twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    sdlStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; playing there would run unseen. A
    // screenshot needs no screen, so it may use them.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && options_.screenshotPath.empty()) {
        error = "no display (SDL found only its \"" + driver + "\" video driver)";
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const bool screenshot = !options_.screenshotPath.empty();
    // A screenshot keeps its window hidden and ignores the fullscreen option.
    if (screenshot) flags |= SDL_WINDOW_HIDDEN;
    if (options_.fullscreen && !screenshot) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Noodle Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        error = std::string("the window could not be created (") + SDL_GetError() + ")";
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("OpenGL 3.3 core is not available (") + SDL_GetError() + ")";
        return false;
    }
    // epoxy encodes the version as major * 10 + minor, so 3.3 is 33 and a driver with 3.2 is
    // reported as "3.2".
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 core is not available (the driver offers " +
                std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) + ")";
        return false;
    }
    // Counts as on only if the driver accepts the interval and also reports it back; otherwise the
    // main loop limits the frame rate itself.
    vsync_ = !screenshot && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    if (screenshot) SDL_GL_SetSwapInterval(0);

    // Creating the context also made it current, which Init and Load need for their GL calls.
    batch_ = std::make_unique<SpriteBatch>();
    font_ = std::make_unique<FontAtlas>();
    scene_ = std::make_unique<SceneRenderer>();
    ui_ = std::make_unique<UiRenderer>();
    std::string why;
    // Stops at the first failure, so `why` belongs to the program that failed.
    if (!batch_->Init(why) || !scene_->Init(why)) {
        error = "the shaders do not compile: " + why;
        return false;
    }
    if (!font_->Load(kRegularFont, kBoldFont, why)) {
        error = why + " (install fonts-dejavu-core)";
        return false;
    }
    batch_->SetAtlas(font_->texture());
    return true;
}

// Can run after a partly failed Open and more than once: each step checks what exists and clears
// it.
void Host::Close() {
    // GL objects go while the context still exists.
    ui_.reset();
    scene_.reset();
    font_.reset();
    batch_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

void Host::UpdateScreen() {
    // Asks for the framebuffer size rather than the window size, since the two differ on high-DPI
    // displays.
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    // A screenshot renders offscreen at the size asked for, whatever size the window got.
    if (!options_.screenshotPath.empty()) {
        drawableWidth_ = options_.width;
        drawableHeight_ = options_.height;
    }
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A display that does not report its density gives 0.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 0.0f;
    engine::Screen::Set(drawableWidth_, drawableHeight_, dpi);
}

// Acts only when the combined state changes. If focus is lost during an Esc pause, the game hears
// nothing new; when focus returns it stays paused until Esc is pressed again.
void Host::SetPaused(bool esc, bool focusLost) {
    escPaused_ = esc;
    focusLost_ = focusLost;
    const bool paused = escPaused_ || focusLost_;
    if (paused == paused_) return;
    paused_ = paused;
    // While paused, HandleEvent passes nothing to input_, so a key let go during the pause would
    // otherwise stay down.
    if (paused) input_->ReleaseAll();
    engine::Audio::Get().SetPaused(paused);
    world_->SendAppPause(paused);
    resetClock_ = true;
}

void Host::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Takes over the new size at once instead of waiting for the window event.
    UpdateScreen();
}

// A `return` in the switch consumes the event; a `break` lets it go on to the game's input at the
// end, unless the game is paused or a screenshot is being taken.
void Host::HandleEvent(const SDL_Event& e) {
    const bool screenshot = !options_.screenshotPath.empty();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
            // A screenshot's hidden window must not pause the game over focus.
            if (screenshot) return;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(escPaused_, true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(escPaused_, false);
            return;
        case SDL_MOUSEBUTTONDOWN:
            // The pause screen's sound switch; everything else waits for the game to resume.
            if (paused_ && !focusLost_ && e.button.button == SDL_BUTTON_LEFT &&
                PauseScreen::SoundSwitch(drawableWidth_, drawableHeight_)
                    .Contains(DrawablePoint(e.button.x, e.button.y)))
                GameSounds::SetSoundOn(!GameSounds::IsSoundOn());
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which would toggle the pause or fullscreen again and
            // again; they still reach the game's input.
            if (screenshot || e.key.repeat) break;
            if (e.key.keysym.sym == window_keys::kKeyFullscreen) {
                ToggleFullscreen();
                return;
            }
            if (e.key.keysym.sym == window_keys::kKeyEscape) {
                SetPaused(!escPaused_, focusLost_);
                return;
            }
            break;
        default:
            break;
    }
    if (!paused_ && !screenshot) input_->HandleEvent(e);
}

// Draws one frame into the bound framebuffer without swapping. The draw count is taken between the
// UI and the overlays, so the stats line shows this frame's number without its own draws.
void Host::Render(int width, int height) {
    batch_->ResetDrawCalls();
    scene_->Render(*world_, width, height, *batch_, *font_);
    ui_->Render(*world_, width, height, *batch_, *font_);
    // The scene and the UI; the stats overlay and the pause veil are not the game's.
    frameDrawCalls_ = scene_->lastDrawCalls() + batch_->drawCalls();
    if (options_.stats && options_.screenshotPath.empty()) DrawStatsOverlay(width, height);
    if (paused_)
        PauseScreen::Draw(*batch_, *font_, width, height,
                          focusLost_ ? "click the window to resume" : "Esc to resume", !focusLost_);
}

// Turns window coordinates (origin top left, y down) into framebuffer pixels (origin bottom left,
// y up). With an 800 x 600 window on a 1600 x 1200 framebuffer, (100, 50) becomes (200, 1100). The
// lower bound of 1 keeps a window without size from dividing by zero.
engine::Vector2 Host::DrawablePoint(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
}

void Host::DrawStatsOverlay(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Grows with the window: 1080 pixels of height give about 19, and small windows stay at 14.
    const float size = std::max(14.0f, h * 0.018f);
    int haptics = 0;
    // A desktop has no motor: the overlay shows how many feedbacks the game asked for.
    if (auto* desktop = dynamic_cast<engine::DesktopHaptics*>(&engine::Haptics::backend()))
        haptics = desktop->total();
    char line[160];
    std::snprintf(line, sizeof line, "%.1f ms  %.0f fps  %d draws  %d haptics", overlayFrameMs_,
                  overlayFrameMs_ > 0 ? 1000.0 / overlayFrameMs_ : 0.0, frameDrawCalls_, haptics);
    batch_->Begin(engine::Matrix4x4::Ortho(0, w, 0, h, -1, 1));
    batch_->Rect(6, 6, size * 17.5f, size * 1.6f, engine::Color(0.08f, 0.1f, 0.2f, 0.6f),
                 SpriteMode::RoundedRect, size * 0.4f);
    // 0.8 of the size is half the box's height of 1.6, so the text sits in its middle.
    UiRenderer::DrawScreenText(*batch_, *font_, line, 6 + size * 0.5f, 6 + size * 0.8f, size,
                               engine::Color::white(), engine::TextAlign::Left, false);
    // The overlay's quads are still queued here; this draws them under the overlay's own
    // projection.
    batch_->Flush();
}

// Steps the world in fixed frames up to the requested game time and renders just the last state,
// so the machine's speed does not change the picture. Returns 0 on success and 1 if interrupted or
// if drawing or writing failed.
int Host::TakeScreenshot() {
    const auto start = std::chrono::steady_clock::now();
    const float frame = engine::World::kDefaultFrameTime;
    // Game time stands still while the game's time scale is 0; the unscaled limit keeps that from hanging.
    const float unscaledLimit = options_.screenshotAt * 2.0f + 30.0f;
    int steps = 0;
    // The half frame stops at the step nearest to the target, so rounding in the summed time does
    // not cost an extra step. For a shot at 5 s the unscaled limit is 40 s.
    while (world_->time().time() + frame * 0.5f < options_.screenshotAt &&
           world_->time().unscaledTime() < unscaledLimit && !QuitSignalled()) {
        world_->Step(frame);
        // Drains the event queue now and then during a long simulation; HandleEvent passes none of
        // it to the game here.
        if (++steps % 60 == 0) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) HandleEvent(e);
        }
    }
    const auto simulated = std::chrono::steady_clock::now();
    if (QuitSignalled()) {
        std::fprintf(stderr, "noodle-runner: interrupted before %.2f s; no screenshot written\n",
                     options_.screenshotAt);
        return 1;
    }

    const int w = options_.width, h = options_.height;
    // Render into an offscreen framebuffer: a hidden window's own buffer holds no defined pixels.
    GLuint fbo = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    // Must still be bound after Render, because WritePng reads from the framebuffer that is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    int result = 0;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "noodle-runner: the offscreen framebuffer is not complete\n");
        result = 1;
    } else {
        // Clears errors left from before, so that the check after Render reports only those of the
        // drawing.
        while (glGetError() != GL_NO_ERROR) {
        }
        Render(w, h);
        // A renderer fault shows here rather than as a subtly wrong picture.
        for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError()) {
            std::fprintf(stderr, "noodle-runner: OpenGL error 0x%04x while rendering\n", err);
            result = 1;
        }
        // Runs even after a GL error: the picture is still written, but the result stays 1.
        if (!WritePng(options_.screenshotPath, w, h)) {
            std::fprintf(stderr, "noodle-runner: %s: cannot write the screenshot\n",
                         options_.screenshotPath.c_str());
            result = 1;
        } else {
            std::printf("noodle-runner: screenshot %s (%dx%d) at %.2f s of game time, frame %lld\n",
                        options_.screenshotPath.c_str(), w, h, world_->time().time(),
                        static_cast<long long>(world_->time().frameCount()));
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &fbo);
    if (options_.stats) {
        const auto end = std::chrono::steady_clock::now();
        // The second time includes setting up the framebuffer and writing the PNG, not just the
        // drawing.
        std::printf("noodle-runner: simulated %d frames in %.1f ms, rendered in %.1f ms, %d draws\n", steps,
                    std::chrono::duration<double, std::milli>(simulated - start).count(),
                    std::chrono::duration<double, std::milli>(end - simulated).count(), frameDrawCalls_);
    }
    return result;
}

void Host::WriteSessionShot(const std::string& path) {
    // What was just drawn, before the swap: the back buffer holds it.
    glReadBuffer(GL_BACK);
    // Must come before the swap and with the window's own framebuffer bound. A failure goes to the
    // error log, whose count Run turns into its exit code.
    if (WritePng(path, drawableWidth_, drawableHeight_))
        std::printf("noodle-runner: shot %s (%dx%d) at %.2f s of game time\n", path.c_str(), drawableWidth_,
                    drawableHeight_, world_->time().time());
    else
        engine::Log::Error("session: cannot write the shot " + path);
}

int Host::Run() {
    // Installed first, so a signal during start-up still ends in a clean quit.
    InstallQuitSignals();
    // A screenshot only reads (a copy of) the folder, so it neither takes nor needs the lock.
    std::unique_ptr<engine::io::FolderLock> lock;
    if (options_.screenshotPath.empty()) {
        // Held until Run returns, so it also covers the save on quit. It is taken before Open, so
        // no window appears when the folder is in use.
        lock = LockDataFolder(options_.dataDir);
        if (!lock) return kExitFolderInUse;
    }
    std::string error;
    if (!Open(error)) {
        SayNoWindow(error);
        return 2;
    }

    std::filesystem::path dataDir = options_.dataDir;
    // Declared outside the block so that the copy outlives the world, which is destroyed further
    // down.
    std::optional<ScratchDataFolder> scratch;
    if (!options_.screenshotPath.empty()) {
        try {
            scratch.emplace(dataDir.empty() ? engine::App::DefaultPersistentDataPath() : dataDir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "noodle-runner: %s\n", e.what());
            return 1;
        }
        // From here on the game loads from and saves to the copy.
        dataDir = scratch->path();
    }
    // A screenshot is silent; playing opens the sound card, or runs silent without one.
    std::optional<engine::sdk::ScopedService<engine::AudioBackend> > audio;
    // Registered before the world starts, so sounds asked for during start-up already find it.
    if (options_.screenshotPath.empty()) audio.emplace(engine::Audio::slot(), engine::OpenAudioDevice());
    world_ = StartGameWorld(dataDir, options_.assetsDir, options_.seed);
    input_ = std::make_shared<SdlInput>(window_);
    // Sets engine::Screen, from which the scripted press below takes its centre.
    UpdateScreen();
    if (options_.autoplay) {
        // Autoplay comes first, even for a screenshot. input_ still receives the window's events
        // then, but the world does not read from it.
        world_->input().SetSource(std::make_shared<bot::Bot>(*options_.autoplay));
    } else if (options_.screenshotPath.empty()) {
        world_->input().SetSource(input_);
    } else {
        // A screenshot is reproducible: no live input, only the scripted press when one is asked for.
        auto script = std::make_shared<engine::ScriptedInput>();
        if (options_.pressAt) {
            const engine::Vector2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
            // A press of 0.1 s in the middle of the screen: asked for at 2.0, it is released at
            // 2.1.
            script->Press(*options_.pressAt, centre).Release(*options_.pressAt + 0.1);
        }
        world_->input().SetSource(script);
    }
    // Runs once the input source is in place and before the first step.
    if (options_.boot) options_.boot(*world_);

    int result = 0;
    if (!options_.screenshotPath.empty()) {
        result = TakeScreenshot();
    } else {
        FrameStats stats;
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        const Uint64 started = last;
        std::optional<SessionPlayer> session;
        // Runs like game time (a slow frame counts at most the maximum frame delta) but on through pauses,
        // so a script's times mean the same on a loaded machine.
        double sessionClock = 0.0;
        if (!options_.sessionPath.empty()) {
            try {
                session.emplace(LoadSessionScript(options_.sessionPath));
            } catch (const std::exception& error) {
                engine::Log::Error(error.what());
                // A script that cannot be loaded skips the loop, but the orderly shutdown below
                // still runs.
                quit_ = true;
            }
        }
        // Three ways out: the window was closed, a signal arrived, or the game itself asked to
        // quit.
        while (!quit_ && !QuitSignalled() && !engine::App::quitRequested()) {
            std::vector<SessionEvent> hostEvents;
            // Returns the due events that the host has to carry out itself. Resizes happen now,
            // before the events are read; shots wait until the frame is drawn.
            if (session) hostEvents = session->PushDue(sessionClock, SDL_GetWindowID(window_));
            for (const SessionEvent& s : hostEvents)
                if (s.kind == SessionEvent::Kind::Resize) SDL_SetWindowSize(window_, s.x, s.y);
            SDL_Event e;
            while (SDL_PollEvent(&e)) HandleEvent(e);
            const Uint64 now = SDL_GetPerformanceCounter();
            // A change of pause during the polling above makes this frame's delta 0.
            if (resetClock_) {
                last = now;
                resetClock_ = false;
            }
            const float dt =
                static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
            last = now;
            // With a maximum delta of 0.1 s, for instance, a stall of 2 s moves the script on by
            // only 0.1 s.
            sessionClock += std::min(dt, world_->time().maximumDeltaTime());
            // Drawing goes on while paused, so the pause screen shows and reacts to a resize.
            if (!paused_) world_->Step(dt);
            Render(drawableWidth_, drawableHeight_);
            for (const SessionEvent& s : hostEvents)
                if (s.kind == SessionEvent::Kind::Shot) WriteSessionShot(s.file);
            SDL_GL_SwapWindow(window_);
            // Without vsync (a virtual display, a driver that refuses it) frames would spin as fast as the
            // CPU allows: hold them to about 60 a second.
            if (!vsync_) {
                // Time used since `now`, so it covers the step, the drawing and the swap. After 6
                // ms about 10.67 ms remain, and the cast cuts that to a delay of 10 ms.
                const double spent =
                    static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
                if (spent < kMinFrameSeconds)
                    SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0));
            }
            if (options_.stats) {
                const Uint64 end = SDL_GetPerformanceCounter();
                // Measured after the swap and the delay, so it includes the waiting and reflects
                // the real frame rate.
                const double ms = static_cast<double>(end - now) * 1000.0 / static_cast<double>(frequency);
                // The first frame is taken as it is; later ones count 5 %: from 16 ms, a single
                // frame of 36 ms moves the shown value to 17 ms.
                overlayFrameMs_ = overlayFrameMs_ > 0 ? overlayFrameMs_ * 0.95 + ms * 0.05 : ms;
                stats.Add(ms, frameDrawCalls_);
                stats.MaybePrint(static_cast<double>(end - started) / static_cast<double>(frequency));
            }
        }
        if (options_.stats) stats.Summary();
    }

    // Closing, Ctrl+C and SIGTERM all end here: the game saves on quit.
    world_->SendAppQuit();
    world_.reset();  // errors while tearing down count too
    engine::App::SetPlaying(false);
    audio.reset();  // the sound card closes before SDL does
    Close();
    // Read only now, so that errors from the whole shutdown are counted.
    const int errors = engine::Log::errorCount();
    if (errors > 0) std::fprintf(stderr, "noodle-runner: %d error(s) logged\n", errors);
    // A failed screenshot decides the code first; otherwise any logged error gives 1, and 0 means
    // a run without errors.
    return result != 0 ? result : (errors == 0 ? 0 : 1);
}

}  // namespace

int RunWindow(WindowOptions options) {
    // The temporary Host lives until Run has returned its code, and then its destructor runs.
    return Host(std::move(options)).Run();
}

}  // namespace window

#endif
