// Sound players on a recording backend, and the synthesizer the game's sounds are made with.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Checks the sound player against a recording backend, then the synthesizer as plain functions on
// sample buffers. A source sends its clip to the backend on Play and counts the clip's length in
// game time, so the tests step the world and compare isPlaying with the voices started and
// stopped. The synthesizer tests measure pitch by counting zero crossings, and check mixing with
// constant buffers whose sums are easy to follow.
class AudioSourceTest : public testing_support::WorldTest {
  protected:
    AudioSource* Make(float length, bool loop) {
        // Created inactive so that clip, loop and volume are set before the source wakes. Play on
        // awake is off, so the backend hears nothing until a test calls Play.
        GameObject* go = GameObject::CreateInactive("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip({"pop", length, nullptr});
        source->SetLoop(loop);
        source->SetVolume(0.5f);
        go->SetActive(true);
        return source;
    }
    // Declared before `installed_`, which takes it in its initializer.
    std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
    sdk::ScopedService<AudioBackend> installed_{Audio::slot(), audio_};
};

TEST_F(AudioSourceTest, APlayerSendsItsClipAndKeepsItsOwnTimeInGameTime) {
    AudioSource* once = Make(0.5f, false);
    AudioSource* looped = Make(0.5f, true);
    once->Play();
    looped->Play();
    ASSERT_EQ(audio_->played.size(), 2u);
    EXPECT_EQ(audio_->played[0].clip, "pop");
    EXPECT_FLOAT_EQ(audio_->played[0].volume, 0.5f);
    EXPECT_FALSE(audio_->played[0].loop);
    EXPECT_TRUE(audio_->played[1].loop);

    // Past the 0.5 s of the clip, so the single one has run out and the loop is in its second
    // round.
    Seconds(0.6f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying()) << "a loop goes on past its length";
    EXPECT_TRUE(audio_->stopped.empty()) << "a clip that ended is not cut by a stop";

    // Playing again restarts: the voice still sounding is stopped first. Deactivation stops too.
    looped->Play();
    // played[1] is the loop's first voice; the restart is recorded as played[2], which the
    // deactivation below must stop.
    EXPECT_EQ(audio_->stopped, std::vector<AudioBackend::Voice>{audio_->played[1].voice});
    looped->gameObject()->SetActive(false);
    EXPECT_FALSE(looped->isPlaying());
    EXPECT_EQ(audio_->stopped.back(), audio_->played[2].voice);
    once->Stop();
    // Still the two stops from the restart and the deactivation.
    EXPECT_EQ(audio_->stopped.size(), 2u) << "stopping what has ended sends nothing";
}

// Zero crossings going up: one a period.
int RisingCrossings(const synth::Samples& s, size_t from, size_t to) {
    int n = 0;
    // Strictly below zero before and zero or above now, so a sample of exactly 0 is not counted
    // twice.
    for (size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return n;
}

TEST(SynthTest, ANoteHasItsLengthPitchAndEnvelope) {
    const synth::Samples a = synth::Render({synth::Wave::Sine, 440, 440, 0.5f, {0.01f, 10.0f, 1.0f, 0.05f}});
    ASSERT_EQ(a.size(), static_cast<size_t>(AudioClip::kSampleRate / 2));
    // 440 Hz for half a second is 220 periods. One either way is allowed, as the rise at the very
    // start has no negative sample before it.
    EXPECT_NEAR(RisingCrossings(a, 0, a.size()), 220, 1);
    EXPECT_NEAR(std::fabs(a[0]), 0.0f, 1e-3f) << "the attack starts from silence";
    EXPECT_LT(std::fabs(a.back()), 0.01f) << "the release ends in silence";

    // A glide from 200 Hz to 800 Hz, even in octaves: the last tenth averages 747 Hz, the first 215 Hz.
    const synth::Samples glide =
        synth::Render({synth::Wave::Triangle, 200, 800, 1.0f, {0.0f, 0.0f, 1.0f, 0.0f}});
    const size_t tenth = glide.size() / 10;
    const int first = RisingCrossings(glide, 0, tenth),
              last = RisingCrossings(glide, glide.size() - tenth, glide.size());
    // A tenth of a second holds about 21 and 75 crossings. Whole counts shift the ratio of 3.47 by
    // up to about 0.11, hence the wide tolerance.
    EXPECT_NEAR(static_cast<float>(last) / static_cast<float>(first), 747.0f / 215.0f, 0.15f);

    EXPECT_EQ(synth::Render({synth::Wave::Noise, 1, 1, 0.1f, {}, 1.0f, 5}),
              synth::Render({synth::Wave::Noise, 1, 1, 0.1f, {}, 1.0f, 5}))
        << "noise is the same for the same seed";
    EXPECT_NEAR(synth::Hz(69), 440.0f, 1e-3f);
    // Twelve steps make an octave, so note 81 has twice the pitch of note 69.
    EXPECT_NEAR(synth::Hz(81), 880.0f, 1e-2f);
}

TEST(SynthTest, MixingGrowsABufferOrWrapsRoundALoop) {
    const synth::Samples one(100, 1.0f);
    synth::Samples grown;
    // The offset is in seconds, here ten samples' worth. The empty buffer grows to 10 + 100
    // samples, with silence in front.
    synth::Mix(grown, one, 10.0f / AudioClip::kSampleRate, 0.5f);
    ASSERT_EQ(grown.size(), 110u);
    EXPECT_EQ(grown[9], 0.0f);
    EXPECT_EQ(grown[10], 0.5f);

    synth::Samples loop(150, 0.0f);
    // Starting at sample 100 of 150, the first 50 samples fill the end and the other 50 wrap to
    // 0..49, so 50..99 stay silent.
    synth::MixLooped(loop, one, 100.0f / AudioClip::kSampleRate);
    EXPECT_EQ(loop.size(), 150u);
    EXPECT_EQ(loop[0], 1.0f) << "the tail comes round to the start";
    EXPECT_EQ(loop[49], 1.0f);
    EXPECT_EQ(loop[50], 0.0f);
    EXPECT_EQ(loop[149], 1.0f);

    synth::Normalize(loop, 0.25f);
    // The peak was 1, so scaling it to 0.25 makes each full sample 0.25.
    EXPECT_FLOAT_EQ(loop[0], 0.25f);
    const AudioClip clip = synth::MakeClip("tick", loop);
    EXPECT_NEAR(clip.length, 150.0f / AudioClip::kSampleRate, 1e-6f);
}

}  // namespace
