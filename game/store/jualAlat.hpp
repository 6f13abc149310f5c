#pragma once
// A tool stand: pressed by the hand, it sells its tool once, remembers the
// purchase under the tool's preference key and disappears for good.
#include <string>

#include "engine/behaviour.hpp"

namespace game {

class jualAlat : public eng::BehaviourOf<jualAlat> {
public:
    std::string typeProduk;  ///< the tool's preference key; the mop stand holds "pel"
    float hargaProduk = 0;   ///< the tool's price
    bool cd = false;         ///< cool-down: presses are ignored while set

    /// A tool already owned: the stand removes itself at every later start.
    void onFirstFrame() override;
    /// Buys the tool; presses during the cool-down are ignored.
    void BuyProduk();
    void lagiCD();  ///< starts the cool-down
    void ready();   ///< ends the cool-down

private:
    bool owned() const;
};

} // namespace game
