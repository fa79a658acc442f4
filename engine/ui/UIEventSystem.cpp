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

// What the canvas groups from `t` up let through, as a walk of the canvas from the top would combine them:
// a group with ignoreParentGroups starts afresh, so walking up it is the last one counted. Above the root
// canvas the groups combine as EffectiveCanvasGroupState does.
CanvasGroupState GroupsUpTo(const Transform* t, const Transform* canvasRoot) {
    CanvasGroupState state;
    for (; t; t = t->parent()) {
        const auto& components = t->gameObject()->components();
        for (auto c = components.rbegin(); c != components.rend(); ++c) {
            const CanvasGroup* g = (*c)->As<CanvasGroup>();
            if (!g || g->isDestroying() || !g->enabled()) continue;
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable();
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
            if (g->ignoreParentGroups()) return state;
        }
        if (!state.blocksRaycasts || state.alpha <= 0.0f) return state;
        if (t == canvasRoot) break;
    }
    if (t && t->parent()) {
        const CanvasGroupState above = EffectiveCanvasGroupState(t->parent());
        state.alpha *= above.alpha;
        state.interactable = state.interactable && above.interactable;
        state.blocksRaycasts = state.blocksRaycasts && above.blocksRaycasts;
    }
    return state;
}

// The active root canvas that `g` is drawn on in `world`: the first active canvas on the topmost object
// above it (or its own) that has a canvas. nullptr when there is none.
Canvas* RootCanvasOf(const Graphic* g, const World& world) {
    const GameObject* top = nullptr;
    for (const Transform* t = g->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) top = t->gameObject();
    if (!top || &top->world() != &world) return nullptr;
    Canvas* root = nullptr;
    top->ForEachComponent<Canvas>([&root](Canvas* c) {
        if (!root && c->isActiveAndEnabled()) root = c;
    });
    return root;
}

// Whether a raycast at `point` hits `g`, and on which root canvas.
Canvas* HitCanvas(const Graphic* g, Vector2 point, const World& world) {
    if (!g->isActiveAndEnabled() || !g->raycastTarget() || g->isDestroying()) return nullptr;
    const RectTransform* rt = g->rectTransform();
    if (!rt) return nullptr;
    Canvas* canvas = RootCanvasOf(g, world);
    if (!canvas) return nullptr;
    const CanvasGroupState state = GroupsUpTo(rt, canvas->transform());
    if (!state.blocksRaycasts || !(state.alpha > 0.0f)) return nullptr;
    Vector2 local;
    if (!LocalPoint(rt->localToWorldMatrix(), point, canvas->eventCamera(), local) ||
        !rt->rect().Contains(local))
        return nullptr;
    return canvas;
}

// Where a graphic is drawn within its canvas, compared as a sequence: the sibling indices from the canvas
// down to its object, then its place among the object's components, counted from below zero so that an
// object's own graphics come before everything under it. Later in this order is drawn (and hit) first.
std::vector<int> DrawPosition(const Graphic* g, const Transform* canvasRoot) {
    constexpr int kBeforeChildren = -(1 << 20);
    std::vector<int> path;
    const auto& components = g->gameObject()->components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == g) path.push_back(kBeforeChildren + static_cast<int>(i));
    for (const Transform* t = g->transform(); t && t != canvasRoot; t = t->parent())
        path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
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
    struct Hit {
        size_t canvasRank;
        std::vector<int> position;
        UIRaycastResult result;
    };
    std::vector<Hit> hits;
    for (Graphic* g : Graphic::RaycastTargets()) {
        Canvas* canvas = HitCanvas(g, point, world());
        if (!canvas) continue;
        const auto rank =
            static_cast<size_t>(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin());
        if (rank == canvases.size()) continue;
        hits.push_back({rank, DrawPosition(g, canvas->transform()), {g, canvas}});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.canvasRank != b.canvasRank) return a.canvasRank < b.canvasRank;
        return a.position > b.position;
    });
    std::vector<UIRaycastResult> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

bool UIEventSystem::IsOverUI(Vector2 point) const {
    for (const Graphic* g : Graphic::RaycastTargets())
        if (HitCanvas(g, point, world())) return true;
    return false;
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
