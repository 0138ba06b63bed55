/*
 * Runs each level change as one routine: drop the old level, load the new one or a fallback, build
 * it once a new game controller exists, and start loading the one after. A change that asks for
 * exactly that next level takes over the preloaded handle. CalculateLevelIndex also settles
 * whether the loading calls after it use the remote or the local order.
 */
#include "core/level_manager.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/remote_variables.h"
#include "engine/engine.h"
#include "engine/platform/log.h"

void LevelManager::OnCreate() {
    Singleton::OnCreate();
    GetObject().KeepAcrossScenes();
    LoadLevel(PlayerData::SavedLevel(), PlayerData::SavedTutorialPlayed());
}

void LevelManager::LoadLevel(int level, bool tutorialPlayed) {
    loading.Stop();
    loading = StartRoutine(LoadLevelCoroutine(level, tutorialPlayed));
}

Routine LevelManager::LoadLevelCoroutine(int level, bool tutorialPlayed) {
    // Remembers the old scene's controller, so that the wait before building can tell it from the
    // new one.
    const Ref<GameController> leavingController = GameController::instance;
    while (!RemoteVariables::instance) co_await NextStep{};

    HandleLevelUnload();
    const bool isTutorial = !tutorialPlayed && TutorialLevel;
    currentLevelLoadHandle =
        isTutorial ? LoadHandle{TutorialLevel} : TakePreloadOrLoad(CalculateLevelIndex(level));
    while (!currentLevelLoadHandle.IsDone()) co_await NextStep{};

    if (!currentLevelLoadHandle.Succeeded()) {
        // Put together now because the next line replaces the handle that holds the error.
        const std::string failure = "Level load failed: " + currentLevelLoadHandle.Error();
        currentLevelLoadHandle = LoadLocalLevel(0);
        while (!currentLevelLoadHandle.IsDone()) co_await NextStep{};
        if (!currentLevelLoadHandle.Succeeded()) {
            Engine::Fail(failure +
                         "; nor can the first level take its place: " + currentLevelLoadHandle.Error());
            co_return;
        }
        Log::Error("{}", failure);
    }

    // Set before the wait for the game controller: the loading scene opens the game scene only
    // after this flag, so the other order would leave both waiting.
    isCurrentLevelLoaded = true;
    while (!GameController::instance || GameController::instance == leavingController) co_await NextStep{};
    currentLevel = Object::Instantiate(currentLevelLoadHandle.Result(), {.parent = GetObject()});

    nextLevelIndex = CalculateLevelIndex(level + 1);
    nextLevelLoadHandle = LoadByIndex(nextLevelIndex);
}

void LevelManager::HandleLevelUnload() {
    if (!currentLevel) return;
    currentLevel->Destroy();
    currentLevel = nullptr;
    currentLevelLoadHandle.Release();
}

// A restart wants the same level again, not the one that was preloaded.
LoadHandle LevelManager::TakePreloadOrLoad(int index) {
    const bool isPreloaded = index == nextLevelIndex && nextLevelLoadHandle.Succeeded();
    // The exchange leaves an empty handle behind, so a preload is handed out once.
    return isPreloaded ? std::exchange(nextLevelLoadHandle, {}) : LoadByIndex(index);
}

int LevelManager::CalculateLevelIndex(int level) {
    isUsingRemoteLevels = !RemoteVariables::level_index_array.empty();
    const int count = isUsingRemoteLevels ? CountOf(RemoteVariables::level_index_array) : CountOf(Levels);
    // Levels count from 1 and wrap around: with 8 entries, level 9 gives 0 again.
    return count > 0 ? (level - 1) % count : level - 1;
}

LoadHandle LevelManager::LoadByIndex(int index) const {
    return isUsingRemoteLevels ? LoadRemoteLevel(index) : LoadLocalLevel(index);
}

LoadHandle LevelManager::LoadRemoteLevel(int index) const {
    const int localIndex = RemoteVariables::level_index_array.at(index);
    if (localIndex >= 0 && localIndex < CountOf(Levels)) return LoadLocalLevel(localIndex);
    Log::Error("Invalid remote level index");
    return LoadLocalLevel(0);
}

LoadHandle LevelManager::LoadLocalLevel(int index) const {
    return LoadHandle{Levels.at(index)};
}

std::string LevelManager::GetCurrentLevelName() const {
    const int level = GameController::instance ? Record().level : PlayerData::SavedLevel();
    if (level == 1) return "Tutorial Level";
    // Repeats start at 2, so the name for level 1 stays unique. With 10 levels, level 11 is "Level
    // 11" and level 12 is "Level 2".
    return LevelCaption(Levels.empty() ? level : (level - 2) % CountOf(Levels) + 2);
}
