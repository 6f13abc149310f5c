// The story from the haunted house to the end of the chapter in the running
// town: the boss's move to the haunted house, the deputy joining, the
// magician's hairs, the alley meeting, the arms deal and the closing message,
// played through the player's moves and checked again after restarts.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/TBK1Lorong.hpp"
#include "game/story/TBK2_End.hpp"
#include "game/story/TBK2_Markas.hpp"
#include "game/story/TarnoDanBimoDiRumahAngker.hpp"
#include "game/story/badutAjaib.hpp"
#include "game/story/tarnoDiRumahAngker.hpp"
#include "tests/support/story_session.hpp"
#include "tests/support/town_aim.hpp"

namespace {

namespace keys = game::keys;
using testing_support::Line;
using testing_support::Spot;

// The talks as the game's script has them: each line and the seconds after it.
const std::vector<Line> kBossAtHouseTalk = {
    {"Hai terimakasih sudah menunggu kedatanganku", 3},
    {"Bagaimana tokomu? apakah sudah aman selama ini?...", 4},
    {"Disini ada perlu yang mau aku sampaikan...", 3},
    {"Geng kita perlu banyak anggota...", 3},
    {"Karna geng BOGOR terlalu banyak untuk kita lawan...", 3},
    {"Jadi aku minta bantuan lagi untuk mencarikan anggota baru di geng kita!", 5},
    {"Aku sudah percaya dengan mu, jadi aku serahkan tugas ini kepadamu", 5},
    {"aku akan tunggu disini selamanya untuk menunggu anggota baru kita!", 3},
    {"Jadi carikan sampai ketemu! dan bilang kepadaku...", 3},
    {nullptr, 2},
    {"(Carikan Anggota Baru Di Geng Kamu!)", 0},
};
const std::vector<Line> kPairTalk = {
    {"B : Halo apakah kamu boss dari geng Cakar?", 4},
    {"T : Iya apakah kamu direkrut oleh temanku?", 4},
    {"B : Iya barusan dia menemuiku di suatu tempat", 4},
    {"T : Oke, apakah kamu bersedia masuk di geng Cakar ini?", 4},
    {"B : Aku bersedia masuk di geng ini dengan senang hati!", 4},
    {"T : Oke terimakasih sudah mau masuk di geng kami!", 4},
    {"B : Tapi, aku boleh minta bantuan sedikit?", 4},
    {"T : Boleh, akan dibantu sama wakil geng ku!", 4},
    {"B : Hmm, kapan2 aja deh belum butuh soalnya", 4},
    {"T : OO Oke, jika ingin bantuan maka langsung berbicara dengan ku / wakil ku!", 4},
    {"T : Sekarang ayo aku tunjukkan markas geng kita!", 4},
    {"B : Oke, aku juga tidak sabar melihat markasnya!", 4},
    {"T : Oke, Let's go!", 3},
    {nullptr, 3},
    {nullptr, 0},
};
const std::vector<Line> kMagicianTalk = {
    {"Hai Apakah kamu ingi melihat sulap?", 4},
    {"Oke aku akan menunjukkan sulap yang aku miliki!", 4},
    {"Sulap yang aku miliki adalah bisa menghilang", 4},
    {"Sebelum menghilang aku minta bantuan untuk mencarikan rambut merah sebanyak 10x!", 6},
    {"barang itu akan kugunakan untuk sulap menghilang!", 5},
    {"Carikan barang itu sekarang!", 3},
    {nullptr, 2},
    {"Berikan rambut merah 0/10", 0},
};
const std::vector<Line> kMagicianReward = {
    {"Oke terimakasih banyak sudah mau membantu mencarikan rambut merah ini!", 6},
    {"Sebagai tanda terimakasih aku akan meberikan imbalan sebanyak $4000", 4},
    {"Aku akan menunjukkan sulap nya sekarang!", 5},
    {"1", 1},
    {"2", 1},
    {"3", 1},
    {nullptr, 2},
    {nullptr, 0},
};
const std::vector<Line> kAlleyTalk = {
    {"Kemal slebew : Keluarga yang sangat bahagia sekali", 5},
    {"Tarno smoke : Begitulah Geng kami, kekeluargaan adalah hal nomor satu", 7},
    {"Kemal slebew : Jika aku lihat dari besarnya perutmu, kelihatannya bukan kekeluargaan yang menjadi hal nomor satu. Melainkan uang..", 10},
    {"Bimo Johnson : Jaga mulutmu, kau tidak pantas mengucapkan hal seperti itu mengenai geng kami", 10},
    {"Kemal slebew : bagi mereka yang membuat peraturan, tidak ada aturan", 10},
    {"Tarno smoke : Cukup, kami terima angka yang telah engkau tentukan pada kami. Untuk itu, Terima Kasih", 10},
    {"Kemal slebew : Dengan senang hati", 5},
    {"Tarno smoke : Nak, Tadi kami sudah berbicara mengenai transaksi pembelian persenjataan untuk persiapan perang.. Harganya juga mengikuti harga pasar. Untuk saat ini, tolong bantu aku. Aku ingin kamu membawa uang sebesar $15000 besok ke markas.Sekarang, cari cara untuk mendapatkan uang sebanyak itu", 15},
    {nullptr, 0},
};
const std::vector<Line> kTraderTalk = {
    {"Kemal slebew : Bagaimana? apa kau sudah siapkan uang nya", 7},
    {"Kemal slebew : Jika sudah ada maka serahkan sekarang!! aku tunggu!", 8},
    {"(Berikan Uang $15.000)", 0},
};
const std::vector<Line> kAfterPayment = {
    {"Kemal slebew : Terima kasih, persenjataan mu akan datang secepatnya. Senang berbisnis dengan mu.. Seperti nya, aku nyaman di tempat ini, bolehkan aku sering berkunjung ke markas mu ini?", 12},
    {"Tarno smoke : Tentu saja boleh, silahkan datang kapan saja", 6},
    {"Bimo johnson : Jangan kamu mencoba untuk memata-matai kami. Kau akan tau akibatnya", 9},
    {"Kemal slebew : Tenanglah, Suhu udara akan menjadi sangat panas jika orang seperti mu meluapkan emosi yang tidak berguna seperti ini", 12},
    {"Kemal slebew : Aku akan membelikan senjata detik ini juga!!", 5},
    {nullptr, 2},
    {"(Completed!)", 0},
};
const std::vector<Line> kEndingTalk = {
    {"Kak, aku disuruh oleh dua orang untuk menyampaikan pesan kepadamu", 10},
    {"Cepat atau lambat.. kota ini akan menjadi milik kami. Salam hangat dari C dan R", 12},
    {nullptr, 2},
    {"( Cooming Soon 1.4) ", 0},
};

constexpr Spot kBossAtHouse{-468.0f, -557.5f}, kPairAtHouse{-464.5f, -557.5f}, kDeputy{-336.0f, -455.6f};
constexpr Spot kMagician{-395.0f, -472.5f}, kAlley{-416.5f, -487.0f}, kTrader{-329.0f, -524.5f}, kEndChild{-335.0f, -520.0f};
// What the story had written when the gang base sent the boss on (the opening and the lion).
const std::initializer_list<const char*> kBeforeTheHouse = {keys::misi1, keys::bocil, keys::singa, keys::penjaga};

class StoryEndingTownTest : public testing_support::StorySession {
protected:
    int played(const std::vector<std::string>& cues, const char* clip) {
        return static_cast<int>(std::count(cues.begin(), cues.end(), clip));
    }
    /// Out of the trader's volume and in again, with `amount` in hand.
    void reenterTrader(float amount) {
        goTo(kAway);
        frames(2);
        money() = amount;
        sounds();
        goTo(kTrader);
        frames(2);
    }
    /// Puts a hair down inside the magician's volume, as a throw would land it.
    void dropAtMagician(eng::SceneObject& hair) {
        hair.setPosition({kMagician.x + 0.5f, 6.2f, kMagician.z});
        frames(3);
    }
    eng::SceneObject* hair(int i) { return scene().findByName("Rambut" + std::to_string(i), true); }
    size_t hairsInTown() { return scene().findByName("RambutMerah", true)->childCount(); }
};

TEST_F(StoryEndingTownTest, TalksAreTheScriptsTables) {
    using testing_support::expectTalk;
    expectTalk(game::tarnoDiRumahAngker::talk(), kBossAtHouseTalk);
    expectTalk(game::TarnoDanBimoDiRumahAngker::talk(), kPairTalk);
    expectTalk(game::badutAjaib::talk(), kMagicianTalk);
    expectTalk(game::badutAjaib::rewardTalk(), kMagicianReward);
    expectTalk(game::TBK1Lorong::talk(), kAlleyTalk);
    expectTalk(game::TBK2_Markas::talk(), kTraderTalk);
    expectTalk(game::TBK2_Markas::afterPaymentTalk(), kAfterPayment);
    expectTalk(game::TBK2_End::talk(), kEndingTalk);
}

TEST_F(StoryEndingTownTest, BossReachesTheHauntedHouseFiveMinutesAfterLeavingTheBase) {
    setFlags({keys::tarno3});
    start();
    ASSERT_TRUE(shown("TarnoDiMarkas"));
    run("call CHAPTER1 otwKeRumahHantu");
    EXPECT_EQ(flag(keys::tarno3), 0);
    EXPECT_EQ(flag(keys::rumahAngker), 1);
    EXPECT_FALSE(shown("TarnoDiMarkas"));
    seconds(299.9);
    EXPECT_FALSE(shown("TarnoDiRumahAngker"));
    seconds(0.2);
    EXPECT_TRUE(shown("TarnoDiRumahAngker"));

    // A restart during the wait: the stored flag shows him at once.
    setFlags({keys::tarno3});
    start();
    run("call CHAPTER1 otwKeRumahHantu");
    seconds(10);
    start();
    EXPECT_TRUE(shown("TarnoDiRumahAngker"));
    EXPECT_FALSE(shown("TarnoDiMarkas"));
}

TEST_F(StoryEndingTownTest, HauntedHouseTalksRecruitTheDeputyAndSendThePairToTheBase) {
    setFlags(kBeforeTheHouse);
    setFlags({keys::rumahAngker});
    start();
    EXPECT_EQ(run("story"), "flags: misi1 bocil singa penjaga rumahAngker\nshown: Misi1 Bocil TarnoDiRumahAngker BadutAjaib");

    // The boss: the new-member status 34 s after his first line, after one flash.
    flashes();
    const auto heard = listen("TarnoDiRumahAngker", kBossAtHouse, 36);
    expectHeard(heard, kBossAtHouseTalk);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().second - heard.front().second, 34, 0.04);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(flag(keys::rumahAngker), 0);
    EXPECT_EQ(flag(keys::tarno4), 1);
    EXPECT_TRUE(shown("BimoSit"));
    goTo(kAway);
    start();
    EXPECT_EQ(run("story"), "flags: misi1 bocil singa penjaga tarno4\nshown: Misi1 Bocil BimoSit BadutAjaib");

