/*
 * Plays the game through its screens, one move per call of Act. While the ride is on, a move is
 * one look and one stretch of steering; on other screens the finger is lifted, a second passes,
 * and the handler for whichever panel is then current makes one choice. Handlers keep no plan:
 * each visit judges the screen afresh, so a chain of purchases or merges comes from repeated
 * calls. What must outlast a visit is held in lane, mergedAt, shoppingAt and purchases.
 */
#include "player.h"

#include "core/game_controller.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "playthrough.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_controller.h"
#include "plinko/bags/plinko_bag_manager.h"
#include "plinko/plinko_controller.h"
#include "plinko/screen/plinko_panel.h"
#include "runner/player_controller.h"
#include "sight.h"
#include "ui/game_over_panel.h"
#include "ui/game_play_panel.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/pause_panel.h"
#include "ui/popups/offer_popup.h"
#include "ui/settings_panel.h"
#include "ui/side_panels/upgrade_button_controller.h"
#include "ui/side_panels/upgrade_panel.h"
#include "ui/start_panel.h"
#include "workshop/merge/merge_panel_controller.h"

using Sight::CurrentScreen;

namespace {

// A person takes in a screen before touching it, looks at the road ten times a second, and steers only so
// fast.
constexpr float THINKING_SECONDS = 1;
constexpr int STEPS_BETWEEN_LOOKS = 6;
constexpr float STEERING_SPEED = 14;
constexpr int BAG_DRAG_STEPS = 20;

constexpr int MOST_UPGRADES_AT_ONCE = 6, MOST_BAGS_AT_ONCE = 2;
// It keeps the rest of its money for upgrades.
constexpr float MOST_OF_BANK_FOR_A_BAG = 0.4f;

Vec2 OnScreen(const Component& thing) {
    return Camera::WorldToScreen(thing.GetObject().Position());
}

} // namespace

Player::Player(Playthrough& run, bool isSkilled, uint64_t seed)
    : run(run), finger(run), isSkilled(isSkilled), random(seed) {}

void Player::Act() {
    // Until the level is up there is nothing to judge, but the run must still step or it would
    // never load.
    if (!Sight::IsLevelUp()) {
        run.Step();
    } else if (CurrentScreen<GamePlayPanel>()) {
        Ride();
    } else {
        // The finger may still be down from steering, and has to come up before it can press a
        // button. The screen can change during the wait, so PlayScreen asks again which one is
        // current.
        finger.Lift();
        run.Wait(THINKING_SECONDS);
        PlayScreen();
    }
}

void Player::Ride() {
    if (!isSkilled) return run.Step();
    // Between looks the last lane stands, so the finger goes on towards it on every step.
    if (Time::StepCount() % STEPS_BETWEEN_LOOKS == 0) lane = pilot.ChooseLane();
    const float x = GameController::instance->playerController->GetObject().Position().x;
    // The farthest the runner may be sent in one step. At sixty steps a second that is 14 / 60,
    // about 0.23 units, so a lane 1 unit away takes around five steps.
    const float reach = STEERING_SPEED * Time::STEP;
    finger.Slide(Clamp(lane - x, -reach, reach) * PlayerController::DragPerUnit());
}

void Player::PlayScreen() {
    // This comes before the panels, as a held game still has a current panel beneath. A scripted
    // video can hold the game too; if no close button is found then, nothing is pressed and only
    // the wait has passed.
    if (Engine::IsHeld()) {
        if (const auto close = Scene::Root().Find("CloseCardButton")) finger.Press(close->Get<Button>());
    } else if (const auto start = CurrentScreen<StartPanel>()) {
        PlayStart(*start);
    } else if (const auto offer = CurrentScreen<OfferPopup>()) {
        PlayOffer(*offer);
    } else if (const auto merge = CurrentScreen<MergePanelController>()) {
        PlayMerge(*merge);
    } else if (const auto plinko = CurrentScreen<PlinkoPanel>()) {
        PlayPlinko(*plinko);
    } else if (const auto completed = CurrentScreen<LevelCompletedPanel>()) {
        PlayLevelCompleted(*completed);
    } else if (const auto gameOver = CurrentScreen<GameOverPanel>()) {
        finger.Press(gameOver->tapToRestartButton);
    } else if (const auto pause = CurrentScreen<PausePanel>()) {
        finger.Press(pause->tapToContinue);
    } else if (const auto settings = CurrentScreen<SettingsPanel>()) {
        finger.Press(settings->closeButton);
    }
}

void Player::PlayStart(StartPanel& panel) {
    // One upgrade per visit. After six tries on this screen, or as soon as nothing can be bought,
    // the tap in the middle starts the ride.
    if (MayBuyOn(panel, MOST_UPGRADES_AT_ONCE) && BuyCheapestUpgrade()) return;
    finger.Tap(Screen::Size() / 2.f);
}

void Player::PlayOffer(OfferPopup& popup) {
    // A quarter of the offers are taken, so each of the two ways of taking one gets an eighth.
    if (Wants(0.25f)) {
        finger.Press(random.Chance(0.5f) ? popup.WatchRewardedButton : popup.SkipAdsButton);
    } else {
        finger.Press(popup.NoThanksButton);
    }
}

