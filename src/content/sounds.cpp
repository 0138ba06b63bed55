/*
 * Describes the sound effects as lists of tones and hands them, with the music, to an audio
 * manager. The instrument functions return one Tone each, and the sound functions combine these
 * into recipes, where the start times place the tones against one another. Effect turns a recipe
 * into a clip, Rising adds a climbing pitch, and BuildAudioManager gathers the results in two
 * static tables. The ids in those tables are what callers pass to Play, so renaming one means
 * changing its callers too.
 */
#include "content/sounds.h"

#include "content/music.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "services/audio_manager.h"

namespace {

// The instruments. Whatever has a note is in the music's key, C major.

// A small bell.
Tone Chime(float start, const std::string& note, float decay, float level = 1) {
    // The length follows from the decay: a decay of 0.3 makes a tone of 1.2 seconds. Notes that
    // start closer together than that ring into each other.
    return {.start = start,
            .length = 4 * decay,
            .frequency = NoteFrequency(note),
            .level = level,
            .decay = decay,
            .overtones = {2, 0.1f}};
}

// Thin metal or ice.
Tone Clink(float start, float frequency, float decay, float level = 1) {
    // An overtone at 1.41 is no whole multiple of the pitch, unlike the bell's 2, and that makes
    // it sound like metal.
    return {.start = start,
            .length = 4 * decay,
            .frequency = frequency,
            .level = level,
            .attack = 0.001f,
            .decay = decay,
            .overtones = {1.41f, 0.14f}};
}

// A drop of water when it rises, a thump when it falls.
Tone Blip(float start, float from, float to, float decay, float level = 1) {
    // The slide is tied to the decay, so that the pitch bends while the tone is still loud,
    // however short it is. A decay of 0.05 gives a slide of 0.035 within a length of 0.2.
    return {.start = start,
            .length = 4 * decay,
            .frequency = from,
            .level = level,
            .decay = decay,
            .slide = {to, 0.7f * decay}};
}

// Two hard things meeting.
Tone Tick(float start, float brightness, float level = 1) {
    // Noise has no pitch of its own, so `brightness`, the middle of the band that is let through,
    // is what tells one tick from another.
    return {.wave = Wave::Noise,
            .start = start,
            .length = 0.025f,
            .level = level,
            .attack = 0.0005f,
            .decay = 0.005f,
            .filter = {Tone::Filter::Kind::BandPass, brightness}};
}

// Moving air.
Tone Whoosh(float length, float from, float to, float level) {
    // Here the length is given and the rest follows: 0.35 swells for 0.105 and decays by 0.175.
    // There is no start parameter, so a whoosh opens its sound.
    return {.wave = Wave::Noise,
            .length = length,
            .level = level,
            .attack = 0.3f * length,
            .decay = 0.5f * length,
            .filter = {Tone::Filter::Kind::BandPass, from, to}};
}

// A muted horn that sags by a semitone.
Tone Groan(float start, const std::string& note, float length) {
    // A semitone down is a factor of about 0.944, hence the 0.94. The slide, like the decay, takes
    // the whole length, so the note sags to its end while the filter closes from 1300 to 400.
    const float frequency = NoteFrequency(note);
    return {.wave = Wave::Saw,
            .start = start,
            .length = length,
            .frequency = frequency,
            .attack = 0.012f,
            .decay = length,
            .slide = {0.94f * frequency, length},
            .filter = {Tone::Filter::Kind::LowPass, 1300, 400}};
}

// The sounds.

// A ratchet's three clicks, and the pop of the screw coming free.
SoundRecipe Screw() {
    // The clicks start 0.028 apart and last 0.025, so they stay separate. Each is brighter and
    // softer than the one before.
    return {{Tick(0, 1900), Tick(0.028f, 2200, 0.9f), Tick(0.056f, 2500, 0.8f),
             Blip(0, 260, 170, 0.02f, 0.5f), Blip(0.075f, 340, 620, 0.032f, 0.9f)}};
}

SoundRecipe Shoot() {
    const Tone puff{.wave = Wave::Noise,
                    .length = 0.09f,
                    .level = 1.1f,
                    .attack = 0.001f,
                    .decay = 0.025f,
                    .filter = {Tone::Filter::Kind::LowPass, 3600, 600}};
    // Written out and not made with Blip, as it needs a triangle wave and a quicker fall: 0.022,
    // where Blip would take 0.7 * 0.04 = 0.028.
    const Tone pew{.wave = Wave::Triangle,
                   .length = 0.14f,
                   .frequency = 950,
                   .attack = 0.001f,
                   .decay = 0.04f,
                   .slide = {170, 0.022f}};
    return {{puff, pew}};
}

// A clatter, and a smaller one as it bounces.
SoundRecipe WeaponDrop() {
    return {{Blip(0, 240, 100, 0.045f), Tick(0, 1400), Clink(0.005f, 620, 0.04f, 0.4f),
             Blip(0.13f, 260, 130, 0.025f, 0.45f), Clink(0.13f, 700, 0.035f, 0.25f),
             Tick(0.21f, 1800, 0.4f)}};
}

SoundRecipe BallDrop() {
    // Four drops, each sliding up by about an octave. The gaps shrink from 0.07 to 0.055 and 0.05
    // and the level falls, as with a ball that comes to rest.
    return {{Blip(0, 260, 520, 0.035f), Blip(0.07f, 330, 660, 0.03f, 0.8f),
             Blip(0.125f, 290, 590, 0.03f, 0.65f), Blip(0.175f, 390, 780, 0.03f, 0.5f)}};
}

SoundRecipe Ice() {
    // The last clink starts at 0.17 and lasts 0.32, so splinters are still heard after the whoosh
    // ends at 0.35.
    return {{Whoosh(0.35f, 6000, 2500, 0.4f), Tick(0, 3500), Clink(0.01f, 2637, 0.05f, 0.6f),
             Clink(0.06f, 1976, 0.06f, 0.6f), Clink(0.1f, 3136, 0.05f, 0.4f),
             Clink(0.17f, 2349, 0.08f, 0.45f)}};
}

SoundRecipe PositiveGate() {
    // Three bells going up, the opposite of the two falling horns of NegativeGate, so that the ear
    // can tell the gates apart.
    return {{Whoosh(0.2f, 700, 2600, 0.35f), Chime(0, "G5", 0.06f, 0.8f), Chime(0.06f, "C6", 0.06f, 0.9f),
             Chime(0.12f, "E6", 0.11f)},
            {0.07f, 0.2f}};
}

SoundRecipe NegativeGate() {
    // The second note starts at 0.14, just where the first one ends.
    return {{Groan(0, "G3", 0.14f), Groan(0.14f, "D3", 0.3f)}};
}

SoundRecipe CreateItem() {
    return {{Blip(0, 200, 700, 0.04f), Tick(0, 1200, 0.5f), Chime(0.07f, "G5", 0.06f, 0.45f)}};
}

SoundRecipe Merge() {
    return {{Blip(0, 300, 520, 0.02f, 0.6f), Chime(0.01f, "C5", 0.045f, 0.8f), Chime(0.06f, "G5", 0.065f)}};
}

// A wooden knock, for pegs and blocks alike.
SoundRecipe Knock() {
    const Tone wood{.length = 0.15f,
                    .frequency = NoteFrequency("E5"),
                    .attack = 0.001f,
                    .decay = 0.035f,
                    .overtones = {3, 0.09f}};
    return {{wood, Tick(0, 2000, 0.35f)}};
}

SoundRecipe CoinLanding() {
    // At its top pitch of 1.5 this pair sounds as A6 and D7, still in C major. A fifth above B
    // would leave the key, so keep B out of the sounds that climb.
    return {{Clink(0, NoteFrequency("D6"), 0.02f, 0.7f), Clink(0.04f, NoteFrequency("G6"), 0.045f)}};
}

// Sucked in with a gulp.
SoundRecipe EnterPipe() {
    return {{Whoosh(0.16f, 1500, 400, 0.7f), Blip(0.01f, 620, 190, 0.05f)}};
}

SoundRecipe Upgrade() {
    return {{Tick(0, 2400, 0.6f), Blip(0, 220, 440, 0.03f, 0.7f), Chime(0.03f, "E5", 0.05f, 0.7f),
             Chime(0.08f, "A5", 0.05f, 0.8f), Chime(0.13f, "C6", 0.09f), Clink(0.13f, 2093, 0.06f, 0.2f)}};
}

SoundRecipe Continue() {
    return {{Whoosh(0.3f, 400, 2200, 0.7f), Chime(0, "G4", 0.07f), Chime(0.11f, "C5", 0.12f),
             Chime(0.11f, "E5", 0.12f, 0.5f)}};
}

// A run up the chord, a turn, and the whole chord left ringing.
SoundRecipe Fanfare() {
    // The last chord is strummed from below: C4 at 0.7, E5 at 0.71, G5 and C6 at 0.72, E6 at
    // 0.735. The low C4 rings longest, until 1.98.
    return {{Chime(0, "C5", 0.1f), Chime(0.1f, "E5", 0.1f), Chime(0.2f, "G5", 0.1f), Chime(0.3f, "C6", 0.14f),
             Chime(0.5f, "A5", 0.08f), Chime(0.6f, "B5", 0.08f), Chime(0.72f, "C6", 0.3f, 0.8f),
             Chime(0.735f, "E6", 0.3f, 0.4f), Chime(0.72f, "G5", 0.3f, 0.5f), Chime(0.71f, "E5", 0.3f, 0.4f),
             Chime(0.7f, "C4", 0.32f, 0.6f)},
            {0.13f, 0.22f}};
}

SoundRecipe Click() {
    return {{Blip(0, 880, 520, 0.014f), Tick(0, 2600, 0.4f)}};
}

// A handful of coins scooped up.
SoundRecipe PickUp() {
    return {{Blip(0, 420, 840, 0.02f, 0.5f), Clink(0, NoteFrequency("G5"), 0.03f, 0.7f),
             Clink(0.045f, NoteFrequency("C6"), 0.03f, 0.8f), Clink(0.09f, NoteFrequency("E6"), 0.05f)}};
}

SoundRecipe Till() {
    return {{Tick(0, 3200, 0.5f), Chime(0.01f, "A6", 0.04f)}};
}

SoundRecipe CoinShower() {
    constexpr const char* NOTES[] = {"C6", "G6", "E6", "A6", "D6", "G6", "E6", "C7"};
    // The number of tones so far sets each start, so the eight clinks begin at 0, 0.06 and so on
    // up to 0.42, and a note added to the list needs no timing of its own.
    SoundRecipe shower;
    for (const char* note : NOTES)
        shower.tones.push_back(Clink(0.06f * shower.tones.size(), NoteFrequency(note), 0.04f));
    return shower;
}

// Falling gravel.
Tone Rumble(float decay, float brightness, float level) {
    // The filter closes to a fifth of where it began, 1800 to 360 for Chip, so the noise grows
    // duller as it dies away.
    return {.wave = Wave::Noise,
            .length = 4 * decay,
            .level = level,
            .attack = 0.002f,
            .decay = decay,
            .filter = {Tone::Filter::Kind::LowPass, brightness, 0.2f * brightness}};
}

SoundRecipe Chip() {
    return {{Blip(0, 330, 190, 0.025f), Tick(0, 1100, 0.9f), Rumble(0.035f, 1800, 0.6f)}};
}

SoundRecipe Crumble() {
    // One long rumble, 0.48 against Chip's 0.14, with smaller thumps at 0.11 and 0.2 and a last
    // tick at 0.27 for the pieces that land late.
    return {{Rumble(0.12f, 2200, 1.4f), Blip(0, 210, 90, 0.06f), Blip(0.11f, 300, 170, 0.025f, 0.5f),
             Tick(0.11f, 1300, 0.6f), Blip(0.2f, 260, 150, 0.025f, 0.35f), Tick(0.27f, 1600, 0.35f)}};
}

// A bump, and the head left ringing.
SoundRecipe Crash() {
    return {{Blip(0, 190, 60, 0.08f), Rumble(0.07f, 1200, 1.2f), Clink(0.01f, 311, 0.1f, 0.4f)}};
}

// On something made of rubber.
SoundRecipe Bop() {
    return {{Blip(0, 520, 300, 0.03f), Tick(0, 900, 0.3f)}};
}

SoundRecipe Pop() {
    return {{Tick(0, 1700), Rumble(0.02f, 4200, 0.8f), Blip(0, 380, 1100, 0.035f)}};
}

// A slide whistle, and the flop at its end.
SoundRecipe Topple() {
    // The whistle lasts 0.44, so the flop at 0.26 comes in over its fading end.
    return {{Blip(0, 980, 330, 0.11f), Blip(0.26f, 200, 110, 0.035f, 0.7f)}};
}

SoundRecipe IntoTheBox() {
    return {{Blip(0, 300, 180, 0.035f), Tick(0, 1000, 0.6f), Chime(0.05f, "D5", 0.05f, 0.45f)}};
}

// The ratchet winds up, and the new tool shines.
SoundRecipe LevelUp() {
    // The bells follow 0.07 apart once the ratchet's last tick has begun, and end on G6 with the
    // G5 an octave below it.
    return {{Whoosh(0.3f, 500, 3600, 0.5f), Tick(0, 1600), Tick(0.04f, 2100), Tick(0.08f, 2700),
             Chime(0.1f, "C5", 0.06f), Chime(0.17f, "G5", 0.06f), Chime(0.24f, "D6", 0.06f, 0.8f),
             Chime(0.31f, "G6", 0.16f, 0.7f), Chime(0.31f, "G5", 0.16f, 0.5f)},
            {0.09f, 0.2f}};
}

SoundRecipe Defeat() {
    // The horns start 0.24 apart and last 0.22, which leaves a short breath between them. The last
    // is held for 0.6, until 1.32.
    return {{Groan(0, "E4", 0.22f), Groan(0.24f, "D4", 0.22f), Groan(0.48f, "C4", 0.22f),
             Groan(0.72f, "A3", 0.6f)}};
}

// How a pitching sound climbs: by `step` a play, from 1 up to `top`.
struct Climb {
    // With a top of 1.5, a step of 0.0625 gets there after 8 steps and one of 0.02 after 25.
    float step, top, resetSeconds;
};

AudioManager::Sound Effect(const std::string& id, SoundRecipe recipe, float volume) {
    return {.id = id, .clip = Synthesise(id, std::move(recipe)), .volume = volume};
}

AudioManager::PitchSound Rising(AudioManager::Sound sound, Climb climb) {
    // The pitch is raised before each play, also the first.
    sound.startPitch = 1 - climb.step;
    // These values go by position, and the start pitch must be lowered before they are read. For
    // Merge it is 1 - 0.0625 = 0.9375, so the first play is at exactly 1. The sound was passed by
    // value, so the caller's copy keeps its pitch.
    return {sound, climb.resetSeconds, climb.top, sound.startPitch, climb.step};
}

AudioManager::SimpleSound Music(float volume) {
    // Built like an effect, then marked as music by its type. It is also the one entry among the
    // simple sounds that gives a second value.
    AudioManager::Sound music = Effect("Music", ComposeMusic(), volume);
    music.soundType = AudioManager::SoundType::Music;
    return {music, true};
}

} // namespace