    // The deputy agrees and goes to the boss, who is there again to meet him.
    listen("BimoSit", kDeputy, 61);
    EXPECT_FALSE(exists("BimoSit"));
    EXPECT_TRUE(shown("BimoRumahAngker"));
    goTo(kAway);
    start();
    EXPECT_EQ(run("story"), "flags: misi1 bocil singa penjaga tarno5\nshown: Misi1 Bocil BimoRumahAngker BadutAjaib");

    // The pair: one flash after the last line, and 3 s later they leave for the base.
    flashes();
    expectHeard(listen("BimoRumahAngker", kPairAtHouse, length(kPairTalk) + 0.5), kPairTalk);
    EXPECT_EQ(flashes(), 1);
    EXPECT_FALSE(shown("BimoRumahAngker"));
    EXPECT_EQ(flag(keys::tarno6), 1);
    EXPECT_EQ(flag(keys::tarno5), 0);
    goTo(kAway);
    start();
    EXPECT_FALSE(shown("BimoRumahAngker"));
    EXPECT_FALSE(shown("TarnoDiRumahAngker"));
    EXPECT_EQ(run("story").rfind("flags: misi1 bocil singa penjaga tarno6\n", 0), 0u);
}

TEST_F(StoryEndingTownTest, MagicianCountsTenHairsAndPaysOnce) {
    ASSERT_EQ(hairsInTown(), 10u);
    EXPECT_FALSE(up("RambutMerah")) << "the hairs wait for the magician's talk";
    expectHeard(listen("BadutAjaib", kMagician, length(kMagicianTalk) + 0.5), kMagicianTalk);
    EXPECT_TRUE(shown("RambutMerah"));

    // The first hair carried there in the hand and put down in his volume.
    eng::SceneObject* first = hair(0);
    testing_support::lookAtInTown(*session_, *first, first->position() + eng::Vec3{2, 0, 0});
    run("hold mouse 0");
    frames(2);
    run("release mouse 0");
    frames(1);
    ASSERT_EQ(run("player hand").rfind("hand carried=Rambut0", 0), 0u);
    goTo(kMagician);
    frames(3);
    EXPECT_EQ(text("BadutAjaib"), "Berikan rambut merah 0/10") << "a hair in the hand is not handed over";
    run("hold Q");
    frames(2);
    run("release Q");
    seconds(0.5);
    EXPECT_FALSE(exists("Rambut0"));
    EXPECT_EQ(text("BadutAjaib"), "Berikan rambut merah 1/10");
    EXPECT_EQ(run("player hand").rfind("empty", 0), 0u);
    dropAtMagician(*hair(1));
    dropAtMagician(*hair(2));
    EXPECT_EQ(text("BadutAjaib"), "Berikan rambut merah 3/10");

    // A restart while collecting: the count and the hairs start over.
    goTo(kAway);
    start();
    EXPECT_EQ(hairsInTown(), 10u);
    EXPECT_FALSE(up("RambutMerah"));
    EXPECT_EQ(text("BadutAjaib"), "Badut Ajaib");
    listen("BadutAjaib", kMagician, length(kMagicianTalk) + 0.5);
    const float before = money();
    for (int i = 0; i < 9; ++i) dropAtMagician(*hair(i));
    EXPECT_EQ(text("BadutAjaib"), "Berikan rambut merah 9/10");

    // The tenth starts the reward at once: 4000 six seconds later, gone at twenty.
    hair(9)->setPosition({kMagician.x + 0.5f, 6.2f, kMagician.z});
    double sinceTenth = 0;
    while (text("BadutAjaib") == "Berikan rambut merah 9/10" && sinceTenth < 1) {
        frames(1);
        sinceTenth += session_->frameSeconds();
    }
    EXPECT_EQ(text("BadutAjaib"), kMagicianReward[0].text);
    // One more hair than the trick needs, brought during the reward: left alone.
    eng::SceneObject* extra = scene().create("RambutLebih");
    extra->tag = "rambut";
    extra->add<eng::BoxCollider>()->size = eng::Vec3(0.3f);
    extra->add<eng::RigidBody>();
    dropAtMagician(*extra);
    EXPECT_TRUE(exists("RambutLebih"));
    seconds(5.85);
    EXPECT_EQ(money(), before);
    seconds(0.2);
    EXPECT_EQ(money(), before + 4000);
    EXPECT_EQ(flag(keys::misiSulap), 1);
    seconds(13.8);
    EXPECT_TRUE(exists("BadutAjaib"));
    seconds(0.2);
    EXPECT_FALSE(exists("BadutAjaib"));
    EXPECT_EQ(money(), before + 4000) << "the reward runs once";

    goTo(kAway);
    start();
    EXPECT_FALSE(shown("BadutAjaib"));
    EXPECT_FALSE(up("RambutMerah"));
}

