/*
 * Turns the placement list into JSON text and back, with one table of member names and fields
 * serving both directions. Reading fills a separate list and puts it in place only after the whole
 * text has passed, so a rejected text leaves the current records untouched.
 */
#include "game/decor/ListDekorDiSimpan.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;   // members keep the order they are written in

struct Member {
    const char* name;
    float Dekor::*field;
};
// Writing follows this order, and reading looks members up by these names, so renaming one makes
// older texts read 0 for it.
constexpr std::array<Member, 6> kMembers{{
    {"transformx", &Dekor::transformx}, {"transformy", &Dekor::transformy}, {"transformz", &Dekor::transformz},
    {"rotationx", &Dekor::rotationx},   {"rotationy", &Dekor::rotationy},   {"rotationz", &Dekor::rotationz},
}};

/// The float as the double of its shortest decimal, so 0.1f is written "0.1".
double asDecimal(float f) {
    // Widening the float directly would write 0.1f as 0.10000000149011612; going through its
    // shortest text gives 0.1.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

/// A number member as a float; none when it is not a number or leaves the float range.
std::optional<float> readNumber(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Checked before the cast because a double outside the float range, such as 1e39, has no
    // defined conversion.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

} // namespace

std::string ListDekorDiSimpan::toJson() const {
    Json records = Json::array();
    for (const auto& r : barang_dekor) {
        Json record = Json::object();
        // A null entry is written as six zeros, so the array keeps one record per entry.
        for (const Member& m : kMembers) record[m.name] = asDecimal(r ? (*r).*m.field : 0.0f);
        records.push_back(std::move(record));
    }
    Json root = Json::object();
    root["barang_dekor"] = std::move(records);
    return root.dump();
}

ListDekorDiSimpan::Read ListDekorDiSimpan::fromJson(std::string_view text) {
    if (text.empty()) return Read::NoList;
    // The false turns exceptions off; bad text comes back as a discarded value instead.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Read::Malformed;
    auto list = root.find("barang_dekor");
    if (list == root.end() || list->is_null()) return Read::NoList;
    if (!list->is_array()) return Read::Malformed;
    std::vector<std::shared_ptr<Dekor>> read;
    read.reserve(list->size());
    for (const Json& item : *list) {
        if (!item.is_object()) return Read::Malformed;
        auto record = std::make_shared<Dekor>();
        for (const Member& m : kMembers) {
            auto v = item.find(m.name);
            if (v == item.end()) continue;   // a missing member reads 0
            auto n = readNumber(*v);
            if (!n) return Read::Malformed;
            (*record).*m.field = *n;
        }
        read.push_back(std::move(record));
    }
    // Trackers of earlier records still share those, but they are no longer in the list.
    barang_dekor = std::move(read);
    return Read::Replaced;
}

void ListDekorDiSimpan::remove(const std::shared_ptr<Dekor>& record) {
    // Compares pointers, so two records with equal places stay distinct.
    auto it = std::find(barang_dekor.begin(), barang_dekor.end(), record);
    if (it != barang_dekor.end()) barang_dekor.erase(it);
}

} // namespace game
