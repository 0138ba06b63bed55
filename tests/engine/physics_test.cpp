/*
 * Checks the 3D physics: triggers, swept shots, ray and box queries, and falling bodies. Objects
 * carry a recorder that writes their contacts as text, so a test compares one string to check both
 * the events and their order. Layers decide who meets whom, and they are set up anew for each
 * engine. Most motion is scripted with tweens, at speeds chosen against the step of 1/60 s.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "support/contact_recorder.h"
#include "support/engine_test.h"

namespace {

// Solids meet solids and targets, shots meet targets, and scenery meets nothing. Boxes on TARGET
// are made triggers.
enum Layer { SOLID, TARGET, SHOT, SCENERY };

constexpr float FALL_PER_STEP = 9.81f * Time::STEP;

void SetUpLayers() {
    Physics::LetLayersMeet(SOLID, MaskOf(SOLID, TARGET));
    Physics::LetLayersMeet(SHOT, MaskOf(TARGET));
    // Sweeping tests the whole path between two steps. A shot at 50 units a second moves 0.83 a
    // step and would jump over a gate 0.02 thick.
    Physics::SweepLayer(SHOT);
}

Object& Place(const std::string& name, Vec3 position, int layer) {
    return *Object::Instantiate([&](Object& object) {
        object.name = name;
        object.layer = layer;
        object.SetLocalPosition(position).Add<ContactRecorder>();
    });
}

Object& PlaceBox(const std::string& name, Vec3 position, int layer = SOLID, Vec3 size = Vec3{1}) {
    Object& box = Place(name, position, layer);
    box.Add<BoxCollider>(size).SetTrigger(layer == TARGET);
    return box;
}

Object& PlaceGate(const std::string& name, float z) {
    return PlaceBox(name, {0, 0, z}, TARGET, {4, 4, 0.02f});
}

Object& PlaceShot() {
    Object& shot = Place("shot", {}, SHOT);
    shot.Add<SphereCollider>(0.05f).SetTrigger();
    return shot;
}

Object& PlaceFloor() {
    return PlaceBox("floor", {0, -0.05f, 0}, SOLID, {50, 0.1f, 50});
}

// The body is made non-kinematic, so that forces and gravity move it.
Rigidbody& Release(Object& object) {
    Rigidbody& body = object.Add<Rigidbody>();
    body.SetKinematic(false);
    return body;
}

void Fire(Object& shot, float toZ) {
    RecorderOf(shot).Animate().MoveZ(toZ).AtSpeed(50).Eased(Ease::Linear);
}

// A miss gives an empty string, so the objects to be found need names.
std::string NameHit(Ray ray, float reach = Physics::UNLIMITED, LayerMask layers = ALL_LAYERS) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, reach, layers);
    return hit ? hit->object->name : "";
}

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { SetUpLayers(); }
};

TEST_F(PhysicsTest, TriggerReportsEnterStayAndExitToBothSides) {
    Object& zone = PlaceBox("zone", {}, TARGET);
    Object& runner = PlaceBox("runner", {0, 0, -3});
    PlaceBox("bush", {}, SCENERY);
    Step();
    runner.SetPosition({0, 0, -0.9f});
    Step(2);
    runner.SetPosition({0, 0, 0.9f});
    Step();
    // Its bounds still reach the zone, but its corner does not.
    runner.SetPosition({1.1f, 0, 1.1f}).SetLocalEuler({0, 45, 0});
    Step(2);
    EXPECT_EQ(TakeContacts(zone), "enter runner, stay runner, stay runner, exit runner");
    EXPECT_EQ(TakeContacts(runner), "enter zone, stay zone, stay zone, exit zone");
}

TEST_F(PhysicsTest, SwitchedOffColliderLeavesSilentlyAndEntersAnew) {
    Object& zone = PlaceBox("zone", {}, TARGET);
    const Ref<Collider> collider = PlaceBox("bag", {}).Get<Collider>();
    Step();
    collider->SetEnabled(false);
    Step(2);
    collider->SetEnabled(true);
    Step();
    // Switching off gives no exit, so a handler that counts enters against exits would not come
    // out even.
    EXPECT_EQ(TakeContacts(zone), "enter bag, enter bag");
}

TEST_F(PhysicsTest, ContactIsDroppedWhenAnEarlierHandlerRemovesItsCollider) {
    const std::function<void(Object&)> removals[] = {
        [](Object& object) { object.Get<Collider>()->SetEnabled(false); },
        [](Object& object) { object.SetActive(false); },
        [](Object& object) { object.Destroy(); },
    };
    Vec3 place;
    for (const auto& remove : removals) {
        // The cases stand 10 apart, so what one leaves behind cannot touch the next.
        place.x += 10;
        Object& zone = PlaceBox("zone", place, TARGET);
        PlaceBox("first", place);
        Object& second = PlaceBox("second", place);
        RecorderOf(zone).onContact = [&] { remove(second); };
        Step();
        // The handler holds a reference to `second`, which may be destroyed by now, so it must not
        // run again.
        RecorderOf(zone).onContact = nullptr;
        EXPECT_EQ(TakeContacts(zone), "enter first") << place.x;
    }
}

TEST_F(PhysicsTest, FastShotMeetsThinGatesOnceAndNearestFirst) {
    // The gates are created out of order, and the far three lie between 5.0 and 5.83, within a
    // single step of the shot. The order of the reports must therefore come from the distance
    // along the path.
    Object& far = PlaceGate("far", 5.6f);
    PlaceGate("near", 5.2f);
    PlaceGate("middle", 5.4f);
    PlaceGate("muzzle", 0.3f);
    Object& shot = PlaceShot();
    RecorderOf(shot).startsOnly = true;
    Fire(shot, 10);
    RunFor(0.5f);
    // The gate was already met in flight, so lying on the stopped shot must not enter it a second
    // time.
    far.SetPosition(shot.Position());
    Step();
    EXPECT_EQ(TakeContacts(shot), "enter muzzle, enter near, enter middle, enter far");
}

TEST_F(PhysicsTest, ShotThatStopsJustPastAGateLeavesIt) {
    Object& gate = PlaceGate("gate", 0.3f);
    Fire(PlaceShot(), 0.6f);
    RunFor(0.5f);
    // Enter and exit are both due although the shot passes the gate within its first step and then
    // stays close by.
    EXPECT_EQ(TakeContacts(gate), "enter shot, exit shot");
}

TEST_F(PhysicsTest, PooledShotStopsAtItsFirstHitAndDoesNotSweepBackToTheMuzzle) {
    Object& shot = PlaceShot();
    Object& behind = PlaceGate("behind", 5.5f);
    Object& front = PlaceGate("front", 5.3f);
    // Both gates lie in the path of the same step. Switching the shot off at the first must cancel
    // the hit on the second.
    RecorderOf(shot).onContact = [&] { shot.SetActive(false); };
    Fire(shot, 10);
    RunFor(0.5f);
    EXPECT_EQ(TakeContacts(front), "enter shot");

    shot.SetActive(true);
    // The shot is active again and still lies beyond the gates. The query makes physics take note
    // of it there, which sets up the case below.
    EXPECT_EQ(NameHit({{0, 0, 20}, -FORWARD}), "shot");
    shot.SetPosition({});
    Fire(shot, 10);
    // Three steps cover 2.5 units, short of the gates. A contact here would mean that the jump
    // back to the start had been swept.
    Step(3);
    EXPECT_EQ(TakeContacts(front), "");
    RunFor(0.5f);
    EXPECT_EQ(TakeContacts(front), "enter shot");
    EXPECT_EQ(TakeContacts(behind), "");
}

TEST_F(PhysicsTest, RayFindsTheNearestColliderThatItEnters) {
    // The ray starts inside this box, and a collider is found only where a ray enters it, so the
    // box never hides what lies ahead.
    PlaceBox("around", {}, SOLID);
    Object& gate = PlaceGate("gate", 3);
    PlaceBox("wall", {0, 0, 6});
    Place("ball", {0, 5, 0}, SOLID).SetLocalScale(2).Add<SphereCollider>(0.5f);

    const Ray ahead{{}, FORWARD * 7.f};
    EXPECT_EQ(NameHit(ahead), "gate");
    EXPECT_TRUE(Near(Physics::Raycast(ahead)->point, {0, 0, 2.99f}));
    // The direction has length 7 but the reach counts in world units: 2.9 stops short of the
    // gate's face at 2.99.
    EXPECT_EQ(NameHit(ahead, 2.9f), "");
    EXPECT_EQ(NameHit(ahead, 10, MaskOf(SOLID)), "wall");
    // The ball's radius doubles to 1 with its scale, so its underside is at 5 - 1 = 4.
    EXPECT_FLOAT_EQ(Physics::Raycast({{}, UP})->distance, 4);
    EXPECT_EQ(NameHit({{0, 4.5f, 0}, UP}), "");
    EXPECT_EQ(NameHit({{}, {}}), "");

    gate.SetPosition({0, 0, 9});
    EXPECT_EQ(NameHit(ahead), "wall");
}

TEST_F(PhysicsTest, RayDoesNotSlipBetweenTiles) {
    constexpr float PITCH = 0.45f;
    for (int i = 0; i <= 300; ++i) PlaceBox("screw", {0, 0, i * PITCH}, SOLID, Vec3{PITCH});
    // These rays fall exactly on the seams, where rounding could put the ray just outside both
    // neighbours.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(NameHit({{0, 3, (i + 0.5f) * PITCH}, -UP}), "screw") << i;
}

TEST_F(PhysicsTest, OverlapListsEachTouchedObjectOnce) {
    Object& wall = PlaceBox("wall", {1, 0, 0});
    // A second collider on the same object, which must not list the wall twice.
    wall.Add<SphereCollider>(0.5f);
    Object& gate = PlaceGate("gate", 0);
    Place("off the corner", Vec3{1.4f}, SOLID).Add<SphereCollider>(0.5f);
    EXPECT_EQ(Physics::OverlapBox({}, Vec3{1}), (std::vector<Ref<Object>>{wall, gate}));
    EXPECT_EQ(Physics::OverlapBox({}, Vec3{1}, MaskOf(TARGET)), (std::vector<Ref<Object>>{gate}));
}

TEST_F(PhysicsTest, ForceActsForOneStep) {
    for (Object* object : {&Place("bare", {}, SOLID), &PlaceBox("solid", {})}) {
        Rigidbody& body = Release(*object);
        body.mass = 2;
        body.useGravity = false;
        body.AddForce({240, 0, 0});
        // The force gives 240 / 2 / 60 = 2 units a second in the first step. After 60 steps the
        // speed is still 2 and the way is 2, with and without a collider.
        Step(60);
        EXPECT_TRUE(Near(body.Velocity(), {2, 0, 0})) << object->name;
        EXPECT_TRUE(Near(object->Position(), {2, 0, 0})) << object->name;
    }
}

TEST_F(PhysicsTest, TweenedBodyGathersNoSpeedAndHopsWhenLetGo) {
    for (Object* object : {&Place("bare", {}, SOLID), &PlaceBox("solid", {})}) {
        Rigidbody& body = Release(*object);
        body.releaseVelocity = UP;
        const Tween slide = body.Animate().MoveX(5).Over(1).Eased(Ease::Linear);
        ASSERT_TRUE(RunUntil([&] { return !slide.IsRunning(); }));
        EXPECT_TRUE(Near(object->Position(), {5, 0, 0}, 0.02f)) << object->name;
        Step(2);
        // The slide's 5 units a second are not kept. Of the two steps, gravity shows in one: 1 -
        // 0.1635.
        EXPECT_TRUE(Near(body.Velocity(), {0, 1 - FALL_PER_STEP, 0})) << object->name;
    }
}

TEST_F(PhysicsTest, BodyLandsOnAThinFloorAndFallsOnWhenThatGoes) {
    Object& floor = PlaceFloor();
    Object& ball = Place("ball", {0, 30, 0}, SOLID);
    // The sphere sits 1 above the object's origin, so at rest on a floor at 0 the origin is at 0.1
    // - 1 = -0.9. It lands at about 24.6 units a second, or 0.41 a step, enough to pass ball and
    // floor together in one step unless the path is checked.
    ball.Add<SphereCollider>(0.1f).center = {0, 1, 0};
    Release(ball).bounciness = 0;
    RunFor(8);
    EXPECT_TRUE(Near(ball.Position(), {0, -0.9f, 0}, 0.02f));
    EXPECT_EQ(TakeContacts(ball), "hit floor");
    EXPECT_EQ(TakeContacts(floor), "hit ball");

    floor.SetActive(false);
    RunFor(60);
    const Vec3 lostAt = ball.Position();
    EXPECT_LT(lostAt.y, -100);
    Step();
    // A body that has fallen far out of the world is no longer moved, so its position stays
    // exactly the same.
    EXPECT_EQ(ball.Position(), lostAt);
}

TEST_F(PhysicsTest, BodyFallsUnderAMovingParentAndSurvivesBeingScaledAway) {
    PlaceFloor();
    Object& carrier = Place("carrier", {}, SCENERY).SetLocalScale(2);
    Object& part = PlaceBox("part", {0, 3, 0});
    part.SetParent(carrier);
    Release(part).Animate(carrier).MoveZ(4).Over(3).Eased(Ease::Linear);
    RunFor(3);
    // The part keeps its world size under the doubled parent, rests at half its height and is
    // carried along to z = 4.
    EXPECT_TRUE(Near(part.Position(), {0, 0.5f, 4}, 0.1f));

    RecorderOf(carrier).Animate().Scale(0).Over(0.2f);
    RunFor(1);
    part.SetParent(nullptr);
    RunFor(1);
    // A parent scaled to zero has no inverse, which can yield infinite or undefined positions.
    // Comparisons with NaN are false, so this check catches that as well.
    EXPECT_LT(glm::length(part.Position()), 100);
}

TEST_F(PhysicsTest, NothingHappensAtTimeScaleZero) {
    Object& zone = PlaceBox("zone", {}, TARGET);
    Object& crate = PlaceBox("crate", {});
    Release(crate);
    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(crate.Position(), Vec3{});
    EXPECT_EQ(TakeContacts(zone), "");
    Time::SetScale(1);
    Step();
    EXPECT_LT(crate.Position().y, 0);
    // The overlap existed from the start, but it is reported only once time moves.
    EXPECT_EQ(TakeContacts(zone), "enter crate");
}

// Builds its own engine with the same seed, and so shares no state with an earlier run. The
// positions are copied before the engine goes.
std::pair<std::vector<Vec3>, std::string> TumbleCrates() {
    Engine engine{1};
    SetUpLayers();
    Object& floor = PlaceFloor();
    std::vector<Ref<Object>> crates;
    for (int i = 0; i < 20; ++i) {
        crates.push_back(PlaceBox(std::to_string(i), {i % 3 * 0.4f, 1 + i * 1.1f, i % 2 * 0.3f}));
        Release(*crates.back()).releaseSpin = {90, 0, 40};
    }
    for (int step = 0; step < 240; ++step) engine.Step();
    std::vector<Vec3> places;
    for (const Ref<Object> crate : crates) places.push_back(crate->Position());
    return {places, TakeContacts(floor)};
}

TEST(PhysicsRepeatTest, TwoRunsAreIdentical) {
    const auto first = TumbleCrates();
    // Without a contact the crates might never have collided, and equal results would prove
    // little.
    EXPECT_NE(first.second, "");
    // Exact equality, without a tolerance: the order of contacts and the rounding must repeat as
    // well.
    EXPECT_EQ(TumbleCrates(), first);
}

} // namespace
