#pragma once
// The notifier: owns every message text of the game. Each operation adds
// exactly one text to the notification feed and does nothing else.
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/core/notifSystem.hpp"

namespace eng { class Scene; }

namespace game {

/// The message texts, exactly as the player reads them.
namespace notifText {
inline constexpr const char* bocilEpep = "Top Up In Bocah EPEP";
inline constexpr const char* spuluhMinute = "10 Menit Berlalu";
inline constexpr const char* saveGame = "Game Berhasil Di Simpan!";
inline constexpr const char* bonusAwal = "Bonus Update V1.25";
inline constexpr const char* produkTerjual = "Produk Di TOKO Terjual";
inline constexpr const char* rokokTerjual = "Rokok Di TOKO Terjual +$30";
inline constexpr const char* prizeDrop = "Ada sesuatu jatuh dari langit!!";
inline constexpr const char* hadiahUang = "Hadiah Uang +$";          ///< followed by the amount
inline constexpr const char* uangLempar = "Mendapatkan Uang +$";     ///< followed by the amount
inline constexpr const char* spawnPohonOwol = "Pohon Owol Menunjukkan Ke Ajaibannya...";
inline constexpr const char* gapunyaPel = "Kamu tidak mempunyai Pel";
inline constexpr const char* beliProduk = "Berhasil membeli Produk!";
inline constexpr const char* sampah = "Barang Terbuang di sampah!";
inline constexpr const char* beliDekor = "Berhasil membeli Dekorasi!";
inline constexpr const char* duniaLain = "Dunia Lain Mengembalikan Barang mu ke portal dimensi!";
} // namespace notifText

class testfungsinotif : public eng::BehaviourOf<testfungsinotif> {
public:
    eng::Ref<eng::InputField> inputFieldPesan;  ///< text source of TESTNOTIFFF
    eng::Ref<eng::InputField> inputFieldTitle;  ///< not read by any operation
    eng::Ref<game::notifSystem> notifSystem;    ///< where every message goes

    void TESTNOTIFFF();
    void notifBocilEpep();
    void SpuluhMinute();
    void notifSaveGame();
    void notifBonusAwal();
    void notifProdukTerjual();
    void rokokTerjualNotif();
    void prizeDrop();
    void uang(float amount);
    void uangLempar(float amount);
    void notifSpawnPohonOwol();
    void gapunyaPel();
    void ntoifBeliProduk();
    void sampah();
    void notifBeliDekor();
    void notifDuniaLain();

private:
    void add(const std::string& text);
};

/// The scene's notifier, or nullptr: callers skip the message without one.
testfungsinotif* notifier(eng::Scene& scene);

} // namespace game
