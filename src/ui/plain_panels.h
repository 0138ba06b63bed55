#pragma once

#include "core/panels/panel.h"

// Screens with no behaviour of their own: they only show and hide.

class LoadingPanel : public Panel {
public:
    void Initialize() override {}
};

class PopUpPanel : public Panel {
public:
    void Initialize() override {}
};

class SettingsMenuPanel : public Panel {
public:
    void Initialize() override {}
};
