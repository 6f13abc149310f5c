/*
 * Keeps one object's place in the tree, its shown state and its pose, and tells the owning scene
 * when these change. Poses are stored relative to the parent; world values are worked out by
 * walking up the parents, and world setters convert back to local ones. An object is shown only if
 * it belongs to a scene and it and its ancestors are active, a result pushed down the tree by
 * refreshActive. Changes of tag, shown state or parent also update the scene's tag lists and
 * version counters, which its cached searches rely on.
 */
#include "engine/scene_object.hpp"

#include <algorithm>

#include "engine/component.hpp"
#include "engine/component_pool.hpp"
#include "engine/scene.hpp"

namespace eng {

void* SceneObject::operator new(std::size_t size) { return object_pool::allocate(size); }
void SceneObject::operator delete(void* p, std::size_t size) noexcept { object_pool::release(p, size); }

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}
SceneObject::~SceneObject() {
    // The entry is blanked, not erased, since other listed objects hold their own index into the
    // same list.
    if (changeSlot_ != kUnlisted && scene_) scene_->changed_[changeSlot_] = nullptr;
    children_.clear();
    components_.clear();
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to ask, so membership of a scene stands in for it; a template root
    // therefore stays hidden.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

// Expects `tag` to hold the new value already. Hidden objects can be skipped because refreshActive
// lists them under their current tag once shown.
void SceneObject::noteTagChanged(uint32_t oldId) {
    // Only shown objects are on the scene's tag lists.
    if (!scene_ || !activeInHierarchy_) return;
    ++scene_->tagVersion_;
    if (oldId != TagText::kUntagged) scene_->unlistTagged(*this, oldId);
    if (tag.id() != TagText::kUntagged) scene_->listTagged(*this, tag.id());
}

// The counter is shared by all objects and only grows, so among siblings a larger stamp means
// attached later.
void SceneObject::stampOrder() {
    static uint64_t next = 0;
    order_ = ++next;
}

void SceneObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && scene_ != nullptr;
    bool was = activeInHierarchy_;
    activeInHierarchy_ = now;
    if (was != now && scene_) {
        ++scene_->activationVersion_;
        if (tag.id() != TagText::kUntagged) {
            ++scene_->tagVersion_;
            if (now) scene_->listTagged(*this, tag.id());
            else scene_->unlistTagged(*this, tag.id());
        }
        noteChanged();
        for (auto& c : components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                // Written before the scene's callbacks, so that they find the new state in place.
                b->life_.shown = now;
                b->noteRunState();
                if (now) scene_->onActivated(*b);
                else scene_->onDeactivated(*b);
            }
    }
    // An inactive child stays hidden when its parent is shown, and so does its subtree.
    for (auto& ch : children_) ch->refreshActive(now);
}

void SceneObject::listChanged() {
    changeSlot_ = static_cast<uint32_t>(scene_->changed_.size());
    scene_->changed_.push_back(this);
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies axis by axis, so the skew of a rotated child under an uneven scale is not
// represented.
Vec3 SceneObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 SceneObject::transformPoint(const Vec3& local) const {
    return position() + rotation() * (lossyScale() * local);
}

// Undoes transformPoint in reverse order: with an unrotated parent at x = 10 and scale 2, world x
// = 14 gives local 2. An axis with zero scale cannot be inverted and gets 0.
void SceneObject::setPosition(const Vec3& world) {
    if (!parent_) { setLocalPosition(world); return; }
    Vec3 rel = glm::inverse(parent_->rotation()) * (world - parent_->position());
    Vec3 s = parent_->lossyScale();
    setLocalPosition(Vec3(s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0));
}

void SceneObject::setRotation(const Quat& world) {
    setLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world));
}

// Multiplying on the left turns about the world axes, on the right about the object's own.
void SceneObject::rotate(const Vec3& deg, bool worldAxes) {
    Quat q = quatFromEuler(deg);
    if (worldAxes) setRotation(q * rotation());
    else setLocalRotation(glm::normalize(localRotation_ * q));
}

void SceneObject::lookAt(const Vec3& target, const Vec3& upDir) {
    Vec3 d = target - position();
    // Too close to give a direction, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    setRotation(lookRotation(d, upDir));
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPose) {
    // Moving an object under itself or its own descendant would make a cycle.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(this))) return;
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    std::unique_ptr<SceneObject> self;
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        // Ownership moves to `self` before the erase, which would otherwise destroy this object.
        if (it != list.end()) { self = std::move(*it); list.erase(it); }
    };
    // Shown tagged objects of the subtree take another place in the order:
    // out of their lists while in the old place, back in once in the new.
    std::vector<SceneObject*> tagged;
    if (scene_) scene_->unlistShownTags(*this, tagged);
    if (parent_) take(parent_->children_);
    else if (scene_) take(scene_->roots_);
    if (!self) {   // a template root cannot be moved this way
        for (SceneObject* o : tagged) scene_->listTagged(*o, o->tag.id());
        return;
    }
    if (scene_) {
        scene_->noteStructureChange();
        if (physicsNote.watched) ++scene_->watchedStructureVersion_;
        if (!tagged.empty()) ++scene_->tagVersion_;
    }
    parent_ = newParent;
    // The new stamp matches the push to the end of the sibling list, and must precede any
    // relisting by order.
    stampOrder();
    if (newParent) newParent->children_.push_back(std::move(self));
    else if (scene_) scene_->roots_.push_back(std::move(self));
    if (keepWorldPose) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        setLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    // Those the move hid stay out; those it showed came in as they were shown.
    for (SceneObject* o : tagged)
        if (o->activeInHierarchy_) scene_->listTagged(*o, o->tag.id());
}

SceneObject* SceneObject::findChild(const std::string& childName) const {
    for (auto& ch : children_) {
        if (ch->name == childName) return ch.get();
        if (auto* f = ch->findChild(childName)) return f;
    }
    return nullptr;
}

// The walk starts at the parent, so an object is not its own descendant.
bool SceneObject::isDescendantOf(const SceneObject* other) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Owner and storage are set first, so the scene receives a component already in place.
    if (scene_) scene_->enterComponent(*raw);
}

} // namespace eng
