#pragma once

#include <cassert>

// Base of a thing that exists once while the game runs (the clock, the physics world, the save store).
// Its owner decides how long it lives; everyone else reaches it through its static functions.
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static T& Current() {
        assert(current);
        return static_cast<T&>(*current);
    }

protected:
    System() {
        assert(!current);
        current = this;
    }
    ~System() { current = nullptr; }

private:
    static inline System* current = nullptr;
};
