/*
 * Write gathers meshes, graphics and effects into one list, sorts it, and hands each item to the
 * Add overload for its type. Everything must share one order because blending depends on what is
 * already drawn. The gathering steps append to items and nothing clears it, so each pass object is
 * for a single Write. The view is held by reference and must outlive the pass.
 */
#include "engine/render/draw/transparent_pass.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/draw/placed_mesh.h"
#include "engine/render/gl/sprite_store.h"
#include "engine/render/particles.h"
#include "engine/render/trail.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"

namespace {

// Panes and labels stand square to the world's axes. Sorted along the one that is nearest to the line of
// sight, a label stays in front of its pane whether it is high or low on it.
Vec3 NearestAxis(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    // On a tie z wins over the others, and y over x.
    const int axis = size.z >= size.x && size.z >= size.y ? 2 : (size.y >= size.x ? 1 : 0);
    Vec3 nearest;
    // The sign makes DistanceOf grow away from the viewer whichever way the camera faces. The
    // values may be negative, as they are just compared with one another.
    nearest[axis] = glm::sign(direction[axis]);
    return nearest;
}

// Generous for a text, which may reach out of its rect.
Bounds BoundsOf(const Graphic& graphic) {
    const Object& object = graphic.GetObject();
    const Ref<Rect> rect = object.Get<Rect>();
    const Vec2 corner = rect ? rect->BottomLeft() : Vec2{}, size = rect ? rect->Size() : Vec2{};
    const auto* text = dynamic_cast<const Text*>(&graphic);
    // Allows one text size for each byte, on every side: size 2 with 5 bytes reaches 10 further.
    const float reach = text ? text->size * static_cast<float>(text->text.size()) : 0;
    return Bounds::Of({corner - reach, 0}, {corner + size + reach, 0}, object.WorldMatrix());
}

// The child must hang directly from this parent, as nothing else ends the loop.
int IndexIn(const Object& parent, const Object& child) {
    int index = 0;
    while (&parent.Child(index) != &child) ++index;
    return index;
}

// Climbs out of the rects round `widget` to the object that holds them, and notes the way back down.
const Object* FindHolder(const Object& widget, std::vector<int>& path) {
    // For a label that is child 2 of a pane with a Rect, itself child 0 of a sign without one, the
    // holder is the sign and the path {0, 2}. The pane's own path is {0}, which sorts before it,
    // so parents are drawn under their children.
    const Ref<Object> parent = widget.Parent();
    if (!parent) return &widget;
    path.insert(path.begin(), IndexIn(*parent, widget));
    return parent->Get<Rect>() ? FindHolder(*parent, path) : &*parent;
}

// A picture in the atlas cannot repeat: coordinates outside 0 to 1 would land on its neighbours.
// Such meshes need a texture of their own.
bool Tiles(const MeshRenderer& renderer) {
    const auto isOutside = [](const Vertex& vertex) { return vertex.uv != glm::clamp(vertex.uv, 0.f, 1.f); };
    return renderer.textureOffset != Vec2{} || std::ranges::any_of(renderer.mesh->vertices, isOutside);
}

} // namespace

// The projection's first entry times half the picture's width gives pixels per unit at depth 1.
// With an entry of 1 and 1000 pixels that is 500, and at depth 10 it is 50.
TransparentPass::TransparentPass(DrawList& list, SpriteStore& sprites, Font& font, const View& view,
                                 float pixelWidth)
    : list(list),
      sprites(sprites),
      flats(list, sprites, font),
      meshes(list, view.eye),
      view(view),
      frustum(view),
      sortingAxis(NearestAxis(view.rotation * FORWARD)),
      pixelsPerUnitAtDepthOne(Camera::ProjectionMatrix()[0][0] * pixelWidth / 2) {}

