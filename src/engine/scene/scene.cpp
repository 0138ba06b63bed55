/*
 * Takes components from a list of starts to a list of updates, and at the end of a step destroys
 * what was doomed before it builds a pending scene. The lists hold Refs, so an entry whose target
 * has died reads as empty and is skipped. Destruction works in rounds, because callbacks may doom
 * more while it runs.
 */
#include "engine/scene/scene.h"

Scene::Scene() : root(new Object) {
    root->live = true;
}

Scene::~Scene() {
    // Done here, while the root and the lists still exist for the last callbacks to use.
    DestroyAllBut([](const Object&) { return false; });
}

void Scene::Define(const std::string& name, Template build) {
    Current().definitions[name] = std::move(build);
}

void Scene::Load(const std::string& name) {
    Current().pendingLoad = name;
}

void Scene::Schedule(Component& component) {
    if (!component.started) {
        starts.push_back(component);
    } else if (component.updating && !std::exchange(component.inUpdateList, true)) {
        updates.push_back(component);
    }
}

void Scene::RunStarts() {
    // By index: a start may activate more components, which start in this pass too.
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* component = starts[i].Get();
        // Marked as started before OnStart runs, so a second entry for the same component is
        // passed over. One that is not live stays unstarted and needs to be scheduled again.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        component->OnStart();
        Schedule(*component);
    }
    starts.clear();
}

void Scene::RunUpdates() {
    // Fixed in advance: if 5 are listed and an OnUpdate adds a sixth, that one waits for the next
    // pass.
    const size_t count = updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = updates[i].Get();
        if (component && component->live && component->updating) component->OnUpdate();
    }
    std::erase_if(updates, [](Ref<Component> component) {
        // The flag falls together with the entry, so that a later Schedule can list the component
        // again.
        if (component) component->inUpdateList = component->live && component->updating;
        return !component || !component->inUpdateList;
    });
}

void Scene::FinishStep() {
    DestroyDoomed();
    if (!pendingLoad) return;

    DestroyAllBut([](const Object& object) { return object.kept; });
    // The name is taken out before building starts, so a load requested during the build stays
    // pending for a later step.
    Build(definitions.at(*std::exchange(pendingLoad, std::nullopt)));
}

void Scene::DestroyAllBut(bool (*isSpared)(const Object&)) {
    // Again and again, since a last callback may make new objects.
    while (true) {
        for (Ref<Object> object : root->Children()) {
            if (!isSpared(*object)) object->Destroy();
        }
        if (doomedObjects.empty()) return;
        DestroyDoomed();
    }
}

// All are disabled, then all are told, and only then is any freed: a last callback can still reach
// whatever dies along with it.
void Scene::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Swapped out first: whatever a callback dooms lands in the emptied lists and is handled
        // in the next round.
        const std::vector<Ref<Object>> objects = std::exchange(doomedObjects, {});
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});

        for (Ref<Object> object : objects) {
            if (object) object->SetActive(false);
        }
        for (Ref<Component> component : components) {
            if (component) component->Finish();
        }
        for (Ref<Object> object : objects) {
            if (!object) continue;
            for (Ref<Component> component : object->GetAllInChildren<Component>()) component->Finish();
        }

        for (Ref<Component> component : components) {
            // Tested again because a component may be listed twice; the first entry frees it and
            // the second then reads as empty.
            if (!component) continue;
            std::erase_if(component->object->components,
                          [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
        }
        for (Ref<Object> object : objects) {
            if (object) object->Detach();
        }
    }
}

void Scene::Build(const Template& build) {
    Object& holder = root->AddUnfinishedChild();
    build(holder);
    // A list of its own, since moving the objects changes the holder's children.
    const std::vector<Ref<Object>> objects = holder.Children();
    for (Ref<Object> object : objects) object->MoveUnder(*root);
    holder.Detach();

    // Two passes, so that every object has been marked before the first one's components are
    // refreshed.
    for (Ref<Object> object : objects) object->MarkLiveness();
    for (Ref<Object> object : objects) object->RefreshComponents();
}
