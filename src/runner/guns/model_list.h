#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

// A numbered family of models of which one at a time is shown: a gun part by its level, a glove by its
// place in the catalogue. It swaps the mesh of its object, so that no other member is ever built.
class ModelList : public Component {
public:
    static constexpr int NONE = -1;

    explicit ModelList(std::function<Mesh(int index)> modelAt) : modelAt(std::move(modelAt)) {}

    // A negative index shows nothing.
    void Show(int index);
    int Shown() const { return shown; }

private:
    std::function<Mesh(int)> modelAt;
    int shown = NONE;
};
