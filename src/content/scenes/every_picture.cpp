#include "content/scenes/every_picture.h"

#include <algorithm>
#include <filesystem>

#include "content/guns/gun_parts.h"
#include "content/guns/shot_effects.h"
#include "content/runner/screwdriver_models.h"
#include "content/runner/stroke_effects.h"
#include "content/screens/ui_sprites.h"
#include "content/stickmen/figure.h"
#include "content/track/screws.h"
#include "engine/platform/assets.h"
#include "workshop/merge/part_models.h"

namespace {

// All that are installed, whether a screen names them or builds their names. In order, so that the atlas is
// laid out alike on every machine.
std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("icons"))) {
        if (file.path().extension() == ".svg") names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace

// What the screens and the road show, which then shares the atlas's first page with the glyphs, then the
// portraits.
std::vector<Sprite> MakeEveryPicture() {
    std::vector<Sprite> pictures{Sprite::Circle(), Sprite::Glow(),   Sprite::RoundedBox(0), Ui::SlabSprite(),
                                 Ui::BarSprite(1), Ui::RaysSprite(), ShockRing(),           DizzyStar()};
    const auto add = [&pictures](const std::vector<Sprite>& more) {
        pictures.insert(pictures.end(), more.begin(), more.end());
    };
    add(ShotPictures());
    add(ScrewPictures());
    for (const std::string& name : IconNames()) pictures.push_back(Sprite::Icon(name));
    // The gun parts that the screens show: the first of each kind, the one that an offer holds, and the body
    // that two of the first make.
    for (MergeItemType type : MERGE_ITEM_TYPES) add({GunPartIcon(type, 0), GunPartIcon(type)});
    pictures.push_back(GunPartIcon(MergeItemType::Body, 1));
    // Of the gloves, only the next to be won shows, and the level wants it.
    for (const ItemVariable& item : ScrewdriverCatalogue()) pictures.push_back(item.ItemImage);
    return pictures;
}
