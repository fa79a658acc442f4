#pragma once
// Conversions between screen points (pixels, origin bottom-left) and UI rectangles. `camera` is the
// canvas's event camera; nullptr for an overlay canvas, whose world space is screen space.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

struct RectTransformUtility {
    // The point where the screen ray meets the rect's plane, in world space; false when the ray misses it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rect's local space (x, y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // A screen point on `canvas` as a world position on the canvas plane.
    static Vector3 ScreenToCanvasWorld(const Canvas& canvas, Vector2 screenPoint);
};

}  // namespace engine
