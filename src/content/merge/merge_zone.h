#pragma once

struct GameScene;

// The workshop in the middle of the track: the merge zone, closed until the runner gets there, and the
// placeholder that stands for it until then.
void AddMergeZone(GameScene& scene);
