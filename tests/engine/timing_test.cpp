/*
 * Checks what runs over time on a component: routines, delayed calls and tweens, with the clock
 * slowed, stopped or held. Each test starts work on a component, often aimed at the target, and
 * steps the engine; sixty steps make one real second. Most callbacks append a letter to marks, so
 * its text shows what ran, how often and in which order.
 */
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace {

class TimingTest : public EngineTest {
protected:
    template <class Wait>
    Routine NoteAfter(Wait wait, char mark) {
        co_await wait;
        marks += mark;
    }

    Routine NoteAroundInnerRoutine() {
        marks += '(';
        co_await NoteAfter(NextStep{}, 'i');
        marks += ')';
    }

    // The function is taken by value, so the routine keeps its own copy across waits. An x follows
    // even when that function has ended the routine.
    Routine NoteEachStep(std::function<void()> then) {
        while (true) {
            co_await NextStep{};
            then();
            marks += 'x';
        }
    }

    std::function<void()> Note(char mark) {
        return [this, mark] { marks += mark; };
    }

    Component& owner = Scene::Root().AddChild("owner").Add<Component>();
    Object& target = Scene::Root().AddChild("target");
    std::string marks;
};

using RoutineTest = TimingTest;
using TweenTest = TimingTest;

TEST_F(TimingTest, TimeScaleSlowsGameTimeButNotRealTime) {
    Time::SetScale(0.5f);
    owner.StartRoutine(NoteAfter(Seconds{1}, 'G'));
    owner.StartRoutine(NoteAfter(RealSeconds{1}, 'R'));
    owner.Animate(target).MoveX(1).Over(1).Then(Note('g'));
    // After counts real time, like RealSeconds: both are due at step 60, when only half a game
    // second has passed.
    owner.After(1, Note('r'));
    Step(59);
    EXPECT_EQ(marks, "");
    Step();
    EXPECT_EQ(marks, "Rr");

    Time::SetScale(0);
    owner.After(0, Note('0'));
    RunFor(5);
    Time::SetScale(0.5f);
    Step(59);
    // The stopped clock added nothing to the game waits, whose second half takes another 60 steps
    // at half speed.
    EXPECT_EQ(marks, "Rr0");
    Step();
    EXPECT_EQ(marks, "Rr0Gg");
}

TEST_F(TimingTest, HoldStopsBothClocks) {
    owner.StartRoutine(NoteAfter(RealSeconds{0.5f}, 'R'));
    owner.After(0.5f, Note('r'));
    Engine::Hold([] {});
    // Held time counts for neither wait, so the full 30 steps are still to come.
    RunFor(2);
    Engine::Resume();
    Step(29);
    EXPECT_EQ(marks, "");
    Step();
    EXPECT_EQ(marks, "Rr");
}

TEST_F(RoutineTest, RunsAtOnceAndGoesOnWhenItsInnerRoutineEnds) {
    const RoutineHandle routine = owner.StartRoutine(NoteAroundInnerRoutine());
    EXPECT_EQ(marks, "(");
    Step();
    EXPECT_EQ(marks, "(i)");
    EXPECT_FALSE(routine.IsRunning());

    // The start writes its bracket at once; stopping ends the inner routine too, so neither i nor
    // the closing bracket follows.
    owner.StartRoutine(NoteAroundInnerRoutine()).Stop();
    Step();
    EXPECT_EQ(marks, "(i)(");
}

TEST_F(RoutineTest, EndedFromInsideItRunsOnToItsNextWait) {
    RoutineHandle routine;
    Ref<Object> object;
    const std::function<void()> endings[] = {
        [&] { routine.Stop(); },
        [&] { object->Destroy(); },
        [&] {
            object->SetActive(false);
            object->SetActive(true);
        },
    };
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        object = Scene::Root().AddChild("runner");
        routine = object->Add<Component>().StartRoutine(NoteEachStep(end));
        Step(3);
        // Three steps but one x: the body runs on to its next wait and is not resumed, even if its
        // object was hidden and shown again.
        EXPECT_EQ(std::exchange(marks, {}), "x");
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveObject) {
    owner.GetObject().SetActive(false);
    owner.StartRoutine(NoteAroundInnerRoutine());
    owner.GetObject().SetActive(true);
    Step(2);
    EXPECT_EQ(marks, "");
}

TEST_F(TweenTest, TwoAxesShareAnObjectAndLandExactlyBeforeCompleting) {
    Vec3 atCompletion;
    owner.Animate(target).MoveX(0.1f).Over(0.33f).Eased(Ease::OutBack);
    owner.Animate(target).MoveY(7.3f).Over(0.77f).Then([&] { atCompletion = target.Position(); });
    target.SetActive(false);
    RunFor(1);
    // Tolerance 0, though 0.33 and 0.77 seconds are no whole number of steps and OutBack runs past
    // its goal: the exact end values must be in place before Then is called.
    EXPECT_TRUE(Near(atCompletion, {0.1f, 7.3f, 0}, 0));
}

TEST_F(TweenTest, StartValueAndDistanceAreReadAfterTheDelay) {
    const Tween tween = owner.Animate(target).MoveZ(10).AtSpeed(4).Delayed(1);
    RunFor(0.5f);
    target.SetPosition({0, 0, 6});
    RunFor(1);
    // After the delay 4 units remain from 6 to 10, one second at speed 4. Halfway through, the
    // default easing has covered three quarters of them: 6 + 3 = 9.
    EXPECT_TRUE(Near(target.Position(), {0, 0, 9}));
    RunFor(0.5f);
    EXPECT_FALSE(tween.IsRunning());

    // Already at 10, so there is no distance to cover and the tween completes in one step.
    owner.Animate(target).MoveZ(10).AtSpeed(4).Then(Note('!'));
    Step();
    EXPECT_EQ(marks, "!");
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        int count;
        Loop kind;
        float earlyInSecondPass, afterThreeAndAHalf;
    };
    // At 1.25 s the second pass is a quarter done: 1 when restarted, 3 when coming back. By 3.5 s
    // two passes have ended at 4 or 0 and three at 4, while the endless tween is halfway back at
    // 2.
    for (const Case& c : {Case{2, Loop::Restart, 1, 4}, Case{2, Loop::Yoyo, 3, 0}, Case{3, Loop::Yoyo, 3, 4},
                          Case{Tween::FOREVER, Loop::Yoyo, 3, 2}}) {
        SCOPED_TRACE(c.count);
        float value = 0;
        const Tween tween = owner.AnimateValue(0, 4, [&](float now) { value = now; });
        tween.Over(1).Eased(Ease::Linear).Looped(c.count, c.kind);
        RunFor(1.25f);
        EXPECT_NEAR(value, c.earlyInSecondPass, 1e-3f);
        RunFor(2.25f);
        EXPECT_NEAR(value, c.afterThreeAndAHalf, 1e-3f);
        // The endless tween would otherwise go on writing to value after it went out of scope.
        tween.Kill();
    }
}

