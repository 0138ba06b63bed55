/*
 * Builds the looping background tune as data: a flat list of tones, with start times counted from
 * the beginning of the loop. ComposeMusic walks the bar table in order and gives each bar to a
 * BarWriter, which turns the melody string, the chord and a fixed drum pattern into tones.
 * Everything passes through Put, so the swing is applied in one place and all parts stay in step.
 * The recipe's loopLength serves as the running clock: it says where the next bar starts, and ends
 * as the length of the whole tune.
 */
#include "content/music.h"

#include <array>
#include <sstream>

namespace {

constexpr float BEATS_PER_MINUTE = 108;
// A beat lasts 60 / 108 s and an eighth half of that, about 0.278 s, so a bar of eight takes about
// 2.22 s.
constexpr float EIGHTH = 30 / BEATS_PER_MINUTE;
constexpr int EIGHTHS_PER_BAR = 8;
// Every second eighth comes this much late, which gives the tune its lilt.
constexpr float SWING = 0.14f * EIGHTH;

// Note names are string literals, so these pointers stay valid for the whole run and chords can be
// copied freely.
struct Chord {
    const char* root;
    const char* fifth;
    std::array<const char*, 3> notes;
};

constexpr Chord C_MAJOR{"C3", "G2", {"G3", "C4", "E4"}};
constexpr Chord D_MINOR{"D3", "A2", {"A3", "D4", "F4"}};
constexpr Chord E_MINOR{"E2", "B2", {"G3", "B3", "E4"}};
constexpr Chord F_MAJOR{"F2", "C3", {"A3", "C4", "F4"}};
constexpr Chord G_MAJOR{"G2", "D3", {"G3", "B3", "D4"}};
constexpr Chord A_MINOR{"A2", "E2", {"A3", "C4", "E4"}};

// The melody has a note or a rest (a dot) for each eighth.
struct Bar {
    Chord chord;
    const char* melody;
};

// clang-format off
constexpr Bar BARS[] = {
    {C_MAJOR, "E5 .  G5 E5 .  C5 D5 E5"},
    {A_MINOR, "A5 .  .  E5 .  C5 A4 . "},
    {F_MAJOR, "F5 .  A5 F5 .  C5 D5 F5"},
    {G_MAJOR, "D5 .  .  B4 .  G4 .  . "},
    {C_MAJOR, "E5 .  G5 E5 .  C5 D5 E5"},
    {E_MINOR, "B5 .  .  G5 .  E5 G5 . "},
    {F_MAJOR, "A5 .  G5 F5 .  C5 D5 . "},
    {C_MAJOR, "E5 .  D5 C5 .  .  .  . "},

    {A_MINOR, "C5 .  C5 E5 .  A5 .  G5"},
    {F_MAJOR, "F5 .  .  C5 .  A4 .  . "},
    {C_MAJOR, "G4 .  C5 E5 .  G5 .  E5"},
    {G_MAJOR, "D5 .  .  G5 .  B4 .  . "},
    {F_MAJOR, "A4 .  C5 F5 .  A5 .  G5"},
    {E_MINOR, "G5 .  E5 B4 .  E5 .  . "},
    {D_MINOR, "F5 .  E5 D5 .  A4 D5 . "},
    {G_MAJOR, "B4 .  D5 G4 .  .  C5 D5"},
};
// clang-format on

Tone Marimba(const std::string& note) {
    return {.length = 0.7f,
            .frequency = NoteFrequency(note),
            .level = 0.5f,
            .attack = 0.004f,
            .decay = 0.2f,
            .overtones = {3, 0.07f}};
}

// The length is given in eighths, so the bass keeps its rhythm if the tempo changes.
Tone Bass(const std::string& note, float eighths) {
    return {.length = eighths * EIGHTH,
            .frequency = NoteFrequency(note),
            .level = 0.5f,
            .attack = 0.01f,
            .decay = 0.45f,
            .overtones = {1, 0.22f}};
}

Tone Keys(const std::string& note) {
    return {.length = 0.4f,
            .frequency = NoteFrequency(note),
            .level = 0.16f,
            .attack = 0.012f,
            .decay = 0.18f,
            .overtones = {1, 0.16f}};
}

Tone Shaker(float level) {
    return {.wave = Wave::Noise,
            .length = 0.08f,
            .level = level,
            .attack = 0.01f,
            .decay = 0.02f,
            .filter = {Tone::Filter::Kind::BandPass, 6000}};
}

constexpr Tone KICK{.length = 0.14f, .frequency = 140, .level = 0.3f, .decay = 0.05f, .slide = {55, 0.02f}};

// Writes one bar's parts into the recipe.
class BarWriter {
public:
    BarWriter(SoundRecipe& recipe, float barStart) : recipe(recipe), barStart(barStart) {}

    // Reading by word skips any run of spaces, so the padding in the table is only for the eye. A
    // rest still advances the count. Nothing stops at eight: a ninth entry would sound in the next
    // bar, and a missing one shifts the rest of its bar earlier.
    void WriteMelody(const char* melody) {
        std::istringstream notes(melody);
        std::string note;
        for (int eighth = 0; notes >> note; ++eighth) {
            if (note != ".") Put(eighth, Marimba(note));
        }
    }

    // The bass notes end before the next one starts: 2.5 eighths from 0 are over before the swung
    // 3, and 0.8 from there (3.14) reach 3.94, just short of 4.
    void WriteAccompaniment(const Chord& chord) {
        Put(0, Bass(chord.root, 2.5f));
        Put(3, Bass(chord.root, 0.8f));
        Put(4, Bass(chord.fifth, 2.5f));
        Put(7, Bass(chord.root, 0.8f));
        for (const char* note : chord.notes) {
            Put(2, Keys(note));
            Put(6, Keys(note));
        }
    }

    void WriteDrums() {
        Put(0, KICK);
        Put(4, KICK);
        // The odd eighths, which are the ones that swing, are twice as loud as the even ones.
        for (int eighth = 0; eighth < EIGHTHS_PER_BAR; ++eighth)
            Put(eighth, Shaker(eighth % 2 ? 0.1f : 0.05f));
    }

private:
    // The tone comes by value, so setting its start leaves the shared KICK untouched. Eighth 3
    // starts 3 * 0.278 + 0.039, about 0.87 s, into the bar.
    void Put(int eighth, Tone tone) {
        tone.start = barStart + eighth * EIGHTH + (eighth % 2 ? SWING : 0);
        recipe.tones.push_back(tone);
    }

    SoundRecipe& recipe;
    float barStart;
};

} // namespace

SoundRecipe ComposeMusic() {
    SoundRecipe recipe{.echo = {2 * EIGHTH, 0.12f}};
    for (const Bar& bar : BARS) {
        // The length so far is this bar's start, so it may grow only after the bar is written.
        // Sixteen bars bring it to about 35.6 s.
        BarWriter writer(recipe, recipe.loopLength);
        writer.WriteMelody(bar.melody);
        writer.WriteAccompaniment(bar.chord);
        writer.WriteDrums();
        recipe.loopLength += EIGHTHS_PER_BAR * EIGHTH;
    }
    return recipe;
}
