// The host semantics every behaviour relies on.
#include <gtest/gtest.h>
#include <functional>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::TestWorld;

namespace {

/// Records every call moment into a shared log.
struct Journal : BehaviourOf<Journal> {
    // Not owned: it points at the test's own vector. While it is null, note() drops the entry, so
    // calls made before a test sets it leave no trace.
    std::vector<std::string>* log = nullptr;
    std::string id;
    Journal* wakes = nullptr;   ///< woken by this one's per-frame step
    void note(const std::string& what) { if (log) log->push_back(id + ":" + what); }
    void onCreate() override { note("create"); }
    void onFirstFrame() override { note("first"); }
    // Logs before waking, so this one's entry stands ahead of the woken one's. The wake is
    // repeated on each frame it runs until the test sets wakes back to null.
    void onFrame() override {
        note("frame");
        if (wakes) wakes->wakeFrameStep();
    }
    void onAfterFrame() override { note("after"); }
    void onDestroy() override { note("destroy"); }
};

// Holds the kinds of reference a copy must sort out: a list of objects in its own tree, one object
// outside it, and a reference to the behaviour itself rather than to an object.
struct Looks : BehaviourOf<Looks> {
    std::string name;
    std::vector<Ref<SceneObject>> looks;
    Ref<SceneObject> outside;
    Ref<Looks> self;
};

struct Counter : BehaviourOf<Counter> {
    int calls = 0;
    void bump() { ++calls; }
};
// The flag is there to make the registration run during static initialisation. The strings given
// here are the names that invoke and OperationRegistry::call look up.
const bool counterRegistered = registerBehaviour<Counter>("Counter", {LAPAK_OP(Counter, bump)});

struct Waiter : BehaviourOf<Waiter> {
    std::vector<double> marks;
    float wait = 4.5f;
    // The number of marks tells how far the sequence got: one while it waits, two once the wait is
    // over, three after the one further frame.
    Sequence run() {
        marks.push_back(time().time());
        co_await waitSeconds(wait);
        marks.push_back(time().time());
        co_await nextFrame();
        marks.push_back(time().time());
    }
};

// Starts its sequence from an operation, as a delayed call by name does.
struct Starter : BehaviourOf<Starter, Waiter> {
    // An operation called by name takes no arguments here, so this wraps making the sequence and
    // starting it. marks and run() come from Waiter.
    void begin() { startSequence(run()); }
};
const bool starterRegistered = registerBehaviour<Starter>("Starter", {LAPAK_OP(Starter, begin)});

// Sequences that wait different times and log when each wakes; one of them
// stops another when it wakes.
struct Wakers : BehaviourOf<Wakers> {
    std::vector<std::string> log;
    SequenceHandle toStop;
    // The name is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary string would dangle once the first wait suspends it.
    Sequence after(std::string name, float wait) {
        co_await waitSeconds(wait);
        log.push_back(name);
    }
    // toStop is read on waking, not on starting, so a test may fill it in after this sequence has
    // been started.
    Sequence stopper(float wait) {
        co_await waitSeconds(wait);
        log.push_back("stop");
        stopSequence(toStop);
    }
};

using SceneTest = TestWorld;

// Sequences due in one frame run in the order they started, whatever their
// wake times; one stopped by an earlier one in that frame does not run; a
// wait of no time ends on the next frame.
TEST_F(SceneTest, SequencesDueTogetherRunInTheOrderTheyStarted) {
    auto* w = spawn<Wakers>("w");
    step();
    w->startSequence(w->after("a", 1.0f));
    w->startSequence(w->after("b", 0.99f));   // wakes earlier, within the same frame as "a"
    w->startSequence(w->stopper(1.0f));
    // Due at 0.995 s, before the stopper's 1.0 s, yet started after it. When both fall due in one
    // frame the stopper runs first, and "c" never logs.
    w->toStop = w->startSequence(w->after("c", 0.995f));
    // Even a wait of zero suspends: the log is still empty right after the start, and "d" appears
    // with the next step.
    w->startSequence(w->after("d", 0));
    EXPECT_TRUE(w->log.empty());
    step();
    EXPECT_EQ(w->log, (std::vector<std::string>{"d"}));
    runSeconds(1.0);
    EXPECT_EQ(w->log, (std::vector<std::string>{"d", "a", "b", "stop"}));
    // A further second shows that "c" was stopped for good and not merely late: the log keeps its
    // four entries.
    runSeconds(1.0);
    EXPECT_EQ(w->log.size(), 4u);
}

// Creation is tied to the first show, the first-frame step to the first frame after it. Neither
// may be repeated by a later hide and show.
TEST_F(SceneTest, FirstFrameRunsOnceOnFirstShowAndCreationWaitsForShow) {
    std::vector<std::string> log;
    auto* holder = scene().create("holder");
    holder->setActive(false);
    auto* j = holder->add<Journal>();
    j->log = &log;
    j->id = "j";
    step(2);
    EXPECT_TRUE(log.empty()) << "a hidden object gets no calls, not even creation";
    holder->setActive(true);
    // No step lies between showing and this check, so creation runs inside setActive itself, while
    // the first-frame step waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"j:create"}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"j:create", "j:first", "j:frame", "j:after"}));
    // Hidden and shown again with no frame between. The counts below must stay at one even though
    // another frame has run.
    holder->setActive(false);
    holder->setActive(true);
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "j:first"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "j:create"), 1);
}

