/*
 * Hands out slots in the generation table, taking the one freed last before growing the table.
 */
#include "engine/scene/ref.h"

#include <cstdlib>

#include "engine/platform/log.h"

Entity::Entity() {
    if (freeSlots.empty()) {
        slot = generations.size();
        generations.push_back(0);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Entity::~Entity() {
    // Advanced before the slot is offered again: a Ref that remembers generation 0 no longer
    // matches once it reads 1.
    ++generations[slot];
    freeSlots.push_back(slot);
}

void FailOnEmptyRef(const char* where) {
    Log::SetWatcher(nullptr);
    Log::Error("Used a handle that is unset or whose object is gone: {}", where);
    std::abort();
}
