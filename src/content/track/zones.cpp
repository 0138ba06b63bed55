/*
 * Makes the two stopping lines as pieces with one shared trigger shape; they differ only in tag
 * and role, and read nothing from their fields.
 */
#include "content/track/zones.h"

#include "content/kit/parts.h"
#include "content/track_layout.h"
#include "core/layers.h"
#include "core/tags.h"

namespace {

// Deep enough that the fastest ride cannot step over it.
constexpr float ZONE_DEPTH = 4;

void AddZone(Object& zone, const char* tag) {
    zone.tag = tag;
    // Twice the road's width, from y -1 to 7. The near face lies at the zone's own z.
    AddTrigger(zone, Layers::TRACK, {Track::WIDTH * 2, 8, ZONE_DEPTH}, {0, 3, ZONE_DEPTH / 2});
}

} // namespace

Piece ReadCraftingZone(Fields&) {
    return {.build = [](Object& zone) { AddZone(zone, Tags::GUN_CRAFTING_ZONE); },
            .footprint = Footprint::Around(Track::WIDTH, 1, ZONE_DEPTH),
            .role = Piece::Role::CraftingZone};
}

Piece ReadEntrance(Fields&) {
    return {.build = [](Object& zone) { AddZone(zone, Tags::END_GAME_ENTRANCE); },
            .footprint = Footprint::Around(Track::WIDTH, 1, ZONE_DEPTH),
            .role = Piece::Role::Entrance};
}
