/*
 * Gives a held button its pressed look and raises its click events, dropping the look when the
 * button is disabled.
 */
#include "engine/widgets/button.h"

namespace {

constexpr float PRESSED_SCALE = 0.93f;

} // namespace

float Button::PressedScale() const {
    return underFinger && interactable ? PRESSED_SCALE : 1;
}

void Button::OnDisable() {
    underFinger = false;
}

void Button::Click() {
    OnAnyClick.Raise(*this);
    onClick.Raise();
}
