// noodle-runner in the browser: the same game on a WebGL2 canvas that fills the page. storage.js has
// mounted the persistent folder (IndexedDB behind Emscripten's file system) and read it back before main
// runs; every file the game replaces is flushed there. Touches, the mouse and keys come from the html5
// events; a hidden page pauses the game, which saves. The page polls web_status() for its own overlays and
// for the browser test.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "WebInput.h"
#include "app/GameStart.h"
#include "app/window/FontAtlas.h"
#include "app/window/Keys.h"
#include "app/window/PauseScreen.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SpriteBatch.h"
#include "app/window/UiRenderer.h"
#include "content/GameSounds.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/io/AtomicFile.h"
#include "engine/object/World.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "engine/ui/Screen.h"
#include "save/Wallet.h"

namespace web {

namespace {

// A CSS selector rather than an element id; the context, the size calls and the touch and
// mouse-down callbacks all find the canvas through it.
constexpr const char* kCanvas = "#canvas";
constexpr const char* kDataDir = "/persistent";  // mounted by storage.js
constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";
// A CSS pixel is 1/96 inch on a desktop screen; phones lay pages out near Android's 160 per inch.
constexpr float kDesktopCssDpi = 96.0f;
// Both densities are multiplied by the device pixel ratio in FitCanvas: a phone at ratio 3 reports
// 480 dots per inch, a desktop at 1.25 reports 120.
constexpr float kPhoneCssDpi = 160.0f;

// Log lines go to the browser's console at their level.
class ConsoleLog final : public engine::LogSink {
  public:
    void Write(engine::LogLevel level, std::string_view message) override {
        // Error and Warning add their own flag, and every other level is written as a plain
        // console line.
        const int flags = EM_LOG_CONSOLE | (level == engine::LogLevel::Error     ? EM_LOG_ERROR
                                            : level == engine::LogLevel::Warning ? EM_LOG_WARN
                                                                                 : 0);
        // A string_view need not end in a zero byte, so it is copied before it reaches a C
        // function. Passing it through "%s" keeps a percent sign in a message from being read as a
        // format.
        const std::string line(message);
        emscripten_log(flags, "%s", line.c_str());
    }
};

// The bodies of these three are JavaScript. A C string arrives there as an address in the module's
// memory, so UTF8ToString has to turn it into a JavaScript string first. The page must have put
// showProblem and saveToBrowserStorage on Module before they are called.
EM_JS(void, ShowProblemOnPage, (const char* text), { Module.showProblem(UTF8ToString(text)); });
EM_JS(void, SaveToBrowserStorage, (const char* path), { Module.saveToBrowserStorage(UTF8ToString(path)); });
EM_JS(int, HasCoarsePointer, (), { return matchMedia('(pointer: coarse)').matches ? 1 : 0; });

// Quotes a string for Status. Quotes and backslashes are escaped and control characters are
// dropped, so a tab or newline in a scene name vanishes instead of breaking the JSON. Bytes from
// 0x80 up pass unchanged, which keeps UTF-8 intact; the cast to unsigned is what stops them from
// comparing as negative.
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

class WebHost {
  public:
    bool Start(std::string& error);
    void Frame();
    std::string Status() const;

  private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static const char* OnBeforeUnload(int type, const void* reserved, void* self);

    void FitCanvas();
    void SetPaused(bool escape, bool hidden);
    // A press while paused by Esc: the sound switch, or anywhere else to resume.
    void PressWhilePaused(float cssX, float cssY);

