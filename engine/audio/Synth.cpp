/*
 * Builds sounds as plain float buffers. Render steps an oscillator through a note, asking Shape
 * for the waveform at the current phase and Level for the loudness at the current time. Mix and
 * MixLooped add such buffers into a larger one, the filters and Normalize rework a buffer in
 * place, and MakeClip takes it over.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// Expects `phase` in [0, 1), one cycle: the triangle runs from -1 at 0 to 1 at 0.5 and back.
float Shape(Wave wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Square:
            // Softened edges: less buzz than a hard square at these rates.
            return std::clamp(std::sin(kTwoPi * phase) * 3.0f, -1.0f, 1.0f);
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2,
            // shifted to [-1, 1).
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

float Level(const Envelope& e, float t, float length) {
    float level = e.attack > 0.0f && t < e.attack ? t / e.attack : 1.0f;
    const float held = std::max(0.0f, t - e.attack);
    // `held` stays 0 during the attack, so a decay starts from full level. With sustain 0.5 the
    // factor is about 0.68 after one decay time.
    level *= e.decay > 0.0f ? e.sustain + (1.0f - e.sustain) * std::exp(-held / e.decay) : e.sustain;
    const float untilEnd = length - t;
    if (e.release > 0.0f && untilEnd < e.release) level *= std::max(0.0f, untilEnd / e.release);
    return level;
}

}  // namespace

float Hz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

Samples Render(const Note& note) {
    const auto count = static_cast<size_t>(std::max(0.0f, note.seconds) * kRate);
    Samples out(count);
    std::uint32_t noise = note.seed;
    double phase = 0.0;
    const double ratio = note.fromHz > 0.0f ? static_cast<double>(note.toHz) / note.fromHz : 1.0;
    // The count-th root of the ratio, so multiplying once per sample covers the whole glide, such
    // as 440 to 880 Hz.
    const double glide = count > 0 ? std::pow(ratio, 1.0 / static_cast<double>(count)) : 1.0;
    double hz = note.fromHz;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] = Shape(note.wave, static_cast<float>(phase), noise) * Level(note.envelope, t, note.seconds) *
                 note.gain;
        // Accumulating phase, rather than computing it from time, keeps the wave continuous while
        // the pitch glides.
        phase += hz / kRate;
        phase -= std::floor(phase);
        hz *= glide;
    }
    return out;
}

void Mix(Samples& into, const Samples& source, float atSeconds, float gain) {
    const auto start = static_cast<size_t>(std::max(0.0f, atSeconds) * kRate);
    if (into.size() < start + source.size()) into.resize(start + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) into[start + i] += source[i] * gain;
}

void MixLooped(Samples& loop, const Samples& source, float atSeconds, float gain) {
    if (loop.empty()) return;
    const auto start = static_cast<size_t>(std::max(0.0f, atSeconds) * kRate);
    // With a loop of 100 samples and a start of 90, source sample 10 lands on index 0.
    for (size_t i = 0; i < source.size(); ++i) loop[(start + i) % loop.size()] += source[i] * gain;
}

void LowPass(Samples& samples, float cutoffHz) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
    float y = 0.0f;
    for (float& s : samples) s = y += a * (s - y);
}

void HighPass(Samples& samples, float cutoffHz) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
    float low = 0.0f;
    for (float& s : samples) {
        // Tracks the low-passed signal; subtracting it leaves the highs.
        low += a * (s - low);
        s -= low;
    }
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale from and would divide by zero.
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

AudioClip MakeClip(std::string name, Samples samples) {
    AudioClip clip;
    clip.name = std::move(name);
    // Must be read before the move below empties `samples`.
    clip.length = static_cast<float>(samples.size()) / kRate;
    clip.samples = std::make_shared<const Samples>(std::move(samples));
    return clip;
}

}  // namespace engine::synth
