/*
 * Hangs a 2D collider on a Box2D body as a fixture and keeps its shape in line with the object.
 * MarkStale books a later Refresh, which attaches the fixture if it has no body, and otherwise
 * measures the object again and reshapes the fixture only when the outline differs. Rehome
 * detaches at once, so that the next Refresh chooses the body afresh.
 */
#include "engine/physics/fixture_2d.h"

#include "engine/physics/physics_common.h"
#include "engine/physics/world_2d.h"

namespace {

// Keeps flat or zero-sized colliders from giving Box2D a degenerate polygon.
constexpr float SMALLEST_HALF_EXTENT = 0.005f;

} // namespace

Fixture2D::Fixture2D(Collider2D& collider) : collider(collider) {
    MarkStale();
}

Fixture2D::~Fixture2D() {
    Detach();
}

Collider2D& Fixture2D::ColliderOf(b2Fixture& native) {
    // Counterpart of Attach, which stores the collider's address in the fixture's user data.
    return *reinterpret_cast<Collider2D*>(native.GetUserData().pointer);
}

void Fixture2D::MarkStale() {
    if (!std::exchange(stale, true)) World2D::Current().RefreshLater(*this);
}

void Fixture2D::Rehome() {
    Detach();
    MarkStale();
}

void Fixture2D::Refresh() {
    stale = false;
    // Also the case when a Rigidbody2D's body was destroyed: the reference has gone empty, and the
    // fixture went with the body.
    if (!body) return Attach();
    if (ownBody) ownBody->Refresh();

    const Outline now = Measure();
    if (!Differs(now.center, outline.center) && !Differs(now.halfExtents, outline.halfExtents)) return;
    // Changed in place, or a peg that swells when hit would be hit anew at every step.
    outline = now;
    Shape(*fixture->GetShape());
    // Box2D looks at a shape's bounds again only when its body is placed.
    body->Native().SetTransform(body->Native().GetPosition(), body->Native().GetAngle());
    body->WakeWithNeighbours();
}

void Fixture2D::Attach() {
    const Ref<Rigidbody2D> rigidbody = collider.GetObject().Get<Rigidbody2D>();
    if (rigidbody && rigidbody->body) {
        body = rigidbody->body.get();
    } else {
        ownBody = std::make_unique<Body2D>(collider.GetObject(), nullptr);
        body = ownBody.get();
    }
    // Measure works in the body's frame, so the body has to catch up first.
    body->Refresh();
    outline = Measure();

    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = collider.IsRound() ? static_cast<b2Shape&>(circle) : box;
    Shape(shape);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = collider.friction;
    definition.restitution = collider.bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // Box2D clones the shape here, so the local circle and box may go out of scope.
    fixture = body->Native().CreateFixture(&definition);
    body->RestoreMass();
    body->WakeWithNeighbours();
}

void Fixture2D::Detach() {
    if (!body) return;
    body->WakeWithNeighbours();
    body->Native().DestroyFixture(fixture);
    body->RestoreMass();
    body = nullptr;
    // Comes last, since the fixture has to be destroyed while its body still exists.
    ownBody.reset();
}

// Goes by the object's axes as seen along z, so an object that is turned to face the other way is mirrored.
Fixture2D::Outline Fixture2D::Measure() const {
    const Object& object = collider.GetObject();
    const b2Rot frame = body->Native().GetTransform().q;
    const Vec2 xAxis = FromBox2D(b2MulT(frame, ToBox2D(Vec2{object.WorldMatrix()[0]})));
    const Vec2 yAxis = FromBox2D(b2MulT(frame, ToBox2D(Vec2{object.WorldMatrix()[1]})));
    const Vec2 size = glm::abs(collider.HalfExtents());
    // The axes carry the scale: with axes (3, 0) and (0, 0.5), a box of half extents (1, 2)
    // measures (3, 1), and a center of (1, 1) lands at (3, 0.5).
    const Vec2 halfExtents = collider.IsRound() ? size * std::max(glm::length(xAxis), glm::length(yAxis))
                                                : glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y;
    return {xAxis * collider.center.x + yAxis * collider.center.y,
            glm::max(halfExtents, SMALLEST_HALF_EXTENT)};
}

void Fixture2D::Shape(b2Shape& shape) const {
    if (collider.IsRound()) {
        static_cast<b2CircleShape&>(shape).m_p = ToBox2D(outline.center);
        shape.m_radius = outline.halfExtents.x;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(outline.halfExtents.x, outline.halfExtents.y,
                                                     ToBox2D(outline.center), 0);
    }
}
