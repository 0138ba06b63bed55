#pragma once

#include "engine/scene/object.h"

class Text;

// The token counter that screens embed. Tokens never run short, so once it is set it shows an infinity
// symbol in place of the figure.
class SkipAdsCounterController : public Component {
public:
    Ref<Text> amountText;
    Ref<Object> infiniteSymbol;

    // For its screen's Show.
    void Set();
    void SetSkipAdsText();

private:
    void OnEnable() override;
};
