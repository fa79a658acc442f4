#pragma once
// A sound player. There is no mixer yet: the component keeps the playing state and the clip's length so
// that game code (and its tests) can ask whether a player is busy.
#include <string>

#include "engine/object/Component.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};

class AudioSource : public Component {
  public:
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v; }
    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip c) { clip_ = std::move(c); }

    bool isPlaying() const { return playing_; }
    // Plays the clip from its start; it stops by itself after the clip's length unless it loops.
    void Play();
    void Stop() { playing_ = false; }

    void OnActivate() override;
    void OnDeactivate() override { playing_ = false; }
    void Update() override;

  private:
    AudioClip clip_;
    bool playOnAwake_ = true;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playing_ = false;
    float played_ = 0.0f;
};

}  // namespace engine
