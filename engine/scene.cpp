#include "engine/scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/nav/navigation_world.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

Scene::Scene(SceneOptions options) : options_(std::move(options)), random_(options_.seed) {
    app_.quietLog = options_.quietLog;
    auto log = [this](const std::string& line) { app_.log(line); };
    prefs_ = options_.dataDir.empty() ? std::make_unique<PreferenceStore>()
                                      : PreferenceStore::openInFolder(options_.dataDir, log);
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    physics_ = std::make_unique<PhysicsWorld>(*this);
}

Scene::~Scene() {
    clearChangedObjects();
    // Sequences hold frames that may reference behaviours: end them first.
    for (auto& e : sequences_)
        if (e.handle) e.handle.destroy();
    sequences_.clear();
    delayed_.clear();
    roots_.clear();
    templates_.clear();
    navigation_.reset();
    physics_.reset();
}

void Scene::clearChangedObjects() {
    for (SceneObject* o : changed_)
        if (o) o->changeSlot_ = SceneObject::kUnlisted;
    changed_.clear();
}

NavigationWorld& Scene::navigation() {
    if (!navigation_) navigation_ = std::make_unique<NavigationWorld>(*this);
    return *navigation_;
}

int Scene::layerByName(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (layerNames_[i] == name) return i;
    return -1;
}

// --- objects -------------------------------------------------------------------

SceneObject* Scene::create(const std::string& name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(name);
    SceneObject* raw = obj.get();
    raw->parent_ = parent;
    raw->stampOrder();
    if (parent) parent->children_.push_back(std::move(obj));
    else roots_.push_back(std::move(obj));
    if (parent && !parent->scene_) return raw;   // a child of a template stays outside too
    enterScene(*raw);
    raw->refreshActive(parent ? parent->activeInHierarchy() : true);
    return raw;
}

SceneObject* Scene::createTemplate(const std::string& name) {
    templates_.push_back(std::make_unique<SceneObject>(name));
    return templates_.back().get();
}

std::unique_ptr<SceneObject> Scene::cloneTree(const SceneObject& src, EntityMap& map) {
    auto copy = std::make_unique<SceneObject>(src.name);
    copy->tag = src.tag;
    copy->layer = src.layer;
    copy->activeSelf_ = src.activeSelf_;
    copy->setLocalPosition(src.localPosition());
    copy->setLocalRotation(src.localRotation());
    copy->setLocalScale(src.localScale());
    map[&src] = copy.get();
    for (auto& c : src.components()) {
        auto cc = c->clone();
        map[c.get()] = cc.get();
        copy->attach(std::move(cc));
    }
    for (auto& ch : src.children()) {
        auto childCopy = cloneTree(*ch, map);
        childCopy->parent_ = copy.get();
        childCopy->stampOrder();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject* Scene::instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
    EntityMap map;
    RefFixups fixups;
    RefFixups* outer = RefFixups::active();
    RefFixups::active() = &fixups;
    std::unique_ptr<SceneObject> copy = cloneTree(source, map);
    RefFixups::active() = outer;
    for (RefBase* r : fixups.refs) {
        auto it = map.find(r->entity());
        if (it != map.end()) r->set(it->second);
    }
    SceneObject* raw = copy.get();
    raw->parent_ = parent;
    raw->stampOrder();
    if (parent) parent->children_.push_back(std::move(copy));
    else roots_.push_back(std::move(copy));
    raw->setPosition(position);
    raw->setRotation(rotation);
    enterScene(*raw);
    raw->refreshActive(parent ? parent->activeInHierarchy() : true);
    return raw;
}

void Scene::enterScene(SceneObject& obj) {
    ++structureVersion_;
    obj.scene_ = this;
    for (auto& c : obj.components_) registerComponent(*c);
    for (auto& ch : obj.children_) enterScene(*ch);
}

void Scene::registerComponent(Component& c) {
    c.onEnterScene(*this);
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    uint32_t h = b->hooks();
    const uint32_t slot = takeSlot(*b);
    if (h & kHookFrame) frameList_.push_back(slot);
    if (h & kHookAfterFrame) afterFrameList_.push_back(slot);
    if (h & kHookPhysics) physicsList_.push_back(slot);
    if (h & kHookInterface) interfaceList_.push_back(slot);
    if (h & kHookQuit) quitList_.push_back(slot);
    byType_[typeid(*b)].push_back(b);
}

uint32_t Scene::takeSlot(Behaviour& b) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slotOwner_.size());
        slotOwner_.push_back(nullptr);
        runBits_.push_back(0);
        slotWake_.push_back(-1);
    }
    slotOwner_[slot] = &b;
    slotWake_[slot] = -1;
    runBits_[slot] = 0;
    b.life_.slot = slot;
    noteRunState(b);
    return slot;
}

