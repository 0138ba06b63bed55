/*
 * Turns two screen events into offers: the start screen may bring up the skill-gate popup, and a
 * filled glove slider the glove popup. The skill-gate offer is considered once in the manager's
 * lifetime, at the first showing of the start screen. Whether it is due depends on a remote list
 * of levels and on what the record says of earlier offers.
 */
#include "ui/popups/popup_manager.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/item_variable_manager.h"
#include "core/lists.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "services/event_controller.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/popups/glove_popup.h"
#include "ui/popups/skill_gate_popup.h"
#include "ui/start_panel.h"

namespace {

// The start screen stays in view beneath a popup; any other screen gives way to it.
void Offer(Ref<Panel> popup, const std::string& popupType) {
    EventController::SendPopupOfferOfferedEvent(popupType);
    PanelManager::ShowPanel(popup, true, !PanelManager::IsPanelActive<StartPanel>());
}

} // namespace

void PopupManager::OnCreate() {
    Singleton::OnCreate();
    StartPanel::OnStartPanelShown.Subscribe(this, &PopupManager::ShowLevelStartPopups);
    LevelCompletedPanel::OnGloveSliderFilled.Subscribe(this, &PopupManager::ShowRewardedGlovePopup);
}

bool PopupManager::IsPopupShown(const std::vector<int>& shownLevels) const {
    if (shownLevels.empty()) return false;
    const int level = Record().level, last = shownLevels.back();
    if (level <= last) return std::find(shownLevels.begin(), shownLevels.end(), level) != shownLevels.end();

    // For 2, 5, 8 the step is 8 - 5 = 3, and level 11 matches because 11 % 3 and 8 % 3 are both 2.
    // A step of zero, as from two equal last entries, is refused first because % by zero is
    // undefined.
    const int step = last - EntryOrLast(shownLevels, CountOf(shownLevels) - 2);
    return step != 0 && level % step == last % step;
}

void PopupManager::ShowLevelStartPopups() {
    // Both copies are renewed at every showing of the start screen, even when the check below is
    // skipped.
    SkillGatePopupShownLevel = Record().skillGatePopupShownLevel;
    SkillGatePopupOwnedLevel = Record().skillGatePopupOwnedLevel;
    if (std::exchange(levelStartPopupsShown, true)) return;
    if (IsSkillGateOfferDue()) ShowSkillGatePopup();
}

bool PopupManager::IsSkillGateOfferDue() const {
    const std::vector<int>& levels = RemoteVariables::skill_gate_popup_shown_levels;
    const int level = Record().level;
    // The empty test has to come first, since front() needs an entry. The last two comparisons
    // keep a level from getting the offer again once it was shown or owned there.
    return !levels.empty() && level >= levels.front() &&
           Record().skillGateStartAmount < GameController::MAX_SKILL_GATE_START_AMOUNT &&
           IsPopupShown(levels) && level != SkillGatePopupShownLevel && level != SkillGatePopupOwnedLevel;
}

void PopupManager::ShowSkillGatePopup() {
    Offer(skillGatePopup, SkillGatePopup::POPUP_TYPE);
}

void PopupManager::ShowRewardedGlovePopup() {
    if (!GameController::instance->itemVariableManager->GetNextGloveItemVariable()) return;
    Offer(glovePopup, GlovePopup::POPUP_TYPE);
}
