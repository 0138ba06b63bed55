/*
 * Checks guns from the volley to the hit: damage, look, flight, spread, piercing, ice, recoil and
 * the pools that take shots back. GunTest fires a gun that stands still, so distances are exact
 * and a test can place targets on its line. CarriedGunsTest builds on it with a runner who carries
 * three guns down the track. Shots are found by searching the scene for live projectiles, and an
 * enemy's bullets come from a muzzle that belongs to the level. Configuration has to be set before
 * the launch.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/guns/gun.h"
#include "content/guns/gun_parts.h"
#include "content/guns/muzzle.h"
#include "content/track_layout.h"
#include "core/level_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/spline_follower.h"
#include "engine/widgets/image.h"
#include "plinko/plinko_end_box_controller.h"
#include "runner/gates/gate_controller.h"
#include "runner/gates/runner_buff_gate_controller.h"
#include "runner/guns/gun_controller.h"
#include "runner/guns/model_list.h"
#include "runner/guns/shooter.h"
#include "runner/guns/throwable.h"
#include "runner/guns/throwable_pool_manager.h"
#include "runner/obstacles/obstacle_controller.h"
#include "runner/player_controller.h"
#include "runner/stickmen/gate_stickman_controller.h"
#include "runner/stickmen/stickman_controller.h"
#include "runner/targets/ball_target_controller.h"
#include "support/game_test.h"
#include "workshop/take_apart/level_fill_gate.h"

namespace {

constexpr Vec3 FIRING_POSITION{0, 1.4f, 200};
constexpr float RANGE = 20;

// Buff levels, where 0 stands for a buff that the gun does not have. Designated initialisers must
// follow this order of fields.
struct Buffs {
    int grenade = 0, ice = 0, piercing = 0, spread = 0;
};

// A gun that stands still on the shooting half.
class GunTest : public GameTest {
protected:
    void LaunchWithGun() {
        LaunchAtLevel(2);
        // The gun hangs from a stand, so its local position shows the recoil alone, and moving the
        // stand shifts the gun without disturbing that.
        const Ref<Object> stand = Object::Instantiate([](Object&) {}, {.position = FIRING_POSITION});
        gun = Object::Instantiate(BuildGun, {.parent = stand})->Get<GunController>();
        gun->CreateGun(0, 0, 0, 0, 0, nullptr);
    }

    // Returns all that is in the air.
    std::vector<Ref<Throwable>> Fire(Buffs buffs = {}) {
        gun->Shoot(buffs.grenade, buffs.ice, buffs.piercing, buffs.spread);
        return Flying();
    }

    void FireAndWait(Buffs buffs = {}) {
        Fire(buffs);
        WaitForShots();
    }

    void WaitForShots() {
        // Two seconds are enough for both kinds of shot: a grenade is in the air for one, and a
        // bullet covers its range sooner.
        EXPECT_TRUE(RunUntil([] { return Flying().empty(); }, 2));
    }

    static std::vector<Ref<Throwable>> Flying() {
        auto shots = Scene::Root().GetAllInChildren<Throwable>();
        // A shot that has landed stays in the scene, switched off in its pool, so the search finds
        // it too and it has to be dropped from the list.
        std::erase_if(shots, [](Ref<Throwable> shot) { return !shot->IsLive(); });
        return shots;
    }

    // The scales of the effects that play by themselves, oldest first.
    static std::vector<float> EffectScales() {
        std::vector<float> scales;
        for (const auto effect : Scene::Root().GetAllInChildren<ParticleSystem>()) {
            if (effect->oneShot) scales.push_back(effect->GetObject().LocalScale().x);
        }
        return scales;
    }

    // On the gun's line, that far ahead of it.
    Ref<Object> PlaceAhead(float distance, const std::string& fields) {
        return Place(fmt::format(R"({{"z": {}, {}}})", FIRING_POSITION.z + distance, fields));
    }

    Ref<BallTargetController> PlaceCob(float distance) {
        return PlaceAhead(distance, R"("piece": "corn_cob", "balls": 20)")->Get<BallTargetController>();
    }

    // One bullet from a muzzle that belongs to the level.
    static Ref<Throwable> FireEnemyBullet(Vec3 from, Vec3 direction) {
        // The holder is a child of the level, so the muzzle goes when the level is unloaded. Its
        // rotation sets the direction of the shot.
        const Ref<Object> holder =
            Object::Instantiate([](Object& object) { AddEnemyMuzzle(object); },
                                {LevelManager::instance->currentLevel, from, LookRotation(direction)});
        holder->GetInChildren<Shooter>()->ShootStickman(1, RANGE, 20);
        // Takes the last live projectile in the scene for the new one, so call it with no other
        // shots in the air.
        return Flying().back();
    }

    // Moves with the recoil, so read it before firing.
    Vec3 Mouth() const { return gun->Shooters[0]->GetObject().Position(); }

    Ref<GunController> gun;
};

TEST_F(GunTest, BuffsSetAShotsDamageAndLook) {
    struct Case {
        Buffs buffs;
        float damage;
        // A pointer to the member that holds the expected model, which lets one table name a
        // different model for each case.
        Ref<Object> Throwable::*look;
    };
    LaunchWithGun();
    gun->totalDamage = 3;
    // One projectile serves them all in turn, and must keep nothing from its last flight.
    for (const Case& c :
         {Case{{.grenade = 2, .ice = 1}, 7.2f, &Throwable::IceGrenadeModel},
          Case{{.grenade = 6, .piercing = 1}, 12, &Throwable::GrenadeModel},
          Case{{.ice = 3}, 4.8f, &Throwable::IceBulletModel}, Case{{}, 3, &Throwable::BulletModel}}) {
        SCOPED_TRACE(c.damage);
        const auto shots = Fire(c.buffs);
        ASSERT_EQ(shots.size(), 1u);
        const Throwable& shot = *shots[0];
        EXPECT_FLOAT_EQ(shot.Damage(), c.damage);
        for (const Ref<Object> model : shot.GetObject().Children()) {
            // Just the chosen model may be visible, joined by the piercing model when that buff is
            // on.
            const bool belongs =
                model == shot.*c.look || (model == shot.PiercingModel && c.buffs.piercing > 0);
            EXPECT_EQ(model->IsLive(), belongs) << model->name;
        }
        // The projectile has to be back in its pool before the next case, or a second one would be
        // made and the count at the end would be 2.
        WaitForShots();
    }
    EXPECT_EQ(Scene::Root().GetAllInChildren<Throwable>().size(), 1u);
}

TEST_F(GunTest, AShotThatMissesFliesItsRangeAndEndsSilently) {
    LaunchWithGun();
    const Vec3 start = Mouth();
    const int vibrations = haptics.count;
    const Ref<Throwable> shot = Fire()[0];
    // Half of the range of 20 in 15 steps, and the rest in the next 15.
    Step(15);
    EXPECT_TRUE(Near(shot->GetObject().Position(), start + FORWARD * 10.f));
    Step(15);
    EXPECT_TRUE(Near(shot->GetObject().Position(), start + FORWARD * RANGE));
    // A miss has to give the projectile back to its pool, just as a hit does, but without a
    // vibration.
    EXPECT_TRUE(shot->InPool);
    EXPECT_EQ(haptics.count, vibrations);
}

TEST_F(GunTest, AGrenadeArcsForASecondAndItsExplosionHarmsNothing) {
    LaunchWithGun();
    const Vec3 start = Mouth(), landing{0, 0.4f, start.z + RANGE};
    // The cob stands 1.5 beyond the landing point. PlaceCob measures from the firing position and
    // not from the mouth, hence the subtraction.
    const auto justBeyond = PlaceCob(landing.z + 1.5f - FIRING_POSITION.z);
    const Ref<Throwable> shot = Fire({.grenade = 3})[0];
    Step(30);
    // Halfway along, the grenade is 2.6 above the middle of the straight line from mouth to
    // landing.
    EXPECT_TRUE(Near(shot->GetObject().Position(), (start + landing) / 2.f + UP * 2.6f));
    Step(30);
    EXPECT_TRUE(Near(shot->GetObject().Position(), landing));
    EXPECT_TRUE(shot->InPool);
    // There is one explosion, scaled to 1.4 at grenade level 3, and a second later its object is
    // gone as well.
    EXPECT_THAT(EffectScales(), testing::ElementsAre(testing::FloatEq(1.4f)));
    RunFor(1);
    EXPECT_THAT(EffectScales(), testing::IsEmpty());
    EXPECT_EQ(justBeyond->RemainingHealth(), 20);
}

TEST_F(GunTest, SpreadFansOutThreeShotsWhichGoBackToTheirOwnPools) {
    LaunchWithGun();
    // A higher level narrows the fan, from 20 degrees to either side down to 5.
    for (const auto& [level, angle] : {std::pair{1, 20.f}, {6, 5.f}}) {
        std::vector<float> headings;
        for (const auto shot : Fire({.spread = level})) {
            const Vec3 way = shot->GetObject().Forward();
            // With x before z, a shot straight down the track has heading 0 and one to the right a
            // positive heading.
            headings.push_back(glm::degrees(std::atan2(way.x, way.z)));
        }
        EXPECT_THAT(headings, testing::Pointwise(testing::FloatNear(0.01f), {0.f, angle, -angle}));
        RunFor(1);
        // Each shooter has its own pool. One resting shot and none taken in each of them means
        // that no shot went back to a neighbour's pool, and the second volley shows that they are
        // used again.
        for (const auto pool : gun->GetObject().GetAllInChildren<ThrowablePoolManager>()) {
            EXPECT_EQ(pool->ThrowablePool.RestingCount(), 1);
            EXPECT_EQ(pool->ThrowablePool.TakenCount(), 0);
        }
    }
}

TEST_F(GunTest, ListsShorterThanTheBuffLevelGiveTheirLastEntry) {
    config["gun_grenade_damage_multiplier"] = R"("2,3")";
    config["gun_ice_damage_multiplier"] = R"("1.5")";
    config["gun_spread_buff_angles"] = R"("40,30")";
    config["gun_piercing_shot_amounts"] = R"("1")";
    LaunchWithGun();
    const std::vector cobs{PlaceCob(4), PlaceCob(7), PlaceCob(10)};
    // Level 6 is past the end of these four lists, so their last entries apply: a factor of 3 for
    // the grenade times 1.5 for the ice makes 4.5 damage. One pierce takes the shot through the
    // first cob into the second, and the third stays whole.
    FireAndWait({6, 6, 6, 6});
    EXPECT_NEAR(gun->Shooters[1]->GetObject().LocalEuler().y, 30, 0.01);
    EXPECT_EQ(cobs[1]->RemainingHealth(), 20 - 4.5f);
    EXPECT_EQ(cobs[2]->RemainingHealth(), 20);
}

TEST_F(GunTest, APiercingShotHitsEachTargetOnceUntilItsPiercesAreSpent) {
    LaunchWithGun();
    const std::vector cobs{PlaceCob(4), PlaceCob(7), PlaceCob(10), PlaceCob(13), PlaceCob(16)};
    FireAndWait({.piercing = 3});
    // Three pierces carry the shot through three cobs and it ends in the fourth, so the fifth
    // keeps its 20. Losing exactly 1 shows that no cob was hit twice on the way through.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cobs[i]->RemainingHealth(), i < 4 ? 19 : 20) << i;
    // One effect for each pierce; the hit that ends the flight adds none of this kind.
    EXPECT_THAT(EffectScales(), testing::ElementsAre(1.2f, 1.2f, 1.2f));

    RunFor(1);
    // The same projectile flies again without the buff. It has to stop at the first cob, although
    // it has hit that one before and was able to pierce then.
    FireAndWait();
    EXPECT_EQ(cobs[0]->RemainingHealth(), 18);
    EXPECT_EQ(cobs[1]->RemainingHealth(), 19);
}

TEST_F(GunTest, EvenTheSmallestBallTargetStopsAGrenadeAtTheTopOfItsArc) {
    for (const char* kind : {"corn_cob", "knife_rack"}) {
        SCOPED_TRACE(kind);
        LaunchWithGun();
        // Ten ahead is half the range, where a grenade flies highest, and a single ball makes the
        // target as low as it can be.
        const auto target = PlaceAhead(10, fmt::format(R"("piece": "{}", "balls": 1)", kind));
        FireAndWait({.grenade = 1});
        EXPECT_EQ(target->Get<BallTargetController>()->RemainingHealth(), 0);
    }
}

TEST_F(GunTest, TheRecoilIsOverByTheNextVolley) {
    LaunchWithGun();
    const float interval = Controller().CalculateShootTime();
    const Object& object = gun->GetObject();
    Fire();
    // A third of the way to the next volley the gun is pushed back by 0.3 and tipped up by 10
    // degrees, which reads as 350.
    RunFor(interval / 3);
    EXPECT_NEAR(object.LocalPosition().z, -0.3, 0.02);
    EXPECT_NEAR(object.LocalEuler().x, 350, 0.5);
    RunFor(interval * 2 / 3);
    // One step more, because the two waits may fall just short of the full interval once they are
    // rounded to steps.
    Step();
    EXPECT_TRUE(Near(object.LocalPosition(), {}));
    EXPECT_TRUE(Near(object.Forward(), FORWARD));
}

TEST_F(GunTest, ItShowsThePartsThatItHasAndFiresFromItsBarrel) {
    LaunchWithGun();
    // Replaces the parts of the gun made at launch. The kind given as NONE must show nothing, not
    // the part it had before.
    gun->CreateGun(1, ModelList::NONE, 7, 3, 0, nullptr);
    std::vector<Mesh> shown;
    for (const auto model : gun->GetObject().GetAllInChildren<MeshRenderer>()) {
        // Transparent meshes are left out, since they are not parts of the gun.
        if (model->IsLive() && !model->transparent) shown.push_back(model->mesh);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre(GunPartMesh(MergeItemType::Body, 1),
                                                     GunPartMesh(MergeItemType::Barrel, 7),
                                                     GunPartMesh(MergeItemType::Mag, 3)));
    // The shot has to start at the mouth of barrel 7, so the muzzle must have moved along with the
    // change of parts.
    EXPECT_TRUE(Near(Fire()[0]->GetObject().Position(), FIRING_POSITION + GunMuzzle(7)));
}

TEST_F(GunTest, ABulletThatOutlivesItsPoolFinishesItsFlightAndIsGone) {
    LaunchWithGun();
    const Ref<Throwable> bullet = FireEnemyBullet(FIRING_POSITION, FORWARD);
    // Removes the muzzle while its bullet is in the air. At speed 20 the bullet needs one second
    // for its range, so it must exist after 0.5 seconds and be destroyed after 1.1, having no pool
    // to return to.
    Controller().UnloadCurrentLevel();
    RunFor(0.5f);
    EXPECT_TRUE(bullet);
    RunFor(0.6f);
    EXPECT_FALSE(bullet);
}

TEST_F(GunTest, EachThingOnTheRoadTakesAShotAndSomeTakeAnEnemysBullet) {
    const auto gateValue = [](Object& piece) { return piece.Get<GateController>()->GetBuffAmount(); };
    const auto health = [](Object& piece) { return piece.Get<ObstacleController>()->CurrentHealth(); };
    const auto balls = [](Object& piece) { return piece.Get<BallTargetController>()->RemainingHealth(); };
    const auto meter = [](Object& piece) { return piece.Get<LevelFillGate>()->fillArea->fillAmount; };
    const auto star = [](Object& piece) {
        return piece.Get<RunnerBuffGateController>()->GateStars[0]->fillRate;
    };
    // Four points fill a meter or a star, so a shot of 1 damage shows as 0.25.
    config["gun_part_gate_controller_new_needed_count_amounts"] = config["skill_gate_healths"] = R"("4,4")";
    struct Case {
        const char* fields;
        std::function<float(Object&)> measure;
        float afterShot, afterBullet;
    };
    // Gates, meters and ball targets also react to an enemy's bullet, while the wall, the ball
    // stack and the stickman keep the value that the shot left them.
    for (const Case& c : {Case{R"("piece": "gate", "stat": "range", "value": 5)", gateValue, 6, 7},
                          Case{R"("piece": "skill_gate", "buff": "ice")", star, 0.25f, 0.5f},
                          Case{R"("piece": "part_gate", "part": "body")", meter, 0.25f, 0.5f},
                          Case{R"("piece": "take_apart", "needs": [4])", meter, 0.25f, 0.5f},
                          Case{R"("piece": "wall", "health": 5)", health, 4, 4},
                          Case{R"("piece": "ball_stack", "health": 20, "balls": 4)", health, 4, 4},
                          Case{R"("piece": "stickman", "health": 5)", health, 4, 4},
                          Case{R"("piece": "corn_cob", "balls": 5)", balls, 4, 3},
                          Case{R"("piece": "knife_rack", "balls": 5)", balls, 4, 3}}) {
        SCOPED_TRACE(c.fields);
        LaunchWithGun();
        const Ref<Object> piece = PlaceAhead(10, c.fields);
        // Stands behind the piece to catch a shot that ought to have stopped there.
        const auto behind = PlaceCob(15);
        Fire();
        RunFor(1);
        EXPECT_EQ(c.measure(*piece), c.afterShot);
        EXPECT_EQ(behind->RemainingHealth(), 20);

        // Starts between the piece at 10 and the cob at 15 and flies back, so it meets the piece
        // from behind and cannot touch the cob.
        FireEnemyBullet(FIRING_POSITION + FORWARD * 13.f, -FORWARD);
        RunFor(1);
        EXPECT_EQ(c.measure(*piece), c.afterBullet);
    }
}

TEST_F(GunTest, AGateStickmanTakesAPierceOrAnEnemysBullet) {
    for (const auto& [kind, isEnemy] :
         {std::pair{"hitter", false}, {"hitter", true}, {"pusher", false}, {"pusher", true}}) {
        SCOPED_TRACE(testing::Message() << kind << (isEnemy ? ", bullet" : ", shot"));
        LaunchWithGun();
        const std::string fields =
            fmt::format(R"("piece": "gate", "stat": "range", "value": 5, "stickman": "{}")", kind);
        const auto gate = PlaceAhead(10, fields)->Get<GateController>();
        const auto behind = PlaceCob(15);
        const auto stickman = Find<GateStickmanController>();
        const Vec3 inLine = FIRING_POSITION + RIGHT * stickman->GetObject().Position().x;
        // The stickman stands to one side, so the stand is moved over to bring gun and stickman
        // into line.
        gun->GetObject().Parent()->SetPosition(inLine);
        if (isEnemy) {
            FireEnemyBullet(inLine, FORWARD);
        } else {
            Fire({.piercing = 1});
        }
        WaitForShots();
        EXPECT_TRUE(stickman->IsDead());
        // The gun's shot spends its one pierce on the stickman and goes on to raise the gate from
        // 5 to 6. The enemy's bullet has none and ends at the stickman.
        EXPECT_EQ(gate->GetBuffAmount(), isEnemy ? 5 : 6);
        EXPECT_EQ(behind->RemainingHealth(), 20);
    }
}

TEST_F(GunTest, OnlyIceFreezesGatesAndStickmen) {
    LaunchWithGun();
    const auto stickman = PlaceAhead(6, R"("piece": "stickman", "health": 50)")->Get<StickmanController>();
    const auto gate =
        PlaceAhead(12, R"("piece": "gate", "stat": "range", "value": 1)")->Get<GateController>();
    // The shot without ice comes first, since a target frozen earlier would spoil the check. The
    // pierce takes each shot through the stickman at 6 to the gate at 12.
    for (const int ice : {0, 1}) {
        FireAndWait({.ice = ice, .piercing = 1});
        EXPECT_EQ(stickman->IsFrozen(), ice > 0);
        EXPECT_EQ(gate->IsFrozen(), ice > 0);
    }
}

// The runner, on the shooting half with three guns.
class CarriedGunsTest : public GunTest {
protected:
    void SetUp() override {
        LaunchAtLevel(2);
        StartLevel();
        player = Controller().playerController;
        // The start is given as a fraction of the track, so the distance of 200 is divided by its
        // length.
        player->SetPlayerStartPosition(FIRING_POSITION.z / Track::LENGTH);
        for (int i = 0; i < 3; ++i) player->ActivateGun({0, 0, 0, 0, 10}, i);
        Controller().StartShootingPhase();
    }

    // Indices follow the guns carried at present, so they shift when one is dropped; at() throws
    // if there is no such gun.
    GunController& Gun(int index) const { return *player->CarriedGuns().at(index)->Get<GunController>(); }

    Ref<PlayerController> player;
};

TEST_F(CarriedGunsTest, VolleysEmptyATargetAndOnlyAnEnemysBulletSlowsTheRunner) {
    const auto cob = PlaceAhead(25, R"("piece": "corn_cob", "balls": 6)")->Get<BallTargetController>();
    const auto isSlowed = [&] { return player->follower->followSpeed == 1; };
    // Expected to run its full 2.2 seconds, which also gives the volleys time to empty the cob. A
    // slowdown in that time would mean that the target had touched the runner.
    EXPECT_FALSE(RunUntil(isSlowed, 2.2f));
    EXPECT_EQ(cob->RemainingHealth(), 0);
    EXPECT_TRUE(RunUntil([&] { return !cob; }, 1));

    const Ref<Throwable> bullet =
        FireEnemyBullet(player->GetObject().Position() + Vec3{0, 1.4f, 10}, -FORWARD);
    EXPECT_TRUE(RunUntil(isSlowed, 1));
    EXPECT_TRUE(bullet->InPool);
}

TEST_F(CarriedGunsTest, EveryBallShotOffEitherTargetBecomesACoinInTheEndBox) {
    PlaceAhead(25, R"("piece": "corn_cob", "balls": 4)");
    PlaceAhead(60, R"("piece": "knife_rack", "balls": 5)");
    // Long enough for the runner to shoot both targets empty and for the band to bring the 4 + 5
    // balls to the box.
    RunFor(16);
    EXPECT_EQ(Controller().plinkoEndBoxController->EnteredCollectables().size(), 9u);
}

TEST_F(CarriedGunsTest, RidingThroughTheDoubleHandGateDoublesTheGunsOnce) {
    const auto gate = PlaceAhead(25, R"("piece": "double_hand_gate")")->Get<GateController>();
    RunFor(4);
    // The gate has to be raised above 0 by shots, so the message tells a miss apart from a fault
    // in the gate itself.
    EXPECT_GT(gate->GetBuffAmount(), 0) << "No shot reached it";
    EXPECT_TRUE(gate->IsDeactivated());
    // Three guns become six, and one reported reward shows that the gate paid out a single time.
    EXPECT_EQ(player->CarriedGuns().size(), 6u);
    EXPECT_EQ(analytics.Count("popup_rw_successful"), 1);
}

TEST_F(CarriedGunsTest, AClaimedGloveIsWornAtOnceOnTheOuterGuns) {
    Controller().ClaimGloveOffer();
    // The outer guns are the first with its left hand and the last with its right. The other four
    // hands of the three guns stay hidden.
    EXPECT_EQ(Gun(0).LeftHandSkins->Shown(), 1);
    EXPECT_EQ(Gun(2).RightHandSkins->Shown(), 1);
    for (const Ref<Object> hand : {Gun(0).RightHand, Gun(1).LeftHand, Gun(1).RightHand, Gun(2).LeftHand}) {
        EXPECT_FALSE(hand->IsLive());
    }
}

TEST_F(CarriedGunsTest, AGunDroppedInItsRecoilFallsWhereItIs) {
    // A shot in the air means that the recoil has just begun, so the drop interrupts it.
    ASSERT_TRUE(RunUntil([] { return !Flying().empty(); }));
    // Keeps the object itself, because after the drop Gun(1) is a different gun.
    const Ref<Object> dropped = Gun(1).GetObject();
    const Vec3 place = dropped->Position();
    Gun(1).DropGun();
    RunFor(1);
    // It falls straight down to -2 in world space and keeps its x and z, although the runner who
    // carried it rides on.
    EXPECT_TRUE(Near(dropped->Position(), {place.x, -2, place.z}));
    EXPECT_EQ(player->CarriedGuns().size(), 2u);
    EXPECT_EQ(audio.Count("WeaponDrop"), 1);
}

} // namespace
