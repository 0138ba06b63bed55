#pragma once

#include "engine/scene/component.h"

// A tween that a template sets up on its own object: a coin's spin, a popup's entrance.
// Removing the component ends it.
class TweenAnimation : public Component {
public:
    using Recipe = std::function<Tween(Component& animation)>;

    explicit TweenAnimation(Recipe recipe, bool playsWhenEnabled = true)
        : recipe(std::move(recipe)), playsWhenEnabled(playsWhenEnabled) {}

    void Play() {
        tween.Kill();
        tween = recipe(*this);
    }

private:
    void OnEnable() override {
        if (playsWhenEnabled) Play();
    }
    void OnDisable() override { tween.Kill(); }

    Recipe recipe;
    bool playsWhenEnabled;
    Tween tween;
};
