#pragma once
// A sound player. It keeps the playing state and the clip's length in game time, so game code (and its
// tests) can ask whether a player is busy the same way on every backend; the installed audio backend
// (engine/audio/AudioBackend.h) makes the sound.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float volume() const { return volume_; }
    void SetVolume(float v);
    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip c) { clip_ = std::move(c); }

    bool isPlaying() const { return playing_; }
    // Plays the clip from its start (cutting what this player was playing); it stops by itself after the
    // clip's length unless it loops.
    void Play();
    void Stop();

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void Update() override;

  private:
    AudioClip clip_;
    bool playOnAwake_ = true;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playing_ = false;
    float played_ = 0.0f;
    AudioBackend::Voice voice_ = 0;
};

}  // namespace engine
