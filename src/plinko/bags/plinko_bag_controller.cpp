/*
 * Runs a bag's life in its slots: its level and model, the drag, and the merge with a bag of the
 * same level. While it is selected, trigger contacts fill a list of neighbours, and each frame the
 * closest one decides the outline colours. The same closest bag decides on release whether the two
 * merge. A move or a merge updates the slots first and tells the bag manager last, because the
 * manager saves what the slots hold at that moment.
 */
#include "plinko/bags/plinko_bag_controller.h"

#include <algorithm>

#include "core/lists.h"
#include "core/remote_variables.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/widgets/text.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_manager.h"
#include "plinko/plinko_controller.h"
#include "services/audio_manager.h"
#include "services/tessik.h"

using TessikSDK::Tessik;

namespace {

constexpr float ARRIVAL_SWELL = 1, ARRIVAL_SECONDS = 1;
constexpr float SHAKE_SWELL = 0.5f, SHAKE_SECONDS = 0.2f;
constexpr float SLIDE_SECONDS = 0.3f;

} // namespace

void PlinkoBagController::Set(Ref<BagPlacementAreaController> slot, int level) {
    // With 10 models, a level of 12 becomes index 9, so the index stays within the models.
    currentBagIndex = std::min(level, CountOf(bagObjects) - 1);
    currentPlacedArea = slot;
    slot->AllocateBag(this);
    GetObject().SetParent(slot->GetObject());
    GetObject().SetLocalPosition({});
    ShowLevel();
}

// Needs the new index in place: the text, the model and the outline are all taken from it.
void PlinkoBagController::ShowLevel() {
    SetBagText();
    ChangeBagObject(currentBagIndex);
    SetOutlineColor(defaultColor);
    Animate().PunchScale(Vec3{ARRIVAL_SWELL}, 1, 1).Over(ARRIVAL_SECONDS);
}

void PlinkoBagController::SetBagText() {
    // Index 0 reads "1".
    levelText->text = IsMaxLevel() ? "MAX" : std::to_string(currentBagIndex + 1);
}

void PlinkoBagController::ChangeBagObject(int index) {
    for (int i = 0; i < CountOf(bagObjects); ++i) bagObjects[i]->SetActive(i == index);
}

void PlinkoBagController::SetOutlineColor(Color color) {
    bagObjects[currentBagIndex]->Get<Outline>()->color = color;
}

// The lower of the two limits stops merging first. With a remote maximum of 7, index 7 is the top
// if there are 10 models, but index 4 is if there are only 5.
bool PlinkoBagController::IsMaxLevel() const {
    return currentBagIndex == RemoteVariables::plinko_bag_max_level ||
           currentBagIndex + 1 == CountOf(bagObjects);
}

// Equal indexes make one check for the top level enough for both bags.
bool PlinkoBagController::CanMergeItems(const PlinkoBagController& other) const {
    return currentBagIndex == other.currentBagIndex && !IsMaxLevel();
}

int PlinkoBagController::ShakeBagAndGetIndex() {
    // Coins that arrive during a shake do not restart it, but each still gets the index to be paid
    // by.
    if (!shake.IsRunning()) shake = Animate().PunchScale(Vec3{SHAKE_SWELL}, 1, 1).Over(SHAKE_SECONDS);
    return currentBagIndex;
}

void PlinkoBagController::SetSelected() {
    // A bag that is caught on its way home follows the finger at once.
    slide.Kill();
    isSelected = true;
    ForgetTriggeredObjects();
}

// Not only on entering: a bag that is still swelling may touch its neighbour before it is picked up.
void PlinkoBagController::OnTriggerStay(Object& other) {
    const auto bag = other.Get<PlinkoBagController>();
    // Contact is reported repeatedly while it lasts, so the bag is added only if it is not yet
    // listed.
    if (isSelected && bag && std::ranges::count(triggeredObjects, bag) == 0) triggeredObjects.push_back(bag);
}

