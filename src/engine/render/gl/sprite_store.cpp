#include "engine/render/gl/sprite_store.h"

#include "engine/render/gl/portrait.h"
#include "engine/render/sprite_source.h"

SpriteStore::SpriteStore(Painter& painter, Atlas& atlas) : painter(painter), atlas(atlas) {
    regions[nullptr] = atlas.Add(Bitmap::Painted({1, 1}, [](Vec2) { return Color::WHITE; }));
}

const AtlasRegion& SpriteStore::InAtlas(const Sprite& sprite) {
    const SpriteSource* source = sprite.source.get();
    auto found = regions.find(source);
    if (found == regions.end()) found = regions.emplace(source, atlas.Add(PixelsOf(*source))).first;
    return found->second;
}

unsigned SpriteStore::OwnTexture(const Sprite& sprite) {
    const SpriteSource* source = sprite.source.get();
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
    return mesh ? TakePortrait(painter, *mesh, model.portrait) : Bitmap{{1, 1}};
}