TEST_F(SceneTest, WiredFieldsAreSetBeforeTheCreationStep) {
    std::vector<std::string> log;
    auto* shown = scene().create("shown");
    shown->add<Journal>()->log = &log;   // too late: creation ran inside add
    // The callback fills the fields before creation runs, so the creation step already finds its
    // log and id. The Journal added above had a null log at that moment and recorded nothing.
    shown->addWired<Journal>([&](Journal& j) { j.log = &log; j.id = "wired"; });
    auto* hidden = scene().create("hidden");
    hidden->setActive(false);
    // On a hidden object the wiring is kept but creation is held back, so "later:create" is logged
    // only when the object is shown.
    hidden->addWired<Journal>([&](Journal& j) { j.log = &log; j.id = "later"; });
    EXPECT_EQ(log, (std::vector<std::string>{"wired:create"}));
    hidden->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"wired:create", "later:create"}));
}

TEST_F(SceneTest, DestructionTakesEffectAtEndOfFrameOnceWithChildren) {
    std::vector<std::string> log;
    auto* parent = scene().create("parent");
    parent->tag = "produk";
    auto* child = scene().create("child", parent);
    auto* jp = parent->add<Journal>();
    auto* jc = child->add<Journal>();
    // Set after add, so both creation steps have passed unlogged. The clear after the first frame
    // drops the rest, and only what destruction causes is counted.
    jp->log = jc->log = &log;
    jp->id = "p";
    jc->id = "c";
    // These references turn false once their objects are gone. The raw pointers may not be used
    // after the step that carries out the destruction.
    Ref<SceneObject> pref(parent), cref(child);
    step();
    log.clear();
    scene().destroy(parent);
    scene().destroy(parent);   // twice is harmless
    EXPECT_TRUE(pref) << "still exists until the end of the frame";
    // A marked object can still be found by its tag until the frame ends. Code that searches after
    // a destroy in the same frame will meet it.
    EXPECT_EQ(scene().findWithTag("produk").size(), 1u);
    step();
    EXPECT_FALSE(pref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:destroy"), 1);
    // The child was never passed to destroy. It goes with its parent, and its destruction step
    // runs once, like the parent's.
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:destroy"), 1);
    EXPECT_TRUE(scene().findWithTag("produk").empty());
}

TEST_F(SceneTest, TemplateCopyRemapsInnerReferencesAndInheritsFields) {
    auto* outside = scene().create("outside");
    auto* tmpl = scene().createTemplate("Rak");
    auto* looks = tmpl->add<Looks>();
    // The looks are children of the template, so these references point inside the tree that is
    // copied, and child i is also entry i of the list.
    for (int i = 0; i < 3; ++i) looks->looks.push_back(scene().create("look" + std::to_string(i), tmpl));
    looks->outside = outside;
    looks->self = looks;
    step();
    EXPECT_TRUE(scene().findAll<Looks>(true).empty()) << "a template is outside the live scene";

    looks->name = "3";   // sellers write the id into the template, then copy it
    // The position and rotation given here are the copy's own. The checks further down read back
    // the height of 2 and the yaw of 90.
    SceneObject* copy = scene().instantiate(*tmpl, {1, 2, 3}, quatFromEuler({0, 90, 0}));
    auto* cl = copy->get<Looks>();
    ASSERT_EQ(cl->looks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cl->looks[i].get(), copy->child(i)) << "looks point at the copy's own children";
        EXPECT_EQ(looks->looks[i].get(), tmpl->child(i)) << "the template keeps its own";
    }
    EXPECT_EQ(cl->outside.get(), outside) << "references outside the tree stay";
    // References to behaviours are remapped as well as those to objects: self must lead to the
    // copy's Looks, not to the template's.
    EXPECT_EQ(cl->self.get(), cl);
    EXPECT_EQ(cl->name, "3");
    EXPECT_EQ(looks->name, "3");
    EXPECT_NEAR(copy->position().y, 2, 1e-5);
    EXPECT_NEAR(copy->eulerAngles().y, 90, 1e-3);
    // Two Looks exist by now, but the search counts one, because the template's stays outside the
    // live scene.
    EXPECT_EQ(scene().findAll<Looks>().size(), 1u);
}

