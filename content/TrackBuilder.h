#pragma once
// Builds the runner part of a level from its layout: the track spline with its trigger points (slide areas,
// finish), the ground and platform pieces along it, the jump pads and the runner at its start.
#include "content/LevelLook.h"
#include "content/TrackLayout.h"

namespace engine {
class GameObject;
class Spline;
class Transform;
}  // namespace engine

namespace content {

struct BuiltTrack {
    engine::Spline* spline = nullptr;
    engine::GameObject* runner = nullptr;
};

inline constexpr const char* kSlideEnterTrigger = "SlideEnter";
inline constexpr const char* kSlideExitTrigger = "SlideExit";
inline constexpr const char* kFinishTrigger = "Finish";
inline constexpr float kPieceThickness = 1.0f;
inline constexpr float kPieceStep = 2.0f;       // metres of track per ground box, and per stripe of its look
inline constexpr float kLawnMargin = 250.0f;    // metres of lawn beyond the track on every side
inline constexpr float kPieceLookLift = 0.01f;  // metres a look rises over an earlier piece at its height
inline constexpr float kLawnDrop = 0.6f;        // metres the lawn lies below the track's lowest point

// The ground pieces' stripes and the lawn take their colours from `look`.
BuiltTrack BuildTrack(const TrackLayout& layout, engine::Transform* parent, const LevelLook& look = {});

}  // namespace content
