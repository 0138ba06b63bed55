/*
 * Builds the block rows at the end of a level and looks after the high score sign. Rows and prize
 * are placed in this object's local space, so they move along with it. Each block is given its
 * health, its row and this manager. The sign's place is read from the player's record at the start
 * and written back through GameController when a run gets further.
 */
#include "runner/obstacles/end_game_manager.h"

#include "core/data/end_game_parameters.h"
#include "core/game_controller.h"
#include "core/lists.h"
#include "core/tags.h"
#include "engine/platform/log.h"
#include "runner/obstacles/end_game_obstacle_controller.h"

namespace {

constexpr float TUTORIAL_SHORTCUT = 150;
constexpr float PRIZE_GAP = 10;
constexpr float SIGN_MOVE_SECONDS = 0.4f;

} // namespace

void EndGameManager::OnStart() {
    // Until the tutorial has been played, the end and its entrance stand 150 units nearer, which
    // makes the run shorter.
    if (!Record().tutorialPlayed) {
        for (Ref<Object> part : {Ref<Object>{GetObject()}, endGameEntrance}) {
            if (part) part->SetPosition(part->Position() - FORWARD * TUTORIAL_SHORTCUT);
        }
    }
    AssignHighscoreObject();
    SetHighScorePositionAndText();
}

void EndGameManager::SpawnObstacles() {
    if (!blockTemplate) return;
    for (int row = 0; row < parameters->obstacleRowCount; ++row) SpawnRow(row);
    if (!prizeTemplate || !showBigPrize) return;
    // Ten rows 5 apart stand at 0 to 45, and the prize at 10 * 5 + 10 = 60.
    Spawn(prizeTemplate, FORWARD * (parameters->obstacleRowCount * parameters->obstacleZAmount + PRIZE_GAP));
}

void EndGameManager::CreateLevelEndOnStart() {
    // The count is checked first because Child(1) needs at least two children.
    if (GetObject().ChildCount() > 1 && GetObject().Child(1).tag != Tags::HIGHSCORE) {
        GetObject().Child(1).Destroy();
        Log::Info("Destroyed");
    }
    SpawnObstacles();
    AssignHighscoreObject();
}

void EndGameManager::SpawnRow(int row) {
    const float health = EntryOrLast(parameters->endGameObstacleHealths, row);
    const int bigEvery = parameters->bigObstacleAppearanceNumber;
    // With bigEvery at 5, rows 4, 9 and 14 have one big block in place of three. The test for 0
    // comes before the remainder, which would otherwise divide by zero.
    if (bigBlockTemplate && bigEvery != 0 && row % bigEvery == bigEvery - 1) {
        SpawnBlock(bigBlockTemplate, 0, row, health + parameters->bigObstacleExtraHealth);
        return;
    }
    for (int lane : {-1, 0, 1}) SpawnBlock(blockTemplate, lane * parameters->obstacleXAmount, row, health);
}

void EndGameManager::SpawnBlock(const Template& block, float x, int row, float health) {
    Spawn(block, {x, 0, row * parameters->obstacleZAmount})
        .Get<EndGameObstacleController>()
        ->SetEndGameObstacle(health, row, this);
}

Object& EndGameManager::Spawn(const Template& piece, Vec3 localPosition) {
    // Instantiate is given a world position here, hence the conversion, even though the piece
    // becomes a child.
    return *Object::Instantiate(piece,
                                {.parent = GetObject(), .position = GetObject().ToWorld(localPosition)});
}

void EndGameManager::AssignHighscoreObject() {
    highscoreSign->SetActive(parameters->useHighScorePost);
}

void EndGameManager::SetHighScorePositionAndText() {
    const Vec3 position = highscoreSign->LocalPosition();
    highscoreSign->SetLocalPosition({position.x, position.y, Record().highScoreZPosition});
}

void EndGameManager::SetHighscorePosition(float zPos) {
    // The flag is set before the distance is compared, so a first touch short of the sign also
    // uses up the level's one chance.
    if (!parameters->useHighScorePost || setHighscoreCalled) return;
    setHighscoreCalled = true;
    if (zPos <= highscoreSign->Position().z) return;
    Animate(highscoreSign).MoveZ(zPos).Over(SIGN_MOVE_SECONDS).Then([this] {
        // The sign is compared and moved in world space but saved by its local z, because
        // SetHighScorePositionAndText sets it as a local position. The record thus stays relative
        // to this object, wherever that stands.
        GameController::instance->SetHighScoreZPosition(highscoreSign->LocalPosition().z);
        SetHighScorePositionAndText();
    });
}

int EndGameManager::CalculateCollectableAmountAtIndex(int index) const {
    const std::vector<int>& earnings = parameters->endGameObstacleEarnings;
    // An empty list has no last entry to fall back on, so such blocks pay nothing.
    return earnings.empty() ? 0 : EntryOrLast(earnings, index);
}