void TransparentPass::Write() {
    GatherMeshes();
    GatherGraphics();
    GatherEffects();
    // The distances are swapped between the two sides, so 9 comes before 4 while the other keys
    // sort upwards.
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        return std::tie(a.onTop, a.sortingOrder, b.distance, a.path) <
               std::tie(b.onTop, b.sortingOrder, a.distance, b.path);
    });
    for (const Item& item : items) std::visit([this](const auto* thing) { Add(*thing); }, item.thing);
}

void TransparentPass::GatherMeshes() {
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (!renderer->transparent || renderer->color.a <= 0 || !PlacedMesh::IsShown(*renderer, frustum))
            continue;
        items.push_back(
            {renderer, DistanceOf(PlacedMesh::BoundsOf(*renderer).center), renderer->sortingOrder});
    }
}

// The graphics of one holder all count as near as the nearest, which leaves their order to the hierarchy.
void TransparentPass::GatherGraphics() {
    std::unordered_map<const Object*, float> nearest;
    for (const Graphic* graphic : Graphic::AllLive()) {
        const Object& object = graphic->GetObject();
        // Graphics left out here do not count towards their holder's nearest distance either.
        if (graphic->color.a <= 0 || !frustum.Shows(BoundsOf(*graphic)) || object.GetInParents<Canvas>())
            continue;
        Item item{graphic, DistanceOf(object.Position()), graphic->sortingOrder, graphic->alwaysOnTop};
        item.holder = FindHolder(object, item.path);
        // Inserts the distance for a new holder, and otherwise finds the one already noted.
        float& distance = nearest.try_emplace(item.holder, item.distance).first->second;
        distance = std::min(distance, item.distance);
        items.push_back(std::move(item));
    }
    // Needs a second pass, since the nearest is known only after every graphic was seen. Meshes
    // have no holder and keep their own distance.
    for (Item& item : items) {
        if (item.holder) item.distance = nearest[item.holder];
    }
}

// Trails are not tested against the frustum. A particle system is sorted as one item by its
// object's position, and its particles are tested one by one in Add.
void TransparentPass::GatherEffects() {
    for (const Trail* trail : Trail::AllLive())
        items.push_back({trail, DistanceOf(trail->GetObject().Position())});
    for (const ParticleSystem* system : ParticleSystem::AllLive()) {
        if (system->IsPlaying()) items.push_back({system, DistanceOf(system->GetObject().Position())});
    }
}

void TransparentPass::Add(const MeshRenderer& renderer) {
    MeshWriter::Look look = PlacedMesh::LookOf(renderer);
    if (!renderer.texture) {
        list.Use({Layer::Transparent});
    } else if (Tiles(renderer)) {
        list.Use({Layer::Transparent, Texturing::OwnTexture, sprites.OwnTexture(renderer.texture)});
    } else {
        // From the atlas, so that shadows and glows share a draw call with the labels between them.
        const AtlasRegion& region = sprites.InAtlas(renderer.texture);
        // Tiles was false, so the renderer has no textureOffset that this could overwrite.
        look.uvOffset = region.corner;
        look.uvScale = region.size;
        list.Use({Layer::Transparent, Texturing::Atlas, region.texture});
    }
    PlacedMesh::Write(meshes, renderer, look);
}

void TransparentPass::Add(const Graphic& graphic) {
    const Object& object = graphic.GetObject();
    // Keeps the division below from meeting zero or a negative depth when the object is level with
    // the eye or behind it.
    const float depth = std::max(frustum.DepthOf(object.Position()), Camera::NEAR_PLANE);
    const Layer layer = graphic.alwaysOnTop ? Layer::OnTop : Layer::Transparent;
    flats.AddGraphic(graphic, {layer, object.WorldMatrix(), pixelsPerUnitAtDepthOne / depth});
}

void TransparentPass::Add(const Trail& trail) {
    flats.AddTrail(trail, view.eye);
}

void TransparentPass::Add(const ParticleSystem& system) {
    system.ForEachParticle([this](const Particle& particle) {
        if (frustum.Shows({particle.position, Vec3{particle.size}})) {
            flats.AddParticle(particle, Layer::Transparent, view.rotation);
        }
    });
}
