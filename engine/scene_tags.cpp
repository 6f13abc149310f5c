// The scene's lists of shown objects by tag, kept in the order of a depth
// first walk of the tree as tagged objects are shown, hidden, retagged,
// moved or destroyed, so that no search gathers them from the whole tree.
#include <algorithm>

#include "engine/scene.hpp"

namespace eng {

bool Scene::comesBefore(const SceneObject* a, const SceneObject* b) {
    // The chains from each up to its root, kept for the next call.
    static thread_local std::vector<const SceneObject*> upA, upB;
    upA.clear();
    upB.clear();
    for (const SceneObject* p = a; p; p = p->parent()) upA.push_back(p);
    for (const SceneObject* p = b; p; p = p->parent()) upB.push_back(p);
    size_t i = upA.size(), j = upB.size();
    while (i > 0 && j > 0 && upA[i - 1] == upB[j - 1]) { --i; --j; }
    if (i == 0) return j > 0;   // a is b or above it
    if (j == 0) return false;   // b is above a
    return upA[i - 1]->order_ < upB[j - 1]->order_;
}

void Scene::listTagged(SceneObject& o, uint32_t id) {
    if (id >= byTag_.size()) byTag_.resize(id + 1);
    std::vector<SceneObject*>& list = byTag_[id];
    // New things are mostly made last: they go to the end straight away.
    if (list.empty() || comesBefore(list.back(), &o)) {
        list.push_back(&o);
        return;
    }
    list.insert(std::upper_bound(list.begin(), list.end(), &o, comesBefore), &o);
}

void Scene::unlistTagged(SceneObject& o, uint32_t id) {
    if (id >= byTag_.size()) return;
    std::vector<SceneObject*>& list = byTag_[id];
    auto it = std::find(list.rbegin(), list.rend(), &o);
    if (it != list.rend()) list.erase(std::next(it).base());
}

Scene::TaggedList Scene::sharedWithTag(const std::string& tag) const {
    const uint32_t id = TagText::find(tag);
    auto make = [&] {
        const std::vector<SceneObject*> found = findWithTag(tag);
        return std::make_shared<const std::vector<Ref<SceneObject>>>(found.begin(), found.end());
    };
    // Untagged objects are not listed by tag: their search walks the tree each time.
    if (id == TagText::kNone || id == TagText::kUntagged) return make();
    if (id >= sharedByTag_.size()) sharedByTag_.resize(id + 1);
    SharedTagged& shared = sharedByTag_[id];
    if (shared.version != tagVersion_ || !shared.list) {
        shared.list = make();
        shared.version = tagVersion_;
    }
    return shared.list;
}

void Scene::unlistShownTags(SceneObject& top, std::vector<SceneObject*>& out) {
    if (!top.activeInHierarchy()) return;
    if (top.tag.id() != TagText::kUntagged) {
        unlistTagged(top, top.tag.id());
        out.push_back(&top);
    }
    for (auto& ch : top.children()) unlistShownTags(*ch, out);
}

} // namespace eng