    // Zero or less means no context; Start gives up in that case before anything else is built.
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl_ = 0;
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<WebInput> input_;
    std::optional<engine::sdk::ScopedService<engine::AudioBackend>> audio_;
    std::unique_ptr<window::SpriteBatch> batch_;
    std::unique_ptr<window::FontAtlas> font_;
    std::unique_ptr<window::SceneRenderer> scene_;
    std::unique_ptr<window::UiRenderer> ui_;
    int width_ = 0, height_ = 0;
    float pixelRatio_ = 1.0f;
    // paused_ is the OR of the other two and is changed by SetPaused alone. The two reasons are
    // kept apart so that ending one does not end the other.
    bool escPaused_ = false, hidden_ = false, paused_ = false;
    // Starts true because last_ is still 0 at the first frame, which would otherwise step the game
    // by the page's whole age.
    bool resetClock_ = true;
    double last_ = 0.0;
    // Negative until the first frame has been drawn; after that it keeps that frame's start time.
    double firstFrameMs_ = -1.0;
    std::deque<double> frameStarts_;  // the last second's, for the frame rate
    long long frames_ = 0;
    double stepMs_ = 0.0, renderMs_ = 0.0;
    int drawCalls_ = 0;
};

// Builds everything in dependency order and returns false with a readable reason if the context,
// the shaders or the fonts fail. The event callbacks come last, since they use input_ and world_
// without checking them. They also keep the address of this object, so it must not move or be
// destroyed afterwards.
bool WebHost::Start(std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    // The canvas is opaque, so the page behind it does not show through whatever alpha the game
    // draws.
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    // Off: multisampling costs a software renderer (SwiftShader here) half its frame rate, and at a
    // phone's pixel ratio the edges are fine without it.
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    gl_ = emscripten_webgl_create_context(kCanvas, &attrs);
    if (gl_ <= 0) {
        error = "this browser offers no WebGL2";
        return false;
    }
    // GL calls go to the current context, so this must come before the batch and the scene
    // renderer compile their shaders.
    emscripten_webgl_make_context_current(gl_);

    batch_ = std::make_unique<window::SpriteBatch>();
    font_ = std::make_unique<window::FontAtlas>();
    scene_ = std::make_unique<window::SceneRenderer>();
    ui_ = std::make_unique<window::UiRenderer>();
    std::string why;
    if (!batch_->Init(why) || !scene_->Init(why)) {
        error = "the shaders do not compile: " + why;
        return false;
    }
    if (!font_->Load(kRegularFont, kBoldFont, why)) {
        error = why;
        return false;
    }
    // Only after Load has succeeded is there a font texture to hand to the batch.
    batch_->SetAtlas(font_->texture());

    // Set before the game world starts, so that files replaced during its start are passed on to
    // the browser's storage too.
    engine::io::SetReplacedFileListener(
        [](const std::filesystem::path& path) { SaveToBrowserStorage(path.c_str()); });
    audio_.emplace(engine::Audio::slot(), engine::OpenAudioDevice());
    world_ = StartGameWorld(kDataDir, NOODLE_ASSETS_DIR, 1);
    input_ = std::make_shared<WebInput>();
    // Needs input_, which it tells the canvas size, and runs before the first scene is asked for
    // so that the screen size is already set.
    FitCanvas();
    world_->input().SetSource(input_);
    content::RegisterBuildList(*world_);
    world_->scenes().LoadSceneAsync(content::kBootScene);

    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still belong to a drag that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    // Key events are taken from the window, so the canvas does not need the focus for Esc and F3
    // to work.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_beforeunload_callback(this, OnBeforeUnload);
    return true;
}

// Matches the drawing buffer to the size the page gives the canvas, in device pixels. It runs
// every frame, so resizing, turning a phone or zooming the page needs no event of its own. A
// canvas of 390 by 844 CSS pixels at ratio 3 gets a buffer of 1170 by 2532.
void WebHost::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const float ratio = static_cast<float>(std::max(emscripten_get_device_pixel_ratio(), 0.25));
    // A canvas laid out at zero size still gets one pixel each way, so later divisions by the size
    // have no zero.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting the element's size clears the canvas and reallocates its buffer, so it is done only
    // on a change. The first call gets past this because width_ starts at 0 and width is at least
    // 1.
    if (width == width_ && height == height_ && ratio == pixelRatio_) return;
    width_ = width;
    height_ = height;
    pixelRatio_ = ratio;
    emscripten_set_canvas_element_size(kCanvas, width_, height_);
    const bool phone = HasCoarsePointer() != 0;
    engine::Screen::Set(width_, height_, (phone ? kPhoneCssDpi : kDesktopCssDpi) * pixelRatio_);
    input_->SetCanvas(pixelRatio_, height_);
}

// Takes both pause reasons at once; callers pass the current value of the one they do not change.
// The game, the sound and the input hear of it only when the combined state flips: hiding a page
// already paused by Esc sends nothing, and showing it again leaves it paused.
void WebHost::SetPaused(bool escape, bool hidden) {
    escPaused_ = escape;
    hidden_ = hidden;
    const bool paused = escPaused_ || hidden_;
    if (paused == paused_) return;
    paused_ = paused;
    // The handlers drop releases of fingers and buttons while paused, so whatever is held is let
    // go now; otherwise it would still count as held after resuming.
    if (paused) input_->ReleaseAll();
    engine::Audio::Get().SetPaused(paused);
    world_->SendAppPause(paused);
    // The time spent paused must not arrive as one huge step, so the next frame uses the default
    // frame time.
    resetClock_ = true;
}

void WebHost::PressWhilePaused(float cssX, float cssY) {
    // Events measure y downwards in CSS pixels, while the pause screen measures upwards in device
    // pixels. At ratio 3 and height 2532, a press at CSS y 100 becomes 2532 - 300 = 2232.
    const engine::Vector2 at{cssX * pixelRatio_, static_cast<float>(height_) - cssY * pixelRatio_};
    if (window::PauseScreen::SoundSwitch(width_, height_).Contains(at))
        GameSounds::SetSoundOn(!GameSounds::IsSoundOn());
    else
        SetPaused(false, hidden_);
}

EM_BOOL WebHost::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    // The canvas fills the page from its top-left, so client coordinates are canvas coordinates.
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event lists every finger on the screen, and only the changed ones have news. Without
        // this, lifting one finger would release the others as well.
        if (!t.isChanged) continue;
        const float x = static_cast<float>(t.clientX), y = static_cast<float>(t.clientY);
        // Read again for each finger, because a press handled earlier in this loop may have just
        // resumed the game.
        if (host.paused_) {
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && host.escPaused_ && !host.hidden_)
                host.PressWhilePaused(x, y);
            continue;
        }
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            host.input_->TouchDown(t.identifier, x, y);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            host.input_->TouchMove(t.identifier, x, y);
        else
            host.input_->TouchUp(t.identifier);
    }
    // Handled here: no scrolling, zooming or mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL WebHost::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const float x = static_cast<float>(e->clientX), y = static_cast<float>(e->clientY);
    if (host.paused_) {
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0 && host.escPaused_ && !host.hidden_)
            host.PressWhilePaused(x, y);
        // Only presses are claimed. Moves and releases are heard on the whole window, so the
        // browser still gets to handle them.
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        host.input_->MouseDown(e->button, x, y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
        host.input_->MouseUp(e->button, x, y);
    else
        host.input_->MouseMove(x, y);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebHost::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const std::string key = e->key;
    if (key == "Escape") {
        // A held key repeats its keydown, which would flip the pause on and off, so only the first
        // one counts.
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat) host.SetPaused(!host.escPaused_, host.hidden_);
        return EM_TRUE;
    }
    // F3 opens the debug panel, as on the desktop; the browser's own find stays closed.
    if (key == "F3") {
        if (!host.paused_ && type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat)
            host.input_->KeyDown(window_keys::kKeyDebugPanel);
        // The release goes through even while paused, unlike the press, so the key cannot stay
        // down in the input.
        if (type == EMSCRIPTEN_EVENT_KEYUP) host.input_->KeyUp(window_keys::kKeyDebugPanel);
        return EM_TRUE;
    }
    return EM_FALSE;
}

