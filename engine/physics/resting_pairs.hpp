#pragma once
// Touching pairs at rest: solid pairs of a shop's sleeping goods on their
// boards, whose manifolds no step tests while neither side is awake. Kept
// out of the list every step merges, so that a step reads only the pairs
// near something awake; each object knows its resting pairs, so a side that
// wakes, or loses a manifold, takes just its own back. A resting pair makes
// no event (a held solid pair makes none), so the set needs no order.
// Private to engine/physics.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng::physics {

struct ColliderRecord;

class RestingPairs {
public:
    size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    /// In no order.
    const std::vector<TouchPair>& all() const { return pairs_; }

    void add(const TouchPair& p);
    /// Moves every resting pair of `obj` to `out`.
    void takeOf(const btCollisionObject* obj, std::vector<TouchPair>& out) {
        takeOfIf(obj, out, [](const TouchPair&) { return true; });
    }
    /// Moves the resting pairs of `obj` for which `gone` holds to `out`.
    template <class Gone>
    void takeOfIf(const btCollisionObject* obj, std::vector<TouchPair>& out, Gone gone) {
        auto found = of_.find(obj);
        if (found == of_.end()) return;
        taking_.clear();
        for (uint32_t slot : found->second)
            if (gone(pairs_[slot])) taking_.push_back(slot);
        takeSlots(out);
    }
    /// Moves every pair to `out`.
    void takeAll(std::vector<TouchPair>& out);
    /// Drops the pairs of this collider, without events.
    void forget(const ColliderRecord& c);

private:
    /// Moves the pairs in `taking_` to `out`, highest slot first, so that
    /// the pair moved into a freed slot is never one still to go.
    void takeSlots(std::vector<TouchPair>& out);
    void removeAt(uint32_t slot);
    void unlink(const btCollisionObject* obj, uint32_t slot);
    void relink(const btCollisionObject* obj, uint32_t from, uint32_t to);

    std::vector<TouchPair> pairs_;
    /// The slots of each object's pairs in `pairs_`; only looked up, never walked.
    std::unordered_map<const btCollisionObject*, std::vector<uint32_t>> of_;
    std::vector<uint32_t> taking_;
};

} // namespace eng::physics