TEST_F(StoryEndingTownTest, AlleyMeetingArmsDealAndEndingAcrossRestarts) {
    setFlags(kBeforeTheHouse);
    setFlags({keys::TBK1});
    start();
    EXPECT_EQ(run("story"), "flags: misi1 bocil singa penjaga TBK1\nshown: Misi1 Bocil BadutAjaib TBK1diLorong");

    // The alley: 72 s from the first line to the story turn.
    flashes();
    expectHeard(listen("TBK1diLorong", kAlley, 72.9), kAlleyTalk);
    EXPECT_EQ(flag(keys::TBK2), 0);
    EXPECT_EQ(flashes(), 0);
    seconds(0.2);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(flag(keys::TBK1), 0);
    EXPECT_EQ(flag(keys::TBK2), 1);
    EXPECT_FALSE(shown("TBK1diLorong"));
    EXPECT_TRUE(shown("TBK2Markas"));
    goTo(kAway);
    start();
    EXPECT_EQ(run("story"), "flags: misi1 bocil singa penjaga TBK2\nshown: Misi1 Bocil BadutAjaib TBK2Markas");

    // The trader asks; the money goes on the next entry; the weapons and the child follow his thanks.
    money() = 20000;
    expectHeard(listen("TBK2Markas", kTrader, length(kTraderTalk) + 0.5), kTraderTalk);
    EXPECT_EQ(money(), 20000);
    goTo(kAway);
    frames(2);
    expectHeard(listen("TBK2Markas", kTrader, length(kAfterPayment)), kAfterPayment, false, 0.0);
    EXPECT_EQ(money(), 5000);
    EXPECT_TRUE(shown("SenjataMarkas"));
    EXPECT_TRUE(shown("BocilTBKendSD"));
    goTo(kAway);
    start();
    EXPECT_EQ(run("story"),
              "flags: misi1 bocil singa penjaga TBK2 TBK3 SM\nshown: Misi1 Bocil BadutAjaib TBK2Markas BocilTBKendSD");
    EXPECT_EQ(text("TBK2Markas"), "(Completed)");
    EXPECT_TRUE(shown("SenjataMarkas"));

    // The child's message ends the chapter.
    expectHeard(listen("BocilTBKendSD", kEndChild, length(kEndingTalk) + 0.5), kEndingTalk);
    EXPECT_EQ(flag(keys::TBK4), 1);
    EXPECT_EQ(flag(keys::BocilSD), 1);
    goTo(kAway);
    start();
    EXPECT_EQ(run("story"), "flags: misi1 bocil singa penjaga TBK2 TBK3 SM TBK4 BocilSD\n"
                            "shown: Misi1 Bocil BadutAjaib TBK2Markas BocilTBKendSD");
    EXPECT_EQ(text("BocilTBKendSD"), "( Cooming Soon 1.4) ");
    EXPECT_TRUE(listen("BocilTBKendSD", kEndChild, 3).empty()) << "the child never talks again";
    EXPECT_TRUE(listen("TBK2Markas", kTrader, 3).empty()) << "nor the trader";
    EXPECT_EQ(money(), 5000);
}

