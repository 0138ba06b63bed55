#pragma once

#include <string>

#include "core/panels/panel_manager.h"

class Button;

// What anyone in front of the screen can tell.
namespace Sight {

// The game scene has started, and its level has been built.
bool IsLevelUp();
// Empty unless a T is the current screen.
template <class T>
Ref<T> CurrentScreen() {
    return PanelManager::instance ? PanelManager::GetActivePanel().As<T>() : nullptr;
}
// "loading", "start", "screw-half", "merge" and so on.
std::string Phase();
// The level that the screen is about, also between two.
int ShownLevel();
// It shows, is not greyed, and nothing lies over it.
bool CanPress(Ref<Button> button);

} // namespace Sight
