/*
 * Turns a level's placement lists into scene objects under one parent. Gates and bottles are
 * spawned at a point worked out here, while the conveyor and machine builders receive the track
 * itself.
 */
#include "content/TrackObjectsBuilder.h"

#include "content/BottleTemplate.h"
#include "content/ConveyorBuilder.h"
#include "content/GateTemplates.h"
#include "content/MachineBuilder.h"
#include "engine/spline/Spline.h"

namespace content {

namespace {

// Adds the offset along the world x and y axes without turning it to the track's direction.
engine::Vector3 OnTrack(const engine::Spline& track, double percent, engine::Vector2 offset) {
    return track.EvaluatePosition(percent) + engine::Vector3{offset.x, offset.y, 0};
}

}  // namespace

void BuildTrackObjects(const TrackObjects& objects, const engine::Spline& track, engine::Transform* parent) {
    if (!objects.conveyors.empty()) BuildConveyor(objects.conveyors, track, parent);
    for (const GatePlacement& gate : objects.gates)
        SpawnGate(gate, OnTrack(track, gate.percent, gate.offset), parent);
    for (const BottlePlacement& bottle : objects.bottles)
        SpawnBottle(bottle, OnTrack(track, bottle.percent, bottle.offset), parent);
    for (const MachinePlacement& machine : objects.machines) BuildMachine(machine, track, parent);
}

}  // namespace content
