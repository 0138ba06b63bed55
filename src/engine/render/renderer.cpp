#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw/changed_area.h"
#include "engine/render/draw/font.h"
#include "engine/render/draw/screen_pass.h"
#include "engine/render/draw/sky.h"
#include "engine/render/draw/solid_pass.h"
#include "engine/render/draw/transparent_pass.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/portrait.h"
#include "engine/render/gl/sprite_store.h"
#include "engine/render/gl/texture.h"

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

// The window pixels of a changed area of the screen.
Window::Area PixelsOf(const ChangedArea& changed, Window::Area picture) {
    const Vec2 pixelsPerUnit = Vec2{picture.size} / Screen::Size();
    // A pixel more on each side, for whatever rounding puts a triangle's edge there.
    const glm::ivec2 low = glm::floor(changed.low * pixelsPerUnit) - 1.f;
    const glm::ivec2 high = glm::ceil(changed.high * pixelsPerUnit) + 1.f;
    const glm::ivec2 corner = glm::clamp(low, glm::ivec2{0}, picture.size);
    return {picture.corner + corner, glm::clamp(high, glm::ivec2{0}, picture.size) - corner};
}

} // namespace

// All that a frame is drawn from, so that the next one can tell what it changes.
struct Renderer::Frame {
    // In a window of the same size, from textures that nothing has written to since.
    bool HasSameWorld(const Frame& other) const {
        return pixels == other.pixels && picture.corner == other.picture.corner &&
               picture.size == other.picture.size && textureWrites == other.textureWrites &&
               world->LooksLike(*other.world) && solids == other.solids && blended == other.blended;
    }

    glm::ivec2 pixels{0};
    Window::Area picture;
    uint64_t textureWrites = 0;
    std::optional<View> world;
    // The world's solid things, then what is blended into it; then the canvases.
    DrawList solids, blended, screen;
};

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
    // What the window shows, and the frame that takes its place.
    std::unique_ptr<Frame> shown = std::make_unique<Frame>(), next = std::make_unique<Frame>();
    // The window and the anti-aliased world hold what `shown` says.
    bool isShown = false;
    std::optional<Framebuffer> antiAliased;
};

Renderer::Renderer(const Window& window) : window(window), parts(std::make_unique<Parts>()) {
    WarmUp();
}

Renderer::~Renderer() = default;

bool Renderer::Draw() {
    parts->sprites.MakeNew();
    // Portraits are drawn too, but are no part of the frame.
    parts->painter.TakeStats();
    Frame& frame = *parts->next;
    WriteFrame(frame);
    Window::Area redrawn = frame.picture;
    if (!parts->isShown || !frame.HasSameWorld(*parts->shown)) {
        DrawWorld(frame);
    } else {
        const ChangedArea changed = ChangedArea::Between(parts->shown->screen, frame.screen);
        if (changed.IsEmpty()) {
            lastFrame = {};
            if (!window.WasExposed()) return false;
            // The back buffer still holds all of it.
            if (window.KeepsPicture()) return true;
        }
        // After a present, a window that does not keep its picture holds nothing that can be drawn over.
        if (!changed.IsEmpty() && !changed.everything && window.KeepsPicture())
            redrawn = PixelsOf(changed, frame.picture);
        parts->antiAliased->CopyToWindow(redrawn.corner, redrawn.size);
    }
    DrawScreen(frame, redrawn);
    lastFrame = parts->painter.TakeStats();
    std::swap(parts->shown, parts->next);
    parts->isShown = true;
    return true;
}

void Renderer::DrawEmptyFrame() {
    DrawAntiAliased([this] {
        ClearPicture(parts->painter, {{}, window.PixelSize()}, Color::BLACK);
        AddCoveringQuad(parts->list, {Layer::Solid});
        parts->Submit({});
    });
    lastFrame = parts->painter.TakeStats();
    parts->isShown = false;
}

void Renderer::DrawAntiAliased(const std::function<void()>& draw) {
    std::optional<Framebuffer>& target = parts->antiAliased;
    const glm::ivec2 size = window.PixelSize();
    if (!target || target->Size() != size) target.emplace(size, Framebuffer::Kind::AntiAliased);
    target->DrawInto(draw);
    target->CopyToWindow();
}

// All is written before anything is drawn: writing may add to the atlas, which would change what was
// drawn before.
void Renderer::WriteFrame(Frame& frame) {
    auto& [painter, atlas, font, sprites, solids, list, shown, next, isShown, antiAliased] = *parts;
    frame.pixels = window.PixelSize();
    frame.picture = window.Picture();
    const View& world = frame.world.emplace(View::OfWorld());
    for (DrawList* written : {&frame.solids, &frame.blended, &frame.screen}) written->Clear();

    WriteSky(frame.solids, world);
    solids.Write(frame.solids, world);
    const auto pixelWidth = static_cast<float>(frame.picture.size.x);
    TransparentPass{frame.blended, sprites, font, world, pixelWidth}.Write();

    FlatWriter flats{frame.screen, sprites, font};
    WriteScreen(flats, pixelWidth / Screen::WIDTH);
    frame.textureWrites = Texture::WriteCount();
}

void Renderer::DrawWorld(const Frame& frame) {
    DrawAntiAliased([&] {
        ClearPicture(parts->painter, frame.picture, frame.world->atmosphere.horizon);
        parts->painter.Draw(frame.solids, *frame.world);
        parts->painter.Draw(frame.blended, *frame.world);
    });
}

// Straight into the window. Sprites and glyphs bring their own soft edges, and without a GPU blending them
// into every sample of the world would cost far more.
void Renderer::DrawScreen(const Frame& frame, Window::Area part) {
    DrawOnlyIn(frame.picture);
    glScissor(part.corner.x, part.corner.y, part.size.x, part.size.y);
    glEnable(GL_SCISSOR_TEST);
    parts->painter.Draw(frame.screen, View::OfScreen());
    glDisable(GL_SCISSOR_TEST);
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
