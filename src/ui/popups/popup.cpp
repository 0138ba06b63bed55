/*
 * Switches the object on, then starts the entrance and the button's delay, either of which is
 * skipped if it is not set up.
 */
#include "ui/popups/popup.h"

#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "ui/popups/no_thanks_delay.h"

void Popup::Show() {
    GetObject().SetActive(true);
    if (const Ref<TweenAnimation> entrance = GetObject().Get<TweenAnimation>()) entrance->Play();
    if (NoThanksButton) StartRoutine(ShowNoThanksButton(NoThanksButton));
}

void Popup::Hide() {
    GetObject().SetActive(false);
}
