/*
 * Turns named layout presets into anchor and pivot coordinates and writes them to a rectangle. Two
 * lookup functions hold the numbers and touch nothing; the setters apply a result only when the
 * lookup has one. No state is kept between calls, and each setter hands its argument back, so
 * calls can be nested, as in SetPivot(SetAnchor(r, a), p).
 */
#include "ui/UIUtils.h"

#include <optional>
#include <utility>

namespace Orv::UI {

using engine::Vector2;

namespace {
// The pair is the minimum and maximum anchor corner, in that order, as fractions with x rising to
// the right and y rising to the top. Equal corners pin to a point; corners that differ stretch
// along that axis. VerticalStretchLeft gives (0, 0) and (0, 1): x stays at 0 while y spans 0 to 1.
std::optional<std::pair<Vector2, Vector2>> AnchorsOf(AnchorPresets align) {
    switch (align) {
        case AnchorPresets::TopLeft:
            return std::pair{Vector2{0, 1}, Vector2{0, 1}};
        case AnchorPresets::TopCenter:
            return std::pair{Vector2{0.5f, 1}, Vector2{0.5f, 1}};
        case AnchorPresets::TopRight:
            return std::pair{Vector2{1, 1}, Vector2{1, 1}};
        case AnchorPresets::MiddleLeft:
            return std::pair{Vector2{0, 0.5f}, Vector2{0, 0.5f}};
        case AnchorPresets::MiddleCenter:
            return std::pair{Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}};
        case AnchorPresets::MiddleRight:
            return std::pair{Vector2{1, 0.5f}, Vector2{1, 0.5f}};
        case AnchorPresets::BottomLeft:
            return std::pair{Vector2{0, 0}, Vector2{0, 0}};
        case AnchorPresets::BottonCenter:
            return std::pair{Vector2{0.5f, 0}, Vector2{0.5f, 0}};
        case AnchorPresets::BottomRight:
            return std::pair{Vector2{1, 0}, Vector2{1, 0}};
        case AnchorPresets::VerticalStretchLeft:
            return std::pair{Vector2{0, 0}, Vector2{0, 1}};
        case AnchorPresets::VerticalStretchRight:
            return std::pair{Vector2{1, 0}, Vector2{1, 1}};
        case AnchorPresets::VerticalStretchCenter:
            return std::pair{Vector2{0.5f, 0}, Vector2{0.5f, 1}};
        case AnchorPresets::HorizontalStretchTop:
            return std::pair{Vector2{0, 1}, Vector2{1, 1}};
        case AnchorPresets::HorizontalStretchMiddle:
            return std::pair{Vector2{0, 0.5f}, Vector2{1, 0.5f}};
        case AnchorPresets::HorizontalStretchBottom:
            return std::pair{Vector2{0, 0}, Vector2{1, 0}};
        case AnchorPresets::StretchAll:
            return std::pair{Vector2{0, 0}, Vector2{1, 1}};
        // An empty result rather than a zero pair, because a zero pair is the real value of
        // BottomLeft.
        default:
            return std::nullopt;
    }
}

// Uses the same axes as the anchors, but one point is enough since a pivot cannot stretch.
std::optional<Vector2> PivotOf(PivotPresets preset) {
    switch (preset) {
        case PivotPresets::TopLeft:
            return Vector2{0, 1};
        case PivotPresets::TopCenter:
            return Vector2{0.5f, 1};
        case PivotPresets::TopRight:
            return Vector2{1, 1};
        case PivotPresets::MiddleLeft:
            return Vector2{0, 0.5f};
        case PivotPresets::MiddleCenter:
            return Vector2{0.5f, 0.5f};
        case PivotPresets::MiddleRight:
            return Vector2{1, 0.5f};
        case PivotPresets::BottomLeft:
            return Vector2{0, 0};
        case PivotPresets::BottomCenter:
            return Vector2{0.5f, 0};
        case PivotPresets::BottomRight:
            return Vector2{1, 0};
        default:
            return std::nullopt;
    }
}
}  // namespace

engine::RectTransform* UIUtils::SetAnchor(engine::RectTransform* rectangle, AnchorPresets align) {
    // A null rectangle is skipped here and comes back as null, so a nested call passes it through.
    if (rectangle)
        if (auto anchors = AnchorsOf(align)) rectangle->SetAnchors(anchors->first, anchors->second);
    return rectangle;
}

engine::RectTransform* UIUtils::SetPivot(engine::RectTransform* rectangle, PivotPresets preset) {
    if (rectangle)
        if (auto pivot = PivotOf(preset)) rectangle->SetPivot(*pivot);
    return rectangle;
}

// Sets neither anchors nor pivot, so a preset has to be applied separately.
engine::RectTransform* UIUtils::ResetRectTransform(engine::RectTransform* rectangle) {
    if (!rectangle) return rectangle;
    rectangle->SetOffsetMin({0, 0});
    rectangle->SetOffsetMax({0, 0});
    rectangle->SetLocalScale(engine::Vector3::one());
    return rectangle;
}

}  // namespace Orv::UI
