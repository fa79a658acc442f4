#pragma once
// A boot scene with the game's managers (and the input manager) over two plain levels, for tests of
// panels and widgets built by hand.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

namespace ui_testing {

class ManagersFixture : public testing_support::WorldTest {
  protected:
    ManagersFixture();

    // An inactive object with a canvas group (hidden), then T, configured by `setup`, then activated.
    template <class T, class Setup>
    T* Make(const std::string& name, Setup setup) {
        engine::GameObject* go = engine::GameObject::CreateInactive(name);
        auto* group = go->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        T* t = go->AddComponent<T>();
        setup(*t);
        go->SetActive(true);
        return t;
    }
    template <class T>
    T* Make(const std::string& name) {
        return Make<T>(name, [](T&) {});
    }
    static bool Shown(const engine::Component* c);
    static bool Hidden(const engine::Component* c);
    double Coins();
    void SetCoins(double coins);
    // Starts the level as the first press would.
    void StartLevel();

    testing_support::ManagerSet managers_;
    std::shared_ptr<engine::ScriptedInput> input_;
};

}  // namespace ui_testing
