#pragma once
// A sound: its name, its length, and its samples (mono, 32-bit float from -1 to 1, kSampleRate a second).
// The samples are shared, so copies of a clip are cheap; a clip without samples plays as silence for its
// length.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    float length = 0.0f;  // seconds
    std::shared_ptr<const std::vector<float>> samples;
};

}  // namespace engine