void Scene::endSlot(Behaviour& b) {
    const uint32_t slot = b.life_.slot;
    if (slot == Behaviour::Life::kNoSlot) return;
    runBits_[slot] = 0;
    slotOwner_[slot] = nullptr;
    slotWake_[slot] = -1;
    endedSlots_.push_back(slot);
    b.life_.slot = Behaviour::Life::kNoSlot;
    listsDirty_ = true;
}

void Scene::noteRunState(const Behaviour& b) {
    const Behaviour::Life& l = b.life_;
    runBits_[l.slot] = static_cast<uint8_t>((l.shown ? kRunShown : 0) | (l.started ? kRunStarted : 0) |
                                            (b.enabled ? kRunEnabled : 0) | (runBits_[l.slot] & kRunResting));
}

void Scene::restStep(uint32_t slot, int64_t frame) {
    if (frame >= 0 && frame <= time_.frames_) {
        wakeStep(slot);
        return;
    }
    runBits_[slot] |= kRunResting;
    slotWake_[slot] = frame;
    if (frame >= 0) stepWakes_[static_cast<size_t>(frame) % kWakeRing].push_back({frame, slot});
}

void Scene::wakeDueSteps() {
    // A wake whose behaviour went, was woken meanwhile or rests until
    // another frame now is passed over.
    std::vector<StepWake>& bucket = stepWakes_[static_cast<size_t>(time_.frames_) % kWakeRing];
    size_t kept = 0;
    for (const StepWake& w : bucket) {
        if (w.frame > time_.frames_) bucket[kept++] = w;
        else if (slotWake_[w.slot] == w.frame) wakeStep(w.slot);
    }
    bucket.resize(kept);
}

void Scene::enterComponent(Component& c) {
    ++structureVersion_;
    registerComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && c.object()->activeInHierarchy()) {
        b->life_.shown = true;
        b->noteRunState();
        onActivated(*b);
    }
}

void Scene::onActivated(Behaviour& b) {
    if (b.life_.destroyed) return;
    if (!b.life_.created) {
        b.life_.created = true;
        b.onCreate();
    }
    if (!b.life_.started && !b.life_.queuedForStart) {
        b.life_.queuedForStart = true;
        startQueue_.push_back(&b);
    }
}

void Scene::onDeactivated(Behaviour& b) { stopSequencesOf(b); }

void Scene::destroy(SceneObject* obj) {
    if (!obj || obj->scene_ != this || obj->pendingDestroy_) return;
    obj->pendingDestroy_ = true;
    destroyQueue_.push_back(obj);
}

// --- finding -------------------------------------------------------------------

namespace {

/// Depth first over a subtree, without the cost of a std::function per object.
template <class Fn>
void walkTree(SceneObject& o, Fn& fn) {
    fn(o);
    for (auto& ch : o.children()) walkTree(*ch, fn);
}

/// The same over shown objects only. A hidden object's whole subtree is
/// hidden too, so it is skipped without a look inside (most products carry
/// a couple of dozen hidden looks).
template <class Fn>
void walkShown(SceneObject& o, Fn& fn) {
    if (!o.activeInHierarchy()) return;
    fn(o);
    for (auto& ch : o.children()) walkShown(*ch, fn);
}

/// Equal texts, told apart by their last character before the rest: a
/// search passes many objects whose tag has the length of the one looked
/// for ("Untagged" and "locRokok"), and one compare of a character spares a
/// call to memcmp for each.
bool sameText(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    return n == b.size() && (n == 0 || (a[n - 1] == b[n - 1] && std::memcmp(a.data(), b.data(), n) == 0));
}

} // namespace

