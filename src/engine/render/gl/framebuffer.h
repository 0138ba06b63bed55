#pragma once

#include <vector>

#include "engine/render/bitmap.h"

// Something other than the window to draw into, with colour and depth.
class Framebuffer {
public:
    enum class Kind {
        // One sample to a pixel, with alpha. It can be read.
        Picture,
        // Several samples to a pixel, in the window's colour format. It can be copied to the window.
        AntiAliased,
    };

    Framebuffer(glm::ivec2 size, Kind kind);
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    glm::ivec2 Size() const { return size; }

    // Calls `draw` with GL drawing into all of this, and then turns GL back to where it was.
    void DrawInto(const std::function<void()>& draw);
    // Averages the samples of each pixel.
    void CopyToWindow() const { CopyToWindow({}, size); }
    // Only the pixels of that part, from the bottom left.
    void CopyToWindow(glm::ivec2 corner, glm::ivec2 partSize) const;
    Bitmap Read() const;

private:
    void Attach(unsigned attachment, unsigned format, int samples);

    glm::ivec2 size;
    unsigned id = 0;
    std::vector<unsigned> buffers;
};
