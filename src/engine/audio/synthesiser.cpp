/*
 * Turns recipes into clips and note names into frequencies. Synthesise fixes the clip's length at
 * once but leaves the samples to Render, which runs when the clip is first asked for them. Render
 * takes each tone through oscillator, filter and envelope and adds it to one mix; echo and
 * normalising then work on the whole mix. The noise has a fixed seed, so a recipe gives the same
 * samples each time.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/scene/random.h"

namespace {

using Samples = AudioClip::Samples;

constexpr float RATE = AudioClip::SAMPLE_RATE;
constexpr int ECHO_REPEATS = 3;
// Of a tone's length: it fades out over this, so that it never ends with a click.
constexpr float RELEASE_SHARE = 0.25f;
constexpr float OVERTONE_DECAY_SHARE = 0.5f;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * RATE));
}

// What a value is multiplied by at each sample to fall to a third (1/e) in that time.
float FallPerSample(float seconds) {
    // A time of 0 means no fall at all.
    return seconds > 0 ? std::exp(-1 / (seconds * RATE)) : 1;
}

// Phases are in cycles, from -1 upwards.
float Fraction(float phase) {
    // Adding 1 first keeps the cast, which cuts towards zero, from seeing a negative number: -0.25
    // gives 0.75.
    return phase + 1 - static_cast<float>(static_cast<int>(phase + 1));
}

float Triangle(float phase) {
    // Starts like a sine: 0 at phase 0, 1 at 0.25, -1 at 0.75.
    return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
}

// A triangle bent into shape, true to 80 dB. The music takes ten million of these while the game starts.
float Sine(float phase) {
    const float x = Triangle(phase);
    return x * (1.570320f - x * x * (0.642113f - x * x * 0.071861f));
}

float Oscillate(Wave wave, float phase, RandomStream& noise) {
    switch (wave) {
        case Wave::Sine: return Sine(phase);
        case Wave::Triangle: return Triangle(phase);
        case Wave::Saw: return 2 * Fraction(phase + 0.5f) - 1;
        case Wave::Noise: return noise.Float(-1, 1);
    }
    return 0;
}

Samples RunOscillator(const Tone& tone, RandomStream& noise) {
    Samples samples(SampleCount(tone.length));
    const float slideFall = FallPerSample(tone.slide.time);
    const float depthFall = FallPerSample(tone.decay * OVERTONE_DECAY_SHARE);
    // What is left of the slide. From 440 to 220 with a time of 0.1, the frequency after 0.1
    // seconds is 220 + 220 / e, about 301.
    float slideLeft = tone.frequency - tone.slide.to;
    float depth = tone.overtones.depth;
    float phase = 0, overtonePhase = 0;
    for (float& sample : samples) {
        sample = Oscillate(tone.wave, phase + depth * Sine(overtonePhase), noise);
        const float advance = (tone.slide.to + slideLeft) / RATE;
        phase += advance;
        if (phase >= 1) phase -= 1;
        overtonePhase += advance * tone.overtones.ratio;
        if (overtonePhase >= 1) overtonePhase -= 1;
        slideLeft *= slideFall;
        depth *= depthFall;
    }
    return samples;
}

// A state-variable filter, which stays stable while its cutoff moves.
void ApplyFilter(const Tone::Filter& filter, Samples& samples) {
    if (filter.kind == Tone::Filter::Kind::None) return;
    const bool lowPass = filter.kind == Tone::Filter::Kind::LowPass;
    const float damping = lowPass ? 1.4f : 0.6f;
    // The nth root, applied n times, makes the whole change in even ratios: 4000 to 1000 passes
    // about 2000 halfway.
    const float sweep = filter.to > 0 ? std::pow(filter.to / filter.from, 1.f / samples.size()) : 1;
    float gain = std::tan(std::numbers::pi_v<float> * filter.from / RATE);
    float bandState = 0, lowState = 0;
    for (float& sample : samples) {
        const float band = (bandState + gain * (sample - lowState)) / (1 + gain * (gain + damping));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        sample = lowPass ? low : band;
        gain *= sweep;
    }
}

void ApplyEnvelope(const Tone& tone, Samples& samples) {
    const float attackSamples = std::max(1.f, tone.attack * RATE);
    const float releaseSamples = samples.size() * RELEASE_SHARE;
    const float fall = FallPerSample(tone.decay);
    float level = tone.level;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The smallest factor wins: full level, the rise or the release. A tone of 8820 samples
        // fades over its last 2205, and its last sample is 0.
        samples[i] *= level * std::min({1.f, i / attackSamples, (samples.size() - 1 - i) / releaseSamples});
        level *= fall;
    }
}

// What does not fit goes on from the beginning.
void MixInto(Samples& mix, const Samples& part, float start, float level) {
    // The mix must not be empty. In one of 100 samples, a part of 30 from 90 on fills the last 10
    // and then the first 20.
    size_t index = SampleCount(start) % mix.size();
    for (const float sample : part) {
        mix[index] += sample * level;
        if (++index == mix.size()) index = 0;
    }
}

void ApplyEcho(const SoundRecipe::Echo& echo, Samples& mix) {
    if (echo.delay <= 0) return;
    // Repeats are taken from this copy, or each would echo the ones before it.
    const Samples dry = mix;
    for (int repeat = 1; repeat <= ECHO_REPEATS; ++repeat) {
        MixInto(mix, dry, echo.delay * repeat, static_cast<float>(std::pow(echo.level, repeat)));
    }
}

void Normalise(Samples& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return;
    for (float& sample : mix) sample /= peak;
}

float LengthOf(const SoundRecipe& recipe) {
    if (recipe.loopLength > 0) return recipe.loopLength;
    float end = 0;
    for (const Tone& tone : recipe.tones) end = std::max(end, tone.start + tone.length);
    return end + recipe.echo.delay * ECHO_REPEATS;
}

Samples Render(const SoundRecipe& recipe) {
    // At least one sample: MixInto divides by the size, and an empty clip would be rendered again
    // at every request.
    Samples mix(std::max<size_t>(1, SampleCount(LengthOf(recipe))));
    RandomStream noise(1);
    for (const Tone& tone : recipe.tones) {
        Samples samples = RunOscillator(tone, noise);
        // The filter goes first, so that the envelope also fades what it lets ring.
        ApplyFilter(tone.filter, samples);
        ApplyEnvelope(tone, samples);
        MixInto(mix, samples, tone.start, 1);
    }
    ApplyEcho(recipe.echo, mix);
    Normalise(mix);
    return mix;
}

} // namespace

AudioClip Synthesise(std::string name, SoundRecipe recipe) {
    // Measured before the recipe is moved away.
    const float length = LengthOf(recipe);
    return {std::move(name), length, [recipe = std::move(recipe)] { return Render(recipe); }};
}

float NoteFrequency(const std::string& note) {
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr float C4 = 261.626f;
    // A letter's place in the string is its semitones above C. For F#5 that is 5 + 1 = 6, one
    // octave up: 261.626 * 2^1.5, about 740.
    const size_t semitone = SCALE.find(note.front()) + (note[1] == '#' ? 1 : 0);
    return C4 *
           std::exp2(static_cast<float>(note.back() - '4') + static_cast<float>(semitone) / SCALE.size());
}
