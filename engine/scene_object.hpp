#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform,
// components and children. Children are owned by their parent; root objects
// are owned by the scene, template roots by their template.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/tag_text.hpp"

namespace eng {

class Scene;
class Component;

class SceneObject : public Entity {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Objects share blocks of memory of their own (engine/component_pool.hpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    std::string name;
    TagText tag{this};   ///< "Untagged" until written
    int layer = 0;   ///< 0..31, named by the scene's layer table

    // --- active state -------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    /// Shown: active itself and every parent active, and part of a live scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object (and so its subtree).
    void setActive(bool active);

    // --- transform ----------------------------------------------------------
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    // A write lists a watched object with its scene as changed (see Scene::changedObjects).
    void setLocalPosition(const Vec3& p) { localPosition_ = p; noteChanged(); }
    void setLocalRotation(const Quat& r) { localRotation_ = r; noteChanged(); }
    void setLocalScale(const Vec3& s) { localScale_ = s; noteChanged(); }

    Vec3 position() const;                 ///< world position
    Quat rotation() const;                 ///< world rotation
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& deg) { setRotation(quatFromEuler(deg)); }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& deg) { setLocalRotation(quatFromEuler(deg)); }
    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }
    /// Turns by Euler degrees about the object's own axes (or the world's).
    void rotate(const Vec3& deg, bool worldAxes = false);
    /// Turns so that forward points at `target`.
    void lookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));
    /// Point from this object's local space into the world.
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 lossyScale() const;

    // --- hierarchy ----------------------------------------------------------
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    size_t childCount() const { return children_.size(); }
    /// Moves under a new parent (or to the root with nullptr). With
    /// keepWorldPose the world position and rotation stay as they were.
    void setParent(SceneObject* newParent, bool keepWorldPose = true);
    /// First descendant (depth first) with this name, or nullptr.
    SceneObject* findChild(const std::string& childName) const;
    bool isDescendantOf(const SceneObject* other) const;

    // --- components ---------------------------------------------------------
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    /// Adds a component whose fields `wire` sets first, so that its creation
    /// step (which runs as it joins a shown live object) already sees them,
    /// as it does on a copy of a template.
    template <class T, class Wire>
    T* addWired(Wire&& wire) {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        std::forward<Wire>(wire)(*raw);
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// On this object or any descendant, depth first (hidden ones too when asked).
    template <class T>
    T* getInChildren(bool includeHidden = false) const {
        if (auto* t = get<T>()) return t;
        for (auto& ch : children_)
            if (includeHidden || ch->activeSelf())
                if (auto* t = ch->getInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeHidden = true) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeHidden || ch->activeSelf()) ch->getAllInChildren<T>(out, includeHidden);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void attach(std::unique_ptr<Component> c);

    /// The physics world's note on this object: as of its full sync `stamp`,
    /// records sit on the object or below it, and `records` names the
    /// world's list of those on the object and of its children that have
    /// records below them. `watched`: the object is
    /// listed as changed when written or shown or hidden; it stays set, as
    /// any new record comes with a full sync, which needs no list.
    struct PhysicsNote {
        uint64_t stamp = 0;
        uint32_t records = UINT32_MAX;
        bool watched = false;
    };
    mutable PhysicsNote physicsNote;

    /// The live scene this object belongs to, or nullptr (templates, detached).
    Scene* scene() const { return scene_; }
    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class Scene;
    friend class TagText;
    void noteTagChanged(uint32_t oldId);
    void refreshActive(bool parentActive);
    /// Marks the object as its parent's (or the scene's) last child: siblings
    /// are only ever appended, so their stamps rise in their order.
    void stampOrder();
    void noteChanged() {
        if (changeSlot_ == kUnlisted && physicsNote.watched && scene_) listChanged();
    }
    void listChanged();
    Vec3 parentPointToWorld(const Vec3& p) const;

    // Side by side, as the physics sync compares them in one go.
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    Scene* scene_ = nullptr;
    static constexpr uint32_t kUnlisted = UINT32_MAX;
    uint32_t changeSlot_ = kUnlisted;   ///< place in the scene's list of changed objects
    uint64_t order_ = 0;                ///< stampOrder(): its place among its siblings
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace eng
