#pragma once
// How the bot plays: steering as a decent player does, or holding the gun where it starts (for
// comparison); spending its coins on the start screen or not. The seed varies its reaction times and
// where a finger lands on a button, so a seed gives the same game every time.
#include <cstdint>

namespace bot {

enum class Steering { Steer, Straight };

struct BotOptions {
    Steering steering = Steering::Steer;
    bool upgrade = false;
    uint64_t seed = 1;
};

}  // namespace bot
