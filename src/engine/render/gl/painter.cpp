#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <set>
#include <utility>

namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetStateFor(Layer layer) {
    const bool solid = layer == Layer::Solid;
    Switch(GL_BLEND, !solid && layer != Layer::Sky);
    Switch(GL_DEPTH_TEST, solid || layer == Layer::Transparent);
    // Lets a label or a shadow lie right on a solid face.
    Switch(GL_POLYGON_OFFSET_FILL, layer == Layer::Transparent);
    glDepthMask(solid);
}

template <class Field>
void PointAttributeAt(GLuint location, const Field& field) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, sizeof(Field) / sizeof(float), GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          &field);
}

// The vertices are new in each frame, so GL reads them where they are: a buffer would be one more copy.
void PointAttributesAt(const DrawVertex& first) {
    PointAttributeAt(0, first.position);
    PointAttributeAt(1, first.color);
    PointAttributeAt(2, first.uv);
    PointAttributeAt(3, first.normal);
    PointAttributeAt(4, first.gloss);
    PointAttributeAt(5, first.ramp);
}

} // namespace

Painter::Painter() {
    for (const Variant variant : {Variant{true, Texturing::None},
                                  {true, Texturing::OwnTexture},
                                  {true, Texturing::Atlas},
                                  {false, Texturing::None},
                                  {false, Texturing::Atlas}}) {
        programs.try_emplace(variant, SwitchesOf(variant));
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -8);
    glDisable(GL_DITHER);
}

void Painter::Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::Draw(const DrawList& list, const View& view) {
    if (list.Indices().empty()) return;
    PointAttributesAt(list.Vertices().front());
    std::set<Variant> haveView;
    const auto& batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const auto& [material, firstIndex] = batches[i];
        const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : list.Indices().size();
        const int count = static_cast<int>(end - firstIndex);
        if (count == 0) continue;

        const Variant variant{material.layer != Layer::Screen, material.texturing};
        const Program& program = programs.at(variant);
        haveView.insert(variant).second ? program.SetView(view) : program.Use();
        SetStateFor(material.layer);
        glBindTexture(GL_TEXTURE_2D, material.texture);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, &list.Indices()[firstIndex]);
        stats.triangles += count / 3;
        ++stats.drawCalls;
    }
}

FrameStats Painter::TakeStats() {
    return std::exchange(stats, {});
}

std::string Painter::SwitchesOf(Variant variant) {
    std::string switches;
    if (variant.inWorld) switches += "#define IN_WORLD\n";
    if (variant.texturing != Texturing::None) switches += "#define TEXTURED\n";
    if (variant.texturing == Texturing::Atlas) switches += "#define RAMPED\n";
    return switches;
}
