#pragma once

#include <vector>

#include "engine/scene/listed.h"

class Graphic;

// The widgets below it are drawn on the screen, over the world, in the order of the hierarchy.
// The outermost canvas gives its object a rect that covers the screen. One inside another only
// gives its part of the tree a sorting order of its own.
class Canvas : public Listed<Canvas> {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    // Higher is drawn later and pressed first.
    int sortingOrder;

    // Every live graphic of every canvas, the bottom one first.
    static std::vector<Graphic*> GraphicsInOrder();

private:
    void OnReparented() override;
    bool IsOutermost() const;
    void CoverScreen();

    bool followsScreen = false;
};
