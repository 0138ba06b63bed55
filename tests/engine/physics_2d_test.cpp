/*
 * Checks the flat physics that coins use: colliders act in their object's own plane at some depth
 * z, and rigid bodies fall, collide and stop there. Scenes are built from coins, which have a
 * body, and walls, which have a collider alone and stay where they are put. A contact recorder
 * notes what the coins hit. Several expected numbers are worked out from steps of 1/60 s.
 */
#include "engine/physics/physics_2d.h"

#include "engine/scene/scene.h"
#include "support/contact_recorder.h"
#include "support/engine_test.h"

namespace {

constexpr float COIN_RADIUS = 0.2f;

Object& PlaceCoin(Vec3 position) {
    Object& coin = Scene::Root().AddChild("coin", position);
    coin.Add<CircleCollider2D>(COIN_RADIUS);
    coin.Add<Rigidbody2D>();
    return coin;
}

// The wall hangs under the parent, so moving, turning or switching the parent takes it along.
Object& AddWall(Object& parent, const std::string& name, Vec3 position, Vec2 size) {
    Object& wall = parent.AddChild(name, position);
    wall.Add<BoxCollider2D>(size);
    return wall;
}

using Physics2DTest = EngineTest;

TEST_F(Physics2DTest, BoxHoldsCoinsBornAtOnePointUntilItsLidOpens) {
    constexpr float SIDE = 9, THIN = 0.05f;
    Object& box = Scene::Root().AddChild("box");
    Object& lid = AddWall(box, "lid", {0, -SIDE / 2, 0}, {SIDE, THIN});
    AddWall(box, "top", {0, SIDE / 2, 0}, {SIDE, THIN});
    for (const float x : {-SIDE / 2, SIDE / 2}) AddWall(box, "side", {x, 0, 0}, {THIN, SIDE});
    // The step lets physics see the box at its first place, so the move that follows tests whether
    // the walls come along with their parent.
    Step();
    box.SetPosition({0, -26, 430});

    std::vector<Ref<Object>> coins;
    while (coins.size() < 400) {
        // Eight coins share one point and overlap completely, so the solver has to push them apart
        // without forcing any through the thin walls.
        for (int i = 0; i < 8; ++i) coins.push_back(PlaceCoin({0, -23, 430}));
        Step(4);
    }
    RunFor(10);
    for (const Ref<Object> coin : coins) {
        // Clamping to the box changes nothing for a point that is inside it, so equality means the
        // coin is still in.
        ASSERT_TRUE(Near(glm::clamp(box.ToLocal(coin->Position()), -SIDE / 2, SIDE / 2),
                         box.ToLocal(coin->Position())));
        ASSERT_EQ(coin->Position().z, 430);
        // Exactly zero, so the pile must have come to rest and not merely be slow.
        ASSERT_EQ(glm::length(coin->Get<Rigidbody2D>()->Velocity()), 0);
    }

    lid.Get<Collider2D>()->SetEnabled(false);
    RunFor(4);
    for (const Ref<Object> coin : coins) ASSERT_LT(coin->Position().y, lid.Position().y);
}

TEST_F(Physics2DTest, BoardTurnedToFaceTheOtherWayIsMirrored) {
    Object& board = Scene::Root().AddChild("board").SetLocalEuler({0, 180, 0});
    // Rises towards the board's own right, which is the world's left.
    AddWall(board, "ramp", {3, 0, 0}, {4, 0.1f}).SetLocalEuler({0, 0, 30});
    Object& coin = PlaceCoin({-3, 1, 0}).SetLocalEuler({0, 180, 0});
    RunFor(1.2f);
    // Half a turn about y brings the ramp to x = -3 and makes it fall towards the world's right.
    // If the mirroring were ignored, the coin would roll left.
    EXPECT_GT(coin.Position().x, -2.5f);
    EXPECT_TRUE(Near(coin.Forward(), -FORWARD));
}

TEST_F(Physics2DTest, SwellingPegIsHitOnce) {
    Object& peg = AddWall(Scene::Root(), "peg", {}, {1, 1});
    Object& coin = PlaceCoin({0, 0.8f, 0});
    coin.Add<ContactRecorder>();
    RunFor(0.5f);
    RecorderOf(coin).Animate(peg).Scale(1.2f).Over(1).Eased(Ease::Linear);
    RunFor(1.5f);
    EXPECT_EQ(TakeContacts(coin), "hit peg");
    // The peg's top rises from 0.5 to 0.6 and pushes the coin all the way. That is one lasting
    // contact, so it is reported once.
    EXPECT_NEAR(coin.Position().y, 0.6f + COIN_RADIUS, 0.02f);
}

TEST_F(Physics2DTest, CoinSwitchedOffByOneContactMissesTheOther) {
    // The two boxes meet at x = 0, right under the coin, so it touches both in the same step.
    for (const float x : {-0.5f, 0.5f}) AddWall(Scene::Root(), "bag", {x, 0, 0}, {1, 1});
    Object& coin = PlaceCoin({0, 1, 0});
    coin.Add<ContactRecorder>().onContact = [&] { coin.Get<Collider2D>()->SetEnabled(false); };
    RunFor(1);
    EXPECT_EQ(TakeContacts(coin), "hit bag");
    EXPECT_LT(coin.Position().y, -1);
}

TEST_F(Physics2DTest, CoinCarriedThroughAPipeIsThrownWithItsOwnMass) {
    Object& coin = PlaceCoin({});
    Rigidbody2D& body = *coin.Get<Rigidbody2D>();
    body.mass = 2;
    // The fall gives the body speed that must not come back when the ride ends.
    RunFor(0.5f);
    coin.Get<Collider2D>()->SetEnabled(false);
    const Tween ride = body.Animate().Move({4, 3, 1}).Over(1).Eased(Ease::Linear).Then([&] {
        body.AddForce({240, 0});
        coin.Get<Collider2D>()->SetEnabled(true);
    });
    ASSERT_TRUE(RunUntil([&] { return !ride.IsRunning(); }));
    Step(6);
    // The force acts for one step: 240 / 2 / 60 = 2. Six steps of gravity give -9.81 * 6 / 60 =
    // -0.981, and the drop adds up to 9.81 * 21 / 3600 = 0.057, from 3 to 2.943.
    EXPECT_TRUE(Near({body.Velocity(), 0}, {2, -0.981f, 0}));
    EXPECT_TRUE(Near(coin.Position(), {4.2f, 2.943f, 1}));
}

TEST_F(Physics2DTest, RayMeetsEnabledCollidersInTheirOwnPlanes) {
    constexpr int BAG_LAYER = 20;
    Object& slot = AddWall(Scene::Root(), "slot", {4, 0, 0}, {1, 1});
    Object& bag = AddWall(Scene::Root(), "bag", {2, 0, 2}, {1, 1});
    bag.layer = BAG_LAYER;
    // The ray crosses z = 2 at x = 2, where the bag is, and z = 0 at x = 4, where the slot is.
    const Ray ray{{0, 0, 4}, {1, 0, -1}};
    EXPECT_EQ(Physics2D::IntersectRay(ray, ALL_LAYERS), Ref<Object>{bag});
    EXPECT_EQ(Physics2D::IntersectRay(ray, ~MaskOf(BAG_LAYER)), Ref<Object>{slot});
    EXPECT_FALSE(Physics2D::IntersectRay({ray.origin, -ray.direction}, ALL_LAYERS));

    bag.Get<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::IntersectRay(ray, ALL_LAYERS), Ref<Object>{slot});
    // The slot now spans 4.5 to 5.5 and the ray still crosses its plane at 4. No step lies between
    // the move and the query, so the query itself must notice the change.
    slot.SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics2D::IntersectRay(ray, ALL_LAYERS));
}

} // namespace
