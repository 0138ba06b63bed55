#pragma once

#include <vector>

#include "core/data/gun_part_types.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "workshop/merge/custom_gun.h"

// A tray on the band in which one gun is put together: a body first, then at most one part of each other
// type. The fixed slot holds a finished gun, which can be neither added to nor taken apart.
class GunSlotController : public Component {
public:
    struct PlacedObject {
        MergeItemType type;
        int level;

        bool operator==(const PlacedObject&) const = default;
    };

    Ref<Object> closeButton;
    Ref<Object> barrelSet, magSet, scopeSet, bodySet;
    Ref<Object> needBodyText;
    Ref<Object> gunSlotMesh;

    Event<MergeItemType, int> OnPartPlaced;

    // Replaces the part of that type, if there is one.
    void PlaceObject(MergeItemType itemType, int itemLevel);
    // Shows the hint when all that is lacking is a body.
    bool CanPlaceItem(MergeItemType itemType);
    void SetStaticSlot(int itemLevel);
    void ReturnGunParts();

    bool ContainsPart(MergeItemType type) const;
    GunStats CalculatePlacedObjectValues() const;
    CustomGun ToCustomGun() const;
    const std::vector<PlacedObject>& PlacedObjects() const { return placedObjects; }
    bool IsStaticSlot() const { return isStaticSlot; }
    Object& SetOf(MergeItemType type) const;

private:
    void OnEnable() override;

    Routine ShowNeedBodyText();
    static void ColorThePartLabel(Object& model, int itemLevel);
    void ClearSameTypePlacedParts(MergeItemType tempType);
    void HideSets();

    std::vector<PlacedObject> placedObjects;
    bool isStaticSlot = false;
    bool showingNeedBodyText = false;
};