EM_BOOL WebHost::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    // The Esc pause is kept, so a player who paused and switched tabs comes back to the pause
    // screen rather than to a running game.
    host.SetPaused(host.escPaused_, e->hidden != 0);
    return EM_FALSE;
}

const char* WebHost::OnBeforeUnload(int, const void*, void* self) {
    // Closing or reloading: the game saves as it does when paused (the page is usually hidden already).
    auto& host = *static_cast<WebHost*>(self);
    host.SetPaused(host.escPaused_, true);
    // No text is returned, so the browser does not ask whether to leave the page.
    return nullptr;
}

// One pass of the browser's animation loop: step the world unless paused, then draw it. Drawing
// goes on while paused, so the pause screen shows over the frozen game and a resized canvas is
// filled again.
void WebHost::Frame() {
    const double nowMs = emscripten_get_now();
    const double now = nowMs / 1000.0;
    float dt = static_cast<float>(now - last_);
    if (resetClock_) {
        dt = engine::World::kDefaultFrameTime;
        resetClock_ = false;
    }
    // Updated while paused as well, so it is always the previous frame's start.
    last_ = now;
    FitCanvas();
    if (!paused_) world_->Step(dt);
    const double stepped = emscripten_get_now();

    batch_->ResetDrawCalls();
    scene_->Render(*world_, width_, height_, *batch_, *font_);
    ui_->Render(*world_, width_, height_, *batch_, *font_);
    if (paused_ && !hidden_)
        window::PauseScreen::Draw(*batch_, *font_, width_, height_, "tap or Esc to resume", true);
    const double drawn = emscripten_get_now();
    // Smoothed, for the status: the game's step and the GL calls that draw it.
    stepMs_ = stepMs_ * 0.95 + (stepped - nowMs) * 0.05;
    renderMs_ = renderMs_ * 0.95 + (drawn - stepped) * 0.05;
    drawCalls_ = scene_->lastDrawCalls() + batch_->drawCalls();

    ++frames_;
    if (firstFrameMs_ < 0) firstFrameMs_ = nowMs;
    // The queue holds the starts no older than 1000 ms, so its length is the frame rate Status
    // reports.
    frameStarts_.push_back(nowMs);
    while (!frameStarts_.empty() && frameStarts_.front() < nowMs - 1000.0) frameStarts_.pop_front();
}

