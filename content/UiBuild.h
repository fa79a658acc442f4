#pragma once
// Small helpers that lay out UI objects for the scene builders: rects by anchors, panels with their
// canvas group state, images, labels and buttons. Sizes are canvas units of the 1080x1920 reference.
#include <string>

#include "content/SoundCue.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100, 100};
};

// Fills the parent (with an inset on every side).
Place Stretch(float inset = 0.0f);
// A fixed-size rect at an anchor point, the pivot on the same point.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, const Place& place);
// A rect with a canvas group, shown or hidden.
engine::GameObject* Group(const std::string& name, engine::Transform* parent, const Place& place, bool shown);
engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, engine::Color color,
                        bool raycastTarget);
engine::TextLabel* Label(const std::string& name, engine::Transform* parent, const Place& place,
                         const std::string& text, float fontSize,
                         engine::Color color = engine::Color::white());
// An image with a button that clicks when pressed and, unless `text` is empty, a centred caption (returned
// through `caption`).
template <class ButtonType = engine::Button>
ButtonType* MakeButton(const std::string& name, engine::Transform* parent, const Place& place,
                       const std::string& sprite, engine::Color color, const std::string& text,
                       engine::TextLabel** caption = nullptr) {
    engine::GameObject* go = Rect(name, parent, place);
    engine::Image* image = AddImage(go, sprite, color, true);
    auto* button = go->AddComponent<ButtonType>();
    button->SetTargetGraphic(image);
    go->AddComponent<SoundCue>()->On(button->onClick, sound::kClick);
    if (!text.empty()) {
        engine::TextLabel* label = Label("Text", go->transform(), Stretch(), text, 48.0f);
        if (caption) *caption = label;
    }
    return button;
}

}  // namespace content::ui
