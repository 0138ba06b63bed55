/*
 * Plays a bar's fills strictly in turn. Fill queues a request and starts playback only if none is
 * running; the end of each animation then starts the next, until an empty queue clears isFilling.
 */
#include "workshop/meters/queued_fill_meter.h"

#include "core/game_controller.h"
#include "engine/platform/log.h"
#include "engine/widgets/image.h"

void QueuedFillMeter::Fill(float fillAmount, float time, std::function<void()> CompleteAction) {
    if (!fillArea) {
        Log::Warning("Fill area is null");
        return;
    }
    sliderValues.push({fillAmount, std::move(CompleteAction), time});
    if (!isFilling) PlayNextFill();
}

void QueuedFillMeter::InitialFill(float fillAmount) {
    fillArea->fillAmount = fillAmount;
}

float QueuedFillMeter::StageProgress() {
    const float have = GameController::instance->GetCurrentScrewDriverLevelXp();
    const float need = GameController::instance->GetNextScrewDriverNeedXp();
    Log::Debug("GetCurrentScrewDriverLevelXp(): {} GetNextScrewDriverNeedXp(): {}", have, need);
    // A need of 0 gives an empty bar instead of a division by zero.
    return need > 0 ? Clamp(have / need, 0, 1) : 0;
}

void QueuedFillMeter::PlayNextFill() {
    Log::Debug("Slider Values: {}", sliderValues.size());
    isFilling = !sliderValues.empty();
    if (!isFilling) return;
    // Taken out before the pop destroys the entry. The callback holds its own copy, which outlives
    // this call.
    const FillAndAction fill = std::move(sliderValues.front());
    sliderValues.pop();
    owner.AnimateFill(fillArea, fill.fillAmount).AtSpeed(fill.speed).Eased(Ease::Linear).Then([this, fill] {
        EndFill(fill);
    });
}

// The bar is emptied before the action runs, and isFilling is still true then, so a Fill made by
// the action is only queued and the call below plays it.
void QueuedFillMeter::EndFill(const FillAndAction& fill) {
    if (fill.fillAmount >= 1) {
        fillArea->fillAmount = 0;
        if (fill.action) fill.action();
    }
    PlayNextFill();
}
