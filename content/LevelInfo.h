#pragma once
// The root of a level scene: the layout it was built from.
#include "content/LevelFile.h"
#include "engine/object/Component.h"

namespace content {

class LevelInfo : public engine::Component {
  public:
    LevelLayout layout;
};

}  // namespace content
