#pragma once

#include <functional>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

class Image;
class Object;
class Tinted;

// A piece of behaviour on an object. It is live while it is enabled and its object is live.
//
// The first time its object is live it gets OnCreate, and each time it becomes live OnEnable, both
// at once. OnStart follows later, once, before its first OnUpdate. Its plain methods may be called
// before any of that.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& other) : Entity(other), enabled(other.enabled) {}

    Object& GetObject() const { return *object; }

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    bool IsLive() const { return live; }
    // Changes whenever the component becomes live or stops being so.
    uint32_t Activation() const { return activation; }

    // Takes the component off its object at the end of the step.
    void Remove();

    // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed,
    // and does not start on an object that is not live.
    RoutineHandle StartRoutine(Routine routine);

    // Tweens that this component owns: they end silently when it or their target is destroyed.
    ObjectTweens Animate(Ref<Object> target) { return {this, target}; }
    ObjectTweens Animate();
    Tween AnimateColor(Ref<Tinted> target, Color to);
    Tween AnimateAlpha(Ref<Tinted> target, float to);
    Tween AnimateFill(Ref<Image> target, float to);
    Tween AnimateValue(float from, float to, std::function<void(float)> apply);
    // A delayed call. It counts real time, so it also comes while the game is paused.
    Tween After(float realSeconds, std::function<void()> call);

    // Contacts of this object's colliders, 3D or 2D, with a collider on `other`.
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerStay(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}
    virtual void OnCollision(Object& /*other*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // A component that does not override this is left out of later steps, and so costs nothing.
    virtual void OnUpdate() { SetUpdating(false); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The object's world pose has changed since it was last read. Must not move anything.
    virtual void OnMoved() {}
    // The object has a new parent; its pose is settled afterwards.
    virtual void OnReparented() {}
    // Visual components add a copy of themselves; Object::Copy leaves all others out.
    virtual void CopyTo(Object& /*copy*/) const {}

    // For a component that needs its updates only at times.
    void SetUpdating(bool value);

private:
    friend class Object;
    friend class Scene;

    void RefreshLiveness();
    void Finish();

    Object* object = nullptr;
    uint32_t activation = 0;
    bool enabled = true, live = false, created = false, started = false, finished = false;
    bool updating = true, inUpdateList = false;
};

// A component that is drawn in a colour, which multiplies the colours of what it shows.
class Tinted : public Component {
public:
    Color color = Color::WHITE;
};
