/*
 * Walks the canvases' graphics in order and passes each to the flat writer. Bursts are written
 * particle by particle, and other graphics with a setting that carries the looks of the buttons
 * around them.
 */
#include "engine/render/draw/screen_pass.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw/flat_writer.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/screen_burst.h"

namespace {

// Read from the right: the pivot goes to the origin, the scale acts, and the pivot goes back.
// About 10 with a scale of 0.9, a point at 20 moves to 19.
Mat4 ScaleAbout(Vec3 pivot, float scale) {
    return glm::translate(glm::scale(glm::translate(Mat4{1}, pivot), Vec3{scale}), -pivot);
}

FlatWriter::Setting SettingOf(Object& object, float pixelsPerUnit) {
    FlatWriter::Setting setting{Layer::Screen, object.WorldMatrix(), pixelsPerUnit};
    if (const Ref<Button> own = object.Get<Button>()) setting.tint = own->Tint();
    // The tint comes from the object's own button alone, but a pressed button shrinks all that it
    // holds. So the scales of the object and its parents add up, the innermost first.
    for (Ref<Object> holder = &object; holder; holder = holder->Parent()) {
        const Ref<Button> button = holder->Get<Button>();
        if (button)
            setting.toWorld = ScaleAbout(holder->Position(), button->PressedScale()) * setting.toWorld;
    }
    return setting;
}

} // namespace

void WriteScreen(FlatWriter& writer, float pixelsPerUnit) {
    for (const Graphic* graphic : Canvas::GraphicsInOrder()) {
        if (graphic->color.a <= 0) continue;
        if (const auto* burst = dynamic_cast<const ScreenBurst*>(graphic)) {
            burst->ForEachParticle(
                [&](const Particle& particle) { writer.AddParticle(particle, Layer::Screen, NO_ROTATION); });
        } else {
            writer.AddGraphic(*graphic, SettingOf(graphic->GetObject(), pixelsPerUnit));
        }
    }
}
