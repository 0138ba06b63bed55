#pragma once

#include <array>

#include "engine/scene/event.h"
#include "ui/popups/offer_popup.h"

class Image;
class SkipAdsCounterController;

// Offers the next glove of the catalogue, and sets its bonuses against those of the worn one.
class GlovePopup : public OfferPopup {
public:
    static constexpr char POPUP_TYPE[] = "glove_popup";
    static inline Event<> OnGlovePopupPanelShown;

    Ref<Image> itemImage;
    Ref<Text> screwPowerCurrentText, screwPowerIncreaseText;
    Ref<Text> screwRateCurrentText, screwRateIncreaseText;
    Ref<Text> incomeCurrentText, incomeIncreaseText;
    // The rows for screw power, screw rate and income.
    std::array<Ref<Object>, 3> gloveStats;
    Ref<SkipAdsCounterController> skipAdsCounterController;

    GlovePopup();

    // There must be a next glove.
    void Show() override;

private:
    void OnEnable() override;
    void Grant() override;

    void CompareGloves();
    void ArrangeStatRows();
};
