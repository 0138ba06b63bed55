#pragma once

#include <optional>

struct ItemVariable;
struct PlayerData;

// What a completed level shows on the glove meter, in percent.
struct GloveFill {
    float from, to;
};

// Takes the record one level further towards `glove`, without saving it. Once the meter has been full, a
// glove that was declined has its last step shown again every few levels. Empty if the meter stays away.
std::optional<GloveFill> AdvanceGloveProgress(PlayerData& record, const ItemVariable& glove);
