/*
 * Lays a widget out in its parent's rectangle and tests screen points against the result. The
 * setters lay out again at once, and LayOut goes on to the children, whose rectangles depend on
 * this one.
 */
#include "engine/widgets/rect.h"

#include "engine/scene/object.h"

namespace {

constexpr float MIN_PRESSABLE_SCALE = 1e-4f;

} // namespace

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    LayOut();
    return *this;
}

Rect& Rect::SetPivot(Vec2 value) {
    pivot = value;
    LayOut();
    return *this;
}

Rect& Rect::SetSize(Vec2 value) {
    ownSize = value;
    LayOut();
    return *this;
}

bool Rect::Contains(Vec2 screenPoint) const {
    const Vec3 scale = GetObject().WorldScale();
    // A widget shrunk to almost nothing, or mirrored, cannot be pressed.
    if (scale.x < MIN_PRESSABLE_SCALE || scale.y < MIN_PRESSABLE_SCALE) return false;
    const Vec2 point = Vec2{GetObject().ToLocal({screenPoint, GetObject().Position().z})} - BottomLeft();
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

void Rect::CopyTo(Object& copy) const {
    copy.Add<Rect>(*this);
}

void Rect::LayOut() {
    Object& widget = GetObject();
    const Ref<Rect> frame = widget.Parent() ? widget.Parent()->Get<Rect>() : nullptr;
    const Vec2 frameCorner = frame ? frame->BottomLeft() : Vec2{};
    const Vec2 frameSize = frame ? frame->Size() : Vec2{};
    // Anchors 0 and 1 in a frame 400 wide with an own size of -20 give 380. Equal anchors leave
    // just the own size.
    size = ownSize + (anchorMax - anchorMin) * frameSize;
    widget.SetAnchorPoint(frameCorner + glm::mix(anchorMin, anchorMax, pivot) * frameSize);

    for (int i = 0; i < widget.ChildCount(); ++i) {
        if (const Ref<Rect> child = widget.Child(i).Get<Rect>()) child->LayOut();
    }
}
