#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/scene/load_handle.h"

// Chooses, loads and builds the level that is played, and loads the next one meanwhile. It lasts for the
// whole run of the app, and so does the level, its child, until the manager destroys it.
class LevelManager : public Singleton<LevelManager> {
public:
    std::vector<TemplateReference> Levels;
    TemplateReference TutorialLevel;

    Ref<Object> currentLevel;
    bool isCurrentLevelLoaded = false;

    // Call it just before loading the game scene: the level is built once the new scene stands.
    void LoadLevel(int level, bool tutorialPlayed);
    void HandleLevelUnload();

    // The level's place in the remote order or, if that is empty, in `Levels`.
    int CalculateLevelIndex(int level);
    // As analytics knows it.
    std::string GetCurrentLevelName() const;

private:
    void OnCreate() override;

    Routine LoadLevelCoroutine(int level, bool tutorialPlayed);
    LoadHandle TakePreloadOrLoad(int index);
    LoadHandle LoadByIndex(int index) const;
    LoadHandle LoadRemoteLevel(int index) const;
    LoadHandle LoadLocalLevel(int index) const;

    RoutineHandle loading;
    LoadHandle currentLevelLoadHandle, nextLevelLoadHandle;
    int nextLevelIndex = -1;
    bool isUsingRemoteLevels = false;
};
