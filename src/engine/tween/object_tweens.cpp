/*
 * Builds the tweens that write an object's position, rotation or scale. Each one hands a begin
 * callback to Tweens, which runs when the tween begins and reads the start value there. It returns
 * a Motion: the distance, from which a speed is turned into a duration, and a function that writes
 * the pose for a given eased progress. PunchScale also marks its tween as a swing, and ShakeScale
 * is a punch in a slightly random direction.
 */
#include <cmath>

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/tween/tweens.h"

namespace {

// One of the three vectors of a pose.
struct Property {
    Vec3 (Object::*get)() const;
    Object& (Object::*set)(Vec3);
};

constexpr Property POSITION{&Object::Position, &Object::SetPosition};
constexpr Property LOCAL_POSITION{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property LOCAL_SCALE{&Object::LocalScale, &Object::SetLocalScale};

// A tween's callbacks run only while its target exists, so they can hold the object itself.
template <class Begin>
RunningTween& Start(Ref<Entity> owner, Ref<Object> target, Begin begin) {
    return Tweens::Current().Start(
        owner, target, [target, begin](const RunningTween& tween) { return begin(*target, tween); });
}

Tween TweenVector(Ref<Entity> owner, Ref<Object> target, Property property, Vec3 to, float arcHeight = 0) {
    return Tween{Start(owner, target, [=](Object& object, const RunningTween&) {
        const Vec3 from = (object.*property.get)();
        // The arc term 4 * t * (1 - t) is 0 at both ends and 1 at t = 0.5, so an arcHeight of 2
        // lifts the middle by 2. The distance is that of the straight way, so AtSpeed does not
        // count the arc.
        return Motion{glm::distance(from, to), [=, &object](float t) {
                          (object.*property.set)(glm::mix(from, to, t) + UP * (arcHeight * 4 * t * (1 - t)));
                      }};
    })};
}

Tween TweenAxis(Ref<Entity> owner, Ref<Object> target, Property property, int axis, float to) {
    return Tween{Start(owner, target, [=](Object& object, const RunningTween&) {
        const float from = (object.*property.get)()[axis];
        return Motion{std::abs(to - from), [=, &object](float t) {
                          // The vector is read afresh at each step, so that other tweens can drive
                          // the other two axes at the same time.
                          Vec3 value = (object.*property.get)();
                          value[axis] = glm::mix(from, to, t);
                          (object.*property.set)(value);
                      }};
    })};
}

Tween TweenRotation(Ref<Entity> owner, Ref<Object> target, Quat (Object::*get)() const,
                    Object& (Object::*set)(Quat), Quat to) {
    return Tween{Start(owner, target, [=](Object& object, const RunningTween&) {
        const Quat from = (object.*get)();
        // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
        // A quaternion and its negative are the same turn, so abs picks the shorter way, and min
        // keeps a value rounded above 1 from making acos return NaN.
        const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
        return Motion{degrees, [=, &object](float t) {
                          (object.*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
                      }};
    })};
}

// Out to 1 and back, then in weaker and weaker swings to either side of 0.
float Swing(float t, int swings, float elasticity) {
    // The ends are exactly 0, which a float sine is not at multiples of PI. Killing a swing relies
    // on this: it applies progress 1 to get the rest scale back.
    if (t <= 0 || t >= 1) return 0;
    // Each half wave is weaker by 1 / swings. With 4 swings, t = 0.3 lies in the second: strength
    // is 0.75 and the sine -0.59, giving -0.44, which an elasticity of 0.5 halves to -0.22.
    const float strength = 1 - std::floor(t * swings) / swings;
    const float wave = std::sin(PI * swings * t) * strength;
    return wave < 0 ? wave * Clamp(elasticity, 0, 1) : wave;
}

} // namespace

Tween ObjectTweens::Move(Vec3 to) const {
    return TweenVector(owner, target, POSITION, to);
}

Tween ObjectTweens::MoveAxis(int axis, float to) const {
    return TweenAxis(owner, target, POSITION, axis, to);
}

Tween ObjectTweens::MoveLocal(Vec3 to) const {
    return TweenVector(owner, target, LOCAL_POSITION, to);
}

Tween ObjectTweens::MoveLocalAxis(int axis, float to) const {
    return TweenAxis(owner, target, LOCAL_POSITION, axis, to);
}

Tween ObjectTweens::Jump(Vec3 to, float power) const {
    return TweenVector(owner, target, POSITION, to, power);
}

Tween ObjectTweens::JumpLocal(Vec3 to, float power) const {
    return TweenVector(owner, target, LOCAL_POSITION, to, power);
}

Tween ObjectTweens::Rotate(Vec3 degrees) const {
    return TweenRotation(owner, target, &Object::Rotation, &Object::SetRotation, FromEuler(degrees));
}

Tween ObjectTweens::RotateLocal(Vec3 degrees) const {
    return TweenRotation(owner, target, &Object::LocalRotation, &Object::SetLocalRotation,
                         FromEuler(degrees));
}

Tween ObjectTweens::RotateBy(Vec3 degrees) const {
    return Tween{Start(owner, target, [=](Object& object, const RunningTween&) {
        const Quat from = object.LocalRotation();
        return Motion{glm::length(degrees), [=, &object](float t) {
                          // Scaling the angles instead of interpolating between two rotations
                          // keeps whole turns: 720 degrees at t = 0.25 is a turn of 180, while a
                          // slerp would find start and end alike and not move.
                          object.SetLocalRotation(glm::normalize(from * FromEuler(degrees * t)));
                      }};
    })};
}

Tween ObjectTweens::Scale(Vec3 to) const {
    return TweenVector(owner, target, LOCAL_SCALE, to);
}

Tween ObjectTweens::ScaleAxis(int axis, float to) const {
    return TweenAxis(owner, target, LOCAL_SCALE, axis, to);
}

Tween ObjectTweens::PunchScale(Vec3 amount, int vibrato, float elasticity) const {
    // Two swings at once would each take the other's swollen scale for the one to return to.
    const Ref<Entity> swung = target;
    Tweens::Current().KillWhere(
        [&](const RunningTween& other) { return other.isSwing && other.target == swung; });

    RunningTween& punch = Start(owner, target, [=](Object& object, const RunningTween& tween) {
        const Vec3 rest = object.LocalScale();
        // The duration is known only now, since the chain sets it after Start has returned. A
        // vibrato of 10 over 0.5 seconds makes 5 swings; at least 1 is needed because Swing
        // divides by it.
        const int swings = std::max(1, ToInt(vibrato * tween.duration));
        // A swing covers no distance, so AtSpeed would give it a duration of 0 and end it on its
        // first step. It needs Over.
        return Motion{
            0, [=, &object](float t) { object.SetLocalScale(rest + amount * Swing(t, swings, elasticity)); }};
    });
    punch.isSwing = true;
    return Tween{punch};
}

Tween ObjectTweens::ShakeScale(float strength, int vibrato, float randomness) const {
    RandomStream random{static_cast<uint64_t>(Time::StepCount())};
    const Vec3 stray{random.Float(-randomness, randomness), random.Float(-randomness, randomness), 0};
    // The push has length `strength` along the diagonal of the three axes: 0.3 without stray is
    // about 0.173 on each. An elasticity of 1 lets it shrink as freely as it swells.
    return PunchScale(FromEuler(stray) * glm::normalize(Vec3{1}) * strength, vibrato, 1);
}
