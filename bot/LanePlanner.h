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
#include <cstddef>
#include <limits>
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

// Plans with buffers kept from one plan to the next: once they have grown to the busiest sight, planning
// allocates nothing.
class LanePlanner {
  public:
    Plan PlanLanes(const Sight& sight, const PlannerTuning& tuning = {});

  private:
    class Programme;

    // Things at about the same distance: rowThings_[firstThing, endThing), and the ways through them:
    // options_[firstOption, endOption).
    struct Row {
        double along = 0.0;
        float time = 0.0f;  // seconds until the gun gets there
        size_t firstThing = 0, endThing = 0;
        size_t firstOption = 0, endOption = 0;
    };
    // A stretch of the track's width in which the gun would touch the same things, touched_[firstTouched,
    // endTouched), its muzzle facing the same one; the gun's centre may stand anywhere in [lo, hi].
    struct Option {
        float lo = 0.0f, hi = 0.0f;
        size_t firstTouched = 0, endTouched = 0;
        const Thing* faced = nullptr;
    };
    // The best way to an option; nodes_ runs beside options_.
    struct Node {
        float score = -std::numeric_limits<float>::infinity();
        float x = 0.0f;
        float arrive = 0.0f;  // when the gun reaches x, having passed the row before
        int back = -1;        // the node of the row before; -1: the gun where it is now
        const Thing* faced = nullptr;
        bool valid() const { return score > -std::numeric_limits<float>::infinity(); }
    };

    std::vector<Row> rows_;
    std::vector<const Thing*> rowThings_;
    std::vector<Option> options_;
    std::vector<const Thing*> touched_;
    std::vector<Node> nodes_;
    std::vector<float> cuts_;  // of the row being split
};

// A plan from fresh buffers.
Plan PlanLanes(const Sight& sight, const PlannerTuning& tuning = {});

}  // namespace bot
