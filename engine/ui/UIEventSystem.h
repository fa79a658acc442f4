#pragma once
// The scene's UI event system. It raycasts the pointer and each finger against the active canvases,
// topmost first, sends presses, releases and clicks to buttons, and installs itself as the engine's
// "is this screen point over UI" query while it is active.
//
// What a raycast hits: an active graphic with raycastTarget whose rect holds the point, under canvas groups
// that block raycasts and are not faded out completely (an element nobody can see is not in the way).
// Order: overlay canvases above camera canvases, higher sortingOrder above lower, later-created canvases
// above earlier ones; within a canvas, later in the hierarchy is drawn (and hit) first.
// Touches take precedence over the mouse: a frame with fingers on the screen ignores the mouse button, so a
// front-end that reports a mouse press as both does not click twice.
#include <map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

class Button;
class Canvas;
class Graphic;

struct UIRaycastResult {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class UIEventSystem : public Component {
  public:
    // The active event system, or nullptr.
    static UIEventSystem* current();

    std::vector<UIRaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsOverUI(Vector2 screenPoint) const;
    // The button a press at this point goes to: the first active button on the topmost hit or above it.
    Button* ButtonAt(Vector2 screenPoint) const;

    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

  private:
    void Press(Ref<Button>& slot, Vector2 at);
    void Release(Ref<Button>& slot, Vector2 at, bool click);

    Ref<Button> mousePress_;
    bool mouseDown_ = false;
    std::map<int, Ref<Button>> fingerPress_;
};

}  // namespace engine
