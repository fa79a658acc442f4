#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroupState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
Ref<UIEventSystem>& Installed() {
    static Ref<UIEventSystem> installed;
    return installed;
}

// Draw order within one canvas: depth first, children in sibling order.
void CollectHits(Transform* t, Vector2 point, const Camera* camera, Canvas* canvas,
                 std::vector<UIRaycastResult>& drawOrder) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, point, camera)) continue;
        const CanvasGroupState s = EffectiveCanvasGroupState(t);
        if (!s.blocksRaycasts || s.alpha <= 0.0f) continue;
        drawOrder.push_back({g, canvas});
    }
    for (Transform* child : t->children()) CollectHits(child, point, camera, canvas, drawOrder);
}
}  // namespace

UIEventSystem* UIEventSystem::current() {
    return Installed().get();
}

std::vector<UIRaycastResult> UIEventSystem::RaycastAll(Vector2 point) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world().FindComponents<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    // Topmost first; FindComponents is in creation order, so reverse it before the stable sort.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->eventCamera() == nullptr, bo = b->eventCamera() == nullptr;
        if (ao != bo) return ao;
        return a->sortingOrder() > b->sortingOrder();
    });
    std::vector<UIRaycastResult> out;
    for (Canvas* c : canvases) {
        std::vector<UIRaycastResult> drawOrder;
        CollectHits(c->transform(), point, c->eventCamera(), c, drawOrder);
        out.insert(out.end(), drawOrder.rbegin(), drawOrder.rend());
    }
    return out;
}

bool UIEventSystem::IsOverUI(Vector2 point) const {
    return !RaycastAll(point).empty();
}

Button* UIEventSystem::ButtonAt(Vector2 point) const {
    const std::vector<UIRaycastResult> hits = RaycastAll(point);
    if (hits.empty()) return nullptr;
    for (Transform* t = hits.front().graphic->transform(); t; t = t->parent())
        for (Button* b : t->gameObject()->GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

void UIEventSystem::OnActivate() {
    Installed() = this;
    Ref<UIEventSystem> self(this);
    EventSystem::SetOverUiQuery([self](Vector2 p) { return self && self->IsOverUI(p); });
}

void UIEventSystem::OnDeactivate() {
    if (Installed().get() != this) return;
    Installed().reset();
    EventSystem::SetOverUiQuery({});
}

void UIEventSystem::Press(Ref<Button>& slot, Vector2 at) {
    slot = ButtonAt(at);
    if (Button* b = slot.get()) World::Guard(b, "Button.OnPointerDown", [&] { b->OnPointerDown(); });
}

void UIEventSystem::Release(Ref<Button>& slot, Vector2 at, bool click) {
    Ref<Button> pressed = slot;
    slot.reset();
    if (!pressed) return;
    World::Guard(pressed.get(), "Button.OnPointerUp", [&] { pressed->OnPointerUp(); });
    if (click && pressed && ButtonAt(at) == pressed.get())
        World::Guard(pressed.get(), "Button.OnPointerClick", [&] { pressed->OnPointerClick(); });
}

void UIEventSystem::Update() {
    const InputState& in = world().input();
    const std::vector<Touch>& touches = in.touches();
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            Press(fingerPress_[t.fingerId], t.position);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = fingerPress_.find(t.fingerId);
            if (it == fingerPress_.end()) continue;
            Ref<Button> slot = it->second;
            fingerPress_.erase(it);
            Release(slot, t.position, t.phase == TouchPhase::Ended);
        }
    }
    if (!touches.empty()) return;
    if (in.GetMouseButtonDown(0)) {
        mouseDown_ = true;
        Press(mousePress_, in.mousePosition());
    } else if (mouseDown_ && !in.GetMouseButton(0)) {
        mouseDown_ = false;
        Release(mousePress_, in.mousePosition(), true);
    }
}

}  // namespace engine
