#pragma once

#include <vector>

#include "engine/scene/object.h"

// One hand's set of screwdrivers. It shows the one that the player's experience has earned, and lets it
// make one stroke at a time.
class ScrewDriversController : public Component {
public:
    // Children of this object, by stage.
    std::vector<Ref<Object>> screwDrivers;
    // Dust, made at every screw that is struck.
    Template screwParticle;
    // Holds a screen text, whose first child is its background.
    Template screwIncreaseAmountText;

    // A request during a stroke is lost.
    void ScrewShoot();
    void ScrewDriverShootCompleted() { isScrewDriverShooting = false; }
    void CheckScrewDrivers();

    Ref<Object> ActiveScrewDriver() const { return currentActiveScrewDriver; }
    bool IsShooting() const { return isScrewDriverShooting; }

private:
    void OnEnable() override;
    void OnStart() override;

    Routine ChangeScrewDriver(int index, bool isScaleEffect);

    Ref<Object> currentActiveScrewDriver;
    bool isScrewDriverShooting = false;
    RoutineHandle change;
};
