/*
 * Holds a decline button back for a remotely set delay, counted in real seconds so that a time
 * scale of zero does not stop it.
 */
#include "ui/popups/no_thanks_delay.h"

#include "core/remote_variables.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

Routine OpenNoThanksButton(Ref<Button> button) {
    co_await RealSeconds{RemoteVariables::no_thanks_button_delay};
    button->GetObject().SetActive(true);
}

Routine ShowNoThanksButton(Ref<Button> button) {
    button->GetObject().SetActive(false);
    co_await OpenNoThanksButton(button);
}
