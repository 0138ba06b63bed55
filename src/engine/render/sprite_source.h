#pragma once

#include <variant>

#include "engine/render/sprite.h"

// The recipe for a sprite's pixels. There is one for each name or key and it lasts as long as the
// program, so its address identifies the picture.
struct SpriteSource {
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

    std::variant<Icon, Painting, Model> recipe;
};
