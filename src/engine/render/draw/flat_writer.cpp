/*
 * Turns images, texts, particles and trails into triangles in one draw list. For each piece the
 * material is chosen first, then the number of the next vertex is noted, and then the corners are
 * added and joined, an order that the list relies on. Images and texts both end in AddPicture,
 * which applies the setting's transform and tint-adjusted colour, while particles and trails work
 * out their corners in place. An image becomes up to nine stretched pieces, and a text its
 * outline, its letters and then its inline sprites.
 */
#include "engine/render/draw/flat_writer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw/text_layout.h"
#include "engine/render/gl/sprite_store.h"
#include "engine/render/particles.h"
#include "engine/render/trail.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"

namespace {

// In ems. The outline hangs a little low, which reads as a shadow.
constexpr float OUTLINE_WIDTH = 0.085f;
constexpr Vec2 OUTLINE_DROP{0, -0.025f};
constexpr float LARGE_AREA_PIXELS = 20000;

// A stretch of an image along one axis, and the share of the sprite that it shows.
struct Slice {
    float from, to, spriteFrom, spriteTo;
};

// The two borders and the middle, cut off after `fill` of the whole. Any of them may be empty.
std::array<Slice, 3> Slices(float from, float to, float border, float borderShare, float fill) {
    // From 0 to 10 with a border of 2 and a borderShare of 0.25, the slices are 0 to 2, 2 to 8 and
    // 8 to 10, showing 0 to 0.25, 0.25 to 0.75 and 0.75 to 1 of the sprite. Only the middle
    // stretches with the size.
    std::array<Slice, 3> slices{{{from, from + border, 0, borderShare},
                                 {from + border, to - border, borderShare, 1 - borderShare},
                                 {to - border, to, 1 - borderShare, 1}}};
    const float end = glm::mix(from, to, fill);
    for (Slice& slice : slices) {
        // The sprite's share is cut in step with the slice, so a part-filled image is cropped and
        // not squeezed. Half filled, the example above ends at 5: the middle runs from 2 to 5 and
        // shows 0.25 to 0.5, and the last slice now ends before it begins. Slices without length
        // are passed over, as they would divide by zero.
        if (fill >= 1 || slice.to <= end || slice.to <= slice.from) continue;
        slice.spriteTo =
            glm::mix(slice.spriteFrom, slice.spriteTo, (end - slice.from) / (slice.to - slice.from));
        slice.to = end;
    }
    return slices;
}

// As a share of the width: 0 for the left edge, 0.5 for the middle and 1 for the right edge.
float AlignmentOf(const Text& text) {
    return text.align == Text::Align::Left ? 0 : (text.align == Text::Align::Center ? 0.5f : 1);
}

// The geometric mean of the two axes' scales, so that an uneven scale still gives one number. Axes
// of length 2 and 8 at 10 pixels per unit give sqrt(16) * 10 = 40.
float PixelsPerLocalUnit(const FlatWriter::Setting& setting) {
    const float area = glm::length(Vec3{setting.toWorld[0]}) * glm::length(Vec3{setting.toWorld[1]});
    return std::sqrt(area) * setting.pixelsPerUnit;
}

} // namespace

void FlatWriter::AddGraphic(const Graphic& graphic, const Setting& setting) {
    Box box;
    if (const Ref<Rect> rect = graphic.GetObject().Get<Rect>()) {
        box = {rect->BottomLeft(), rect->BottomLeft() + rect->Size()};
    }
    // A graphic that is neither of the two adds nothing.
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        AddImage(*image, box, setting);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(*text, box, setting);
    }
}

