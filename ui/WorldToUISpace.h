#pragma once
// A world position as a world position on a canvas: the main camera's screen point of it, mapped into the
// canvas rectangle (through the canvas's own camera) and back out on the canvas plane. Without a main
// camera the position's x and y are taken as the screen point.
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
}

namespace Orv::Utilities {

engine::Vector3 WorldToUISpace(const engine::Canvas& canvas, engine::Vector3 worldPosition);

}  // namespace Orv::Utilities