// A copy of a live object is a new thing: its behaviours run their creation
// and first-frame steps of their own, whatever the source had run, and its
// destruction step runs when it goes.
TEST_F(SceneTest, CopyOfALiveObjectStartsFresh) {
    std::vector<std::string> log;
    auto* source = scene().create("source");
    source->addWired<Journal>([&](Journal& j) { j.log = &log; j.id = "s"; });
    step();
    ASSERT_TRUE(source->get<Journal>()->hasStarted());
    log.clear();

    // The copy takes over the source's fields, log and id included, before its creation step runs.
    // That is why the entry reads "s:create" although the copy made it.
    SceneObject* copy = scene().instantiate(*source);
    auto* cj = copy->get<Journal>();
    cj->id = "c";   // the log shows which one speaks; the copy's creation already ran as "s"
    EXPECT_EQ(log, (std::vector<std::string>{"s:create"})) << "the copy's creation step runs";
    // Whether the first-frame step has run is not copied along with the fields: the source has
    // started, the copy has not.
    EXPECT_FALSE(cj->hasStarted());
    log.clear();
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:first"), 1) << "the copy gets its own first frame";
    EXPECT_EQ(std::count(log.begin(), log.end(), "s:first"), 0) << "the source's first frame is not repeated";
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:frame"), 1);

    log.clear();
    scene().destroy(copy);
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:destroy"), 1) << "the copy's destruction step runs";
}

