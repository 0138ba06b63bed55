#include "content/landscape/landscape.h"

#include <fmt/core.h>

#include "content/kit/parts.h"
#include "content/landscape/road.h"
#include "content/landscape/skyline.h"
#include "content/track_layout.h"
#include "engine/render/lighting.h"

namespace {

constexpr float GROUND_Y = -7, GROUND_HALF_WIDTH = 60, CLIFF_HEIGHT = 90;
constexpr float LAND_START = -30, LAND_PAST_ROAD = 10;
// At the end of the track there is no peg board to make room for, and the land runs on into the fog.
constexpr float LAND_PAST_TRACK = 110;
constexpr float FOG_START = 52;

// The land is laid from a few tiles, each of which is drawn only while it is in view.
constexpr float TILE_LENGTH = 20;
constexpr int TILE_VARIANTS = 7;
// At the far end, where the camera swings round to the peg board.
constexpr int TILES_SEEN_UNDER_ROAD = 4;

// Props stand in files on either side, a few to a tile. The view widens with distance, so the outer
// files are only ever seen far off, and are larger and fewer.
struct File {
    float x, scale;
    int count;
};
constexpr File FILES[] = {{11.5f, 1, 2}, {17.5f, 1.25f, 1}, {25, 1.7f, 1}};

Shape Patches(const Theme& theme, RandomStream& random, float side) {
    Shape patches;
    for (float x : {10.f, 19.f}) {
        const Vec3 place{side * (x + random.Float(-1, 1)), 0.04f, random.Float(5, TILE_LENGTH - 5)};
        patches.Add(Shapes::Disc(1, 10).Scaled({random.Float(2.2f, 3.4f), 1, random.Float(3, 5)}).At(place));
    }
    return patches.Painted(theme.patches);
}

Shape ShadowedProp(const Theme& theme, RandomStream& random) {
    const Prop prop = theme.props[random.Int(0, static_cast<int>(theme.props.size()))];
    const Shape shadow = Shapes::Disc(1.5f, 8).At({0.35f, 0.07f, 0.3f}).Painted(theme.ground.Darker(0.16f));
    return {prop(random).Turned({0, random.Float(-35, 35), 0}), shadow};
}

Shape Ground(const Theme& theme, float left, float right) {
    return Shapes::Floor({right - left, TILE_LENGTH})
        .At({(left + right) / 2, 0, TILE_LENGTH / 2})
        .Painted(theme.ground);
}

// The strip that the road hides is left out, since even hidden pixels cost.
Shape LandTile(const Theme& theme, int variant) {
    RandomStream random{static_cast<uint64_t>(variant) + 1};
    Shape tile = Ground(theme, Track::HALF_WIDTH, GROUND_HALF_WIDTH).WithMirrorX();
    for (float side : {-1.f, 1.f}) {
        tile.Add(Patches(theme, random, side));
        for (const File& file : FILES) {
            for (int i = 0; i < file.count; ++i) {
                const float scale = file.scale * random.Float(0.85f, 1.2f);
                const Vec3 place{side * (file.x + random.Float(-1.5f, 1.5f)), 0,
                                 (i + random.Float(0.2f, 0.8f)) * TILE_LENGTH / file.count};
                tile.Add(ShadowedProp(theme, random).Scaled(scale).At(place));
            }
        }
    }
    return tile;
}

// It faces the camera that watches the peg board.
Shape Cliff(const Theme& theme) {
    return Shapes::Quad({GROUND_HALF_WIDTH * 2, CLIFF_HEIGHT})
        .Turned({0, 180, 0})
        .At({0, -CLIFF_HEIGHT / 2, 0})
        .Graded(theme.cliff.Darker(0.35f), theme.cliff);
}

void AddLand(Object& root, const Theme& theme, float end) {
    const Mesh strip = Ground(theme, -Track::HALF_WIDTH, Track::HALF_WIDTH).Build();
    int index = 0;
    for (float z = end - TILE_LENGTH; z + TILE_LENGTH > LAND_START; z -= TILE_LENGTH) {
        const int variant = index++ % TILE_VARIANTS;
        const Mesh tile = SharedMesh(fmt::format("Land {} {}", theme.name, variant),
                                     [&] { return LandTile(theme, variant); });
        AddModel(root, "Land", tile, {0, GROUND_Y, z});
        if (index <= TILES_SEEN_UNDER_ROAD) AddModel(root, "Land", strip, {0, GROUND_Y, z});
    }
    const Mesh cliff = SharedMesh(fmt::format("Cliff {}", theme.name), [&] { return Cliff(theme); });
    AddModel(root, "Cliff", cliff, {0, GROUND_Y, end}, Surface::Unlit);
}

} // namespace

void BuildLandscape(Object& root, const Theme& theme, float roadEnd) {
    root.name = "Landscape";
    auto& atmosphere = root.Add<Atmosphere>();
    atmosphere.zenith = theme.zenith;
    atmosphere.horizon = theme.horizon;
    atmosphere.fogStart = FOG_START;
    atmosphere.skyline = SharedMesh(fmt::format("Skyline {}", theme.name), [&] { return Skyline(theme); });
    AddRoad(root, theme, roadEnd);
    AddLand(root, theme, roadEnd + (roadEnd < Track::LENGTH ? LAND_PAST_ROAD : LAND_PAST_TRACK));
}
