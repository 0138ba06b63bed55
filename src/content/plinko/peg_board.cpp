/*
 * Builds the board through which the coins fall: its painted back, frame, lamps and gutter, the
 * pegs, and the walls that keep coins in and part them into six slots. PegPlaces is the one source
 * of peg positions, used for both the pegs and their painted shadows. Colliders are made apart
 * from what is drawn, and the two agree because they are worked out from the same measures. The
 * floor is a wall too, tagged as the place where coins end.
 */
#include "content/plinko/peg_board.h"

#include "content/plinko/cabinet.h"
#include "core/tags.h"
#include "engine/physics/physics_2d.h"
#include "plinko/plinko_coin_controller.h"

using namespace Cabinet;
using namespace Shapes;

namespace {

// Wide enough apart that two coins cannot wedge themselves between neighbours.
constexpr Vec2 PEG_SPACING{1.8f, 1.42f};
constexpr int PEG_ROWS = 8;
constexpr float TOP_PEG_Y = 22.9f, PEG_RADIUS = 0.3f;
// With less, coins run out along the diagonals and few find the middle slots.
constexpr float PEG_BOUNCE = 0.62f;
constexpr float PEG_CLEARANCE = 1.6f;

constexpr float DIVIDER_TOP = 11.3f, DIVIDER_THICKNESS = 0.24f;
// The frame's inner face thus falls exactly on the board's edge: 8.4 - 0.3 = 8.1.
constexpr float FRAME_THICKNESS = 0.6f, FRAME_X = BOARD_HALF_WIDTH + FRAME_THICKNESS / 2;
constexpr float PLINTH_Y = -1.1f;

std::vector<Vec2> PegPlaces() {
    std::vector<Vec2> places;
    for (int row = 0; row < PEG_ROWS; ++row) {
        // Counted in half spacings of 0.9. Even rows run over -8, -6 and so on to 8, odd ones over
        // -7, -5 and so on to 7, so a peg hangs over the gap between two in the next row.
        for (int half = row % 2 - 8; half <= 8; half += 2) {
            const Vec2 place{half * PEG_SPACING.x / 2, TOP_PEG_Y - row * PEG_SPACING.y};
            // Folded onto the +x side, so that one test serves both edges and both pipes.
            const Vec2 mirrored{std::abs(place.x), place.y};
            // Even rows lose their ends at x = 7.2 and -7.2, which are 0.9 from the edge. Row 5 is
            // level with the pipes at y = 15.8 and loses 6.3 and -6.3, which are 0.75 from a
            // mouth.
            const bool isClear = BOARD_HALF_WIDTH - mirrored.x > PEG_CLEARANCE &&
                                 glm::distance(mirrored, Vec2{PIPE_MOUTH}) > PEG_CLEARANCE + PEG_RADIUS;
            if (isClear) places.push_back(place);
        }
    }
    // A peg caps each divider, so that coins bounce off its top instead of resting there. The
    // first is at 2.7 - 8.1 = -5.4.
    for (int i = 1; i < BOARD_SLOT_COUNT; ++i)
        places.push_back({i * SLOT_PITCH - BOARD_HALF_WIDTH, DIVIDER_TOP});
    return places;
}

Shape Peg() {
    // Drawn a little larger than its collider.
    const float radius = PEG_RADIUS + 0.03f;
    // The turn sends the outline's height to z, so the dome rises from -0.25 to the coins' plane
    // at 0 and not past it.
    return Sunlit(Lathe({{radius, -0.25f}, {radius * 0.75f, -0.08f}, {0, 0}}, 10).Turned({90, 0, 0}));
}

// With a shadow for every peg.
Shape Backboard() {
    // Reaches above BOARD_TOP to the hopper's floor, so that no gap shows between the two.
    const Vec2 size{2 * BOARD_HALF_WIDTH, END_BOX_FLOOR - BOARD_BOTTOM};
    Shape board = Sunburst(size, {0, BOARD_BOTTOM + size.y / 2, BACK_Z}, BRIGHT, DEEP);
    const Shape shadow = Disc(0.36f, 8).Turned({90, 0, 0}).Painted(DEEP.Darker(0.2f));
    // Shifted down and to the player's right, and 0.02 in front of the board so as not to flicker.
    for (const Vec2& place : PegPlaces()) board.Add(shadow.At({place - Vec2{0.08f, 0.14f}, BACK_Z + 0.02f}));
    return board;
}

// Flat and facing the player, so that the runner never sees them.
Shape Clouds() {
    const Shape puff = Disc(1, 14).Turned({90, 0, 0});
    const Shape cloud =
        Shape{puff.Scaled(1.4f), puff.At({1.6f, -0.4f, 0}).WithMirrorX(), Pane({3.2f, 1}, {0, -0.9f, 0})}
            .Graded(Palette::ICE, Color::WHITE);
    // Placed at twice BACK_Z, which is behind the cabinet.
    return Shape{cloud.At({-8, 44, 0}), cloud.Scaled(1.2f).At({7, 37, 0}),
                 cloud.Scaled(0.7f).At({-3, 37.4f, 0})}
        .At({0, 0, 2 * BACK_Z});
}

// Only round the backboard, so that no pixel is painted twice.
Shape Body() {
    // The strips left on both sides of the backboard are 10.3 - 8.1 = 2.2 wide.
    const float sideWidth = HALF_WIDTH - BOARD_HALF_WIDTH, height = BOARD_TOP - BOARD_BOTTOM;
    const Shape side =
        Pane({sideWidth, height}, {HALF_WIDTH - sideWidth / 2, BOARD_BOTTOM + height / 2, BACK_Z});
    const float footHeight = PLINTH_Y - BODY_BOTTOM;
    const Shape belly =
        Pane({2 * HALF_WIDTH, BOARD_BOTTOM - PLINTH_Y}, {0, (BOARD_BOTTOM + PLINTH_Y) / 2, BACK_Z - 0.05f});
    const Shape foot =
        Sunburst({2 * HALF_WIDTH, footHeight}, {0, PLINTH_Y - footHeight / 2, BACK_Z}, BRIGHT, DEEP);
    return {Shape{side.WithMirrorX(), belly}.Graded(BODY.Mixed(DEEP, 0.25f), BODY), foot, Clouds()};
}

Shape Frame() {
    // Beam adds half a thickness, so the post ends at 24.1, just inside the shoulder, whose
    // underside is at 24.
    const Shape post = Beam({FRAME_X, BOARD_BOTTOM}, {FRAME_X, BOARD_TOP - FRAME_THICKNESS}, FRAME_THICKNESS);
    const Shape edge = Beam({HALF_WIDTH, BODY_BOTTOM}, {HALF_WIDTH, BOARD_TOP}, FRAME_THICKNESS);
    // With its overhang of 0.4 the inner end lies at 2.5, clear of the spout's opening, which ends
    // at 2.2.
    const Shape shoulder = Beam({2.9f, BOARD_TOP}, {HALF_WIDTH - 0.1f, BOARD_TOP}, 0.8f);
    const float firstDividerX = SLOT_PITCH - BOARD_HALF_WIDTH;
    // BACK_Z is negative, so its negation is the depth. The dividers fill the space from the back
    // to the coins' plane and stop there.
    const Shape dividers = Box({DIVIDER_THICKNESS, DIVIDER_TOP - BOARD_BOTTOM, -BACK_Z})
                               .At({firstDividerX, (DIVIDER_TOP + BOARD_BOTTOM) / 2, BACK_Z / 2})
                               .Repeated(BOARD_SLOT_COUNT - 1, {SLOT_PITCH, 0, 0});
    return {Shape{post.Painted(Palette::INK), edge.Painted(TRIM), shoulder.Painted(TRIM)}.WithMirrorX(),
            dividers.Painted(TRIM)};
}

// A toothed rail that takes the coins that found no bag.
Shape Gutter() {
    constexpr int TEETH = 18;
    // 16.2 / 18 = 0.9, which makes exactly three teeth to a slot.
    constexpr float PITCH = 2 * BOARD_HALF_WIDTH / TEETH;
    const Shape teeth = Prism({{-PITCH / 2, 0}, {PITCH / 2, 0}, {0, 0.55f}}, 0.3f)
                            .At({PITCH / 2 - BOARD_HALF_WIDTH, BOARD_BOTTOM, 0.25f})
                            .Repeated(TEETH, {PITCH, 0, 0});
    return {Beam({-FRAME_X, BOARD_BOTTOM - 0.2f}, {FRAME_X, BOARD_BOTTOM - 0.2f}, FRAME_THICKNESS)
                .Painted(Palette::DARK_STEEL),
            teeth.Painted(Palette::STEEL)};
}

Shape BaseOrnaments() {
    const Shape star = Prism(StarOutline(0.8f, 0.4f), 0.5f, 0.15f).At({8.4f, 1.4f, BACK_Z});
    const Shape plinth = Beam({-HALF_WIDTH, PLINTH_Y}, {HALF_WIDTH, PLINTH_Y}, 0.5f);
    return Shape{star.WithMirrorX(), plinth}.Painted(TRIM);
}

std::vector<Vec3> FrameLampPlaces() {
    constexpr int PER_SIDE = 17;
    std::vector<Vec3> places;
    // 17 is odd, so the second side starts with the other set of lamps, and two that face each
    // other across the board are never in the same one.
    for (const float x : {-FRAME_X, FRAME_X}) {
        for (int i = 0; i < PER_SIDE; ++i)
            places.push_back({x, glm::mix(BOARD_BOTTOM + 0.4f, BOARD_TOP - 1, i / (PER_SIDE - 1.f)), 0.52f});
    }
    return places;
}

void AddPegs(Object& board) {
    // They can be seen only from the front.
    constexpr float DRAW_DISTANCE = 48;
    const Mesh mesh = SharedMesh("Plinko Peg", Peg);
    // Separate objects that share one mesh, since a peg needs a collider, a tag and a colour of
    // its own. The tag sits on the object with the collider, where a coin that hits it can find
    // it.
    for (const Vec2& place : PegPlaces()) {
        MeshRenderer& peg = AddModel(board, "Peg", mesh, {place, 0}, Surface::Glossy);
        peg.color = PlinkoCoinController::PEG_COLOR;
        peg.drawDistance = DRAW_DISTANCE;
        peg.GetObject().tag = Tags::PLINKO_OBSTACLE;
        peg.GetObject().Add<CircleCollider2D>(PEG_RADIUS).bounciness = PEG_BOUNCE;
    }
}

void AddWalls(Object& board) {
    // They go on past the board to the hopper's top.
    AddWallPair(board, {FRAME_X, BOARD_BOTTOM - 1}, {FRAME_X, END_BOX_TOP}, FRAME_THICKNESS);
    for (int i = 1; i < BOARD_SLOT_COUNT; ++i) {
        // The same sum places the drawn dividers and the pegs on top of them. Change all three
        // together.
        const float x = i * SLOT_PITCH - BOARD_HALF_WIDTH;
        AddWall(board, {x, BOARD_BOTTOM}, {x, DIVIDER_TOP}, DIVIDER_THICKNESS);
    }
    // An ordinary solid wall along the bottom of the board. Its tag is what sets it apart from the
    // others.
    Object& zone = AddWall(board, {-FRAME_X, BOARD_BOTTOM}, {FRAME_X, BOARD_BOTTOM}, FRAME_THICKNESS);
    zone.name = "Destroy Zone";
    zone.tag = Tags::DESTROY_OBJECT;
}

} // namespace

void AddPegBoard(Object& section) {
    Object& board = section.AddChild("Peg Board");
    AddModel(board, "Backboard", SharedMesh("Plinko Backboard", Backboard), {}, Surface::Unlit);
    AddModel(board, "Body", SharedMesh("Plinko Body", Body), {}, Surface::Unlit);
    const Mesh frame = SharedMesh("Plinko Frame", [] {
        return Sunlit({Frame(), Gutter(), BaseOrnaments()});
    });
    AddModel(board, "Frame", frame);
    AddLamps(board, "Frame Lamps", FrameLampPlaces());
    AddLabel(board, "MERGE BAGS TO EARN MORE", 0.95f, {0, PLINTH_Y - 1.6f, BACK_Z + 0.1f}).color = TRIM;
    AddPegs(board);
    AddWalls(board);
}
