#pragma once

enum class Ease { Linear, InQuad, OutQuad, OutQuint, InOutSine, InBack, OutBack, InOutBack, OutBounce };

// Takes progress from 0 to 1; exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float t);
