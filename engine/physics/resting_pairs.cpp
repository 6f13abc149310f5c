/*
 * Keeps touching pairs in one dense array, with an index from each collision object to the slots
 * of its pairs. Pairs leave singly through takeSlots and removeAt, which close each gap with the
 * last pair and correct the index. The slots to go are gathered in taking_ first, because removal
 * edits the index.
 */
#include "engine/physics/bullet_world.hpp"

namespace eng::physics {

void RestingPairs::add(const TouchPair& p) {
    const auto slot = static_cast<uint32_t>(pairs_.size());
    pairs_.push_back(p);
    of_[p.objects[0]].push_back(slot);
    of_[p.objects[1]].push_back(slot);
}

void RestingPairs::takeAll(std::vector<TouchPair>& out) {
    out.insert(out.end(), pairs_.begin(), pairs_.end());
    pairs_.clear();
    of_.clear();
}

void RestingPairs::forget(const ColliderRecord& c) {
    taking_.clear();
    // The index goes by collision object, not by collider, so every pair is looked at.
    for (uint32_t slot = 0; slot < pairs_.size(); ++slot)
        if (pairs_[slot].a == &c || pairs_[slot].b == &c) taking_.push_back(slot);
    if (taking_.empty()) return;
    std::vector<TouchPair> dropped;
    takeSlots(dropped);
}

void RestingPairs::takeSlots(std::vector<TouchPair>& out) {
    // With slots 1 and 3 of four leaving, 3 is popped first, then the pair in 2 fills 1.
    std::sort(taking_.begin(), taking_.end(), [](uint32_t x, uint32_t y) { return x > y; });
    for (uint32_t slot : taking_) {
        out.push_back(pairs_[slot]);
        removeAt(slot);
    }
}

void RestingPairs::removeAt(uint32_t slot) {
    const TouchPair gone = pairs_[slot];
    unlink(gone.objects[0], slot);
    unlink(gone.objects[1], slot);
    const auto last = static_cast<uint32_t>(pairs_.size() - 1);
    if (slot != last) {
        pairs_[slot] = pairs_[last];
        // Both objects of the moved pair still list its old slot.
        relink(pairs_[slot].objects[0], last, slot);
        relink(pairs_[slot].objects[1], last, slot);
    }
    pairs_.pop_back();
}

void RestingPairs::unlink(const btCollisionObject* obj, uint32_t slot) {
    auto found = of_.find(obj);
    if (found == of_.end()) return;
    std::vector<uint32_t>& slots = found->second;
    if (auto at = std::find(slots.begin(), slots.end(), slot); at != slots.end()) {
        *at = slots.back();
        slots.pop_back();
    }
    if (slots.empty()) of_.erase(found);
}

void RestingPairs::relink(const btCollisionObject* obj, uint32_t from, uint32_t to) {
    std::vector<uint32_t>& slots = of_[obj];
    std::replace(slots.begin(), slots.end(), from, to);
}

} // namespace eng::physics
