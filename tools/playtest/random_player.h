#pragma once

#include "player.h"

// Taps and drags anywhere, presses any button it sees, drops focus and lets videos go wrong. It does so
// in fits, between which a skilled player moves the level on, so that every screen gets its share;
// once its time is used up, the skilled player has to finish from wherever that has left it.
class RandomPlayer {
public:
    RandomPlayer(Playthrough& run, float secondsPerLevel, uint64_t seed);

    void Act();
    bool IsStillMeddling() const { return secondsLeft > 0; }

private:
    void HaveAFit();
    void DoAnything();
    void PressAnyButton();
    void DropFocus();
    void ScriptAds();
    Vec2 AnyPoint();

    Playthrough& run;
    Finger finger;
    Player skilled;
    RandomStream random;

    float secondsPerLevel;
    double secondsLeft = 0, nextFitAt = 0;
    int level = 0;
    std::string phase;
};
