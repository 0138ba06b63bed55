#pragma once

#include "engine/scene/object.h"

class Collider2D;
class Image;
class PlinkoBagController;
class Text;

// A place for one bag, on the bench or under the pegs. Its collider both catches coins and takes the
// bags that are dropped on it. A locked one shows the level after which it opens.
class BagPlacementAreaController : public Component {
public:
    Ref<Image> sprite;
    Ref<Collider2D> collider;
    Ref<Text> levelText, staticText;

    void UnlockArea();
    void LockArea(int unlockLevel);
    void AllocateBag(Ref<PlinkoBagController> bag);
    void RemoveBag();

    bool IsUnlocked() const { return isUnlocked; }
    bool IsAllocated() const { return static_cast<bool>(allocatedBag); }
    bool IsFree() const { return isUnlocked && !allocatedBag; }
    Ref<PlinkoBagController> AllocatedBag() const { return allocatedBag; }

private:
    void OnCreate() override { UnlockArea(); }

    void SetUnlocked(bool value);

    Ref<PlinkoBagController> allocatedBag;
    bool isUnlocked = true;
};
