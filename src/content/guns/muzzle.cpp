/*
 * Builds the muzzles of guns and stickmen and the projectiles they fire. The three public
 * functions differ only in the ammunition they keep. AddMuzzle turns it into a child with a pool
 * and a Shooter, and the pool's callback passes a projectile to BuildProjectile. A projectile
 * carries a model for each kind of shot as a child, so it can change kind by making another child
 * active.
 */
#include "content/guns/muzzle.h"

#include "content/guns/shot_colors.h"
#include "content/guns/shot_effects.h"
#include "content/kit/parts.h"
#include "core/layers.h"
#include "engine/render/trail.h"
#include "runner/guns/shooter.h"
#include "runner/guns/throwable.h"
#include "runner/guns/throwable_pool_manager.h"

using namespace Shapes;

namespace {

// One size for every look, so a bomb of radius 0.32 hits no wider than a slug of 0.17.
constexpr float HIT_RADIUS = 0.15f;
// Further off, the trail alone shows a shot.
constexpr float MODEL_DRAW_DISTANCE = 36;

// Hundreds of shots can be in the air, so a model has twenty to forty triangles and a trail a few points.
struct Look {
    Mesh mesh;
    Color trailColor;
    float trailWidth, trailSeconds;
};

// What a muzzle fires when no buff changes it.
struct Ammunition {
    Look plain;
    std::shared_ptr<const Throwable::Effects> effects;
};

// Modelled upright; a shot flies along +z.
Mesh Laid(const Shape& upright) {
    return upright.Turned({90, 0, 0}).Build();
}

Look Slug() {
    // Points are radius and height. Laid turns height into z, so the tip at 0.42 leads and the
    // blunt end at -0.3 trails.
    const Shape slug = Lathe({{0, -0.3f}, {0.17f, -0.24f}, {0.17f, 0.14f}, {0, 0.42f}}, 5);
    return {Laid(slug.Graded(ShotColors::PLAIN.Mixed(ShotColors::FIRE, 0.5f), ShotColors::SPARK)),
            ShotColors::PLAIN, 0.3f, 0.07f};
}

Look SpreadStar() {
    const Shape star = Lathe({{0, -0.3f}, {0.24f, 0}, {0, 0.3f}}, 5).Faceted();
    return {Laid(star.Graded(ShotColors::SPREAD, ShotColors::SPREAD.Lighter(0.4f))), ShotColors::SPREAD,
            0.24f, 0.05f};
}

Look EnemySlug() {
    return {Laid(Sphere(0.3f, 7).Graded(ShotColors::ENEMY.Darker(0.45f), ShotColors::ENEMY)),
            ShotColors::ENEMY, 0.45f, 0.16f};
}

Look Icicle() {
    const Shape crystal = Lathe({{0, -0.45f}, {0.24f, -0.15f}, {0, 0.7f}}, 4).Faceted();
    return {Laid(crystal.Graded(ShotColors::ICE.Darker(0.1f), Palette::ICE)), ShotColors::ICE, 0.36f, 0.07f};
}

Look Bomb(Color shell, Color cap, Color trail) {
    // The fuse starts at 0.2, inside the ball, so no gap shows, and it leans 35 degrees back,
    // against the flight. The bomb is not Laid.
    const Shape fuse = Lathe({{0.13f, 0.2f}, {0, 0.65f}}, 3).Painted(cap).Turned({-35, 0, 0});
    return {Shape{Sphere(0.32f, 6).Graded(shell, shell.Lighter(0.25f)), fuse}.Build(), trail, 0.34f, 0.06f};
}

// Sticks out before whichever model it is shown with.
Look DrillTip() {
    // Reaches 1.25 ahead, past the 0.7 of the icicle, which is the longest reach of the other
    // models.
    const Shape tip = Lathe({{0, 0.1f}, {0.22f, 0.2f}, {0, 1.25f}}, 4).Faceted();
    return {Laid(tip.Graded(ShotColors::PIERCING, ShotColors::PIERCING.Lighter(0.45f))), ShotColors::PIERCING,
            0.16f, 0.08f};
}

Object& AddLook(Object& projectile, std::string name, const Look& look) {
    MeshRenderer& model = AddModel(projectile, std::move(name), look.mesh, {}, Surface::Glossy);
    model.drawDistance = MODEL_DRAW_DISTANCE;
    Object& object = model.GetObject();
    // The trail sits on the model's own object, so it goes on and off with it and keeps that
    // kind's colour.
    auto& trail = object.Add<Trail>();
    trail.color = look.trailColor;
    trail.width = look.trailWidth;
    trail.seconds = look.trailSeconds;
    object.SetActive(false);
    return object;
}

void BuildProjectile(Object& projectile, const Ammunition& ammunition) {
    // These looks are the same for every muzzle and are built once, with the first projectile.
    // Only the plain look and the effects come from `ammunition`.
    static const Look ice = Icicle(), piercing = DrillTip();
    static const Look grenade = Bomb(Palette::INK, ShotColors::FIRE, ShotColors::FIRE);
    static const Look iceGrenade = Bomb(ShotColors::DEEP_ICE, Color::WHITE, ShotColors::ICE);
    static const Look enemy = EnemySlug();

    projectile.name = "Projectile";
    projectile.layer = Layers::PROJECTILE;
    projectile.Add<SphereCollider>(HIT_RADIUS).SetTrigger();
    auto& throwable = projectile.Add<Throwable>();
    throwable.effects = ammunition.effects;
    throwable.BulletModel = AddLook(projectile, "Bullet", ammunition.plain);
    throwable.GrenadeModel = AddLook(projectile, "Grenade", grenade);
    throwable.IceBulletModel = AddLook(projectile, "Ice Bullet", ice);
    throwable.IceGrenadeModel = AddLook(projectile, "Ice Grenade", iceGrenade);
    throwable.StickmanBulletModel = AddLook(projectile, "Stickman Bullet", enemy);
    throwable.PiercingModel = AddLook(projectile, "Drill Tip", piercing);
    // AddLook leaves its model hidden, so without this a new projectile would show nothing.
    throwable.BulletModel->SetActive(true);
}

// `ammunition` must outlive the muzzle.
Shooter& AddMuzzle(Object& parent, Vec3 position, const Ammunition& ammunition) {
    Object& muzzle = parent.AddChild("Muzzle", position);
    muzzle.Add<ThrowablePoolManager>(
        [&ammunition](Object& projectile) { BuildProjectile(projectile, ammunition); });
    return muzzle.Add<Shooter>();
}

} // namespace

Shooter& AddCentreMuzzle(Object& parent, Vec3 position) {
    // Static because the pool's lambda holds a reference to it, and so that further muzzles reuse
    // its mesh and effects.
    static const Ammunition slugs{Slug(), HitEffects(ShotColors::PLAIN)};
    return AddMuzzle(parent, position, slugs);
}

Shooter& AddSpreadMuzzle(Object& parent, Vec3 position) {
    static const Ammunition stars{SpreadStar(), HitEffects(ShotColors::SPREAD)};
    return AddMuzzle(parent, position, stars);
}

Shooter& AddEnemyMuzzle(Object& parent, Vec3 position) {
    // The plain look is the enemy one here, so the Bullet and Stickman Bullet models of these
    // projectiles look alike.
    static const Ammunition slugs{EnemySlug(), HitEffects(ShotColors::ENEMY)};
    return AddMuzzle(parent, position, slugs);
}
