#pragma once

#include "engine/scene/component.h"

// Points of a rectangle, as shares of its size.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Anchor

// The rectangle of a widget, in its object's x-y plane. It hangs from anchors in its parent's
// rectangle: the object's local position counts from there, and puts the pivot. Where the two anchors
// differ it stretches between them, and its own size is added to that span.
class Rect : public Component {
public:
    explicit Rect(Vec2 size = {}, Vec2 anchor = Anchor::CENTER)
        : ownSize(size), anchorMin(anchor), anchorMax(anchor) {}

    Rect& SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent, less a margin on each side.
    Rect& Stretch(Vec2 margin = {}) { return SetAnchors({0, 0}, {1, 1}).SetSize(margin * -2.f); }
    Rect& SetPivot(Vec2 value);
    Rect& SetSize(Vec2 value);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    // As laid out, in the object's own space.
    Vec2 Size() const { return size; }
    Vec2 BottomLeft() const { return -pivot * size; }
    bool Contains(Vec2 screenPoint) const;

private:
    void OnReparented() override { LayOut(); }
    void CopyTo(Object& copy) const override;
    // This rect, then those of the object's children.
    void LayOut();

    Vec2 ownSize, anchorMin, anchorMax;
    Vec2 pivot = Anchor::CENTER;
    Vec2 size;
};
