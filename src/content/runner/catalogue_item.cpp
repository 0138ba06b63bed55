/*
 * Makes an item's pictures from a function that builds its model, so that the model need not be
 * built until a picture is.
 */
#include "content/runner/catalogue_item.h"

#include "content/palette.h"

ItemVariable CatalogueItem(const std::string& name, const std::function<Shape()>& model, Vec3 turn,
                           bool isWon) {
    // The function is copied in, because a won item's pictures can be made after this call has
    // returned.
    const auto inColor = [model] { return model().Build(); };
    const auto silhouette = [model] { return model().Painted(Palette::INK).Build(); };
    const Sprite image = Sprite::OfModel(name, inColor, {.turn = turn, .outlineColor = Palette::INK});
    if (!isWon) return {.name = name, .ItemImage = image};
    // Only the next to be won shows.
    return {.name = name,
            .ItemImage = image.MadeWhenWanted(),
            .ItemOutlineImage =
                Sprite::OfModel(name + " outline", silhouette, {.turn = turn, .outlineColor = Color::WHITE})
                    .MadeWhenWanted()};
}
