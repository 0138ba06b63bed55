#pragma once

#include <vector>

#include "engine/physics/contact_queue.h"
#include "engine/physics/fixture_2d.h"
#include "engine/scene/random.h"

// Box2D's world, with the bodies and fixtures that have to catch up with their objects. While everything
// in it sleeps it is not stepped at all.
class World2D : public System<World2D>, private b2ContactListener, private b2ContactFilter {
public:
    LayerPairs layersApart;

    World2D();

    b2World& Native() { return world; }
    void AddMoving(Body2D& body) { moving.push_back(body); }
    void RefreshLater(Body2D& body) { staleBodies.push_back(body); }
    void RefreshLater(Fixture2D& fixture) { staleFixtures.push_back(fixture); }
    void Wake() { secondsUntilSleep = SETTLING_SECONDS; }
    // Bodies born at the very same point have no direction to part in, so each is set off it by a hair.
    Vec2 NextBirthNudge();

    void Refresh();
    void Step(float seconds);

private:
    static constexpr float SETTLING_SECONDS = 0.5f;

    void PutAllToSleep();
    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    b2World world;
    ContactQueue contacts;
    std::vector<Ref<Body2D>> moving, staleBodies;
    std::vector<Ref<Fixture2D>> staleFixtures;
    RandomStream nudges{0};
    float secondsUntilSleep = 0;
};
