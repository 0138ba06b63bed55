/*
 * Finds which colliders touch triggers and reports it as entering, staying and leaving. Colliders
 * that have moved search first and note their touches in `pairs`; pairs that have lost a side are
 * dropped; the reports then read `touchAt` to tell what this step's searches found.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

void Triggers::Step(ContactQueue& contacts) {
    ++step;
    index.TakeMoved(moved);
    for (ColliderProxy* proxy : moved) LookAround(*proxy);
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.first || !entry.second.second; });
    // Old pairs go first: ReportNewPairs marks pairs as entered and clears `touchAt`, so they
    // would otherwise be taken for parted ones in the same step.
    ReportOldPairs(contacts);
    ReportNewPairs(contacts);
}

void Triggers::LookAround(ColliderProxy& proxy) {
    proxy.lookedAroundAtStep = step;
    Volume start = proxy.volume;
    btDbvtVolume reach = proxy.bounds;
    if (proxy.sweepStart) {
        // The next sweep begins where this one ends.
        start.center = *std::exchange(proxy.sweepStart, proxy.volume.center);
        Merge(start.Bounds(), proxy.bounds, reach);
    }
    const Vec3 way = proxy.volume.center - start.center;
    const bool swept = way != Vec3{};
    // Should it stop here, it must look once more to leave what it has passed through.
    if (swept) index.MarkStale(proxy);

    for (ColliderProxy* other : index.Within(reach, index.meetingLayers.PartnersOf(proxy.layer))) {
        if (!(proxy.trigger || other->trigger) || &other->GetObject() == &proxy.GetObject()) continue;
        const std::optional<float> touchAt = start.Sweep(way, other->volume);
        if (touchAt) NoteTouch(proxy, *other, swept ? *touchAt : 1);
    }
}

void Triggers::NoteTouch(ColliderProxy& proxy, ColliderProxy& other, float touchAt) {
    Pair& pair = pairs[proxy.PairWith(other)];
    // Ordering by id gives the pair the same first and second whichever side found it. If both
    // sides search, the earlier touch counts: 0.7 and then 0.4 leaves 0.4.
    pair.first = proxy.id < other.id ? proxy : other;
    pair.second = proxy.id < other.id ? other : proxy;
    pair.touchAt = std::min(touchAt, pair.touchAt.value_or(1));
}

void Triggers::ReportOldPairs(ContactQueue& contacts) {
    for (auto entry = pairs.begin(); entry != pairs.end();) {
        Pair& pair = entry->second;
        if (pair.entered && !pair.parted) {
            // An empty `touchAt` means parting only if one side has searched in this step;
            // otherwise the pair stays.
            const bool searched =
                pair.first->lookedAroundAtStep == step || pair.second->lookedAroundAtStep == step;
            pair.parted = searched && !pair.touchAt;
            pair.touchAt.reset();
            contacts.Add(pair.parted ? &Component::OnTriggerExit : &Component::OnTriggerStay,
                         pair.first->collider, pair.second->collider);
        }
        // A shot remembers what it has left, so that a target that swells when hit is not hit twice.
        const bool forgotten = pair.parted && !pair.first->sweepStart && !pair.second->sweepStart;
        entry = forgotten ? pairs.erase(entry) : std::next(entry);
    }
}

void Triggers::ReportNewPairs(ContactQueue& contacts) {
    entering.clear();
    for (auto& [id, pair] : pairs) {
        if (!std::exchange(pair.entered, true)) entering.push_back(&pair);
    }
    // Each pair here was made by NoteTouch in this step, so `touchAt` is set. Equal touches keep
    // the map's order, which makes the reports repeatable.
    std::ranges::stable_sort(entering, {}, [](const Pair* pair) { return *pair->touchAt; });
    for (Pair* pair : entering) {
        pair->touchAt.reset();
        contacts.Add(&Component::OnTriggerEnter, pair->first->collider, pair->second->collider);
    }
}
