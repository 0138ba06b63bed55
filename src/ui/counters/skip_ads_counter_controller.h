#pragma once

#include "engine/scene/object.h"

class Text;

// The token counter that screens embed. Tokens never run short, so once it is set it shows an infinity
// symbol in place of the figure.
class SkipAdsCounterController : public Component {
public:
    Ref<Text> amountText;
    Ref<Object> infiniteSymbol;

    // For its screen's Show. The symbol is the same whichever way the screen saves its money.
    void Set(bool saveCollectable = false);
    void SetSkipAdsText();

private:
    void OnEnable() override;
};
