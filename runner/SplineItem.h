#pragma once
// An object pinned to the track: it stands at a percent of the spline plus a world-space offset (not turned
// with the spline) and takes the spline's orientation there.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {
class Spline;
}

namespace Orv::SplineMovementSystem {

class SplineItem : public engine::Component {
  public:
    engine::Spline* TrackSpline = nullptr;

    engine::Vector3 SplineOffset() const { return _splineOffset; }
    double SplinePercent() const { return _splinePercent; }

    void Initialize(engine::Vector2 offset, float distanceFromStart, engine::Spline* spline);
    // Re-derives the offset from where the item stands now and places it.
    void SetOffset();
    void Travel(float distance, bool isForward);
    double GetPercent(engine::Vector3 position) const;
    // Pins the item where it stands now; nothing without a track.
    void Setup();
    // What placing the item in a scene does: takes the first spline of the loaded scenes when none is set.
    void FindTrackAndSetup();
    void SetPercent(double percent);

  private:
    engine::Vector3 _splineOffset;
    double _splinePercent = 0.0;
};

// The item templates a level designer can place along a track. Carries the list only.
struct SplineItemPrefab {};

class SplineItemCreator : public engine::Component {
  public:
    std::vector<SplineItemPrefab> SplineItemPrefabs;
};

}  // namespace Orv::SplineMovementSystem
