#pragma once
// The game's sounds: named clips (synthesized at start, see SoundClips.h) played on the pool's
// "PooledSource" players, and a light music loop from the first level on. Sound is on unless the
// "SoundStatus" setting holds 0; turning it off silences every player at once.
//
// Hooking a sound is one line. An event of a manager or a static hub: a Cue in GameSounds::OnActivate,
//     Cue(GameManager::Instance(), &GameManager::OnStageSuccess, sound::kSuccess);
// an event of a gameplay object: a SoundCue (SoundCue.h) in its template,
//     root.AddComponent<SoundCue>()->On(events->OnFired, sound::kShot);
// or, from code, GameSounds::Play(sound::kGateHit).
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"

// Clip names.
namespace sound {
inline constexpr const char* kClick = "Click";
inline constexpr const char* kLevelStart = "LevelStart";
inline constexpr const char* kSuccess = "Success";
inline constexpr const char* kFail = "Fail";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kPurchase = "Purchase";
inline constexpr const char* kShot = "Shot";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kGateHit = "GateHit";
inline constexpr const char* kGatePass = "GatePass";
inline constexpr const char* kBottleFill = "BottleFill";
inline constexpr const char* kBottleBump = "BottleBump";
inline constexpr const char* kMachineBreak = "MachineBreak";
inline constexpr const char* kWallBreak = "WallBreak";
inline constexpr const char* kHeadEat = "HeadEat";
inline constexpr const char* kMeter = "Meter";
}  // namespace sound

struct GameSound {
    engine::AudioClip clip;
    float volume = 1.0f;
};

class GameSounds : public Orv::Utilities::Singleton<GameSounds> {
  public:
    // By name; set by the boot builder.
    std::map<std::string, GameSound, std::less<>> Clips;

    // Plays a clip once on a free pooled player, when sound is on. Without GameSounds or the pool it does
    // nothing; a name without a clip is logged once.
    static void Play(std::string_view clip);
    // "SoundStatus": on when absent or not 0.
    static bool IsSoundOn();
    // Stores the switch. Off stops every pooled player, the music too; on starts the music again.
    static void SetSoundOn(bool on);

    bool IsMusicPlaying() const;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    template <class... Args>
    void Cue(engine::Event<Args...>& event, const char* clip) {
        subs_.Listen(event, [clip](Args...) { Play(clip); });
    }
    template <class Owner, class... Args>
    void Cue(Owner* owner, engine::Event<Args...> Owner::*event, const char* clip) {
        subs_.Listen(owner, event, [clip](Args...) { Play(clip); });
    }

    engine::AudioSource* PlayOnPool(std::string_view clip, bool loop);
    void StartMusic();
    void StopAll();

    engine::Ref<engine::AudioSource> music_;
    std::set<std::string, std::less<>> missing_;
    engine::Subscriptions subs_;
};
