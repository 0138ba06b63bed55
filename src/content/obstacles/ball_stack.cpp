/*
 * Turns the level fields for a ball stack into a piece that can build it: a stand, one big ball to
 * shoot at, and a small spare for each ball still to come. BallObstacleController holds the
 * health, the colours and the number of balls left, while BallStackLook listens to its damage
 * event and keeps the spares and the bursts in step. The two agree by index: ball i has Colors[i],
 * and its spare is spares[i - 1], because the first ball is already up.
 */
#include "content/obstacles/ball_stack.h"

#include "content/obstacles/obstacle_parts.h"
#include "content/palette.h"
#include "content/sound_cues.h"
#include "core/lists.h"
#include "engine/render/animator.h"
#include "runner/obstacles/ball_obstacle_controller.h"

using namespace Shapes;

namespace {

// BuildBallStack steps by three through the eight rainbow colours, which meets all eight before
// repeating. Up to eight balls therefore have different colours; four of them get 4, 7, 2 and 5.
constexpr int MAX_BALLS = 8;
constexpr float WIDTH = 3, BALL_RADIUS = 1.25f, SPARE_RADIUS = 0.34f;
constexpr Vec3 BALL_CENTER{0, 2.25f, 0};

struct BallStack {
    float health;
    int balls, movement;
};

// Takes a small ball from the stand whenever the next big one comes up, and throws the shreds of the last.
class BallStackLook : public Component {
public:
    Ref<BallObstacleController> stack;
    // For the second ball onwards.
    std::vector<Ref<Object>> spares;

private:
    // With two balls left one is up and one waits, so spares[0] stays and those from index 1 are
    // hidden.
    void OnStart() override {
        stack->OnDamaged.Subscribe(this, &BallStackLook::CatchUp);
        // A stack with little health has dropped its last colours by now.
        for (int i = stack->BallsLeft() - 1; i < CountOf(spares); ++i) spares[i]->SetActive(false);
    }

    // Runs at every hit, but acts only when a ball has gone. With four colours and four balls
    // left, 0 + 4 equals 4 and it returns; at three left the sum falls short, ball 0 bursts, and
    // burstCount rises to make the sum 4 again.
    void CatchUp() {
        if (burstCount + stack->BallsLeft() == CountOf(stack->Colors)) return;
        const Color color = stack->Colors[burstCount];
        const Template shreds =
            OneShotEffect({Rubble({color, color.Lighter(0.4f), Color::WHITE}, 22, 2 * BALL_RADIUS, 0.45f)});
        Object::Instantiate(shreds, {.position = GetObject().Position() + BALL_CENTER});
        // The last ball has no successor, so there is no spare to take away when it bursts.
        if (burstCount < CountOf(spares)) spares[burstCount]->SetActive(false);
        ++burstCount;
    }

    int burstCount = 0;
};

Shape Stand() {
    return {Lathe({{1.5f, 0}, {1.5f, 0.22f}, {1.38f, 0.3f}, {1.38f, 0.3f}, {0, 0.3f}}, 14)
                .Painted(Palette::INDIGO),
            Lathe({{0.6f, 0.3f}, {0.35f, 0.7f}, {0.8f, 1.3f}, {0.8f, 1.3f}, {0, 1.3f}}, 8)
                .Painted(Palette::MONEY)};
}

// It swells for an instant, and is gone.
void PoseBurstingBall(const Animator& animator) {
    // At 0.035 the share is 0.5 and the ball is 1.15 times its size; from 0.07 on it is switched
    // off. At zero nothing is touched, so an idle ball keeps its scale. Child(0) relies on AddBall
    // putting the skin first under the ball.
    constexpr float POP_POINT = 0.07f, SWELL = 0.3f;
    const float share = animator.GetFloat("anim") / POP_POINT;
    if (share > 0) animator.GetObject().Child(0).SetLocalScale(1 + SWELL * share).SetActive(share < 1);
}

Object& AddBall(Object& parent) {
    static const Mesh mesh = Sphere(BALL_RADIUS, 16).Graded(Color::WHITE.Darker(0.15f), Color::WHITE).Build();
    Object& ball = parent.AddChild("Ball");
    AddModel(ball, "Skin", mesh, {}, Surface::Glossy);
    ball.Add<Animator>().pose = PoseBurstingBall;
    return ball;
}

// In an arc round the front of the stand.
Object& AddSpare(Object& stack, int index, int count, Color color) {
    constexpr float DEGREES_APART = 38, FROM_MIDDLE = 1.1f;
    static const Mesh mesh = Sphere(SPARE_RADIUS, 7).Build();
    // Spreads the spares evenly about the middle: three get 38, 0 and -38 degrees, two get 19 and
    // -19. Dividing by 2.f keeps the half step that an even count needs.
    const Quat turn = FromEuler(UP * (DEGREES_APART * ((count - 1) / 2.f - index)));
    MeshRenderer& spare =
        AddModel(stack, "Spare", mesh, turn * Vec3{0, 0.3f + SPARE_RADIUS, -FROM_MIDDLE}, Surface::Glossy);
    spare.color = color;
    return spare.GetObject();
}

void BuildBallStack(Object& object, const BallStack& stack) {
    auto& controller = object.Add<BallObstacleController>();
    controller.maxHealth = stack.health;
    controller.obstacleMovement = stack.movement;
    // Every third colour, so that one ball is never much like the last.
    for (int i = 0; i < stack.balls; ++i) controller.Colors.push_back(RainbowColor(4 + 3 * i));
    AddObstacleBody(controller, Vec2{2 * BALL_RADIUS});
    PlaySoundOn(controller.OnDamaged, controller, "Bop");
    AddModel(object, "Stand", SharedMesh("ball stand", Stand), {}, Surface::Glossy);
    controller.BallSpawnPoint = object.AddChild("Balls", BALL_CENTER);
    controller.ballTemplate = AddBall(*controller.BallSpawnPoint);
    controller.healthText =
        AddWorldText(object, "", 1.5f, BALL_CENTER + Vec3{0, 0.6f, -BALL_RADIUS - 0.05f}, 2);

    auto& look = object.Add<BallStackLook>();
    look.stack = controller;
    // Starts at 1 because the first ball is the big one; the index handed on is one lower, so that
    // the spares count from zero.
    for (int i = 1; i < stack.balls; ++i)
        look.spares.push_back(AddSpare(object, i - 1, stack.balls - 1, controller.Colors[i]));
}

} // namespace

Piece ReadBallStack(Fields& fields) {
    const BallStack stack{.health = fields.Positive("health", 12),
                          .balls = fields.WholeNumber("balls", 1, MAX_BALLS, 4),
                          .movement = ReadMovement(fields)};
    // The stack is captured by value because the builder outlives this call.
    return {.build = [stack](Object& object) { BuildBallStack(object, stack); },
            .footprint = Footprint::Around(WIDTH, WIDTH / 2, WIDTH / 2),
            .half = Piece::Half::Shooting};
}
