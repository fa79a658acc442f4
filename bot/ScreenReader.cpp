/*
 * Answers questions about the UI by looking an object up by name, then testing what a player could
 * see and press at this moment. Find keeps the objects, while visibility, position and what lies
 * under a point are worked out afresh on each call. Anything missing on the way gives false,
 * nullopt or a zero size.
 */
#include "bot/ScreenReader.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroupState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"

namespace bot {

namespace {

constexpr float kShown = 0.99f;  // an alpha that reads as fully there

// A panel still fading in does not count, nor does one whose canvas groups refuse input, however
// opaque it is.
bool FullyShown(const engine::GameObject* go) {
    const engine::CanvasGroupState state = engine::EffectiveCanvasGroupState(go->transform());
    return go->activeInHierarchy() && state.alpha >= kShown && state.interactable;
}

}  // namespace

// The slot is a reference into the map, so a find is stored straight away. An empty slot is
// searched for again on the next call, which lets an object that appears later be found.
engine::GameObject* ScreenReader::Find(const std::string& name) {
    engine::Ref<engine::GameObject>& slot = found_[name];
    if (!slot) slot = engine::World::Current().FindGameObject(name);
    return slot.get();
}

bool ScreenReader::Shows(const std::string& panel) {
    const engine::GameObject* go = Find(panel);
    return go && FullyShown(go);
}

std::optional<engine::Vector2> ScreenReader::Button(const std::string& name) {
    engine::GameObject* go = Find(name);
    const engine::UIEventSystem* events = engine::UIEventSystem::current();
    if (!go || !events || !FullyShown(go)) return std::nullopt;
    const engine::Button* button = go->GetComponent<engine::Button>();
    const engine::RectTransform* rect = engine::RectOf(go);
    if (!button || !rect || !button->IsInteractable()) return std::nullopt;
    const engine::Vector2 centre = rect->worldRect().center();
    // Asks the event system what a press at the centre would hit, so a button under another one is
    // not offered.
    if (events->ButtonAt(centre) != button) return std::nullopt;
    return centre;
}

engine::Vector2 ScreenReader::ButtonHalfSize(const std::string& name) {
    engine::GameObject* go = Find(name);
    const engine::RectTransform* rect = go ? engine::RectOf(go) : nullptr;
    return rect ? rect->worldRect().size() * 0.5f : engine::Vector2{};
}

// Tries five points in turn and returns the first one clear of UI; on a 1000 by 2000 screen the
// first is (500, 900). Empty when all five are covered or there is no event system.
std::optional<engine::Vector2> ScreenReader::FreePoint() const {
    const engine::UIEventSystem* events = engine::UIEventSystem::current();
    if (!events) return std::nullopt;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // Where a thumb rests in a portrait runner: the middle of the screen, a little below its centre.
    for (engine::Vector2 p : {engine::Vector2{0.5f * w, 0.45f * h}, engine::Vector2{0.5f * w, 0.55f * h},
                              engine::Vector2{0.5f * w, 0.35f * h}, engine::Vector2{0.35f * w, 0.45f * h},
                              engine::Vector2{0.65f * w, 0.45f * h}})
        if (!events->IsOverUI(p)) return p;
    return std::nullopt;
}

}  // namespace bot
