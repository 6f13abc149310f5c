#pragma once
// Components: the parts a scene object is made of. Every component can be
// copied with its object when a template is copied.
#include <cstddef>
#include <memory>
#include <new>

#include "engine/ref.hpp"
#include "engine/setting.hpp"

namespace eng {

class SceneObject;
class Scene;

class Component : public Entity {
public:
    ~Component() override = default;

    /// A disabled collider leaves the physics world; a disabled behaviour gets no steps.
    Setting<bool> enabled{this, true};

    SceneObject* object() const { return owner_; }
    /// The live scene, or nullptr while the owner is a template.
    Scene* scene() const;

    virtual std::unique_ptr<Component> clone() const = 0;
    /// The component became part of a live scene (its object was created in
    /// or copied into it).
    virtual void onEnterScene(Scene&) {}
    /// The component leaves the live scene for good (end-of-frame destruction).
    virtual void onLeaveScene(Scene&) {}
    /// One of its Setting values (`enabled` among them) took a new value.
    virtual void onSettingChanged() {}

    /// What carries the colliders on its object and below: the physics world
    /// looks for it up the tree at every change of the tree, so the kind is
    /// told by a byte rather than a type test per component.
    enum class MoverKind : unsigned char { None, Body, Character };
    MoverKind moverKind() const { return moverKind_; }

    // Components of one size share blocks of memory, so that the loops over
    // them walk memory in order (engine/component_pool.hpp).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size) noexcept;
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

protected:
    MoverKind moverKind_ = MoverKind::None;
    bool isBehaviour_ = false;   ///< a Behaviour: its `enabled` is mirrored in the scene's run table

private:
    friend class SceneObject;
    friend class Scene;
    friend void noteSettingChanged(Component& owner);
    SceneObject* owner_ = nullptr;
};

/// Gives a component type its copy operation.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace eng
