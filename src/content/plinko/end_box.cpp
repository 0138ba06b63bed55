/*
 * Assembles the hopper in which coins gather above the pegs, and gives its controller what it
 * works with: the function that makes a coin, the point where coins enter, the lid and the
 * collider under them. SPOUT, KNEE and RIM trace one side of the funnel. The glass, the back, the
 * casing and the colliders are derived from these points, so moving one reshapes them together.
 */
#include "content/plinko/end_box.h"

#include "content/plinko/cabinet.h"
#include "core/layers.h"
#include "engine/physics/physics_2d.h"
#include "plinko/plinko_coin_controller.h"

using namespace Cabinet;
using namespace Shapes;

namespace {

constexpr float COIN_RADIUS = 0.27f;

// The middle lines of the walls on the +x side.
constexpr float WALL = 0.6f;
// From the opening at the bottom, out along the slope to the knee, then straight up.
constexpr Vec2 SPOUT{2.2f, END_BOX_FLOOR}, KNEE{6.2f, 27}, RIM{KNEE.x, END_BOX_TOP};
// The walls go on up unseen, so that no number of coins is ever short of room.
constexpr float UNSEEN_WALL_TOP = 90;
constexpr Vec2 SIGN_SIZE{13.4f, 2.5f};
// This is 31 + 1.25 - 0.3 = 31.95, so the sign's lower edge, at 30.7, hides the upper ends of the
// walls.
constexpr float SIGN_Y = END_BOX_TOP + SIGN_SIZE.y / 2 - WALL / 2, SIGN_DEPTH = 2;

void BuildCoin(Object& object) {
    // Static, so it is made with the first coin and shared by those that follow.
    static const Template sparks = OneShotEffect({{.sprite = Sprite::Icon("sparkle"),
                                                   .colors = {Palette::MONEY, Color::WHITE},
                                                   .count = 4,
                                                   .life = {0.25f, 0.4f},
                                                   .speed = {3, 6},
                                                   .size = {0.45f, 0.7f},
                                                   .spread = 70,
                                                   .gravity = 14}});
    object.name = "Coin";
    object.layer = Layers::COIN;
    auto& body = object.Add<Rigidbody2D>();
    body.gravityScale = 2;
    // Keeps them from skipping sideways across the whole board.
    body.linearDamping = 1;
    // The picture hangs from the body and would roll with it.
    body.fixedRotation = true;
    auto& collider = object.Add<CircleCollider2D>(COIN_RADIUS);
    // Smooth coins pour through the spout instead of arching over it.
    collider.friction = 0;

    auto& coin = object.Add<PlinkoCoinController>();
    coin.body = body;
    coin.collider = collider;
    // About 0.65 across, against a collider of 0.54, so coins that lie together overlap a little
    // to the eye.
    coin.sprite = AddPicture(object, Sprite::Icon("board_coin"), Vec2{COIN_RADIUS * 2.4f}, {});
    coin.ballDestroyEffect = sparks;
}

Shape Window() {
    // Anticlockwise from the spout on the +x side, with no depth.
    return Prism({SPOUT, KNEE, RIM, {-RIM.x, RIM.y}, {-KNEE.x, KNEE.y}, {-SPOUT.x, SPOUT.y}}, 0);
}

// Only its faces towards the player, so that the runner, coming from behind, looks straight in.
Shape BackWall() {
    // Six corners make 6 - 2 = 4 triangles. A corner added to Window changes the count below.
    Shape wall = Window();
    // A prism begins with its +z face, which here is four triangles.
    wall.indices.resize(3 * 4);
    return wall.At({0, 0, BACK_Z}).Graded(DEEP, DEEP.Mixed(BRIGHT, 0.5f));
}

// What fills the corners between the funnel and the cabinet's shoulders.
Shape Casing() {
    const Shape cheek =
        Prism({{SPOUT.x + WALL, BOARD_TOP}, {HALF_WIDTH - 1, BOARD_TOP}, {KNEE.x + 1, KNEE.y}, KNEE, SPOUT},
              1.2f, 0.1f)
            .At({0, 0, -0.4f});
    const Shape star = Prism(StarOutline(0.65f, 0.32f), 1.6f, 0.12f).At({6.6f, 25.7f, -0.4f});
    const Shape walls{Beam(SPOUT, KNEE, WALL), Beam(KNEE, RIM, WALL)};
    const Shape sign = RoundedBox({SIGN_SIZE, SIGN_DEPTH}, 0.4f).At({0, SIGN_Y, 0});
    // It stands 0.05 proud of the sign both in front and behind, and leaves a border 0.65 wide on
    // which the lamps sit.
    const Shape face = RoundedBox({SIGN_SIZE - 1.3f, SIGN_DEPTH + 0.1f}, 0.05f).At({0, SIGN_Y, 0});
    // The sign and its face already straddle the middle, so they stay outside the mirrored part.
    return Sunlit({Shape{cheek.Painted(BODY), star.Painted(TRIM), walls}.WithMirrorX(), sign.Painted(BODY),
                   face.Painted(DEEP)});
}

Shape Glass() {
    const Vec2 size{2 * RIM.x, RIM.y - KNEE.y};
    // The streaks lie 0.02 in front of the pane, since at the same depth the two would flicker.
    return {Window().At({0, 0, 0.3f}).Painted(Palette::ICE.WithAlpha(0.08f)),
            Glints(size, {0, (RIM.y + KNEE.y) / 2, 0.32f})};
}

// Hinged at its back edge.
Shape Lid() {
    constexpr int STRIPES = 7;
    const float width = 2 * SPOUT.x / STRIPES;
    Shape lid;
    for (int i = 0; i < STRIPES; ++i) {
        // The boxes reach from z = 0 to 1.6, which keeps the model's origin on the hinge: turning
        // the object swings the lid. Seven stripes, an odd number, give both ends the same colour.
        lid.Add(Box({width, 0.5f, 1.6f})
                    .At({(i + 0.5f) * width - SPOUT.x, 0, 0.8f})
                    .Painted(i % 2 ? Palette::INK : TRIM));
    }
    return Sunlit(lid);
}

std::vector<Vec3> SignLampPlaces() {
    constexpr int PER_ROW = 15;
    std::vector<Vec3> places;
    // The second row starts at index 15, an odd one, so AddLamps puts lamps that stand above each
    // other in opposite sets.
    for (const float side : {-1.f, 1.f}) {
        for (int i = 0; i < PER_ROW; ++i) {
            const float x = (i / (PER_ROW - 1.f) - 0.5f) * (SIGN_SIZE.x - 1);
            places.push_back({x, SIGN_Y + side * (SIGN_SIZE.y / 2 - 0.36f), SIGN_DEPTH / 2 + 0.03f});
        }
    }
    return places;
}

void AddSign(Object& box) {
    constexpr char TITLE[] = "COIN DROP";
    constexpr float SIZE = 1.45f, FACE_Z = SIGN_DEPTH / 2 + 0.1f;
    AddLabel(box, TITLE, SIZE, {0, SIGN_Y, FACE_Z}).color = TRIM;
    // The plain one reads from behind, where the runner arrives. Both stand 0.05 clear of the
    // sign's face.
    AddWorldText(box, TITLE, SIZE, {0, SIGN_Y, -FACE_Z}).color = TRIM;
    AddLamps(box, "Sign Lamps", SignLampPlaces());
}

} // namespace

