/*
 * Builds a pickup of stacked coins with a larger coin spinning over them and the amount written
 * above. The amount read from the fields is handed to the build function, which gives the same
 * number to the controller and to the text. What happens on collecting is left with the controller
 * as a callback.
 */
#include "content/track/money.h"

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/sound_cues.h"
#include "core/layers.h"
#include "core/tags.h"
#include "core/tessik_extensions.h"
#include "engine/tween/tween_animation.h"
#include "runner/track/money_collectable_controller.h"

namespace {

using namespace Shapes;

constexpr float DEFAULT_AMOUNT = 5;
constexpr float PILE_WIDTH = 1.8f;
// Wider than the pile: whatever a hand or a gun brushes is picked up.
constexpr Vec3 PICKUP_SIZE{2.4f, 3, 1.2f};
constexpr float SPIN_SECONDS = 2.2f;
constexpr Color RIM = Color::Hex(0xF29D12);

Shape Stack(int coins) {
    constexpr float RADIUS = 0.42f, THICKNESS = 0.17f;
    const Shape edge = Lathe({{RADIUS, 0}, {RADIUS, THICKNESS}}).Graded(RIM.Darker(0.15f), Palette::MONEY);
    const float top = THICKNESS * static_cast<float>(coins);
    // The side is one coin's edge repeated, and only the top is closed, since the faces between
    // coins are hidden. The inner disc is raised a little so that the two do not lie in one plane.
    return {edge.Repeated(coins, UP * THICKNESS), Disc(RADIUS, 8).At(UP * top).Painted(Palette::MONEY),
            Disc(RADIUS * 0.65f, 8).At(UP * (top + 0.012f)).Painted(RIM)};
}

Shape Pile() {
    return {Stack(3).At({-0.48f, 0, 0.1f}), Stack(2).At({0.48f, 0, 0.15f}), Stack(1).At({0.05f, 0, -0.55f})};
}

Shape BigCoin() {
    // The inner cylinder stands 0.02 out of the rim on both sides, and the star another 0.04, so
    // one model shows its layers from front and back.
    const Shape face{Cylinder(0.7f, 0.2f, 12).Painted(RIM),
                     Cylinder(0.56f, 0.24f, 12).Painted(Palette::MONEY)};
    return {face.Turned({90, 0, 0}), Prism(StarOutline(0.42f, 0.2f), 0.32f).Painted(Color::Hex(0xFFF6C9))};
}

Template CoinShower() {
    return OneShotEffect({{.colors = {Palette::MONEY, RIM, Color::Hex(0xFFF6C9)},
                           .count = 14,
                           .life = {0.45f, 0.7f},
                           .speed = {7, 11},
                           .size = {0.3f, 0.5f},
                           .direction = {0, 1, 0.5f},
                           .spread = 35,
                           .radius = 0.5f,
                           .gravity = 18,
                           .endSize = 0.3f,
                           .fades = false}});
}

void BuildMoney(Object& pile, float amount) {
    pile.tag = Tags::COLLECTABLE;
    // Lifted by half its height, so that the box stands on the ground.
    AddTrigger(pile, Layers::TRACK, PICKUP_SIZE, UP * (PICKUP_SIZE.y / 2));
    auto& controller = pile.Add<MoneyCollectableController>();
    controller.moneyAmount = amount;
    // The shower is prepared once, here, and kept in the callback. Its sound is added to the
    // object that shows it, not to the pile.
    controller.collectEffect = [shower = CoinShower()](Object& effect) {
        shower(effect);
        effect.Add<SoundCue>("PickUp");
    };

    AddBlobShadow(pile, Vec2{PILE_WIDTH * 1.6f});
    AddModel(pile, "Pile", SharedMesh("money pile", Pile), {}, Surface::Glossy);
    Object& coin =
        AddModel(pile, "Coin", SharedMesh("money coin", BigCoin), UP * 1.4f, Surface::Glossy).GetObject();
    // A full turn at even speed ends just as it began, so the restart does not show.
    coin.Add<TweenAnimation>([](Component& owner) {
        return owner.Animate()
            .RotateBy(UP * 360.f)
            .Over(SPIN_SECONDS)
            .Eased(Ease::Linear)
            .Looped(Tween::FOREVER, Loop::Restart);
    });
    AddWorldText(pile, "+" + TX_ConvertNumberToString(amount), 1, UP * 2.75f).color = Palette::MONEY;
}

} // namespace

Piece ReadMoney(Fields& fields) {
    const float amount = fields.Positive("amount", DEFAULT_AMOUNT);
    // Holds a copy of the amount, so building does not need `fields` any more.
    return {.build = [amount](Object& pile) { BuildMoney(pile, amount); },
            .footprint = Footprint::Around(PILE_WIDTH, PILE_WIDTH / 2, PILE_WIDTH / 2),
            .clearsScrews = false};
}
