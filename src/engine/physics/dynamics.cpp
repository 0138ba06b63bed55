/*
 * Runs one simulation step for the rigid bodies. Step first lets each motion notice outside
 * changes, then admits its solid collider to Bullet's world or lets it fly freely. After that it
 * gathers the obstacles near the moving solids, simulates, and queues the contacts that are new.
 * The stages share the solids map, which is ordered by proxy id, so going through it is
 * repeatable. When nothing is awake, simulation and contact reports are skipped.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace {

constexpr float WORLD_REACH = 2000;
// Colliders beyond this many are left out of the simulation.
constexpr unsigned MAX_SOLIDS = 2048;
constexpr int POOLED_CONTACTS = 128;
// How far beyond this step's move a body looks for obstacles.
constexpr float LOOK_AHEAD = 0.25f;
constexpr float SLOWEST_BOUNCE = 1;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return info;
}

ColliderProxy* ProxyOf(const btCollisionObject* object) {
    return static_cast<const SolidBody*>(object->getUserPointer())->Proxy();
}

} // namespace

struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Bullet's tree broadphase orders its pairs by address, and with it no two runs would be alike.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3{-WORLD_REACH}), ToBullet(Vec3{WORLD_REACH}), MAX_SOLIDS,
                                 nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    // Declared last, since it is built from the members above and has to be destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    Simulation() {
        // Each motion brings its own gravity.
        world.setGravity({0, 0, 0});
        // Bullet then recomputes bounds only for active objects, so whoever moves a resting one
        // has to update its bounds.
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_restitutionVelocityThreshold = SLOWEST_BOUNCE;
    }
};

Dynamics::Dynamics(ColliderIndex& index) : index(index), simulation(std::make_unique<Simulation>()) {}
Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds, ContactQueue& contacts) {
    std::erase(motions, Ref<Motion>{});
    DropOutdated();
    for (const Ref<Motion> motion : motions) Advance(*motion, seconds);

    // TakeSolidsChanged stands first so that its flag is cleared in every step, even while
    // something is awake.
    if (index.TakeSolidsChanged() || IsAnyAwake()) GatherObstacles(seconds);
    // Otherwise the set outlives a sleep, so a heap that wakes does not report its old contacts as
    // new.
    if (solids.empty()) touching.clear();
    if (!IsAnyAwake()) return;
    Simulate(seconds);
    ReportNewContacts(contacts);
}

void Dynamics::DropOutdated() {
    const auto isOutdated = [](const auto& entry) { return !entry.second.IsCurrent(); };
    // Something may have been lying on it.
    if (std::erase_if(solids, isOutdated) > 0) WakeAll();
}

void Dynamics::Advance(Motion& motion, float seconds) {
    const bool disturbed = motion.NoticeOutsideChanges();
    if (motion.IsLost()) return;
    ColliderProxy* proxy = motion.SolidCollider();
    SolidBody* solid = proxy ? Admit(*proxy, &motion) : nullptr;
    if (!solid) {
        motion.FlyFreely(seconds);
    } else if (solid->FollowCollider() || disturbed) {
        solid->Wake();
    }
}

SolidBody* Dynamics::Admit(ColliderProxy& proxy, Motion* motion) {
    if (const auto known = solids.find(proxy.id); known != solids.end()) {
        // An obstacle that turns out to have a motion is replaced by a moving solid; a caller
        // without a motion accepts either kind.
        if (!motion || known->second.IsMoving()) return &known->second;
        solids.erase(known);
    }
    if (solids.size() >= MAX_SOLIDS) return nullptr;
    const LayerMask meets = index.meetingLayers.PartnersOf(proxy.layer);
    return &solids.try_emplace(proxy.id, simulation->world, proxy, motion, meets).first->second;
}

void Dynamics::GatherObstacles(float seconds) {
    // Sorted by id, because the search order is not repeatable and obstacles are admitted in the
    // order of this map.
    std::map<ColliderProxy::Id, ColliderProxy*> near;
    for (const auto& [id, solid] : solids) {
        if (!solid.IsMoving()) continue;
        const ColliderProxy& proxy = *solid.Proxy();
        btDbvtVolume reach = proxy.bounds;
        // Sleeping bodies take part too, which keeps what they rest on in the world. At speed 10
        // and a step of 0.02 the bounds grow by 0.25 + 0.2 = 0.45 on each side.
        reach.Expand(ToBullet(Vec3{LOOK_AHEAD + solid.Speed() * seconds}));
        for (ColliderProxy* other : index.Within(reach, index.meetingLayers.PartnersOf(proxy.layer))) {
            if (!other->trigger && &other->GetObject() != &proxy.GetObject()) near.emplace(other->id, other);
        }
    }

    std::erase_if(solids,
                  [&](const auto& entry) { return !entry.second.IsMoving() && !near.contains(entry.first); });
    bool obstacleMoved = false;
    for (const auto& [id, proxy] : near) {
        SolidBody* solid = Admit(*proxy, nullptr);
        if (solid && !solid->IsMoving()) obstacleMoved |= solid->FollowCollider();
    }
    if (obstacleMoved) WakeAll();
}

bool Dynamics::IsAnyAwake() const {
    return std::ranges::any_of(solids, [](const auto& entry) { return entry.second.IsAwake(); });
}

void Dynamics::WakeAll() {
    for (auto& [id, solid] : solids) solid.Wake();
}

void Dynamics::Simulate(float seconds) {
    for (auto& [id, solid] : solids) solid.BeforeStep(seconds);
    // With 0 substeps Bullet takes a single step of exactly this length instead of splitting it
    // into fixed ones.
    simulation->world.stepSimulation(seconds, 0);
    for (auto& [id, solid] : solids) solid.AfterStep();
}

void Dynamics::ReportNewContacts(ContactQueue& contacts) {
    std::set<ColliderProxy::PairId> now;
    for (int i = 0; i < simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *simulation->dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist while only the bounds overlap; it takes contact points to make a
        // touch.
        if (manifold.getNumContacts() > 0)
            now.insert(ProxyOf(manifold.getBody0())->PairWith(*ProxyOf(manifold.getBody1())));
    }
    for (const ColliderProxy::PairId& pair : now) {
        // With (3, 7) touching before, and (3, 7) and (3, 9) now, only (3, 9) is queued.
        if (touching.contains(pair)) continue;
        contacts.Add(&Component::OnCollision, solids.at(pair.first).Proxy()->collider,
                     solids.at(pair.second).Proxy()->collider);
    }
    touching = std::move(now);
}
