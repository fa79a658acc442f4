// The game's sounds heard through a recording backend while a level is played headless: which clips play,
// in which order, and none while "SoundStatus" is off.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameSounds.h"
#include "content/SoundClips.h"
#include "core/GameManager.h"
#include "core/PlayerPrefKeys.h"
#include "engine/audio/AudioBackend.h"
#include "engine/settings/App.h"
#include "engine/ui/Button.h"
#include "gun/GunShooting.h"
#include "support/GameBoot.h"
#include "ui/FloatingCollectableEvents.h"

namespace {

// 150 m straight along +z: a gate and a bottle in the gun's way, a machine with a wall that opens at the
// first delivery, a second bottle that rides on to the end game. Percents are z / 150.
constexpr const char* kLevel = R"({
  "name": "TutorialLevel", "version": 1,
  "track": { "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100], [0, 0, 150]] },
  "items": [{ "kind": "ground", "from": 0, "to": 1, "width": 8 }],
  "trackObjects": [
    { "kind": "gate", "stat": "fireRate", "value": 5, "percent": 0.1, "offset": [0, 0] },
    { "kind": "conveyor", "from": 0.15, "to": 0.97 },
    { "kind": "bottle", "percent": 0.25, "offset": [0, 0] },
    { "kind": "machine", "side": "left", "percent": 0.35, "walls": [{ "threshold": 0, "tier": 0, "percent": 0.45 }] },
    { "kind": "bottle", "percent": 0.6, "offset": [0, 0] }
  ],
  "endGame": { "percent": 0.97 }
})";

using Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectableEventManager;

// Runs the booted game with a recording backend in place of real audio output, so a test can read
// back what was played, looped and stopped. Tests that change a setting or a level file do so
// before booting.
class GameSoundsTest : public testing_support::GameBootTest {
  protected:
    // Boot, start the level, let the gun fire, bank a pickup, win, and go on to the next level.
    void PlayALevel() {
        // A failed ASSERT ends only this helper. The steps depend on each other: the level must
        // have started before a pickup can be banked and the stage won.
        Boot();
        ASSERT_TRUE(WaitForLevel());
        Seconds(1.2f);  // the curtain opens
        Press();
        ASSERT_TRUE(StepUntil([&] { return events_.count("OnLevelStart") == 1; }, 1.0f));
        Seconds(1.0f);
        bool credited = false;
        // The callback reports when the pickup has been credited, which takes some frames because
        // the image has to travel first. Winning waits for it, so the coin sound falls before the
        // success sound.
        FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise(
            {0, 1, 5}, [&credited] { credited = true; });
        ASSERT_TRUE(StepUntil([&] { return credited; }, 2.0f)) << "the money image reached the counter";
        // Read before the win: from there on the gun stops, and the next level replaces the object
        // that holds the count.
        shotsFired_ = world().FindComponent<GunShooting>()->shotCount();
        GameManager::Instance()->CompeleteStage(true);
        Seconds(0.6f);  // the success panel fades in
        world().FindGameObject("NextButton")->GetComponent<engine::Button>()->Press();
        ASSERT_TRUE(WaitForLevel());
    }
    // The clips without the shots, which interleave with everything during the run.
    std::vector<std::string> WithoutShots() const {
        // Works on a copy, so the recording keeps its shots for the tests that count them. Removal
        // preserves the order of the rest.
        std::vector<std::string> clips = audio_->clips();
        clips.erase(std::remove(clips.begin(), clips.end(), sound::kShot), clips.end());
        return clips;
    }

    int shotsFired_ = 0;
    std::shared_ptr<engine::RecordingAudio> audio_ = std::make_shared<engine::RecordingAudio>();
    // Declared after audio_ because members are initialised in order and this one takes audio_. On
    // teardown it is destroyed first, while the backend still exists.
    engine::sdk::ScopedService<engine::AudioBackend> installed_{engine::Audio::slot(), audio_};
};

TEST_F(GameSoundsTest, ALevelPlaysMusicTheStartShotsACoinTheSuccessAndTheNextButtonInOrder) {
    PlayALevel();
    EXPECT_EQ(WithoutShots(), (std::vector<std::string>{sound::kMusic, sound::kLevelStart, sound::kCoin,
                                                        sound::kSuccess, sound::kClick}));

    // Both iterators below have to point into the same vector, so the clips are fetched once.
    const std::vector<std::string> clips = audio_->clips();
    const auto start = std::find(clips.begin(), clips.end(), sound::kLevelStart);
    const auto success = std::find(clips.begin(), clips.end(), sound::kSuccess);
    // Guards the comparison that follows, which would also hold for a gun that never fired, as 0
    // equals 0.
    EXPECT_GE(shotsFired_, 2);
    // The range runs from the start sound up to, but not including, the success sound, so each
    // shot of the run is counted once.
    EXPECT_EQ(std::count(start, success, std::string(sound::kShot)), shotsFired_)
        << "one shot sound a noodle";
    EXPECT_EQ(std::count(success, clips.end(), std::string(sound::kShot)), 0)
        << "the gun stops at the success";

    // The music loops on from the first level into the next, on one player; the effects play once.
    for (const auto& played : audio_->played)
        EXPECT_EQ(played.loop, played.clip == sound::kMusic) << played.clip;
    EXPECT_TRUE(GameSounds::Instance()->IsMusicPlaying());
    // Nothing was stopped, so the music was carried over the scene change and not restarted.
    EXPECT_TRUE(audio_->stopped.empty());
}

