#include "engine/render/gl/sprite_store.h"

#include "engine/render/gl/portrait.h"
#include "engine/render/sprite_source.h"

SpriteStore::SpriteStore(Painter& painter, Atlas& atlas) : painter(painter), atlas(atlas) {
    regions[nullptr] = atlas.Add(Bitmap::Painted({1, 1}, [](Vec2) { return Color::WHITE; }));
}

void SpriteStore::MakeNew() {
    const auto& all = SpriteSource::All();
    while (knownSources < all.size()) {
        const SpriteSource* source = all[knownSources++].get();
        if (source->isBroken) continue;
        try {
            RegionOf(source);
            if (std::holds_alternative<SpriteSource::Painting>(source->recipe)) TextureOf(source);
        } catch (const std::exception&) {
            source->isBroken = true;
            throw;
        }
    }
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
    const auto& model = std::get<SpriteSource::Model>(source.recipe);
    const Mesh mesh = model.build();
    if (!mesh || mesh->indices.empty()) {
        throw std::runtime_error("the model of the picture \"" + source.key + "\" has no triangles");
    }
    return TakePortrait(painter, *mesh, model.portrait);
}
