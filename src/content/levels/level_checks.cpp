/*
 * Checks whether the pieces of a level fit together, and throws at the first broken rule.
 * CheckStops goes first, because the later steps ask for the level's ending and rely on there
 * being one. Then each piece is held against the road and its half, and against the pieces listed
 * before it. Positions and footprints are flat, so their y is the z of the road.
 */
#include "content/levels/level_checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/track_layout.h"

namespace {

using Role = Piece::Role;

// Time for a ball to ride the band and land in the box before the runner gets there.
constexpr float BALL_TARGET_LEAD = 30;
// The workbench stands across the road up to here, until the guns are made.
constexpr float WORKBENCH_END = 165;

[[noreturn]] void Refuse(const Piece& piece, const std::string& reason) {
    throw LevelError{
        fmt::format("the {} at x {}, z {} {}", piece.kind, piece.position.x, piece.position.y, reason)};
}

int Count(const Level& level, Role role) {
    return std::count_if(level.pieces.begin(), level.pieces.end(),
                         [&](const Piece& piece) { return piece.role == role; });
}

// The rules have the merge zone and the peg board at fixed places.
void CheckStandsAt(const Piece* piece, float z) {
    // Null passes, so the kind of ending that a level doesn't have needs no case of its own. The
    // place must match exactly.
    if (piece && piece->position != Vec2{0, z}) Refuse(*piece, fmt::format("must stand at x 0, z {}", z));
}

void CheckStops(const Level& level, bool isTutorial) {
    if (Count(level, Role::CraftingZone) != 1) throw LevelError{"a level needs exactly one crafting zone"};
    // A sum of 1 rules out both none and one of each.
    if (Count(level, Role::Entrance) + Count(level, Role::Rows) != 1)
        throw LevelError{"a level needs exactly one ending"};
    CheckStandsAt(level.Find(Role::CraftingZone), Track::CRAFTING_ZONE_Z);
    CheckStandsAt(level.Find(Role::Entrance), isTutorial ? Track::TUTORIAL_ENTRANCE_Z : Track::ENTRANCE_Z);
    CheckStandsAt(level.Find(Role::Rows), Track::ROWS_START);
}

void CheckPlace(const Piece& piece, const Piece& ending) {
    const Footprint area = piece.OnRoad();
    // The larger of the two is the farthest reach from the middle of the road: a footprint from x
    // 2 to 4 reaches 4. The slack forgives rounding at the very edge.
    if (std::max(-area.min.x, area.max.x) > Track::HALF_WIDTH + 0.01f || area.min.y < 0)
        Refuse(piece, "is off the road");
    if (area.max.y > ending.position.y) Refuse(piece, "is past the ending");

    // The screw half asks for the whole footprint, the shooting half only for the position. The
    // front of a shooting piece may reach back, but no farther than the workbench, which the last
    // of these checks sees to.
    const bool inScrewHalf = area.max.y <= Track::SCREW_BED_END;
    const bool inShootingHalf = piece.position.y >= Track::SHOOTING_HALF_START;
    if (piece.half == Piece::Half::Screw && !inScrewHalf) Refuse(piece, "belongs in the screw half");
    if (piece.half == Piece::Half::Shooting && !inShootingHalf) Refuse(piece, "belongs in the shooting half");
    if (!inScrewHalf && area.min.y < WORKBENCH_END) Refuse(piece, "is in the way of the merge stop");

    if (piece.role != Role::BallTarget) return;
    if (ending.role == Role::Rows) Refuse(piece, "drops balls, but the level has no peg board");
    // With the entrance at z 300, a target at 270 is accepted and one at 271 is not.
    if (piece.position.y > ending.position.y - BALL_TARGET_LEAD)
        Refuse(piece, "is too near the entrance for its balls to count");
}

} // namespace

void CheckLayout(const Level& level, bool isTutorial) {
    CheckStops(level, isTutorial);
    for (auto piece = level.pieces.begin(); piece != level.pieces.end(); ++piece) {
        // These two have had their places checked already. They still take part in the overlap
        // test below.
        if (&*piece != &level.Ending() && piece->role != Role::CraftingZone)
            CheckPlace(*piece, level.Ending());
        // Looking only at earlier pieces tests each pair once and never a piece against itself.
        // The blame falls on the later one.
        for (auto earlier = level.pieces.begin(); earlier != piece; ++earlier) {
            if (piece->OnRoad().Overlaps(earlier->OnRoad())) {
                Refuse(*piece, fmt::format("overlaps the {} at z {}", earlier->kind, earlier->position.y));
            }
        }
    }
}
