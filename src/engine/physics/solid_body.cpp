/*
 * Mirrors one solid collider as a Bullet rigid body. Before a step the motion's velocity and spin
 * are written to the body; afterwards the results are read back and the object is moved to match.
 * `volume` holds the pose last shared with Bullet, which is how FollowCollider notices that
 * something else has moved the collider.
 */
#include "engine/physics/solid_body.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_common.h"

namespace {

// Things shrink to nothing, and the solver cannot cope with a body of no size.
constexpr float SMALLEST_HALF_EXTENT = 0.02f;
constexpr float FRICTION = 0.75f;
// Brings a rolling ball to rest.
constexpr float SPIN_DAMPING = 0.8f;
constexpr float RESTING_SPEED = 0.15f, RESTING_SPIN = 0.5f;
// The share of its thickness with which a fast body is swept, to keep it from skipping a thin floor.
constexpr float SWEPT_SHARE = 0.8f;

Vec3 UsableHalfExtents(const Volume& volume) {
    return glm::max(volume.halfExtents, SMALLEST_HALF_EXTENT);
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const Vec3 halfExtents = UsableHalfExtents(volume);
    if (volume.round) return std::make_unique<btSphereShape>(halfExtents.x);
    return std::make_unique<btBoxShape>(ToBullet(halfExtents));
}

} // namespace

SolidBody::SolidBody(btDiscreteDynamicsWorld& world, ColliderProxy& proxy, Motion* motion, LayerMask meets)
    : world(world),
      proxy(proxy),
      motion(motion),
      moving(motion != nullptr),
      layer(proxy.layer),
      volume(proxy.volume),
      shape(MakeShape(volume)) {
    // Bullet takes a mass of zero to mean a static body.
    const float mass = moving ? UsableMass(motion->body.mass) : 0;
    btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, shape.get()};
    shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = volume.Transform();
    info.m_friction = FRICTION;
    // The two sides' figures are multiplied, so what stands still leaves it to what hits it.
    info.m_restitution = moving ? motion->body.bounciness : 1;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    if (moving) SetUpMoving();
    world.addRigidBody(body.get(), static_cast<int>(MaskOf(layer)), static_cast<int>(meets));
}

SolidBody::~SolidBody() {
    // The world keeps a plain pointer to the body, so it must be removed before the members are
    // destroyed.
    world.removeRigidBody(body.get());
}

void SolidBody::SetUpMoving() {
    const Vec3 halfExtents = UsableHalfExtents(volume);
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // Half extents of 0.5, 0.1 and 0.5 give a threshold of 0.1 and a swept radius of 0.08.
    body->setCcdMotionThreshold(thinnest);
    body->setCcdSweptSphereRadius(thinnest * SWEPT_SHARE);
    body->setDamping(0, SPIN_DAMPING);
    body->setSleepingThresholds(RESTING_SPEED, RESTING_SPIN);
}

bool SolidBody::IsCurrent() const {
    // Shape and layer bits are fixed at construction, so a change in either calls for a new
    // SolidBody. A new pose does not, as FollowCollider handles it.
    if (!proxy || proxy->layer != layer || Differs(proxy->volume.halfExtents, volume.halfExtents))
        return false;
    return !moving || (motion && !motion->IsLost());
}

bool SolidBody::IsAwake() const {
    return moving && body->isActive();
}

void SolidBody::Wake() {
    body->activate();
}

bool SolidBody::FollowCollider() {
    const Volume& now = proxy->volume;
    if (!Differs(now.center, volume.center) && !Differs(now.rotation, volume.rotation)) return false;
    volume.center = now.center;
    volume.rotation = now.rotation;
    body->setCenterOfMassTransform(volume.Transform());
    world.updateSingleAabb(body.get());
    return true;
}

void SolidBody::BeforeStep(float seconds) {
    if (!IsAwake()) return;
    motion->Accelerate(seconds);
    // A held body stands still in Bullet, but the motion keeps its own velocity, which AfterStep
    // then leaves alone too.
    body->setLinearVelocity(ToBullet(motion->IsHeld() ? Vec3{} : motion->velocity));
    body->setAngularVelocity(ToBullet(motion->spin));
}

void SolidBody::AfterStep() {
    if (!moving) return;
    if (!motion->IsHeld()) {
        motion->velocity = FromBullet(body->getLinearVelocity());
        motion->spin = FromBullet(body->getAngularVelocity());
    }
    // Velocities are read before this check, so a body that has just fallen asleep does not leave
    // its motion with an outdated speed.
    if (!IsAwake()) return;
    volume.center = FromBullet(body->getWorldTransform().getOrigin());
    volume.rotation = FromBullet(body->getOrientation());
    // The body sits at the collider's center, not the object's origin. With a collider center of y
    // 0.5, a scale of 2 and no rotation, a body at y 3 puts the object at y 2.
    const Vec3 offset = proxy->collider.center * proxy->GetObject().WorldScale();
    motion->MoveTo(volume.center - volume.rotation * offset, volume.rotation);
}
