#include "engine/audio/AudioSource.h"

#include "engine/time/Time.h"

namespace engine {

void AudioSource::Play() {
    playing_ = true;
    played_ = 0.0f;
}

void AudioSource::OnActivate() {
    if (playOnAwake_) Play();
}

void AudioSource::Update() {
    if (!playing_) return;
    played_ += Time::deltaTime();
    if (played_ < clip_.length) return;
    if (loop_ && clip_.length > 0.0f) {
        played_ -= clip_.length;
    } else {
        playing_ = false;
    }
}

}  // namespace engine
