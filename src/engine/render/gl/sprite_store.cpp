#include "engine/render/gl/sprite_store.h"

#include <algorithm>

#include "engine/render/gl/portrait.h"
#include "engine/render/sprite_source.h"

SpriteStore::SpriteStore(Painter& painter, Atlas& atlas) : painter(painter), atlas(atlas) {
    regions[nullptr] = atlas.Add(Bitmap::Painted({1, 1}, [](Vec2) { return Color::WHITE; }));
}

void SpriteStore::MakeNew() {
    std::vector<const SpriteSource*> fresh;
    std::erase_if(waiting, [&fresh](const SpriteSource* source) {
        if (source->isWanted) fresh.push_back(source);
        return source->isWanted;
    });
    const size_t waitedBefore = waiting.size();
    const auto& all = SpriteSource::All();
    while (knownSources < all.size()) {
        const SpriteSource* source = all[knownSources++].get();
        (source->isWanted ? fresh : waiting).push_back(source);
    }

    // One that cannot be made is named once, and then only where it shows.
    const auto make = [](const SpriteSource* source, const std::function<void()>& place) {
        try {
            place();
        } catch (const std::exception&) {
            source->isBroken = true;
            throw;
        }
    };
    // Whatever waits is at least looked at now, so that a broken model is named as soon as it is known.
    for (size_t index = waitedBefore; index < waiting.size(); ++index) {
        const SpriteSource* source = waiting[index];
        if (std::holds_alternative<SpriteSource::Model>(source->recipe))
            make(source, [&] { MeshOf(*source); });
    }
    struct Made {
        const SpriteSource* source;
        Bitmap pixels;
    };
    std::vector<Made> flat;
    std::vector<const SpriteSource*> portraits;
    for (const SpriteSource* source : fresh) {
        if (source->isBroken || regions.contains(source)) continue;
        if (std::holds_alternative<SpriteSource::Model>(source->recipe)) {
            portraits.push_back(source);
        } else {
            make(source, [&] { flat.push_back({source, PixelsOf(*source)}); });
        }
    }
    // Screens show icons among glyphs, which the atlas holds first: with the portraits after them, those
    // share a page, and a screen takes few draw calls. Before the icons the paintings, which the world
    // shows too; of each the smallest first, which most screens show, and so that what does not fit on that
    // page is what few show.
    std::ranges::stable_sort(flat, {}, [](const Made& made) {
        return std::pair{!std::holds_alternative<SpriteSource::Painting>(made.source->recipe),
                         made.pixels.Size().y};
    });
    for (Made& made : flat) {
        regions.try_emplace(made.source, atlas.Add(made.pixels));
        if (std::holds_alternative<SpriteSource::Painting>(made.source->recipe))
            textures.try_emplace(made.source, made.pixels);
    }
    for (const SpriteSource* source : portraits) make(source, [&] { RegionOf(source); });
}

const AtlasRegion& SpriteStore::InAtlas(const Sprite& sprite) {
    return RegionOf(sprite.source.get());
}

unsigned SpriteStore::OwnTexture(const Sprite& sprite) {
    return TextureOf(sprite.source.get());
}

const AtlasRegion& SpriteStore::RegionOf(const SpriteSource* source) {
    auto found = regions.find(source);
    if (found == regions.end()) found = regions.emplace(source, atlas.Add(PixelsOf(*source))).first;
    return found->second;
}

unsigned SpriteStore::TextureOf(const SpriteSource* source) {
    auto found = textures.find(source);
    if (found == textures.end()) found = textures.try_emplace(source, PixelsOf(*source)).first;
    return found->second.Id();
}

Bitmap SpriteStore::PixelsOf(const SpriteSource& source) {
    if (const auto* icon = std::get_if<SpriteSource::Icon>(&source.recipe)) {
        return Bitmap::FromSvg(icon->assetName);
    }
    if (const auto* painting = std::get_if<SpriteSource::Painting>(&source.recipe)) {
        return Bitmap::Painted({painting->width, painting->height}, painting->paint);
    }
    return TakePortrait(painter, *MeshOf(source), std::get<SpriteSource::Model>(source.recipe).portrait);
}

Mesh SpriteStore::MeshOf(const SpriteSource& source) {
    const Mesh mesh = std::get<SpriteSource::Model>(source.recipe).build();
    if (!mesh || mesh->indices.empty()) {
        throw std::runtime_error("the model of the picture \"" + source.key + "\" has no triangles");
    }
    return mesh;
}
