#pragma once
// Checked references to scene things. A Ref compares equal to none once the
// thing it names has been destroyed, so no raw pointer outlives its target.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/component_pool.hpp"

namespace eng {

/// Life tokens come from shared blocks (engine/component_pool.hpp): every
/// check of a Ref reads one, and those of things made together then lie
/// together instead of among the things' names and lists.
template <class T>
struct LifeAllocator {
    using value_type = T;
    LifeAllocator() = default;
    template <class U>
    LifeAllocator(const LifeAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(object_pool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { object_pool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const LifeAllocator<U>&) const { return true; }
};

inline std::shared_ptr<char> newLife() { return std::allocate_shared<char>(LifeAllocator<char>{}, 0); }

/// Base of everything a Ref can name: scene objects and components.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) : life_(newLife()) {}   // a copy is a new thing
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity() = default;

    /// Ends every Ref to this thing (called when it is finally destroyed).
    void endLife() { life_.reset(); }
    const std::shared_ptr<char>& life() const { return life_; }

private:
    std::shared_ptr<char> life_ = newLife();
};

class RefBase;

/// While a template is copied, every Ref copied into the new tree is noted
/// here so that references into the template's own tree can be remapped.
struct RefFixups {
    std::vector<RefBase*> refs;
    static RefFixups*& active() { static thread_local RefFixups* current = nullptr; return current; }
};

class RefBase {
public:
    RefBase() = default;
    RefBase(Entity* e) { set(e); }
    RefBase(const RefBase& o) : ent_(o.ent_), life_(o.life_) { note(); }
    RefBase& operator=(const RefBase& o) { ent_ = o.ent_; life_ = o.life_; note(); return *this; }
    ~RefBase() {
        // A temporary that dies while a template is copied must not be remapped.
        if (auto* f = RefFixups::active())
            for (size_t i = f->refs.size(); i-- > 0;)
                if (f->refs[i] == this) { f->refs.erase(f->refs.begin() + static_cast<long>(i)); break; }
    }

    Entity* entity() const { return life_.expired() ? nullptr : ent_; }
    void set(Entity* e) {
        ent_ = e;
        life_ = e ? std::weak_ptr<char>(e->life()) : std::weak_ptr<char>();
    }

private:
    void note() { if (auto* f = RefFixups::active()) f->refs.push_back(this); }
    Entity* ent_ = nullptr;
    std::weak_ptr<char> life_;
};

/// A reference to a scene object or component of type T.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    Ref& operator=(T* p) { set(p); return *this; }
    Ref& operator=(std::nullptr_t) { set(nullptr); return *this; }

    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
};

} // namespace eng
