#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/listed.h"

// The sun. It shines along its object's forward axis; the live one lights the scene.
class DirectionalLight : public Listed<DirectionalLight> {
public:
    Color color{0.55f, 0.53f, 0.48f};
};

// The sky, the light that comes from all around, and the fog. Things take on the horizon's colour,
// then fade into whatever is behind them, and what lies beyond the fog is not drawn.
class Atmosphere : public Listed<Atmosphere> {
public:
    // The last share of the fog, over which they fade.
    static constexpr float FADE_SHARE = 0.4f;

    Color zenith = Color::Hex(0x4FB4FF), horizon = Color::Hex(0xDFF3FF);
    Color lightFromSky{0.68f, 0.71f, 0.78f}, lightFromGround{0.46f, 0.43f, 0.46f};
    float fogStart = 45, fogEnd = 90;
    // Hills and clouds at no distance that could be reached. It is drawn round the eye, over the sky and
    // behind all else, unlit and in the order of its triangles.
    Mesh skyline;
};