TEST_F(GameSoundsTest, EachGameplayEventOfALevelSoundsInTheOrderThePlayerMeetsIt) {
    // Has to come before Boot, which leads straight into loading this level. On the 150 m track
    // the gate stands at 0.1 x 150 = 15 m, the bottles at 37.5 m and 90 m, the machine at 52.5 m
    // and its wall at 67.5 m.
    UseLevelFile("TutorialLevel", kLevel);

    Boot();
    ASSERT_TRUE(WaitForLevel());
    Press();
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnStageSuccess") == 1; }, 60.0f));
    const std::vector<std::string> clips = audio_->clips();
    // Gives the index of the first time a clip played, or the number of clips if it never did.
    auto first = [&](const char* clip) {
        return std::find(clips.begin(), clips.end(), clip) - clips.begin();
    };
    // The order follows the track and then the end game. Only first occurrences are compared, so a
    // sound may come again later, as the second bottle's bump does.
    const std::vector<const char*> order{
        sound::kGateHit,   sound::kGatePass, sound::kBottleFill, sound::kBottleBump, sound::kMachineBreak,
        sound::kWallBreak, sound::kHeadEat,  sound::kMeter,      sound::kCoin,       sound::kSuccess};
    for (size_t i = 0; i < order.size(); ++i) {
        // Checked before the order, because a clip that never played has the largest index and
        // would pass as coming after its predecessor.
        ASSERT_LT(first(order[i]), static_cast<long>(clips.size())) << order[i] << " never played";
        if (i > 0) EXPECT_LT(first(order[i - 1]), first(order[i])) << order[i - 1] << " before " << order[i];
    }
    // One gate gives one pass, and two bottles give two bumps.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), std::string(sound::kGatePass)), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), std::string(sound::kBottleBump)), 2);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(GameSoundsTest, WithSoundStatusOffNothingPlaysUntilItIsTurnedOnAgain) {
    // Set before PlayALevel boots the game, so that the music, too, finds the sound switched off.
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::SoundStatus, 0);
    PlayALevel();
    EXPECT_TRUE(audio_->played.empty()) << audio_->clips().size() << " clips played";

    GameSounds::SetSoundOn(true);
    // The fallback of -1 is neither on nor off, so a setting that was never written cannot pass
    // for either.
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::SoundStatus, -1), 1);
    // Only the music begins. Effects that were due while the sound was off are dropped, not played
    // late.
    ASSERT_EQ(audio_->clips(), std::vector<std::string>{sound::kMusic}) << "the music starts at once";
    GameSounds::SetSoundOn(false);
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::SoundStatus, -1), 0);
    // The music is stopped through the voice it was given when it started.
    EXPECT_EQ(audio_->stopped, std::vector<engine::AudioBackend::Voice>{audio_->played[0].voice});
    EXPECT_FALSE(GameSounds::Instance()->IsMusicPlaying());
    GameSounds::Play(sound::kClick);
    // The one entry is the music from before, so the click never reached the backend.
    EXPECT_EQ(audio_->played.size(), 1u);
}

// Checks the clip table directly, with no world or boot. The names are listed by hand, so a new
// sound is covered only once it is added here.
TEST(GameSoundClipsTest, EveryNamedSoundIsMadeShortAndWithinFullScale) {
    const auto& clips = content::GameSoundClips();
    for (const char* name :
         {sound::kClick, sound::kLevelStart, sound::kSuccess, sound::kFail, sound::kCoin, sound::kPurchase,
          sound::kShot, sound::kGateHit, sound::kGatePass, sound::kBottleFill, sound::kBottleBump,
          sound::kMachineBreak, sound::kWallBreak, sound::kHeadEat, sound::kMeter, sound::kMusic}) {
        const auto it = clips.find(name);
        ASSERT_NE(it, clips.end()) << name;
        const engine::AudioClip& clip = it->second.clip;
        EXPECT_EQ(clip.name, name);
        ASSERT_TRUE(clip.samples && !clip.samples->empty()) << name;
        // The stored length must agree with the data: sample count divided by sample rate.
        EXPECT_NEAR(clip.length, static_cast<float>(clip.samples->size()) / engine::AudioClip::kSampleRate,
                    1e-4f);
        // Effects may last up to 1 s and the music loop 8 s, with 0.01 s for rounding. Making one
        // side a std::string compares the text and not the pointers.
        EXPECT_LE(clip.length, name == std::string(sound::kMusic) ? 8.01f : 1.0f) << name;
        float peak = 0.0f;
        // The peak is taken over absolute values, so a deep negative swing counts as much as a
        // positive one.
        for (float s : *clip.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f) << name << " is audible";
        EXPECT_LE(peak, 1.0f) << name << " does not clip";
        EXPECT_GT(it->second.volume, 0.0f);
        EXPECT_LE(it->second.volume, 1.0f);
    }
}

}  // namespace
