/*
 * Draw uploads a DrawList's vertices and indices and then issues one draw call for each batch that
 * is not empty, in list order. A batch's material picks the shader program, the GL state and the
 * texture. The constructor sets blending, polygon offset and vertex layout once, and Draw relies
 * on them staying that way.
 */
#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <set>
#include <utility>

namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Sky neither tests nor writes depth. Solid and Distant do both, but Distant also blends.
// Transparent tests without writing, so blended things do not hide one another, and the remaining
// layers blend over what is there.
void SetStateFor(Layer layer) {
    const bool solid = layer == Layer::Solid || layer == Layer::Distant;
    Switch(GL_BLEND, layer != Layer::Solid && layer != Layer::Sky);
    Switch(GL_DEPTH_TEST, solid || layer == Layer::Transparent);
    // Lets a label or a shadow lie right on a solid face.
    Switch(GL_POLYGON_OFFSET_FILL, layer == Layer::Transparent);
    glDepthMask(solid);
}

// GL takes a place in a buffer in the guise of a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// GL records the buffer bound to GL_ARRAY_BUFFER at this call, so the vertex buffer must be bound
// by then.
void DescribeAttribute(GLuint location, int floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), BufferOffset(offset));
}

void DescribeVertices() {
    DescribeAttribute(0, 3, offsetof(DrawVertex, position));
    DescribeAttribute(1, 4, offsetof(DrawVertex, color));
    DescribeAttribute(2, 2, offsetof(DrawVertex, uv));
    DescribeAttribute(3, 3, offsetof(DrawVertex, normal));
    DescribeAttribute(4, 1, offsetof(DrawVertex, gloss));
    DescribeAttribute(5, 2, offsetof(DrawVertex, ramp));
}

} // namespace

Painter::Painter() : vertices(GL_ARRAY_BUFFER), indices(GL_ELEMENT_ARRAY_BUFFER) {
    // Draw looks programs up with at(), which throws for a pair not listed here, such as Screen
    // with OwnTexture.
    for (const Variant variant : {Variant{true, Texturing::None},
                                  {true, Texturing::OwnTexture},
                                  {true, Texturing::Atlas},
                                  {false, Texturing::None},
                                  {false, Texturing::Atlas}}) {
        programs.try_emplace(variant, SwitchesOf(variant));
    }
    DescribeVertices();
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -8);
    glDisable(GL_DITHER);
}

void Painter::Clear(Color color) {
    // glClear obeys the depth mask, which the last batch may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::Draw(const DrawList& list, const View& view) {
    if (list.Indices().empty()) return;
    vertices.Fill(std::as_bytes(list.Vertices()));
    indices.Fill(std::as_bytes(std::span{list.Indices()}));
    std::set<Variant> haveView;
    const auto& batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const auto& [material, firstIndex] = batches[i];
        // A batch ends where the next begins: starts of 0 and 36 among 60 indices give counts of
        // 36 and 24.
        const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : list.Indices().size();
        const int count = static_cast<int>(end - firstIndex);
        if (count == 0) continue;

        const Variant variant{material.layer != Layer::Screen, material.texturing};
        const Program& program = programs.at(variant);
        // The first use of a program in this Draw sets its view, and later ones just switch to it.
        // SetView must therefore leave the program in use as well.
        haveView.insert(variant).second ? program.SetView(view) : program.Use();
        SetStateFor(material.layer);
        glBindTexture(GL_TEXTURE_2D, material.texture);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
        stats.triangles += count / 3;
        ++stats.drawCalls;
    }
}

// Returns the sums since the last call and starts again from zero.
FrameStats Painter::TakeStats() {
    return std::exchange(stats, {});
}

// An atlas variant in the world gets all three switches, and an untextured one on the screen gets
// none.
std::string Painter::SwitchesOf(Variant variant) {
    std::string switches;
    if (variant.inWorld) switches += "#define IN_WORLD\n";
    if (variant.texturing != Texturing::None) switches += "#define TEXTURED\n";
    if (variant.texturing == Texturing::Atlas) switches += "#define RAMPED\n";
    return switches;
}