// The first call synthesises every clip, the music included, and so takes the longest. Later calls
// only set up another manager from the finished tables.
void BuildAudioManager(Object& object) {
    // Static, so that a clip is synthesised at most once. The oftener a sound plays, the quieter it is.
    static const std::vector<AudioManager::SimpleSound> SIMPLE_SOUNDS = {
        Music(0.16f),
        {Effect("BallDropSound", BallDrop(), 0.3f)},
        {Effect("Bop", Bop(), 0.16f)},
        {Effect("ButtonClick", Click(), 0.22f)},
        {Effect("ButtonSound", Upgrade(), 0.36f)},
        {Effect("Chip", Chip(), 0.18f)},
        {Effect("CoinShower", CoinShower(), 0.22f)},
        {Effect("Crash", Crash(), 0.42f)},
        {Effect("CreateItem", CreateItem(), 0.32f)},
        {Effect("Crumble", Crumble(), 0.32f)},
        {Effect("Defeat", Defeat(), 0.3f)},
        {Effect("EnterPipeSound", EnterPipe(), 0.14f)},
        {Effect("IceSound", Ice(), 0.22f)},
        {Effect("IntoTheBox", IntoTheBox(), 0.16f)},
        {Effect("LevelComplete", Fanfare(), 0.55f)},
        {Effect("LevelUp", LevelUp(), 0.34f)},
        {Effect("NegativeGate", NegativeGate(), 0.32f)},
        {Effect("PickUp", PickUp(), 0.24f)},
        {Effect("PlinkoContinueButtonSound", Continue(), 0.36f)},
        {Effect("Pop", Pop(), 0.28f)},
        {Effect("PositiveGate", PositiveGate(), 0.34f)},
        {Effect("Shoot", Shoot(), 0.26f)},
        {Effect("Till", Till(), 0.12f)},
        {Effect("Topple", Topple(), 0.22f)},
        {Effect("WeaponDrop", WeaponDrop(), 0.36f)},
    };
    // A shower of coins holds its sounds at their tops, a fifth up, where they are still in key.
    static const std::vector<AudioManager::PitchSound> PITCHING_SOUNDS = {
        Rising(Effect("CoinDestroySound", CoinLanding(), 0.11f), {0.02f, 1.5f, 0.6f}),
        Rising(Effect("EndGameHit", Knock(), 0.17f), {0.025f, 1.5f, 0.6f}),
        Rising(Effect("Merge", Merge(), 0.25f), {0.0625f, 1.5f, 1.5f}),
        Rising(Effect("Screw", Screw(), 0.3f), {0.02f, 1.5f, 1.2f}),
    };

    AudioManager& manager = object.Add<AudioManager>();
    manager.simpleSounds = SIMPLE_SOUNDS;
    manager.pitchingSounds = PITCHING_SOUNDS;
    // This gives every button its click, so buttons need no sound of their own for it. The
    // subscription is made in the manager's name, as the handler holds a reference to it.
    Button::OnAnyClick.Subscribe(&manager, [&manager](Button&) { manager.Play("ButtonClick"); });
}
