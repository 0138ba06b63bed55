#include "engine/render/gl/stream_buffer.h"

#include <GLES3/gl3.h>

StreamBuffer::StreamBuffer(unsigned target) : target(target) {
    glGenBuffers(1, &id);
    glBindBuffer(target, id);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &id);
}

void StreamBuffer::Fill(std::span<const std::byte> bytes) {
    // Lets go of the old content, so that a GPU that is still reading it need not be waited for.
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}
