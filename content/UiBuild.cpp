/*
 * Builds UI objects in layers: Stretch and At describe a Place, Rect turns a Place into an object,
 * and Group and Label add their component to such a rect. AddImage works on an object that already
 * exists.
 */
#include "content/UiBuild.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace content::ui {

using engine::Vector2;

// The anchors span the whole parent and the size is relative to that span, so it shrinks by twice
// the inset: an inset of 10 in a 200 by 100 parent leaves 180 by 80.
Place Stretch(float inset) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

Place At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    engine::RectTransform* rt = engine::RectOf(go);
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.position);
    return go;
}

// A hidden group is not deactivated, only transparent and closed to input, so showing it later
// means setting all three values again.
engine::GameObject* Group(const std::string& name, engine::Transform* parent, const Place& place,
                          bool shown) {
    engine::GameObject* go = Rect(name, parent, place);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    return go;
}

engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, engine::Color color,
                        bool raycastTarget) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSpriteName(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

// Returns the label component, not the object that carries it.
engine::TextLabel* Label(const std::string& name, engine::Transform* parent, const Place& place,
                         const std::string& text, float fontSize, engine::Color color) {
    engine::GameObject* go = Rect(name, parent, place);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    return label;
}

}  // namespace content::ui
