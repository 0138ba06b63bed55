#pragma once

#include <map>

#include "engine/scene/object.h"
#include "engine/system.h"

// Holds every object, starts and updates their components, and carries out the destruction and the
// scene loads that wait for the end of the step.
class Scene : public System<Scene> {
public:
    Scene();
    ~Scene();

    // `build` adds the scene's objects as children of the object it is given. They are created
    // together afterwards, depth first in the order they were added.
    static void Define(const std::string& name, Template build);
    // At the end of the step the named scene replaces every object that is not kept.
    static void Load(const std::string& name);
    static bool IsLoadPending() { return Current().pendingLoad.has_value(); }

    // The parent of all objects that have none. It is for searching; its pose never changes.
    static Object& Root() { return *Current().root; }

    void RunStarts();
    void RunUpdates();
    void FinishStep();

private:
    friend class Component;
    friend class Object;

    void Schedule(Component& component);
    void DestroyLater(Object& object) { doomedObjects.push_back(object); }
    void RemoveLater(Component& component) { doomedComponents.push_back(component); }

    void DestroyAllBut(bool (*isSpared)(const Object&));
    void DestroyDoomed();
    void Build(const Template& build);

    std::unique_ptr<Object> root;
    std::map<std::string, Template> definitions;
    std::optional<std::string> pendingLoad;

    std::vector<Ref<Component>> starts, updates, doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
};
