#pragma once
// Anchor and pivot presets for UI rectangles. Each call returns the rectangle it was given; a preset
// without values (BottomStretch, or any other number) leaves the rectangle as it was.
#include "engine/ui/RectTransform.h"

namespace Orv::UI {

enum class AnchorPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VerticalStretchLeft = 10,
    VerticalStretchRight = 11,
    VerticalStretchCenter = 12,
    HorizontalStretchTop = 13,
    HorizontalStretchMiddle = 14,
    HorizontalStretchBottom = 15,
    StretchAll = 16,
};

enum class PivotPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct UIUtils {
    static engine::RectTransform* SetAnchor(engine::RectTransform* rectangle, AnchorPresets align);
    static engine::RectTransform* SetPivot(engine::RectTransform* rectangle, PivotPresets preset);
    // Offsets to zero and unit scale.
    static engine::RectTransform* ResetRectTransform(engine::RectTransform* rectangle);
};

}  // namespace Orv::UI
