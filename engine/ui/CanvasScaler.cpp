/*
 * Turns a screen size into one scale factor: the fixed factor, or one derived from the width and
 * height ratios to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    float f = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        const float w = screen.x / referenceResolution.x;
        const float h = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                // Blending logarithms gives w^(1-t) * h^t: with w = 2, h = 0.5 and t = 0.5 the
                // factor is 1, where a linear blend would give 1.25.
                f = std::exp2(std::log2(w) + (std::log2(h) - std::log2(w)) * t);
                break;
            }
            case ScreenMatchMode::Expand:
                f = std::min(w, h);
                break;
            case ScreenMatchMode::Shrink:
                f = std::max(w, h);
                break;
        }
    }
    return f > 1e-6f ? f : 1e-6f;
}

}  // namespace engine
