#pragma once

#include "engine/scene/component.h"

// A numbered family of models of which one at a time is shown: a gun part by its level, a glove by its
// place in the catalogue. The template's `becomeModel` turns the object into the one that is asked for, so
// that the others are never built.
class ModelList : public Component {
public:
    static constexpr int NONE = -1;

    explicit ModelList(std::function<void(int index)> becomeModel) : becomeModel(std::move(becomeModel)) {}

    // A negative index shows nothing.
    void Show(int index);
    int Shown() const { return shown; }

private:
    std::function<void(int)> becomeModel;
    int shown = NONE;
};
