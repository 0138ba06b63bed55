/*
 * Steps Box2D's world and keeps it in line with the objects. Stale bodies and fixtures catch up
 * first, then the world advances, the bodies move their objects, and the gathered contacts are
 * delivered. Wake restarts a countdown; once it runs out, all moving bodies are put to sleep and
 * later steps return early.
 */
#include "engine/physics/world_2d.h"

#include "engine/physics/physics_common.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8, POSITION_ITERATIONS = 3;
constexpr float BIRTH_NUDGE = 5e-4f;

} // namespace

World2D::World2D() : world({0, -GRAVITY}) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
}

Vec2 World2D::NextBirthNudge() {
    return {nudges.Float(-BIRTH_NUDGE, BIRTH_NUDGE), nudges.Float(-BIRTH_NUDGE, BIRTH_NUDGE)};
}

void World2D::Refresh() {
    for (const Ref<Body2D> body : staleBodies) {
        if (body) body->Refresh();
    }
    staleBodies.clear();
    for (const Ref<Fixture2D> fixture : staleFixtures) {
        if (fixture) fixture->Refresh();
    }
    staleFixtures.clear();
}

void World2D::Step(float seconds) {
    // This precedes the early returns, so moved objects catch up even while the world sleeps.
    Refresh();
    if (secondsUntilSleep <= 0) return;
    secondsUntilSleep -= seconds;
    // Bodies that are gone leave empty references, which the loops below would dereference.
    std::erase(moving, Ref<Body2D>{});
    if (moving.empty()) return;

    world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const Ref<Body2D> body : moving) {
        if (body->MoveObject(seconds)) Wake();
    }
    if (secondsUntilSleep <= 0) PutAllToSleep();
    // Box2D forbids making or destroying bodies during its step, so contact handlers run only now.
    contacts.Deliver();
}

// By Box2D's own rule a single coin that rocks would keep a heap of hundreds awake.
void World2D::PutAllToSleep() {
    for (const Ref<Body2D> body : moving) body->Native().SetAwake(false);
}

void World2D::BeginContact(b2Contact* contact) {
    contacts.Add(&Component::OnCollision, Fixture2D::ColliderOf(*contact->GetFixtureA()),
                 Fixture2D::ColliderOf(*contact->GetFixtureB()));
}

// Box2D's own filter has room for only sixteen layers.
bool World2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const LayerMask apart = layersApart.PartnersOf(Fixture2D::ColliderOf(*first).GetObject().layer);
    return !(apart & MaskOf(Fixture2D::ColliderOf(*second).GetObject().layer));
}
