#pragma once

#include "core/panels/panel.h"

// A panel that is never the current one. It rides along with its host screens, showing and hiding when
// they do.
class SidePanel : public Panel {
protected:
    // `hosts` is a mask of SidePanels.
    void FollowHosts(int hosts);
    // The mask of the hosts that are visible, whichever panel is current.
    static int VisibleHosts();
};