// Needs the world Start has made. Before a level or game manager exists, the level reads -1 and
// both game flags read false.
std::string WebHost::Status() const {
    // snprintf cuts off what does not fit, which would leave broken JSON; check this size when
    // adding a field.
    char numbers[400];
    const LevelManager* levels = LevelManager::Instance();
    const GameManager* game = GameManager::Instance();
    const engine::Scene active = world_->scenes().GetActiveScene();
    std::snprintf(
        numbers, sizeof numbers,
        "\"frames\":%lld,\"time\":%.3f,\"fps\":%d,\"firstFrameMs\":%.1f,\"width\":%d,\"height\":%d,"
        "\"pixelRatio\":%.2f,\"paused\":%s,\"level\":%d,\"coins\":%.10g,\"errors\":%d,\"stepMs\":%.2f,"
        "\"renderMs\":%.2f,\"draws\":%d,\"started\":%s,\"completed\":%s",
        frames_, world_->time().time(), static_cast<int>(frameStarts_.size()), firstFrameMs_, width_, height_,
        pixelRatio_, paused_ ? "true" : "false", levels ? levels->LevelIndex() : -1,
        Orv::Wallet::Balance(ExchangeType::Coin), engine::Log::errorCount(), stepMs_, renderMs_, drawCalls_,
        game && game->IsGameStarted() ? "true" : "false",
        game && game->IsStageCompleted() ? "true" : "false");
    return std::string("{") + numbers + ",\"scene\":" + JsonString(active.IsValid() ? active.name() : "") +
           "}";
}

ConsoleLog g_console;
WebHost* g_host = nullptr;

}  // namespace

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE const char* web_status() {
    // Static, so the pointer stays valid after the return. The next call overwrites it, so the
    // page has to copy the text before asking again.
    static std::string text;
    text = web::g_host ? web::g_host->Status() : "{}";
    return text.c_str();
}

int main() {
    // Set first, so that problems during Start already reach the console.
    engine::Log::SetSink(&web::g_console);
    // Static because main returns while the browser goes on calling Frame and the event callbacks
    // with this address.
    static web::WebHost host;
    std::string error;
    if (!host.Start(error)) {
        engine::Log::Error("noodle-runner: " + error);
        web::ShowProblemOnPage(("The game cannot start: " + error + ".").c_str());
        return 1;
    }
    // Set only after a successful start; until then web_status answers with an empty object.
    web::g_host = &host;
    // A rate of 0 ties the loop to the browser's animation frames. The last argument, false, lets
    // this call return, so main ends normally while the loop runs on.
    emscripten_set_main_loop_arg([](void* h) { static_cast<web::WebHost*>(h)->Frame(); }, &host, 0, false);
    return 0;
}
