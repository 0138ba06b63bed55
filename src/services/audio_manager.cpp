/*
 * Plays sounds by id through a pool of audio sources. Play looks the id up in two lists, takes an
 * idle source and starts the sound if its kind, music or effect, is switched on. Simple sounds
 * play at a fixed pitch, while pitching sounds climb with quick repeats and fall back after a
 * pause. Loop and delay apply to simple sounds alone.
 */
#include "services/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace {

constexpr int FIRST_POOL_SIZE = 5;

template <class SoundKind>
SoundKind* FindSound(std::vector<SoundKind>& sounds, const std::string& id) {
    const auto found = std::ranges::find(sounds, id, &SoundKind::id);
    return found == sounds.end() ? nullptr : &*found;
}

} // namespace

void AudioManager::Play(const std::string& id, bool loop, float playDelay) {
    const SimpleSound* simple = FindSound(simpleSounds, id);
    PitchSound* pitching = FindSound(pitchingSounds, id);
    if (!simple && !pitching) {
        Log::Error("[SoundManager] There is no Sound Info with the given id: {}", id);
        return;
    }
    AudioSource& source = GetAvailableSource();
    // An id that stands in both lists plays nothing.
    if (simple && pitching) return;
    if (simple && IsSwitchedOn(*simple)) PlaySimpleSound(source, *simple, loop, playDelay);
    if (pitching && IsSwitchedOn(*pitching)) PlayPitchingSound(source, *pitching);
}

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    // A surplus copy stops here and builds no pool.
    if (instance.Get() != this) return;
    GetObject().KeepAcrossScenes();

    for (const Ref<Object>& child : GetObject().Children()) child->Destroy();
    for (int i = 0; i < FIRST_POOL_SIZE; ++i) CreateAudioSource();
    for (const SimpleSound& sound : simpleSounds) {
        if (sound.playAndLoopOnStart) Play(sound.id, true);
    }
}

AudioSource& AudioManager::CreateAudioSource() {
    AudioSource& source = GetObject().AddChild("SoundObject").Add<AudioSource>();
    audioSources.push_back(source);
    return source;
}

AudioSource& AudioManager::GetAvailableSource() {
    for (const Ref<AudioSource>& source : audioSources) {
        if (!source->IsPlaying()) return *source;
    }
    // With the whole pool busy a new source joins it and stays, so the pool grows to the largest
    // number of sounds played at once.
    return CreateAudioSource();
}

bool AudioManager::IsSwitchedOn(const Sound& sound) const {
    return sound.soundType == SoundType::Music ? IsMusicOn : IsSoundEffectsOn;
}

void AudioManager::PlaySimpleSound(AudioSource& source, const SimpleSound& sound, bool loop,
                                   float playDelay) {
    source.Play({sound.clip, sound.volume, sound.startPitch, loop}, playDelay);
}

void AudioManager::PlayPitchingSound(AudioSource& source, PitchSound& sound) {
    if (!sound.clip) return;
    // Stops the pending reset, so that a repeat within `resetTime` climbs on from the pitch
    // reached.
    pitchCoroutine.Stop();
    // By index, since a pointer might not survive the wait in ChangePitch.
    pitchCoroutine = StartRoutine(ChangePitch(&sound - pitchingSounds.data()));
    source.Play({sound.clip, sound.volume, sound.currentPitch});
}

Routine AudioManager::ChangePitch(size_t soundIndex) {
    PitchSound& sound = pitchingSounds[soundIndex];
    // With a start of 1, an increase of 0.1 and an end of 1.25, quick repeats give 1.1, 1.2, 1.25
    // and then stay. A current pitch below the start counts as the start.
    const float raised = std::max(sound.currentPitch, sound.startPitch) + sound.pitchIncrease;
    sound.currentPitch = std::min(raised, sound.endPitch);
    co_await Seconds{sound.resetTime};
    // Looked up again, since the list may have grown during the wait.
    pitchingSounds[soundIndex].currentPitch = pitchingSounds[soundIndex].startPitch;
}
