/*
 * Lists the live graphics in drawing order and keeps an outermost canvas as large as the screen.
 * GraphicsInOrder collects the graphics below each outermost canvas in hierarchy order, then
 * groups them by the sorting order of their nearest canvas.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect.h"

namespace {

// Which child to take at each level, from the top of the scene down to the object.
std::vector<int> PathTo(const Object& object) {
    const Ref<Object> parent = object.Parent();
    const Object& holder = parent ? *parent : Scene::Root();
    std::vector<int> path = parent ? PathTo(*parent) : std::vector<int>{};
    int index = 0;
    while (&holder.Child(index) != &object) ++index;
    path.push_back(index);
    return path;
}

} // namespace

std::vector<Graphic*> Canvas::GraphicsInOrder() {
    std::vector<Canvas*> outermost = AllLive();
    // Inner canvases are left out because their graphics are reached from the outermost one and
    // would otherwise be listed twice.
    std::erase_if(outermost, [](const Canvas* canvas) { return !canvas->IsOutermost(); });
    // Paths compare level by level, so {0, 5} comes before {1}.
    std::ranges::sort(outermost, {}, [](const Canvas* canvas) { return PathTo(canvas->GetObject()); });

    std::map<int, std::vector<Graphic*>> bySortingOrder;
    for (const Canvas* root : outermost) {
        for (Ref<Graphic> graphic : root->GetObject().GetAllInChildren<Graphic>()) {
            if (!graphic->IsLive()) continue;
            const Ref<Canvas> canvas = graphic->GetObject().GetInParents<Canvas>();
            // The map runs from low to high, so an inner canvas of order 5 is drawn after
            // everything of order 0, even that of other outermost canvases.
            if (canvas->IsLive()) bySortingOrder[canvas->sortingOrder].push_back(graphic.Get());
        }
    }

    std::vector<Graphic*> graphics;
    for (const auto& [order, layer] : bySortingOrder)
        graphics.insert(graphics.end(), layer.begin(), layer.end());
    return graphics;
}

void Canvas::OnReparented() {
    // Subscribes once, however often the object moves. Inner canvases do too, as CoverScreen
    // checks the place in the tree at each call.
    if (!std::exchange(followsScreen, true)) Screen::OnResized.Subscribe(this, &Canvas::CoverScreen);
    CoverScreen();
}

bool Canvas::IsOutermost() const {
    const Ref<Object> parent = GetObject().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::CoverScreen() {
    if (!IsOutermost()) return;
    Object& screen = GetObject();
    if (!screen.Get<Rect>()) screen.Add<Rect>();
    screen.Get<Rect>()
        ->SetAnchors(Anchor::CENTER, Anchor::CENTER)
        .SetPivot(Anchor::CENTER)
        .SetSize(Screen::Size());
    // The pivot is the centre, so half the size puts the bottom left corner at 0, 0.
    screen.SetPosition({Screen::Size() / 2.f, 0});
}
