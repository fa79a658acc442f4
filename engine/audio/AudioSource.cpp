#include "engine/audio/AudioSource.h"

#include "engine/time/Time.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    playing_ = true;
    played_ = 0.0f;
    voice_ = Audio::Get().Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    playing_ = false;
    if (voice_ != 0) Audio::Get().Stop(voice_);
    voice_ = 0;
}

void AudioSource::SetVolume(float v) {
    volume_ = v;
    if (voice_ != 0) Audio::Get().SetVolume(voice_, v);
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
        // The device ends the voice by itself; stopping it here could cut its last samples.
        playing_ = false;
        voice_ = 0;
    }
}

}  // namespace engine
