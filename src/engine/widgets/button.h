#pragma once

#include "engine/scene/event.h"

// A click is a press and a release on the same button. The graphic on its own object takes its presses
// and is tinted by its state, and while it is held down the whole button looks pressed in.
class Button : public Component {
public:
    // Any button's click, just before its own listeners: for the click sound.
    static inline Event<Button&> OnAnyClick;

    Event<> onClick;
    // One that is not still takes the press, and does nothing with it.
    bool interactable = true;
    Color normalColor = Color::WHITE;
    Color disabledColor{0.62f, 0.62f, 0.68f};

    // What the button's own graphic is multiplied by when it is drawn.
    Color Tint() const { return interactable ? normalColor : disabledColor; }
    // What it and its children are scaled by, about its pivot, when they are drawn.
    float PressedScale() const;

private:
    friend class EventSystem;

    void OnDisable() override;
    void Click();

    bool underFinger = false;
};

// Answers at once when the finger comes down on its object's graphic.
class PointerTrigger : public Component {
public:
    Event<> onPointerDown;
};
