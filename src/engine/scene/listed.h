#pragma once

#include <vector>

#include "engine/scene/component.h"

// Base of a component kind whose live members a system goes through (what is drawn, the cameras).
// A subclass that overrides OnEnable or OnDisable calls these too.
template <class T, class Base = Component>
class Listed : public Base {
public:
    // In no particular order, but the same in every run.
    static const std::vector<T*>& AllLive() { return list; }

protected:
    void OnEnable() override {
        index = list.size();
        list.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        list[index] = list.back();
        static_cast<Listed*>(list[index])->index = index;
        list.pop_back();
    }

private:
    static inline std::vector<T*> list;

    size_t index = 0;
};
