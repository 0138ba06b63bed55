/*
 * Lends out resting items, the last returned first, and calls the given actions as items come and
 * go. Take and Return keep the count of those that are out, while the resting list holds only
 * those that are in.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/ref.h"

// Keeps things that are needed again and again, so that they are not built anew each time.
template <class T>
class ObjectPool : public Entity {
public:
    struct Actions {
        std::function<Ref<T>()> create;
        std::function<void(T&)> take, giveBack, discard;
    };

    ObjectPool(Actions actions, int startCapacity, int maxResting)
        : actions(std::move(actions)), maxResting(maxResting) {
        resting.reserve(startCapacity);
    }

    // Never fails: an empty pool makes a new one.
    Ref<T> Take() {
        // An item destroyed while it rested leaves an empty Ref, which must not be handed out.
        std::erase(resting, Ref<T>{});
        if (resting.empty()) resting.push_back(actions.create());
        const Ref<T> item = resting.back();
        resting.pop_back();
        ++takenCount;
        actions.take(*item);
        return item;
    }

    void Return(Ref<T> item) {
        if (std::find(resting.begin(), resting.end(), item) != resting.end()) {
            Log::Error("An object was returned to its pool twice");
            return;
        }
        --takenCount;
        actions.giveBack(*item);
        // The item is given back before this choice. With a limit of 2 and two already resting, a
        // third is discarded.
        if (RestingCount() < maxResting) {
            resting.push_back(item);
        } else {
            actions.discard(*item);
        }
    }

    int RestingCount() const { return static_cast<int>(resting.size()); }
    int TakenCount() const { return takenCount; }

private:
    Actions actions;
    int maxResting;
    int takenCount = 0;
    std::vector<Ref<T>> resting;
};