void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    for (auto& r : roots_) walkTree(*r, fn);
}

const std::vector<SceneObject*>& Scene::shownObjects() const {
    if (shownStructure_ != structureVersion_ || shownActivation_ != activationVersion_) {
        shown_.clear();
        auto note = [&](SceneObject& o) { shown_.push_back(&o); };
        for (auto& r : roots_) walkShown(*r, note);
        shownStructure_ = structureVersion_;
        shownActivation_ = activationVersion_;
    }
    return shown_;
}

const std::vector<SceneObject*>& Scene::shownWithTag(uint32_t tagId) const {
    static const std::vector<SceneObject*> none;
    return tagId < byTag_.size() ? byTag_[tagId] : none;
}

std::vector<SceneObject*> Scene::findWithTag(const std::string& tag) const {
    const uint32_t id = TagText::find(tag);
    if (id == TagText::kNone) return {};
    if (id == TagText::kUntagged) {
        std::vector<SceneObject*> out;
        for (SceneObject* o : shownObjects())
            if (o->tag.id() == id) out.push_back(o);
        return out;
    }
    return shownWithTag(id);
}

SceneObject* Scene::findFirstWithTag(const std::string& tag) const {
    const uint32_t id = TagText::find(tag);
    if (id == TagText::kNone) return nullptr;
    if (id == TagText::kUntagged) {
        for (SceneObject* o : shownObjects())
            if (o->tag.id() == id) return o;
        return nullptr;
    }
    const std::vector<SceneObject*>& list = shownWithTag(id);
    return list.empty() ? nullptr : list.front();
}

SceneObject* Scene::findByName(const std::string& name, bool includeHidden) const {
    if (!includeHidden) {
        for (SceneObject* o : shownObjects())
            if (sameText(o->name, name)) return o;
        return nullptr;
    }
    SceneObject* found = nullptr;
    auto match = [&](SceneObject& o) {
        if (!found && sameText(o.name, name)) found = &o;
    };
    for (auto& r : roots_) {
        walkTree(*r, match);
        if (found) break;
    }
    return found;
}

Behaviour* Scene::findFirstOfType(std::type_index type) const {
    auto it = byType_.find(type);
    if (it == byType_.end()) return nullptr;
    for (Behaviour* b : it->second)
        if (b && b->object()->activeInHierarchy()) return b;
    return nullptr;
}

// --- the frame -----------------------------------------------------------------

template <class Fn>
void Scene::dispatch(std::vector<uint32_t>& list, uint8_t mask, uint8_t want, Fn&& fn) {
    // Behaviours added during the walk wait for their first frame, so the
    // walk only covers those present when it began. The list and the table
    // may grow meanwhile: both are read afresh at each entry.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = list[i];
        if ((runBits_[slot] & mask) == want) fn(*slotOwner_[slot]);
    }
}

void Scene::frame(double seconds) { frameTicks(secondsToTicks(seconds)); }

void Scene::frameTicks(int64_t real) {
    // 1. Input: what the front end fed becomes this frame's state (a replay
    //    puts back the recorded state and duration instead).
    input_.beginFrame();
    if (tap_) real = tap_->frameStarts(real, input_);

    // 2. Time: game time moves by the scaled frame duration.
    int64_t scaled = static_cast<int64_t>(std::llround(static_cast<double>(real) * time_.timeScale));
    time_.realFrameTicks_ = real;
    time_.realNow_ += real;
    time_.frameTicks_ = scaled;
    time_.now_ += scaled;
    time_.frames_++;
    time_.recentTicks_[time_.frames_ % Time::kRecentFrames] = scaled;

    // 3. First frames of behaviours shown since the last frame.
    runFirstFrames();

    // 4. Physics steps at the fixed step, each followed by its trigger and
    //    contact reactions.
    runPhysics();

    // 5. Per-frame steps (those at rest wait for their wake).
    wakeDueSteps();
    dispatch(frameList_, kRuns | kRunResting, kRuns, [](Behaviour& b) { b.onFrame(); });

    // 6. Delayed calls, then timed sequences that are due.
    runDelayedCalls();
    runSequences();

    // 7. After-frame steps (the hand looks after everyone has moved).
    dispatch(afterFrameList_, kRuns, kRuns, [](Behaviour& b) { b.onAfterFrame(); });

    // 8. Interface drawing: immediate-mode boxes are recorded anew.
    gui_.clear();
    dispatch(interfaceList_, kRuns, kRuns, [](Behaviour& b) { b.onInterface(); });
    if (onInterfaceStep) onInterfaceStep();

    // 9. End-of-frame destruction.
    sweepDestroyed();
    if (tap_) tap_->frameEnded();
}

