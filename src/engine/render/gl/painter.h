#pragma once

#include <map>

#include "engine/color.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/stream_buffer.h"

// Hands draw lists to GL, each batch with the smallest shader that will do.
class Painter {
public:
    Painter();

    // Colour and depth.
    void Clear(Color color);
    void Draw(const DrawList& list, const View& view);

    // What was drawn since this was last called.
    FrameStats TakeStats();

private:
    struct Variant {
        bool inWorld;
        Texturing texturing;

        auto operator<=>(const Variant&) const = default;
    };

    static std::string SwitchesOf(Variant variant);

    std::map<Variant, Program> programs;
    StreamBuffer vertices, indices;
    FrameStats stats;
};
