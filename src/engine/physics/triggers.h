#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_queue.h"

// Keeps track of what each trigger touches, and reports entering, staying and leaving. Only colliders
// that have moved look around; a pair of which neither has moved simply stays.
class Triggers {
public:
    explicit Triggers(ColliderIndex& index) : index(index) {}

    void Step(ContactQueue& contacts);

private:
    struct Pair {
        Ref<ColliderProxy> first, second;
        // How far into this step's move they touch, from 0 to 1. Empty if no search has found them touching.
        std::optional<float> touchAt;
        bool entered = false, parted = false;
    };

    void LookAround(ColliderProxy& proxy);
    void NoteTouch(ColliderProxy& proxy, ColliderProxy& other, float touchAt);
    void ReportOldPairs(ContactQueue& contacts);
    void ReportNewPairs(ContactQueue& contacts);

    ColliderIndex& index;
    std::map<ColliderProxy::PairId, Pair> pairs;
    std::vector<ColliderProxy*> moved;
    std::vector<Pair*> entering;
    int64_t step = 0;
};