void Player::PlayMerge(MergePanelController& panel) {
    if (finger.Press(panel.firstStepDoneButton) || finger.Press(panel.thirdStepDoneButton)) return;
    // One merge per stop. Taking the additional parts leaves mergedAt alone, so the next visit can
    // still merge, or draw for the parts again.
    if (mergedAt != panel) {
        if (Wants(0.2f) && finger.Press(panel.additionalPartsButton)) return;
        // Even a careless player has to merge when the fight button cannot be pressed, or it would
        // be stuck here.
        const bool mustMerge = !Sight::CanPress(panel.fightButton);
        if ((isSkilled || mustMerge) && finger.Press(panel.mergeButton)) {
            mergedAt = panel;
            return;
        }
    }
    // After the merge the way on is to fight; while that is still barred, merging again is what is
    // left.
    if (!finger.Press(panel.fightButton)) finger.Press(panel.mergeButton);
}

void Player::PlayPlinko(PlinkoPanel& panel) {
    if (finger.Press(panel.earnedCollectablePanelContinueButton) || !panel.finalContinueButton->IsLive())
        return;

    // A tutorial keeps the way on locked until it has been followed.
    const bool isTaught = !panel.finalContinueButton->interactable;
    // Bags are moved before one is bought, so that a new bag finds its place on a later visit
    // before money goes on the next.
    if ((isSkilled || isTaught) && MoveABag()) return;
    // With 1000 in the bank, a bag may cost up to 400.
    const bool isCheap = PlinkoBagManager::CalculatePrice(Record().addBagButtonClickAmount) <=
                         Record().totalCollectable * MOST_OF_BANK_FOR_A_BAG;
    // The order matters: MayBuyOn counts each time it is asked, so it is asked last, and neither
    // tutorial bags nor ones too dear use up the allowance.
    if ((isTaught || (isCheap && MayBuyOn(panel, MOST_BAGS_AT_ONCE))) && finger.Press(panel.addNewBagButton))
        return;
    finger.Press(panel.finalContinueButton);
}

void Player::PlayLevelCompleted(LevelCompletedPanel& panel) {
    if (Wants(0.25f)) {
        finger.Press(random.Chance(0.5f) ? panel.claimButton : panel.skipAdsButton);
    } else {
        finger.Press(panel.noThanksButton);
    }
}

// Counts permissions given, not purchases made. With most at 2, the first two calls on a screen
// say yes and the third says no. The count starts again only when a different screen asks.
bool Player::MayBuyOn(Ref<Entity> screen, int most) {
    if (std::exchange(shoppingAt, screen) != screen) purchases = 0;
    return isSkilled && purchases++ < most;
}

bool Player::BuyCheapestUpgrade() {
    Ref<Button> cheapest;
    float lowestPrice = std::numeric_limits<float>::max();
    for (auto upgrade :
         PanelManager::GetPanel<UpgradePanel>()->GetObject().GetAllInChildren<UpgradeButtonController>()) {
        const Ref<Button> button = upgrade->GetObject().Get<Button>();
        const UpgradeName name = upgrade->upgradeVar->upgradeName;
        // Experience comes in steps so small that its price never rises; it is what to buy with money to
        // spare.
        const float reluctance = name == UpgradeName::ScrewdriverXP ? 10 : 1;
        // The weighted price serves both for comparing and for affording. An XP upgrade at 50
        // counts as 500: it is passed over with 400 in the bank, and loses to another upgrade at
        // 300.
        const float price =
            upgrade->CalculateCurrentPrice(GameController::instance->GetUpgradeLevel(name)) * reluctance;
        // With equal prices the first one found stays.
        if (!Sight::CanPress(button) || price > Record().totalCollectable || price >= lowestPrice) continue;
        cheapest = button;
        lowestPrice = price;
    }
    return finger.Press(cheapest);
}

// Fills a free slot of the board from the bench, or else merges two bags, towards the board.
bool Player::MoveABag() {
    const PlinkoBagManager& manager = *PlinkoController::instance->bags;
    const auto onBench = PlinkoBagManager::BagsIn(manager.initialBagPlacementAreas);
    auto bags = PlinkoBagManager::BagsIn(manager.gameZoneBagPlacementAreas);
    // Board bags come first and bench bags last. The merge search below relies on this order to
    // tell them apart by index.
    bags.insert(bags.end(), onBench.begin(), onBench.end());

    const auto freeSlot = PlinkoBagManager::FirstFreeSlot(manager.gameZoneBagPlacementAreas);
    if (freeSlot && !onBench.empty()) {
        finger.Drag(OnScreen(*onBench.front()), OnScreen(*freeSlot), BAG_DRAG_STEPS);
        return true;
    }
    // The moved bag has the higher index, so a bench bag goes to the board and not the other way
    // round. With no bags the outer condition fails before size() - 1 could wrap round.
    for (size_t kept = 0; kept < bags.size(); ++kept) {
        for (size_t moved = bags.size() - 1; moved > kept; --moved) {
            // Two on the board catch more than one, unless the tutorial asks for the merge.
            const bool leavesGap =
                moved < bags.size() - onBench.size() && onBench.empty() && Record().bagsMerged;
            if (leavesGap || !bags[moved]->CanMergeItems(*bags[kept])) continue;
            finger.Drag(OnScreen(*bags[moved]), OnScreen(*bags[kept]), BAG_DRAG_STEPS);
            return true;
        }
    }
    return false;
}
