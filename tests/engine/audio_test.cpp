/*
 * Plays sounds into a recording device and examines the mixed samples instead of listening. Pitch
 * is measured by counting waves, since a tone of 440 Hz crosses zero upwards 440 times a second.
 * The tests advance time by hand, so a position in the mix matches a moment of the run.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/audio/synthesiser.h"
#include "engine/scene/game_time.h"
#include "support/engine_test.h"

namespace {

constexpr int RATE = AudioClip::SAMPLE_RATE;

// How often the wave crosses zero upwards between two times.
int Cycles(const AudioClip::Samples& samples, float from, float to) {
    int count = 0;
    // Starting one sample late keeps i - 1 within the range when `from` is 0. at() throws if the
    // recording is shorter than the span asked for.
    for (size_t i = from * RATE + 1; i < to * RATE; ++i) count += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    return count;
}

} // namespace

class AudioTest : public SteppedTest {
protected:
    static AudioSource& AddSource() {
        return *Object::Instantiate([](Object& object) { object.Add<AudioSource>(); })->Get<AudioSource>();
    }

    // Members are destroyed in reverse order, so the device is there before the engine starts and
    // outlives it.
    RecordingAudioDevice device;
    Engine engine{1};
    const AudioClip beep =
        Synthesise("beep", {{{.length = 1, .frequency = NoteFrequency("A4"), .decay = 0}}});
};

TEST_F(AudioTest, SourceIsBusyForItsDelayAndItsClipAtThatPitchInRealTime) {
    Time::SetScale(0);
    AudioSource& source = AddSource();
    source.Play({.clip = beep, .pitch = 2}, 0.5f);
    // At pitch 2 the one-second clip lasts 0.5 s, and after the 0.5 s delay it ends at 1.0 s. The
    // checks at 0.95 and 1.05 enclose that moment, and a time scale of 0 must not hold it up.
    RunFor(0.95f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    const AudioClip::Samples mix = device.Mix();
    EXPECT_EQ(Cycles(mix, 0, 0.48f), 0);
    // 440 Hz at double pitch is 880 Hz, about 264 waves in 0.3 s.
    EXPECT_NEAR(Cycles(mix, 0.6f, 0.9f), 880 * 0.3, 1);
}

TEST_F(AudioTest, LoopIsHeardWhileTheListenerIsOnUntilItsSourceIsGone) {
    AudioSource& source = AddSource();
    source.Play({.clip = beep, .loop = true});
    RunFor(1);
    AudioDevice::SetListenerVolume(0);
    RunFor(1);
    AudioDevice::SetListenerVolume(1);
    RunFor(1);
    source.GetObject().Destroy();
    RunFor(1);

    const AudioClip::Samples mix = device.Mix();
    // Four seconds are run but the mix holds three, since the loop ends with its source. The muted
    // second still takes up its time in the mix.
    EXPECT_NEAR(mix.size(), 3 * RATE, RATE / 20);
    EXPECT_EQ(Cycles(mix, 1.01f, 2), 0);
    EXPECT_NEAR(Cycles(mix, 2, 3), 440, 1);
}

TEST_F(AudioTest, FloodOfOneSoundIsThinnedOut) {
    // All samples are 1, so the height of the mix is the number of copies sounding at once.
    const AudioClip level("level", 0.5f, [] { return AudioClip::Samples(RATE / 2, 1); });
    for (int step = 0; step < 100; ++step) {
        for (int coin = 0; coin < 4; ++coin) AudioDevice::Play({level});
        Step();
    }
    EXPECT_EQ(std::ranges::max(device.Mix()), VoiceLimiter::MAX_SAME_VOICES);
}

TEST_F(AudioTest, ToneThatRingsPastTheEndOfALoopGoesOnAtItsBeginning) {
    // The tone runs from 0.9 to 1.2 s in a loop of 1 s, so its last 0.2 s wrap to the start: 200
    // Hz * 0.2 s = 40 waves.
    const Tone late{.start = 0.9f, .length = 0.3f, .frequency = 200, .decay = 0};
    const AudioClip loop = Synthesise("loop", {.tones = {late}, .loopLength = 1});
    ASSERT_EQ(loop.GetSamples().size(), size_t{RATE});
    EXPECT_NEAR(Cycles(loop.GetSamples(), 0, 0.5f), 40, 1);
    // The wave has to join up across the seam, or each turn of the loop would click.
    EXPECT_NEAR(loop.GetSamples().back(), loop.GetSamples().front(), 0.05f);
}
