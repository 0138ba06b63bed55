/*
 * Dresses the level completed screen with balloons, twinkles, treasure and confetti. Decorate runs
 * once for each side on the same group and mirrors one set of tables. The confetti comes from two
 * sources: cannons at the left and right edges, which fire on the panel's shown event, and a
 * drizzle that repeats by itself while its object is enabled.
 */
#include "content/screens/celebration.h"

#include "content/gates/gate_kit.h"
#include "content/screens/ui_kit.h"
#include "core/game_controller.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/screen_burst.h"
#include "ui/level_completed/level_completed_panel.h"

using namespace Ui;

namespace {

constexpr Color PINK = Color::Hex(0xFF5FA8);

// On the right of the screen. Its mirror image on the left takes the second colour.
struct Balloon {
    // For the right side. The left negates x alone, so {490, 400} becomes {-490, 400}.
    Vec2 place;
    float height;
    Color right, left;
};
constexpr Balloon BALLOONS[] = {{{490, 400}, 300, Palette::TOKEN, Palette::GOOD},
                                {{385, 320}, 340, Palette::MONEY, PINK},
                                {{475, 190}, 370, Palette::BAD, Palette::VIDEO}};

struct Twinkle {
    Vec2 place;
    float size;
};
// The outermost show only on a tall screen.
constexpr Twinkle TWINKLES[] = {{{270, 470}, 60}, {{470, -370}, 70}, {{430, -560}, 48}, {{330, -700}, 58},
                                {{480, 700}, 52}, {{330, 990}, 70},  {{110, 1030}, 46}, {{180, -1030}, 54}};

void Bob(Object& object, float seconds) {
    // The resting height is taken once, when Bob is called, and put back at each start. Otherwise
    // an animation begun again halfway up would climb from there.
    object.Add<TweenAnimation>([seconds, y = object.LocalPosition().y](Component& animation) {
        constexpr float RISE = 26;
        Object& bobbing = animation.GetObject();
        bobbing.SetLocalPosition({bobbing.LocalPosition().x, y, 0});
        const Tween rise = animation.Animate().MoveLocalY(y + RISE).Over(seconds).Eased(Ease::InOutSine);
        return rise.Looped(Tween::FOREVER, Loop::Yoyo).InRealTime();
    });
}

// `side` is 1 for the right and -1 for the left. All is numbered, so that each thing keeps its own time.
void Decorate(Object& screen, float side) {
    const Vec2 mirror{side, 1};
    // Grows with the children added so far, so things appear one after another: 0.33 seconds with
    // one child, 0.69 with thirteen. It must be called after the object is added, or two would
    // share a delay.
    const auto delay = [&screen] { return 0.3f + 0.03f * screen.ChildCount(); };
    for (const Balloon& balloon : BALLOONS) {
        Object& object = AddImage(screen, "Balloon", Sprite::Icon("balloon"), Vec2{0.5f, 1} * balloon.height,
                                  {balloon.place * mirror}, side > 0 ? balloon.right : balloon.left)
                             .GetObject();
        // The delay also sets the pace, for example 1 + 2 * 0.33 = 1.66 seconds for a rise, so
        // that neighbouring balloons drift out of step.
        Bob(object, 1 + 2 * delay());
        PopIn(object, delay());
    }
    for (const Twinkle& twinkle : TWINKLES) {
        // The holder takes the pop and the icon within takes the pulse, so the two animations
        // don't act on one object. The 20 units up on the right and down on the left keep the
        // sides from matching exactly.
        Object& holder = AddBox(screen, "Twinkle", {}, {twinkle.place * mirror + Vec2{0, 20 * side}});
        Image& sparkle = AddIcon(holder, "sparkle", twinkle.size);
        sparkle.color = Palette::MONEY.Lighter(0.4f);
        Pulse(sparkle.GetObject(), side > 0 ? 1.4f : 0.6f);
        PopIn(holder, delay());
    }
    constexpr Vec2 HEAP{330, 280};
    Object& corner =
        AddBox(screen, "Corner", {}, {{}, side > 0 ? Anchor::BOTTOM_RIGHT : Anchor::BOTTOM_LEFT});
    // Its centre lies half its size inwards from the corner, at {-165, 140} on the right, so the
    // picture just fits. The flip is on the image and the pop on its parent, which keeps them
    // apart.
    AddImage(corner, "Treasure", Sprite::Icon("treasure"), HEAP, {HEAP / 2.f * Vec2{-side, 1}})
        .GetObject()
        .SetLocalScale({-side, 1, 1});
    PopIn(corner, delay());
}

// The gates' confetti, thrown in screen units.
std::vector<Burst> ScreenConfetti(int count) {
    std::vector<Burst> confetti = Confetti(count);
    // Sets only the first burst, so the list must not be empty.
    confetti.front().size = {18, 34};
    return confetti;
}

void AddCannon(Object& screen, Vec2 anchor, Vec3 direction) {
    std::vector<Burst> confetti = ScreenConfetti(50);
    Burst& burst = confetti.front();
    burst.life = {1.6f, 2.6f};
    burst.speed = {700, 2600};
    burst.direction = glm::normalize(direction);
    burst.spread = 24;
    burst.gravity = 1100;
    // The settings are moved into the component here, so change the burst before this line.
    auto& cannon = AddBox(screen, "Cannon", {}, {{}, anchor}).Add<ScreenBurst>(std::move(confetti));
    // Not again after the settings or the glove's offer.
    LevelCompletedPanel::OnLevelCompletedPanelShown.Subscribe(&cannon, [&cannon] {
        if (!GameController::instance->isGlovePopupShown) cannon.Play();
    });
}

// Lets a few pieces of confetti fall from above the screen, for as long as it is shown.
class Drizzle : public Component {
    void OnEnable() override { StartRoutine(Sprinkle()); }

    Routine Sprinkle() {
        constexpr float SECONDS_BETWEEN_HANDFULS = 0.5f;
        while (true) {
            // Waits first, so the first handful falls half a second after the screen appears. Play
            // needs a ScreenBurst on the same object, which AddDrizzle adds before this component.
            co_await RealSeconds{SECONDS_BETWEEN_HANDFULS};
            GetObject().Get<ScreenBurst>()->Play();
        }
    }
};

void AddDrizzle(Object& screen) {
    constexpr float REACH = 560;
    std::vector<Burst> confetti = ScreenConfetti(7);
    Burst& burst = confetti.front();
    burst.life = {5, 7};
    burst.speed = {0, 200};
    burst.spread = 180;
    burst.radius = REACH;
    burst.gravity = 800;
    burst.endSize = 1;
    // The pieces start within a circle of radius 560 whose centre is 560 above the top edge. Its
    // lowest point just touches that edge, so none appears in plain view.
    Object& cloud = AddBox(screen, "Drizzle", {}, {{0, REACH}, Anchor::TOP});
    cloud.Add<ScreenBurst>(std::move(confetti));
    cloud.Add<Drizzle>();
}

} // namespace

void AddCelebration(Object& screen) {
    Object& group = AddGroup(screen, "Celebration");
    // Both sides go into one group, so the right side's delays carry on from the left's.
    Decorate(group, -1);
    Decorate(group, 1);
    AddDrizzle(group);
    AddCannon(group, Anchor::LEFT, {1, 2, 0});
    AddCannon(group, Anchor::RIGHT, {-1, 2, 0});
}
