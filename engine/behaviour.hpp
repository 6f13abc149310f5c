#pragma once
// Behaviours: the game's logic attached to scene objects. The scene calls
// each step at its fixed moment of the frame (see docs/ARCHITECTURE.md).
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/component.hpp"
#include "engine/sequence.hpp"

namespace eng {

class Random;
class PreferenceStore;
class Input;
class Application;
class Time;

/// Which call moments a behaviour type actually overrides; the scene keeps
/// one list per moment so that empty steps cost nothing.
enum HookBits : uint32_t {
    kHookFrame = 1u << 0,
    kHookAfterFrame = 1u << 1,
    kHookPhysics = 1u << 2,
    kHookInterface = 1u << 3,
    kHookQuit = 1u << 4,
    kHookTriggerEnter = 1u << 5,
    kHookTriggerStay = 1u << 6,
    kHookTriggerLeave = 1u << 7,
    kHookContactBegin = 1u << 8,
    kHookContactEnd = 1u << 9,
    /// Every event step: what a behaviour made without BehaviourOf is assumed to hear.
    kHookEvents = kHookTriggerEnter | kHookTriggerStay | kHookTriggerLeave | kHookContactBegin | kHookContactEnd,
};

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }

    // --- call moments ---------------------------------------------------------
    virtual void onCreate() {}        ///< creation, or first show of an object created hidden
    virtual void onFirstFrame() {}    ///< once, in the first frame the object is shown
    virtual void onFrame() {}         ///< every frame
    virtual void onAfterFrame() {}    ///< after every frame's updates
    virtual void onPhysicsStep() {}   ///< every physics step
    virtual void onTriggerEnter(SceneObject&) {}
    virtual void onTriggerStay(SceneObject&) {}
    virtual void onTriggerLeave(SceneObject&) {}
    virtual void onContactBegin(SceneObject&) {}
    virtual void onContactEnd(SceneObject&) {}
    virtual void onDestroy() {}
    virtual void onQuit() {}          ///< application quit
    virtual void onInterface() {}     ///< immediate-mode interface drawing

    // --- timed sequences ------------------------------------------------------
    /// Starts a sequence now: it runs up to its first wait before this returns.
    SequenceHandle startSequence(Sequence s);
    void stopSequence(SequenceHandle h);
    void stopAllSequences();
    bool sequenceRunning(SequenceHandle h) const;

    // --- delayed calls --------------------------------------------------------
    /// Runs the named operation of this behaviour once after `seconds` of game time.
    void invoke(const std::string& operation, float seconds);
    void invoke(std::function<void()> fn, float seconds);
    void cancelInvokes();

    // --- shortcuts to the scene's services ------------------------------------
    Scene& world() const { return *scene(); }
    Time& time() const;
    Random& random() const;
    PreferenceStore& prefs() const;
    Input& input() const;
    Application& app() const;

    /// Shown and enabled: the object is shown and this behaviour is enabled.
    bool isActiveAndEnabled() const;
    /// Its first frame has run.
    bool hasStarted() const { return life_.started; }
    /// Name under which the type's operations are registered, or empty.
    std::string typeName() const;

    uint32_t hooks() const { return hooks_; }

    // --- a per-frame step with nothing to do -------------------------------------
    /// The per-frame step has nothing to do until it is woken: the frame loop
    /// passes over it without reading the behaviour. Its other steps, its
    /// events and its sequences go on. A behaviour rests only where its step
    /// would change nothing, and whatever gives it work wakes it first.
    void restFrameStep();
    /// The same until the frame of that count (Time::frameCount), whose
    /// per-frame step it gets.
    void restFrameStepUntil(int64_t frame);
    /// The per-frame step runs again from the frame loop's next pass over it
    /// (this frame's, if the loop has not passed it yet).
    void wakeFrameStep();
    bool frameStepResting() const;

protected:
    uint32_t hooks_ = kHookEvents;

private:
    friend class Scene;
    friend class SceneObject;
    friend void noteSettingChanged(Component& owner);
    /// Where the behaviour stands in its life. A copy (of a template or of a
    /// live object) is a new behaviour: it starts fresh, so its creation and
    /// first-frame steps run when it enters the scene, and an assignment keeps
    /// the target's own life.
    struct Life {
        static constexpr uint32_t kNoSlot = UINT32_MAX;
        uint32_t slot = kNoSlot;   ///< its place in the scene's run table (Scene::runBits_)
        bool shown = false;   ///< the object's activeInHierarchy, kept here for the frame loop
        bool created = false;
        bool started = false;
        bool destroyed = false;
        bool queuedForStart = false;
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
    };
    Life life_;
    /// Tells the scene's run table what the frame loop asks of this behaviour.
    void noteRunState();
};

/// Base of every game behaviour: gives it its copy operation and records
/// which call moments the type overrides.
template <class Derived, class Base = Behaviour>
class BehaviourOf : public Base {
public:
    BehaviourOf() { this->hooks_ = detectHooks(); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    static uint32_t detectHooks() {
        uint32_t h = 0;
        if (!std::is_same_v<decltype(&Derived::onFrame), void (Behaviour::*)()>) h |= kHookFrame;
        if (!std::is_same_v<decltype(&Derived::onAfterFrame), void (Behaviour::*)()>) h |= kHookAfterFrame;
        if (!std::is_same_v<decltype(&Derived::onPhysicsStep), void (Behaviour::*)()>) h |= kHookPhysics;
        if (!std::is_same_v<decltype(&Derived::onInterface), void (Behaviour::*)()>) h |= kHookInterface;
        if (!std::is_same_v<decltype(&Derived::onQuit), void (Behaviour::*)()>) h |= kHookQuit;
        using Event = void (Behaviour::*)(SceneObject&);
        if (!std::is_same_v<decltype(&Derived::onTriggerEnter), Event>) h |= kHookTriggerEnter;
        if (!std::is_same_v<decltype(&Derived::onTriggerStay), Event>) h |= kHookTriggerStay;
        if (!std::is_same_v<decltype(&Derived::onTriggerLeave), Event>) h |= kHookTriggerLeave;
        if (!std::is_same_v<decltype(&Derived::onContactBegin), Event>) h |= kHookContactBegin;
        if (!std::is_same_v<decltype(&Derived::onContactEnd), Event>) h |= kHookContactEnd;
        return h;
    }
};

} // namespace eng
