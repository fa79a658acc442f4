#pragma once
// Where sound players send their clips. The game runs on whichever backend is installed:
//   SilentAudio     the default: no device, nothing heard (the headless host, tests that do not listen)
//   RecordingAudio  keeps every call, for tests
//   the SDL2_mixer backend, opened by the window with OpenAudioDevice()
// A player keeps its own playing state in game time; the backend only makes the sound, so what the game
// does never depends on the device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/sdk/ServiceSlot.h"

namespace engine {

class AudioBackend {
  public:
    using Voice = std::uint64_t;  // 0: nothing plays

    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning at `volume` (0 to 1); loops until stopped when `loop`.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Stops a voice; one that has ended already, or 0, is ignored.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Holds every voice while the app is paused, and lets them go on afterwards.
    virtual void SetPaused(bool paused) = 0;
};

class SilentAudio final : public AudioBackend {
  public:
    Voice Play(const AudioClip&, float, bool) override { return 0; }
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    void SetPaused(bool) override {}
};

class RecordingAudio final : public AudioBackend {
  public:
    struct Played {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        Voice voice = 0;
    };
    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        played.push_back({clip.name, volume, loop, ++lastVoice_});
        return lastVoice_;
    }
    void Stop(Voice voice) override {
        if (voice != 0) stopped.push_back(voice);
    }
    void SetVolume(Voice, float) override {}
    void SetPaused(bool value) override { paused = value; }

    // The names of the clips played, in order.
    std::vector<std::string> clips() const;

    std::vector<Played> played;
    std::vector<Voice> stopped;
    bool paused = false;

  private:
    Voice lastVoice_ = 0;
};

struct Audio {
    static sdk::ServiceSlot<AudioBackend>& slot();
    static AudioBackend& Get() { return *slot().Get(); }
};

// The sound card through SDL2_mixer. Without a device (or in a build without SDL2_mixer) the game runs
// silent: this says so once in the log and returns a SilentAudio.
std::shared_ptr<AudioBackend> OpenAudioDevice();

}  // namespace engine
