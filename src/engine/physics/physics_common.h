#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"

// What the 3D and the 2D world have in common.

inline constexpr float GRAVITY = 9.81f;
// Whatever has fallen this low is out of sight for good, and is left to rest there.
inline constexpr float LOWEST_HEIGHT = -1000;

inline float UsableMass(float mass) {
    constexpr float LIGHTEST = 1e-3f;
    return std::max(mass, LIGHTEST);
}

// False for the rounding that is left when a pose has been through an object's parents and back.
template <class Vector>
bool Differs(Vector a, Vector b) {
    constexpr float TOLERANCE = 2e-4f;
    return glm::dot(a - b, a - b) > TOLERANCE * TOLERANCE;
}

template <class T>
std::vector<Ref<T>> ComponentsOn(const Object& object) {
    std::vector<Ref<T>> found = object.GetAllInChildren<T>();
    std::erase_if(found, [&](Ref<T> component) { return &component->GetObject() != &object; });
    return found;
}
