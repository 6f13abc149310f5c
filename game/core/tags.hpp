#pragma once
// The tags that classify the game's scene objects, as named constants.
namespace game::tags {

inline constexpr const char* Player = "Player";        ///< the player's body
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* out = "out";              ///< a loose product, not for sale
inline constexpr const char* produk = "produk";        ///< a product on a shelf surface: for sale
inline constexpr const char* produkOut = "produkOut";  ///< a product carried by the hand
inline constexpr const char* rakProduk = "rakProduk";  ///< a shelf surface
inline constexpr const char* rak = "rak";              ///< a shelf
inline constexpr const char* kursi = "kursi";          ///< a chair
inline constexpr const char* rokok = "rokok";          ///< a cigarette pack
inline constexpr const char* barang = "barang";        ///< a product box
inline constexpr const char* dekor = "dekor";          ///< a decoration piece at rest
inline constexpr const char* dekorOut = "dekorOut";    ///< a decoration piece carried by the hand
inline constexpr const char* misi1 = "misi1";          ///< the first errand's item
inline constexpr const char* rambut = "rambut";        ///< a red hair item
inline constexpr const char* interaksi = "interaksi";  ///< a counter the hand presses
inline constexpr const char* lantai = "lantai";        ///< the shop floor
inline constexpr const char* tanah = "tanah";          ///< open ground
inline constexpr const char* tembok = "tembok";        ///< a wall
inline constexpr const char* pc = "pc";                ///< the shop computer's zone
inline constexpr const char* jualART = "jualART";      ///< the gacha zone
inline constexpr const char* judi = "judi";            ///< the gambling zone
inline constexpr const char* jualRak = "jualRak";      ///< the shelf-shop zone
inline constexpr const char* jualDekor = "jualDekor";  ///< the decoration-shop zone
inline constexpr const char* lagiJudi = "lagiJudi";    ///< set by the gambling marker
inline constexpr const char* pel = "pel";              ///< the broom
inline constexpr const char* lemparNasib = "lemparNasib";  ///< a ball-throw target
inline constexpr const char* pointLuar = "pointLuar";  ///< an outside waypoint
inline constexpr const char* cube = "cube";            ///< a turn-back volume for walkers
inline constexpr const char* topup = "topup";          ///< the top-up spot
inline constexpr const char* ff = "ff";                ///< a top-up customer waiting at the spot
inline constexpr const char* locRokok = "locRokok";    ///< the cigarette counter spot
inline constexpr const char* parkir = "parkir";        ///< the scooter's parking place

} // namespace game::tags
