#pragma once
// A sprite (by name) or a plain coloured rectangle on a canvas.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };

    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string n) { spriteName_ = std::move(n); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  private:
    std::string spriteName_;  // empty: a plain rectangle in the colour
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
