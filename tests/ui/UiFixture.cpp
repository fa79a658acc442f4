/*
 * Runs the game's scenes under a scripted pointer. The constructor sets the screen and installs
 * the input source, and Boot loads the first scene. After that a test alternates between queuing
 * input and stepping frames. Input is stamped on the unscaled clock, so an event takes effect only
 * once frames have carried the clock past it.
 */
#include "UiFixture.h"

#include <cstdio>

#include "content/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace ui_testing {

PlayFixture::PlayFixture() {
    engine::Screen::Set(1080, 1920, 440);
    input_ = std::make_shared<engine::ScriptedInput>();
    world().input().SetSource(input_);
}

// The screen size is static and outlives the fixture, so a test that resized it must not pass its
// size on to the next.
PlayFixture::~PlayFixture() {
    engine::Screen::Set(1080, 1920, 440);
}

void PlayFixture::Boot() {
    content::RegisterBuildList(world());
    world().scenes().LoadSceneAsync(content::kBootScene);
    Frames(1);
}

bool PlayFixture::StepUntil(const std::function<bool()>& done, float seconds) {
    const float end = world().time().unscaledTime() + seconds;
    // The condition is tested before the first frame, so one that already holds costs no time.
    while (!done()) {
        if (world().time().unscaledTime() > end) return false;
        Frames(1);
    }
    return true;
}

engine::GameObject* PlayFixture::Find(const std::string& name) {
    return world().FindGameObject(name);
}

std::string PlayFixture::State(const std::string& panel) {
    engine::GameObject* go = Find(panel);
    if (!go) return "missing";
    const engine::CanvasGroup* g = go->GetComponent<engine::CanvasGroup>();
    if (!g) return "no group";
    if (g->alpha() == 1.0f && g->interactable() && g->blocksRaycasts()) return "shown";
    if (g->alpha() == 0.0f && !g->interactable() && !g->blocksRaycasts()) return "hidden";
    char text[64];
    std::snprintf(text, sizeof text, "a=%.2f i=%d b=%d", g->alpha(), g->interactable(), g->blocksRaycasts());
    return text;
}

// Interactable tells the two fades apart: it is still off while a panel fades in and still on
// while it fades out. The panel must exist and carry a CanvasGroup.
bool PlayFixture::FadingIn(const std::string& panel) {
    const engine::CanvasGroup* g = Find(panel)->GetComponent<engine::CanvasGroup>();
    return g->alpha() > 0.0f && g->alpha() < 1.0f && !g->interactable();
}

bool PlayFixture::FadingOut(const std::string& panel) {
    const engine::CanvasGroup* g = Find(panel)->GetComponent<engine::CanvasGroup>();
    return g->alpha() > 0.0f && g->alpha() < 1.0f && g->interactable();
}

engine::Vector2 PlayFixture::ScreenPointOf(const std::string& name) {
    engine::GameObject* go = Find(name);
    EXPECT_TRUE(go) << name;
    // EXPECT records the failure but does not stop the test, so a missing object yields the
    // origin.
    return go ? engine::RectOf(go)->worldRect().center() : engine::Vector2{};
}

void PlayFixture::Tap(engine::Vector2 at) {
    const double now = world().time().unscaledTime();
    input_->Press(now, at).Release(now + 0.05);
    // Stepping 0.1 s carries the clock past the release at 0.05 s, so the whole tap is over on
    // return.
    Seconds(0.1f);
}

void PlayFixture::ThreeFingerTouch() {
    const double now = world().time().unscaledTime();
    input_->FingerDown(now, 1, {100, 1000})
        .FingerDown(now + 0.05, 2, {300, 1000})
        .FingerDown(now + 0.1, 3, {500, 1000});
    // All three fingers are down together from 0.1 s to 0.2 s.
    input_->FingerUp(now + 0.2, 1).FingerUp(now + 0.2, 2).FingerUp(now + 0.2, 3);
    Seconds(0.3f);
}

}  // namespace ui_testing
