#pragma once

#include <vector>

#include "engine/scene/object.h"

class BagPlacementAreaController;
class ParticleSystem;
class Text;

// A money bag. Under the pegs it makes the coins that fall into it pay more, by its level. The player
// drags it from slot to slot, or onto another of its level to get one of the next.
class PlinkoBagController : public Component {
public:
    Ref<Text> levelText;
    Ref<ParticleSystem> levelUpEffect;
    // One model for each level, each with an outline.
    std::vector<Ref<Object>> bagObjects;
    // Of the outline: at rest, over a bag that it can merge with, and over one that it cannot.
    Color defaultColor, positiveColor, negativeColor;

    // Levels count from 0. One beyond the models is the top one.
    void Set(Ref<BagPlacementAreaController> slot, int level);
    int ShakeBagAndGetIndex();

    void SetSelected();
    void MoveBag(Vec3 point) { GetObject().SetPosition(point); }
    // The three ways in which a drag ends.
    void ChangePosition(Ref<BagPlacementAreaController> slot);
    void CheckForMergeOrResetPosition();
    void ResetPosition();

    int CurrentBagIndex() const { return currentBagIndex; }
    bool IsMaxLevel() const;
    bool CanMergeItems(const PlinkoBagController& other) const;

private:
    void OnUpdate() override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    void ShowLevel();
    void SetBagText();
    void ChangeBagObject(int index);
    void SetOutlineColor(Color color);
    void ResetTrigeredObjectsColor();
    void ForgetTriggeredObjects();
    Ref<PlinkoBagController> FindClosest();
    void SlideIntoSlot();
    void Merge(PlinkoBagController& other);
    void IncrementLevel();
    void DestroyObject();

    int currentBagIndex = 0;
    bool isSelected = false;
    Ref<BagPlacementAreaController> currentPlacedArea;
    // The bags that it overlaps while it is selected.
    std::vector<Ref<PlinkoBagController>> triggeredObjects;
    Tween shake, slide;
};
