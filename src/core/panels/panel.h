#pragma once

#include "engine/scene/object.h"

// A screen or popup. It is visible exactly while its object is active. Subclasses that override Show
// or Hide call these first.
class Panel : public Component {
public:
    // The screens that a side panel or an upgrade button can ride along with; a mask is a sum of them.
    enum SidePanels { startPanel = 1, gamePlayPanel = 2, levelCompletedPanel = 4, gameOverPanel = 8 };

    // Once, when the scene starts: for subscribing and wiring buttons.
    virtual void Initialize() = 0;
    virtual void Hide() { GetObject().SetActive(false); }
    virtual void Show() { GetObject().SetActive(true); }
};

// A screen that only shows and hides.
class MainMenuPanel : public Panel {
public:
    void Initialize() override {}
};
