#pragma once

struct GameScene;

// The screen that lies over the workbench at the merge stop, with its tutorial.
void AddMergeScreen(GameScene& scene);
