/*
 * Builds the ending made of rows of blocks. BuildRows gives an EndGameManager the templates for
 * its blocks and the prize, its parameters and the high-score sign, and then has it spawn the
 * obstacles. Colour comes last: the blocks are built in neutral greys, and PaintByRow tints them
 * once they exist and have their index.
 */
#include "content/obstacles/rows.h"

#include "content/data_assets.h"
#include "content/obstacles/obstacle_parts.h"
#include "content/obstacles/prize.h"
#include "content/palette.h"
#include "content/sound_cues.h"
#include "content/track_layout.h"
#include "core/tags.h"
#include "runner/obstacles/end_game_manager.h"
#include "runner/obstacles/end_game_obstacle_controller.h"

using namespace Shapes;

namespace {

constexpr float BLOCK_DEPTH = 2, BLOCK_GAP = 0.3f;
constexpr Color DARK_GOLD = Color::Hex(0xF09A12);

// The width is that of the collider. The crate is drawn BLOCK_GAP narrower, so neighbours look
// separate although nothing fits between them.
struct BlockSize {
    const char* name;
    float width, height;
    int coinPiles;
};

// Between them the colliders of a row leave no way through.
constexpr BlockSize BLOCK{"Block", Track::WIDTH / 3, 2.1f, 1}, BIG_BLOCK{"Big Block", Track::WIDTH, 2.8f, 3};

// In greys, to be tinted by its row.
Shape Crate(BlockSize size) {
    constexpr float LID = 0.4f;
    // The body stops where the lid begins, so the two together make up the full height, on which
    // the coins are placed.
    const float width = size.width - BLOCK_GAP, body = size.height - LID;
    return {Box({width - 0.2f, body, BLOCK_DEPTH - 0.2f})
                .At(UP * (body / 2))
                .Graded(Color::WHITE.Darker(0.2f), Color::WHITE),
            RoundedBox({width, LID + 0.1f, BLOCK_DEPTH}, 0.14f).At(UP * (size.height - LID / 2 - 0.05f)),
            Box({width, 0.2f, BLOCK_DEPTH}).At(UP * 0.1f).Painted(Color::WHITE.Darker(0.3f))};
}

// The sides are open rings stacked on one another, each shaded from dark to light so that single
// coins can be told apart. The top is a disc, with a smaller one 0.015 above it to avoid flicker.
// Four coins stand 0.68 high.
Shape CoinStack(int coins) {
    constexpr float RADIUS = 0.38f, THICKNESS = 0.17f;
    Shape stack{Disc(RADIUS, 8).At(UP * (THICKNESS * coins)).Painted(Palette::MONEY.Lighter(0.25f)),
                Disc(RADIUS * 0.65f, 8)
                    .At(UP * (THICKNESS * coins + 0.015f))
                    .Painted(Palette::MONEY.Mixed(DARK_GOLD, 0.5f))};
    for (int i = 0; i < coins; ++i) {
        stack.Add(Lathe({{RADIUS, THICKNESS * i}, {RADIUS, THICKNESS * (i + 1)}}, 8)
                      .Graded(DARK_GOLD, Palette::MONEY.Lighter(0.2f)));
    }
    return stack;
}

Shape CoinPiles(BlockSize size) {
    constexpr float APART = 2.7f;
    const Shape pile{CoinStack(4).At({0.05f, 0, 0.3f}), CoinStack(2).At({-0.62f, 0, -0.1f}),
                     CoinStack(1).At({0.55f, 0, -0.35f})};
    // Moves the first pile left by half the whole spread, so the row is centred: three piles stand
    // at -2.7, 0 and 2.7, and a single one at 0.
    return pile.At({-APART * (size.coinPiles - 1) / 2, size.height, 0})
        .Repeated(size.coinPiles, RIGHT * APART);
}

void BuildBlock(Object& object, BlockSize size) {
    // Set first, because the name is also the key of the shared meshes below. Two sizes under one
    // name would get the same crate.
    object.name = size.name;
    auto& block = object.Add<EndGameObstacleController>();
    AddObstacleBody(block, {size.width, BLOCK_DEPTH});
    Object& model = AddModel(object, "Crate", SharedMesh(object.name, [size] { return Crate(size); }), {},
                             Surface::Glossy)
                        .GetObject();
    // Being a model of their own, the coins keep their gold when PaintByRow tints the crate. As a
    // child of the crate they still go wherever it goes.
    AddModel(model, "Coins", SharedMesh(object.name + " coins", [size] { return CoinPiles(size); }))
        .drawDistance = 70;
    block.ModelParentObj = model;
    PlaySoundOn(block.OnDied, block, "Crumble");
    // The text sits 0.03 before the crate's front face, at about half its height.
    block.healthText = AddWorldText(model, "", size.height * 0.88f,
                                    {0, size.height * 0.48f, -BLOCK_DEPTH / 2 - 0.03f}, size.width - 0.7f);
}

// Needs a block that BuildBlock has finished: it reads the collider's size and the model set
// there. The width regained that way sets the amount of rubble, so a collider 4 wide gives a width
// of 3 and 15 pieces, and a big block breaks into more than a small one.
void PaintByRow(EndGameObstacleController& block) {
    const Color color = RainbowColor(block.GetObstacleIndex());
    const float width = block.GetObject().Get<BoxCollider>()->size.x - 1;
    block.ModelParentObj->Get<MeshRenderer>()->color = color;
    Burst coins = Rubble({Palette::MONEY, DARK_GOLD}, 7, width, 0.55f);
    // Rubble leaves the sprite empty; the circle makes these pieces look like coins.
    coins.sprite = Sprite::Circle();
    ShowEffectOn(
        block.OnDied, block, UP * 1.5f,
        {Rubble({color, color.Darker(0.2f), color.Lighter(0.3f)}, ToInt(width * 5), width, 0.65f), coins});
}

// A board on a post beside the road, and a line across it just before the row that it marks.
Object& AddHighScoreSign(Object& rows) {
    // The sign's origin is the middle of a row. A block's front is at z -1, so the line at -2 lies
    // one unit before it.
    constexpr float LINE_Z = -BLOCK_DEPTH, POST_X = Track::HALF_WIDTH + 0.25f;
    constexpr Vec3 BOARD{POST_X - 0.9f, 5.2f, LINE_Z};
    const Mesh mesh = SharedMesh("high-score sign", [&] {
        return Shape{
            Floor({Track::WIDTH, 0.55f}).At({0, 0.03f, LINE_Z}).Painted(Palette::MONEY),
            Cylinder(0.13f, BOARD.y, 6).At({POST_X, BOARD.y / 2, LINE_Z}).Painted(Palette::DARK_STEEL),
            RoundedBox({3, 1.4f, 0.3f}, 0.14f).At(BOARD).Painted(Palette::TOKEN),
            Prism(StarOutline(0.6f, 0.28f), 0.25f, 0.06f).At(BOARD + UP * 1.1f).Painted(Palette::MONEY)};
    });
    Object& sign = AddModel(rows, "High Score Sign", mesh).GetObject();
    sign.tag = Tags::HIGHSCORE;
    // The board is 0.3 thick, so this is 0.03 in front of its face.
    AddWorldText(sign, "BEST", 1.1f, BOARD - FORWARD * 0.18f, 2.6f);
    return sign;
}

void BuildRows(Object& rows) {
    auto& manager = rows.Add<EndGameManager>();
    manager.blockTemplate = [](Object& block) { BuildBlock(block, BLOCK); };
    manager.bigBlockTemplate = [](Object& block) { BuildBlock(block, BIG_BLOCK); };
    manager.prizeTemplate = BuildPrize;
    manager.parameters = DataAssets::Current().endGameParameters;
    manager.highscoreSign = AddHighScoreSign(rows);
    // Everything the manager spawns from must be set above this line, and the painting must follow
    // it, as there are no blocks to find before.
    manager.SpawnObstacles();
    for (const auto block : rows.GetAllInChildren<EndGameObstacleController>()) PaintByRow(*block);
}

} // namespace

// Takes no settings from the level. The footprint reaches from half a row before the start to the
// end of the track, so it covers all that is spawned there.
Piece ReadRows(Fields&) {
    return {.build = BuildRows,
            .footprint = Footprint::Around(Track::WIDTH, BLOCK_DEPTH, Track::LENGTH - Track::ROWS_START),
            .half = Piece::Half::Shooting,
            .role = Piece::Role::Rows};
}
