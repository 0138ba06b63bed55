/*
 * Alternates between fits of random input and a skilled player, on a budget of seconds for each
 * level. Act reads the referee's report to see when a level begins, when a fit is due and how much
 * time has gone. A fit runs many random actions within a single call, while the skilled player
 * makes one move per call.
 */
#include "random_player.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "playthrough.h"
#include "sight.h"
#include "ui/game_play_panel.h"

namespace {

constexpr int FITS_PER_LEVEL = 16;
constexpr float LONGEST_CALM_SECONDS = 20;
// The in-level screen has few buttons, and one of them starts the level over.
constexpr float CHANCE_OF_PRESS_WHILE_RIDING = 0.08f;

} // namespace

// The inverted seed gives the fits a stream of their own, apart from the skilled player's.
RandomPlayer::RandomPlayer(Playthrough& run, float secondsPerLevel, uint64_t seed)
    : run(run), finger(run), skilled(run, true, seed), random(~seed), secondsPerLevel(secondsPerLevel) {}

void RandomPlayer::Act() {
    const LevelReport& report = run.GetReferee().CurrentLevel();
    // Only a new level refills the budget; another attempt at the same one goes on with what is
    // left. With nextFitAt at 0 the first fit starts at once.
    if (std::exchange(level, report.level) != report.level) {
        secondsLeft = secondsPerLevel;
        nextFitAt = 0;
    }
    const bool isNewPhase = std::exchange(phase, Sight::Phase()) != phase;
    if (IsStillMeddling() && (report.seconds >= nextFitAt || (isNewPhase && random.Chance(0.6f)))) {
        HaveAFit();
    } else {
        // The last fit may have left videos unavailable. Their outcome and length stay as it set
        // them.
        if (!IsStillMeddling()) run.Ads().available = true;
        skilled.Act();
    }
}

void RandomPlayer::HaveAFit() {
    const LevelReport& report = run.GetReferee().CurrentLevel();
    const double start = report.seconds;
    // With 160 seconds per level, a fit lasts 5 to 15 seconds. The cap lets the last one bring the
    // budget to exactly 0. The report is a reference that moves on with the run, so the loop also
    // ends when the level changes.
    const double length =
        std::min<double>(secondsLeft, random.Float(0.5f, 1.5f) * secondsPerLevel / FITS_PER_LEVEL);
    while (report.level == level && report.seconds < start + length) DoAnything();
    secondsLeft -= length;
    nextFitAt = report.seconds + random.Float(0, LONGEST_CALM_SECONDS);
    // Phases passed through during the fit must not count as new on the next call.
    phase = Sight::Phase();
}

void RandomPlayer::DoAnything() {
    ScriptAds();
    const int choice = random.Int(0, 100);
    if (choice < 45) {
        PressAnyButton();
    } else if (choice < 65) {
        finger.Tap(AnyPoint());
    } else if (choice < 95) {
        // Two statements, because C++ does not fix the order in which arguments are evaluated, and
        // a seed has to give the same drag everywhere.
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        finger.Drag(from, to, random.Int(1, 15));
    } else {
        DropFocus();
    }
    if (random.Chance(0.5f)) run.Wait(random.Float(0.01f, 0.3f));
}

// Also the greyed ones, and often twice.
void RandomPlayer::PressAnyButton() {
    std::vector<Vec2> buttons;
    for (const Graphic* graphic : Canvas::GraphicsInOrder()) {
        if (graphic->GetObject().Get<Button>()) buttons.emplace_back(graphic->GetObject().Position());
    }
    const bool holdsBack =
        Sight::CurrentScreen<GamePlayPanel>() && !random.Chance(CHANCE_OF_PRESS_WHILE_RIDING);
    // Time must pass even when nothing is pressed, or the fit would not end.
    if (buttons.empty() || holdsBack) return run.Step();

    const Vec2 point = buttons[random.Int(0, static_cast<int>(buttons.size()))];
    finger.Tap(point);
    if (random.Chance(0.4f)) finger.Tap(point);
}

void RandomPlayer::DropFocus() {
    // Half the time focus is lost with a press reported and no release.
    if (random.Chance(0.5f)) Input::ReportPress(AnyPoint());
    Input::ReportFocus(false);
    run.Wait(random.Float(0.05f, 0.3f));
    Input::ReportFocus(true);
    run.Step();
}

// Redrawn before each action, so a video's outcome can still change while it runs; its length is
// copied when it starts.
void RandomPlayer::ScriptAds() {
    constexpr RewardedResult OUTCOMES[] = {RewardedResult::Failed, RewardedResult::Skipped,
                                           RewardedResult::Finished};
    ScriptedAds& ads = run.Ads();
    ads.available = random.Chance(0.75f);
    ads.outcome = OUTCOMES[random.Int(0, 3)];
    ads.steps = random.Chance(0.3f) ? 0 : random.Int(1, 180);
    ads.holdsGame = random.Chance(0.5f);
}

Vec2 RandomPlayer::AnyPoint() {
    return {random.Float(0, Screen::WIDTH), random.Float(0, Screen::Height())};
}
