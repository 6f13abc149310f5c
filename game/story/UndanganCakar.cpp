/*
 * Handles the two buttons of the invitation page. The link button shows the join button and opens
 * the video; the join button compares the typed code and, on a match, shows the boss, moves the
 * flags from tarno1 to tarno2 and hides both buttons.
 */
#include "game/story/UndanganCakar.hpp"

#include "engine/application.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<UndanganCakar>(
    "UndanganCakar", {LAPAK_OP(UndanganCakar, KlikLinkBukaNyutub), LAPAK_OP(UndanganCakar, KlikButtonDaftar)});

void UndanganCakar::KlikLinkBukaNyutub() {
    story::show(undanganButton);
    app().openURL(videoURL);
}

void UndanganCakar::KlikButtonDaftar() {
    const std::string typed = undanganTXT ? undanganTXT->text : std::string();
    eng::TextLabel* notice = Pemberitahuan.get();
    if (typed != kodeUndangan) {
        if (notice) {
            notice->text = "Kamu salah memasukkan kode undangan!";
            notice->color = kSalah;
        }
        // A wrong code leaves before flags and figures are touched, so the player can type again.
        return;
    }
    story::show(tarno2);
    if (notice) notice->text = "Kamu BERHASIL bergabung di geng Cakar!!";
    story::writeFlag(prefs(), keys::tarno2, 1);
    story::writeFlag(prefs(), keys::tarno1, 0);
    if (notice) notice->color = kBerhasil;
    story::hide(undanganButton);
    story::hide(ytButton);
}

} // namespace game
