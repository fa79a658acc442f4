// The sound card through SDL2_mixer: one mixer channel per voice, each clip converted once to the device's
// format (16-bit stereo at the clips' own rate, SDL converting further when the card wants another).
#include "engine/audio/AudioBackend.h"

#include <string>

#include "engine/settings/Log.h"

#ifdef NOODLE_HAVE_MIXER

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

class MixerAudio final : public AudioBackend {
  public:
    static constexpr int kChannels = 32;  // voices at once; the pool holds 20 players and may grow

    static std::shared_ptr<MixerAudio> Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::shared_ptr<MixerAudio>(new MixerAudio());
    }

    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        for (auto& [samples, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return 0;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this one is not heard
        Mix_Volume(channel, Level(volume));
        voices_[static_cast<size_t>(channel)] = ++lastVoice_;
        return lastVoice_;
    }

    void Stop(Voice voice) override {
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

    void SetVolume(Voice voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
    }

    void SetPaused(bool paused) override {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

  private:
    struct Chunk {
        std::shared_ptr<const std::vector<float>> source;  // keeps the key alive
        std::vector<Sint16> pcm;                           // Mix_QuickLoad_RAW plays this in place
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudio() { voices_.assign(kChannels, 0); }

    static int Level(float volume) {
        return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    // A channel still holds a voice after it ends; halting an idle channel does nothing.
    int ChannelOf(Voice voice) const {
        if (voice == 0) return -1;
        const auto it = std::find(voices_.begin(), voices_.end(), voice);
        return it == voices_.end() ? -1 : static_cast<int>(it - voices_.begin());
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        if (!clip.samples || clip.samples->empty()) return nullptr;
        auto it = chunks_.find(clip.samples.get());
        if (it != chunks_.end()) return it->second.chunk;
        Chunk made;
        made.source = clip.samples;
        made.pcm.reserve(clip.samples->size() * 2);
        for (float s : *clip.samples) {
            const auto v = static_cast<Sint16>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
            made.pcm.push_back(v);
            made.pcm.push_back(v);
        }
        made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.pcm.data()),
                                       static_cast<Uint32>(made.pcm.size() * sizeof(Sint16)));
        if (!made.chunk) return nullptr;
        // Moving the vector keeps its buffer, which the chunk points into.
        return chunks_.emplace(clip.samples.get(), std::move(made)).first->second.chunk;
    }

    std::map<const std::vector<float>*, Chunk> chunks_;
    std::vector<Voice> voices_;  // by channel: the last voice started there
    Voice lastVoice_ = 0;
};

}  // namespace

std::shared_ptr<AudioBackend> OpenAudioDevice() {
    std::string error;
    if (auto mixer = MixerAudio::Open(error)) return mixer;
    Log::Warning("No audio device (" + error + "): the game runs silent");
    return std::make_shared<SilentAudio>();
}

}  // namespace engine

#else

namespace engine {

std::shared_ptr<AudioBackend> OpenAudioDevice() {
    Log::Warning("No audio device (this build has no SDL2_mixer): the game runs silent");
    return std::make_shared<SilentAudio>();
}

}  // namespace engine

#endif
