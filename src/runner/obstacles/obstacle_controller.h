#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "runner/movement.h"

class Collider;
class Text;

// Something on the track with health. It shows that as a number, may swing or slide, and when the health
// is used up it shrinks away and lets everything through.
class ObstacleController : public Component {
public:
    bool showHealthText = true;
    bool isObstacleImmune = false;
    std::vector<Ref<Collider>> colliders;
    float maxHealth = 1;
    Ref<Text> healthText;
    int obstacleMovement = Movement::None;

    // For its looks: after every hit that counted, and after the last one.
    Event<> OnDamaged, OnDied;

    void ChangeHealth(float newHealth);
    void DecreaseHealth(float amount);

    float CurrentHealth() const { return currentHealth; }
    bool IsDead() const { return isDead; }
    bool isSelected(int movement) const { return (obstacleMovement & movement) != 0; }

protected:
    ObstacleController() = default;

    void OnStart() override;
    // A hit on an obstacle that is alive and not immune.
    virtual void TakeHit(float amount);

    void MarkDead();
    void ShowHealth(float health);
    void UpdateHealthText();
    // What a ball or a stickman is worth: a base amount, and the player's income on top.
    void PayBounty(float baseAmount);

    float currentHealth = 0;
    Vec3 startScale{1};

private:
    void DisableColliders();

    bool isDead = false;
};
