/*
 * Delivers the closing message once and remembers it in BocilSD, so that later starts show only
 * the closing status.
 */
#include "game/story/TBK2_End.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TBK2_End>("TBK2_End", {LAPAK_OP(TBK2_End, chatDimulai)});

namespace {
// The flags are written after 22 seconds of lines; the closing status follows 2 seconds later, and
// its wait of 0 ends the talk.
const TalkStep<TBK2_End> kTalk[] = {
    {"Kak, aku disuruh oleh dua orang untuk menyampaikan pesan kepadamu", 10},
    {"Cepat atau lambat.. kota ini akan menjadi milik kami. Salam hangat dari C dan R", 12},
    {nullptr, 2, [](TBK2_End& c) {
         story::writeFlag(c.world().prefs(), keys::TBK4, 1);
         story::writeFlag(c.world().prefs(), keys::BocilSD, 1);
         story::storyTurn(c.world());
     }},
    {TBK2_End::kCoomingSoon, 0},
};
} // namespace

std::span<const TalkStep<TBK2_End>> TBK2_End::talk() { return kTalk; }

void TBK2_End::onFirstFrame() {
    if (!story::flagSet(prefs(), keys::BocilSD)) return;
    // The talk is skipped on this path, so its final text is set directly.
    say(kCoomingSoon);
    gas = true;   // the child never talks again
}

} // namespace game
