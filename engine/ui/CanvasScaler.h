#pragma once
// Scales a root canvas with the screen. With ScaleWithScreenSize the canvas keeps the reference resolution's
// units (1080x1920 portrait by default): matchWidthOrHeight 0 follows the width, 1 the height, values in
// between blend the two on a log scale; Expand and Shrink pick the smaller or larger factor instead.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    // Pixels per canvas unit for a screen of `screenSize` pixels (never 0).
    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