TEST_F(StoryEndingTownTest, TraderTakesMoreThanFifteenThousandOnlyOnAnEntryAfterHisTalk) {
    setFlags({keys::TBK2});
    start();
    money() = 20000;
    // In during his talk, and out and in again before it ends: nothing is taken.
    goTo(kTrader);
    seconds(5);
    reenterTrader(20000);
    seconds(12);
    EXPECT_EQ(text("TBK2Markas"), "(Berikan Uang $15.000)");
    EXPECT_EQ(money(), 20000) << "standing inside at the end of the talk pays nothing either";

    struct Case {
        float brought, left;
        const char* cue;
    };
    for (const Case& c : {Case{15000, 15000, "sfxFart"}, Case{0, 0, "sfxFart"}, Case{15001, 1, "sfxUang"}}) {
        reenterTrader(c.brought);
        EXPECT_EQ(money(), c.left) << c.brought;
        EXPECT_EQ(played(sounds(), c.cue), 1) << c.brought;
    }
    // The deal is on record the moment the money changes hands.
    EXPECT_EQ(flag(keys::TBK3), 1);
    EXPECT_EQ(flag(keys::SM), 1);
    EXPECT_FALSE(shown("SenjataMarkas")) << "the weapons come with the end of his thanks";
    // Paid once: the request is closed.
    reenterTrader(20000);
    EXPECT_EQ(money(), 20000);
    EXPECT_EQ(played(sounds(), "sfxFart"), 0);
}

