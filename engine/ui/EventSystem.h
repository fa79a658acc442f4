#pragma once
// Answers "is the pointer (or finger N) over a UI element that blocks raycasts". The UI layer installs the
// real query; until then nothing is over UI.
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

class EventSystem {
  public:
    using OverUiQuery = std::function<bool(Vector2 screenPosition)>;

    // The mouse pointer (pointerId -1) or the touch with that finger id.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static bool IsScreenPointOverUI(Vector2 screenPosition);
    // Installed by the UI layer; an empty query means nothing is over UI.
    static void SetOverUiQuery(OverUiQuery query);
};

}  // namespace engine
