/*
 * Tests the level reader on broken files, then the shipped levels twice over: as data read from
 * their files, and as scenes launched one after another. FileOfLevel ties a level number to its
 * file for the shipped ones. The scene checks work on footprints, flat rectangles whose y is the z
 * of the road, which Ground takes from the colliders.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "content/levels/level_file.h"
#include "content/track_layout.h"
#include "core/level_manager.h"
#include "engine/physics/collider.h"
#include "runner/gates/gate_controller.h"
#include "runner/movement.h"
#include "runner/obstacles/game_obstacle_controller.h"
#include "runner/stickmen/hitter_stickman_controller.h"
#include "runner/stickmen/pusher_stickman_controller.h"
#include "runner/stickmen/stickman_controller.h"
#include "runner/targets/ball_target_controller.h"
#include "support/runner_test.h"
#include "workshop/screws/screw_controller.h"

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// One more than the templates, for level 1 plays the tutorial instead of the template at its
// place: with 30 templates, number 31 comes round to index 0, which no earlier number reads.
constexpr int LEVEL_COUNT = LEVEL_TEMPLATE_COUNT + 1;

constexpr char ZONE[] = R"({"piece": "crafting_zone", "z": 150})";
constexpr char ENTRANCE[] = R"({"piece": "entrance", "z": 410})";
constexpr char ROWS[] = R"({"piece": "rows", "z": 330})";

// Doubled braces come out as single ones; only the pair inside the square brackets is filled in.
// The pieces' own braces are part of the argument and pass untouched.
std::string FileOf(const std::string& pieces) {
    return fmt::format(R"({{"name": "Bad", "pieces": [{}]}})", pieces);
}

// The crafting zone goes first, so the pieces under test count from 2 in the complaints.
std::string LevelWith(const std::string& pieces, const std::string& ending = ENTRANCE) {
    return FileOf(fmt::format("{}, {}, {}", ZONE, pieces, ending));
}

TEST(LevelFileTest, ABadFileIsRefusedWithItsNameThePieceAndTheReason) {
    struct Case {
        std::string text, complaint;
    };
    // A complaint is a stretch of the message and must match it letter for letter, down to the
    // misspelt "amuont" that the message quotes.
    const Case cases[] = {
        {R"({"name": "Bad", "pieces": [)", "parse error"},
        {R"({"name": "Bad", "theme": "moon", "pieces": []})", R"(unknown theme "moon")"},
        {LevelWith(R"({"piece": "dragon", "z": 20})"), R"(piece 2: unknown piece "dragon")"},
        {LevelWith(R"({"piece": "money", "z": 20, "amuont": 5})"), R"(piece 2: unknown field "amuont")"},
        {LevelWith(
             R"({"piece": "pair", "z": 20, "left": {"buff": "ice", "x": 1}, "right": {"buff": "ice"}})"),
         R"(piece 2: unknown field "x")"},
        {LevelWith(R"({"piece": "money"})"), R"(piece 2: "z" is missing)"},
        {LevelWith(R"({"piece": "money", "z": "far"})"), R"(piece 2: "z" must be a number, not "far")"},
        {LevelWith(R"({"piece": "corn_cob", "z": 200, "balls": 65})"),
         R"(piece 2: "balls" must be a whole number from 1 to 64)"},
        {LevelWith(R"({"piece": "skill_gate", "z": 200, "buff": "fire"})"),
         R"(piece 2: "buff" must be one of ice, piercing)"},
        {LevelWith(R"({"piece": "money", "x": -4, "z": 20})"), "the money at x -4, z 20 is off the road"},
        {LevelWith(R"({"piece": "money", "z": 420})"), "the money at x 0, z 420 is past the ending"},
        {LevelWith(R"({"piece": "wall", "z": 100})"), "the wall at x 0, z 100 belongs in the shooting half"},
        {LevelWith(R"({"piece": "take_apart", "z": 200})"),
         "the take_apart at x 0, z 200 belongs in the screw half"},
        {LevelWith(R"({"piece": "wall", "z": 163})"),
         "the wall at x 0, z 163 is in the way of the merge stop"},
        {LevelWith(R"({"piece": "skill_gate", "z": 30, "buff": "ice"}, {"piece": "money", "z": 24})"),
         "the money at x 0, z 24 overlaps the skill_gate at z 30"},
        {LevelWith(R"({"piece": "corn_cob", "z": 390})"),
         "the corn_cob at x 0, z 390 is too near the entrance"},
        {LevelWith(R"({"piece": "knife_rack", "z": 200})", ROWS), "the knife_rack at x 0, z 200 drops balls"},
        {LevelWith(R"({"piece": "money", "z": 20})", R"({"piece": "entrance", "z": 400})"),
         "the entrance at x 0, z 400 must stand at x 0, z 410"},
        {FileOf(ENTRANCE), "exactly one crafting zone"},
        {FileOf(ZONE), "exactly one ending"},
        {LevelWith(ROWS), "exactly one ending"},
    };
    for (const Case& c : cases) {
        // The text goes in directly, so "07.json" is only the name that the message has to begin
        // with. The matcher calls what it is given, hence the lambda.
        EXPECT_THAT([&] { ReadLevel("07.json", c.text); },
                    ThrowsMessage<LevelError>(AllOf(StartsWith("07.json: "), HasSubstr(c.complaint))))
            << c.text;
    }
}

std::string FileOfLevel(int number) {
    return number == 1 ? TUTORIAL_FILE : LevelFileName((number - 1) % LEVEL_TEMPLATE_COUNT);
}

// ReadLevel throws on a bad file, which fails the calling test at once.
Level ShippedLevel(int number) {
    return ReadLevel(FileOfLevel(number), ReadLevelAsset(FileOfLevel(number)));
}

TEST(ShippedLevelsTest, NoStretchGoesFourSecondsWithoutSomethingToSteerFor) {
    constexpr float TUTORIAL_START = 30, SCREW_STRETCH = 16, SHOOTING_STRETCH = 40;
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        std::vector<Piece> pieces = ShippedLevel(number).pieces;
        // The gaps are only right if the pieces come in the order of their near edges, whatever
        // order the file has.
        std::ranges::sort(pieces, {}, [](const Piece& piece) { return piece.OnRoad().min.y; });
        float emptyFrom = number == 1 ? TUTORIAL_START : 0;
        for (const Piece& piece : pieces) {
            const Footprint area = piece.OnRoad();
            // The gap runs from the farthest end so far to the near edge of the next piece, and
            // the half in which it ends sets the limit: 17 is too long in the screw half but
            // allowed in the shooting half.
            EXPECT_LE(area.min.y - emptyFrom,
                      area.min.y < Track::SHOOTING_HALF_START ? SCREW_STRETCH : SHOOTING_STRETCH)
                << FileOfLevel(number) << ", from z " << emptyFrom;
            // A long piece may outreach later ones: after one from z 20 to 60 and one from 30 to
            // 35, the road is empty from 60.
            emptyFrom = std::max(emptyFrom, area.max.y);
        }
    }
}

TEST(ShippedLevelsTest, BetweenThemTheyUseEveryKindOfPiece) {
    std::string all;
    for (int number = 1; number <= LEVEL_COUNT; ++number) all += ReadLevelAsset(FileOfLevel(number));
    const std::map<std::string, std::vector<std::string>> wanted{
        {"piece",
         {"money", "slow_band", "fast_band", "gate", "skill_gate", "pair", "double_hand_gate", "part_gate",
          "take_apart", "corn_cob", "knife_rack", "wall", "ball_stack", "stickman", "entrance", "rows"}},
        {"stat", {"screw_power", "screw_rate", "range", "fire_rate"}},
        {"buff", {"ice", "piercing", "grenade", "spread"}},
        {"part", {"body", "scope", "barrel", "magazine"}},
        {"stickman", {"hitter", "pusher"}},
        {"kind", {"shooter"}},
        {"move", {"sideways", "away", "towards"}},
        {"contents", {"balloons"}},
        {"theme", {"meadow", "lagoon", "canyon", "candy", "glacier", "autumn", "dusk"}}};
    // The search is plain text, so a word is found only where the file has exactly one space after
    // the colon.
    const auto isUsed = [&all](const std::string& text) { return all.find(text) != std::string::npos; };
    for (const auto& [field, words] : wanted) {
        for (const std::string& word : words) EXPECT_PRED1(isUsed, fmt::format(R"("{}": "{}")", field, word));
    }
    for (int gunCase = 1; gunCase <= 4; ++gunCase)
        EXPECT_PRED1(isUsed, fmt::format(R"("case": {})", gunCase));
    // The minus sign is enough: at least one value in the levels has to be negative.
    EXPECT_PRED1(isUsed, R"("value": -)");
    // No gun reads it.
    EXPECT_FALSE(isUsed("fire_power"));
}

// Each of the shipped levels as it stands in the real scene.
class ShippedLevelTest : public RunnerTest {
protected:
    template <class T>
    static std::vector<Ref<T>> All() {
        return Scene::Root().GetAllInChildren<T>();
    }

    // Where its collider stands, or anywhere across the road if it swings.
    static Footprint Ground(const Component& thing, int movement = Movement::None) {
        const Object& object = thing.GetObject();
        const Ref<BoxCollider> box = object.GetInChildren<BoxCollider>();
        const Vec3 centre = box->GetObject().ToWorld(box->center);
        // Movements are flags that can be combined, so the test is for the one bit.
        if (movement & Movement::Sideways)
            return Footprint::Around(Track::WIDTH, box->size.z / 2, box->size.z / 2).At({0, centre.z});
        return Footprint::Around(box->size.x, box->size.z / 2, box->size.z / 2).At({centre.x, centre.z});
    }

    // Of the gates, obstacles and ball targets, other than `except`.
    static int CountShootable(const Footprint& area, const Component& except) {
        int count = 0;
        const auto consider = [&](const Component& thing, int movement) {
            // Compared by address, so `except` has to be the very component in the scene and not a
            // copy. A match adds 1.
            count += &thing != &except && Ground(thing, movement).Overlaps(area);
        };
        for (const auto gate : All<GateController>()) consider(*gate, gate->gateMovement);
        for (const auto obstacle : All<ObstacleController>()) consider(*obstacle, obstacle->obstacleMovement);
        for (const auto target : All<BallTargetController>()) consider(*target, Movement::None);
        return count;
    }

    // An enemy's bullet would raise the gate.
    static void ExpectNoShooterAimsAtAGate() {
        for (const auto stickman : All<StickmanController>()) {
            if (!stickman->CanStickmanShoot) continue;
            Footprint line = Ground(*stickman, stickman->stickmanMovement);
            // The line of fire runs towards lower z, so the shooter's footprint grows at its near
            // edge; a shooter that also slides that way reaches further by the whole slide.
            line.min.y -= StickmanController::BULLET_RANGE;
            if (stickman->stickmanMovement & Movement::MinusZ)
                line.min.y -= StickmanController::SLIDE_DISTANCE;
            for (const auto gate : All<GateController>()) {
                EXPECT_FALSE(Ground(*gate, gate->gateMovement).Overlaps(line))
                    << "the shooter at z " << line.max.y;
            }
        }
    }

    static void ExpectPushersHaveAClearLane() {
        constexpr float PUSH_LENGTH = 18;
        for (const auto gate : All<GateController>()) {
            if (gate->gateStickman != GateController::GateStickman::PushingStickman) continue;
            // Taken without a movement, so the lane is as wide as the gate and not the road. The
            // gate itself lies in it, which is why the count leaves it out.
            Footprint lane = Ground(*gate);
            lane.max.y += PUSH_LENGTH;
            EXPECT_EQ(CountShootable(lane, *gate), 0) << "the pusher at z " << lane.min.y;
        }
    }

    // However weak the wall: a configuration may leave the guns unable to break it.
    static void ExpectAWayPastEveryWall() {
        // The runner with room to spare, and as much road as it takes to change lanes.
        constexpr float LANE_WIDTH = 1.5f, SWERVE = 8, LANE_STEP = 0.05f;
        // The widest screwdriver leaves the least room to steer.
        const float limit =
            std::ranges::min(Controller().doubleHandPlatformLimits, {}, &ClampVariable::MaxValue).MaxValue;
        std::vector<Footprint> bars;
        // All walls are collected first, because a neighbour close by can shut the way that one
        // wall leaves open.
        for (const auto wall : All<GameObstacleController>()) bars.push_back(Ground(*wall));
        for (const Footprint& bar : bars) {
            bool hasWay = false;
            for (float x = -limit; x <= limit; x += LANE_STEP) {
                // The lane reaches 8 before and 8 beyond the wall's near edge, and has to miss
                // every bar, this one included. One clear x is enough.
                const Footprint lane = Footprint::Around(LANE_WIDTH, SWERVE, SWERVE).At({x, bar.min.y});
                hasWay |=
                    std::ranges::none_of(bars, [&](const Footprint& other) { return other.Overlaps(lane); });
            }
            EXPECT_TRUE(hasWay) << "the wall at z " << bar.min.y;
        }
    }

    void ExpectGateStickmenFindTheirGates() {
        Controller().StartShootingPhase();
        for (const auto pusher : All<PusherStickmanController>()) pusher->PushGate();
        RunFor(HitterStickmanController::SECONDS_BETWEEN_PUNCHES + 0.1f);
        for (const auto gate : All<GateController>()) {
            const bool hasStickman = gate->gateStickman != GateController::GateStickman::None;
            // Checked both ways: a gate set to have a stickman must have found one, and a gate set
            // to None must not have been given any.
            EXPECT_EQ(!!gate->AssignedStickman, hasStickman)
                << "the gate at z " << gate->GetObject().Position().z;
        }
    }
};

TEST_F(ShippedLevelTest, EveryOneCanBePlayed) {
    levels = ReadLevelAsset;
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        // Names the file in each failure, also in those from the helpers below, which do not know
        // the level.
        SCOPED_TRACE(FileOfLevel(number));
        LaunchAtLevel(number);
        // Ends the test on a mismatch, since on another level the checks below would say nothing
        // about this file. The name inside a level must therefore be its file name without the
        // extension.
        ASSERT_EQ(LevelManager::instance->currentLevel->name + ".json", FileOfLevel(number));
        const Ref<Object> bed = Scene::Root().Find("Screw Bed");
        EXPECT_THAT(bed->GetAllInChildren<ScrewController>().size(), AllOf(Ge(2000u), Le(3500u)));
        ExpectNoShooterAimsAtAGate();
        ExpectPushersHaveAClearLane();
        ExpectAWayPastEveryWall();
        // Has to stay last: it starts the shooting phase and sets the pushers going, while the
        // checks above measure the layout as launched.
        ExpectGateStickmenFindTheirGates();
    }
}

} // namespace
