#include "content/stickmen/gate_stickmen.h"

#include "content/obstacles/obstacle_parts.h"
#include "content/palette.h"
#include "content/stickmen/figure.h"
#include "content/track_layout.h"
#include "core/layers.h"
#include "runner/stickmen/hitter_stickman_controller.h"
#include "runner/stickmen/pusher_stickman_area_manager.h"
#include "runner/stickmen/pusher_stickman_controller.h"

namespace {

// Small enough to leave the gate's value in view.
constexpr float SIZE = 0.9f;
constexpr StickmanLook HITTER{"hitter", Color::Hex(0x9B4DFF), Palette::BAD, SIZE, 0.36f, Poses::OfHitter};
constexpr StickmanLook PUSHER{"pusher", Color::Hex(0x2D8CFF), Color::WHITE, SIZE, 0.25f, Poses::OfPusher};

// Far enough that he is under way before the first shots can reach him.
constexpr float PUSH_AREA_LEAD = 30;

void AddBody(GateStickmanController& stickman, const StickmanLook& look) {
    Object& object = stickman.GetObject();
    object.name = look.name;
    const Figure figure = AddFigure(object, look);
    stickman.StickmanAnimator = figure.animator;
    stickman.items = figure.items;
    stickman.StickmanCollider = AddTargetTrigger(object, {1.4f, 1});
    AddBlobShadow(object, Vec2{2.6f});
}

} // namespace

void BuildHitterStickman(Object& object) {
    AddBody(object.Add<HitterStickmanController>(), HITTER);
}

void BuildPusherStickman(Object& object) {
    // It lies below the rays with which other stickmen look for their gates.
    constexpr Vec3 AREA{Track::WIDTH * 2, 0.9f, 2};
    auto& pusher = object.Add<PusherStickmanController>();
    AddBody(pusher, PUSHER);
    Object& area = object.AddChild("Push Area", FORWARD * -PUSH_AREA_LEAD);
    auto& manager = area.Add<PusherStickmanAreaManager>();
    manager.AreaCollider = AddTrigger(area, Layers::TRACK, AREA, UP * (AREA.y / 2));
    manager.pusherStickmanController = pusher;
}