void Scene::runFirstFrames() {
    std::vector<Ref<Behaviour>> queue;
    queue.swap(startQueue_);
    for (auto& r : queue) {
        Behaviour* b = r.get();
        if (!b || b->life_.started || b->life_.destroyed) continue;
        if (!b->object()->activeInHierarchy()) { b->life_.queuedForStart = false; continue; }
        if (!b->enabled) { startQueue_.push_back(b); continue; }
        b->life_.started = true;
        b->life_.queuedForStart = false;
        b->noteRunState();
        b->onFirstFrame();
    }
}

void Scene::runPhysics() {
    const int64_t step = time_.fixedTicks_;
    if (time_.physicsNow_ + step > time_.now_) return;
    const int64_t frameTicks = time_.frameTicks_;
    time_.inPhysics_ = true;
    time_.frameTicks_ = step;
    // At most a bounded number of steps per frame, so a long stall cannot
    // spiral; the rest of the backlog is dropped.
    int budget = 50;
    while (time_.physicsNow_ + step <= time_.now_ && budget-- > 0) {
        time_.physicsNow_ += step;
        dispatch(physicsList_, kRuns, kRuns, [](Behaviour& b) { b.onPhysicsStep(); });
        physics_->step(time_.fixedDeltaTime());
        if (navigation_) navigation_->update(time_.fixedDeltaTime());
    }
    if (budget < 0) time_.physicsNow_ = time_.now_;
    time_.frameTicks_ = frameTicks;
    time_.inPhysics_ = false;
}

// --- destruction -----------------------------------------------------------------

void Scene::sweepDestroyed() {
    // Destruction steps may destroy more: the queue is walked until empty.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        SceneObject* obj = destroyQueue_[i].get();
        if (!obj) continue;
        std::vector<Behaviour*> behaviours;
        obj->getAllInChildren<Behaviour>(behaviours, true);
        for (Behaviour* b : behaviours) {
            if (b->life_.destroyed) continue;
            b->life_.destroyed = true;
            if (b->life_.created) b->onDestroy();
        }
    }
    if (destroyQueue_.empty()) return;
    std::vector<Ref<SceneObject>> queue;
    queue.swap(destroyQueue_);
    for (auto& r : queue) {
        SceneObject* obj = r.get();
        if (!obj) continue;
        std::vector<Component*> comps;
        obj->getAllInChildren<Component>(comps, true);
        for (Component* c : comps) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                stopSequencesOf(*b);
                cancelInvokes(*b);
                auto& list = byType_[typeid(*b)];
                std::replace(list.begin(), list.end(), b, static_cast<Behaviour*>(nullptr));
                endSlot(*b);
            }
            c->onLeaveScene(*this);
        }
        std::unique_ptr<SceneObject> owned;
        auto& siblings = obj->parent_ ? obj->parent_->children_ : roots_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == obj; });
        if (it != siblings.end()) { owned = std::move(*it); siblings.erase(it); }
        std::function<void(SceneObject&)> endAll = [&](SceneObject& o) {
            if (o.activeInHierarchy_ && o.tag.id() != TagText::kUntagged) {
                unlistTagged(o, o.tag.id());
                ++tagVersion_;
            }
            for (auto& c : o.components_) c->endLife();
            for (auto& ch : o.children_) endAll(*ch);
            o.endLife();
        };
        endAll(*obj);
        listsDirty_ = true;
        ++structureVersion_;
    }
    // Destruction steps that ran in the second walk queued more: next frame.
    if (!destroyQueue_.empty()) sweepDestroyed();
    compactLists();
}

