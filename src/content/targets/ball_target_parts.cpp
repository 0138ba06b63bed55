/*
 * Lays balls out in rings round an upright axis and gives the object that holds them its trigger,
 * shadow and health text. A ball's place is a ring and a seat: the seat becomes an angle, and the
 * angle a point. The count is read first, and the returned piece builds the target from it later.
 */
#include "content/targets/ball_target_parts.h"

#include "content/kit/parts.h"
#include "core/layers.h"
#include "engine/physics/rigidbody.h"
#include "runner/targets/ball_target_controller.h"

namespace BallTargetParts {
namespace {

constexpr int BALLS_PER_RING = BallTargetController::BALLS_PER_STEP;
constexpr int DEFAULT_BALLS = 24;
constexpr float LOOSE_BALL_RADIUS = 0.23f, BALL_DRAW_DISTANCE = 75;
// As tall as the top of a grenade's arc, however few balls it holds.
constexpr Vec3 TRIGGER_SIZE{2.1f, 4.6f, 2};
constexpr float FOOTPRINT_SIZE = 2.6f;
constexpr float HEALTH_TEXT_SIZE = 1.7f;

} // namespace

int RingCount(int balls) {
    // Rounds up, so a part-filled ring still counts: 24 balls take 3 rings and 25 take 4.
    return (balls + BALLS_PER_RING - 1) / BALLS_PER_RING;
}

int BallsInRing(int balls, int ring) {
    // The last ring takes what is left: of 20 balls, ring 2 gets 4.
    return std::min(balls - ring * BALLS_PER_RING, BALLS_PER_RING);
}

float SeatAngle(int seat) {
    // Pairs of seats start half a step off the front: 0 and 1 at 22.5 and -22.5 degrees, 2 and 3
    // at 67.5 and -67.5.
    const float degrees = (static_cast<float>(seat / 2) + 0.5f) * 360 / BALLS_PER_RING;
    return seat % 2 == 0 ? degrees : -degrees;
}

Vec3 RingPoint(float degrees, float radius) {
    return FromEuler({0, degrees, 0}) * FORWARD * -radius;
}

void AddMiniBall(BallTargetController& target, Object& ring, int seat, Color color) {
    static const Mesh mesh = Shapes::Sphere(LOOSE_BALL_RADIUS, 6).Build();
    MeshRenderer& ball = AddModel(ring, "Mini Ball", mesh, RingPoint(SeatAngle(seat)), Surface::Glossy);
    ball.color = color;
    ball.drawDistance = BALL_DRAW_DISTANCE;
    // The mesh has the loose size, so a seated ball is scaled up by about 1.35.
    ball.GetObject().SetLocalScale(SEATED_BALL_RADIUS / LOOSE_BALL_RADIUS).Add<Rigidbody>();
    target.miniBalls.push_back(ball.GetObject());
}

void FinishTarget(BallTargetController& target, const char* tag, float top) {
    Object& object = target.GetObject();
    object.tag = tag;
    AddTrigger(object, Layers::TARGET, TRIGGER_SIZE, UP * (TRIGGER_SIZE.y / 2));
    AddBlobShadow(object, {4, 4});
    target.healthText = AddWorldText(object, "", HEALTH_TEXT_SIZE, {0, top + HEALTH_TEXT_SIZE / 2, 0});
}

Piece ReadTarget(Fields& fields, void (*build)(Object&, int)) {
    const int balls = fields.WholeNumber("balls", 1, BallTargetController::MAX_BALLS, DEFAULT_BALLS);
    return {.build = [build, balls](Object& target) { build(target, balls); },
            .footprint = Footprint::Around(FOOTPRINT_SIZE, FOOTPRINT_SIZE / 2, FOOTPRINT_SIZE / 2),
            .half = Piece::Half::Shooting,
            .role = Piece::Role::BallTarget};
}

} // namespace BallTargetParts
