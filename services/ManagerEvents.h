#pragma once
// The boot managers' events that the services listen to, found in one place. Every pointer is empty
// while the managers are not loaded (no `Managers` object); listeners then neither subscribe nor
// unsubscribe. Tests supply their own events with SetSource.
#include <functional>

#include "engine/event/Event.h"

struct ManagerEvents {
    bool managersLoaded = false;
    engine::Event<>* OnLevelStart = nullptr;           // LevelManager
    engine::Event<>* OnLevelFinish = nullptr;          // LevelManager
    engine::Event<>* OnStageSuccess = nullptr;         // GameManager
    engine::Event<>* OnStageFail = nullptr;            // GameManager
    engine::Event<>* OnSceneStartedLoading = nullptr;  // SceneController
    engine::Event<>* OnSceneUnloading = nullptr;       // SceneController

    static ManagerEvents Find();
    // Replaces the lookup (an empty function restores the managers' own events).
    static void SetSource(std::function<ManagerEvents()> source);
};

// Adds or removes a bound listener when the event exists.
template <class T>
void Listen(engine::Event<>* event, T* object, void (T::*method)()) {
    if (event) event->AddListener(object, method);
}
template <class T>
void Unlisten(engine::Event<>* event, T* object, void (T::*method)()) {
    if (event) event->RemoveListener(object, method);
}
