/*
 * Wraps a GL framebuffer whose colour and depth live in renderbuffers that it owns. Drawing goes
 * in through DrawInto, and the result leaves by CopyToWindow or Read. Each call, the destructor
 * included, needs the GL context to be current.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

#include <array>

namespace {

// As many as every OpenGL ES 3.0 driver must offer.
constexpr int SAMPLES = 4;

GLint Ask(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

Framebuffer::Framebuffer(glm::ivec2 size, Kind kind) : size(size) {
    // The alpha bits are those of the framebuffer bound at this moment, so an AntiAliased one must
    // be made while the window is bound. Resolving samples demands matching colour formats.
    const bool hasAlpha = kind == Kind::Picture || Ask(GL_ALPHA_BITS) > 0;
    // 0 samples gives plain storage, which glReadPixels requires.
    const int samples = kind == Kind::AntiAliased ? glm::min(SAMPLES, Ask(GL_MAX_SAMPLES)) : 0;
    glGenFramebuffers(1, &id);
    DrawInto([&] {
        Attach(GL_COLOR_ATTACHMENT0, hasAlpha ? GL_RGBA8 : GL_RGB8, samples);
        Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    });
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

void Framebuffer::DrawInto(const std::function<void()>& draw) {
    // Restoring what was bound, rather than 0, lets calls nest.
    const GLint previous = Ask(GL_DRAW_FRAMEBUFFER_BINDING);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
    draw();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Copies to whatever is bound for drawing, so call it outside DrawInto. Source and target
// rectangles are the same, as OpenGL ES demands when it resolves samples.
void Framebuffer::CopyToWindow(glm::ivec2 corner, glm::ivec2 partSize) const {
    const glm::ivec2 end = corner + partSize;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap{size};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return bitmap;
}

// Acts on the framebuffer bound for drawing, which is why the constructor calls it inside
// DrawInto.
void Framebuffer::Attach(unsigned attachment, unsigned format, int samples) {
    glGenRenderbuffers(1, &buffers.emplace_back());
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.back());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffers.back());
}