TEST_F(SceneTest, SequenceWaitsExactlyAndEndsForGoodWhenHidden) {
    auto* w = spawn<Waiter>("w");
    step();
    // startSequence runs the body at once up to its first co_await, so the first mark is there
    // without a step.
    w->startSequence(w->run());
    EXPECT_EQ(w->marks.size(), 1u) << "runs up to its first wait at once";
    const double start = w->marks[0];
    // One frame short of the wait, so the sequence must still be suspended. The single step after
    // it is the one that reaches 4.5 s.
    runSeconds(4.5 - kFrame);
    EXPECT_EQ(w->marks.size(), 1u);
    step();
    ASSERT_EQ(w->marks.size(), 2u) << "ends on the frame that reaches 4.5 s";
    // The tolerance is far below one frame, so a wake one frame early or late fails. 4.5 is exact
    // as a float and adds no rounding of its own.
    EXPECT_NEAR(w->marks[1] - start, 4.5, 1e-9);
    step();
    EXPECT_EQ(w->marks.size(), 3u);

    auto* h = spawn<Waiter>("h");
    step();
    h->startSequence(h->run());
    // Hidden and shown again with no frame between: hiding ends the sequence at once, so the 6 s
    // that follow, longer than its 4.5 s wait, add no second mark.
    h->object()->setActive(false);
    h->object()->setActive(true);
    runSeconds(6);
    EXPECT_EQ(h->marks.size(), 1u) << "hidden once, the sequence does not resume";
}

TEST_F(SceneTest, SequenceNeverStartsOnAHiddenOwner) {
    auto* s = spawn<Starter>("s");
    step();
    // Due after 1 s, when the owner is already hidden. The delayed call itself outlives hiding,
    // but startSequence then runs nothing, not even the part before the first wait that would
    // leave a mark.
    s->invoke("begin", 1.0f);
    s->object()->setActive(false);
    runSeconds(2);
    EXPECT_TRUE(s->marks.empty()) << "the delayed call ran on a hidden owner: no step of the sequence runs";
    s->object()->setActive(true);
    runSeconds(6);
    EXPECT_TRUE(s->marks.empty()) << "showing the owner again starts nothing";
    // Called directly on a shown owner, the same operation leaves its first mark at once, so the
    // empty marks above came from the hiding and not from begin().
    s->begin();
    EXPECT_EQ(s->marks.size(), 1u) << "shown, it starts at once";
}

TEST_F(SceneTest, TimeScaleZeroFreezesWaitsAndDelayedCalls) {
    auto* w = spawn<Waiter>("w");
    auto* c = spawn<Counter>("c");
    step();
    w->startSequence(w->run());
    c->invoke("bump", 1.0f);
    scene().time().timeScale = 0;
    // Ten seconds of frames is longer than both the 4.5 s wait and the 1 s call, so either would
    // have fired had game time moved.
    runSeconds(10);
    EXPECT_EQ(w->marks.size(), 1u);
    EXPECT_EQ(c->calls, 0);
    scene().time().timeScale = 1;
    // With time running again, both still have their waits ahead of them, and 5 s covers the
    // longer one of 4.5 s.
    runSeconds(5);
    EXPECT_EQ(c->calls, 1);
    EXPECT_GE(w->marks.size(), 2u);
}

TEST_F(SceneTest, DelayedCallsSurviveHidingAndEndWithDestruction) {
    auto* a = spawn<Counter>("a");
    auto* b = spawn<Counter>("b");
    step();
    a->invoke("bump", 1.0f);
    b->invoke("bump", 1.0f);
    // Hiding ends sequences but not delayed calls, so this counter still reaches one.
    a->object()->setActive(false);
    // The counter goes with its object, so b must not be read after the run. The call pending on
    // it has to end with it.
    scene().destroy(b->object());
    runSeconds(2);
    EXPECT_EQ(a->calls, 1);
}

TEST_F(SceneTest, PerFrameStepsRunBeforeAfterFrameStepsAcrossBehaviours) {
    std::vector<std::string> log;
    auto* x = spawn<Journal>("x");
    auto* y = spawn<Journal>("y");
    x->log = y->log = &log;
    x->id = "x";
    y->id = "y";
    // The first frame also brings the first-frame steps. It is run and cleared away so that the
    // next one shows only the regular order.
    step();
    log.clear();
    step();
    // The per-frame steps of all behaviours finish before the first after-frame step starts, so an
    // after-frame step can rely on what every per-frame step did in that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"x:frame", "y:frame", "x:after", "y:after"}));
}

