#pragma once

#include <memory>

#include "engine/scene/object.h"

struct EndGameParameters;

// The rows of blocks that end some levels, with the prize behind them and the sign that marks how far
// the player has ever come. It lays the rows out, and knows what a block of each row pays.
class EndGameManager : public Component {
public:
    // Both kinds of block carry an EndGameObstacleController.
    Template blockTemplate, bigBlockTemplate, prizeTemplate;
    bool showBigPrize = true;
    std::shared_ptr<const EndGameParameters> parameters;
    // A child of this object.
    Ref<Object> highscoreSign;
    // Optional.
    Ref<Object> endGameEntrance;

    // For the level's template: builds the rows and the prize as children.
    void SpawnObstacles();
    // The same in a running level, after clearing away the second child unless that is the sign.
    void CreateLevelEndOnStart();

    // The runner has touched a block at this world z. Only a level's first touch counts.
    void SetHighscorePosition(float zPos);
    int CalculateCollectableAmountAtIndex(int index) const;

private:
    void OnStart() override;

    void SpawnRow(int row);
    void SpawnBlock(const Template& block, float x, int row, float health);
    Object& Spawn(const Template& piece, Vec3 localPosition);
    void AssignHighscoreObject();
    void SetHighScorePositionAndText();

    bool setHighscoreCalled = false;
};
