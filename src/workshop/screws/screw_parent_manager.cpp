#include "workshop/screws/screw_parent_manager.h"

namespace {

// How many places `step` apart fit into `span`, with one at each end even if rounding is against it.
int PlacesWithin(float span, float step) {
    constexpr float SLACK = 1e-3f;
    return ToInt(span / step + SLACK) + 1;
}

} // namespace

void ScrewParentManager::CreateScrews() {
    const Vec2 spacing = CELL * scaleFactor;
    const int columns = PlacesWithin(2 * roadWidth, spacing.x), rows = PlacesWithin(roadLength, spacing.y);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 place = Vec2{column, row} * spacing - Vec2{roadWidth, 0};
            if (isLeftOut && isLeftOut(place)) continue;
            screwTemplate(GetObject().AddChild("Screw", {place.x, yPos, place.y}).SetLocalScale(scaleFactor));
        }
    }
}

void ScrewParentManager::DestroyAllScrews() {
    for (Ref<Object> screw : GetObject().Children()) screw->Destroy();
}