void FlatWriter::AddParticle(const Particle& particle, Layer layer, Quat facing) {
    const AtlasRegion& region = sprites.InAtlas(particle.burst->sprite);
    // The spin about the forward axis acts first and the turn to `facing` second, so the quad
    // stays in the plane of `facing` at any angle.
    const Quat turn = facing * glm::angleAxis(glm::radians(particle.angle), FORWARD);
    const Vec3 right = turn * RIGHT * particle.size, up = turn * UP * particle.size;
    glm::vec4 color = Premultiplied(particle.color);
    // This must follow the premultiplying, which would turn the colour black if the alpha were
    // already zero.
    if (particle.burst->additive) color.a = 0;

    list.Use({layer, Texturing::Atlas, region.texture});
    const uint32_t first = list.NextVertex();
    for (const Vec2& corner : QUAD_CORNERS) {
        const Vec3 offset = right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
        list.AddVertex({particle.position + offset, color, region.At(corner)});
    }
    list.ClosePolygon(first);
}

void FlatWriter::AddTrail(const Trail& trail, Vec3 eye) {
    std::vector<Trail::Point> points = trail.Points();
    const Vec3 head = trail.GetObject().Position();
    // Carries the trail on to where the object is now. A second point at the same place is
    // avoided, since the last one would then have no direction, and the ribbon would shrink to no
    // width there.
    if (points.empty() || points.back().position != head) points.push_back({head, Time::Now()});
    // A single point makes no ribbon, and `seconds` is a divisor below.
    if (points.size() < 2 || trail.seconds <= 0) return;

    const AtlasRegion& white = sprites.InAtlas({});
    list.Use({Layer::Transparent, Texturing::Atlas, white.texture});
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        // The direction runs from the point before to the point after, which smooths bends. At
        // either end the point itself stands in for the missing neighbour.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Falls from 1 to 0 over the trail's `seconds`: a point 0.5 seconds old in a trail of 2
        // has 0.75 left. It both narrows and fades the ribbon.
        const float life = Clamp(1 - static_cast<float>(Time::Now() - points[i].time) / trail.seconds, 0, 1);
        // At right angles to the trail and to the line of sight, so the ribbon turns its flat side
        // to the eye. Seen exactly end on, it has no width.
        const Vec3 side = DirectionOrZero(glm::cross(along, eye - position)) * (trail.width * life / 2);
        const glm::vec4 color = Premultiplied(trail.color) * life;
        const uint32_t next = list.NextVertex();
        list.AddVertex({position - side, color, white.corner});
        list.AddVertex({position + side, color, white.corner});
        if (i == 0) continue;
        // Each point adds two vertices, so `next - 2` and `next - 1` are the pair of the point
        // before, and `next` and `next + 1` are this one's.
        list.AddTriangle(next - 2, next - 1, next);
        list.AddTriangle(next - 1, next + 1, next);
    }
}

void FlatWriter::AddImage(const Image& image, Box box, const Setting& setting) {
    const Sprite& sprite = image.sprite;
    const AtlasRegion region = !sprite && IsLarge(box, setting) ? AtlasRegion{} : sprites.InAtlas(sprite);
    const Vec2 size = box.high - box.low;
    // Corners that do not fit shrink both ways, and so stay round.
    const float border = Clamp(std::min(size.x, size.y) / 2, 0, sprite.borderUnits);
    Vec2 fill{1};
    (image.fill == Image::Fill::Rightwards ? fill.x : fill.y) = image.fillAmount;

    for (const Slice& row : Slices(box.low.y, box.high.y, border, sprite.borderShare, fill.y)) {
        for (const Slice& column : Slices(box.low.x, box.high.x, border, sprite.borderShare, fill.x)) {
            // Empty pieces are usual: borders of no width, and whatever lies past the fill.
            if (row.to <= row.from || column.to <= column.from) continue;
            AddPicture(setting, {{column.from, row.from}, {column.to, row.to}}, region,
                       {{column.spriteFrom, row.spriteFrom}, {column.spriteTo, row.spriteTo}},
                       image.color * setting.tint);
        }
    }
}

