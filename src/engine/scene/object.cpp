/*
 * Grows the scene tree, spreads live state through it and works out world poses. A new object
 * starts as an unfinished child, is filled by its template, placed and then finished, and only
 * then can it become live. Live state is marked down the whole subtree before components hear of
 * it. A move only marks poses as out of date, and the matrix is computed when it is next read.
 * Each parent owns its children, so reparenting hands the owning pointer from one list to another.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace {

// Things are scaled to nothing while they pop in or shrink away, and must not become NaN meanwhile.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with no scale to speak of keeps its value undivided: 3 over a scale of 0 stays
        // 3.
        if (std::abs(scale[axis]) > 1e-6f) value[axis] /= scale[axis];
    }
    return value;
}

} // namespace

Object::~Object() = default;

Ref<Object> Object::Instantiate(const Template& build, const Placement& placement) {
    Object& object = (placement.parent ? *placement.parent : Scene::Root()).AddUnfinishedChild();
    build(object);
    return Place(object, placement);
}

Ref<Object> Object::Copy(const Placement& placement) const {
    return Instantiate([this](Object& copy) { CopyInto(copy); }, placement);
}

Ref<Object> Object::Place(Object& built, const Placement& placement) {
    if (placement.position) built.SetPosition(*placement.position);
    if (placement.rotation) built.SetRotation(*placement.rotation);
    built.FinishBuilding();
    return built;
}

Object& Object::AddUnfinishedChild() {
    Object& child = *children.emplace_back(new Object);
    child.parent = this;
    // MarkLiveness keeps a building object from being live, so components added to it wait for
    // FinishBuilding to get OnCreate. Children finished below it wait too, since their parent is
    // not live.
    child.building = true;
    return child;
}

void Object::FinishBuilding() {
    building = false;
    RefreshLiveness();
}

void Object::CopyInto(Object& copy) const {
    copy.name = name;
    copy.tag = tag;
    copy.layer = layer;
    copy.active = active;
    copy.SetLocalPosition(localPosition).SetLocalRotation(localRotation).SetLocalScale(localScale);
    for (const auto& component : components) component->CopyTo(copy);
    for (const auto& child : children) {
        // The copy itself may be growing somewhere below its original.
        if (!child->building) child->CopyInto(copy.AddChild({}));
    }
}

void Object::Destroy() {
    // Repeated calls reach the scene only once.
    if (!std::exchange(doomed, true)) Scene::Current().DestroyLater(*this);
}

bool Object::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void Object::SetActive(bool value) {
    active = value;
    RefreshLiveness();
}

// The whole tree knows its new state before the first callback, so a callback sees its children live.
void Object::RefreshLiveness() {
    const bool wasLive = live;
    MarkLiveness();
    if (live != wasLive) RefreshComponents();
}

void Object::MarkLiveness() {
    // Reads the parent's flag, so a parent has to be marked before its children.
    const bool shouldLive = active && !building && parent->live;
    // Nothing below can differ either, so the walk ends here. Under a parent switched on again, a
    // child that is itself inactive stays as it was, with its whole subtree.
    if (shouldLive == live) return;
    live = shouldLive;
    ++activation;
    for (const auto& child : children) child->MarkLiveness();
}

void Object::RefreshComponents() {
    // By index, and over a copy of the children: callbacks may add to both and move children away.
    for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshLiveness();
    // This visits children whose state did not change as well; their components notice that and do
    // nothing.
    for (Ref<Object> child : Children()) child->RefreshComponents();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    // Comes before the refresh, so a component knows its place in the tree by the time it gets
    // OnCreate.
    added.OnReparented();
    added.RefreshLiveness();
}

void Object::Notify(void (Component::*contact)(Object&), Object& other) {
    for (size_t i = 0; i < components.size(); ++i) {
        // Checked at each one's turn, because an earlier handler may have switched a later
        // component off.
        if (components[i]->IsLive()) (*components[i].*contact)(other);
    }
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = AddUnfinishedChild();
    child.name = std::move(childName);
    // Set directly, as a new object is already marked as moved and has no components to tell.
    child.localPosition = position;
    child.FinishBuilding();
    return child;
}

void Object::SetParent(Ref<Object> newParent) {
    // The world pose must be read before the move, while the old parent still defines it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    // The world scale has no signs, and a mirrored object must stay mirrored.
    const Vec3 scale = WorldScale() * glm::sign(localScale);
    kept = false;
    MoveUnder(newParent ? *newParent : Scene::Root());
    SetPosition(position).SetRotation(rotation).SetLocalScale(Vec3{1});
    // With the local scale at 1, WorldScale gives what the new parents contribute. An object of
    // world scale 6 under a parent of scale 2 gets a local scale of 3.
    SetLocalScale(DivideByScale(scale, WorldScale()));
    RefreshLiveness();
}

void Object::MoveUnder(Object& newParent) {
    // Detach looks through the old parent's list, so `parent` may change only after it. The object
    // becomes the last child of its new parent.
    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkMoved();
    // By index: a canvas may add a rect.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnReparented();
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent->children;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) refs.push_back(child.get());
    return refs;
}

Ref<Object> Object::Find(const std::string& descendantName) const {
    for (const auto& child : children) {
        // A child is compared before anything below it, and its subtree is searched before the
        // next sibling.
        if (child->name == descendantName) return child.get();
        if (const Ref<Object> found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void Object::ForEachInTree(const std::function<void(Object&)>& visit) const {
    visit(const_cast<Object&>(*this));
    // By index, since `visit` may add children and so make the list reallocate.
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
}

Object& Object::SetLocalPosition(Vec3 position) {
    // Setting the same value again marks nothing and causes no OnMoved.
    if (std::exchange(localPosition, position) != position) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
    return *this;
}

void Object::SetAnchorPoint(Vec2 point) {
    if (std::exchange(anchorPoint, point) != point) MarkMoved();
}

Object& Object::SetPosition(Vec3 position) {
    // WorldMatrix adds the anchor point, so it is taken off here. With an anchor at x = 10 and a
    // target at 25 in the parent's space, the local position is 15.
    return SetLocalPosition(parent->ToLocal(position) - Vec3{anchorPoint, 0});
}

Object& Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse. Normalizing keeps rounding errors from
    // building up over many turns.
    return SetLocalRotation(glm::normalize(glm::conjugate(parent->Rotation()) * rotation));
}

Quat Object::Rotation() const {
    // Called for its side effect: it brings the cached rotation up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    const Mat4& world = WorldMatrix();
    // The length of each axis column is its scale, which loses the sign.
    return {glm::length(Vec3{world[0]}), glm::length(Vec3{world[1]}), glm::length(Vec3{world[2]})};
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    if (!parent) return worldPoint;
    // Undoes the transforms from the top of the tree down, then offset, rotation and scale. A
    // point at 20 under a parent at 10, for an object at 2 with scale 4, comes out as (20 - 10 -
    // 2) / 4 = 2.
    const Vec3 offset = parent->ToLocal(worldPoint) - localPosition - Vec3{anchorPoint, 0};
    return DivideByScale(glm::conjugate(localRotation) * offset, localScale);
}

const Mat4& Object::WorldMatrix() const {
    if (moved && parent) {
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = {localPosition + Vec3{anchorPoint, 0}, 1};
        // This call also refreshes the parent's cached rotation, which the next line reads, so the
        // two must keep this order.
        worldMatrix = parent->WorldMatrix() * local;
        worldRotation = parent->worldRotation * localRotation;
        moved = false;
    }
    return worldMatrix;
}

// Whatever is below a moved object is marked too, so the walk can stop at the first one that already is.
void Object::MarkMoved() {
    // The mark lasts until the matrix is read, so several moves between two reads bring a single
    // OnMoved.
    if (std::exchange(moved, true)) return;
    for (const auto& component : components) component->OnMoved();
    for (const auto& child : children) child->MarkMoved();
}
