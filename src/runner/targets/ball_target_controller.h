#pragma once

#include <vector>

#include "engine/scene/component.h"

class Text;

// A thing on the track that holds mini balls, one for each point of its health. Shots knock them off in
// order; each hops to the ground and goes on to the band, to become a coin of the peg board. The runner's
// touch destroys the target with the balls that are still on it.
class BallTargetController : public Component {
public:
    // The balls sit in steps, which the two kinds of target show in their own ways.
    static constexpr int BALLS_PER_STEP = 8, STEP_COUNT = 8, MAX_BALLS = BALLS_PER_STEP * STEP_COUNT;

    // Those still on the target, the next to drop first. Each has a rigid body.
    std::vector<Ref<Object>> miniBalls;
    // They bounce one after another on every hit.
    std::vector<Ref<Object>> rigs;
    Ref<Text> healthText;

    void TakeDamage(float damage);
    void CollideWithPlayer();

    float RemainingHealth() const { return remainingHealth; }

protected:
    void OnStart() override;

    int StepsDropped() const { return droppedCount / BALLS_PER_STEP; }

private:
    // How this kind of target flinches at a hit.
    virtual void CornBlendShape() = 0;
    // The ball has just been counted as dropped, and is still where it sat.
    virtual void ShowDrop(const Object& /*ball*/) {}
    virtual void ShowSteps() {}

    Routine CornMovement();
    void Bounce(Ref<Object> rig);
    void DropBalls(Ref<Object> ball, float delay);
    void CheckChilds();

    int totalBallCount = 0, droppedCount = 0, currentIndex = 0;
    float remainingHealth = 0;
    bool isCollideWithPlayer = false;
};
