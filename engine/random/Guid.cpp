/*
 * Writes a GUID as 36 characters, one random draw per hex digit, so a source in the same state
 * gives the same text; NewGuid differs only in seeding its source from the system.
 */
#include "engine/random/Guid.h"

#include <random>

namespace engine {

std::string Guid::FromSource(RandomSource& source) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        int nibble = static_cast<int>(source.NextU32() & 0xF);
        if (i == 12) nibble = 4;                      // version
        // Gives 8, 9, a or b: a nibble of 7 becomes 8 | 3, which is b.
        if (i == 16) nibble = 8 | (nibble & 0x3);     // variant
        out.push_back(hex[nibble]);
    }
    return out;
}

std::string Guid::NewGuid() {
    std::random_device rd;
    RandomSource source((static_cast<uint64_t>(rd()) << 32) ^ rd());
    return FromSource(source);
}

}  // namespace engine
