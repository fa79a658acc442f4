/*
 * Holds the shared backend slot, built on the first call to slot() with a factory for SilentAudio,
 * and lists recorded clip names.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

std::vector<std::string> RecordingAudio::clips() const {
    std::vector<std::string> names;
    names.reserve(played.size());
    for (const Played& p : played) names.push_back(p.clip);
    return names;
}

sdk::ServiceSlot<AudioBackend>& Audio::slot() {
    static sdk::ServiceSlot<AudioBackend> slot([] { return std::make_shared<SilentAudio>(); });
    return slot;
}

}  // namespace engine
