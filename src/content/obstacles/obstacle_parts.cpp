/*
 * Supplies the pieces that the obstacles share: a hit volume with its shadow, reactions that hang
 * on an obstacle's events, particle recipes and a cycle of colours. The reactions are set up once
 * while an obstacle is built and then run from its events.
 */
#include "content/obstacles/obstacle_parts.h"

#include "core/layers.h"

// The y of the size is a depth and goes to z. Lifting the box by half its height makes it stand on
// the ground, from 0 to 4.6.
BoxCollider& AddTargetTrigger(Object& object, Vec2 size) {
    constexpr float HEIGHT = 4.6f;
    return AddTrigger(object, Layers::TARGET, {size.x, HEIGHT, size.y}, UP * (HEIGHT / 2));
}

void AddObstacleBody(ObstacleController& obstacle, Vec2 size) {
    obstacle.colliders = {AddTargetTrigger(obstacle.GetObject(), size)};
    AddBlobShadow(obstacle.GetObject(), size * 1.3f + 1.4f);
}

// Both references are kept by the subscription, so the model must last as long as the obstacle
// goes on raising the event.
void FlinchWhenHit(ObstacleController& obstacle, Object& model) {
    obstacle.OnDamaged.Subscribe(&obstacle, [&obstacle, &model] {
        obstacle.Animate(model).PunchScale({0.08f, -0.1f, 0.08f}, 10, 0.5f).Over(0.2f);
    });
}

// The effect is made once, here, and copied at each event. The obstacle's position is read at that
// moment, so the effect follows one that moves; the point is added in world axes, without the
// obstacle's rotation.
void ShowEffectOn(Event<>& event, ObstacleController& obstacle, Vec3 point, std::vector<Burst> bursts) {
    event.Subscribe(&obstacle, [&obstacle, point, effect = OneShotEffect(std::move(bursts))] {
        Object::Instantiate(effect, {.position = obstacle.GetObject().Position() + point});
    });
}

Burst Rubble(std::vector<Color> colors, int count, float width, float pieceSize) {
    return {.sprite = {},
            .colors = std::move(colors),
            .count = count,
            .life = {0.6f, 0.9f},
            .speed = {4, 9},
            .size = {pieceSize * 0.6f, pieceSize},
            .spread = 70,
            .radius = width / 2,
            .gravity = 26,
            .endSize = 0.5f,
            .spin = 420,
            .fades = false};
}

Burst DustCloud(float width) {
    return {.colors = {Color::Hex(0xE6D9CC), Color::Hex(0xCFC2B8)},
            .count = 7,
            .life = {0.35f, 0.55f},
            .speed = {2, 4},
            .size = {0.9f, 1.4f},
            .radius = width / 2,
            .drag = 4,
            .endSize = 0.3f};
}

// The index wraps after eight colours, so 10 gives the same as 2.
Color RainbowColor(int index) {
    constexpr uint32_t COLORS[] = {0x2ED47A, 0x18C5D8, 0x2D8CFF, 0x8E5BFF,
                                   0xF056D0, 0xFF4D5E, 0xFF8A2B, 0xA6D82B};
    return Color::Hex(COLORS[index % std::size(COLORS)]);
}
