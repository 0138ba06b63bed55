#include "runner/track/wake_zone.h"

#include "runner/player_controller.h"

namespace {

// It is in the haze by then, and grows out of it.
constexpr float FIRST_SCALE = 0.05f, GROW_SECONDS = 0.4f;

} // namespace

void WakeZone::OnTriggerEnter(Object& other) {
    if (!other.Get<PlayerController>()) return;
    GetObject().SetActive(false);
    sleeper->SetLocalScale(FIRST_SCALE).SetActive(true);
    // Not a tween of the piece's own, which would end if something stopped its move.
    AnimateValue(FIRST_SCALE, 1, [this](float scale) {
        if (sleeper) sleeper->SetLocalScale(scale);
    }).Over(GROW_SECONDS);
}
