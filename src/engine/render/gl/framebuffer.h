#pragma once

#include <vector>

#include "engine/render/bitmap.h"

// Something other than the window to draw into, with one sample to a pixel.
class Framebuffer {
public:
    // The formats are GL's. Without a depth format it has only colour.
    Framebuffer(glm::ivec2 size, unsigned colorFormat, unsigned depthFormat = 0);
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    // Calls `draw` with GL drawing into all of this, and then turns GL back to the window.
    void DrawInto(const std::function<void()>& draw);
    // Averages the samples of each pixel. The window must have the same size and colour format.
    void CopyWindow();

    Bitmap Read() const;

private:
    void Attach(unsigned attachment, unsigned format);

    glm::ivec2 size;
    unsigned id = 0;
    std::vector<unsigned> buffers;
};
