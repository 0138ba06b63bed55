#include "engine/render/gl/portrait.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/render/draw/mesh_writer.h"
#include "engine/render/draw/view.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/painter.h"

namespace {

// A share of the picture's width that stays clear on each side.
constexpr float MARGIN = 0.02f;
constexpr float GLOSS = 0.6f;
constexpr float SMALLEST_MODEL = 1e-3f;
// So far that its lines of sight are as good as parallel.
constexpr Vec3 EYE{0, 0, -1e4f};

// Looks at the triangles from -z, so that they fill the square but for `margin` on each side.
View ViewThatFits(const DrawList& list, float margin) {
    Vec3 low{std::numeric_limits<float>::max()}, high = -low;
    for (const DrawVertex& vertex : list.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec3 center = (low + high) / 2.f, size = glm::max(high - low, SMALLEST_MODEL);
    const float reach = glm::max(size.x, size.y) / (2 - 4 * margin);
    View view;
    view.viewProjection = glm::orthoLH_NO(center.x - reach, center.x + reach, center.y - reach,
                                          center.y + reach, low.z - reach, high.z + reach);
    view.eye = EYE;
    // From over the viewer's shoulder, since the front is all that shows.
    view.toSun = glm::normalize(Vec3{-0.4f, 0.6f, -0.7f});
    return view;
}

} // namespace

Bitmap TakePortrait(Painter& painter, const MeshData& model, const Sprite::Portrait& portrait) {
    DrawList list;
    list.Use({Layer::Solid});
    MeshWriter writer{list, EYE};
    writer.Place(glm::mat4_cast(FromEuler(portrait.turn)), {.gloss = GLOSS});
    writer.Add(model);

    const float outlineWidth = portrait.outlineColor.a > 0 ? portrait.outlineWidth : 0;
    // Twice as large and then halved, which smooths its edges.
    Framebuffer target{glm::ivec2{2 * glm::max(portrait.pixels, 1)}, Framebuffer::Kind::Picture};
    target.DrawInto([&] {
        painter.Clear(Color::CLEAR);
        painter.Draw(list, ViewThatFits(list, MARGIN + outlineWidth));
    });
    const Bitmap picture = target.Read().Halved();
    return outlineWidth > 0 ? picture.Outlined(portrait.outlineColor, outlineWidth * portrait.pixels)
                            : picture;
}
