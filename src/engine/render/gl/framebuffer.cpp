#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

#include <array>

Framebuffer::Framebuffer(glm::ivec2 size, unsigned colorFormat, unsigned depthFormat) : size(size) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    Attach(GL_COLOR_ATTACHMENT0, colorFormat);
    if (depthFormat) Attach(GL_DEPTH_ATTACHMENT, depthFormat);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

void Framebuffer::DrawInto(const std::function<void()>& draw) {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
    draw();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void Framebuffer::CopyWindow() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap{size};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return bitmap;
}

void Framebuffer::Attach(unsigned attachment, unsigned format) {
    glGenRenderbuffers(1, &buffers.emplace_back());
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.back());
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffers.back());
}