void FlatWriter::AddText(const Text& text, Box box, const Setting& setting) {
    const float alignment = AlignmentOf(text);
    const TextLayout layout{font, text.text, alignment};
    const float room = box.high.x - box.low.x;
    // Text too wide for its box shrinks until it just fits, and a box without width sets no limit.
    // A layout 10 ems wide at size 3 takes 30 units, so with room for 20 the size becomes 2.
    const float size = room > 0 && layout.width * text.size > room ? room / layout.width : text.size;
    const Vec2 origin = glm::mix(box.low, box.high, Vec2{alignment, 0.5f});
    Setting inEms = setting;
    // The scale acts before the move, so the layout's ems grow about the text's origin and not
    // about the object's.
    inEms.toWorld = glm::scale(glm::translate(setting.toWorld, {origin, 0}), Vec3{size});

    const Color color = text.color * setting.tint;
    // The outline lies under the letters too, so it must fade sooner or it would darken them.
    const Color outline = text.outlineColor.WithAlpha(text.outlineColor.a * color.a * color.a);
    // Added before the letters, because the list is drawn in order and they must cover its inner
    // part.
    if (outline.a > 0) AddGlyphs(layout, inEms, outline, OUTLINE_WIDTH, OUTLINE_DROP);
    AddGlyphs(layout, inEms, color, 0, {});
    for (const auto& [sprite, tinted, corner] : layout.sprites) {
        // An untinted sprite keeps its own colours, but still fades along with the text.
        AddPicture(inEms, {corner, corner + TextLayout::SPRITE_SIZE}, sprites.InAtlas(*sprite),
                   {{0, 0}, {1, 1}}, tinted ? color : Color::WHITE.WithAlpha(color.a));
    }
}

void FlatWriter::AddGlyphs(const TextLayout& layout, const Setting& inEms, Color color, float growth,
                           Vec2 shift) {
    const float pixelsPerEm = PixelsPerLocalUnit(inEms);
    const Vec2 ramp = Font::Ramp(growth, pixelsPerEm);
    // Of the field round the ink, only what can show is drawn.
    const float unused = std::max(Font::SPREAD - growth - 1 / pixelsPerEm, 0.f);
    // Each quad is trimmed by `unused` on all sides, and its share of the region by as much, so
    // the glyph keeps its size. At 60 pixels per em without growth that is 1/6 - 1/60 = 0.15 ems;
    // at 6 or fewer nothing is trimmed.
    for (const auto& [glyph, pen] : layout.glyphs) {
        const Vec2 corner = pen + shift + glyph->corner, unusedShare = unused / glyph->size;
        AddPicture(inEms, {corner + unused, corner + glyph->size - unused}, glyph->region,
                   {unusedShare, 1.f - unusedShare}, color, ramp);
    }
}

void FlatWriter::AddPicture(const Setting& setting, Box box, const AtlasRegion& region, Box part, Color color,
                            Vec2 ramp) {
    // Use opens no new batch while the material stays the same, so pictures in a row from one
    // texture share a draw call.
    list.Use({setting.layer, region.texture ? Texturing::Atlas : Texturing::None, region.texture});
    const uint32_t first = list.NextVertex();
    // The same corner picks the place in `box` and in `part`, which ties the picture to the quad.
    // The corners go round in order, as ClosePolygon needs.
    for (const Vec2& corner : QUAD_CORNERS) {
        list.AddVertex({.position = setting.toWorld * glm::vec4{glm::mix(box.low, box.high, corner), 0, 1},
                        .color = Premultiplied(color),
                        .uv = region.At(glm::mix(part.low, part.high, corner)),
                        .ramp = ramp});
    }
    list.ClosePolygon(first);
}

// Measured in window pixels, so the answer depends on the scale too: 200 by 50 units at 2 pixels
// per unit are 400 * 100 = 40000 pixels, which is large.
bool FlatWriter::IsLarge(Box box, const Setting& setting) {
    const Vec2 pixels = (box.high - box.low) * PixelsPerLocalUnit(setting);
    return pixels.x * pixels.y > LARGE_AREA_PIXELS;
}
