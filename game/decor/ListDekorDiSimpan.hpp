#pragma once
// The placement list and its stored form: compact JSON text, one object with
// the member "barang_dekor", an array of records whose six members keep the
// order of `Dekor`. Records are shared with the trackers of the placed copies;
// the list owns them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/decor/Dekor.hpp"

namespace game {

struct ListDekorDiSimpan {
    std::vector<std::shared_ptr<Dekor>> barang_dekor;  ///< in the order they were added

    /// How a stored text was taken in.
    enum class Read {
        Replaced,   ///< the stored list replaced `barang_dekor`
        NoList,     ///< empty text, or no "barang_dekor" member: nothing changed
        Malformed,  ///< not the stored form: nothing changed
    };

    /// The compact JSON text of the list.
    std::string toJson() const;
    /// Takes in a stored text. A record member that is missing reads 0; any
    /// value that is not a finite float where a number belongs is malformed.
    Read fromJson(std::string_view text);
    /// Drops the record (by identity), if it is in the list.
    void remove(const std::shared_ptr<Dekor>& record);
};

} // namespace game
