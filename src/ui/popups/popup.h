#pragma once

#include "engine/scene/component.h"

class Button;

// A popup that is no panel and offers nothing. It comes in with the tween animation on its object, and
// its no-thanks button follows after the usual delay.
class Popup : public Component {
public:
    Ref<Button> NoThanksButton;

    void Show();
    void Hide();
    // It is on no history, so there is nothing to return to: whoever showed it hides it.
    void ClosePopup() {}
};
