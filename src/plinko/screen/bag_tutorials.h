#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

class Image;
class PlinkoBagController;
class PlinkoPanel;
class Text;

// Teaches the bags with a moving hand, once each: buying one and putting it under the pegs, and merging
// two. The way on stays locked during a lesson, so a lesson that cannot be finished ends by itself.
class BagTutorials : public Component {
public:
    // From what the hand points at to its object.
    static constexpr Vec2 HAND_OFFSET{35, -50};

    // The drag that the hand shows.
    struct Gesture {
        Ref<Object> from, to;
    };

    Ref<PlinkoPanel> panel;
    // The open hand, and on its child the pressing one.
    Ref<Image> tutorialHand, pressingHand;
    Ref<Text> tutorialText;
    // Carries the text.
    Ref<Object> banner;

    void StartWhatIsDue();
    void SecondBagBought(Ref<PlinkoBagController> bag);

private:
    // Gives nothing once the lesson is over, or cannot go on.
    using GestureSource = std::optional<Gesture> (BagTutorials::*)() const;

    Routine StartPlacementTutorial();
    Routine StartMergeTutorial();
    Routine BlinkOnAddBagButton();
    Routine RepeatGesture(GestureSource source);
    std::optional<Gesture> PlacementGesture() const;
    std::optional<Gesture> MergeGesture() const;

    void Say(std::string words);
    void PoseHand(Vec3 screenPoint, bool isPressing);
    void EndLesson();

    Ref<PlinkoBagController> secondBag;
};
