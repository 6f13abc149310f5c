#pragma once
// Every key the game keeps in the preference store, as named constants, so
// that no code spells a key by hand. A missing key reads 0 or the empty text;
// flags are floats compared with exactly 1.
#include <array>

namespace game {

namespace keys {
inline constexpr const char* duit = "duit";                 ///< money balance (float)
inline constexpr const char* Day = "Day";                   ///< day counter (integer)
inline constexpr const char* dekorlokasi = "dekorlokasi";   ///< decoration placements, JSON text (string)
inline constexpr const char* toko = "toko";                 ///< 1 the shop is open, 0 closed
inline constexpr const char* lantai = "lantai";             ///< chosen floor finish 1..5, 0 none
inline constexpr const char* pel = "pel";                   ///< the mop has been bought
inline constexpr const char* segel = "segel";               ///< the gang has sealed the shop
inline constexpr const char* penjaga = "penjaga";           ///< the shop guard is hired
inline constexpr const char* newuser = "newuser";           ///< the first-play gift was given
inline constexpr const char* bonus = "bonus";               ///< the update gift was given
inline constexpr const char* PP = "PP";                     ///< the privacy notice was accepted
inline constexpr const char* misi1 = "misi1";               ///< first errand done
inline constexpr const char* misiSulap = "misiSulap";       ///< magician errand done
inline constexpr const char* singa = "singa";               ///< lion statue handed over
inline constexpr const char* rumahAngker = "rumahAngker";   ///< the boss waits at the haunted house
inline constexpr const char* bocil = "bocil";               ///< first gang talk done
inline constexpr const char* BocilSD = "BocilSD";           ///< ending talk done
inline constexpr const char* coomingsoon6 = "coomingsoon6"; ///< the two leaders wait in front of the shop
inline constexpr const char* tarno1 = "tarno1";             ///< the invitation step is open
inline constexpr const char* tarno2 = "tarno2";             ///< the boss waits in front of the shop
inline constexpr const char* tarno3 = "tarno3";             ///< the boss waits at the gang base
inline constexpr const char* tarno4 = "tarno4";             ///< the deputy is to be recruited
inline constexpr const char* tarno5 = "tarno5";             ///< the deputy goes to the haunted house
inline constexpr const char* tarno6 = "tarno6";             ///< the two leaders wait at the base
inline constexpr const char* TB13 = "TB13";                 ///< the flower errand is open
inline constexpr const char* TBK1 = "TBK1";                 ///< the alley meeting is open
inline constexpr const char* TBK2 = "TBK2";                 ///< the money errand is open
inline constexpr const char* TBK3 = "TBK3";                 ///< the money errand is done
inline constexpr const char* TBK4 = "TBK4";                 ///< the ending has been reached
inline constexpr const char* SM = "SM";                     ///< weapons are shown at the base

// Keys of the game's own additions, outside the table below.
inline constexpr const char* autoSave = "autoSave";         ///< 0 switches the 5-minute world autosave off; missing is on
inline constexpr const char* kualitasBayangan = "kualitasBayangan"; ///< sun shadows: 0 off, 1 low, 2 high; missing: low (integer)
// The player's comforts, each under its own key; missing reads the default.
inline constexpr const char* volumeUtama = "volumeUtama";   ///< master volume 0..1; missing: 1 (float)
inline constexpr const char* volumeEfek = "volumeEfek";     ///< sound effects volume 0..1; missing: 1 (float)
inline constexpr const char* volumeMusik = "volumeMusik";   ///< music volume 0..1; missing: 0.5 (float)
inline constexpr const char* sudutPandang = "sudutPandang"; ///< field of view in degrees 50..100; missing: 60 (float)
inline constexpr const char* tombolKunci = "tombolKunci";   ///< rebound keys, "action=key;..." of those off their default (string)
inline constexpr const char* balikLihat = "balikLihat";     ///< 1 inverts the mouse's up and down look (float)
inline constexpr const char* modeLayar = "modeLayar";       ///< window: 0 windowed, 1 borderless, 2 full screen; missing: 0 (integer)
inline constexpr const char* lebarLayar = "lebarLayar";     ///< window width in pixels; missing: 1280 (integer)
inline constexpr const char* tinggiLayar = "tinggiLayar";   ///< window height in pixels; missing: 720 (integer)
// The first-play guide.
inline constexpr const char* panduan = "panduan";           ///< 0 switches the first-play guide off; missing is on (float)
inline constexpr const char* panduanLangkah = "panduanLangkah"; ///< the guide's current goal from 0, past the last when done; missing: not begun (integer)
} // namespace keys

/// What a key holds, and so which getter and setter of the store it uses.
enum class PrefKind { Float, Int, String };

struct PrefKey {
    const char* name;
    PrefKind kind;
};

/// The whole key table, for tools that list or check the store.
inline constexpr std::array<PrefKey, 30> kPrefKeys{{
    {keys::duit, PrefKind::Float},        {keys::Day, PrefKind::Int},
    {keys::dekorlokasi, PrefKind::String}, {keys::toko, PrefKind::Float},
    {keys::lantai, PrefKind::Float},      {keys::pel, PrefKind::Float},
    {keys::segel, PrefKind::Float},       {keys::penjaga, PrefKind::Float},
    {keys::newuser, PrefKind::Float},     {keys::bonus, PrefKind::Float},
    {keys::PP, PrefKind::Float},          {keys::misi1, PrefKind::Float},
    {keys::misiSulap, PrefKind::Float},   {keys::singa, PrefKind::Float},
    {keys::rumahAngker, PrefKind::Float}, {keys::bocil, PrefKind::Float},
    {keys::BocilSD, PrefKind::Float},     {keys::coomingsoon6, PrefKind::Float},
    {keys::tarno1, PrefKind::Float},      {keys::tarno2, PrefKind::Float},
    {keys::tarno3, PrefKind::Float},      {keys::tarno4, PrefKind::Float},
    {keys::tarno5, PrefKind::Float},      {keys::tarno6, PrefKind::Float},
    {keys::TB13, PrefKind::Float},        {keys::TBK1, PrefKind::Float},
    {keys::TBK2, PrefKind::Float},        {keys::TBK3, PrefKind::Float},
    {keys::TBK4, PrefKind::Float},        {keys::SM, PrefKind::Float},
}};

} // namespace game
