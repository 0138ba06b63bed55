#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// What an editor would store for an object: a function that adds its components and children.
using Template = std::function<void(Object&)>;

// Where a new object goes. What is left unset stays as its template or original has it, relative to
// the parent.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position; // in the world
    std::optional<Quat> rotation; // in the world
};

// A node of the scene: a pose, ordered children and components. It is live while it and all its
// parents are active. Keep a Ref to it, never a pointer, from one step to the next.
class Object : public Entity {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    Object(const Object&) = delete;
    ~Object() override;

    // Builds the whole template and places it before any of its components is created.
    static Ref<Object> Instantiate(const Template& build, const Placement& placement = {});
    // Copies the hierarchy with its visual components, rects and animators.
    Ref<Object> Copy(const Placement& placement = {}) const;
    // At the end of the step, with its children.
    void Destroy();
    // Destroy has been called on it or on a parent.
    bool IsDoomed() const;
    // For an object without a parent: it and its children survive scene loads.
    void KeepAcrossScenes() { kept = true; }

    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsLive() const { return live; }
    // Changes whenever the object becomes live or stops being so.
    uint32_t Activation() const { return activation; }

    // For templates. On a live object the new component is created at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // On this object or the nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !Parent() ? own : parent->GetInParents<T>();
    }

    // On this object and below it, depth first, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        ForEachInTree([&](Object& object) {
            for (const auto& component : object.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        const std::vector<Ref<T>> found = GetAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Calls a contact method, say, on each live component.
    void Notify(void (Component::*contact)(Object&), Object& other);

    Object& AddChild(std::string childName, Vec3 localPosition = {});
    // Empty for an object at the top of the scene.
    Ref<Object> Parent() const { return parent && parent->parent ? parent : nullptr; }
    // Keeps the world pose. Without a parent the object belongs to the current scene.
    void SetParent(Ref<Object> newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    std::vector<Ref<Object>> Children() const;
    // The first object of that name below this one, depth first.
    Ref<Object> Find(const std::string& descendantName) const;
    // This object, then all below it, depth first. `visit` must not move objects between parents.
    void ForEachInTree(const std::function<void(Object&)>& visit) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

    // Under a canvas, world positions are points of the screen.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Up() const { return Rotation() * UP; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& LookAt(Vec3 point) { return SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * glm::vec4{localPoint, 1}; }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The point of the parent from which the local position counts. A widget's rect sets it from its
    // anchors; for everything else it is the parent's origin.
    void SetAnchorPoint(Vec2 point);

private:
    friend class Scene;

    Object() = default;

    static Ref<Object> Place(Object& built, const Placement& placement);
    Object& AddUnfinishedChild();
    void FinishBuilding();
    void CopyInto(Object& copy) const;

    void Attach(std::unique_ptr<Component> component);
    void MoveUnder(Object& newParent);
    std::unique_ptr<Object> Detach();
    void RefreshLiveness();
    void MarkLiveness();
    void RefreshComponents();
    void MarkMoved();

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    Vec2 anchorPoint;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = NO_ROTATION;
    mutable bool moved = true;

    uint32_t activation = 0;
    bool active = true, live = false, building = false, doomed = false, kept = false;
};
