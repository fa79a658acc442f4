/*
 * Runs the boot as one routine, in which each co_await holds back the next step until that scene
 * has loaded, so a level is requested only after both.
 */
#include "core/InitManager.h"

#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"

void InitManager::BeforeFirstFrame() {
    Invoke([this] { LoadMenuScene(); }, kBootDelay);
}

void InitManager::LoadMenuScene() {
    StartRoutine(BootRoutine());
}

engine::Routine InitManager::BootRoutine() {
    engine::SceneManager& scenes = world().scenes();
    co_await scenes.LoadSceneAsync("OrvUI", engine::LoadSceneMode::Additive);
    co_await scenes.LoadSceneAsync("Effects", engine::LoadSceneMode::Additive);
    if (!StartScene.empty()) {
        if (SceneController* controller = SceneController::Instance()) controller->LoadScene(StartScene);
    } else if (LevelManager* levels = LevelManager::Instance()) {
        levels->LoadLastLevel();
    }
    // Comes last, and is reached even when no controller or level manager exists.
    engine::Object::Destroy(gameObject());
}
