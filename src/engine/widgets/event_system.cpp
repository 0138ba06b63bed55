/*
 * Finds the widget under the finger and turns presses into trigger and click events. TargetAt goes
 * through the graphics from the topmost down and climbs from the first that takes the press to
 * whoever answers for it. Press remembers a usable button, and FollowHeldButton watches it from
 * that same step until the release.
 */
#include "engine/widgets/event_system.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect.h"

namespace {

// The button that the finger came down on. It is forgotten along with its object, so nothing of it
// reaches the next engine.
Ref<Button> heldButton;
// The button's activation number at the press. If it differs later, the finger no longer counts as
// being on the button, and the release does not click.
uint32_t heldActivation = 0;

bool AnswersPresses(const Object& object) {
    return object.Get<Button>() || object.Get<PointerTrigger>();
}

bool TakesPressAt(const Graphic& graphic, Vec2 screenPoint) {
    const Object& widget = graphic.GetObject();
    if (!graphic.takesPresses && !AnswersPresses(widget)) return false;
    const Ref<Rect> rect = widget.Get<Rect>();
    return rect && rect->Contains(screenPoint);
}

Ref<Object> WhoAnswersFor(Object& widget) {
    for (Ref<Object> object = widget; object; object = object->Parent()) {
        if (AnswersPresses(*object)) return object;
    }
    // With nobody to answer, the graphic's own object is returned, so the press is still used up.
    return widget;
}

} // namespace

Ref<Object> EventSystem::TargetAt(Vec2 screenPoint) {
    if (AllLive().empty()) return nullptr;
    const std::vector<Graphic*> graphics = Canvas::GraphicsInOrder();
    for (const Graphic* graphic : std::views::reverse(graphics)) {
        if (TakesPressAt(*graphic, screenPoint)) return WhoAnswersFor(graphic->GetObject());
    }
    return nullptr;
}

void EventSystem::Step() {
    if (Input::WasPressed()) Press();
    if (heldButton) FollowHeldButton();
}

void EventSystem::Press() {
    const Ref<Object> target = TargetAt(Input::Position());
    if (!target) return;
    // Taken before the button is looked at, so one that is not interactable uses up the press as
    // well.
    Input::TakePress();

    const Ref<Button> button = target->Get<Button>();
    if (button && button->IsLive() && button->interactable) {
        heldButton = button;
        heldActivation = button->Activation();
    }
    const Ref<PointerTrigger> trigger = target->Get<PointerTrigger>();
    if (trigger && trigger->IsLive()) trigger->onPointerDown.Raise();
}

void EventSystem::FollowHeldButton() {
    Button& button = *heldButton;
    // Asked anew at each step: sliding off the button, or something covering it, lifts the pressed
    // look, and coming back restores it.
    const bool isOnIt =
        button.Activation() == heldActivation && TargetAt(Input::Position()).Get() == &button.GetObject();
    button.underFinger = isOnIt && Input::IsHeld();
    if (Input::IsHeld()) return;
    // Forgotten before the click, so listeners run with no button held.
    heldButton = nullptr;
    if (isOnIt && button.interactable && !Input::WasCancelled()) button.Click();
}
