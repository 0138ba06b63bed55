#pragma once

#include <array>

#include "engine/scene/event.h"
#include "ui/popups/offer_popup.h"

class Image;

// Offers more of the stars that every skill gate starts with, and shows them before and after.
class SkillGatePopup : public OfferPopup {
public:
    using StarRow = std::array<Ref<Image>, 5>;

    static constexpr char POPUP_TYPE[] = "skill_gate_start_level_popup";
    // Closed is raised whether the offer was taken or declined, before the start screen returns.
    static inline Event<> OnSkillGatePopupClosed, OnSkillGatePopupPanelShown;

    StarRow oldGateStars, newGateStars;

    SkillGatePopup();

    void Initialize() override;
    void Show() override;

private:
    void Grant() override;
    void ClosePopup() override;
    void RewardedWatched() { ClosePopup(); }
};