void PlinkoBagController::OnTriggerExit(Object& other) {
    const auto bag = other.Get<PlinkoBagController>();
    // Only a bag that was on the list is repainted.
    if (bag && std::erase(triggeredObjects, bag) > 0) bag->SetOutlineColor(defaultColor);
}

void PlinkoBagController::OnUpdate() {
    if (!isSelected) return;
    const Ref<PlinkoBagController> closest = FindClosest();
    if (!closest) return SetOutlineColor(defaultColor);

    // Every neighbour is reset before the closest is painted, or the one that was closest a frame
    // ago would keep its colour.
    ResetTrigeredObjectsColor();
    const Color verdict = CanMergeItems(*closest) ? positiveColor : negativeColor;
    SetOutlineColor(verdict);
    closest->SetOutlineColor(verdict);
}

Ref<PlinkoBagController> PlinkoBagController::FindClosest() {
    // Empty references must go first, since the distance below reads through each entry. The
    // minimum of an empty list is undefined, hence the early return.
    std::erase(triggeredObjects, Ref<PlinkoBagController>{});
    if (triggeredObjects.empty()) return nullptr;
    return std::ranges::min(triggeredObjects, {}, [this](Ref<PlinkoBagController> bag) {
        return glm::distance(bag->GetObject().Position(), GetObject().Position());
    });
}

void PlinkoBagController::ResetTrigeredObjectsColor() {
    for (const Ref<PlinkoBagController> bag : triggeredObjects) {
        if (bag) bag->SetOutlineColor(defaultColor);
    }
}

void PlinkoBagController::ForgetTriggeredObjects() {
    ResetTrigeredObjectsColor();
    triggeredObjects.clear();
}

void PlinkoBagController::ChangePosition(Ref<BagPlacementAreaController> slot) {
    Tessik::VibrateSoft();
    ForgetTriggeredObjects();
    // The old slot is released before the new one is filled, so the button's last refresh sees the
    // final places.
    std::exchange(currentPlacedArea, slot)->RemoveBag();
    slot->AllocateBag(this);
    // Has to come before the slide below, which it would otherwise stop as well.
    KillTweens(GetObject());
    GetObject().SetParent(slot->GetObject());
    SlideIntoSlot();
    PlinkoController::instance->bags->BagMovedTo(slot);
}

void PlinkoBagController::CheckForMergeOrResetPosition() {
    const Ref<PlinkoBagController> closest = FindClosest();
    if (closest && CanMergeItems(*closest)) {
        Merge(*closest);
    } else {
        ResetPosition();
    }
}

void PlinkoBagController::ResetPosition() {
    ForgetTriggeredObjects();
    isSelected = false;
    SetOutlineColor(defaultColor);
    SlideIntoSlot();
}

// Dragging changes the position but not the parent, so local zero is still the centre of the bag's
// slot.
void PlinkoBagController::SlideIntoSlot() {
    slide = Animate().MoveLocal({}).Over(SLIDE_SECONDS);
}

// The dragged bag disappears and the other rises in its place: two bags of index 2 leave one of
// index 3, labelled "4". The caller has checked CanMergeItems, so the next model exists. The
// manager is told only after the slot is free and the level raised, so both reach the save.
void PlinkoBagController::Merge(PlinkoBagController& other) {
    Tessik::VibrateSoft();
    ForgetTriggeredObjects();
    other.IncrementLevel();
    DestroyObject();
    PlinkoController::instance->bags->BagsMerged();
}

void PlinkoBagController::IncrementLevel() {
    Tessik::VibrateSoft();
    AudioManager::instance->Play("Merge");
    ++currentBagIndex;
    ForgetTriggeredObjects();
    isSelected = false;
    ShowLevel();
    levelUpEffect->Play();
}

void PlinkoBagController::DestroyObject() {
    // Without this the slot would still count as taken and the bag would be written into the
    // layout.
    std::exchange(currentPlacedArea, nullptr)->RemoveBag();
    isSelected = false;
    GetObject().Destroy();
}
