#pragma once

// A gun as the merge zone hands it to the runner: the level of each part, and the power they add up to.
struct CustomGun {
    static constexpr int MISSING = -1;

    int bodyLevel = MISSING, magLevel = MISSING, scopeLevel = MISSING, barrelLevel = MISSING;
    float gunPower = -1;
};
