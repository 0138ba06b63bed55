#pragma once

#include "engine/scene/component.h"

// Base of a manager that a scene holds once, and that everyone reaches through `instance`.
// A subclass that overrides OnCreate calls this one first.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> instance;

protected:
    void OnCreate() override {
        if (instance) {
            Remove();
        } else {
            instance = static_cast<T*>(this);
        }
    }
};
