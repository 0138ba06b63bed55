#pragma once

#include <vector>

#include "engine/scene/object.h"

class PlinkoCoinController;

// The glass box above the peg board. Every ball that reaches it during the run becomes a coin of the
// ball's colour and waits there, until the level's end opens the lid in its floor.
class PlinkoEndBoxController : public Component {
public:
    Ref<Object> entryPoint, bottomLid, bottomCollider;
    // A coin.
    Template collectable;

    void JumpToEndBox(Ref<Object> ball);
    void CollectableEntered(Color color);
    void LevelEndTrigered();
    void StartPlinko2D();

    // In order of arrival. Those that have ended read as empty.
    const std::vector<Ref<PlinkoCoinController>>& EnteredCollectables() const { return enteredCollectables; }

private:
    void Land(Object& ball);
    void OpenBottomBox();

    std::vector<Ref<PlinkoCoinController>> enteredCollectables;
    bool isLevelEndTrigered = false;
};
