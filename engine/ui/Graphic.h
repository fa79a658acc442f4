#pragma once
// Something drawn on a canvas. A graphic with raycastTarget is what pointer raycasts hit.
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

  private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
