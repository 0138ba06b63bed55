/*
 * Keeps the record of one gun's parts in step with the models shown for them. Both the player's
 * drops and the auto-merge end in PlaceObject, which shows the part, records it and has the zone
 * recalculate. CanPlaceItem is a separate question that PlaceObject does not ask, so a caller that
 * must respect the rules asks it first. ReturnGunParts empties the slot again and hands its parts
 * back to the zone.
 */
#include "workshop/merge/gun_slot_controller.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/tessik_extensions.h"
#include "engine/render/mesh_renderer.h"
#include "services/audio_manager.h"
#include "workshop/merge/merge_zone_controller.h"
#include "workshop/merge/part_models.h"

namespace {

constexpr float BOUNCE_SECONDS = 0.05f, BOUNCE_SWELL = 1.3f;
constexpr float HINT_SECONDS = 1.5f;

} // namespace

void GunSlotController::OnEnable() {
    HideSets();
    needBodyText->SetActive(false);
    showingNeedBodyText = false;
    isStaticSlot = false;
    placedObjects.clear();
}

// A replaced part is dropped, not returned to the zone. The auto-merge depends on this when it
// raises one part level by level, as the units are already used up.
void GunSlotController::PlaceObject(MergeItemType itemType, int itemLevel) {
    AudioManager::instance->Play("Merge");
    Object& set = SetOf(itemType);
    ColorThePartLabel(ShowPartModel(set, itemLevel), itemLevel);
    TX_Bounce(set, Vec3{1}, BOUNCE_SECONDS, BOUNCE_SWELL);
    // The old entry goes before the new one is added, so each type has at most one, and the event
    // and the zone's recalculation come after the record is right.
    ClearSameTypePlacedParts(itemType);
    placedObjects.push_back({itemType, itemLevel});
    OnPartPlaced.Raise(itemType, itemLevel);

    MergeZoneController& zone = *MergeZoneController::instance;
    zone.SetAchievedItemLevel(itemType, itemLevel);
    zone.CalculateDPS();
    zone.CheckFightButton();
}

// A mag on a slot without a body is refused with the hint; a second mag, or anything on the fixed
// slot, is refused silently.
bool GunSlotController::CanPlaceItem(MergeItemType itemType) {
    if (isStaticSlot || ContainsPart(itemType)) return false;
    if (itemType == MergeItemType::Body || ContainsPart(MergeItemType::Body)) return true;
    StartRoutine(ShowNeedBodyText());
    return false;
}

Routine GunSlotController::ShowNeedBodyText() {
    // A further refusal while the hint is up neither restarts nor prolongs it.
    if (showingNeedBodyText) co_return;
    showingNeedBodyText = true;
    needBodyText->SetActive(true);
    co_await RealSeconds{HINT_SECONDS};
    needBodyText->SetActive(false);
    showingNeedBodyText = false;
}

void GunSlotController::SetStaticSlot(int itemLevel) {
    using enum MergeItemType;
    // CanPlaceItem would now refuse all four parts; PlaceObject still takes them because it makes
    // no such check.
    isStaticSlot = true;
    gunSlotMesh->Get<MeshRenderer>()->color = Color::RED;
    for (MergeItemType type : {Body, Barrel, Mag, Scope}) PlaceObject(type, itemLevel);
}

void GunSlotController::ReturnGunParts() {
    if (isStaticSlot) return;
    HideSets();
    // The list is emptied before the first part is handed back, and the loop walks the old
    // contents, so a call that reaches this slot again finds it empty.
    for (const auto& [type, level] : std::exchange(placedObjects, {})) {
        MergeZoneController::instance->ReturnObject(type, level);
    }
}

bool GunSlotController::ContainsPart(MergeItemType type) const {
    return std::ranges::count(placedObjects, type, &PlacedObject::type) > 0;
}

GunStats GunSlotController::CalculatePlacedObjectValues() const {
    GunStats sum;
    for (const auto& [type, level] : placedObjects) {
        const GunStats part = GameController::GetBodyPartValue(type, level);
        sum.power += part.power;
        sum.fireRate += part.fireRate;
        sum.range += part.range;
    }
    return sum;
}

// Types that are not placed keep the level MISSING, while the power is the sum over the parts that
// are there.
CustomGun GunSlotController::ToCustomGun() const {
    CustomGun gun{.gunPower = CalculatePlacedObjectValues().power};
    for (const auto& [type, level] : placedObjects) {
        // OfPartType yields the field itself, so the assignment writes into the gun. Its arguments
        // go in the order body, scope, barrel, mag.
        OfPartType(type, gun.bodyLevel, gun.scopeLevel, gun.barrelLevel, gun.magLevel) = level;
    }
    return gun;
}

Object& GunSlotController::SetOf(MergeItemType type) const {
    return *OfPartType(type, bodySet, scopeSet, barrelSet, magSet);
}

void GunSlotController::ColorThePartLabel(Object& model, int itemLevel) {
    SetPartLabel(model, MergeZoneController::instance->GetButtonColor(itemLevel), itemLevel);
}

void GunSlotController::ClearSameTypePlacedParts(MergeItemType tempType) {
    std::erase_if(placedObjects, [tempType](const PlacedObject& part) { return part.type == tempType; });
}

void GunSlotController::HideSets() {
    for (MergeItemType type : MERGE_ITEM_TYPES) SetOf(type).SetActive(false);
}
