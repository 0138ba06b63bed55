#pragma once

#include <vector>

#include "engine/scene/object.h"

class Image;
class PlinkoCoinController;
class Text;

// The box under the peg board and the two pipes that lead into it. A coin that finds a pipe earns no
// money; it rides down into the box and adds to a meter that is carried from level to level.
class UpgradeBoxController : public Component {
public:
    static constexpr float WEAPON_SCALE = 2.5f;
    static constexpr int CAPACITY = 70;

    // The left pipe is the one that throws its coins towards +x.
    Ref<Object> leftPipeCollider;
    std::vector<Ref<Object>> leftPipePositions, rightPipePositions;
    // Hides the coins, except during the drop.
    Ref<Object> upgradeBoxInside;
    Ref<Object> upgradeBoxWeapon;
    Ref<Text> upgradeBoxPercentageText, upgradeBoxNextWeaponText;
    Ref<Image> meterFill;

    void Uncover();
    void Cover();
    // The coin is counted at the end of its ride.
    void MoveObjectAlongPipe(Ref<PlinkoCoinController> coin, const Object& pipe);

    // A full meter starts again in the next level.
    float AmountToCarryOver() const { return IsGunUpgraded() ? 0 : savedCoinAmount; }
    int BoxCoinAmount() const { return boxCoinAmount; }

private:
    void OnStart() override { SetUpgradeBox(); }
    void SetUpgradeBox();

    void RideLeg(Ref<PlinkoCoinController> coin, bool isLeftPipe, int leg);
    void SaveForGunUpgrade(PlinkoCoinController& coin, Vec2 force);
    void SetUpgradeBoxText();
    bool IsGunUpgraded() const;

    int boxCoinAmount = 0;
    float savedCoinAmount = 0;
};
