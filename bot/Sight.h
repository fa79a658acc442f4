#pragma once
// What the bot sees of a level being played, in the track's frame: distances along the track from its
// start and lateral offsets to the right of it, in metres.
#include <vector>

namespace bot {

struct GunSight {
    double along = 0.0;         // of the middle of what touches the track objects
    float x = 0.0f;             // the steered part's offset
    float speed = 6.0f;         // forward, metres a second
    float fireInterval = 0.6f;  // seconds between shots
    float range = 1.2f;         // a noodle's flight time, seconds
    float noodleSpeed = 10.0f;  // metres a second
    int tier = 0;               // the gun's index
    float halfWidth = 0.4f;     // of what touches the track objects
    float halfDepth = 0.4f;
    float maxX = 2.0f;          // how far either side the gun steers
    int bottlesAhead = 0;       // not yet bumped, in the whole level
    bool stillShooting = true;  // false once the end game has begun
};

// One thing on or across the track. Gates and bottles stop the gun's noodles; the rest let them through.
struct Thing {
    enum class Kind { Gate, Bottle, Wall, Money, Head };
    Kind kind = Kind::Money;
    double along = 0.0;          // of its middle
    float halfDepth = 0.0f;      // along the track
    float x0 = 0.0f, x1 = 0.0f;  // lateral extent
    // Gate: the stat and the value it gives now. Bottle: its count now.
    bool fireRate = false;
    int value = 0;
    // Wall: the tier it gives and whether it will be open when the gun gets there.
    int tier = 0;
    bool open = false;

    bool Shootable() const { return kind == Kind::Gate || kind == Kind::Bottle; }
};

struct Sight {
    GunSight gun;
    std::vector<Thing> ahead;  // in order along the track
};

}  // namespace bot
