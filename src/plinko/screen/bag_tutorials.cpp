/*
 * Runs two lessons as routines that advance a step at a time. StartWhatIsDue picks at most one
 * from the saved flags, while SecondBagBought goes straight to merging. Both lock the way on, show
 * their words and let RepeatGesture move the hand, asking a gesture source at every step what to
 * show. When the source gives nothing, the lesson is over and EndLesson hides the hand and unlocks
 * the way on.
 */
#include "plinko/screen/bag_tutorials.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/tessik_extensions.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_controller.h"
#include "plinko/bags/plinko_bag_manager.h"
#include "plinko/plinko_controller.h"
#include "plinko/screen/plinko_panel.h"

namespace {

constexpr float BLINK_SECONDS = 0.5f, HOVER_SECONDS = 0.2f, GLIDE_SECONDS = 1.5f;
constexpr int SUGGESTED_BOARD_SLOT = 2;

using Bags = std::vector<Ref<PlinkoBagController>>;

const PlinkoBagManager& Manager() {
    return *PlinkoController::instance->bags;
}

// Those on the bench come first.
Bags AllBags() {
    Bags bags = PlinkoBagManager::BagsIn(Manager().initialBagPlacementAreas);
    for (const auto bag : PlinkoBagManager::BagsIn(Manager().gameZoneBagPlacementAreas)) bags.push_back(bag);
    return bags;
}

// Prefers the slot at index 2 and otherwise takes the first free one. An empty result means there
// is no room, which ends the placement lesson. The board needs at least three slots for the index
// to be valid.
Ref<BagPlacementAreaController> SuggestedSlot() {
    const PlinkoBagManager::Row& board = Manager().gameZoneBagPlacementAreas;
    const Ref<BagPlacementAreaController> usual = board.at(SUGGESTED_BOARD_SLOT);
    return usual->IsFree() ? usual : PlinkoBagManager::FirstFreeSlot(board);
}

Ref<PlinkoBagController> PartnerOf(Ref<PlinkoBagController> bag) {
    for (const Ref<PlinkoBagController> other : AllBags()) {
        // The bag itself is in the list too and must be passed over.
        if (other != bag && bag->CanMergeItems(*other)) return other;
    }
    return nullptr;
}

bool IsOnBench(Ref<PlinkoBagController> bag) {
    return std::ranges::count(PlinkoBagManager::BagsIn(Manager().initialBagPlacementAreas), bag) > 0;
}

} // namespace

void BagTutorials::StartWhatIsDue() {
    if (!Record().firstBagPlaced) {
        // Merging waits until a bag has been placed and the button clicked a second time; in
        // between, no lesson is due.
        StartRoutine(StartPlacementTutorial());
    } else if (Record().secondAddBagButtonClicked && !Record().bagsMerged) {
        StartRoutine(StartMergeTutorial());
    }
}

void BagTutorials::SecondBagBought(Ref<PlinkoBagController> bag) {
    // Set before the routine starts, because MergeGesture looks for a partner for this bag first.
    secondBag = bag;
    StartRoutine(StartMergeTutorial());
}

Routine BagTutorials::StartPlacementTutorial() {
    // The button was clicked but no bag is left to place. The lesson could not be played again, so
    // it is marked as done and saved.
    if (Record().addBagButtonClicked && AllBags().empty()) {
        Record().firstBagPlaced = true;
        GameController::instance->SaveData();
    }
    // Nothing has been locked or shown yet, so leaving here needs no EndLesson.
    if (Record().firstBagPlaced || !SuggestedSlot()) co_return;

    panel->LockFinalContinueButton(true);
    if (!Record().addBagButtonClicked) {
        Say("Add a bag!");
        co_await BlinkOnAddBagButton();
    }
    // Keeps the player from buying another bag while placing this one. The panel remembers the
    // lock, so a refresh of the button does not lift it.
    panel->LockAddBagButton(true);
    Say("Place the bag!");
    co_await RepeatGesture(&BagTutorials::PlacementGesture);
    // Unlike the later refreshes, the money of the run does not count yet.
    const float price = PlinkoBagManager::CalculatePrice(Record().addBagButtonClickAmount);
    // A purchase needs both a free slot on the bench and enough money for the price.
    panel->UnlockAddBagButton(PlinkoBagManager::FirstFreeSlot(Manager().initialBagPlacementAreas) &&
                              price <= Record().totalCollectable);
    EndLesson();
}

