#pragma once

#include "engine/scene/random.h"
#include "finger.h"
#include "pilot.h"

class LevelCompletedPanel;
class MergePanelController;
class OfferPopup;
class PlinkoPanel;
class StartPanel;

// Plays whatever screen is up. A skilled player steers for value, merges, buys upgrades and bags, and
// takes some offers; a careless one never steers and presses only what it must.
class Player {
public:
    Player(Playthrough& run, bool isSkilled, uint64_t seed);

    // One move, which takes at least one step.
    void Act();

private:
    void Ride();
    void PlayScreen();
    void PlayStart(StartPanel& panel);
    void PlayOffer(OfferPopup& popup);
    void PlayMerge(MergePanelController& panel);
    void PlayPlinko(PlinkoPanel& panel);
    void PlayLevelCompleted(LevelCompletedPanel& panel);

    bool MayBuyOn(Ref<Entity> screen, int most);
    bool BuyCheapestUpgrade();
    bool MoveABag();
    bool Wants(float chance) { return isSkilled && random.Chance(chance); }

    Playthrough& run;
    Finger finger;
    Pilot pilot;
    bool isSkilled;
    RandomStream random;

    float lane = 0;
    // The stop at which it has merged, and the screen on which it has bought this many things.
    Ref<Entity> mergedAt, shoppingAt;
    int purchases = 0;
};
