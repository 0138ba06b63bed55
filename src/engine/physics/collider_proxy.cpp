/*
 * Enters a collider into the index for as long as the proxy lives, and copies pose, shape and
 * layer from its object when the index refreshes.
 */
#include "engine/physics/collider_proxy.h"

#include "engine/physics/collider_index.h"
#include "engine/scene/object.h"

ColliderProxy::ColliderProxy(Collider& collider)
    : collider(collider), id(ColliderIndex::Current().NextId()), trigger(collider.IsTrigger()) {
    // Until the next Refresh it has no leaf, so searches miss it.
    ColliderIndex::Current().MarkStale(*this);
}

ColliderProxy::~ColliderProxy() {
    ColliderIndex::Current().Remove(*this);
}

void ColliderProxy::ReadObject() {
    const Object& object = GetObject();
    volume = {object.ToWorld(collider.center), object.Rotation(), collider.HalfExtents(object.WorldScale()),
              collider.IsRound()};
    bounds = volume.Bounds();
    layer = object.layer;
}
