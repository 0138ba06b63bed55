#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"

class AudioSource;

// Plays every sound of the game by its id, on a pool of sources that grows when all are busy. It is
// created with the first scene and kept.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class SoundType { SoundEffect, Music };

    struct Sound {
        std::string id;
        SoundType soundType = SoundType::SoundEffect;
        AudioClip clip;
        float volume = 1;
        float startPitch = 1;
    };

    struct SimpleSound : Sound {
        bool playAndLoopOnStart = false;
    };

    // It rises a step with each quick replay, and falls back after `resetTime` seconds without one.
    struct PitchSound : Sound {
        float resetTime = 0;
        float endPitch = 1;
        float currentPitch = 0;
        float pitchIncrease = 0;
    };

    std::vector<PitchSound> pitchingSounds;
    std::vector<SimpleSound> simpleSounds;
    // The player's sound switch leaves these alone: it turns the listener's volume down.
    bool IsMusicOn = true;
    bool IsSoundEffectsOn = true;

    // A pitching sound always plays once and at once.
    void Play(const std::string& id, bool loop = false, float playDelay = 0);

private:
    void OnCreate() override;

    AudioSource& CreateAudioSource();
    AudioSource& GetAvailableSource();
    bool IsSwitchedOn(const Sound& sound) const;
    void PlaySimpleSound(AudioSource& source, const SimpleSound& sound, bool loop, float playDelay);
    void PlayPitchingSound(AudioSource& source, PitchSound& sound);
    Routine ChangePitch(size_t soundIndex);

    std::vector<Ref<AudioSource>> audioSources;
    // One for all pitching sounds: a sound that another interrupts stays raised until it is next played.
    RoutineHandle pitchCoroutine;
};
