#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shape.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// What nearly every template of the world is put together from. Each adds a child to `parent`.

MeshRenderer& AddModel(Object& parent, std::string name, Mesh mesh, Vec3 position = {},
                       Surface surface = Surface::Lit);
// A soft dark patch on the ground, `size` across in x and z.
MeshRenderer& AddBlobShadow(Object& parent, Vec2 size, Vec3 position = {});
// Both face the run camera. A text that is wider than `maxWidth` shrinks to fit.
Text& AddWorldText(Object& parent, std::string text, float size, Vec3 position, float maxWidth = 0);
Image& AddWorldImage(Object& parent, Sprite sprite, Vec2 size, Vec3 position, Color color = Color::WHITE);

// On the object itself, which it puts on that layer.
BoxCollider& AddTrigger(Object& object, int layer, Vec3 size, Vec3 center);

void DestroyAfter(Object& object, float seconds);
// An effect that plays where it is made, and then removes itself.
Template OneShotEffect(std::vector<Burst> bursts);
