#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
void SyncChildren(Transform* t) {
    for (Transform* child : t->children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->SyncToParent();
        SyncChildren(child);
    }
}
}  // namespace

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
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
        rt->SetSizeDelta(screen / sf);
        if (Camera* cam = eventCamera()) {
            const Transform* ct = cam->transform();
            const float worldHeight = 2.0f * planeDistance_ * std::tan(cam->fieldOfView() * 0.5f * kDeg2Rad);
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
    SyncChildren(rt);
}

}  // namespace engine