void Scene::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto isNull = [](Behaviour* b) { return b == nullptr; };
    auto ended = [this](uint32_t slot) { return slotOwner_[slot] == nullptr; };
    for (auto* l : {&frameList_, &afterFrameList_, &physicsList_, &interfaceList_, &quitList_})
        std::erase_if(*l, ended);
    for (auto& [t, l] : byType_) std::erase_if(l, isNull);
    // No list names the ended slots any more: they can be taken again.
    freeSlots_.insert(freeSlots_.end(), endedSlots_.begin(), endedSlots_.end());
    endedSlots_.clear();
}

void Scene::quit() {
    dispatch(quitList_, kRuns, kRuns, [](Behaviour& b) { b.onQuit(); });
    prefs_->flush();
}

// --- sequences and delayed calls -------------------------------------------------

SequenceHandle Scene::startSequence(Behaviour& owner, Sequence s) {
    Sequence::Handle h = s.release();
    if (!h) return {};
    uint64_t id = nextSequenceId_++;
    sequences_.push_back({id, &owner, h, 0, 0, false});
    resume(sequences_.back());
    return {id};
}

namespace {
/// Heap order for the timers: the earliest wake first, then the first started.
bool wakesLater(const auto& a, const auto& b) { return a.wakeTick != b.wakeTick ? a.wakeTick > b.wakeTick : a.id > b.id; }
} // namespace

Scene::SequenceEntry* Scene::findSequence(uint64_t id) {
    // Entries are appended with rising ids and keep their order.
    auto it = std::lower_bound(sequences_.begin(), sequences_.end(), id,
                               [](const SequenceEntry& e, uint64_t v) { return e.id < v; });
    return it != sequences_.end() && it->id == id ? &*it : nullptr;
}

void Scene::resume(SequenceEntry& entry) {
    // The entry may move while the sequence runs (sequences started inside
    // it), so it is found again by id afterwards.
    uint64_t id = entry.id;
    Sequence::Handle h = entry.handle;
    uint64_t outer = runningSequence_;
    runningSequence_ = id;
    h.promise().wait = {};
    h.resume();
    runningSequence_ = outer;
    SequenceEntry* e = findSequence(id);
    if (!e) return;
    if (e->dead || h.done()) {
        h.destroy();
        e->handle = {};
        e->dead = true;
        sequencesEnded_ = true;
        return;
    }
    const SequenceWait& w = h.promise().wait;
    e->wakeFrame = time_.frames_ + 1;
    if (w.kind == SequenceWait::Seconds) {
        e->wakeTick = time_.now_ + w.ticks;
        timers_.push_back({e->wakeTick, id});
        std::push_heap(timers_.begin(), timers_.end(), [](auto& a, auto& b) { return wakesLater(a, b); });
    } else {
        e->wakeTick = 0;
        frameWaits_.push_back(id);
    }
}

void Scene::runSequences() {
    // The due ones are those whose frame has come and whose wake time has
    // passed; they run in the order they started, as a walk over all would
    // run them. One started or suspended in this frame waits for the next.
    std::vector<uint64_t>& due = dueSequences_;
    due.clear();
    const int64_t frame = time_.frames_, now = time_.now_;
    size_t kept = 0;
    for (uint64_t id : frameWaits_) {
        const SequenceEntry* e = findSequence(id);
        if (!e || e->dead || !e->handle) continue;
        if (e->wakeFrame <= frame) due.push_back(id);
        else frameWaits_[kept++] = id;
    }
    frameWaits_.resize(kept);
    auto later = [](auto& a, auto& b) { return wakesLater(a, b); };
    while (!timers_.empty() && timers_.front().wakeTick <= now) {
        std::pop_heap(timers_.begin(), timers_.end(), later);
        const SequenceTimer t = timers_.back();
        timers_.pop_back();
        const SequenceEntry* e = findSequence(t.id);
        if (!e || e->dead || !e->handle || e->wakeTick != t.wakeTick) continue;
        // Timed out, but suspended in this very frame: its frame is the next.
        if (e->wakeFrame <= frame) due.push_back(t.id);
        else frameWaits_.push_back(t.id);
    }
    std::sort(due.begin(), due.end());
    for (uint64_t id : due) {
        SequenceEntry* e = findSequence(id);
        if (!e || e->dead || !e->handle) continue;   // stopped by one that ran before it
        resume(*e);
    }
    if (sequencesEnded_) {
        sequencesEnded_ = false;
        std::erase_if(sequences_, [](const SequenceEntry& e) { return e.dead && !e.handle; });
    }
}

