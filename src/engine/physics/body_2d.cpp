/*
 * Ties a scene object to a Box2D body, carrying changes both ways. MarkStale queues the body once,
 * and Refresh copies place, settings and gathered force into Box2D; MoveObject writes the
 * simulated place back to the object. `position` and `angle` remember where the object was last
 * seen, so that a difference shows it was moved from outside.
 */
#include "engine/physics/body_2d.h"

#include "engine/physics/physics_common.h"
#include "engine/physics/world_2d.h"

namespace {

// Lets a heap of round things come to rest.
constexpr float SPIN_DAMPING = 2;
// A body that keeps this close to where it has lately been on average is going nowhere.
constexpr float TREMBLE = 0.1f, MEMORY_SECONDS = 0.5f;
// As of a disc of radius 0.25.
constexpr float INERTIA_PER_MASS = 0.03f;

float AngleInPlane(const Object& object) {
    const Vec3 right = object.Rotation() * RIGHT;
    return std::atan2(right.y, right.x);
}

} // namespace

Body2D::Body2D(Object& object, const Rigidbody2D* rigidbody) : object(object), rigidbody(rigidbody) {
    b2BodyDef definition;
    definition.type = rigidbody ? b2_dynamicBody : b2_staticBody;
    definition.angularDamping = SPIN_DAMPING;
    body = World2D::Current().Native().CreateBody(&definition);
    if (rigidbody) World2D::Current().AddMoving(*this);
}

Body2D::~Body2D() {
    // Must come first, since the contact list that leads to the neighbours goes with the body.
    WakeWithNeighbours();
    body->GetWorld()->DestroyBody(body);
}

void Body2D::AddForce(Vec2 added) {
    force += added;
    MarkStale();
}

void Body2D::MarkStale() {
    if (!std::exchange(stale, true)) World2D::Current().RefreshLater(*this);
}

void Body2D::Refresh() {
    stale = false;
    FollowObject();
    if (!rigidbody) return;
    ReadSettings();
    if (force == Vec2{}) return;
    // FollowObject may just have set this; a pushed body is to move its object at the next
    // MoveObject.
    held = false;
    body->ApplyForceToCenter(ToBox2D(std::exchange(force, {})), true);
    World2D::Current().Wake();
}

void Body2D::ReadSettings() {
    body->SetGravityScale(rigidbody->gravityScale);
    body->SetLinearDamping(rigidbody->linearDamping);
    if (body->IsFixedRotation() != rigidbody->fixedRotation ||
        body->GetMass() != UsableMass(rigidbody->mass)) {
        // This makes Box2D work out the mass from the shapes again, so ours has to be put back
        // after it.
        body->SetFixedRotation(rigidbody->fixedRotation);
        RestoreMass();
    }
}

void Body2D::RestoreMass() {
    if (!rigidbody) return;
    const float mass = UsableMass(rigidbody->mass);
    const b2MassData data{mass, {0, 0}, mass * INERTIA_PER_MASS};
    body->SetMassData(&data);
}

void Body2D::FollowObject() {
    const Vec2 newPosition{object.Position()};
    const float newAngle = AngleInPlane(object);
    const bool isNew = !std::exchange(placed, true);
    const bool moved = Differs(newPosition, position);
    if (!isNew && !moved && !Differs(newAngle, angle)) return;

    position = recentPlace = newPosition;
    angle = newAngle;
    const Vec2 nudge = isNew && rigidbody ? World2D::Current().NextBirthNudge() : Vec2{};
    body->SetTransform(ToBox2D(position + nudge), angle);
    body->SetAngularVelocity(0);
    if (moved) body->SetLinearVelocity({0, 0});
    // After a move from outside, the next MoveObject leaves the object where it was put.
    held = moved && !isNew;
    WakeWithNeighbours();
}

void Body2D::WakeWithNeighbours() {
    body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    World2D::Current().Wake();
}

bool Body2D::MoveObject(float seconds) {
    if (std::exchange(held, false) || !body->IsAwake()) return false;
    const Vec3 newPosition{FromBox2D(body->GetPosition()), object.Position().z};
    if (!body->IsFixedRotation())
        object.SetRotation(glm::angleAxis(body->GetAngle() - angle, FORWARD) * object.Rotation());
    object.SetPosition(newPosition);
    // Read back from the object, so that FollowObject does not take this move for one from
    // outside.
    position = Vec2{object.Position()};
    angle = AngleInPlane(object);
    if (newPosition.y < LOWEST_HEIGHT) body->SetAwake(false);

    // A running average. With steps of 0.02 seconds it closes 4% of the gap each time, so a steady
    // drift must exceed about 0.2 units a second to count as moving.
    recentPlace = glm::mix(recentPlace, position, std::min(seconds / MEMORY_SECONDS, 1.f));
    return glm::distance(position, recentPlace) > TREMBLE;
}
