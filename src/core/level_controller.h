#pragma once

#include "engine/scene/component.h"

// Runs the loading scene: fills its bar, waits for the first level, and then opens the game scene.
class LevelController : public Component {
public:
    Ref<Image> loadObject;

private:
    void OnStart() override;
    Routine FillBarAndLeave();
    void LoadNextScene();

    bool isNextSceneLoaded = false;
};
