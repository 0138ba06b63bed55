#pragma once

#include "content/guns/muzzle.h"
#include "runner/guns/shooter.h"
#include "support/runner_test.h"

// The real game, with real shots fired from wherever a test needs them.
class ObstacleTest : public RunnerTest {
protected:
    struct Shot {
        float power = 1;
        // This many fly side by side, and land in the same step.
        int count = 1;
        int iceLevel = 0;
    };

    // From just before the target. Returns when the shot has passed it.
    void Fire(const Component& target, Shot shot) {
        FireFrom(target.GetObject().Position() - FORWARD * 2.f, shot);
    }
    void FireFrom(Vec3 place, Shot shot) {
        const Ref<Object> gun =
            Object::Instantiate([](Object& object) { AddCentreMuzzle(object, UP); }, {.position = place});
        for (int i = 0; i < shot.count; ++i)
            gun->GetInChildren<Shooter>()->ShootWithBuffs(shot.power, 3, 40, shot.iceLevel, 0, 0);
        Step(6);
    }

    template <class T>
    T& PlaceA(const std::string& piece) {
        return *Place(piece)->GetInChildren<T>();
    }

    // Once all that is on its way to the counter has arrived.
    float RunMoney() {
        RunFor(3);
        return Record().runnerSessionCollectable;
    }

    static float ZOf(const Component& piece) { return piece.GetObject().Position().z; }
    static bool HasShrunkAway(const Component& piece) { return piece.GetObject().LocalScale().x < 0.01f; }
};
