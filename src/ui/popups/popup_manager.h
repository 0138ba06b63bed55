#pragma once

#include <vector>

#include "core/singleton.h"

class GlovePopup;
class SkillGatePopup;

// Decides when offers open: the skill-gate offer at the start of some levels, and the glove offer when
// the glove meter is full.
class PopupManager : public Singleton<PopupManager> {
public:
    Ref<GlovePopup> glovePopup;
    Ref<SkillGatePopup> skillGatePopup;

    // Whether the player's level is one of these. Past its end the list goes on with the spacing of its
    // last two entries: 2, 5, 8 also means 11 and 14.
    bool IsPopupShown(const std::vector<int>& shownLevels) const;

private:
    void OnCreate() override;

    void ShowLevelStartPopups();
    bool IsSkillGateOfferDue() const;
    void ShowSkillGatePopup();
    void ShowRewardedGlovePopup();

    bool levelStartPopupsShown = false;
    int SkillGatePopupShownLevel = 0, SkillGatePopupOwnedLevel = 0;
};
