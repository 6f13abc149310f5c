#pragma once
// Looks by id: placeable things carry a decimal text id and show the look of
// that id from an array wired in their template. An id that is empty, not a
// number or without an entry shows nothing and never indexes out of range.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/scene_object.hpp"

namespace game {

/// The id read as a decimal whole number: digits only, nothing around them.
std::optional<int> idNumber(std::string_view id);

/// The id's number when the id is exactly one of the texts "lo" to "hi"
/// (so "07" or "+7" are not "7").
std::optional<int> idInRange(std::string_view id, int lo, int hi);

/// Shows looks[index] if that entry exists; never hides anything.
void showLook(const std::vector<eng::Ref<eng::SceneObject>>& looks, std::optional<int> index);

/// Gives the renderer materials[index] if both exist; otherwise changes nothing.
void applyMaterial(const eng::Ref<eng::MeshRenderer>& mesh,
                   const std::vector<std::shared_ptr<eng::Material>>& materials, std::optional<int> index);

/// Equal ids, compared in place: ids are a character or two, for which a
/// call to memcmp costs more than the compare (the look and label steps of
/// every product, shelf and piece run it every frame).
inline bool sameId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

/// What a look step last saw. Showing a look changes nothing while the id and
/// the looks array are the same and the scene has shown, hidden, created and
/// destroyed nothing since (its structure and activation versions hold), so
/// the step is skipped then; anything else runs it anew. A copy starts afresh.
/// The check is inline and reads the scene it noted: every product runs it
/// every frame.
class LookMemo {
public:
    LookMemo() = default;
    LookMemo(const LookMemo&) {}
    LookMemo& operator=(const LookMemo&) { *this = LookMemo(); return *this; }
    LookMemo& operator=(LookMemo&&) = default;

    /// Nothing the step reads changed since the last `note`.
    bool holds(const std::vector<eng::Ref<eng::SceneObject>>& looks, std::string_view id) const {
        return scene_ && holdsAt(scene_->structureVersion(), scene_->activationVersion(), looks, id);
    }
    /// The same with the scene's versions read by the caller (once for many memos).
    bool holdsAt(uint64_t structure, uint64_t activation, const std::vector<eng::Ref<eng::SceneObject>>& looks,
                 std::string_view id) const {
        return structure_ == structure && activation_ == activation && looks_ == looks.data() &&
               count_ == looks.size() && sameId(id_, id);
    }
    /// The step would change nothing although the scene changed since the
    /// last `note`: the same id and looks, and the look it showed (if the id
    /// names one that still lives) is still shown. It reads that one look.
    bool stillShows(const std::vector<eng::Ref<eng::SceneObject>>& looks, std::string_view id) const {
        if (!scene_ || looks_ != looks.data() || count_ != looks.size() || !sameId(id_, id)) return false;
        if (index_ < 0 || static_cast<size_t>(index_) >= count_) return true;
        const eng::SceneObject* look = looks[static_cast<size_t>(index_)].get();
        return !look || look->activeSelf();
    }
    /// Records what the step saw, right after it ran, with the index it showed.
    void note(const eng::Scene& scene, const std::vector<eng::Ref<eng::SceneObject>>& looks, std::string_view id,
              std::optional<int> index = std::nullopt);

private:
    std::string id_;
    const eng::Scene* scene_ = nullptr;   ///< none: never noted (and the versions 0, which no scene has)
    const void* looks_ = nullptr;
    size_t count_ = 0;
    int index_ = -1;   ///< the look shown; -1: none
    uint64_t structure_ = 0, activation_ = 0;
};

/// Shows looks[index] and notes what the step saw (the memo did not hold).
void showLookAnew(LookMemo& memo, const eng::Scene& scene, const std::vector<eng::Ref<eng::SceneObject>>& looks,
                  std::string_view id, std::optional<int> index);

/// showLook(looks, index(id)) unless the memo says it would change nothing;
/// `owner` is the behaviour whose step this is (its scene is asked only then).
template <class IndexOf>
void showLookOnChange(LookMemo& memo, const eng::Behaviour& owner, const std::vector<eng::Ref<eng::SceneObject>>& looks,
                      std::string_view id, IndexOf&& indexOf) {
    if (memo.holds(looks, id)) [[likely]]
        return;
    showLookAnew(memo, owner.world(), looks, id, indexOf(id));
}

} // namespace game
