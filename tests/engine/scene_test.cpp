/*
 * Checks the life of scene objects: the order of their callbacks, when creation, destruction and
 * scene loads take effect, and how handles, events, pools and background loads behave around that.
 * Most tests act on objects, call Step to let the engine advance, and compare the text that probes
 * have written since the last look. Actions set on a probe run inside its callbacks, which is how
 * changes in the middle of a step are tried.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/event.h"
#include "engine/scene/load_handle.h"
#include "engine/scene/object_pool.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace {

// Writes each of its callbacks down as "name.callback", and then does what the test has set for it.
class Probe : public Component {
public:
    explicit Probe(std::shared_ptr<std::string> diary) : diary(std::move(diary)) {}

    std::map<std::string, std::function<void()>> on;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        *diary += (diary->empty() ? "" : " ") + GetObject().name + "." + callback;
        if (on.contains(callback)) on[callback]();
    }

    // Shared, so a probe destroyed while the base class is torn down, after the fixture's own
    // pointer is gone, can still write.
    std::shared_ptr<std::string> diary;
};

class SceneTest : public EngineTest {
protected:
    Probe& AddProbe(const std::string& name, Object& parent = Scene::Root()) {
        return parent.AddChild(name).Add<Probe>(diary);
    }

    std::string TakeDiary() { return std::exchange(*diary, {}); }

    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
};

TEST_F(SceneTest, CallbacksComeInOrderOverALifetime) {
    const Ref<Object> object = Object::Instantiate([&](Object& root) {
        root.SetActive(false);
        AddProbe("b", AddProbe("a", root).GetObject());
    });
    // Built inactive, the probes get no callback at all, not even create, until they are first
    // shown.
    Step();
    EXPECT_EQ(TakeDiary(), "");

    object->SetActive(true);
    object->SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.create a.enable b.create b.enable");
    Step();
    EXPECT_EQ(TakeDiary(), "a.start b.start a.update b.update");

    object->SetActive(false);
    Step();
    object->SetActive(true);
    Step();
    EXPECT_EQ(TakeDiary(), "a.disable b.disable a.enable b.enable a.update b.update");

    object->Destroy();
    EXPECT_EQ(TakeDiary(), "");
    // Destroy waits for the end of the step: both probes are updated once more, then both are
    // disabled before the first is destroyed.
    Step();
    EXPECT_EQ(TakeDiary(), "a.update b.update a.disable b.disable a.destroy b.destroy");
}

TEST_F(SceneTest, ObjectThatHidesItselfWhenCreatedStartsOnlyOnceShown) {
    const Ref<Object> object = Object::Instantiate(
        [&](Object& root) { AddProbe("a", root).on["create"] = [&root] { root.SetActive(false); }; });
    Step();
    EXPECT_EQ(TakeDiary(), "a.create");
    object->SetActive(true);
    Step();
    EXPECT_EQ(TakeDiary(), "a.enable a.start a.update");
}

TEST_F(SceneTest, TemplateIsWholeAndPlacedBeforeItIsCreated) {
    Object& parent = Scene::Root().AddChild("parent", {10, 0, 0});
    Vec3 lastChildAt;
    const Template build = [&](Object& root) {
        // The probe is added before "last", so finding that child here shows that create waits
        // until the whole template is built.
        root.Add<Probe>(diary).on["create"] = [&] { lastChildAt = root.Find("last")->Position(); };
        root.AddChild("last", FORWARD);
    };
    Object::Instantiate(build, {parent, Vec3{1, 2, 3}, FromEuler({0, 90, 0})});
    // The given place is in world space, so the parent's 10 is not added. A yaw of 90 degrees
    // turns FORWARD to +x, which puts "last" at (1 + 1, 2, 3).
    EXPECT_TRUE(Near(lastChildAt, {2, 2, 3}));
}

TEST_F(SceneTest, LoadReplacesEverythingThatIsNotKept) {
    Scene::Define("first", [&](Object& scene) {
        Object& kept = scene.AddChild("kept");
        kept.KeepAcrossScenes();
        kept.AddChild("stays");
        kept.AddChild("leaves");
        // Adds an object while the old scene is being torn down; the load has to clear that too.
        AddProbe("old", scene).on["destroy"] = [] { Scene::Root().AddChild("debris"); };
    });
    Scene::Define("second", [&](Object& scene) { AddProbe("new", scene); });
    Scene::Load("first");
    Step(2);
    // Moved out from under the kept object, it is no longer carried over.
    Scene::Root().Find("leaves")->SetParent(nullptr);
    TakeDiary();

    Scene::Load("second");
    Step();
    EXPECT_EQ(TakeDiary(), "old.update old.disable old.destroy new.create new.enable");
    EXPECT_TRUE(Scene::Root().Find("stays"));
    EXPECT_FALSE(Scene::Root().Find("leaves"));
    EXPECT_FALSE(Scene::Root().Find("debris"));
}

TEST_F(SceneTest, HandleStaysEmptyWhenItsPlaceIsUsedAgain) {
    const Ref<Probe> probe = AddProbe("a");
    const Ref<Object> object = probe->GetObject();
    object->Destroy();
    EXPECT_TRUE(object);
    Step();
    AddProbe("b");
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, CallbacksMayDestroyThemselvesAndOthers) {
    const Ref<Probe> a = AddProbe("a"), b = AddProbe("b", a->GetObject()), c = AddProbe("c");
    Step();
    a->on["update"] = [=] {
        a->GetObject().Destroy();
        b->GetObject().Destroy();
        // The probe is now ended twice, through its object and by itself, yet must get its last
        // callbacks once.
        b->Remove();
    };
    a->on["destroy"] = [=] {
        // b has had its destroy callback by now, but its handle must still hold. The object
        // destroyed next goes within the same step.
        EXPECT_TRUE(b);
        c->GetObject().Destroy();
    };
    TakeDiary();
    Step();
    EXPECT_EQ(TakeDiary(),
              "a.update b.update c.update a.disable b.disable b.destroy a.destroy c.disable c.destroy");
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOfAMirroredObject) {
    Object& from = Scene::Root().AddChild("from", {1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    Object& to = Scene::Root().AddChild("to", {-4, 0, 1}).SetLocalEuler({30, 0, 45}).SetLocalScale(0.5f);
    Object& hand = from.AddChild("hand", FORWARD).SetLocalScale({-1, 1, 1});
    for (Ref<Object> parent : {Ref<Object>{from}, Ref<Object>{to}, Ref<Object>{}}) {
        hand.SetParent(parent);
        // The point (1, 1, 1) in hand is (-1, 1, 2) in from; scaled by 2 and turned by 90 degrees
        // it is (4, 2, 2), and from's position makes it (5, 4, 5). No change of parent may move
        // it.
        EXPECT_TRUE(Near(hand.ToWorld({1, 1, 1}), {5, 4, 5}));
    }
}

TEST_F(SceneTest, CopyTakesOnlyWhatIsVisualAndMayGoBelowItsOriginal) {
    Object& original = AddProbe("original").GetObject();
    Object& icon = original.AddChild("icon");
    icon.Add<Image>().color = Color::RED;
    const Ref<Object> copy = original.Copy({.parent = icon});
    EXPECT_FALSE(copy->Get<Probe>());
    EXPECT_EQ(copy->Child(0).Get<Image>()->color, Color::RED);
    // The copy hangs below the original's icon, so copying must not take in the copy itself, or
    // this child would have one of its own.
    EXPECT_EQ(copy->Child(0).ChildCount(), 0);
}

TEST_F(SceneTest, EulerAnglesReadBackWithinOneTurn) {
    EXPECT_TRUE(Near(ToEuler(FromEuler({-20, -90, 400})), {340, 270, 40}, 0.01f));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the angles are less
    // precise and the tolerance is wider.
    EXPECT_TRUE(Near(ToEuler(FromEuler({90, 30, 0})), {90, 30, 0}, 0.1f));
}

TEST_F(SceneTest, HandlerMayReplaceTheListenersWhileTheyAreCalled) {
    Probe& owner = AddProbe("owner");
    Event<> event;
    std::string heard;
    event.Subscribe(&owner, [&] {
        // Takes effect from the next Raise: the first still reaches b and not c, the second
        // reaches c alone.
        event.Replace(&owner, [&] { heard += 'c'; });
        heard += 'a';
    });
    event.Subscribe(&owner, [&] { heard += 'b'; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "abc");
}

TEST_F(SceneTest, SubscriptionsEndWithTheirOwners) {
    Object& hidden = Scene::Root().AddChild("hidden");
    hidden.SetActive(false);
    Probe& shown = AddProbe("shown");
    Event<> event;
    std::string heard;
    event.Subscribe(&AddProbe("never shown", hidden), [&] { heard += 'h'; });
    event.SubscribeWhileEnabled(&shown, [&] { heard += 's'; });
    event.Raise();

    hidden.Destroy();
    // Disabling ends this subscription for good: enabling again does not bring it back, so the
    // second Raise adds no s.
    shown.SetEnabled(false);
    shown.SetEnabled(true);
    Step();
    event.Raise();
    EXPECT_EQ(heard, "hs");
}

TEST_F(SceneTest, PoolReusesWhatRestsAndDiscardsTheExcess) {
    ObjectPool<Object> pool{{.create = [] { return Ref<Object>{Scene::Root().AddChild("shot")}; },
                             .take = [](Object& shot) { shot.SetActive(true); },
                             .giveBack = [](Object& shot) { shot.SetActive(false); },
                             .discard = [](Object& shot) { shot.Destroy(); }},
                            1,
                            1};
    const Ref<Object> first = pool.Take(), second = pool.Take();
    pool.Return(first);
    // With first already resting, second is one too many and is discarded; its handle empties at
    // the next step.
    pool.Return(second);
    pool.Return(first);
    EXPECT_NE(TakeErrors(), "");
    Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(pool.Take() == first);
    EXPECT_TRUE(first->IsLive());

    pool.Return(first);
    // Destroyed while it rests, so the pool has to pass it over and make another.
    first->Destroy();
    Step();
    EXPECT_TRUE(pool.Take());
}

TEST_F(SceneTest, LoadsEndAtARepeatableStepWhetherTheyWorkOrNot) {
    const LoadHandle good{[] { return Template{[](Object& level) { level.name = "level"; }}; }};
    const LoadHandle bad{[]() -> Template { throw std::runtime_error("no such level"); }};
    // Reading the outcome waits for the worker, and must not make the load count as done any sooner.
    EXPECT_EQ(bad.Error(), "no such level");
    // Both loads count as done at the second step, however early the worker finished, so a run can
    // be repeated.
    Step();
    EXPECT_FALSE(good.IsDone() || bad.IsDone());
    Step();
    ASSERT_TRUE(good.Succeeded());
    EXPECT_EQ(Object::Instantiate(good.Result())->name, "level");
    EXPECT_TRUE(bad.IsDone());
    EXPECT_FALSE(bad.Succeeded());
}

} // namespace
