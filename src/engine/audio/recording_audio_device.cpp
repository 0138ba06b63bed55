/*
 * Keeps takes and gain changes, stamped with the real-time clock in samples, and turns them into
 * sound when asked. StartVoice and StopVoice fix a take's start and end; Mix adds up the takes and
 * then applies the gains, and WriteWav stores the result. Recording itself asks for no samples.
 */
#include "engine/audio/recording_audio_device.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/scene/game_time.h"

namespace {

constexpr size_t ENDLESS = std::numeric_limits<size_t>::max();

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * AudioClip::SAMPLE_RATE));
}

size_t Now() {
    return ToSamples(Time::RealNow());
}

void PutLittleEndian(std::ostream& file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
}

void PutWavHeader(std::ostream& file, uint32_t sampleCount) {
    constexpr uint32_t FORMAT_SIZE = 16, REST_OF_HEADER = 36, PCM = 1, CHANNELS = 1, BYTES = 2;
    file << "RIFF";
    // This size leaves out the 8 bytes up to its own end: 44100 samples take 88200 bytes, so it is
    // 88236.
    PutLittleEndian(file, REST_OF_HEADER + sampleCount * BYTES, 4);
    file << "WAVEfmt ";
    PutLittleEndian(file, FORMAT_SIZE, 4);
    PutLittleEndian(file, PCM, 2);
    PutLittleEndian(file, CHANNELS, 2);
    PutLittleEndian(file, AudioClip::SAMPLE_RATE, 4);
    PutLittleEndian(file, AudioClip::SAMPLE_RATE * BYTES, 4);
    PutLittleEndian(file, BYTES, 2);
    PutLittleEndian(file, BYTES * 8, 2);
    file << "data";
    PutLittleEndian(file, sampleCount * BYTES, 4);
}

} // namespace

AudioClip::Samples RecordingAudioDevice::Mix() const {
    size_t length = 0;
    for (const auto& [voice, take] : takes) {
        // Loops that were not stopped do not count towards the length; AddTake cuts them off at
        // the end of the mix.
        if (take.end != ENDLESS) length = std::max(length, take.end);
    }
    AudioClip::Samples mix(length);
    for (const auto& [voice, take] : takes) AddTake(take, mix);
    ApplyGains(mix);
    return mix;
}

void RecordingAudioDevice::WriteWav(const std::string& path) const {
    const AudioClip::Samples mix = Mix();
    std::ofstream file(path, std::ios::binary);
    PutWavHeader(file, static_cast<uint32_t>(mix.size()));
    for (const float sample : mix) {
        // Full scale is 32767 both ways: 0.5 becomes 16384, and -1 becomes -32767, whose low two
        // bytes are written as 01 80.
        const long level = std::lround(std::clamp(sample, -1.f, 1.f) * std::numeric_limits<int16_t>::max());
        PutLittleEndian(file, static_cast<uint32_t>(level), 2);
    }
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

void RecordingAudioDevice::StartVoice(Voice voice, const Playback& playback) {
    if (!limiter.Admit(playback)) return;
    takes[voice] = {playback, Now(), playback.loop ? ENDLESS : Now() + ToSamples(playback.Duration())};
}

void RecordingAudioDevice::StopVoice(Voice voice) {
    if (const auto found = takes.find(voice); found != takes.end()) {
        // A stop after the natural end must not lengthen the take.
        found->second.end = std::min(found->second.end, Now());
    }
}

void RecordingAudioDevice::OnGainChanged() {
    gainChanges[Now()] = Gain();
}

void RecordingAudioDevice::AddTake(const Take& take, AudioClip::Samples& mix) {
    const AudioClip::Samples& clip = take.playback.clip.GetSamples();
    for (size_t i = take.start; i < std::min(take.end, mix.size()); ++i) {
        // At pitch 0.5 the fourth sample is at position 1.5, halfway between clip samples 1 and 2.
        // The remainder carries a loop over the clip's end back to its start.
        const double position = static_cast<double>(i - take.start) * take.playback.pitch;
        const auto index = static_cast<size_t>(position);
        const float sample = std::lerp(clip[index % clip.size()], clip[(index + 1) % clip.size()],
                                       static_cast<float>(position - index));
        mix[i] += sample * take.playback.volume;
    }
}

void RecordingAudioDevice::ApplyGains(AudioClip::Samples& mix) const {
    float gain = 1;
    auto change = gainChanges.begin();
    for (size_t i = 0; i < mix.size(); ++i) {
        // The map is sorted and i takes each value in turn, so testing for equality misses no
        // change before the end.
        if (change != gainChanges.end() && change->first == i) gain = (change++)->second;
        mix[i] *= gain;
    }
}
