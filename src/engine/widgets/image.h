#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

// A sprite, or without one a plain colour, stretched over its rect.
class Image : public Graphic {
public:
    enum class Fill { Rightwards, Upwards };

    explicit Image(Sprite sprite = {}, Color tint = Color::WHITE) : sprite(std::move(sprite)) {
        color = tint;
    }

    Sprite sprite;
    // Only this share of it is drawn.
    float fillAmount = 1;
    Fill fill = Fill::Rightwards;

private:
    void CopyTo(Object& copy) const override;
};
