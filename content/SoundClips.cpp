/*
 * Synthesises the game's sounds and its music in code, with no audio files. Each sound function
 * renders notes or noise to samples, mixes them at start times in seconds and often filters the
 * result. Make then brings the samples to a common peak and pairs the clip with its playing
 * volume. GameSoundClips does all of this on its first call and hands out the same map afterwards.
 */
#include "content/SoundClips.h"

#include <initializer_list>

#include "engine/audio/Synth.h"

namespace content {

namespace {

using namespace engine::synth;

// Every clip is scaled to this peak, so the gains inside a sound only set the balance between its
// layers. To make a whole sound louder, change its volume in GameSoundClips.
constexpr float kPeak = 0.9f;

Samples Notes(std::initializer_list<std::pair<float, Note>> notes) {
    Samples out;
    // The buffer starts empty and grows as notes are mixed in, so notes may overlap or leave gaps.
    for (const auto& [at, note] : notes) Mix(out, Render(note), at);
    return out;
}

// The pitch slides from fromHz to toHz; equal values hold it steady.
Note Tone(Wave wave, float fromHz, float toHz, float seconds, Envelope envelope, float gain = 1.0f) {
    return {wave, fromHz, toHz, seconds, envelope, gain, 1};
}

// The seed is fixed, so a sound comes out the same on every run. Layers that should not share the
// same hiss need different seeds.
Note Noise(float seconds, Envelope envelope, float gain, std::uint32_t seed = 7) {
    return {Wave::Noise, 1.0f, 1.0f, seconds, envelope, gain, seed};
}

// Works on its own copy. A cutoff of 0 skips that filter, so (0, 2000) only removes lows, while
// (4000, 200) keeps the band between.
Samples Filtered(Samples s, float lowPassHz, float highPassHz = 0.0f) {
    if (lowPassHz > 0.0f) LowPass(s, lowPassHz);
    if (highPassHz > 0.0f) HighPass(s, highPassHz);
    return s;
}

// The values are attack, decay, sustain level and release. With a sustain of 0 the sound has faded
// once attack and decay are over, about 0.083 s for kPluck, even if the note is longer.
const Envelope kBlip{0.001f, 0.02f, 0.0f, 0.005f};
const Envelope kPluck{0.003f, 0.08f, 0.0f, 0.02f};
const Envelope kBell{0.004f, 0.16f, 0.0f, 0.04f};

Samples Click() {
    return Notes({{0.0f, Tone(Wave::Sine, 1400, 900, 0.05f, kBlip)},
                  {0.0f, Tone(Wave::Triangle, 2800, 2800, 0.02f, kBlip, 0.25f)}});
}

Samples Shot() {
    // The square wave drops two octaves, 880 to 220 Hz, in 0.11 s. The short noise adds a crack at
    // the front, and the last low-pass softens both together.
    Samples s = Notes({{0.0f, Tone(Wave::Square, 880, 220, 0.11f, {0.002f, 0.04f, 0.0f, 0.02f}, 0.6f)}});
    Mix(s, Filtered(Render(Noise(0.03f, kBlip, 0.4f)), 3000), 0.0f);
    return Filtered(s, 5000);
}

Samples LevelStart() {
    // Hz takes a note number where 12 steps make an octave: 72 is a C, 79 the G above it and 84
    // the next C.
    return Notes({{0.00f, Tone(Wave::Triangle, Hz(72), Hz(72), 0.16f, kPluck)},
                  {0.09f, Tone(Wave::Triangle, Hz(79), Hz(79), 0.16f, kPluck)},
                  {0.18f, Tone(Wave::Triangle, Hz(84), Hz(84), 0.30f, kBell)}});
}

Samples Success() {
    const Envelope held{0.005f, 0.35f, 0.3f, 0.12f};
    // Three quick notes climb C, E, G, then the last three start together at 0.32 s as a held
    // chord: the high C, the C an octave below and a bright G on top.
    Samples s = Notes({{0.00f, Tone(Wave::Square, Hz(72), Hz(72), 0.18f, kPluck, 0.4f)},
                       {0.10f, Tone(Wave::Square, Hz(76), Hz(76), 0.18f, kPluck, 0.4f)},
                       {0.20f, Tone(Wave::Square, Hz(79), Hz(79), 0.18f, kPluck, 0.4f)},
                       {0.32f, Tone(Wave::Triangle, Hz(84), Hz(84), 0.60f, held)},
                       {0.32f, Tone(Wave::Square, Hz(72), Hz(72), 0.60f, held, 0.25f)},
                       {0.32f, Tone(Wave::Sine, Hz(91), Hz(91), 0.45f, kBell, 0.3f)}});
    return Filtered(s, 6000);
}

Samples Fail() {
    Samples s =
        Notes({{0.00f, Tone(Wave::Triangle, Hz(67), Hz(67), 0.18f, {0.005f, 0.2f, 0.2f, 0.03f})},
               {0.18f, Tone(Wave::Triangle, Hz(64), Hz(64), 0.18f, {0.005f, 0.2f, 0.2f, 0.03f})},
               {0.36f, Tone(Wave::Triangle, Hz(60), Hz(55), 0.45f, {0.005f, 0.3f, 0.3f, 0.15f})},
               {0.36f, Tone(Wave::Square, Hz(48), Hz(43), 0.45f, {0.005f, 0.3f, 0.3f, 0.15f}, 0.3f)}});
    return Filtered(s, 2500);
}

Samples Coin() {
    return Filtered(
        Notes({{0.00f, Tone(Wave::Square, Hz(83), Hz(83), 0.07f, {0.002f, 0.2f, 0.6f, 0.01f}, 0.5f)},
               {0.07f, Tone(Wave::Square, Hz(88), Hz(88), 0.25f, {0.002f, 0.12f, 0.0f, 0.03f}, 0.5f)}}),
        7000);
}

Samples Purchase() {
    return Filtered(Notes({{0.00f, Tone(Wave::Square, Hz(79), Hz(79), 0.07f, kPluck, 0.45f)},
                           {0.06f, Tone(Wave::Square, Hz(84), Hz(84), 0.07f, kPluck, 0.45f)},
                           {0.12f, Tone(Wave::Square, Hz(88), Hz(88), 0.28f, kBell, 0.45f)},
                           {0.12f, Tone(Wave::Sine, Hz(100), Hz(100), 0.25f, kBell, 0.25f)}}),
                    7000);
}

Samples GateHit() {
    Samples s = Notes({{0.0f, Tone(Wave::Triangle, 1800, 1200, 0.04f, kBlip)}});
    // Only the high-pass is used here, which leaves a thin tick on top of the falling tone.
    Mix(s, Filtered(Render(Noise(0.02f, kBlip, 0.5f)), 0.0f, 2000), 0.0f);
    return s;
}

Samples GatePass() {
    Samples s = Filtered(Render(Noise(0.35f, {0.08f, 0.15f, 0.0f, 0.05f}, 1.0f)), 1500);
    Mix(s, Render(Tone(Wave::Sine, 500, 1000, 0.25f, {0.05f, 0.12f, 0.0f, 0.04f}, 0.35f)), 0.0f);
    return s;
}

Samples BottleFill() {
    return Render(Tone(Wave::Sine, 350, 700, 0.08f, {0.003f, 0.04f, 0.0f, 0.01f}));
}

Samples BottleBump() {
    Samples s = Render(Tone(Wave::Sine, 160, 60, 0.18f, {0.002f, 0.07f, 0.0f, 0.02f}));
    Mix(s, Filtered(Render(Noise(0.05f, kBlip, 0.4f)), 600), 0.0f);
    return s;
}

Samples MachineBreak() {
    Samples s = Filtered(Render(Noise(0.6f, {0.002f, 0.18f, 0.0f, 0.05f}, 1.0f, 11)), 2500);
    Mix(s, Render(Tone(Wave::Sine, 110, 45, 0.3f, {0.002f, 0.12f, 0.0f, 0.03f}, 0.9f)), 0.0f);
    // Enters 0.02 s after the other two layers, so the noise is heard first.
    Mix(s, Render(Tone(Wave::Triangle, 220, 110, 0.3f, {0.002f, 0.1f, 0.0f, 0.03f}, 0.3f)), 0.02f);
    return s;
}

Samples WallBreak() {
    Samples s;
    const float bursts[] = {0.0f, 0.06f, 0.13f};
    // Each burst lasts 0.12 s and the next starts before it ends, so they run together as one
    // crumbling sound. The start time feeds the seed, giving each burst its own noise; with one
    // seed they would sound like echoes.
    for (float at : bursts)
        Mix(s,
            Filtered(
                Render(Noise(0.12f, {0.001f, 0.04f, 0.0f, 0.02f}, 1.0f, 13 + static_cast<int>(at * 100))),
                1800),
            at);
    Mix(s, Render(Tone(Wave::Sine, 90, 50, 0.2f, {0.002f, 0.08f, 0.0f, 0.02f}, 0.8f)), 0.0f);
    return s;
}

Samples HeadEat() {
    // Two bites: the second starts at 0.09 s, 0.02 s after the first ends, and a little lower.
    return Filtered(Notes({{0.00f, Tone(Wave::Square, 200, 120, 0.07f, {0.002f, 0.03f, 0.0f, 0.01f})},
                           {0.09f, Tone(Wave::Square, 180, 100, 0.07f, {0.002f, 0.03f, 0.0f, 0.01f})}}),
                    1200);
}

Samples Meter() {
    return Render(Tone(Wave::Triangle, 1000, 1300, 0.05f, kBlip));
}

// Four bars at 120 beats a minute over C, A minor, F and G: bass on the beats, a plucked arpeggio in
// eighths, kick and snare, a hi-hat on the off-beats. Notes ringing past the end come round to the start.
Samples Music() {
    constexpr float kBeat = 0.5f;
    constexpr int kBars = 4, kBeatsPerBar = 4;
    // 4 bars of 4 beats at 0.5 s make 8 seconds. The buffer gets its full length up front because
    // MixLooped wraps notes at its end.
    Samples loop(static_cast<size_t>(kBars * kBeatsPerBar * kBeat * engine::AudioClip::kSampleRate), 0.0f);
    const int roots[kBars] = {48, 45, 41, 43};  // C3, A2, F2, G2
    const int chords[kBars][4] = {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}};
    // The arpeggio has its own buffer so that the low-pass below dulls it alone and leaves the
    // drums and bass as they are.
    Samples lead(loop.size(), 0.0f);
    for (int bar = 0; bar < kBars; ++bar) {
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const float at = (static_cast<float>(bar * kBeatsPerBar + beat)) * kBeat;
            // The third beat plays the root an octave up, so the first bar goes 48, 48, 60, 48.
            const int bass = roots[bar] + (beat == 2 ? 12 : 0);
            MixLooped(loop,
                      Render(Tone(Wave::Triangle, Hz(bass), Hz(bass), 0.45f, {0.005f, 0.25f, 0.35f, 0.05f})),
                      at, 0.5f);
            // Kick on the first and third beats, snare on the second and fourth.
            if (beat % 2 == 0)
                MixLooped(loop, Render(Tone(Wave::Sine, 140, 45, 0.16f, {0.001f, 0.06f, 0.0f, 0.02f})), at,
                          0.55f);
            else
                MixLooped(loop,
                          Filtered(Render(Noise(0.12f, {0.001f, 0.05f, 0.0f, 0.02f}, 1.0f, 21)), 4000, 200),
                          at, 0.22f);
            // Half a beat late, 0.25 s, which puts the hi-hat between the drum hits.
            MixLooped(loop, Filtered(Render(Noise(0.03f, kBlip, 1.0f, 31)), 0.0f, 6000), at + kBeat * 0.5f,
                      0.12f);
            for (int eighth = 0; eighth < 2; ++eighth) {
                // The index runs 0 to 3 over two beats, so the chord is climbed twice a bar, an
                // octave above the table: 72, 76, 79, 84 in the first bar.
                const int tone = chords[bar][(beat * 2 + eighth) % 4] + 12;
                MixLooped(lead, Render(Tone(Wave::Square, Hz(tone), Hz(tone), 0.22f, kPluck)),
                          at + static_cast<float>(eighth) * kBeat * 0.5f, 0.16f);
            }
        }
    }
    LowPass(lead, 3500);
    // Safe to add index by index because both buffers were made the same length.
    for (size_t i = 0; i < loop.size(); ++i) loop[i] += lead[i];
    return loop;
}

