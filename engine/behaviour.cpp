/*
 * Forwards what a behaviour asks for, such as sequences, delayed calls and changes of its run
 * state, to the scene its object belongs to, and draws component memory from the component pool.
 * The scene is looked up through the owner at each call, so most requests do nothing or answer
 * false while there is none. Resting and waking the frame step also need a slot in the scene's run
 * table.
 */
#include "engine/behaviour.hpp"

#include "engine/component_pool.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace eng {

void* Component::operator new(std::size_t size) { return component_pool::allocate(size); }
void Component::operator delete(void* p, std::size_t size) noexcept { component_pool::release(p, size); }

void noteSettingChanged(Component& owner) {
    // The cast holds because only Behaviour's constructor sets the flag.
    if (owner.isBehaviour_) static_cast<Behaviour&>(owner).noteRunState();   // `enabled` may have changed
    owner.onSettingChanged();
}

Scene* Component::scene() const { return owner_ ? owner_->scene() : nullptr; }

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = {SequenceWait::Seconds, secondsToTicks(seconds)};
}

SequenceHandle Behaviour::startSequence(Sequence s) {
    // Only a shown behaviour in a live scene can run a sequence.
    if (!scene() || !object()->activeInHierarchy() || life_.destroyed) return {};
    return scene()->startSequence(*this, std::move(s));
}

void Behaviour::stopSequence(SequenceHandle h) {
    if (scene() && h) scene()->stopSequence(*this, h);
}

void Behaviour::stopAllSequences() {
    if (scene()) scene()->stopSequencesOf(*this);
}

bool Behaviour::sequenceRunning(SequenceHandle h) const { return scene() && h && scene()->sequenceRunning(h); }

void Behaviour::invoke(const std::string& operation, float seconds) {
    if (!scene()) return;
    // The delayed call keeps a Ref instead of a bare pointer and asks it again when it runs, so a
    // behaviour that is gone by then is passed over.
    Ref<Behaviour> self(this);
    scene()->invoke(*this, [self, operation] {
        if (Behaviour* b = self.get()) OperationRegistry::call(*b, operation);
    }, seconds);
}

void Behaviour::invoke(std::function<void()> fn, float seconds) {
    if (scene()) scene()->invoke(*this, std::move(fn), seconds);
}

void Behaviour::cancelInvokes() {
    if (scene()) scene()->cancelInvokes(*this);
}

// These shortcuts dereference the scene unchecked: call them only while the object is in a live
// scene.
Time& Behaviour::time() const { return scene()->time(); }
Random& Behaviour::random() const { return scene()->random(); }
PreferenceStore& Behaviour::prefs() const { return scene()->prefs(); }
Input& Behaviour::input() const { return scene()->input(); }
Application& Behaviour::app() const { return scene()->app(); }

void Behaviour::noteRunState() {
    // Without a slot there is no entry in the run table to update.
    if (life_.slot == Life::kNoSlot) return;
    if (Scene* s = scene()) s->noteRunState(*this);
}

void Behaviour::restFrameStep() { restFrameStepUntil(-1); }

void Behaviour::restFrameStepUntil(int64_t frame) {   // frame < 0: until woken
    if (life_.slot != Life::kNoSlot && scene()) scene()->restStep(life_.slot, frame);
}

void Behaviour::wakeFrameStep() {
    if (life_.slot != Life::kNoSlot && scene()) scene()->wakeStep(life_.slot);
}

bool Behaviour::frameStepResting() const {
    return life_.slot != Life::kNoSlot && scene() && (scene()->runBits_[life_.slot] & Scene::kRunResting);
}

bool Behaviour::isActiveAndEnabled() const { return enabled && object() && object()->activeInHierarchy(); }

std::string Behaviour::typeName() const {
    // Behaviour has virtual methods, so typeid gives the derived type here, not Behaviour.
    const BehaviourType* t = OperationRegistry::byType(typeid(*this));
    return t ? t->name : std::string();
}

} // namespace eng
