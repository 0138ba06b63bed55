#pragma once

// How far to either side the runner can steer with one screwdriver.
struct ClampVariable {
    float MinValue = 0, MaxValue = 0;
};
