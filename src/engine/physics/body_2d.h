#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics_2d.h"

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// An object's place in the 2D world: its position and its x axis, as seen along z. With a rigid body
// it moves its object; without one it only follows it.
class Body2D : public Entity {
public:
    Body2D(Object& object, const Rigidbody2D* rigidbody);
    ~Body2D() override;

    b2Body& Native() const { return *body; }
    void AddForce(Vec2 added);

    void MarkStale();
    // Catches up with whatever rules and tweens have done to the object.
    void Refresh();
    // Box2D works the mass out anew whenever a shape comes or goes.
    void RestoreMass();
    // For when it has been put somewhere else or has changed shape.
    void WakeWithNeighbours();
    // After a step. True if it has got anywhere, as opposed to lying still or trembling in a heap.
    bool MoveObject(float seconds);

private:
    void ReadSettings();
    void FollowObject();

    Object& object;
    const Rigidbody2D* rigidbody;
    b2Body* body;
    Vec2 force;
    // The object's pose when the two last agreed.
    Vec2 position;
    float angle = 0;
    Vec2 recentPlace;
    bool placed = false, stale = false, held = false;
};
