#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/render/sprite.h"

// The recipe for a sprite's pixels. There is one for each name or key and it lasts as long as the
// program, so its address identifies the picture.
struct SpriteSource {
    // In the order made, so that whoever draws them can tell which are new.
    static const std::vector<std::shared_ptr<const SpriteSource>>& All();

    struct Icon {
        std::string assetName;
    };

    struct Painting {
        int width, height;
        std::function<Color(Vec2)> paint;
    };

    struct Model {
        std::function<Mesh()> build;
        Sprite::Portrait portrait;
    };

    // The name or key it was made for, by which an error names it.
    std::string key;
    std::variant<Icon, Painting, Model> recipe;
    // Once its pixels could not be made, a renderer that comes later no longer makes it ahead, and only
    // where it is shown is it named again.
    mutable bool isBroken = false;
    // Else it waits until it is wanted or shown.
    mutable bool isWanted = true;
};
