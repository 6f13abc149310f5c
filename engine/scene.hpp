#pragma once
// The scene host: owns the live objects, the templates and the services, and
// runs the frame in one fixed order (Scene::frame; see docs/ARCHITECTURE.md).
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/application.hpp"
#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/frame_tap.hpp"
#include "engine/input.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "engine/time.hpp"
#include "engine/ui.hpp"

namespace eng {

class PhysicsWorld;
class NavigationWorld;

struct SceneOptions {
    uint64_t seed = 1;
    std::filesystem::path dataDir;   ///< persistent data folder; empty keeps everything in memory
    bool quietLog = false;
};

class Scene {
public:
    explicit Scene(SceneOptions options = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- services -------------------------------------------------------------
    Time& time() { return time_; }
    Random& random() { return random_; }
    PreferenceStore& prefs() { return *prefs_; }
    Input& input() { return input_; }
    Application& app() { return app_; }
    RenderSettings& renderSettings() { return render_; }
    ImmediateGui& gui() { return gui_; }
    PhysicsWorld& physics() { return *physics_; }
    NavigationWorld& navigation();
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    std::array<std::string, 32>& layerNames() { return layerNames_; }
    /// The layer's number, or -1 if no layer has that name.
    int layerByName(const std::string& name) const;

    // --- objects --------------------------------------------------------------
    /// A new, shown object in the live scene (under `parent` if given).
    SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
    /// A new template: an object tree outside the live scene.
    SceneObject* createTemplate(const std::string& name);
    /// Copies an object tree (a template or a live object) into the live scene
    /// at a world position and rotation. References into the copied tree point
    /// at the copy's own objects; all others stay.
    SceneObject* instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);
    SceneObject* instantiate(const SceneObject& source) {
        return instantiate(source, source.position(), source.rotation());
    }
    /// Destroys an object with its children at the end of the frame.
    void destroy(SceneObject* obj);
    void destroy(Ref<SceneObject> obj) { destroy(obj.get()); }

    // --- finding --------------------------------------------------------------
    /// Every shown object with this tag, in creation order.
    std::vector<SceneObject*> findWithTag(const std::string& tag) const;
    SceneObject* findFirstWithTag(const std::string& tag) const;
    /// What findWithTag finds, as checked references, made once per change
    /// of taggedVersion() and shared by every caller until the next: walkers
    /// keep the array of their last search, and hundreds of them searching
    /// among the same thousands of goods share one copy instead of each
    /// copying the list at every search.
    using TaggedList = std::shared_ptr<const std::vector<Ref<SceneObject>>>;
    TaggedList sharedWithTag(const std::string& tag) const;
    /// The first live object with this name (shown or hidden when asked).
    SceneObject* findByName(const std::string& name, bool includeHidden = false) const;
    /// The single (first) shown, enabled instance of a behaviour type.
    template <class T>
    T* findFirst() const {
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return nullptr;
        for (Behaviour* b : it->second)
            if (b && b->object()->activeInHierarchy()) return static_cast<T*>(b);
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll(bool includeHidden = false) const {
        std::vector<T*> out;
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return out;
        for (Behaviour* b : it->second)
            if (b && (includeHidden || b->object()->activeInHierarchy())) out.push_back(static_cast<T*>(b));
        return out;
    }
    Behaviour* findFirstOfType(std::type_index type) const;
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    /// Changes whenever the live hierarchy or its set of components changes
    /// (objects created, copied, re-parented or destroyed, components added),
    /// so that systems can cache what they derive from the tree.
    uint64_t structureVersion() const { return structureVersion_; }
    void noteStructureChange() { ++structureVersion_; }
    /// Changes whenever a watched object (see changedObjects) is re-parented:
    /// the only change of the tree the physics world derives anything from
    /// beyond its own components coming and going, which it registers itself.
    uint64_t watchedStructureVersion() const { return watchedStructureVersion_; }
    /// Changes whenever a live object is shown or hidden (its
    /// activeInHierarchy changes), for the same kind of caching.
    uint64_t activationVersion() const { return activationVersion_; }
    /// Changes whenever what a tag search can find may change: a shown object
    /// with a tag comes, goes, moves in the tree or is retagged, or a shown
    /// object's tag is written. Other changes of the tree leave it, so a
    /// search's answer cached at one value holds until the next.
    uint64_t taggedVersion() const { return tagVersion_; }
    /// The watched live objects (those the physics world notes records on or
    /// below) whose local transform was written or that were shown or hidden
    /// since the list was last cleared, each once; a destroyed one leaves a
    /// nullptr. Writes also change every descendant's world pose. The
    /// physics world takes the list at each of its syncs.
    const std::vector<SceneObject*>& changedObjects() const { return changed_; }
    void clearChangedObjects();
    /// Every live object, depth first (for tools and the console).
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;

    // --- the frame ------------------------------------------------------------
    /// Runs one frame of `seconds` real time (scaled by the time scale).
    void frame(double seconds);
    /// The same with the frame's real duration in ticks.
    void frameTicks(int64_t realTicks);
    /// The application-quit steps, then the preference store is written.
    void quit();
    /// Front ends can draw between the interface step and destruction.
    std::function<void()> onInterfaceStep;
    /// A recorder or a replay watching every frame (none: nullptr).
    void setFrameTap(FrameTap* tap) { tap_ = tap; }

    // --- sound ----------------------------------------------------------------
    void notePlay(const AudioSource& src);
    /// Every sound played since the last drain (the front end voices them);
    /// at most the latest kPendingSounds wait.
    std::vector<SoundEvent> drainSounds();
    /// How many sounds have been played since the scene began.
    uint64_t soundsPlayed() const { return soundLogStart_ + soundLog_.size(); }
    /// The sounds played from number `index` on (the latest kSoundLog are kept).
    std::vector<SoundEvent> soundsSince(uint64_t index) const;
    /// A looping source began to play; it is held while it plays.
    void noteLoop(AudioSource& src);
    /// The looping sources playing now on shown objects, in the order they began.
    std::vector<HeldSound> heldSounds();
    uint64_t nextPlayId() { return nextPlayId_++; }
    static constexpr size_t kPendingSounds = 256, kSoundLog = 1024;

private:
    friend class Behaviour;
    friend class SceneObject;

    struct SequenceEntry {
        uint64_t id;
        Behaviour* owner;
        Sequence::Handle handle;
        int64_t wakeTick;
        int64_t wakeFrame;
        bool dead;
    };
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::function<void()> fn;
        int64_t dueTick;
        int64_t setFrame;
    };

