#pragma once

// What a frame took.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
};
