#pragma once

#include <vector>

#include "engine/scene/component.h"

// Holds the contacts of a physics step until it is over, when their handlers are free to change the scene.
class ContactQueue {
public:
    using Handler = void (Component::*)(Object&);

    void Add(Handler handler, Component& firstCollider, Component& secondCollider);
    // In the order they were added. A contact is dropped if an earlier handler has switched either
    // collider off or destroyed its object. Otherwise both sides hear of it, whatever the first one does.
    void Deliver();

private:
    struct Side {
        Ref<Component> collider;
        uint32_t activation;

        bool IsStillThere() const;
    };

    struct Contact {
        Handler handler;
        Side first, second;
    };

    std::vector<Contact> contacts;
};
