#pragma once

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/listed.h"

enum class Surface {
    Lit,
    // Lit, with a highlight: metal, plastic, glass.
    Glossy,
    Unlit,
};

// Draws a mesh at its object. What shows is vertex colour times texture times `color`.
class MeshRenderer : public Listed<MeshRenderer, Tinted> {
public:
    explicit MeshRenderer(Mesh mesh = nullptr) : mesh(std::move(mesh)) {}

    Mesh mesh;
    Surface surface = Surface::Lit;
    Sprite texture;
    Vec2 textureOffset;
    // Above this share of the mesh's height it is drawn in `emptyColor`: a star that fills.
    float fillRate = 1;
    Color emptyColor = Color::Hex(0x3A4270);

    // Blended by its alpha after all that is solid: lower sorting order first, then far to near.
    bool transparent = false;
    int sortingOrder = 0;
    // Small things need not be drawn as far as the fog. 0 is no limit.
    float drawDistance = 0;

private:
    void CopyTo(Object& copy) const override;
};

// A rim in `color` round the meshes of its object and the children. A clear one is not drawn.
class Outline : public Listed<Outline, Tinted> {
public:
    // World units.
    float width = 0.05f;

private:
    void CopyTo(Object& copy) const override;
};
