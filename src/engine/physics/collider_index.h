#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider_proxy.h"
#include "engine/physics/layer_mask.h"
#include "engine/system.h"

// Finds the live colliders near a place or along a ray. Each layer has a tree of its own, so a shot
// never looks at the screws, and only colliders that have moved are ever gone through.
class ColliderIndex : public System<ColliderIndex> {
public:
    // In no repeatable order, and good until the next search.
    using Found = std::vector<ColliderProxy*>;

    LayerPairs meetingLayers;
    LayerMask sweptLayers = 0;

    ColliderProxy::Id NextId() { return ++lastId; }
    void MarkStale(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    // Catches up with the colliders that were switched on or moved. Searches see the last refresh.
    void Refresh();
    const Found& Within(const btDbvtVolume& bounds, LayerMask layers);
    const Found& Along(Vec3 from, Vec3 to, LayerMask layers);

    // Swept colliders that were switched on since the last call start their way where they stand now.
    void StartSweeps();
    // Hands over the colliders that were switched on or moved since the last call.
    void TakeMoved(std::vector<ColliderProxy*>& taken);
    // Whether a solid collider has come, gone or moved since the last call.
    bool TakeSolidsChanged() { return std::exchange(solidsChanged, false); }

private:
    void Update(ColliderProxy& proxy);
    void InsertArrivals();
    template <class Search>
    const Found& SearchTrees(LayerMask layers, Search search);

    std::array<btDbvt, LAYER_COUNT> trees;
    LayerMask usedLayers = 0;
    ColliderProxy::Id lastId = 0;
    bool solidsChanged = false;

    std::vector<Ref<ColliderProxy>> stale, moved, awaitingSweep;
    std::vector<ColliderProxy*> arrivals;
    Found found;
    btNodeStack searchStack;
};
