#pragma once

#include "core/game_controller.h"
#include "core/panels/panel_manager.h"

// The game scene while it is being built: what each of its builders adds to and wires itself into.
struct GameScene {
    Object& root;
    GameController& controller;
    PanelManager& panels;
    // The screens hang from it. Later ones lie on top.
    Object& canvas;

    // A hidden screen that covers the canvas and that the panel manager knows.
    template <class T>
    T& AddPanel(std::string name) {
        T& panel = AddPanelObject(std::move(name)).Add<T>();
        panels._panels.push_back(panel);
        return panel;
    }

private:
    Object& AddPanelObject(std::string name);
};

// All that is the same in every level: the runner, the merge zone, the peg board and the screens.
void BuildGameScene(Object& root);
