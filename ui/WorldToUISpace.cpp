/*
 * Turns a world point into a canvas point by way of the screen; nothing is cached, so a moving
 * target needs a new call each time.
 */
#include "ui/WorldToUISpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orv::Utilities {

engine::Vector3 WorldToUISpace(const engine::Canvas& canvas, engine::Vector3 worldPosition) {
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), worldPosition);
    return engine::RectTransformUtility::ScreenToCanvasWorld(canvas, screen);
}

}  // namespace Orv::Utilities
