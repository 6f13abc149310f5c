#pragma once
// Keeps the name and price label (`namaInfo`) of a thing whose kind is told
// by its id in step with that id: products, shelves and budget PC goods get
// their id from the seller or the save files after they are made, and a
// later id shows on the next frame.
#include <cstdint>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/scene.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/id_steps.hpp"

namespace game {

class LabelById : public eng::BehaviourOf<LabelById> {
public:
    enum class Kind { Product, Shelf, BudgetPc, Decor };
    Kind kind = Kind::Product;   ///< which behaviour on the object holds the id

    void onCreate() override;
    /// Run by IdSteps (with the scene's structure version read once for all)
    /// when a product's id changed or the scene changed, and every frame for
    /// the labels of other things: labels the thing anew unless `labelHolds`
    /// (the holder and its id are as they were). Inline: it mostly finds the
    /// id as it was.
    bool labelHolds(uint64_t structure) const {
        return done_ && holder_.scene && holder_.kind == kind && (holder_.id || holder_.structure == structure) &&
               sameId(holder_.id ? std::string_view(*holder_.id) : std::string_view(), labelled_);
    }
    void labelStep(uint64_t structure) {
        if (!labelHolds(structure)) relabel();
    }

private:
    friend class IdSteps;
    IdStepsMark idStepsMark_;
    void relabel();
    /// The id as its holder has it now (empty without a holder).
    const std::string& idNow();
    const std::string* findIdHolder() const;
    void label(const std::string& id);
    std::string labelled_;
    bool done_ = false;

    /// The holder's id field as found at a structure version of the scene.
    /// Components come only with the tree and go only with their object, and
    /// the first of a kind stays the first, so a holder once found is kept;
    /// without one it is looked for again when the tree changed. A copy
    /// looks for its own.
    struct Holder {
        const std::string* id = nullptr;
        const eng::Scene* scene = nullptr;   ///< where it was looked for; none: not yet
        uint64_t structure = 0;
        Kind kind = Kind::Product;           ///< the kind it was looked for as
        Holder() = default;
        Holder(const Holder&) {}
        Holder& operator=(const Holder&) { *this = Holder(); return *this; }
        Holder& operator=(Holder&&) = default;
    };
    Holder holder_;
};

} // namespace game
