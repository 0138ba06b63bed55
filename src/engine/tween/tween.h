#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

class Object;
struct RunningTween;

enum class Loop { Restart, Yoyo };

// Refers to a started tween, and is harmless once that has ended. Its settings read as one chain:
//
//     Animate(part).MoveZ(END_Z).AtSpeed(RIDE_SPEED).Eased(Ease::Linear).Then([this] { FlapLid(); });
//
// A tween reads its start value when it begins, after its delay, and lands exactly on its end value.
// It counts game time, and goes on while its object is merely inactive.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Ref<RunningTween> tween) : tween(tween) {}

    Tween Over(float seconds) const;
    // Units or degrees per second, in place of a duration.
    Tween AtSpeed(float speed) const;
    // The default is OutQuad.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    // `count` is the number of passes in all: there and back is 2.
    Tween Looped(int count, Loop kind) const;
    Tween InRealTime() const;
    // Called after every update of the value.
    Tween EachStep(std::function<void()> call) const;
    // Called after the last update, unless the tween was killed.
    Tween Then(std::function<void()> call) const;

    bool IsRunning() const;
    void Kill() const;

private:
    Ref<RunningTween> tween;
};

// Kills the tweens of exactly this target: for an object its moves, turns and scalings but not its
// children's; for a component its colour fades and fills.
void KillTweens(Ref<Entity> target);

// The tweens of an object's pose. A tween of one axis writes only that axis.
class ObjectTweens {
public:
    ObjectTweens(Ref<Entity> owner, Ref<Object> target) : owner(owner), target(target) {}

    Tween Move(Vec3 to) const;
    Tween MoveX(float to) const { return MoveAxis(0, to); }
    Tween MoveY(float to) const { return MoveAxis(1, to); }
    Tween MoveZ(float to) const { return MoveAxis(2, to); }
    Tween MoveLocal(Vec3 to) const;
    Tween MoveLocalX(float to) const { return MoveLocalAxis(0, to); }
    Tween MoveLocalY(float to) const { return MoveLocalAxis(1, to); }
    Tween MoveLocalZ(float to) const { return MoveLocalAxis(2, to); }
    // One arc that rises `power` above the straight way.
    Tween Jump(Vec3 to, float power) const;
    Tween JumpLocal(Vec3 to, float power) const;

    // To these angles, the shortest way.
    Tween Rotate(Vec3 degrees) const;
    Tween RotateLocal(Vec3 degrees) const;
    // By these angles about the object's own axes; they may pass 360 degrees.
    Tween RotateBy(Vec3 degrees) const;

    Tween Scale(Vec3 to) const;
    Tween Scale(float to) const { return Scale(Vec3{to}); }
    Tween ScaleY(float to) const { return ScaleAxis(1, to); }
    Tween ScaleZ(float to) const { return ScaleAxis(2, to); }
    // Both swing the scale out and end where they began, also when they are killed or another one
    // takes over. `vibrato` is swings per second; `elasticity` how far a swing may undershoot.
    Tween PunchScale(Vec3 amount, int vibrato, float elasticity) const;
    // `randomness` is how far, in degrees, the shake may stray from swelling evenly.
    Tween ShakeScale(float strength, int vibrato, float randomness) const;

private:
    Tween MoveAxis(int axis, float to) const;
    Tween MoveLocalAxis(int axis, float to) const;
    Tween ScaleAxis(int axis, float to) const;

    Ref<Entity> owner;
    Ref<Object> target;
};
