#pragma once

#include <cstdint>

// A set of the 32 layers that objects can be on.
using LayerMask = uint32_t;

inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}
