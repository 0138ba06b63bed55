#pragma once

#include "engine/scene/component.h"

class MergeItemHolderController;

// A cell of the merge table, with room for one loose part.
class MergeTableGridController : public Component {
public:
    void SetAllocated(MergeItemHolderController& item);
    void Clear() { placedObject = nullptr; }
    // The part on it, if any, goes back to the counts.
    void ReturnAllocatedObject();

    bool IsAllocated() const { return static_cast<bool>(placedObject); }
    Ref<MergeItemHolderController> PlacedObject() const { return placedObject; }

private:
    Ref<MergeItemHolderController> placedObject;
};