TEST_F(TweenTest, AddedRotationMayPassAFullTurn) {
    owner.Animate(target).RotateBy({0, 540, 0}).Over(1).Eased(Ease::Linear);
    RunFor(0.5f);
    // Half of 540 is 270 degrees, which faces -RIGHT; with 540 cut down to 180 it would be at 90
    // and face RIGHT.
    EXPECT_TRUE(Near(target.Forward(), -RIGHT));
}

TEST_F(TweenTest, KillingAnObjectsTweensSparesItsChildrenFadesAndCalls) {
    Image& image = target.Add<Image>();
    image.Animate().MoveX(1).Over(0.1f).Then(Note('m'));
    image.Animate(target.AddChild("child")).MoveX(1).Over(0.1f).Then(Note('c'));
    image.AnimateAlpha(image, 0).Over(0.1f).Then(Note('a'));
    image.AnimateFill(image, 0).Over(0.1f).Then(Note('f'));
    image.After(0.1f, Note('d'));
    KillTweens(target);
    RunFor(1);
    EXPECT_EQ(marks, "cafd");
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    owner.After(0, [&] {
        KillTweens(target);
        // Calls started from a callback wait for the next step.
        for (int i = 0; i < 3; ++i) owner.After(0, Note('n'));
    });
    owner.Animate(target).MoveX(1).Then(Note('k'));
    Tween selfKilling;
    selfKilling = owner.Animate().MoveX(1).EachStep([&] { selfKilling.Kill(); }).Then(Note('s'));
    Step();
    EXPECT_EQ(marks, "");
    Step();
    EXPECT_EQ(marks, "nnn");
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrItsTarget) {
    Object& doomed = Scene::Root().AddChild("doomed");
    doomed.Add<Component>().Animate(target).MoveX(1).Over(0.1f).Then(Note('o'));
    owner.Animate(doomed).MoveX(1).Over(0.1f).Then(Note('t'));
    doomed.Destroy();
    RunFor(1);
    EXPECT_EQ(marks, "");
}

TEST_F(TweenTest, PunchEndsAtTheRestingScaleHoweverItEnds) {
    Ref<Component> puncher;
    const auto punch = [&] { puncher->Animate(target).PunchScale(Vec3{1}, 4, 1).Over(1); };
    const std::function<void()> interruptions[] = {
        [] {},
        punch,
        [&] { KillTweens(target); },
        [&] { puncher->GetObject().Destroy(); },
    };
    target.SetLocalScale(2);
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions);
        puncher = Scene::Root().AddChild("puncher").Add<Component>();
        punch();
        Step(3);
        // The interruption has to come while the scale is off its rest, or a second punch that
        // took the swollen scale for the resting one would go unnoticed.
        EXPECT_GT(target.LocalScale().x, 2.5f);
        interrupt();
        RunFor(2);
        EXPECT_TRUE(Near(target.LocalScale(), Vec3{2}, 0));
    }
}

TEST_F(TweenTest, ShakeLeavesTheRulesRandomnessAlone) {
    Random::Seed(5);
    owner.Animate(target).ShakeScale(1, 10, 90).Over(0.1f);
    RunFor(0.2f);
    // Had the shake drawn from Random, this would be a later number of seed 5 and not its first.
    EXPECT_EQ(Random::Float(0, 1), RandomStream{5}.Float(0, 1));
}

} // namespace
