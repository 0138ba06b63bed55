#pragma once

#include <utility>
#include <vector>

#include "engine/scene/object.h"

class BagPlacementAreaController;
class Collider2D;
class Image;
class Rigidbody2D;

// One coin of the peg board. It falls through the pegs and ends in a bag, in a pipe or in the destroy
// zone. So that every drop comes to an end, one that lies still is nudged, and one that outstays a long
// limit is destroyed.
class PlinkoCoinController : public Component {
public:
    // What a peg fades back to after a hit.
    static constexpr Color PEG_COLOR = Color::Hex(0xCACACA);

    Ref<Image> sprite;
    Ref<Rigidbody2D> body;
    Ref<Collider2D> collider;
    Template ballDestroyEffect;

    void SetColor(Color color);
    // The drop has begun.
    void SetCollectable();
    void LeavePipe(Vec2 force);
    // True the first time only.
    bool MarkCounted() { return !std::exchange(isCounted, true); }

private:
    void OnCollision(Object& other) override;

    void DestroyCoin();
    void ColorPlinkoObstacle(Object& peg);
    void EnterPipe(const Object& pipe);
    void EnterTheBag(const BagPlacementAreaController& slot);
    void AddRandomForce();
    Routine CheckStuck();
    Routine SafeRoutine();

    std::vector<Ref<Object>> collidedObstacles;
    bool isInsideOfTheBox = false, isCounted = false;
};
