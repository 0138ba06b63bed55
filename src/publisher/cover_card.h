#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

class Image;
class Text;

// A card that covers the game as another app does on a phone. While it is up it takes every press, and
// the game beneath is held and silent.
class CoverCard : public Component {
public:
    static constexpr Color PANEL_COLOR = Color::Hex(0x1E2447);
    static constexpr Color SOFT_TEXT_COLOR = Color::Hex(0xC9D3DE);

    struct Look {
        std::string title;
        std::string buttonLabel;
        Color buttonColor;
    };

    // The game's clocks stand, so this is all the time that a card has.
    Event<int> onStepsShown;
    // After it has gone and the game is running again.
    Event<> onClosed;

    // The card has a title at its top and a button that closes it at its bottom.
    static CoverCard& Show(const Look& look);
    void Close();

    // For what goes between the two. Places are measured from the card's middle.
    Image& AddBox(Vec2 place, Vec2 size, float cornerRadius, Color color);
    Text& AddText(Vec2 place, const std::string& text, float size, Color color = Color::WHITE);

private:
    void Build(const Look& look);
    void AddCloseButton(const Look& look);
    void Step();

    Ref<Object> panel;
    int stepsShown = 0;
};
