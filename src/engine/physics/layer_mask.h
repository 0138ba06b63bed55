#pragma once

#include <array>
#include <cstdint>

// A set of the 32 layers that objects can be on.
using LayerMask = uint32_t;

inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

// A set of pairs of layers. The order within a pair does not matter.
class LayerPairs {
public:
    void Add(int layer, LayerMask others) {
        partners.at(layer) |= others;
        for (int other = 0; other < LAYER_COUNT; ++other) {
            if (others & MaskOf(other)) partners[other] |= MaskOf(layer);
        }
    }

    LayerMask PartnersOf(int layer) const { return partners.at(layer); }

private:
    std::array<LayerMask, LAYER_COUNT> partners{};
};
