#pragma once

#include <variant>

#include "engine/render/draw/flat_writer.h"
#include "engine/render/draw/mesh_writer.h"
#include "engine/render/draw/view.h"

class MeshRenderer;
class Object;
class ParticleSystem;

// Writes what is blended into the world: transparent meshes, graphics, trails and particles. Lower
// sorting orders come first, and then the far before the near.
class TransparentPass {
public:
    // `pixelWidth` is that of the picture.
    TransparentPass(DrawList& list, SpriteStore& sprites, Font& font, const View& view, float pixelWidth);

    void Write();

private:
    struct Item {
        std::variant<const MeshRenderer*, const Graphic*, const Trail*, const ParticleSystem*> thing;
        float distance;
        int sortingOrder = 0;
        bool onTop = false;
        // Graphics that belong together: the object that they hang from, and the children that lead here.
        const Object* holder = nullptr;
        std::vector<int> path;
    };

    void GatherMeshes();
    void GatherGraphics();
    void GatherEffects();
    float DistanceOf(Vec3 point) const { return glm::dot(point, sortingAxis); }

    void Add(const MeshRenderer& renderer);
    void Add(const Graphic& graphic);
    void Add(const Trail& trail);
    void Add(const ParticleSystem& system);

    DrawList& list;
    SpriteStore& sprites;
    FlatWriter flats;
    MeshWriter meshes;
    const View& view;
    Frustum frustum;
    Vec3 sortingAxis;
    float pixelsPerUnitAtDepthOne;
    std::vector<Item> items;
};