TEST_F(StoryEndingTownTest, QuitAtAnyStepOfTheArmsDealNeverCostsTwice) {
    struct Moment {
        const char* what;
        double intoTalk;      ///< seconds of his talk heard before the payment (or the quit)
        bool pay;
        double afterPayment;  ///< seconds after the payment before the quit
    };
    const Moment moments[] = {
        {"during his talk", 8, false, 0},   {"waiting for the money", 17, false, 0},
        {"at the payment", 17, true, 0.02}, {"during his thanks", 17, true, 20},
        {"at the flash", 17, true, 44.5},   {"after the deal", 17, true, 47},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        setFlags({keys::TBK2});
        setFlags({keys::TBK3, keys::SM}, 0);
        start();
        money() = 20000;
        goTo(kTrader);
        seconds(m.intoTalk);
        if (m.pay) {
            reenterTrader(20000);
            ASSERT_EQ(money(), 5000);
            seconds(m.afterPayment);
        }
        goTo(kAway);
        run("quit");
        frames(1);
        start();
        EXPECT_EQ(money(), m.pay ? 5000 : 20000);
        EXPECT_EQ(flag(keys::TBK3), m.pay ? 1 : 0);
        EXPECT_EQ(shown("SenjataMarkas"), m.pay);
        EXPECT_EQ(shown("BocilTBKendSD"), m.pay);
        // Back with the money: a paid deal takes nothing; an open one asks from its first line and takes it once.
        money() = 20000;
        const auto heard = listen("TBK2Markas", kTrader, length(kTraderTalk) + 0.5);
        EXPECT_EQ(heard.empty(), m.pay);
        reenterTrader(20000);
        EXPECT_EQ(money(), m.pay ? 20000 : 5000);
    }
}

} // namespace