Routine BagTutorials::StartMergeTutorial() {
    panel->LockFinalContinueButton(true);
    Say("Merge bags to get a level 2 bag!");
    co_await RepeatGesture(&BagTutorials::MergeGesture);
    // Without a pair the lesson counts as given.
    if (!std::exchange(Record().bagsMerged, true)) GameController::instance->SaveData();
    EndLesson();
}

Routine BagTutorials::BlinkOnAddBagButton() {
    const Ref<Button> button = panel->addNewBagButton;
    // The hand changes pose every half second. The loop also ends when the button becomes
    // unusable, since waiting for a click that cannot come would keep the way on locked.
    for (float time = 0; !Record().addBagButtonClicked && button->interactable; time += Time::Delta()) {
        PoseHand(button->GetObject().Position(), ToInt(time / BLINK_SECONDS) % 2 == 1);
        co_await NextStep{};
    }
}

// The gesture is looked up anew at every step: its bags may be moved or merged away at any time.
Routine BagTutorials::RepeatGesture(GestureSource source) {
    // Starting at 0 makes the first step a hovering one, which gives the point its value before
    // the glide below reads it.
    float time = 0;
    Vec3 point;
    for (auto gesture = (this->*source)(); gesture; gesture = (this->*source)()) {
        // Negative during the first 0.2 seconds, while the open hand hovers over the start. After
        // that the pressing hand covers this share of the way still left, not of the whole way: at
        // 0.35 seconds the share is 0.1, so that step closes a tenth of the remaining gap.
        const float glide = (time - HOVER_SECONDS) / GLIDE_SECONDS;
        point = glide < 0 ? Camera::WorldToScreen(gesture->from->Position())
                          : glm::mix(point, Camera::WorldToScreen(gesture->to->Position()), glide);
        PoseHand(point, glide >= 0);
        co_await NextStep{};
        // One round lasts 1.7 seconds. A time of 1.71 wraps to 0.01, which puts the hand back at
        // the start.
        time = std::fmod(time + Time::Delta(), HOVER_SECONDS + GLIDE_SECONDS);
    }
}

std::optional<BagTutorials::Gesture> BagTutorials::PlacementGesture() const {
    const Bags bags = AllBags();
    const Ref<BagPlacementAreaController> slot = SuggestedSlot();
    if (Record().firstBagPlaced || bags.empty() || !slot) return {};
    // The first bag is one from the bench if there is any there, as AllBags lists those first.
    return Gesture{bags.front()->GetObject(), slot->GetObject()};
}

std::optional<BagTutorials::Gesture> BagTutorials::MergeGesture() const {
    if (Record().bagsMerged) return {};
    // The bag just bought is shown as long as it exists and has a partner. Otherwise the search
    // below takes the first pair it finds.
    if (const auto partner = secondBag ? PartnerOf(secondBag) : nullptr)
        return Gesture{secondBag->GetObject(), partner->GetObject()};

    for (const Ref<PlinkoBagController> bag : AllBags()) {
        const Ref<PlinkoBagController> partner = PartnerOf(bag);
        if (!partner) continue;
        // On the board it is the later bag that goes to the earlier one.
        return IsOnBench(bag) ? Gesture{bag->GetObject(), partner->GetObject()}
                              : Gesture{partner->GetObject(), bag->GetObject()};
    }
    return {};
}

void BagTutorials::Say(std::string words) {
    tutorialText->text = std::move(words);
    TX_Show(banner);
}

void BagTutorials::PoseHand(Vec3 screenPoint, bool isPressing) {
    TX_Show(tutorialHand->GetObject());
    // The pressing hand sits on a child, so moving this object moves both. Only the images are
    // switched, since hiding the object would hide the child as well.
    tutorialHand->GetObject().SetPosition(screenPoint + Vec3{HAND_OFFSET, 0});
    tutorialHand->SetEnabled(!isPressing);
    pressingHand->SetEnabled(isPressing);
}

// Leaves the add button alone: the placement lesson, which locks it, also unlocks it before coming
// here.
void BagTutorials::EndLesson() {
    TX_Hide(banner);
    TX_Hide(tutorialHand->GetObject());
    panel->LockFinalContinueButton(false);
}
