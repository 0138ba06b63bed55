/*
 * Reads a stickman entry of a level and turns it into a piece that can later build the enemy.
 * ReadStickman gathers the fields into an Enemy, rejects a shooter that stands too near the merge
 * stop, and hands a copy to the build function. BuildEnemy then fills the controller and hangs the
 * figure, health bar, gun and ice block on the same object. The settings go in first because
 * AddGun reads them back from the controller.
 */
#include "content/stickmen/enemy_stickman.h"

#include <fmt/core.h>

#include "content/guns/gun_parts.h"
#include "content/guns/muzzle.h"
#include "content/obstacles/obstacle_parts.h"
#include "content/palette.h"
#include "content/sound_cues.h"
#include "content/stickmen/figure.h"
#include "content/track_layout.h"
#include "runner/guns/shooter.h"
#include "runner/stickmen/stickman_controller.h"

using namespace Shapes;

namespace {

constexpr float SIZE = 1.3f;
constexpr StickmanLook IDLER{"idler", Color::Hex(0xFFB61F), Color::WHITE, SIZE, 0.24f, Poses::OfIdler};
constexpr StickmanLook SHOOTER{"shooter", Color::Hex(0xFF3B55), Color::WHITE, SIZE, 0.24f, Poses::OfShooter};

constexpr Vec2 BODY{1.8f, 1};
// A figure is modelled facing +z, the way the runner travels, so an enemy needs half a turn to
// face him.
constexpr Vec3 ABOUT_FACE{0, 180, 0};

struct Enemy {
    float health;
    bool shoots;
    float shotInterval;
    int movement, growthPeriod;
    float growthAmount;
};

void AddHealthBar(StickmanController& stickman) {
    constexpr Vec2 BAR{1.9f, 0.28f};
    constexpr float RIM = 0.14f;
    Object& bar = stickman.GetObject().AddChild("Health Bar", UP * 5.1f);
    // BAR + RIM adds 0.14 to both width and height, so the ink is 2.04 by 0.42 and shows 0.07 on
    // each side of the filler.
    AddWorldImage(bar, Sprite::RoundedBox(0.2f), BAR + RIM, {}, Palette::INK);
    stickman.Filler = AddWorldImage(bar, Sprite::RoundedBox(0.13f), BAR, {}, Palette::GOOD);
    stickman.healthText = AddWorldText(bar, "", 1.3f, UP * 0.8f);
    stickman.SliderParent = bar;
}

void AddGun(StickmanController& stickman, const Figure& figure) {
    constexpr int LEVEL = 1;
    Object& grip = figure.rightHand.AddChild("Gun").SetLocalEuler({90, 0, 0}).SetLocalScale(0.75f);
    AddModel(grip, "Model", WholeGunMesh(LEVEL), -GUN_GRIP, Surface::Glossy);
    stickman.GunModel = grip;
    // An idler carries the gun model too, but gets no muzzle, so StickmanShooter stays unset for
    // him.
    if (!stickman.CanStickmanShoot) return;
    // It is not on his arm: how he happens to be posed must not change where he shoots.
    stickman.StickmanShooter = AddEnemyMuzzle(stickman.GetObject(), {-0.2f, 2, -1.8f});
    // The muzzle hangs on the stickman's object, not on the turned figure, so it needs the half
    // turn of its own.
    stickman.StickmanShooter->GetObject().SetLocalEuler(ABOUT_FACE);
}

Shape IceShape() {
    // The shard is tilted and pushed out from the axis first, so that Around(5) can repeat it in a
    // ring, 72 degrees apart.
    const Shape shard = Cone(0.42f, 0, 1.5f, 4).At(UP * 0.6f).Turned({22, 0, 0}).At(FORWARD * 1.15f);
    const Shape block = Lathe({{1.1f, 0}, {1.45f, 2.7f}, {0.85f, 3.7f}, {0, 3.95f}}, 6);
    return Shape{block, shard.Around(5)}.Scaled(1.15f).Faceted().Graded(Color::Hex(0x4FB8FF),
                                                                        Color::Hex(0xF0FAFF));
}

void AddIceBlock(StickmanController& stickman) {
    MeshRenderer& ice =
        AddModel(stickman.GetObject(), "Ice", SharedMesh("stickman ice", IceShape), {}, Surface::Glossy);
    ice.transparent = true;
    stickman.IceBlock = ice.GetObject();
    stickman.IceBlock->Add<BlendShape>().reshape = [](Object& block, float melted) {
        // At 0 the block has its full size and at 1 it is a puddle 0.02 high; halfway it is 0.9
        // wide and 0.51 high.
        block.SetLocalScale(glm::mix(Vec3{1}, Vec3{0.8f, 0.02f, 0.8f}, melted));
    };
}

void BuildEnemy(Object& object, const Enemy& enemy) {
    auto& stickman = object.Add<StickmanController>();
    stickman.maxHealth = enemy.health;
    stickman.CanStickmanShoot = enemy.shoots;
    stickman.stickmanShootCD = enemy.shotInterval;
    stickman.stickmanMovement = enemy.movement;
    stickman.HealthIncreasePeriod = enemy.growthPeriod;
    stickman.HealthIncreaseAmount = enemy.growthAmount;

    const Figure figure = AddFigure(object, enemy.shoots ? SHOOTER : IDLER);
    figure.object.SetLocalEuler(ABOUT_FACE);
    stickman.StickmanAnimator = figure.animator;
    stickman.items = figure.items;
    AddObstacleBody(stickman, BODY);
    FlinchWhenHit(stickman, figure.object);
    PlaySoundOn(stickman.OnDamaged, stickman, "Bop");
    AddHealthBar(stickman);
    AddGun(stickman, figure);
    AddIceBlock(stickman);
}

// Bullets would fly through the workbench, and one that hit the runner before the merge stop would leave it
// riding at the speed of the shooting half.
void CheckOutOfRangeOfMergeStop(const Enemy& enemy, float z) {
    // One who slides towards the runner fires from up to SLIDE_DISTANCE nearer, so he must stand
    // that much further off. Movement is a set of flags, hence the bit test.
    const float approach = enemy.movement & Movement::MinusZ ? StickmanController::SLIDE_DISTANCE : 0;
    const float nearest = Track::SHOOTING_HALF_START + StickmanController::BULLET_RANGE + approach;
    if (enemy.shoots && z < nearest)
        throw LevelError{fmt::format("this shooter must stand at z {} or beyond", nearest)};
}

} // namespace

Piece ReadStickman(Fields& fields) {
    const Enemy enemy{.health = fields.Positive("health", 5),
                      .shoots = fields.Choice<bool>("kind", {{"idle", false}, {"shooter", true}}, false),
                      .shotInterval = fields.Positive("interval", 1.5f),
                      .movement = ReadMovement(fields),
                      .growthPeriod = fields.WholeNumber("grows_every", 0, 1000, 0),
                      .growthAmount = fields.Positive("grows_by", 1)};
    CheckOutOfRangeOfMergeStop(enemy, fields.Number("z"));
    // The lambda outlives this call, so it must capture the enemy by value.
    return {.build = [enemy](Object& object) { BuildEnemy(object, enemy); },
            .footprint = Footprint::Around(BODY.x, BODY.y, BODY.y),
            .half = Piece::Half::Shooting};
}
