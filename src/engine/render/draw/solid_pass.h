#pragma once

#include <map>

#include "engine/render/draw/mesh_writer.h"
#include "engine/render/draw/view.h"

class MeshRenderer;
class Outline;
class SpriteStore;

// Writes the solid meshes that are in view, those with one texture together, and their outlines.
// Ground comes last, the widest last of all, because pixels that are already covered cost less.
// For the same reason, what is distant comes after all that is near.
class SolidPass {
public:
    explicit SolidPass(SpriteStore& sprites) : sprites(sprites) {}

    void Write(DrawList& list, const View& view);

private:
    struct Item {
        const MeshRenderer* renderer;
        Layer layer;
        unsigned texture;
        // 0 but for ground: the road, a table, the land below.
        float groundArea;
    };

    void WriteOutline(MeshWriter& writer, const Outline& outline, const Frustum& frustum);
    const std::vector<Vec3>& OutwardsOf(const Mesh& mesh);

    SpriteStore& sprites;
    std::vector<Item> items;
    std::map<std::weak_ptr<const MeshData>, std::vector<Vec3>, std::owner_less<>> outwards;
};
