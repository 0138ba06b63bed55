#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// Anything that a Ref can point at. Each one holds a slot in a table of generations; its death
// advances the slot's generation, which is how the Refs find out. Main thread only.
class Entity {
public:
    Entity();
    // A copy is a new entity: no Ref to the original points at it.
    Entity(const Entity&) : Entity() {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

private:
    template <class>
    friend class Ref;

    static inline std::vector<uint32_t> generations;
    static inline std::vector<uint32_t> freeSlots;

    uint32_t slot;
};

[[noreturn]] void FailOnEmptyRef(const char* where);

// A weak handle: it reads as empty once what it points at is gone. Reaching through an empty one
// stops the game with a message. T may be an incomplete type where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* entity) : pointer(entity) {
        if (!entity) return;
        slot = static_cast<const Entity*>(entity)->slot;
        generation = Entity::generations[slot];
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& entity) : Ref(static_cast<T*>(&entity)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return pointer && Entity::generations[slot] == generation ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* entity = Get();
        if (!entity) FailOnEmptyRef(__PRETTY_FUNCTION__);
        return entity;
    }

    // Empty unless it is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    uint32_t slot = 0, generation = 0;
};
