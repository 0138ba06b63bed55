#include "engine/render/gl/portrait.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/render/draw/mesh_writer.h"
#include "engine/render/draw/view.h"
#include "engine/render/gl/painter.h"

namespace {

// A share of the picture's width that stays clear on each side.
constexpr float MARGIN = 0.02f;
constexpr float GLOSS = 0.6f;
constexpr float SMALLEST_MODEL = 1e-3f;
// In sizes of the model.
constexpr float EYE_DISTANCE = 10;

// While one exists, GL draws into it and not into the window.
class OffscreenTarget {
public:
    explicit OffscreenTarget(int pixels) : pixels(pixels) {
        glGetIntegerv(GL_VIEWPORT, windowViewport.data());
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        buffers = {Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8), Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24)};
        glViewport(0, 0, pixels, pixels);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;

    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(2, buffers.data());
        glViewport(windowViewport[0], windowViewport[1], windowViewport[2], windowViewport[3]);
    }

    Bitmap Read() const {
        Bitmap bitmap{glm::ivec2{pixels}};
        glReadPixels(0, 0, pixels, pixels, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
        return bitmap;
    }

private:
    GLuint Attach(GLenum attachment, GLenum format) const {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, pixels, pixels);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    }

    int pixels;
    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
    std::array<GLint, 4> windowViewport{};
};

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
    view.eye = center - FORWARD * glm::length(size) * EYE_DISTANCE;
    // From over the viewer's shoulder, since the front is all that shows.
    view.toSun = glm::normalize(Vec3{-0.4f, 0.6f, -0.7f});
    return view;
}

} // namespace

Bitmap TakePortrait(Painter& painter, const MeshData& model, const Sprite::Portrait& portrait) {
    DrawList list;
    list.Use({Layer::Solid});
    MeshWriter{list, glm::mat4_cast(FromEuler(portrait.turn)), {.gloss = GLOSS}}.Add(model);

    const float outlineWidth = portrait.outlineColor.a > 0 ? portrait.outlineWidth : 0;
    // Twice as large and then halved, which smooths its edges.
    const OffscreenTarget target{2 * glm::max(portrait.pixels, 1)};
    painter.Clear(Color::CLEAR);
    painter.Draw(list, ViewThatFits(list, MARGIN + outlineWidth));
    const Bitmap picture = target.Read().Halved();
    return outlineWidth > 0 ? picture.Outlined(portrait.outlineColor, outlineWidth * portrait.pixels)
                            : picture;
}
