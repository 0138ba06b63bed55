#pragma once

#include <vector>

#include "core/panels/panel.h"
#include "core/singleton.h"

// Switches between the screens of the game scene. It knows which one is current, and keeps a history
// through which screens and popups return to what they covered.
class PanelManager : public Singleton<PanelManager> {
public:
    static constexpr char TRACKING_PROMPT_SHOWN_KEY[] = "AppTrackingTransparencyShown";

    Ref<Panel> _startingPanel;
    // In the order of initialisation and of every search.
    std::vector<Ref<Panel>> _panels;

    static void ShowPanel(Ref<Panel> panel, bool pushToStack, bool closeCurrentPanel);
    static void ShowLastPanelOnHistory();
    static Ref<Panel> GetActivePanel() { return instance->_currentPanel; }

    template <class T>
    static void ShowPanel(bool pushToStack, bool closeCurrentPanel) {
        for (Ref<Panel> panel : instance->_panels) {
            if (panel.As<T>()) ShowPanel(panel, pushToStack, closeCurrentPanel);
        }
    }

    template <class T>
    static Ref<T> GetPanel() {
        for (Ref<Panel> panel : instance->_panels) {
            if (const Ref<T> found = panel.As<T>()) return found;
        }
        return nullptr;
    }

    // Whether the current panel is a T, visible or not.
    template <class T>
    static bool IsPanelActive() {
        return static_cast<bool>(GetActivePanel().As<T>());
    }

private:
    void OnStart() override;
    void PauseWithApp(bool isPaused);

    Ref<Panel> _currentPanel;
    std::vector<Ref<Panel>> _history;
};
