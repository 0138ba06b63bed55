/*
 * Draws small scenes and reads pixels back from a screenshot. Meshes go into a world with a camera
 * and widgets onto a canvas, Draw takes one step and keeps the picture, and the checks look up
 * points in it by screen or world position. Other tests compare counts of triangles, draw calls
 * and texture writes to see what was skipped. Errors in making a sprite come out of the drawing,
 * so those tests wrap Draw.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/texture.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

constexpr Color BLUE{0, 0, 1};
const Color HORIZON = Atmosphere{}.horizon;

// The camera stands at the origin and looks along +z.
class RendererTest : public EngineTest {
protected:
    // `world` and `canvas` are declared further down, but their initialisers run before this body.
    RendererTest() {
        world->AddChild("Camera").Add<VirtualCamera>();
        canvas->Add<Canvas>();
    }

    MeshRenderer& AddMesh(const Shape& shape, Vec3 position, Color color) {
        auto& renderer = world->AddChild("Mesh", position).Add<MeshRenderer>(shape.Build());
        renderer.color = color;
        // Without lighting a mesh shows the very colour it was given, which lets the checks
        // compare it directly.
        renderer.surface = Surface::Unlit;
        return renderer;
    }

    static Object& AddWidget(Object& parent, Vec2 size, Vec3 position = {}) {
        Object& widget = parent.AddChild("Widget", position);
        widget.Add<Rect>(size);
        return widget;
    }

    void Draw() {
        Step();
        picture = TakeScreenshot();
    }

    Color ColorAt(Vec2 screenPoint) const {
        // One pixel of the picture covers two screen units each way, which is also why the scans
        // go in steps of 2.
        const Vec3 rgb = Vec3{picture.At(ToInt(screenPoint.x / 2), ToInt(screenPoint.y / 2))} / 255.f;
        return {rgb.r, rgb.g, rgb.b};
    }

    testing::AssertionResult Shows(Vec2 screenPoint, Color expected) const {
        const Color seen = ColorAt(screenPoint);
        // The tolerance of 0.03 allows nearly 8 of the 255 levels for rounding and blending.
        return Near({seen.r, seen.g, seen.b}, {expected.r, expected.g, expected.b}, 0.03f);
    }

    testing::AssertionResult ShowsInWorld(Vec3 point, Color expected) const {
        return Shows(Camera::WorldToScreen(point), expected);
    }

    // Of all the pixels of exactly this colour, in screen units. Negative if there is none.
    Vec2 SpanOf(Color color) const {
        Vec2 low = Screen::Size(), high;
        for (float y = 0; y < Screen::Height(); y += 2) {
            for (float x = 0; x < Screen::WIDTH; x += 2) {
                // Exact equality leaves out blended edge pixels, so a span comes out slightly
                // smaller than the shape.
                if (ColorAt({x, y}) != color) continue;
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
        // This is the distance from the first sample to the last, so a full cover measures 2 less
        // than its size.
        return high - low;
    }

    Ref<Object> world = Object::Instantiate([](Object&) {});
    Ref<Object> canvas = Object::Instantiate([](Object&) {});
    const Vec2 middle = Screen::Size() / 2.f;
    Bitmap picture{{1, 1}};
};

TEST_F(RendererTest, MeshesShowWhereTheCameraSaysAndHideWhatIsBehind) {
    AddMesh(Shapes::Box({1, 1, 1}), {2, 3, 10}, Color::RED);
    // It lies on the same line of sight as the red box at twice the distance. The red one hides
    // its middle, and the corner near (6, 8) stays in view.
    AddMesh(Shapes::Box({4, 4, 1}), {4, 6, 20}, BLUE);
    AddMesh(Shapes::Quad({1, 1}).Turned({0, 180, 0}), {-2, -3, 10}, Color::RED);
    // A scale of 0 along z cannot be inverted, yet the flat quad still has to be drawn.
    AddMesh(Shapes::Quad({1, 1}), {2, -3, 10}, Color::RED).GetObject().SetLocalScale({1, 1, 0});
    Draw();
    EXPECT_TRUE(ShowsInWorld({2, 3, 10}, Color::RED));
    EXPECT_TRUE(ShowsInWorld({5.7f, 7.7f, 20}, BLUE));
    EXPECT_TRUE(ShowsInWorld({-2, -3, 10}, HORIZON)) << "a back face";
    EXPECT_TRUE(ShowsInWorld({2, -3, 10}, Color::RED)) << "scaled flat";
    EXPECT_TRUE(Shows({10, Screen::Height() - 10}, Atmosphere{}.zenith));
}

TEST_F(RendererTest, EdgesAreAntiAliased) {
    AddMesh(Shapes::Quad({20, 2}).Turned({0, 0, 5}), {0, -3, 10}, Color::BLACK);
    Draw();
    int blended = 0;
    for (float y = 0; y < middle.y; y += 2) {
        // Counts pixels whose blue is between 0.2 and 0.8, a mix of the black bar and its
        // background. The slight slope gives long edges with many of them.
        for (float x = 0; x < 100; x += 2) blended += std::abs(ColorAt({x, y}).b - 0.5f) < 0.3f;
    }
    EXPECT_GT(blended, 30);
}

TEST_F(RendererTest, ALongRoadFogsOnlyBetweenTheFogsStartAndEnd) {
    AddMesh(Shapes::Floor({9, 600}), {0, -10, 290}, Color::RED);
    Draw();
    EXPECT_TRUE(ShowsInWorld({0, -10, 40}, Color::RED));
    // Fog grows evenly from 40 to 95, so it is at half strength at 67.5.
    EXPECT_TRUE(ShowsInWorld({0, -10, 67.5f}, Color::RED.Mixed(HORIZON, 0.5f)));
    EXPECT_TRUE(ShowsInWorld({0, -10, 95}, HORIZON));
}

TEST_F(RendererTest, WhatCannotBeSeenIsSkippedAndTheRestIsBatched) {
    Draw();
    const FrameStats empty = LastFrameStats();
    const Shape quad = Shapes::Quad({1, 1});
    // In turn: behind the camera, off to the side, below the view, and where the fog hides
    // everything.
    for (const Vec3& unseen : {Vec3{0, 0, -5}, {30, 0, 10}, {0, -30, 10}, {0, 0, 95}})
        AddMesh(quad, unseen, BLUE);
    AddMesh(quad, {0, 0, 30}, BLUE).drawDistance = 20;
    for (int i = 0; i < 100; ++i)
        AddMesh(quad, {0, 0, 10 + i * 0.1f}, BLUE).texture = i % 2 ? Sprite::Glow() : Sprite{};
    Draw();
    // The hundred visible quads have two triangles each. They alternate between two textures, and
    // grouping by texture brings them down to two draw calls.
    EXPECT_EQ(LastFrameStats().triangles - empty.triangles, 200);
    EXPECT_EQ(LastFrameStats().drawCalls - empty.drawCalls, 2);
}

TEST_F(RendererTest, AMeshFillsFromBelowAndItsOutlineSurroundsIt) {
    MeshRenderer& star = AddMesh(Shapes::Box({2, 4, 0.1f}), {0, 0, 10}, Color::RED);
    // The box reaches from -2 to 2, so a quarter filled puts the edge at -1, between the two
    // points checked below.
    star.fillRate = 0.25f;
    star.emptyColor = BLUE;
    auto& outline = star.GetObject().Add<Outline>();
    outline.color = Color::GREEN;
    outline.width = 0.4f;
    Draw();
    EXPECT_TRUE(ShowsInWorld({0, -1.1f, 10}, Color::RED));
    EXPECT_TRUE(ShowsInWorld({0, -0.9f, 10}, BLUE));
    EXPECT_TRUE(ShowsInWorld({1.1f, 0, 10}, Color::GREEN));
}

TEST_F(RendererTest, TransparentThingsBlendFarToNearUnlessOrdered) {
    MeshRenderer& near = AddMesh(Shapes::Quad({2, 2}), {0, 0, 10}, Color::RED.WithAlpha(0.5f));
    MeshRenderer& far = AddMesh(Shapes::Quad({2, 2}), {0, 0, 12}, BLUE);
    near.transparent = far.transparent = true;
    Draw();
    EXPECT_TRUE(Shows(middle, {0.5f, 0, 0.5f}));
    // The higher order draws the farther quad last, and it covers the nearer one in spite of its
    // depth.
    far.sortingOrder = 1;
    Draw();
    EXPECT_TRUE(Shows(middle, BLUE));
}

TEST_F(RendererTest, LabelsLyingOnASolidFaceShowWholeAndInTheHierarchysOrder) {
    Object& wall =
        AddMesh(Shapes::Quad({30, 30}), {0, 0, 20}, Color::GREEN).GetObject().SetLocalEuler({50, 20, 0});
    // The plate is the first child but gets its image after the red one. The red still shows on
    // top, so the hierarchy decides and not the order in which images were added.
    Object& plate = AddWidget(wall, {6, 6});
    AddWidget(wall, {2, 2}, {0, 2, 0}).Add<Image>(Sprite{}, Color::RED);
    plate.Add<Image>(Sprite{}, BLUE);
    Draw();
    EXPECT_TRUE(ShowsInWorld(wall.ToWorld({0, 2, 0}), Color::RED));
    // The widgets lie in the wall's own plane, where equal depths could let green through in
    // patches. The slanted line of samples would find them.
    for (float x = -2.8f; x < 2.8f; x += 0.1f)
        ASSERT_TRUE(ShowsInWorld(wall.ToWorld({x, x / 3 - 1, 0}), BLUE));
}

TEST_F(RendererTest, ScreenImagesStackFillKeepTheirCornersAndTakeTheirButtonsTint) {
    Object& button = AddWidget(*canvas, {800, 400});
    button.Add<Image>(Sprite::RoundedBox(60));
    button.Add<Button>().normalColor = BLUE;
    // The inner image starts at -200, and a quarter of its 400 ends at -100, between the samples
    // at -110 and -90.
    AddWidget(button, {400, 100}).Add<Image>(Sprite::RoundedBox(20), Color::RED).fillAmount = 0.25f;
    Draw();
    EXPECT_TRUE(Shows(middle + Vec2{-110, 0}, Color::RED));
    EXPECT_TRUE(Shows(middle + Vec2{-90, 0}, BLUE));
    // The corner's circle has its centre at (-340, -140) and a radius of 60. This point is about
    // 74 away and so outside, and the next is 56 away and inside.
    EXPECT_TRUE(Shows(middle + Vec2{-392, -192}, HORIZON));
    EXPECT_TRUE(Shows(middle + Vec2{-340, -196}, BLUE));
}

TEST_F(RendererTest, TextHasItsSizeAnOutlineAndInlineSpritesAndShrinksToFit) {
    auto& text = AddWidget(*canvas, {400, 200}).Add<Text>("H", 200);
    text.color = Color::RED;
    text.outlineColor = BLUE;
    Draw();
    EXPECT_NEAR(SpanOf(Color::RED).y, 135, 12);
    EXPECT_GT(SpanOf(BLUE).y, SpanOf(Color::RED).y + 20);

    text.text = "HHHHÉHHHH";
    Draw();
    // Nine letters at size 200 would be far wider than the 400 of the widget, so the text has to
    // shrink until it just fits.
    EXPECT_NEAR(SpanOf(Color::RED).x, 390, 10);

    // The table is static and outlives this test, so the entry is taken out again after the
    // drawing.
    Text::inlineSprites[99] = Sprite::Circle();
    text.text = "<sprite index=99 tint>";
    Draw();
    Text::inlineSprites.erase(99);
    EXPECT_TRUE(Near({SpanOf(Color::RED), 0}, {200, 200, 0}, 12));
}

TEST_F(RendererTest, APortraitFillsItsSquareUprightOnAClearBackground) {
    // The cone is built away from the origin, so the portrait has to find the model's bounds and
    // centre on them.
    const auto cone = [] { return Shapes::Cone(1, 0, 2).Painted(Color::RED).At({5, 5, 5}).Build(); };
    AddWidget(*canvas, {400, 400}).Add<Image>(Sprite::OfModel("test cone", cone, {.outlineColor = BLUE}));
    AddWidget(*canvas, {400, 400}, {0, -500, 0}).Add<Image>(Sprite{}, Color::GREEN);
    AddMesh(Shapes::Quad({9, 9}), {0, 0, 10}, Color::WHITE);
    Draw();
    // Low on the right the cone is wide and hides the white behind it. At the same height above
    // the middle the white shows, so the tip points up and the background is clear.
    EXPECT_LT(ColorAt(middle + Vec2{140, -160}).b, 0.4f);
    EXPECT_TRUE(Shows(middle + Vec2{140, 160}, Color::WHITE));
    EXPECT_NEAR(SpanOf(BLUE).y, 380, 10);
    EXPECT_TRUE(Shows(middle + Vec2{0, -500}, Color::GREEN)) << "the frame goes on after the portrait";
}

// A frame that draws only what has changed must look exactly as if it had drawn everything.
TEST_F(RendererTest, AFrameDrawsOnlyWhatHasChangedAndLooksAsIfDrawnWhole) {
    Object& box = AddMesh(Shapes::Box({2, 2, 2}), {0, 0, 10}, Color::RED).GetObject();
    Object& card = AddWidget(*canvas, {700, 400});
    card.Add<Image>(Sprite::RoundedBox(60), BLUE);
    Image& badge = AddWidget(card, {300, 120}, {0, 80, 0}).Add<Image>(Sprite::RoundedBox(40), Color::GREEN);
    Text& label = AddWidget(card, {400, 100}, {0, -100, 0}).Add<Text>("1", 80);
    Draw();
    const int whole = LastFrameStats().triangles;
    Draw();
    // This frame must not even redraw the same picture.
    EXPECT_FALSE(LastScreenshotDrewAnything()) << "nothing had changed";

    struct Case {
        std::string change;
        std::function<void()> make;
        // Set where the frame has to get by with fewer triangles than the first whole drawing.
        bool onlyTheScreen;
    };
    // The order matters, as each change starts from what the last one left: the badge can only
    // shrink back after it has swelled.
    const Case cases[] = {
        {"a widget swells", [&] { badge.GetObject().SetLocalScale(1.04f); }, true},
        {"it shrinks back, and leaves nothing of its larger self",
         [&] { badge.GetObject().SetLocalScale(1); }, true},
        {"it moves",
         [&] {
             badge.GetObject().SetLocalPosition({60, 90, 0});
         },
         true},
        {"it fades", [&] { badge.color = Color::GREEN.WithAlpha(0.5f); }, true},
        {"a text gets longer", [&] { label.text = "12"; }, false},
        {"a mesh turns",
         [&] {
             box.SetLocalEuler({0, 30, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        Draw();
        ASSERT_TRUE(LastScreenshotDrewAnything());
        if (c.onlyTheScreen) {
            EXPECT_LT(LastFrameStats().triangles, whole);
        }
        // A copy, taken before the scene is drawn again from scratch.
        const Bitmap drawn = picture;
        const Bitmap fromScratch = TakeScreenshotFromScratch();
        // The comparison below walks both pictures by the first one's size, so a mismatch has to
        // stop the test here.
        ASSERT_EQ(drawn.Size(), fromScratch.Size());
        EXPECT_TRUE(
            std::equal(drawn.Data(), drawn.Data() + drawn.Size().x * drawn.Size().y, fromScratch.Data()));
    }
}

TEST_F(RendererTest, AMissingIconIsNamed) {
    AddWidget(*canvas, {100, 100}).Add<Image>(Sprite::Icon("no_such_icon"));
    EXPECT_THAT([this] { Draw(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("icons/no_such_icon.svg")));
}

// So that whatever is made before play is ready for it, and a broken picture is found at once.
TEST_F(RendererTest, ASpriteIsMadeInTheNextFrameWhetherItShowsOrNot) {
    struct Case {
        std::function<Sprite()> make;
        std::string named;
    };
    const auto nothing = [] { return Shape{}.Build(); };
    for (const Case& c :
         {Case{[] { return Sprite::Icon("unshown_missing_icon"); }, "icons/unshown_missing_icon.svg"},
          Case{[&] { return Sprite::OfModel("model of nothing", nothing, {}); }, "\"model of nothing\""}}) {
        SCOPED_TRACE(c.named);
        // Finishes whatever is still waiting, so that an error in the next drawing belongs to this
        // case.
        Draw();
        // The sprite is thrown away and shown nowhere, and its making must still be tried in the
        // next frame.
        c.make();
        EXPECT_THAT([this] { Draw(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.named)));
        EXPECT_NO_THROW(Draw()) << "it is named once, and again only where it shows";
    }
}

// Its pixels wait until it is wanted; a broken one is named at once all the same.
TEST_F(RendererTest, ASpriteMadeWhenWantedWaitsUntilItIs) {
    Draw();
    // Read after a drawing, so that textures written for the first frame do not count.
    const uint64_t writesBefore = Texture::WriteCount();
    const Sprite waiting =
        Sprite::OfModel("wanted ball", [] { return Shapes::Sphere(1).Build(); }, {}).MadeWhenWanted();
    Draw();
    EXPECT_EQ(Texture::WriteCount(), writesBefore);
    waiting.Want();
    Draw();
    EXPECT_GT(Texture::WriteCount(), writesBefore);

    // Waiting holds back the pixels but not the check of the model, so the error comes without a
    // call to Want.
    Sprite::OfModel("wanted model of nothing", [] { return Shape{}.Build(); }, {}).MadeWhenWanted();
    EXPECT_THAT([this] { Draw(); }, testing::ThrowsMessage<std::runtime_error>(
                                        testing::HasSubstr("\"wanted model of nothing\"")));
}

TEST_F(RendererTest, ATallerScreenIsDrawnToItsTop) {
    // Drawing once at the old size means the change comes in mid-run, and whatever was set up for
    // that size has to adapt.
    Draw();
    Screen::FitWindow({540, 1260});
    canvas->AddChild("Cover").Add<Rect>().Stretch().GetObject().Add<Image>(Sprite{}, BLUE);
    Draw();
    EXPECT_TRUE(Near({SpanOf(BLUE), 0}, {Screen::Size() - 2.f, 0}));
}

} // namespace
