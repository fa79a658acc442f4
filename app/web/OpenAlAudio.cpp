// Sound in the browser through Emscripten's OpenAL (Web Audio underneath): one source per voice, each clip
// uploaded once as a 16-bit mono buffer. The page's audio starts suspended until the player first touches,
// clicks or types, as browsers require; Emscripten's OpenAL resumes it then.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/settings/Log.h"

namespace engine {

namespace {

// Plays clips on a fixed set of sources, one per slot. Play finds the clip's buffer, takes an idle
// slot and hands out a new voice number; Stop and SetVolume look that number up again, so a caller
// never sees a slot. The context must stay current for the object's whole life, as the al calls
// act on the current context.
class OpenAlAudio final : public AudioBackend {
  public:
    static constexpr int kVoices = 32;  // at once; the pool holds 20 players and may grow

    // Each failing step releases what the earlier ones took, the context before its device, and
    // leaves the reason in `error`. On success the new object owns both.
    static std::shared_ptr<OpenAlAudio> Open(std::string& error) {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) {
            error = "no audio device";
            return nullptr;
        }
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) {
            error = "no audio context";
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
            return nullptr;
        }
        // The constructor is private, which rules out make_shared.
        return std::shared_ptr<OpenAlAudio>(new OpenAlAudio(device, context));
    }

    ~OpenAlAudio() override {
        // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
        // source. The context is made non-current before it is destroyed, and the device closes
        // last.
        alSourceStopv(kVoices, sources_.data());
        alDeleteSources(kVoices, sources_.data());
        for (auto& [samples, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    // Returns 0, which no sound ever gets as its number, when the clip has no samples, its upload
    // failed or all slots are busy.
    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        const ALuint buffer = BufferOf(clip);
        if (!buffer) return 0;
        const int slot = FreeSlot();
        if (slot < 0) return 0;  // every voice busy: this one is not heard
        const ALuint source = sources_[static_cast<size_t>(slot)];
        // The slot is idle here, as it must be: OpenAL does not allow a new buffer on a playing or
        // paused source.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
        alSourcePlay(source);
        // Started and then paused, so the source is in the paused state: SetPaused(false) will
        // resume it, and FreeSlot will not take it for idle.
        if (paused_) alSourcePause(source);
        // Overwriting the slot's number retires the old one. If voice 7 ended and voice 40 now
        // uses its slot, Stop(7) finds nothing and voice 40 plays on.
        voices_[static_cast<size_t>(slot)] = ++lastVoice_;
        return lastVoice_;
    }

    void Stop(Voice voice) override {
        if (const int slot = SlotOf(voice); slot >= 0) alSourceStop(sources_[static_cast<size_t>(slot)]);
    }

    void SetVolume(Voice voice, float volume) override {
        if (const int slot = SlotOf(voice); slot >= 0)
            alSourcef(sources_[static_cast<size_t>(slot)], AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }

    void SetPaused(bool paused) override {
        if (paused == paused_) return;
        paused_ = paused;
        // Only playing sources are paused and only paused ones resumed, so sounds that have ended
        // do not start again.
        for (ALuint source : sources_) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (paused && state == AL_PLAYING) alSourcePause(source);
            if (!paused && state == AL_PAUSED) alSourcePlay(source);
        }
    }

  private:
    struct Buffer {
        // If the samples were freed, a new clip could be allocated at the same address and would
        // play the old clip's sound.
        std::shared_ptr<const std::vector<float>> source;  // keeps the key alive
        ALuint id = 0;
    };

    OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        sources_.assign(kVoices, 0);
        voices_.assign(kVoices, 0);
        alGenSources(kVoices, sources_.data());
    }

    // A paused source counts as busy, since its sound still has to go on.
    int FreeSlot() const {
        for (int i = 0; i < kVoices; ++i) {
            ALint state = 0;
            alGetSourcei(sources_[static_cast<size_t>(i)], AL_SOURCE_STATE, &state);
            if (state == AL_INITIAL || state == AL_STOPPED) return i;
        }
        return -1;
    }

    // A slot still holds a voice after it ends; stopping an idle source does nothing.
    int SlotOf(Voice voice) const {
        if (voice == 0) return -1;
        const auto it = std::find(voices_.begin(), voices_.end(), voice);
        return it == voices_.end() ? -1 : static_cast<int>(it - voices_.begin());
    }

    ALuint BufferOf(const AudioClip& clip) {
        if (!clip.samples || clip.samples->empty()) return 0;
        // Keyed by the address of the sample data, so clips that share samples share one buffer.
        auto it = buffers_.find(clip.samples.get());
        if (it != buffers_.end()) return it->second.id;
        std::vector<ALshort> pcm;
        pcm.reserve(clip.samples->size());
        // Clamping first keeps the product within 16 bits: 0.5 becomes 16383, and 1.5 becomes
        // 32767 instead of overflowing.
        for (float s : *clip.samples)
            pcm.push_back(static_cast<ALshort>(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Buffer made;
        made.source = clip.samples;
        alGenBuffers(1, &made.id);
        alBufferData(made.id, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), AudioClip::kSampleRate);
        // A failed upload is not stored, so the next Play of the clip tries again.
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &made.id);
            return 0;
        }
        return buffers_.emplace(clip.samples.get(), std::move(made)).first->second.id;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<Voice> voices_;  // by slot: the last voice started there
    std::map<const std::vector<float>*, Buffer> buffers_;
    Voice lastVoice_ = 0;
    bool paused_ = false;
};

}  // namespace

// Falls back to the silent backend, so the caller gets a usable object with or without a sound
// device.
std::shared_ptr<AudioBackend> OpenAudioDevice() {
    std::string error;
    if (auto audio = OpenAlAudio::Open(error)) return audio;
    Log::Warning("No audio device (" + error + "): the game runs silent");
    return std::make_shared<SilentAudio>();
}

}  // namespace engine
