#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}
Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

}  // namespace engine
