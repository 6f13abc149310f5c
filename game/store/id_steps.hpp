#pragma once
// The id steps of a whole scene in one place: every product's look step and
// every name label's step run from here, instead of a call of the frame loop
// each (a busy shop holds hundreds of each, and almost every frame each of
// them finds its id as it was). A product's id tells this list when it
// changes (`noteChanged`), so a frame visits only the products and labels
// whose id changed, those still waiting for their first frame or to be shown,
// and the few labels of other things (shelves, PC goods, decorations), which
// are read every frame. When the scene showed, hid, created or destroyed
// anything every member is run again, as its step would find then; the list
// is gathered from the scene again whenever its tree changed, in the order
// the behaviours entered it. Its own object is made with the first product
// or label. Each step runs as the frame loop would run it: only for a shown,
// enabled behaviour whose first frame has run.
#include <cstdint>
#include <vector>

#include "engine/behaviour.hpp"

namespace game {

class Produk;
class LabelById;

/// Which round of its IdSteps a member was last listed in (0: none). A copy
/// of a member starts unlisted.
struct IdStepsMark {
    uint64_t round = 0;
    IdStepsMark() = default;
    IdStepsMark(const IdStepsMark&) {}
    IdStepsMark& operator=(const IdStepsMark&) { round = 0; return *this; }
};

class IdSteps : public eng::BehaviourOf<IdSteps> {
public:
    void onFrame() override;

    /// Makes the scene's list (on an object of its own) when there is none.
    static void ensureIn(eng::Scene& scene);
    /// The product's id (or its `enabled`) changed: its look and its object's
    /// label run at the next walk. Nothing for a template's product.
    static void noteChanged(Produk& product);

    /// How many members the last walk visited (for the tests and benchmarks).
    size_t visitedLastFrame() const { return visited_; }

private:
    void gather();
    void queueAll();
    void queue(Produk& p);
    void queue(LabelById& l);
    template <class T, class Holds, class Step>
    static void visit(std::vector<T*>& due, std::vector<T*>& scratch, Holds&& holds, Step&& step);

    std::vector<Produk*> products_;
    std::vector<LabelById*> labels_;
    std::vector<LabelById*> otherLabels_;   ///< labels not of products: read every frame
    // Members to visit at the next walk: changed, or not running when last
    // visited. Each is listed once (its mark holds the list's round); every
    // change of the tree starts a new round before any entry is read, so an
    // entry destroyed since it was listed is never touched.
    std::vector<Produk*> dueProducts_;
    std::vector<LabelById*> dueLabels_;
    std::vector<Produk*> productScratch_;   ///< the walk's own copies, kept for their room
    std::vector<LabelById*> labelScratch_;
    uint64_t round_ = 1;
    uint64_t gatheredAt_ = 0;   ///< the scene's structure version at the last gathering; 0: never
    uint64_t sweptAt_ = 0;      ///< the scene's activation version at the last full visit
    size_t visited_ = 0;
};

} // namespace game
