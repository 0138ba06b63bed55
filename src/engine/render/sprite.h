#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/render/mesh.h"

struct SpriteSource;

// A picture. Making one costs next to nothing and needs no GL: the renderer draws it into pixels at its
// next frame, whether it shows or not, and sprites made from the same name or key share those. So a
// sprite is best made before play. An empty sprite is plain white.
class Sprite {
public:
    // How a model poses for its picture: it is turned, seen from -z and fitted into the square.
    struct Portrait {
        Vec3 turn;
        int pixels = 256;
        Color outlineColor = Color::CLEAR;
        // A share of the picture's width.
        float outlineWidth = 0.025f;
    };

    Sprite() = default;

    // assets/icons/<name>.svg, drawn at the size that the file states.
    static Sprite Icon(const std::string& name);
    // `paint` gives the colour at a point from (0, 0), bottom left, to (1, 1). On a mesh it tiles.
    static Sprite Painted(const std::string& key, int width, int height, std::function<Color(Vec2)> paint);
    static Sprite OfModel(const std::string& key, std::function<Mesh()> model, Portrait portrait);

    // White shapes, to be tinted.
    static Sprite Circle();
    // Fades from its middle to nothing: glows and blob shadows.
    static Sprite Glow();
    // Nine-sliced, so that its corners keep this radius at any size.
    static Sprite RoundedBox(float radius);

    // Nine-sliced: `share` of the picture at each edge is not stretched, and is drawn `units` wide.
    Sprite Sliced(float share, float units) const;
    // For one of many pictures of which few can show at a time: it is made only once it is wanted, in the
    // frame after `Want()` or, with a stall, in the first that shows it.
    Sprite MadeWhenWanted() const;
    void Want() const;

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::shared_ptr<const SpriteSource> source;
    float borderShare = 0, borderUnits = 0;
};
