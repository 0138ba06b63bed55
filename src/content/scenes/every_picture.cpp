#include "content/scenes/every_picture.h"

#include <algorithm>
#include <filesystem>

#include "content/guns/gun_parts.h"
#include "content/guns/shot_effects.h"
#include "content/runner/gloves.h"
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

// First what every screen and the road show, so that it shares the atlas's first page with the glyphs. The
// icons come after the portraits, which leave room at the ends of their rows that icons fill: so all fits in
// as many pages as before.
std::vector<Sprite> MakeEveryPicture() {
    std::vector<Sprite> pictures{Sprite::Circle(), Sprite::Glow(),   Sprite::RoundedBox(0), Ui::SlabSprite(),
                                 Ui::BarSprite(1), Ui::RaysSprite(), ShockRing(),           DizzyStar()};
    const auto add = [&pictures](const std::vector<Sprite>& more) {
        pictures.insert(pictures.end(), more.begin(), more.end());
    };
    add(ShotPictures());
    add(ScrewPictures());
    for (MergeItemType type : MERGE_ITEM_TYPES) {
        for (int level = 0; level < GUN_PART_LEVELS; ++level) pictures.push_back(GunPartIcon(type, level));
    }
    for (const auto& catalogue : {GloveCatalogue(), ScrewdriverCatalogue()}) {
        for (const ItemVariable& item : catalogue) add({item.ItemImage, item.ItemOutlineImage});
    }
    for (const std::string& name : IconNames()) pictures.push_back(Sprite::Icon(name));
    return pictures;
}
