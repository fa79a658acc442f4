#pragma once
// The real boot, UI and level scenes, driven by a scripted pointer, with helpers to read panel states and
// press the buttons the player sees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

namespace ui_testing {

class PlayFixture : public testing_support::WorldTest {
  protected:
    PlayFixture();
    ~PlayFixture() override;

    // Registers the build list, loads "Boot" and steps one frame.
    void Boot();
    // Steps frames until `done` holds (true) or `seconds` have passed (false).
    bool StepUntil(const std::function<bool()>& done, float seconds = 10.0f);

    engine::GameObject* Find(const std::string& name);
    template <class T>
    T* Get(const std::string& name) {
        engine::GameObject* go = Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // "shown", "hidden", or "a=<alpha> i=<interactable> b=<blocks>" for anything in between.
    std::string State(const std::string& panel);
    bool FadingIn(const std::string& panel);
    bool FadingOut(const std::string& panel);
    // The screen point at the centre of a UI object.
    engine::Vector2 ScreenPointOf(const std::string& name);
    // A press and a release 0.05 s later at a screen point, stepped through.
    void Tap(engine::Vector2 at);
    void TapOn(const std::string& name) { Tap(ScreenPointOf(name)); }
    // Three fingers down one after another, then up.
    void ThreeFingerTouch();

    std::shared_ptr<engine::ScriptedInput> input_;
};

}  // namespace ui_testing
