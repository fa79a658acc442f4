#pragma once
#include <string>

#include "engine/random/Random.h"

namespace engine {

// Version-4 style GUID text, lower case: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
struct Guid {
    // From the system's entropy: unique per install, not part of the deterministic simulation.
    static std::string NewGuid();
    static std::string FromSource(RandomSource& source);
};

}  // namespace engine
