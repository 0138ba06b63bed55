#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw/font.h"
#include "engine/render/draw/screen_pass.h"
#include "engine/render/draw/sky.h"
#include "engine/render/draw/solid_pass.h"
#include "engine/render/draw/transparent_pass.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/portrait.h"
#include "engine/render/gl/sprite_store.h"

namespace {

constexpr Color LETTERBOX_COLOR = Color::Hex(0x11142B);

// For the default view, which changes no coordinate.
void AddCoveringQuad(DrawList& list, const Material& material) {
    list.Use(material);
    const uint32_t first = list.NextVertex();
    for (const Vec2& corner : QUAD_CORNERS) list.AddVertex({{corner * 2.f - 1.f, 0}, glm::vec4{1}});
    list.ClosePolygon(first);
}

void DrawOnlyIn(Window::Area picture) {
    glViewport(picture.corner.x, picture.corner.y, picture.size.x, picture.size.y);
}

void ClearPicture(Painter& painter, Window::Area picture, Color color) {
    DrawOnlyIn(picture);
    if (picture.corner != glm::ivec2{}) {
        painter.Clear(LETTERBOX_COLOR);
        glScissor(picture.corner.x, picture.corner.y, picture.size.x, picture.size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    painter.Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

struct Renderer::Parts {
    // Draws what has been written to the list, and empties it.
    void Submit(const View& view) {
        painter.Draw(list, view);
        list.Clear();
    }

    Painter painter;
    Atlas atlas;
    Font font{atlas};
    SpriteStore sprites{painter, atlas};
    SolidPass solids{sprites};
    DrawList list;
    std::optional<Framebuffer> antiAliased;
};

Renderer::Renderer(const Window& window) : window(window), parts(std::make_unique<Parts>()) {
    WarmUp();
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    parts->sprites.MakeNew();
    // Portraits are drawn too, but are no part of the frame.
    parts->painter.TakeStats();
    parts->list.Clear();
    DrawAntiAliased([this] { DrawWorld(); });
    DrawScreen();
    lastFrame = parts->painter.TakeStats();
}

void Renderer::DrawEmptyFrame() {
    DrawAntiAliased([this] {
        ClearPicture(parts->painter, {{}, window.PixelSize()}, Color::BLACK);
        AddCoveringQuad(parts->list, {Layer::Solid});
        parts->Submit({});
    });
    lastFrame = parts->painter.TakeStats();
}

void Renderer::DrawAntiAliased(const std::function<void()>& draw) {
    std::optional<Framebuffer>& target = parts->antiAliased;
    const glm::ivec2 size = window.PixelSize();
    if (!target || target->Size() != size) target.emplace(size, Framebuffer::Kind::AntiAliased);
    target->DrawInto(draw);
    target->CopyToWindow();
}

void Renderer::DrawWorld() {
    auto& [painter, atlas, font, sprites, solids, list, antiAliased] = *parts;
    const Window::Area picture = window.Picture();
    const View view = View::OfWorld();
    ClearPicture(painter, picture, view.atmosphere.horizon);

    WriteSky(list, view);
    solids.Write(list, view);
    parts->Submit(view);

    TransparentPass{list, sprites, font, view, static_cast<float>(picture.size.x)}.Write();
    parts->Submit(view);
}

// Straight into the window. Sprites and glyphs bring their own soft edges, and without a GPU blending them
// into every sample of the world would cost far more.
void Renderer::DrawScreen() {
    const Window::Area picture = window.Picture();
    DrawOnlyIn(picture);
    FlatWriter flats{parts->list, parts->sprites, parts->font};
    WriteScreen(flats, static_cast<float>(picture.size.x) / Screen::WIDTH);
    parts->Submit(View::OfScreen());
}

// A driver compiles a shader again for each state that it is first drawn with, which would stall play.
void Renderer::WarmUp() {
    const unsigned page = parts->sprites.InAtlas({}).texture;
    // Whether a texture's sides are powers of two is part of that state.
    const Texture even{Bitmap{{4, 4}}}, uneven{Bitmap{{6, 6}}};
    for (const Layer layer : {Layer::Sky, Layer::Solid, Layer::Transparent, Layer::OnTop}) {
        AddCoveringQuad(parts->list, {layer});
    }
    for (const Layer layer : {Layer::Solid, Layer::Transparent}) {
        AddCoveringQuad(parts->list, {layer, Texturing::OwnTexture, even.Id()});
        AddCoveringQuad(parts->list, {layer, Texturing::OwnTexture, uneven.Id()});
    }
    for (const Layer layer : {Layer::Transparent, Layer::OnTop}) {
        AddCoveringQuad(parts->list, {layer, Texturing::Atlas, page});
    }
    DrawAntiAliased([this] { parts->Submit({}); });

    AddCoveringQuad(parts->list, {Layer::Screen});
    AddCoveringQuad(parts->list, {Layer::Screen, Texturing::Atlas, page});
    parts->Submit({});
    TakePortrait(parts->painter, {.vertices = {{{}}, {UP}, {RIGHT}}, .indices = {0, 1, 2}}, {.pixels = 4});
    parts->painter.TakeStats();
}