// A per-frame step at rest is passed over until woken, then runs in its own
// place in the order; its other steps go on meanwhile, and a wake meant for a
// destroyed behaviour never reaches the one that takes its place.
TEST_F(SceneTest, RestingPerFrameStepsWaitForTheirWakeInTheirPlace) {
    std::vector<std::string> log;
    std::vector<Journal*> j;
    for (const char* id : {"x", "y", "z"}) {
        j.push_back(spawn<Journal>(id));
        j.back()->log = &log;
        j.back()->id = id;
    }
    // Runs one frame and gives the ids whose per-frame step ran, in order. It relies on ids of one
    // letter, and leaves the whole frame in log for further checks.
    auto frames = [&] {
        log.clear();
        step();
        std::vector<std::string> out;
        for (const std::string& l : log)
            if (l.ends_with(":frame")) out.push_back(l.substr(0, 1));
        return out;
    };
    using Ids = std::vector<std::string>;
    frames();
    j[1]->restFrameStep();
    EXPECT_EQ(frames(), (Ids{"x", "z"}));
    EXPECT_EQ(log.back(), "z:after") << "the other steps go on";
    // x runs before y, so its wake arrives while y's place in this frame is still to come.
    j[0]->wakes = j[1];
    EXPECT_EQ(frames(), (Ids{"x", "y", "z"})) << "woken by one before it: in this frame";
    j[0]->wakes = nullptr;
    j[0]->restFrameStep();
    // z runs after x, so x's place has already passed when the wake arrives, and x joins in from
    // the following frame.
    j[2]->wakes = j[0];
    EXPECT_EQ(frames(), (Ids{"y", "z"})) << "woken by one after it: from the next frame";
    EXPECT_EQ(frames(), (Ids{"x", "y", "z"}));
    j[2]->wakes = nullptr;
    // With the count at n, the next frame is n + 1 and is passed over. Frame n + 2 is the one
    // named, and y runs in it.
    j[1]->restFrameStepUntil(scene().time().frameCount() + 2);
    EXPECT_EQ(frames(), (Ids{"x", "z"}));
    EXPECT_EQ(frames(), (Ids{"x", "y", "z"})) << "the frame it rested until";
    j[1]->restFrameStep();
    j[1]->enabled = false;
    // The wake is not lost on a disabled behaviour: once enabled is set again, y runs without a
    // second wake.
    j[1]->wakeFrameStep();
    EXPECT_EQ(frames(), (Ids{"x", "z"})) << "woken but disabled";
    j[1]->enabled = true;
    EXPECT_EQ(frames(), (Ids{"x", "y", "z"}));
    // A destroyed behaviour's slot goes to the next one made; the wake it
    // waited for is not that one's.
    j[2]->restFrameStepUntil(scene().time().frameCount() + 3);
    scene().destroy(j[2]->object());
    step();
    auto* w = spawn<Journal>("w");
    w->log = &log;
    w->id = "w";
    frames();
    w->restFrameStep();
    EXPECT_EQ(frames(), (Ids{"x", "y"}));
    EXPECT_EQ(frames(), (Ids{"x", "y"}));
    EXPECT_TRUE(w->frameStepResting());
}

TEST_F(SceneTest, FindingSkipsHiddenObjectsAndTheConsoleRegistryCallsOperations) {
    auto* a = spawn<Counter>("a");
    auto* b = spawn<Counter>("b");
    a->object()->setActive(false);
    // a was made first but is hidden, so the search passes on to b.
    EXPECT_EQ(scene().findFirst<Counter>(), b);
    EXPECT_TRUE(OperationRegistry::call(*b, "bump"));
    // An unknown name is reported by the return value and changes nothing: the count below stays
    // at the one call made by "bump".
    EXPECT_FALSE(OperationRegistry::call(*b, "nope"));
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(b->typeName(), "Counter");
}

