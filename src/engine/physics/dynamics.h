#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/solid_body.h"

// Moves the rigid bodies that are not kinematic. Bullet goes through everything in its world at every
// step, so it is given only the solid ones and the colliders within their reach. The others just fall.
class Dynamics : public System<Dynamics> {
public:
    explicit Dynamics(ColliderIndex& index);
    ~Dynamics();

    void Add(Motion& motion) { motions.push_back(motion); }
    void Step(float seconds, ContactQueue& contacts);

private:
    struct Simulation;

    void Advance(Motion& motion, float seconds);
    SolidBody* Admit(ColliderProxy& proxy, Motion* motion);
    void DropOutdated();
    void GatherObstacles(float seconds);
    bool IsAnyAwake() const;
    void WakeAll();
    void Simulate(float seconds);
    void ReportNewContacts(ContactQueue& contacts);

    ColliderIndex& index;
    std::vector<Ref<Motion>> motions;
    std::unique_ptr<Simulation> simulation;
    std::map<ColliderProxy::Id, SolidBody> solids;
    std::set<ColliderProxy::PairId> touching;
};
