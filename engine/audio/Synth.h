#pragma once
// A small synthesizer for the game's own sounds, made at start: notes of a few wave shapes gliding between
// two pitches under an envelope, mixed into one buffer (once, or wrapping round a loop). Everything is
// mono at AudioClip::kSampleRate, deterministic (noise comes from a fixed seed).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack and release in seconds, then a decay (seconds for the level to fall by 1/e) towards `sustain`.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.02f;
};

struct Note {
    Wave wave = Wave::Sine;
    float fromHz = 440.0f;
    float toHz = 440.0f;  // glides exponentially from fromHz
    float seconds = 0.1f;
    Envelope envelope;
    float gain = 1.0f;
    std::uint32_t seed = 1;  // for Wave::Noise
};

// The pitch of a MIDI note number (69 is A4, 440 Hz).
float Hz(int midiNote);

Samples Render(const Note& note);
// Adds `source` × `gain` into `into` from `atSeconds` on, growing `into` to fit.
void Mix(Samples& into, const Samples& source, float atSeconds, float gain = 1.0f);
// The same into a loop of fixed length: what runs past the end comes round to the start.
void MixLooped(Samples& loop, const Samples& source, float atSeconds, float gain = 1.0f);
// One-pole filters.
void LowPass(Samples& samples, float cutoffHz);
void HighPass(Samples& samples, float cutoffHz);
// Scales so the loudest sample is `peak`.
void Normalize(Samples& samples, float peak);

AudioClip MakeClip(std::string name, Samples samples);

}  // namespace engine::synth
