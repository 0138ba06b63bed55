/*
 * Checks the way of a press from the reported pointer event to the widget that answers it, then
 * screen anchoring and screen particles. Reports made through Input are queued and played out by
 * the steps that follow, so a tap takes two steps: one for the press, one for the release that
 * clicks. Buttons add their mark to a shared string, which shows both who was clicked and in what
 * order.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/screen_burst.h"
#include "support/engine_test.h"

namespace {

constexpr Vec2 MIDDLE{540, 960}, CORNER{10, 10};

class WidgetTest : public EngineTest {
protected:
    // Runs after the member initialisers, so the first canvas is in the scene before the event
    // system.
    WidgetTest() { Scene::Root().AddChild("events").Add<EventSystem>(); }

    static Object& AddCanvas(int sortingOrder = 0) {
        return Scene::Root().AddChild("canvas").Add<Canvas>(sortingOrder).GetObject();
    }

    static Image& AddImage(Object& parent, Vec2 size = {200, 200}) {
        Object& widget = parent.AddChild("widget");
        widget.Add<Rect>(size);
        return widget.Add<Image>(Sprite{}, Color::CLEAR);
    }

    Button& AddButton(Object& parent, char mark, Vec2 size = {200, 200}) {
        Button& button = AddImage(parent, size).GetObject().Add<Button>();
        button.onClick.Subscribe(&button, [this, mark] { clicks += mark; });
        return button;
    }

    // The marks of the buttons that a tap clicks, after "world" if no widget took the press.
    std::string WhoGetsTap(Vec2 point = MIDDLE) {
        // Both reports come before a step, yet the press shows in the first step and the click in
        // the second. The world flag must be read between them, and the exchange empties the marks
        // for the next tap.
        Input::ReportPress(point);
        Input::ReportRelease();
        Step();
        const std::string world = Input::WasWorldPressed() ? "world" : "";
        Step();
        return world + std::exchange(clicks, {});
    }

    Routine NoteNextStep() {
        co_await NextStep{};
        clicks += 'n';
    }

    Object& canvas = AddCanvas();
    std::string clicks;
};

using InputTest = EngineTest;

TEST_F(InputTest, TapsShorterThanAStepEachGetAPressAndALaterRelease) {
    for (Vec2 point : {MIDDLE, CORNER}) {
        Input::ReportPress(point);
        Input::ReportRelease();
    }
    // The second tap waits in the queue, so the position still belongs to the first tap while that
    // one is played out.
    for (Vec2 point : {MIDDLE, CORNER}) {
        Step();
        EXPECT_TRUE(Input::WasPressed() && Input::IsHeld() && !Input::WasReleased());
        Step();
        EXPECT_TRUE(!Input::WasPressed() && !Input::IsHeld() && Input::WasReleased());
        EXPECT_TRUE(Input::Position() == point);
    }
}

TEST_F(InputTest, LosingFocusReleasesThePointerOnceAndPausesTheApp) {
    std::vector<bool> pauses;
    Input::OnAppPaused.Subscribe(&Scene::Root().AddChild("listener").Add<Component>(),
                                 [&](bool paused) { pauses.push_back(paused); });
    Input::ReportPress(MIDDLE);
    Input::ReportFocus(false);
    Step(2);
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
    // The finger is lifted after the lost focus has already ended the press, so this must not
    // count as a second release.
    Input::ReportRelease();
    Input::ReportFocus(true);
    Step();
    EXPECT_FALSE(Input::WasReleased());
    EXPECT_EQ(pauses, (std::vector{true, false}));
}

TEST_F(WidgetTest, TopmostWidgetThatTakesPressesGetsThePress) {
    AddButton(canvas, 'a');
    Button& upper = AddButton(canvas, 'b');
    Image& cover = AddImage(canvas);
    EXPECT_EQ(WhoGetsTap(), "b");
    EXPECT_EQ(WhoGetsTap(CORNER), "world");

    // A plain image takes the press without clicking anything, so neither a mark nor "world" comes
    // back. At scale 0 it covers no point and lets the press through; a button that is not
    // interactable still blocks it.
    cover.takesPresses = true;
    EXPECT_EQ(WhoGetsTap(), "");
    cover.GetObject().SetLocalScale(0);
    EXPECT_EQ(WhoGetsTap(), "b");

    upper.interactable = false;
    EXPECT_EQ(WhoGetsTap(), "");
    upper.GetObject().SetActive(false);
    EXPECT_EQ(WhoGetsTap(), "a");
}

TEST_F(WidgetTest, SortingOrderComesBeforeTheHierarchy) {
    Canvas& nested = AddButton(canvas, 'n').GetObject().Add<Canvas>(5);
    AddButton(canvas, 'a');
    AddButton(AddCanvas(), 'b');
    EXPECT_EQ(WhoGetsTap(), "n");
    nested.sortingOrder = 0;
    // With equal orders the hierarchy decides, and the canvas of 'b' comes later under the root.
    // Switching the first canvas off and on must not bring it to the front.
    canvas.SetActive(false);
    canvas.SetActive(true);
    EXPECT_EQ(WhoGetsTap(), "b");
}

TEST_F(WidgetTest, ChildrenPressTheNearestButton) {
    Button& card = AddButton(canvas, 'c');
    AddImage(card.GetObject(), {600, 100}).takesPresses = true;
    AddButton(card.GetObject(), 'x', {50, 50});
    // At x = 790 only the wide child is hit: it reaches from 240 to 840, the card only from 440 to
    // 640. The child has no button, so the press goes up to the card.
    EXPECT_EQ(WhoGetsTap(MIDDLE + Vec2{250, 0}), "c");
    card.interactable = false;
    EXPECT_EQ(WhoGetsTap(), "x");
}

TEST_F(WidgetTest, NoClickUnlessThePressEndsOnTheSameUsableButton) {
    // Lies under the whole screen, so a press that leaves the upper button or outlives it ends
    // over another button, which must not click either.
    AddButton(canvas, 'b', Screen::Size());
    Button& button = AddButton(canvas, 'a');
    const std::function<void()> spoilers[] = {
        [] { Input::ReportMove(CORNER); },
        [] { Input::ReportFocus(false); },
        [&] { button.interactable = false; },
        [&] {
            canvas.SetActive(false);
            canvas.SetActive(true);
        },
        [&] { button.GetObject().Destroy(); },
    };
    // Each spoiler acts between press and release. The one that destroys the button has to stay
    // last, because the loop uses the button again at the start of a round.
    for (const auto& spoil : spoilers) {
        SCOPED_TRACE(&spoil - spoilers);
        button.interactable = true;
        EXPECT_EQ(button.PressedScale(), 1);
        Input::ReportPress(MIDDLE);
        Step();
        EXPECT_LT(button.PressedScale(), 1);
        spoil();
        Step();
        Input::ReportRelease();
        Step();
        EXPECT_EQ(clicks, "");
    }
}

TEST_F(WidgetTest, ButtonsWorkWhileTheGameIsPausedOrHeld) {
    AddButton(canvas, 'a');
    Time::SetScale(0);
    EXPECT_EQ(WhoGetsTap(), "a");
    Engine::Hold([] {});
    EXPECT_EQ(WhoGetsTap(), "a");
}

TEST_F(WidgetTest, TriggerAnswersAtOnceAndItsRoutineWaitsForTheNextStep) {
    PointerTrigger& trigger = AddImage(canvas).GetObject().Add<PointerTrigger>();
    trigger.onPointerDown.Subscribe(&trigger, [&] {
        clicks += 't';
        // The routine runs up to its NextStep at once and adds 'n' only in the following step.
        trigger.StartRoutine(NoteNextStep());
    });
    Input::ReportPress(MIDDLE);
    Step();
    EXPECT_EQ(clicks, "t");
    Step();
    EXPECT_EQ(clicks, "tn");
}

TEST_F(WidgetTest, AnchorsFollowTheScreenEvenWhileHidden) {
    // The margins leave 1080 - 2 x 40 = 1000 by 2400 - 2 x 100 = 2200 on the tall screen. The
    // panel's top right corner is then {1040, 2300}, which puts the badge at {1030, 2280}, and its
    // pivot makes it reach left and down from there.
    Rect& panel = canvas.AddChild("panel").Add<Rect>().Stretch({40, 100});
    Object& badge = panel.GetObject().AddChild("badge", {-10, -20, 0});
    const Rect& badgeRect = badge.Add<Rect>(Vec2{100, 50}, Anchor::TOP_RIGHT).SetPivot(Anchor::TOP_RIGHT);
    EXPECT_TRUE(Near(badge.Position(), {1030, 1800, 0}));

    canvas.SetActive(false);
    Screen::FitWindow({540, 1200});
    EXPECT_TRUE(panel.Size() == Vec2(1000, 2200));
    EXPECT_TRUE(Near(badge.Position(), {1030, 2280, 0}));
    EXPECT_TRUE(badgeRect.Contains({935, 2235}));
    EXPECT_FALSE(badgeRect.Contains({1035, 2285}));
}

TEST_F(WidgetTest, BurstReportsOnceAfterTheLastParticleOfAllItsPlays) {
    auto& burst = canvas.AddChild("coins").Add<ScreenBurst>(std::vector<Burst>{{.count = 5, .life = {1}}});
    burst.attractor = canvas.AddChild("counter", {300, 800, 0});
    int reports = 0;
    burst.onFinished.Subscribe(&burst, [&] { ++reports; });
    Time::SetScale(0);
    burst.Play();
    RunFor(0.5f);
    burst.Play();
    // Stops just before the second play's particles end: the first five are gone, the other five
    // have almost reached the counter at {540 + 300, 960 + 800}. The scale of 0 does not stop
    // them.
    Step(59);
    int particles = 0;
    burst.ForEachParticle([&](const Particle& particle) {
        ++particles;
        EXPECT_TRUE(Near(particle.position, {840, 1760, 0}, 5));
    });
    EXPECT_EQ(particles, 5);
    EXPECT_EQ(reports, 0);
    RunFor(2);
    EXPECT_EQ(reports, 1);

    burst.Play();
    // Disabling drops the running play, so no report may follow.
    burst.SetEnabled(false);
    burst.SetEnabled(true);
    RunFor(2);
    EXPECT_EQ(reports, 1);
}

} // namespace