GameSound Make(const char* name, Samples samples, float volume) {
    Normalize(samples, kPeak);
    return {MakeClip(name, std::move(samples)), volume};
}

}  // namespace

const std::map<std::string, GameSound, std::less<>>& GameSoundClips() {
    // All sounds are rendered during the first call, so that call is the slow one; later calls
    // return the same map, and references into it stay valid. The transparent comparator lets
    // callers look up by C string without building a std::string.
    static const std::map<std::string, GameSound, std::less<>> clips = [] {
        std::map<std::string, GameSound, std::less<>> all;
        auto add = [&all](const char* name, Samples samples, float volume) {
            // emplace keeps the first entry, so a second sound added under the same name would be
            // dropped without notice.
            all.emplace(name, Make(name, std::move(samples), volume));
        };
        add(sound::kClick, Click(), 0.5f);
        add(sound::kLevelStart, LevelStart(), 0.7f);
        add(sound::kSuccess, Success(), 0.8f);
        add(sound::kFail, Fail(), 0.8f);
        add(sound::kCoin, Coin(), 0.45f);
        add(sound::kPurchase, Purchase(), 0.7f);
        add(sound::kShot, Shot(), 0.3f);
        add(sound::kMusic, Music(), 0.35f);
        add(sound::kGateHit, GateHit(), 0.35f);
        add(sound::kGatePass, GatePass(), 0.7f);
        add(sound::kBottleFill, BottleFill(), 0.4f);
        add(sound::kBottleBump, BottleBump(), 0.8f);
        add(sound::kMachineBreak, MachineBreak(), 0.9f);
        add(sound::kWallBreak, WallBreak(), 0.9f);
        add(sound::kHeadEat, HeadEat(), 0.7f);
        add(sound::kMeter, Meter(), 0.4f);
        return all;
    }();
    return clips;
}

}  // namespace content
