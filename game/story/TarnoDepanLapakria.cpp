/*
 * Runs the welcome talk in front of the shop from one step table, reached through talk() and
 * played by chatUI in the header. After the spoken lines, one step without text takes the story
 * turn and writes the flags, and a second one changes which figures stand in the scene.
 */
#include "game/story/TarnoDepanLapakria.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/story_kit.hpp"
#include "game/story/tarno1.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<TarnoDepanLapakria>("TarnoDepanLapakria", {LAPAK_OP(TarnoDepanLapakria, chatDimulai)});

namespace {
const TalkStep<TarnoDepanLapakria> kTalk[] = {
    {"Hai aku tarno smoke!!", 2},
    {"Terimakasih sudah bergabung di geng ku!", 3},
    {"Ternyata musuh gengku dari dulu sedang ada di sini!!", 3},
    {"Namun boss dari geng tersebut tidak ada!", 3},
    {"Tenang jangan ketakutan karna musuh kita tidak mengajak bossnya! ", 3},
    {"Sehingga aku mudah untuk mengusir mereka!", 3},
    {"Oh iya kamu kan sudah bergabung ke geng ku (GENG CAKAR)", 3},
    {"Sebelum kita menemui boss geng bogor...", 3},
    {"Kita persiapkan dulu hal hal & strategi di geng kita!", 3},
    {"Aku minta bantuan ke padamu untuk membantu misi kali ini!", 3},
    {"Kita akan mengobrol di markas kita!", 3},
    {"Temui aku di markas GENG CAKAR!!", 3},
    {nullptr, 2, [](TarnoDepanLapakria& c) {
         story::storyTurn(c.world());
         auto& prefs = c.world().prefs();
         // tarno3 takes over from tarno2, and segel is cleared along with them, all before the
         // next step touches the figures.
         story::writeFlag(prefs, keys::tarno3, 1);
         story::writeFlag(prefs, keys::tarno2, 0);
         story::writeFlag(prefs, keys::segel, 0);
     }},
    {nullptr, 0, [](TarnoDepanLapakria& c) {
         story::show(c.tarnoDiMarkas);
         // The object to hide belongs to another character, so it is reached through the first
         // tarno1 found; without one, the lines around this still run.
         if (auto* child = c.world().findFirst<tarno1>()) story::hide(child->tokoDisegelGeng);
         story::hide(c.tarnoDiLapakria);
     }},
};
} // namespace

std::span<const TalkStep<TarnoDepanLapakria>> TarnoDepanLapakria::talk() { return kTalk; }

} // namespace game
