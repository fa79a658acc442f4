/*
 * Keeps a registry of active canvases and fits each root canvas to the screen or to its camera's
 * view. Activation registers the canvas and refreshes it at once; later refreshes come from
 * Update. Refresh settles the scale factor first, because size and scale both follow from it, and
 * lays out the changed rects last.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Canvases register while active, so raycasts need not search every object of the World.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

}  // namespace

void Canvas::OnActivate() {
    Registry().push_back(this);
    Refresh();
}

void Canvas::OnDeactivate() {
    auto& r = Registry();
    // Also drops references to canvases that no longer exist.
    r.erase(
        std::remove_if(r.begin(), r.end(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; }),
        r.end());
}

std::vector<Canvas*> Canvas::ActiveCanvases(const World& world) {
    std::vector<Canvas*> out;
    // The registry is shared by all Worlds, hence the filter.
    for (const Ref<Canvas>& c : Registry())
        if (Canvas* canvas = c.get(); canvas && &canvas->world() == &world && canvas->isActiveAndEnabled())
            out.push_back(canvas);
    return out;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent so that the canvas does not find itself.
    const Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top without stopping at the first hit, so the outermost canvas wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return transform()->As<RectTransform>();
}

Camera* Canvas::eventCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (isRootCanvas()) {
        const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        if (const CanvasScaler* scaler = GetComponent<CanvasScaler>())
            SetScaleFactor(scaler->ScaleFactorFor(screen));
        const float sf = scaleFactor_;
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        // On a 1920x1080 screen with a factor of 2 the rect is 960x540 units, and the scale of 2
        // below brings it back to full pixels.
        rt->SetSizeDelta(screen / sf);
        if (Camera* cam = eventCamera()) {
            const Transform* ct = cam->transform();
            const float worldHeight =
                2.0f * planeDistance_ * std::tan(cam->effectiveFieldOfView() * 0.5f * kDeg2Rad);
            // With a 60 degree view at distance 100 the visible height is about 115.5; a factor of
            // 2 at 1080 pixels gives s of about 0.214, and 540 units times that fill the height.
            const float s = worldHeight * sf / screen.y;
            rt->SetPosition(ct->position() + ct->forward() * planeDistance_);
            rt->SetRotation(ct->rotation());
            rt->SetLocalScale({s, s, s});
        } else {
            rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
            rt->SetRotation(Quaternion::identity());
            rt->SetLocalScale({sf, sf, sf});
        }
    }
    // Nested canvases skip the sizing above but are still laid out.
    RectTransform::LayOutChanged(rt);
}

}  // namespace engine
