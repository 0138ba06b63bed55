#pragma once

#include <map>

#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/view.h"
#include "engine/render/mesh.h"

class MeshRenderer;
class Outline;
class SpriteStore;

// Writes the solid meshes that are in view, those with one texture together, and their outlines.
class SolidPass {
public:
    explicit SolidPass(SpriteStore& sprites) : sprites(sprites) {}

    void Write(DrawList& list, const View& view);

private:
    struct Item {
        unsigned texture;
        const MeshRenderer* renderer;
    };

    void WriteOutline(DrawList& list, const Outline& outline, const Frustum& frustum);
    const std::vector<Vec3>& OutwardsOf(const Mesh& mesh);

    SpriteStore& sprites;
    std::vector<Item> items;
    std::map<std::weak_ptr<const MeshData>, std::vector<Vec3>, std::owner_less<>> outwards;
};
