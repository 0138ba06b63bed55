#pragma once

#include "engine/render/mesh_renderer.h"

// Scrolls the texture of a band on the owner's object for good, at `speed` texture lengths a second.
// With an `endOffset` of -1 the pattern runs along +z, and with 1 back towards the runner.
inline void ScrollBand(Component& owner, Ref<MeshRenderer> band, float endOffset, float speed) {
    const auto show = [band](float offset) { band->textureOffset = {0, offset}; };
    owner.AnimateValue(0, endOffset, show)
        .AtSpeed(speed)
        .Eased(Ease::Linear)
        .Looped(Tween::FOREVER, Loop::Restart);
}
