#include "engine/render/gl/atlas.h"

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int LEVELS = 4;
// One pixel of the smallest mipmap: with this margin, and aligned to it, no picture bleeds into another.
constexpr int MARGIN = 1 << (LEVELS - 1);
constexpr int LARGEST_PICTURE = PAGE_SIZE - 2 * MARGIN;
// Making a page stalls a frame, so as many as the whole game fills are made before play.
constexpr int PAGES_AT_FIRST = 3;

} // namespace

Atlas::Atlas() {
    while (pages.size() < PAGES_AT_FIRST) pages.emplace_back(glm::ivec2{PAGE_SIZE}, LEVELS);
}

AtlasRegion Atlas::Add(Bitmap bitmap) {
    while (glm::max(bitmap.Size().x, bitmap.Size().y) > LARGEST_PICTURE) bitmap = bitmap.Halved();
    const glm::ivec2 cell = (bitmap.Size() + 3 * MARGIN - 1) / MARGIN * MARGIN;
    Shelf& shelf = ShelfFor(cell);
    const glm::ivec2 corner = shelf.nextCorner;
    shelf.nextCorner.x += cell.x;
    shelf.page->Write(corner, bitmap.Extended(glm::ivec2{MARGIN}, cell));
    return {shelf.page->Id(), Vec2{corner + MARGIN} / Vec2{PAGE_SIZE}, Vec2{bitmap.Size()} / Vec2{PAGE_SIZE}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 cell) {
    for (Shelf& shelf : shelves) {
        const bool suits = cell.y <= shelf.height && cell.y * 2 > shelf.height;
        if (suits && shelf.nextCorner.x + cell.x <= PAGE_SIZE) return shelf;
    }
    if (usedHeight + cell.y > PAGE_SIZE) {
        if (++openPage == pages.size()) pages.emplace_back(glm::ivec2{PAGE_SIZE}, LEVELS);
        usedHeight = 0;
    }
    shelves.push_back({&pages[openPage], {0, usedHeight}, cell.y});
    usedHeight += cell.y;
    return shelves.back();
}
