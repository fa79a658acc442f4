#pragma once
// Something drawn on a canvas. A graphic with raycastTarget is what pointer raycasts hit; while it is active
// such a graphic is listed among the raycast targets, so a raycast looks at these and nothing else.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    ~Graphic() override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v);

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    // Active graphics with raycastTarget, of every World, in no particular order.
    static const std::vector<Graphic*>& RaycastTargets();

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    void List(bool listed);

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    int targetSlot_ = -1;  // position in RaycastTargets, -1 when not listed
};

}  // namespace engine
