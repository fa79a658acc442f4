#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

// The screen point on the plane of a rect whose local-to-world matrix is `m`, in that rect's local space.
bool LocalPoint(const Matrix4x4& m, Vector2 point, const Camera* camera, Vector2& local) {
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(point);
    } else {
        ray.origin = {point.x, point.y, -1.0f};
        ray.direction = Vector3::forward();
    }
    const Vector3 origin = m.MultiplyPoint3x4(Vector3::zero());
    const Vector3 normal = m.MultiplyVector(Vector3::forward());
    const float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-12f) return false;
    const float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (camera && t < 0.0f) return false;
    const Vector3 p = m.inverse().MultiplyPoint3x4(ray.GetPoint(t));
    local = {p.x, p.y};
    return true;
}

// One walk of a canvas in draw order (depth first, children in sibling order). The combined canvas-group
// state and the world matrix are carried down, so each object costs the same however deep it sits.
void CollectHits(Transform* t, const Matrix4x4& parentToWorld, CanvasGroupState state, Vector2 point,
                 const Camera* camera, Canvas* canvas, std::vector<UIRaycastResult>& drawOrder) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups()) state = {};
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
    }
    const Matrix4x4 m =
        parentToWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    if (state.blocksRaycasts && state.alpha > 0.0f) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
            const RectTransform* rt = g->rectTransform();
            Vector2 local;
            if (!rt || !LocalPoint(m, point, camera, local) || !rt->rect().Contains(local)) continue;
            drawOrder.push_back({g, canvas});
        }
    }
    for (Transform* child : t->children()) CollectHits(child, m, state, point, camera, canvas, drawOrder);
}
}  // namespace

UIEventSystem* UIEventSystem::current() {
    return Installed().get();
}

std::vector<UIRaycastResult> UIEventSystem::RaycastAll(Vector2 point) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::ActiveCanvases(world()))
        if (c->isRootCanvas()) canvases.push_back(c);
    // Topmost first; the list is in activation order, so reverse it before the stable sort.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->eventCamera() == nullptr, bo = b->eventCamera() == nullptr;
        if (ao != bo) return ao;
        return a->sortingOrder() > b->sortingOrder();
    });
    std::vector<UIRaycastResult> out;
    std::vector<UIRaycastResult> drawOrder;
    for (Canvas* c : canvases) {
        drawOrder.clear();
        Transform* root = c->transform();
        const Matrix4x4 parentToWorld =
            root->parent() ? root->parent()->localToWorldMatrix() : Matrix4x4::identity();
        const CanvasGroupState above =
            root->parent() ? EffectiveCanvasGroupState(root->parent()) : CanvasGroupState{};
        CollectHits(root, parentToWorld, above, point, c->eventCamera(), c, drawOrder);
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
