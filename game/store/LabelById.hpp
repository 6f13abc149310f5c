#pragma once
// Keeps the name and price label (`namaInfo`) of a thing whose kind is told
// by its id in step with that id: products, shelves and budget PC goods get
// their id from the seller or the save files after they are made, and a
// later id shows on the next frame.
#include <string>

#include "engine/behaviour.hpp"

namespace game {

class LabelById : public eng::BehaviourOf<LabelById> {
public:
    enum class Kind { Product, Shelf, BudgetPc, Decor };
    Kind kind = Kind::Product;   ///< which behaviour on the object holds the id

    void onFrame() override;

private:
    std::string idNow() const;
    void label(const std::string& id);
    std::string labelled_;
    bool done_ = false;
};

} // namespace game
