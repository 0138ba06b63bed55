/*
 * Small helpers that put scene objects together. Those that add a component return it, so that the
 * caller can go on setting it up, and its object is reached through it. The last two deal with
 * objects that live for a short time.
 */
#include "content/kit/parts.h"

#include "content/palette.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/rect.h"

MeshRenderer& AddModel(Object& parent, std::string name, Mesh mesh, Vec3 position, Surface surface) {
    auto& renderer = parent.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh));
    renderer.surface = surface;
    return renderer;
}

MeshRenderer& AddBlobShadow(Object& parent, Vec2 size, Vec3 position) {
    constexpr float LIFT = 0.04f, DARKNESS = 0.4f;
    // One unit square serves every shadow, and the object's scale gives it its size: {2, 3}
    // becomes a scale of {2, 1, 3}.
    static const Mesh mesh = Shapes::Floor({1, 1}).Build();
    // Lifted a little, since a patch level with the ground would flicker against it.
    MeshRenderer& shadow = AddModel(parent, "Shadow", mesh, position + UP * LIFT, Surface::Unlit);
    shadow.GetObject().SetLocalScale({size.x, 1, size.y});
    shadow.texture = Sprite::Glow();
    shadow.color = Palette::INK.WithAlpha(DARKNESS);
    shadow.transparent = true;
    // Before all else that is blended, which also draws all shadows in one go.
    shadow.sortingOrder = -10;
    return shadow;
}

Text& AddWorldText(Object& parent, std::string text, float size, Vec3 position, float maxWidth) {
    Object& object = parent.AddChild("Text", position);
    object.Add<Rect>(Vec2{maxWidth, size});
    return object.Add<Text>(std::move(text), size);
}

Image& AddWorldImage(Object& parent, Sprite sprite, Vec2 size, Vec3 position, Color color) {
    Object& object = parent.AddChild("Image", position);
    object.Add<Rect>(size);
    return object.Add<Image>(std::move(sprite), color);
}

BoxCollider& AddTrigger(Object& object, int layer, Vec3 size, Vec3 center) {
    object.layer = layer;
    auto& collider = object.Add<BoxCollider>(size, center);
    collider.SetTrigger();
    return collider;
}

void DestroyAfter(Object& object, float seconds) {
    // The timer is a component of the very object that it destroys.
    object.Add<TweenAnimation>([&object, seconds](Component& owner) {
        return owner.After(seconds, [&object] { object.Destroy(); });
    });
}

Template OneShotEffect(std::vector<Burst> bursts) {
    // The lambda keeps its bursts and copies them into each effect, so one template can be used
    // again and again.
    return [bursts = std::move(bursts)](Object& effect) {
        effect.name = "Effect";
        effect.Add<ParticleSystem>(bursts).oneShot = true;
    };
}
