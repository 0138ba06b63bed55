#pragma once

#include <vector>

// How the rows of blocks at a level's end are laid out, and what they take and pay.
struct EndGameParameters {
    // The stretch of track that the rows have to fit on.
    static constexpr float MAX_LENGTH = 255;

    int bigObstacleExtraHealth = 0;
    // From block to block in a row, and from row to row.
    float obstacleXAmount = 0, obstacleZAmount = 0;
    // Every this-many-th row is one big block; 0 for never.
    int bigObstacleAppearanceNumber = 0;
    // By row.
    std::vector<int> endGameObstacleHealths, endGameObstacleEarnings;
    int obstacleRowCount = 0;
    bool useHighScorePost = false;

    void SetHealths(std::vector<int> healths) { endGameObstacleHealths = std::move(healths); }
    void SetEarnings(std::vector<int> earnings) { endGameObstacleEarnings = std::move(earnings); }
};
