/*
 * Stores pairs of colliders during a step and calls the handler on both objects once Deliver runs,
 * provided each collider's activation number is still the one noted in Add.
 */
#include "engine/physics/contact_queue.h"

#include "engine/scene/object.h"

bool ContactQueue::Side::IsStillThere() const {
    return collider && collider->Activation() == activation && !collider->GetObject().IsDoomed();
}

void ContactQueue::Add(Handler handler, Component& firstCollider, Component& secondCollider) {
    contacts.push_back({handler,
                        {firstCollider, firstCollider.Activation()},
                        {secondCollider, secondCollider.Activation()}});
}

void ContactQueue::Deliver() {
    for (const Contact& contact : contacts) {
        if (!contact.first.IsStillThere() || !contact.second.IsStillThere()) continue;
        // Both objects are looked up before the first Notify, so the second side hears of the
        // contact even if a handler switches a collider off.
        Object& first = contact.first.collider->GetObject();
        Object& second = contact.second.collider->GetObject();
        first.Notify(contact.handler, second);
        second.Notify(contact.handler, first);
    }
    contacts.clear();
}