TEST_F(SceneTest, EulerConventionAndReparentingKeepWorldPose) {
    auto* o = scene().create("o");
    // Angles are read back within one turn: -30 comes back as 330, and 400 as 40.
    o->setEulerAngles({-30, 400, 0});
    Vec3 e = o->eulerAngles();
    EXPECT_NEAR(e.x, 330, 1e-3);
    EXPECT_NEAR(e.y, 40, 1e-3);
    o->setEulerAngles({0, 90, 0});
    EXPECT_NEAR(o->forward().x, 1, 1e-5) << "yaw 90 turns forward to +x";
    o->setEulerAngles({90, 0, 0});
    EXPECT_NEAR(o->forward().y, -1, 1e-5) << "pitch 90 looks down";

    auto* p = scene().create("p");
    p->setLocalPosition({10, 0, 0});
    p->setEulerAngles({0, 90, 0});
    o->setLocalPosition({1, 2, 3});
    o->setEulerAngles({10, 20, 30});
    // Taken while o has no parent. Since p is both moved and turned, setParent has to work out a
    // new local position and rotation for the world pose to stay the same.
    Vec3 before = o->position();
    Vec3 eb = o->eulerAngles();
    o->setParent(p);
    EXPECT_NEAR(glm::length(o->position() - before), 0, 1e-4);
    EXPECT_NEAR(o->eulerAngles().x, eb.x, 1e-2);
    EXPECT_NEAR(o->eulerAngles().y, eb.y, 1e-2);
    EXPECT_NEAR(o->eulerAngles().z, eb.z, 1e-2);
}

} // namespace

// Tag and name searches see every change at once, within the same frame:
// shown, hidden, created, destroyed, re-parented and re-tagged objects.
TEST_F(SceneTest, SearchesFollowTheTreeAtOnce) {
    auto names = [&](const std::string& tag) {
        std::vector<std::string> out;
        for (SceneObject* o : scene().findWithTag(tag)) out.push_back(o->name);
        return out;
    };
    SceneObject* a = scene().create("A");
    SceneObject* b = scene().create("B");
    SceneObject* c = scene().create("C", a);
    for (SceneObject* o : {a, b, c}) o->tag = "produk";
    // C was made after B but stands before it, because A's children are visited before the next
    // root. Creation order decides only among siblings.
    EXPECT_EQ(names("produk"), (std::vector<std::string>{"A", "C", "B"})) << "depth first, in creation order";
    a->setActive(false);
    EXPECT_EQ(names("produk"), std::vector<std::string>{"B"}) << "a hidden branch is passed over";
    EXPECT_EQ(scene().findByName("C"), nullptr);
    EXPECT_EQ(scene().findByName("C", true), c);
    // C itself was never hidden, only its parent A. Under the shown B it counts again at once.
    c->setParent(b);
    EXPECT_EQ(names("produk"), (std::vector<std::string>{"B", "C"}));
    b->tag = "out";
    EXPECT_EQ(names("produk"), std::vector<std::string>{"C"}) << "a new tag counts at once";
    a->setActive(true);
    SceneObject* d = scene().create("D", a);
    d->tag = "produk";
    EXPECT_EQ(names("produk"), (std::vector<std::string>{"A", "D", "C"}));
    // D goes with its parent A, while C stays because it was moved under B earlier.
    scene().destroy(a);
    step();
    EXPECT_EQ(names("produk"), std::vector<std::string>{"C"});
    EXPECT_EQ(scene().findByName("D"), nullptr);
}

