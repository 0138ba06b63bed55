/*
 * Makes the strips that slow or rush the runner, sized by a level's fields. Both readers go
 * through ReadBand, which reads the size at once and leaves the building to a closure in the
 * Piece. A BandKind holds what sets the two apart: the tag, the direction and the colour. A band
 * begins at its object's origin and runs forward from there.
 */
#include "content/track/speed_bands.h"

#include <cmath>

#include "content/kit/parts.h"
#include "content/palette.h"
#include "core/layers.h"
#include "core/tags.h"
#include "runner/track/speed_band_controller.h"

namespace {

using namespace Shapes;

constexpr Vec2 DEFAULT_SIZE{3, 12};
constexpr float BELT_Y = 0.08f, ARROW_SPACING = 2.4f, RAIL_WIDTH = 0.26f, TRIGGER_HEIGHT = 3;

struct BandKind {
    const char* tag;
    bool isSlow;
    Color color;
};

constexpr BandKind SLOW{Tags::SLOW_BAND, true, Palette::BAD}, FAST{Tags::FAST_BAND, false, Palette::GOOD};

// A fast band's arrows point along the track, and a slow one's back at the runner.
Sprite Arrows(const BandKind& kind) {
    return Sprite::Painted(kind.tag, 64, 64, [&kind](Vec2 uv) {
        const float fromMiddle = std::abs(uv.x - 0.5f);
        // The share of fromMiddle bends lines of equal value into an arrowhead. On a fast band
        // 0.72 is met at uv.y 0.72 in the middle, but at 0.324 where fromMiddle is 0.36.
        const float along = (kind.isSlow ? 1 - uv.y : uv.y) + fromMiddle * 1.1f;
        const float outside = std::max(std::abs(along - 0.72f) - 0.19f, fromMiddle - 0.36f);
        return kind.color.Lighter(Clamp(0.5f - outside * 45, 0, 0.92f));
    });
}

Shape Frame(Vec2 size, Color color) {
    const Shape rail = RoundedBox({RAIL_WIDTH, 0.4f, size.y}, 0.1f).At(RIGHT * ((size.x - RAIL_WIDTH) / 2));
    const Shape roller =
        Cylinder(0.17f, size.x - RAIL_WIDTH, 6).Turned({0, 0, 90}).Painted(Palette::DARK_STEEL);
    return Shape{rail.WithMirrorX().Painted(color.Darker(0.3f)).At(FORWARD * (size.y / 2)),
                 roller.Repeated(2, FORWARD * size.y)};
}

void BuildBand(Object& band, const BandKind& kind, Vec2 size) {
    band.tag = kind.tag;
    AddTrigger(band, Layers::TRACK, {size.x, TRIGGER_HEIGHT, size.y}, {0, TRIGGER_HEIGHT / 2, size.y / 2});
    // The belt's edges end under the middles of the rails: a width of 3 leaves 2.74 of belt. A
    // length of 12 shows 5 arrows.
    const Shape belt =
        Floor(size - Vec2{RAIL_WIDTH, 0}).Tiled({1, size.y / ARROW_SPACING}).At({0, BELT_Y, size.y / 2});
    band.Add<MeshRenderer>(belt.Build()).texture = Arrows(kind);
    band.Add<SpeedBandController>().isSlowDownBand = kind.isSlow;
    AddModel(band, "Frame", Frame(size, kind.color).Build());
}

Piece ReadBand(Fields& fields, const BandKind& kind) {
    const Vec2 size{fields.Positive("width", DEFAULT_SIZE.x), fields.Positive("length", DEFAULT_SIZE.y)};
    // The closure keeps kind by reference and outlives this call, so kind must be a lasting
    // constant, as SLOW and FAST are.
    return {.build = [&kind, size](Object& band) { BuildBand(band, kind, size); },
            .footprint = Footprint::Around(size.x, 0, size.y)};
}

} // namespace

Piece ReadSlowBand(Fields& fields) {
    return ReadBand(fields, SLOW);
}

Piece ReadFastBand(Fields& fields) {
    return ReadBand(fields, FAST);
}
