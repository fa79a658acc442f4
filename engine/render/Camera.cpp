/*
 * Keeps a process-wide list of cameras, from which main() picks one for the current World, and
 * converts points between world, viewport and pixels. The conversions share the effective field of
 * view and the screen's aspect, so for points in front of the camera ScreenToWorldPoint reverses
 * WorldToScreenPoint. Constructor and destructor must keep the list exact, because main()
 * dereferences every pointer in it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Every camera from its construction to its destruction, whatever its World or state.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    auto& all = AllCameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The same answer as searching the World's objects in creation order: instance ids grow with creation,
// so the object made first, and on it the component added first, has the lowest ids.
Camera* Camera::main() {
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    static const std::string tag = kMainCameraTag;
    Camera* best = nullptr;
    for (Camera* c : AllCameras()) {
        const GameObject* go = c->gameObject();
        // The null test comes first because the later tests use go; the World test skips cameras
        // that belong to another World.
        if (!go || &go->world() != w || !go->activeInHierarchy() || go->isDestroying() || c->isDestroying() ||
            !c->enabled() || !go->CompareTag(tag))
            continue;
        if (!best || go->GetInstanceID() < best->gameObject()->GetInstanceID() ||
            (go == best->gameObject() && c->GetInstanceID() < best->GetInstanceID()))
            best = c;
    }
    return best;
}

Color Camera::backgroundColor() const {
    return {bg_[0], bg_[1], bg_[2], bg_[3]};
}
void Camera::SetBackgroundColor(Color c) {
    bg_[0] = c.r;
    bg_[1] = c.g;
    bg_[2] = c.b;
    bg_[3] = c.a;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::effectiveFieldOfView() const {
    const float a = aspect();
    // Written as a negation so that a NaN aspect, from a screen of 0 by 0, also falls back to the
    // plain field of view.
    if (minHorizontalFov_ <= 0.0f || !(a > 0.0f)) return fieldOfView_;
    // The half-angle tangents of the two views differ by the aspect: a 60 degree minimum at aspect
    // 0.5 gives atan(0.577 / 0.5) * 2, about 98 degrees vertical. The cap of 170 keeps the tangent
    // away from its blow-up at 180.
    const float floor = 2.0f * std::atan(std::tan(std::min(minHorizontalFov_, 170.0f) * 0.5f * kDeg2Rad) / a);
    return std::min(std::max(fieldOfView_, floor * kRad2Deg), 170.0f);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps a scaled object or parent from distorting the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(effectiveFieldOfView(), aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    float t = std::tan(effectiveFieldOfView() * kDeg2Rad * 0.5f);
    // Avoids dividing by zero for a point in the camera's plane; the returned z is still the real
    // one. Behind the camera z is negative and x and y come out mirrored, so callers need to check
    // z.
    float z = view.z != 0.0f ? view.z : 1e-6f;
    float nx = view.x / (z * t * aspect());
    float ny = view.y / (z * t);
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    return {vp.x * static_cast<float>(Screen::width()), vp.y * static_cast<float>(Screen::height()), vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float t = std::tan(effectiveFieldOfView() * kDeg2Rad * 0.5f);
    float nx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    Vector3 view{nx * screen.z * t * aspect(), ny * screen.z * t, screen.z};
    return transform()->position() + transform()->rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Depth 1 is arbitrary: any positive depth gives the same direction once normalized.
    Vector3 far = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    Vector3 origin = transform()->position();
    return {origin, (far - origin).normalized()};
}

}  // namespace engine
