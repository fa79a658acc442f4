#pragma once
// Where to steer: the lateral position to head for now, from the things ahead.
//
// The things ahead are grouped into rows (things at about the same distance); each row splits the track's
// width into stretches where the gun would touch the same things and its muzzle would face the same one.
// A dynamic programme over the rows picks one stretch per row, reachable from the last at the steering
// speed, that sums the most worth (PlayValues): each thing touched counts with the value it will have by
// then, which for the thing the muzzle faces includes the hits it takes for as long as the gun has been
// lined up on it, within the noodles' reach, with nothing in between. The answer is the position chosen
// for the first row; the bot asks again every few frames.
#include <vector>

#include "bot/Sight.h"

namespace bot {

struct PlannerTuning {
    float steerSpeed = 6.0f;    // metres a second sideways, a quick thumb
    float rowDepth = 0.6f;      // things closer than this along the track share a row
    float margin = 0.12f;       // kept inside a stretch, for the steering's slack
    float horizon = 30.0f;      // metres ahead
    int lookBack = 16;          // rows walked back to find when the muzzle lined up
    float movePenalty = 0.01f;  // per metre steered, so a tie keeps the gun still
};

struct Plan {
    float targetX = 0.0f;
    float worth = 0.0f;
    bool anything = false;  // false when nothing lies ahead
};

Plan PlanLanes(const Sight& sight, const PlannerTuning& tuning = {});

}  // namespace bot