void Scene::stopSequence(Behaviour& owner, SequenceHandle h) {
    for (auto& e : sequences_) {
        if (e.id != h.id || e.owner != &owner || e.dead) continue;
        e.dead = true;
        sequencesEnded_ = true;
        // A running sequence that stops itself is destroyed once it suspends.
        if (e.id != runningSequence_ && e.handle) { e.handle.destroy(); e.handle = {}; }
    }
}

void Scene::stopSequencesOf(Behaviour& owner) {
    for (auto& e : sequences_)
        if (e.owner == &owner && !e.dead) stopSequence(owner, {e.id});
}

bool Scene::sequenceRunning(SequenceHandle h) const {
    for (auto& e : sequences_)
        if (e.id == h.id) return !e.dead;
    return false;
}

void Scene::invoke(Behaviour& owner, std::function<void()> fn, float seconds) {
    delayed_.push_back({&owner, std::move(fn), time_.now_ + secondsToTicks(seconds), time_.frames_});
}

void Scene::cancelInvokes(Behaviour& owner) {
    for (auto& d : delayed_)
        if (d.owner == &owner) d.fn = nullptr;
}

void Scene::runDelayedCalls() {
    const size_t n = delayed_.size();
    for (size_t i = 0; i < n && i < delayed_.size(); ++i) {
        if (!delayed_[i].fn || !delayed_[i].owner) continue;
        if (time_.now_ < delayed_[i].dueTick || time_.frames_ <= delayed_[i].setFrame) continue;
        auto fn = std::move(delayed_[i].fn);
        delayed_[i].fn = nullptr;
        fn();
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return !d.fn || !d.owner; });
}

// --- sound -----------------------------------------------------------------------

void Scene::notePlay(const AudioSource& src) {
    SoundEvent e{src.clip, src.object() ? src.object()->name : "", src.volume};
    // Headless runs never drain: keep only the latest plays, never all of them.
    if (sounds_.size() >= kPendingSounds) sounds_.erase(sounds_.begin());
    sounds_.push_back(e);
    soundLog_.push_back(std::move(e));
    if (soundLog_.size() > kSoundLog) {
        soundLog_.pop_front();
        ++soundLogStart_;
    }
}

std::vector<SoundEvent> Scene::soundsSince(uint64_t index) const {
    const uint64_t from = std::max(index, soundLogStart_) - soundLogStart_;
    if (from >= soundLog_.size()) return {};
    return {soundLog_.begin() + static_cast<long>(from), soundLog_.end()};
}

void Scene::noteLoop(AudioSource& src) {
    for (const Ref<AudioSource>& held : loops_)
        if (held.get() == &src) return;
    loops_.emplace_back(&src);
}

std::vector<HeldSound> Scene::heldSounds() {
    std::erase_if(loops_, [](const Ref<AudioSource>& s) { return !s || !s->held(); });
    std::vector<HeldSound> out;
    for (const Ref<AudioSource>& s : loops_)
        if (s->object() && s->object()->activeInHierarchy()) out.push_back({s->playId(), s->clip, s->volume});
    return out;
}

std::vector<SoundEvent> Scene::drainSounds() {
    std::vector<SoundEvent> out;
    out.swap(sounds_);
    return out;
}

} // namespace eng
