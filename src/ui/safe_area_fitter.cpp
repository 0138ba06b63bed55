/*
 * Turns the two opposite corners of the safe area into fractions of the screen and anchors the
 * rect there.
 */
#include "ui/safe_area_fitter.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect.h"

void SafeAreaFitter::OnCreate() {
    const Screen::Area safe = Screen::SafeArea();
    GetObject().Get<Rect>()->SetAnchors(safe.corner / Screen::Size(),
                                        (safe.corner + safe.size) / Screen::Size());
}