// Each tag's list of shown objects, and the shared list walkers keep, stays
// what a walk of the whole tree would find, whatever changed between two searches (the lists are kept apart and
// gathered again only after a change that concerns a tagged object, also
// one below an untagged object that moves, hides or goes).
TEST_F(SceneTest, TagSearchesMatchAWalkOfTheTreeAfterEveryChange) {
    // "Untagged" is what objects carry before a tag is written. "neverUsed" is borne by none, so
    // its lists must be empty and its first match null.
    const std::vector<std::string> tags = {"produk", "out", "rak", "Untagged", "neverUsed"};
    // The yardstick: a plain walk that filters by shown state and tag and keeps nothing between
    // calls.
    auto walked = [&](const std::string& tag) {
        std::vector<SceneObject*> out;
        scene().forEachObject([&](SceneObject& o) {
            if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
        });
        return out;
    };
    SceneObject* tmpl = scene().createTemplate("Rak");
    tmpl->tag = "rak";
    scene().create("Slot", tmpl)->tag = "produk";
    // Second child of the template, so it is child(1) in the copy, the one that the steps below
    // re-tag while hidden and then show.
    scene().create("Hidden", tmpl)->setActive(false);
    SceneObject* a = scene().create("A");
    SceneObject* b = scene().create("B");
    SceneObject* c = scene().create("C", a);
    // Filled in by the steps themselves and captured by reference. Later steps use what earlier
    // ones made, so the list cannot be reordered freely.
    SceneObject* copy = nullptr;
    SceneObject* e = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"tag written", [&] { a->tag = "produk"; c->tag = "produk"; }},
        {"same tag written again", [&] { a->tag = std::string("produk"); }},
        {"template copied", [&] { copy = scene().instantiate(*tmpl); }},
        {"copy's hidden child re-tagged", [&] { copy->child(1)->tag = "produk"; }},
        {"hidden child shown", [&] { copy->child(1)->setActive(true); }},
        {"tag copied from another object", [&] { b->tag = copy->tag; }},
        {"branch hidden", [&] { a->setActive(false); }},
        {"tag written while hidden", [&] { c->tag = "out"; }},
        {"branch shown", [&] { a->setActive(true); }},
        {"re-parented", [&] { c->setParent(copy); }},
        {"created under a shown object", [&] { scene().create("D", b)->tag = "out"; }},
        {"tag written back to Untagged", [&] { a->tag = "Untagged"; }},
        {"untagged branch holding a tag made", [&] {
             // E keeps its default tag and only F below it is tagged. When E later moves from B to
             // A, F must come ahead of D in the list for "out", though no tagged object was moved
             // directly.
             e = scene().create("E", b);
             scene().create("F", e)->tag = "out";
         }},
        {"untagged branch holding a tag moved ahead", [&] { e->setParent(a); }},
        {"untagged parent of tags hidden", [&] { a->setActive(false); }},
        {"untagged parent of tags shown", [&] { a->setActive(true); }},
        {"untagged parent of tags destroyed", [&] { scene().destroy(a); step(); }},
        {"destroyed", [&] { scene().destroy(copy); step(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // All tags are checked after each change, not only the one concerned, so a list left stale
        // by a change to another tag shows up too. The vectors are compared in order.
        for (const std::string& tag : tags) {
            const std::vector<SceneObject*> want = walked(tag);
            EXPECT_EQ(scene().findWithTag(tag), want) << what << ", tag " << tag;
            EXPECT_EQ(scene().findFirstWithTag(tag), want.empty() ? nullptr : want.front()) << what << ", tag " << tag;
            // The shared list is made again only when the tagged version moved.
            std::vector<SceneObject*> shared;
            const Scene::TaggedList list = scene().sharedWithTag(tag);
            for (const Ref<SceneObject>& r : *list) shared.push_back(r.get());
            EXPECT_EQ(shared, want) << what << ", shared list of tag " << tag;
        }
    }
    // The copy took its tag from the template, and the changes made to the copy have not reached
    // back. The tag must also work as a C string and in joining strings.
    EXPECT_EQ(tmpl->tag, "rak");
    EXPECT_STREQ(tmpl->tag.c_str(), "rak");
    EXPECT_EQ(std::string("x:") + tmpl->tag, "x:rak");
}