    using EntityMap = std::unordered_map<const Entity*, Entity*>;
    static std::unique_ptr<SceneObject> cloneTree(const SceneObject& src, EntityMap& map);
    void enterScene(SceneObject& obj);
    void registerComponent(Component& c);
    void enterComponent(Component& c);
    void onActivated(Behaviour& b);
    void onDeactivated(Behaviour& b);
    void sweepDestroyed();
    /// Every shown live object, depth first: the order tag and name searches
    /// visit them in. Kept until the tree or a shown state changes, so that
    /// the many searches between two such changes read a flat list instead
    /// of walking the tree and its hidden branches each time.
    const std::vector<SceneObject*>& shownObjects() const;
    /// The shown objects with the tag of this number, in the order of
    /// shownObjects(). Each list is kept up to date as tagged objects are
    /// shown, hidden, retagged, moved or destroyed (engine/scene_tags.cpp),
    /// never gathered from the whole tree. Untagged objects, most of them,
    /// are not listed.
    const std::vector<SceneObject*>& shownWithTag(uint32_t tagId) const;
    /// A shown object took the tag `id` (not Untagged): into that list, in order.
    void listTagged(SceneObject& o, uint32_t id);
    /// Out of the list of tag `id`, if there.
    void unlistTagged(SceneObject& o, uint32_t id);
    /// Every shown tagged object of a subtree out of its list, each noted in `out`.
    void unlistShownTags(SceneObject& top, std::vector<SceneObject*>& out);
    /// Whether `a` comes before `b` in a depth first walk of the live tree:
    /// below the last ancestor they share, the earlier attached sibling.
    static bool comesBefore(const SceneObject* a, const SceneObject* b);
    void runFirstFrames();
    void runPhysics();
    void runDelayedCalls();
    void runSequences();
    /// Calls `fn` on each behaviour of the list whose run bits, masked, are
    /// `want`, reading only the list and the run table for the others.
    template <class Fn>
    void dispatch(std::vector<uint32_t>& list, uint8_t mask, uint8_t want, Fn&& fn);
    void compactLists();

