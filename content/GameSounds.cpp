/*
 * Turns game events into sounds. A cue's callback goes through the static Play, which checks the
 * setting at that moment, and PlayOnPool then looks up the clip by name and starts it on a pooled
 * player. The music takes the same path but loops, and music_ remembers its player so that a
 * second loop is not started over the first.
 */
#include "content/GameSounds.h"

#include "core/EventManager.h"

#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "services/PoolingSystem.h"
#include "ui/FloatingCollectableEvents.h"

using Orv::Utilities::PlayerPrefKeys;

void GameSounds::OnActivate() {
    if (!ManagersLoaded()) return;
    LevelManager* levels = LevelManager::Instance();
    GameManager* game = GameManager::Instance();
    Cue(levels, &LevelManager::OnLevelStart, sound::kLevelStart);
    Cue(game, &GameManager::OnStageSuccess, sound::kSuccess);
    Cue(game, &GameManager::OnStageFail, sound::kFail);
    Cue(Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectableEventManager::
            OnFloatingCollectableArrived,
        sound::kCoin);
    Cue(Orv::Core::EventManager::OnCurrencyInteracted, sound::kPurchase);
    Cue(EventManager::OnEndGameRotateCompleted, sound::kMeter);
    // StartMusic returns early while the loop is playing, so a later scene load leaves the music
    // running.
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { StartMusic(); });
}

bool GameSounds::IsSoundOn() {
    return engine::Settings::GetInt(PlayerPrefKeys::SoundStatus, 1) != 0;
}

void GameSounds::SetSoundOn(bool on) {
    // Stored before StartMusic is called, since StartMusic reads the setting back and would do
    // nothing while it still held 0.
    engine::Settings::SetInt(PlayerPrefKeys::SoundStatus, on ? 1 : 0);
    GameSounds* sounds = Instance();
    if (!sounds) return;
    if (on)
        sounds->StartMusic();
    else
        sounds->StopAll();
}

void GameSounds::Play(std::string_view clip) {
    if (GameSounds* sounds = Instance(); sounds && IsSoundOn()) sounds->PlayOnPool(clip, false);
}

bool GameSounds::IsMusicPlaying() const {
    const engine::AudioSource* music = music_.get();
    return music && music->isPlaying();
}

engine::AudioSource* GameSounds::PlayOnPool(std::string_view name, bool loop) {
    const auto it = Clips.find(name);
    if (it == Clips.end()) {
        // The insert succeeds only the first time a name is missing, which keeps a repeated cue
        // from flooding the log.
        if (missing_.emplace(name).second)
            engine::Log::Warning("GameSounds: no clip \"" + std::string(name) + "\"; it plays nothing");
        return nullptr;
    }
    PoolingSystem* pool = PoolingSystem::Instance();
    engine::AudioSource* source = pool ? pool->GetAudioSource() : nullptr;
    if (!source) return nullptr;
    // Clip, volume and loop are all set on every use, so a player that last looped the music does
    // not repeat a one-shot clip.
    source->SetClip(it->second.clip);
    source->SetVolume(it->second.volume);
    source->SetLoop(loop);
    source->Play();
    return source;
}

void GameSounds::StartMusic() {
    if (!IsSoundOn() || IsMusicPlaying()) return;
    music_ = PlayOnPool(sound::kMusic, true);
}

void GameSounds::StopAll() {
    if (PoolingSystem* pool = PoolingSystem::Instance())
        for (const auto& ref : pool->pooledAudioSources)
            if (engine::AudioSource* source = ref.get()) source->Stop();
    // Forgetting the player makes IsMusicPlaying() false, so the next StartMusic asks the pool for
    // one again.
    music_ = nullptr;
}
