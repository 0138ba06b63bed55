#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

enum class Wave { Sine, Triangle, Saw, Noise };

// One oscillator of a sound, with its envelope and filter. Times are in seconds, frequencies in hertz.
struct Tone {
    // The frequency glides towards `to`, two thirds of the way every `time`.
    struct Slide {
        float to = 0, time = 0;
    };
    // A second oscillator, at `ratio` times the frequency, bends the first one's phase by up to `depth`
    // cycles. It dies away faster than the tone, like the overtones of anything that is struck. Whole
    // ratios sound like wood or strings, others like metal or glass.
    struct Overtones {
        float ratio = 0, depth = 0;
    };
    // The cutoff sweeps from `from` to `to` over the tone's length, if `to` is set.
    struct Filter {
        enum class Kind { None, LowPass, BandPass };

        Kind kind = Kind::None;
        float from = 0, to = 0;
    };

    Wave wave = Wave::Sine;
    float start = 0;
    float length = 0.2f;
    float frequency = 440;
    float level = 1;
    float attack = 0.003f;
    // The level falls to a third every `decay`, and in any case to nothing by the tone's end.
    float decay = 0.05f;
    Slide slide;
    Overtones overtones;
    Filter filter;
};

struct SoundRecipe {
    // A few repeats, each `level` times as loud as the one before.
    struct Echo {
        float delay = 0, level = 0;
    };

    std::vector<Tone> tones;
    Echo echo;
    // If set, the clip is this long, and what rings on past its end sounds over its beginning.
    float loopLength = 0;
};

// The clip's loudest sample is full scale, so a recipe's levels count only against one another.
AudioClip Synthesise(std::string name, SoundRecipe recipe);

// The frequency of a note such as "A4" or "F#5".
float NoteFrequency(const std::string& note);
