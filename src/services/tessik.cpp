/*
 * Plays haptics through one helper, which does nothing while the player's switch is off and
 * otherwise picks the preset or its plain fallback, and builds random words such as the key of a
 * popup offer.
 */
#include "services/tessik.h"

#include "core/game_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/random.h"

namespace TessikSDK {
namespace {

constexpr int ALPHABET_LENGTH = 26;

void Vibrate(Haptics::Preset preset, Haptics::Plain fallback) {
    if (!Record().vibrationEnabled) return;
    Haptics& haptics = Haptics::Current();
    if (haptics.SupportsPresets()) {
        haptics.Play(preset);
    } else {
        haptics.Vibrate(fallback);
    }
}

} // namespace

void Tessik::VibrateSoft() {
    Vibrate(Haptics::Preset::SoftImpact, Haptics::Plain::Pop);
}

void Tessik::VibrateMedium() {
    Vibrate(Haptics::Preset::MediumImpact, Haptics::Plain::Peek);
}

void Tessik::VibrateHard() {
    Vibrate(Haptics::Preset::HeavyImpact, Haptics::Plain::Peek);
}

void Tessik::VibrateThreeTimes() {
    Vibrate(Haptics::Preset::Failure, Haptics::Plain::Peek);
}

void Tessik::VibrateAType(Haptics::Preset preset) {
    Vibrate(preset, Haptics::Plain::Default);
}

std::string Tessik::GenerateRandomWord(int letterCount) {
    std::string word;
    for (int i = 0; i < letterCount; ++i) {
        // The first draw picks the case and the second the letter: 'a' plus 2 is 'c'. The upper
        // bound has to be exclusive, as 'a' plus 26 is no letter. A count of zero or less gives an
        // empty word.
        const char firstLetter = Random::Int(0, 2) == 1 ? 'A' : 'a';
        word += static_cast<char>(firstLetter + Random::Int(0, ALPHABET_LENGTH));
    }
    Log::Info("{}", word);
    return word;
}

} // namespace TessikSDK
