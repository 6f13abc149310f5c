/*
 * Turns game events into player texts. Each operation picks its constant, or builds a text from an
 * amount or the input field, and passes it through add to the notification feed. The feed only
 * queues it there, so a message appears no earlier than the feed's next per-frame step, behind
 * those already waiting.
 */
#include "game/core/testfungsinotif.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"

namespace game {

// Lists the operations that take no argument; uang and uangLempar need an amount and are not among
// them.
static const bool registered = eng::registerBehaviour<testfungsinotif>(
    "testfungsinotif",
    {LAPAK_OP(testfungsinotif, TESTNOTIFFF), LAPAK_OP(testfungsinotif, notifBocilEpep),
     LAPAK_OP(testfungsinotif, SpuluhMinute), LAPAK_OP(testfungsinotif, notifSaveGame),
     LAPAK_OP(testfungsinotif, notifBonusAwal), LAPAK_OP(testfungsinotif, notifProdukTerjual),
     LAPAK_OP(testfungsinotif, rokokTerjualNotif), LAPAK_OP(testfungsinotif, prizeDrop),
     LAPAK_OP(testfungsinotif, notifSpawnPohonOwol), LAPAK_OP(testfungsinotif, gapunyaPel),
     LAPAK_OP(testfungsinotif, ntoifBeliProduk), LAPAK_OP(testfungsinotif, sampah),
     LAPAK_OP(testfungsinotif, notifBeliDekor), LAPAK_OP(testfungsinotif, notifDuniaLain)});

// Without a feed the text is dropped silently. Inside this class the name notifSystem means the
// field, not the type.
void testfungsinotif::add(const std::string& text) {
    if (notifSystem) notifSystem->AddNotif(text);
}

void testfungsinotif::TESTNOTIFFF() {
    if (inputFieldPesan) add(inputFieldPesan->text);
}

void testfungsinotif::notifBocilEpep() { add(notifText::bocilEpep); }
void testfungsinotif::SpuluhMinute() { add(notifText::spuluhMinute); }
void testfungsinotif::notifSaveGame() { add(notifText::saveGame); }
void testfungsinotif::notifBonusAwal() { add(notifText::bonusAwal); }
void testfungsinotif::notifProdukTerjual() { add(notifText::produkTerjual); }
void testfungsinotif::rokokTerjualNotif() { add(notifText::rokokTerjual); }
void testfungsinotif::prizeDrop() { add(notifText::prizeDrop); }
// The constant already ends in "+$", so the amount follows it with no separator.
void testfungsinotif::uang(float amount) { add(notifText::hadiahUang + eng::plainDecimal(amount)); }
void testfungsinotif::uangLempar(float amount) { add(notifText::uangLempar + eng::plainDecimal(amount)); }
void testfungsinotif::notifSpawnPohonOwol() { add(notifText::spawnPohonOwol); }
void testfungsinotif::gapunyaPel() { add(notifText::gapunyaPel); }
void testfungsinotif::ntoifBeliProduk() { add(notifText::beliProduk); }
void testfungsinotif::sampah() { add(notifText::sampah); }
void testfungsinotif::notifBeliDekor() { add(notifText::beliDekor); }
void testfungsinotif::notifDuniaLain() { add(notifText::duniaLain); }

// Searches the scene anew at each call and keeps no pointer, so the result must be tested every
// time.
testfungsinotif* notifier(eng::Scene& scene) { return scene.findFirst<testfungsinotif>(); }

} // namespace game