    // The run table: every behaviour in the live scene has a slot, the frame
    // loop's lists name slots, and a byte per slot mirrors what the loop asks
    // of its behaviour (shown, first frame run, enabled, per-frame step at
    // rest), so that passing over one that does not run reads nothing of it.
    // A destroyed behaviour's slot is free again once the lists are compacted.
    enum RunBits : uint8_t { kRunShown = 1, kRunStarted = 2, kRunEnabled = 4, kRunResting = 8 };
    static constexpr uint8_t kRuns = kRunShown | kRunStarted | kRunEnabled;
    uint32_t takeSlot(Behaviour& b);
    void endSlot(Behaviour& b);
    void noteRunState(const Behaviour& b);
    /// The slot's per-frame step rests until `frame` (none: -1); one due
    /// now or before does not rest.
    void restStep(uint32_t slot, int64_t frame);
    void wakeStep(uint32_t slot) {
        runBits_[slot] &= static_cast<uint8_t>(~kRunResting);
        slotWake_[slot] = -1;
    }
    void wakeDueSteps();

    SequenceHandle startSequence(Behaviour& owner, Sequence s);
    void stopSequence(Behaviour& owner, SequenceHandle h);
    void stopSequencesOf(Behaviour& owner);
    bool sequenceRunning(SequenceHandle h) const;
    void resume(SequenceEntry& e);
    void invoke(Behaviour& owner, std::function<void()> fn, float seconds);
    void cancelInvokes(Behaviour& owner);

    SceneOptions options_;
    Time time_;
    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    Input input_;
    FrameTap* tap_ = nullptr;
    Application app_;
    RenderSettings render_;
    ImmediateGui gui_;
    std::array<std::string, 32> layerNames_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    std::vector<Ref<SceneObject>> destroyQueue_;

    std::vector<uint32_t> frameList_, afterFrameList_, physicsList_, interfaceList_, quitList_;   ///< slots
    std::vector<uint8_t> runBits_;          ///< by slot
    std::vector<Behaviour*> slotOwner_;     ///< by slot; nullptr: free or ended
    std::vector<int64_t> slotWake_;         ///< by slot: the frame a resting step is woken for; -1: none
    std::vector<uint32_t> freeSlots_, endedSlots_;
    struct StepWake {
        int64_t frame;
        uint32_t slot;
    };
    /// The timed wakes, in buckets by their frame modulo the ring's size:
    /// a frame reads only its own bucket, whose entries of later laps stay.
    static constexpr size_t kWakeRing = 64;
    std::array<std::vector<StepWake>, kWakeRing> stepWakes_;
    std::unordered_map<std::type_index, std::vector<Behaviour*>> byType_;
    std::vector<Ref<Behaviour>> startQueue_;
    bool listsDirty_ = false;

    std::vector<SequenceEntry> sequences_;   ///< in the order they started (by id)
    // The waits of the suspended sequences, so that a frame visits only the
    // due ones: those waiting a frame, and the timed ones by wake time (a
    // min-heap of wake tick and id). An id whose sequence stopped meanwhile
    // is passed over when it comes up.
    struct SequenceTimer {
        int64_t wakeTick;
        uint64_t id;
    };
    std::vector<uint64_t> frameWaits_;
    std::vector<SequenceTimer> timers_;
    std::vector<uint64_t> dueSequences_;   ///< the walk's own list, kept for its room
    bool sequencesEnded_ = false;          ///< entries to drop after the walk
    SequenceEntry* findSequence(uint64_t id);
    uint64_t nextSequenceId_ = 1;
    uint64_t runningSequence_ = 0;
    std::vector<DelayedCall> delayed_;

    std::vector<SoundEvent> sounds_;
    std::deque<SoundEvent> soundLog_;
    uint64_t soundLogStart_ = 0;   ///< the number of soundLog_.front()
    std::vector<Ref<AudioSource>> loops_;
    uint64_t nextPlayId_ = 1;
    uint64_t structureVersion_ = 1;
    uint64_t activationVersion_ = 1;
    uint64_t watchedStructureVersion_ = 1;
    std::vector<SceneObject*> changed_;
    mutable std::vector<SceneObject*> shown_;
    mutable uint64_t shownStructure_ = 0, shownActivation_ = 0;   ///< versions `shown_` was gathered at
    uint64_t tagVersion_ = 1;                       ///< taggedVersion()
    std::vector<std::vector<SceneObject*>> byTag_;  ///< shownWithTag(), by tag number
    struct SharedTagged {
        uint64_t version = 0;   ///< taggedVersion() when made; 0: never
        TaggedList list;
    };
    mutable std::vector<SharedTagged> sharedByTag_;  ///< sharedWithTag(), by tag number

    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
};

} // namespace eng
