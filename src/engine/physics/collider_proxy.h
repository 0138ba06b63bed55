#pragma once

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/volume.h"

// A collider as the 3D world knows it, from being switched on until being switched off. A handle to
// the proxy therefore goes empty when the collider leaves, even if it comes back at once.
class ColliderProxy : public Entity {
public:
    // Counts up in the order the colliders were switched on. All contacts and results are ordered by it.
    using Id = uint64_t;
    using PairId = std::pair<Id, Id>;

    Collider& collider;
    const Id id;
    const bool trigger;

    // As of the index's last refresh.
    Volume volume;
    btDbvtVolume bounds;
    int layer = 0;
    // For a collider of a swept layer: where its way since the last step began.
    std::optional<Vec3> sweepStart;
    // The last step in which it was checked for trigger contacts.
    int64_t lookedAroundAtStep = 0;

    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy() override;

    Object& GetObject() const { return collider.GetObject(); }
    PairId PairWith(const ColliderProxy& other) const { return std::minmax(id, other.id); }

private:
    friend class ColliderIndex;

    void ReadObject();

    btDbvtNode* leaf = nullptr;
    bool stale = false, moved = false;
};
