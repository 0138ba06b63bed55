/*
 * Plays clips through OpenAL, if a device and a context could be opened. StartVoice asks the
 * limiter, takes an idle channel, uploads the clip's samples on their first use and starts the
 * source; a playback that gets no channel is dropped. A voice is just a number kept on its
 * channel, so stopping one means looking for that number. Output owns the context and what is made
 * in it.
 */
#include "engine/audio/open_al_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/voice_limiter.h"
#include "engine/platform/log.h"
#include "engine/platform/silenced_stderr.h"

namespace {

ALCcontext* OpenContext() {
    const SilencedStderr silence;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    // Without a context nothing else would close the device, since Output reaches it through the
    // context.
    if (!context) alcCloseDevice(device);
    return context;
}

} // namespace

// An open device, with a fixed number of channels and a buffer for each clip that has been played.
class OpenAlDevice::Output {
public:
    explicit Output(ALCcontext* context) : context(context) {
        alcMakeContextCurrent(context);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    ~Output() {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // uses. The device closes last, after its context.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
        ALCdevice* device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Start(Voice voice, const Playback& playback) {
        Channel* channel = limiter.Admit(playback) ? FreeChannel() : nullptr;
        if (!channel) return;
        channel->voice = voice;
        // Allowed because the channel is not playing: OpenAL rejects a new buffer on a playing
        // source.
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(playback.clip)));
        alSourcef(channel->source, AL_GAIN, playback.volume);
        alSourcef(channel->source, AL_PITCH, playback.pitch);
        alSourcei(channel->source, AL_LOOPING, playback.loop);
        alSourcePlay(channel->source);
    }

    void Stop(Voice voice) {
        for (const Channel& channel : channels) {
            // A voice whose channel has since been reused matches nothing, so the newer sound
            // plays on.
            if (channel.voice == voice) alSourceStop(channel.source);
        }
    }

private:
    static constexpr int CHANNEL_COUNT = 48;

    struct Channel {
        ALuint source = 0;
        Voice voice = 0;
    };

    Channel* FreeChannel() {
        for (Channel& channel : channels) {
            // If the query fails, this value stands and the channel counts as busy.
            ALint state = AL_PLAYING;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) return &channel;
        }
        return nullptr;
    }

    ALuint BufferOf(const AudioClip& clip) {
        // A new name gets the value 0, which OpenAL never gives to a generated buffer, so 0 means
        // not uploaded yet.
        ALuint& buffer = buffers[clip.Name()];
        if (buffer == 0) {
            const AudioClip::Samples& samples = clip.GetSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::SAMPLE_RATE);
        }
        return buffer;
    }

    ALCcontext* context;
    std::array<Channel, CHANNEL_COUNT> channels;
    std::map<std::string, ALuint> buffers;
    VoiceLimiter limiter;
};

OpenAlDevice::OpenAlDevice() {
    if (ALCcontext* context = OpenContext()) {
        output = std::make_unique<Output>(context);
    } else {
        Log::Warning("No sound device could be opened; the game will be silent");
    }
}

OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::StartVoice(Voice voice, const Playback& playback) {
    if (output) output->Start(voice, playback);
}

void OpenAlDevice::StopVoice(Voice voice) {
    if (output) output->Stop(voice);
}

void OpenAlDevice::OnGainChanged() {
    if (output) alListenerf(AL_GAIN, Gain());
}
