/*
 * Turns changes in a component's enabled flag, its object's state and its end into callbacks.
 * SetEnabled and Finish both lead to RefreshLiveness, which works out the new state and acts only
 * if it differs from the old.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshLiveness();
}

void Component::Remove() {
    Scene::Current().RemoveLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Current().Start(*this, std::move(routine));
}

ObjectTweens Component::Animate() {
    return {this, object};
}

void Component::SetUpdating(bool value) {
    updating = value;
    if (updating && live && started) Scene::Current().Schedule(*this);
}

void Component::RefreshLiveness() {
    if (!created && object->IsLive()) {
        created = true;
        OnCreate();
    }
    // Read only now: OnCreate may have switched the component or its object off.
    const bool shouldLive = enabled && created && !finished && object->IsLive();
    if (shouldLive == live) return;
    live = shouldLive;
    // Raised before the callbacks, so a subscription made in OnEnable carries the number that
    // OnDisable will make stale.
    ++activation;
    if (live) {
        Scene::Current().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Finish() {
    // Marked first, so the refresh finds the component no longer live and OnDisable comes before
    // OnDestroy.
    if (std::exchange(finished, true)) return;
    RefreshLiveness();
    if (created) OnDestroy();
}