PlinkoEndBoxController& AddEndBox(Object& section) {
    Object& box = section.AddChild("End Box");
    AddModel(box, "Back", SharedMesh("End Box Back", BackWall), {}, Surface::Unlit);
    AddModel(box, "Casing", SharedMesh("End Box Casing", Casing));
    AddGlass(box, SharedMesh("End Box Glass", Glass));
    AddSign(box);
    AddWallPair(box, SPOUT, KNEE, WALL);
    // Starts one wall's thickness below the knee, so that it overlaps the sloping wall and leaves
    // no gap for a coin.
    AddWallPair(box, {KNEE.x, KNEE.y - WALL}, {KNEE.x, UNSEEN_WALL_TOP}, WALL);

    auto& controller = box.Add<PlinkoEndBoxController>();
    controller.collectable = BuildCoin;
    controller.entryPoint = box.AddChild("Entry Point", {0, END_BOX_TOP - 0.5f, 0});
    controller.bottomLid =
        AddModel(box, "Lid", SharedMesh("End Box Lid", Lid), {0, END_BOX_FLOOR, BACK_Z - 0.15f}).GetObject();
    // What holds the coins is this unseen wall and not the lid, which is a mere model. The
    // controller is given both.
    controller.bottomCollider = AddWall(box, {-SPOUT.x - WALL, SPOUT.y}, {SPOUT.x + WALL, SPOUT.y}, WALL);
    return controller;
}
