/*
 * Plays a countdown on a CoverCard and reports how it ended. ShowRewarded assumes Skipped until
 * Advance, called for each step the card shows, reaches the last one, sets Finished and closes the
 * card. Closing by the button and by the countdown both lead through onClosed, where the result is
 * reported.
 */
#include "publisher/local_ad_service.h"

#include "engine/scene/game_time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "publisher/cover_card.h"

namespace {

constexpr int VIDEO_SECONDS = 3;
constexpr int VIDEO_STEPS = VIDEO_SECONDS * Time::STEPS_PER_SECOND;

constexpr Color VIDEO_COLOR = Color::Hex(0x2D9CFF);
constexpr Color REWARD_COLOR = Color::Hex(0xFFC933);
constexpr Color SKIP_COLOR = Color::Hex(0xFF4D5E);
constexpr Vec2 PICTURE_PLACE{0, 150}, PICTURE_SIZE{780, 500};
constexpr Vec2 DIAL_PLACE{0, 200};
constexpr float DIAL_RADIUS = 140;
constexpr Vec2 BAR_PLACE{0, -160}, BAR_SIZE{780, 36};

} // namespace

void LocalAdService::ShowRewarded(RewardCategory, PlacementSource, const std::string&) {
    result = RewardedResult::Skipped;
    card = CoverCard::Show({"REWARDED VIDEO", "CLOSE", SKIP_COLOR});
    BuildPlaceholder();
    // Fills in the 3 and the empty bar before the first step is shown.
    Advance(0);
    card->onStepsShown.Subscribe(card.Get(), [this](int stepsShown) { Advance(stepsShown); });
    card->onClosed.Subscribe(card.Get(), [this] {
        // Cleared before the report, so that IsRewardedAvailable is true again for a handler that
        // wants the next video.
        card = nullptr;
        Report(result);
    });
}

void LocalAdService::BuildPlaceholder() {
    card->AddBox(PICTURE_PLACE, PICTURE_SIZE, 40, VIDEO_COLOR);
    card->AddBox(DIAL_PLACE, Vec2{2 * DIAL_RADIUS}, DIAL_RADIUS, VIDEO_COLOR.Darker(0.3f));
    countdown = card->AddText(DIAL_PLACE, "", 220);
    card->AddText({0, -20}, "PLACEHOLDER", 72);

    card->AddBox(BAR_PLACE, BAR_SIZE, BAR_SIZE.y / 2, CoverCard::PANEL_COLOR.Darker(0.5f));
    // Lies exactly over the dark bar, which shows wherever this one is not yet filled.
    progress = card->AddBox(BAR_PLACE, BAR_SIZE, BAR_SIZE.y / 2, REWARD_COLOR);
    card->AddText({0, -250}, "Your reward is on its way!", 54, REWARD_COLOR);
    card->AddText({0, -320}, "Closing early gives it up.", 42, CoverCard::SOFT_TEXT_COLOR);
}

void LocalAdService::Advance(int stepsShown) {
    if (stepsShown >= VIDEO_STEPS) {
        // Must be set before Close, which raises onClosed and so reports the result at once. The
        // card is gone afterwards, hence the return.
        result = RewardedResult::Finished;
        card->Close();
        return;
    }
    // Whole-number division keeps 3 up for the first second, then 2, then 1. A 0 is never shown,
    // as the last step returns above.
    countdown->text = std::to_string(VIDEO_SECONDS - stepsShown / Time::STEPS_PER_SECOND);
    // Without the cast the division would give 0 until the end.
    progress->fillAmount = static_cast<float>(stepsShown) / VIDEO_STEPS;
}
