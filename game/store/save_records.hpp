#pragma once
// The record written for each saved thing: its id, world position and world
// Euler angles. One record class per kind, each built from a live thing; the
// class name is what the record file carries.
#include <array>
#include <string>

namespace game {

class Fish;
class Laptop1;
class PcSultan;
class Foto;
class Rak;
class Produk;
class Produk1;

struct PlacedRecord {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};   ///< Euler degrees
};

struct FishData : PlacedRecord {
    static constexpr const char* kClass = "FishData";
    explicit FishData(const Fish& f);
};
struct L1Data : PlacedRecord {
    static constexpr const char* kClass = "L1Data";
    explicit L1Data(const Laptop1& l);
};
struct PcSultanData : PlacedRecord {
    static constexpr const char* kClass = "PcSultanData";
    explicit PcSultanData(const PcSultan& p);
};
struct FotoData : PlacedRecord {
    static constexpr const char* kClass = "FotoData";
    explicit FotoData(const Foto& f);
};
struct RakData : PlacedRecord {
    static constexpr const char* kClass = "RakData";
    explicit RakData(const Rak& r);
};
struct ProdukData : PlacedRecord {
    static constexpr const char* kClass = "ProdukData";
    explicit ProdukData(const Produk& p);
};
struct ProdukData2 : PlacedRecord {
    static constexpr const char* kClass = "ProdukData2";
    explicit ProdukData2(const Produk1& p);
};

} // namespace game
