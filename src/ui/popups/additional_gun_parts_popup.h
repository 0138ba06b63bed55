#pragma once

#include "ui/popups/offer_popup.h"

// Offers more gun parts of every kind, over the merge screen.
class AdditionalGunPartsPopup : public OfferPopup {
public:
    static constexpr char POPUP_TYPE[] = "additional_gun_parts_popup";

    Ref<Text> amountText;

    AdditionalGunPartsPopup();

    void Show() override;

private:
    void Grant() override { GetPart(); }
    void GetPart();
};
