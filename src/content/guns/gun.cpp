#include "content/guns/gun.h"

#include "content/guns/gun_parts.h"
#include "content/guns/muzzle.h"
#include "content/guns/shot_effects.h"
#include "content/kit/parts.h"
#include "content/runner/gloves.h"
#include "engine/render/animator.h"
#include "runner/guns/gun_controller.h"
#include "runner/guns/model_list.h"
#include "runner/guns/shooter.h"

namespace {

constexpr float WRIST_DEGREES = 32;

// From straight behind a gun is only a stick, so its model leans away from the middle of the row and shows
// its side. The muzzles, which decide where shots fly, stay as they are.
Object& AddLeaningModel(Object& gun) {
    constexpr float LEAN_DEGREES = 27, SCALE = 1.1f;
    Object& model = gun.AddChild("Model").SetLocalScale(SCALE);
    model.Add<Animator>().pose = [&gun, &model](const Animator&) {
        model.SetLocalEuler({0, 0, gun.LocalPosition().x > 0.01f ? -LEAN_DEGREES : LEAN_DEGREES});
    };
    return model;
}

// `onShown` hears the level of the part.
ModelList& AddPart(Object& gun, std::string name, MergeItemType type, std::function<void(int)> onShown = {}) {
    MeshRenderer& model = AddModel(gun, std::move(name), nullptr, GunPartOffset(type), Surface::Glossy);
    model.GetObject().SetActive(false);
    return model.GetObject().Add<ModelList>([&model, type, onShown = std::move(onShown)](int level) {
        model.mesh = GunPartMesh(type, level);
        if (onShown) onShown(level);
    });
}

void AddMuzzles(GunController& controller, Object& mouth) {
    controller.Shooters = {AddCentreMuzzle(mouth), AddSpreadMuzzle(mouth), AddSpreadMuzzle(mouth)};
    auto& flash = mouth.AddChild("Flash", FORWARD * 0.25f).Add<ParticleSystem>(MuzzleFlash());
    flash.followsObject = true;
    controller.GunParticles = {flash};
}

// It stays flat on the road however the gun kicks.
void AddShadow(Object& gun) {
    Object& ground = gun.AddChild("Ground");
    AddBlobShadow(ground, {1.1f, 2.8f}, FORWARD * 0.4f);
    ground.Add<Animator>().pose = [&gun, &ground](const Animator&) {
        const Vec3 above = gun.Position();
        ground.SetPosition({above.x, std::min(above.y, 0.f), above.z}).SetRotation(NO_ROTATION);
    };
}

// Returns the hand's glove.
ModelList& AddHand(Object& gun, Side side) {
    Object& hand = gun.AddChild(side == Side::Left ? "Left Hand" : "Right Hand", GUN_GRIP);
    // The wrist takes up some of the gun's lean.
    hand.SetLocalEuler({0, 0, WRIST_DEGREES * SignOf(side)}).SetActive(false);
    MeshRenderer& glove = AddModel(hand, "Glove", nullptr);
    return glove.GetObject().Add<ModelList>(
        [&glove, side](int index) { glove.mesh = GloveMesh(index, side); });
}

} // namespace

void BuildGun(Object& gun) {
    gun.name = "Gun";
    auto& controller = gun.Add<GunController>();
    Object& mouth = gun.AddChild("Mouth", GunMuzzle(ModelList::NONE));
    AddMuzzles(controller, mouth);
    AddShadow(gun);

    Object& model = AddLeaningModel(gun);
    controller.GunBodies = AddPart(model, "Body", MergeItemType::Body);
    controller.GunScopes = AddPart(model, "Scope", MergeItemType::Scope);
    controller.GunMags = AddPart(model, "Magazine", MergeItemType::Mag);
    controller.GunBarrels = AddPart(model, "Barrel", MergeItemType::Barrel,
                                    [&mouth](int level) { mouth.SetLocalPosition(GunMuzzle(level)); });

    controller.LeftHandSkins = AddHand(model, Side::Left);
    controller.RightHandSkins = AddHand(model, Side::Right);
    controller.LeftHand = controller.LeftHandSkins->GetObject().Parent();
    controller.RightHand = controller.RightHandSkins->GetObject().Parent();
}
