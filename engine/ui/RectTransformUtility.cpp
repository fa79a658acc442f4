/*
 * Casts a screen point as a ray onto a rectangle's plane and converts the hit to world and then
 * local space; the containment test and the canvas conversion build on that chain. The two point
 * conversions leave their output argument untouched when they return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(screenPoint);
    } else {
        ray.origin = {screenPoint.x, screenPoint.y, -1.0f};
        ray.direction = Vector3::forward();
    }
    const Vector3 normal = rect->forward();
    const float denom = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable intersection, and dividing by so small a
    // value would blow t up.
    if (std::fabs(denom) < 1e-6f) return false;
    const float t = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
    // With a camera, a negative t lies behind the ray's origin and is a miss. Without one the
    // start at z = -1 is no limit: an unrotated rect at z = -5 gives t = -4 and still counts.
    if (camera && t < 0.0f) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Vector3 RectTransformUtility::ScreenToCanvasWorld(const Canvas& canvas, Vector2 screenPoint) {
    const RectTransform* rt = canvas.rectTransform();
    if (!rt) return {screenPoint.x, screenPoint.y, 0.0f};
    Vector2 local;
    // On a miss the rect's local origin, its pivot, stands in, so the caller still gets a point on
    // the canvas plane.
    if (!ScreenPointToLocalPointInRectangle(rt, screenPoint, canvas.eventCamera(), local)) local = {};
    return rt->TransformPoint({local.x, local.y, 0.0f});
}

}  // namespace engine
