#pragma once
// The runner part of a level layout: the track, what lies along it and the runner's tuning.
//   "track":    { "points": [[x, y, z], ...], "start": percent }
//   "movement": { "defaultSpeed", "slideSpeed", "speedBlendDuration" }                  (optional)
//   "clamp":    { "minRotateAngle", "maxRotateAngle", "movementWidth", "rotateSpeed",
//                 "recoverySpeed", "sensitivity" }                                      (optional)
//   "items":    [ { "kind": "ground" | "platform", "from", "to", "width", "height" },
//                 { "kind": "slideArea", "from", "to" },
//                 { "kind": "jumpPad", "percent", "offset": [x, y], "force", "size": [x, y, z] },
//                 { "kind": "finish", "percent" } ]
// Percents run from 0 (first point) to 1 (last point) by distance along the track. Heights and offsets
// are from the track; ground and platform pieces have their top surface there.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runner/SplineClampData.h"
#include "runner/SplineMovementData.h"

namespace content {

struct TrackPiece {
    enum class Kind { Ground, Platform };
    Kind kind = Kind::Ground;
    double from = 0.0;
    double to = 1.0;
    float width = 6.0f;
    float height = 0.0f;  // top surface above the track
};

struct SlideArea {
    double from = 0.0;
    double to = 0.0;
};

struct JumpPad {
    double percent = 0.0;
    engine::Vector2 offset;
    float force = 500.0f;
    engine::Vector3 size{5.0f, 0.5f, 1.0f};  // wider than the steering range: it cannot be dodged
};

struct TrackLayout {
    std::vector<engine::Vector3> points;
    double start = 0.0;
    Orv::SplineMovementSystem::SplineMovementData movement;
    Orv::SplineMovementSystem::SplineClampData clamp;
    std::vector<TrackPiece> pieces;
    std::vector<SlideArea> slideAreas;
    std::vector<JumpPad> jumpPads;
    std::vector<double> finishes;
};

}  // namespace content
