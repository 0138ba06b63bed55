/*
 * Plays short buzzes on SDL's first haptic device. Presets go through one sine effect that the
 * constructor uploads and Play rewrites with the wanted strength and length before running it.
 * Plain vibrations use SDL's simple rumble instead, which stays off until Initialize has set it
 * up. Both paths share the Motor, and without a device both do nothing.
 */
#include "engine/platform/rumble_haptics.h"

#include <SDL.h>

namespace {

struct Pulses {
    float strength;
    Uint16 milliseconds;
    Uint32 count = 1;
};

constexpr Uint16 PULSE_GAP_MS = 60;
constexpr Uint16 BUZZ_PERIOD_MS = 10;

// In the order of their enumerations.
constexpr Pulses PRESETS[] = {{0.25f, 20}, {0.55f, 30}, {1, 45}, {0.8f, 50, 3}};
constexpr Pulses PLAIN_VIBRATIONS[] = {{0.3f, 25}, {0.6f, 60}, {0.7f, 250}};

SDL_HapticEffect EffectOf(const Pulses& pulses) {
    SDL_HapticEffect effect{};
    effect.periodic.type = SDL_HAPTIC_SINE;
    effect.periodic.period = BUZZ_PERIOD_MS;
    // Strength 1 maps to 32767, the top of the signed range, and 0.25 to 8191.
    effect.periodic.magnitude = static_cast<Sint16>(pulses.strength * SDL_MAX_SINT16);
    effect.periodic.length = pulses.milliseconds;
    effect.periodic.delay = pulses.count > 1 ? PULSE_GAP_MS : 0;
    return effect;
}

} // namespace

struct RumbleHaptics::Motor {
    bool sdlStarted = false;
    SDL_Haptic* device = nullptr;
    // The one effect that every preset is played through; negative if the device cannot do it.
    int effect = -1;
    bool rumbles = false;
};

RumbleHaptics::RumbleHaptics() : motor(std::make_unique<Motor>()) {
    motor->sdlStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (motor->sdlStarted && SDL_NumHaptics() > 0) motor->device = SDL_HapticOpen(0);
    if (!motor->device) return;
    SDL_HapticEffect effect = EffectOf(PRESETS[0]);
    motor->effect = SDL_HapticNewEffect(motor->device, &effect);
}

// The device has to be closed while the subsystem still runs. SDL counts starts and quits, so only
// a start that succeeded is paired with a quit.
RumbleHaptics::~RumbleHaptics() {
    if (motor->device) SDL_HapticClose(motor->device);
    if (motor->sdlStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Initialize() {
    motor->rumbles = motor->device && SDL_HapticRumbleInit(motor->device) == 0;
}

bool RumbleHaptics::SupportsPresets() const {
    return motor->effect >= 0;
}

void RumbleHaptics::Play(Preset preset) {
    if (!SupportsPresets()) return;
    const Pulses& pulses = PRESETS[static_cast<int>(preset)];
    SDL_HapticEffect effect = EffectOf(pulses);
    // The one effect still holds the last preset played, so it must be rewritten before the run.
    SDL_HapticUpdateEffect(motor->device, motor->effect, &effect);
    SDL_HapticRunEffect(motor->device, motor->effect, pulses.count);
}

void RumbleHaptics::Vibrate(Plain vibration) {
    const Pulses& pulse = PLAIN_VIBRATIONS[static_cast<int>(vibration)];
    if (motor->rumbles) SDL_HapticRumblePlay(motor->device, pulse.strength, pulse.milliseconds);
}
