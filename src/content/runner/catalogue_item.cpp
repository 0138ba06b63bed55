#include "content/runner/catalogue_item.h"

#include "content/palette.h"

ItemVariable CatalogueItem(const std::string& name, const std::function<Shape()>& model, Vec3 turn) {
    const auto inColor = [model] { return model().Build(); };
    const auto silhouette = [model] { return model().Painted(Palette::INK).Build(); };
    return {.name = name,
            .ItemImage = Sprite::OfModel(name, inColor, {.turn = turn, .outlineColor = Palette::INK}),
            .ItemOutlineImage =
                Sprite::OfModel(name + " outline", silhouette, {.turn = turn, .outlineColor = Color::WHITE})};
}
