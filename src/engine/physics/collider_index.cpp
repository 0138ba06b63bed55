/*
 * Keeps one bounding-box tree per layer and answers box and ray searches from them. MarkStale only
 * notes a change; Refresh then rereads each noted collider, adjusts its leaf or inserts a new one,
 * and queues it for TakeMoved. Searches do not refresh by themselves, so a caller who needs the
 * present poses must call Refresh first. Both kinds of search fill the same result list.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <bit>

#include "engine/scene/object.h"

namespace {

// A collider that moves less than this keeps its place in the tree.
constexpr float LEAF_SLACK = 0.2f;

struct Collector : btDbvt::ICollide {
    ColliderIndex::Found& found;

    explicit Collector(ColliderIndex::Found& found) : found(found) {}
    void Process(const btDbvtNode* leaf) override {
        found.push_back(static_cast<ColliderProxy*>(leaf->data));
    }
};

// Multiples of the golden ratio spread neighbouring ids evenly.
uint64_t Scattered(const ColliderProxy* proxy) {
    // The product wraps around, but the factor is odd, so different ids keep different keys and
    // the insertion order is repeatable.
    return proxy->id * 0x9E3779B97F4A7C15;
}

} // namespace

void ColliderIndex::MarkStale(ColliderProxy& proxy) {
    if (!std::exchange(proxy.stale, true)) stale.push_back(proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) trees[proxy.layer].remove(std::exchange(proxy.leaf, nullptr));
    solidsChanged |= !proxy.trigger;
}

void ColliderIndex::Refresh() {
    for (const Ref<ColliderProxy> proxy : stale) {
        if (proxy) Update(*proxy);
    }
    stale.clear();
    InsertArrivals();
}

void ColliderIndex::Update(ColliderProxy& proxy) {
    // Has to come before ReadObject, which overwrites the layer that tells Remove which tree holds
    // the leaf.
    if (proxy.layer != proxy.GetObject().layer) Remove(proxy);
    proxy.ReadObject();
    proxy.stale = false;
    solidsChanged |= !proxy.trigger;
    if (!std::exchange(proxy.moved, true)) moved.push_back(proxy);

    if (proxy.leaf) {
        // A copy, because Bullet widens the volume it is handed when the leaf has to move, and the
        // proxy's own bounds must stay tight.
        btDbvtVolume leafBounds = proxy.bounds;
        trees[proxy.layer].update(proxy.leaf, leafBounds, LEAF_SLACK);
    } else {
        arrivals.push_back(&proxy);
    }
}

// A bed of screws arrives row by row, and inserted in that order its tree would be as deep as it is long.
void ColliderIndex::InsertArrivals() {
    std::ranges::sort(arrivals, {}, Scattered);
    for (ColliderProxy* proxy : arrivals) {
        btDbvtVolume leafBounds = proxy->bounds;
        leafBounds.Expand(ToBullet(Vec3{LEAF_SLACK}));
        proxy->leaf = trees.at(proxy->layer).insert(leafBounds, proxy);
        usedLayers |= MaskOf(proxy->layer);
        if (sweptLayers & MaskOf(proxy->layer)) awaitingSweep.push_back(proxy);
    }
    arrivals.clear();
}

void ColliderIndex::StartSweeps() {
    Refresh();
    for (const Ref<ColliderProxy> proxy : awaitingSweep) {
        if (proxy) proxy->sweepStart = proxy->volume.center;
    }
    awaitingSweep.clear();
}

void ColliderIndex::TakeMoved(std::vector<ColliderProxy*>& taken) {
    taken.clear();
    for (const Ref<ColliderProxy> proxy : moved) {
        if (!proxy) continue;
        proxy->moved = false;
        taken.push_back(proxy.Get());
    }
    moved.clear();
}

template <class Search>
const ColliderIndex::Found& ColliderIndex::SearchTrees(LayerMask layers, Search search) {
    found.clear();
    Collector collector{found};
    // Takes the lowest set bit, then clears it: a mask of binary 1010 visits tree 1, then tree 3.
    for (LayerMask left = layers & usedLayers; left != 0; left &= left - 1) {
        const btDbvt& tree = trees[std::countr_zero(left)];
        if (!tree.empty()) search(tree, collector);
    }
    return found;
}

const ColliderIndex::Found& ColliderIndex::Within(const btDbvtVolume& bounds, LayerMask layers) {
    SearchTrees(layers, [&](const btDbvt& tree, Collector& collector) {
        if (!Intersect(tree.m_root->volume, bounds)) return;
        tree.collideTVNoStackAlloc(tree.m_root, bounds, searchStack, collector);
    });
    // Leaves are wider than their colliders. A collider ending at 1.0 gets a leaf ending at 1.2,
    // so a search that starts at 1.1 finds it in the tree and drops it here.
    std::erase_if(found, [&](const ColliderProxy* proxy) { return !Intersect(proxy->bounds, bounds); });
    return found;
}

const ColliderIndex::Found& ColliderIndex::Along(Vec3 from, Vec3 to, LayerMask layers) {
    // Yields candidates only: a ray may cross a leaf and still miss the collider, so the caller
    // has to test the volume.
    return SearchTrees(layers, [&](const btDbvt& tree, Collector& collector) {
        btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), collector);
    });
}
