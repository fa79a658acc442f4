#pragma once
// Pictures the UI draws from shapes: the tutorial hand ("hand") and the company logos ("ostrellogo",
// "morviclogo", "sundrallogo"), each in the image's rect. A picture is a list of pieces (discs, rounded
// rects, pills) placed in the rect's own frame, x and y from -1 to 1, so it turns and scales with the rect.
#include <string>

#include "SpriteBatch.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace window {

// Draws the picture a sprite name (lower case) asks for into the quad `corners` (bottom-left, top-left,
// top-right, bottom-right); false when the name names no picture. `tint` multiplies every colour.
bool PaintUiArt(SpriteBatch& batch, const std::string& spriteName, const engine::Vector3 corners[4],
                engine::Color tint);

}  // namespace window
