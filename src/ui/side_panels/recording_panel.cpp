/*
 * Moves and switches a picture of a hand according to the input at each update. With
 * showHandAlways it follows the pointer even untouched, and a touch only swaps the sprite;
 * otherwise a press shows it and a release hides it.
 */
#include "ui/side_panels/recording_panel.h"

#include "engine/platform/input.h"
#include "engine/widgets/image.h"

namespace {

// From the fingertip to the middle of the hand.
constexpr Vec2 HAND_OFFSET{40, -60};

} // namespace

void RecordingPanel::OnUpdate() {
    if (showHandAlways || Input::IsHeld()) imageObject->SetPosition({Input::Position() + HAND_OFFSET, 0});
    if (Input::WasPressed()) ShowTouch(true);
    if (Input::WasReleased()) ShowTouch(false);
}

void RecordingPanel::ShowTouch(bool isTouching) {
    if (showHandAlways) {
        imageObject->Get<Image>()->sprite = isTouching ? tapHandImage : handImage;
    } else {
        imageObject->SetActive(isTouching);
    }
}
