// The gang base's missions in the running town: the boss's twenty products
// and golden lion, the pair's forty beef, the pair in front of the shop with
// the computer's video entry, and the two golden finger flowers; with the
// refusals, the restarts inside the talks, and the chain from the base boss
// to the alley played through.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Foto.hpp"
#include "game/hazards/penjagaToko.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/story/TdanBDiMarkas13.hpp"
#include "game/story/TdanBMarkas.hpp"
#include "game/story/tarnoDiMarkas.hpp"
#include "game/town/gang_base_town.hpp"
#include "tests/support/story_session.hpp"

namespace {

namespace keys = game::keys;
using testing_support::Line;
using testing_support::Spot;

// The talks as the game's script has them.
const std::vector<Line> kBossTalk = {
    {"Hai terimakasih sudah kesini!!", 4},
    {"Sudah aku omongin tadi, aku sudah mengusir Anak Anak Geng BOGOR !", 4},
    {"Namun terkadang geng BOGOR dapat kembali sewaktu waktu!!", 4},
    {"Tenang! ada solusi agar anak anak geng bogor takut ketokomu!", 4},
    {"Caranya cukup beli singa emas dan berikan kepadaku!", 4},
    {"Aku akan memberi solusi agar geng bogor takut datang ke tokomu!", 5},
    {"Oh iya sebelum itu aku lapar, berikan aku sedikit makanan", 4},
    {"Agar aku punya energi untuk mengajari solusi tadi...", 4},
    {"berikan aku makanan di tokomu yang ada sebanyak 20 :D", 4},
    {"Aku tunggu disini...", 3},
    {nullptr, 2},
    {"Beri aku 0/20 Produk!", 0},   // the count, shown from the frame after
};
const std::vector<Line> kLionRequest = {
    {nullptr, 4},
    {"Wahh Terimakasih banyak sudah memberikan 20 produk ke aku!", 3},
    {"Sekarang tolong belikan singa emas dengan uangku namun tidak banyak!!", 4},
    {"(Memberimu $3000)", 3},
    {"Jika kamu sudah membeli, berikan singa emas itu ke aku!", 3},
    {"Dan akan aku kasih Penjaga Toko anti kedatangan geng bogor!!", 3},
    {"Beri aku singa emas (0/1)", 0},
};
const std::vector<Line> kLionTaken = {
    {"Akhirnya impianku punya SINGA EMAS tercapai!", 1},
    {nullptr, 2},
    {"Terimakasih sudah membantu ku!", 3},
    {"Aku akan memberimu Penjaga Toko yang sudah aku bicarakan tadi!...", 3},
    {nullptr, 1},
    {"Selamat , penjaga toko sudah saya suruh untuk menjaga tokomu!", 4},
    {"Semoga toko kamu lebih aman jika dijaga Penjaga toko itu!", 4},
    {"Sepertinya aku mau pulang dulu karna sudah capek urusin hal ini!", 4},
    {"Aku akan kesini lagi untuk melanjutkan misi kita!", 4},
    {"Nanti Temui aku di rumah angker, kita akan membicarakan misi berikutnya! (5 MENIT KEDEPAN)", 5},
    {"Aku pulang dulu ya, terimakasih sudah membantu ku!", 4},
    {"Byeee...", 3},
    {nullptr, 2},
    {"", 0},   // the boss has gone, and his words with him
};
const std::vector<Line> kBeefTalk = {
    {"T : Hay, terima kasih sudah mendatangi markas ini!", 4},
    {"B : Waw markas ini sangat sederhana!", 4},
    {"T : Hihihi, iya karena kita ini masih geng baru", 4},
    {"B : Oke, sekarang aku membantu bagian apa?", 4},
    {"T : Sejauh ini aku belum punya tugas untukmu!", 4},
    {"B : Oke , jadi?", 4},
    {"T : Kita akan menyantai untuk menyusun rencana terlebih dahulu!!", 4},
    {"T : Sekarang tolong belikan 40 Daging Sapi untuk kita makan!", 4},
    {"T : Aku akan memberimu uang dan belanjakan se baik mungkin!", 4},
    {"Tarno Smoke Memberikan uang sebanyak $5000", 4},
    {"0/40 Daging Sapi", 0},
};
const std::vector<Line> kAfterBeef = {
    {nullptr, 2},
    {"T : Terimakasih sudah mau membantuku lagi! uang lebih nya kamu simpan saja!", 4},
    {nullptr, 2},
    {"T : Akhirnya kita sudah kenyang setelah memakan daging ini!", 4},
    {"T : Selanjutnya kita akan mempersiapkan strategi kita untuk melawan geng bogor!!", 4},
    {"Kita akan pergi ke depan lapakria sekarang!", 4},
};
const std::vector<Line> kShopFrontTalk = {
    {"Tarno Smoke : ''Hei, Bimo Johnson baru saja memberikan informasi kepadaku bahwa ketua geng bogor telah "
     "menyiapkan rencana untuk melakukan peperangan.Akan tetapi, dia tidak tau geng bogor akan berperang melawan "
     "siapa..Aku khawatir mereka akan berperang melawan geng kita''", 15},
    {"Bimo Johnson : ''Jika mereka mendeklarasikan peperangan kepada kita secara tiba-tiba..geng kita akan hancur dan "
     "kota ini akan dikuasai oleh Geng Bogor..Saat ini, aku hanya tau bahwa ketua mereka berinisial C dan R''", 15},
    {"Tarno Smoke : ''Saat ini, kita juga harus mulai mempersiapkan persenjataan..aku pernah mendengar seseorang "
     "dengan sebutan ''THE TRADER''.Sejujurnya, aku tidak tau apapun mengenai orang itu..dan katanya.Orang itu tidak "
     "bisa dicari dan ditemui..dia sendiri yang harus mencari dan menemui kita''", 15},
    {"Bimo Johnson : ''Aku akan mencoba mencari info tentang orang tersebut di kota ini''", 7},
    {"Tarno Smoke : ''Oh ya, aku kesini hanya ingin memberitaumu tentang hal itu..tidak untuk menyuruhmu melakukan "
     "sesuatu lagi..Kita pergi dulu, jika kamu tau sesuatu tentang orang itu..kabari kami ya !''", 14},
    {"Tarno Smoke : ''Mungkin temanku (kamu) bisa membantu searching di internet!''", 5},
    {"Lihat komputer kasir!", 3},
};
const std::vector<Line> kFlowerTalk = {
    {"Apa yang membawamu kesini?", 5},
    {"(Kamu sedang menceritakan...)", 5},
    {"Kemal Slebew menyuruhmu datang kesini? Menarik sekali, kalau begitu aku akan mengunjungi dia besok", 8},
    {"Akan tetapi.. Seperti nya aku harus membawakan sesuatu yang bagus untuk nya. Bisakah engkau memberikan ku 2 "
     "bunga jari emas dan uang $10000?", 10},
    {"Berikan Tarno Smoke 2 Bunga Jari Emas dengan bekal Uang $10000", 0},
};

// Where the player stands to meet them: inside each volume, and well away.
const Spot kAtBoss = testing_support::kBaseBoss;
const Spot kAtBeefPair = testing_support::kBeefPair;
const Spot kAtFlowerPair = testing_support::kFlowerPair;
const Spot kAtShopFront = testing_support::kShopFront;
using testing_support::kDecorKiosk;
using testing_support::kShopComputer;

constexpr const char* kBossLabel = game::kBossLabelName;

class GangBaseTest : public testing_support::StorySession {
public:   // the cases' plays reach them too
    using StorySession::goTo;
    using StorySession::run;
    using StorySession::decoration;
    using StorySession::into;
    using StorySession::product;
    template <class T>
    T& character() {
        auto all = scene().findAll<T>(true);
        EXPECT_FALSE(all.empty());
        return *all.front();
    }
    bool guardShown() { return scene().findFirst<game::penjagaToko>()->penjagaTokoPrefab->activeSelf(); }
    static int count(const std::vector<std::string>& cues, const char* clip) {
        return static_cast<int>(std::count(cues.begin(), cues.end(), clip));
    }
};

TEST_F(GangBaseTest, BaseBossCountsOnlyShopProductsAndClosesAtTwenty) {
    setFlags({keys::tarno3});
    start();
    ASSERT_TRUE(shown("TarnoDiMarkas"));
    auto& boss = character<game::tarnoDiMarkas>();
    boss.modeNgemis = true;   // the request as the talk's end opens it
    frames(1);
    EXPECT_EQ(text(kBossLabel), "Beri aku 0/20 Produk!");

    // Loose goods of another kind and a product in the hand are left alone.
    eng::Ref<eng::SceneObject> pcGoods(copy(*store().fishPrefab, into("TarnoDiMarkas", 0)));
    eng::Ref<eng::SceneObject> carried(product("3", into("TarnoDiMarkas", 1)));
    carried->tag = game::tags::produkOut;
    seconds(0.5);
    EXPECT_TRUE(pcGoods && carried);
    EXPECT_EQ(boss.totalProdukDiberi, 0);

    for (int i = 0; i < 19; ++i) product("5", into("TarnoDiMarkas", 2 + i));
    seconds(0.5);
    EXPECT_EQ(text(kBossLabel), "Beri aku 19/20 Produk!");
    // While the request is open the count replaces any other line every frame.
    boss.chat->text = "something else";
    frames(1);
    EXPECT_EQ(text(kBossLabel), "Beri aku 19/20 Produk!");

    sounds();
    flashes();
    product("16", into("TarnoDiMarkas", 30));
    seconds(0.5);
    EXPECT_FALSE(boss.modeNgemis);
    EXPECT_EQ(boss.totalProdukDiberi, 20);
    EXPECT_EQ(count(sounds(), "sfxWhoost"), 1);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(text(kBossLabel), "Beri aku 19/20 Produk!") << "the last count stays through the first wait";

    // The twenty-first is left where it lies.
    eng::Ref<eng::SceneObject> extra(product("16", into("TarnoDiMarkas", 31)));
    seconds(1);
    EXPECT_TRUE(extra);
    EXPECT_EQ(boss.totalProdukDiberi, 20);
}

TEST_F(GangBaseTest, OnlyTheFirstGoldenLionIsTakenEvenBeforeAnyTalk) {
    setFlags({keys::tarno3});
    start();
    auto& boss = character<game::tarnoDiMarkas>();
    // A stone lion, a golden finger flower and an art piece (no decoration id) are left alone.
    std::vector<eng::Ref<eng::SceneObject>> refused{decoration("5", into("TarnoDiMarkas", 0)), decoration("4", into("TarnoDiMarkas", 1)),
                                                    copy(*store().laptop1, into("TarnoDiMarkas", 2))};
    seconds(0.5);
    for (const auto& r : refused) EXPECT_TRUE(r);
    EXPECT_EQ(text(kBossLabel), "");

    eng::Ref<eng::SceneObject> lion(decoration("6", into("TarnoDiMarkas", 3)));
    seconds(0.5);
    EXPECT_FALSE(lion);
    EXPECT_EQ(text(kBossLabel), "Akhirnya impianku punya SINGA EMAS tercapai!");
    // A second lion inside the seconds before "singa" is written: left alone.
    eng::Ref<eng::SceneObject> second(decoration("6", into("TarnoDiMarkas", 4)));
    flashes();
    seconds(10);
    EXPECT_TRUE(second);
    EXPECT_EQ(flashes(), 1) << "one guard sequence, one flash at its turn";
    EXPECT_EQ(boss.singa, 1);
    EXPECT_EQ(flag(keys::singa), 1);
    EXPECT_EQ(flag(keys::penjaga), 1);
    EXPECT_TRUE(guardShown());
    EXPECT_FALSE(shown("TarnoDiMarkas")) << "the boss has left for the haunted house";
    EXPECT_EQ(flag(keys::tarno3), 0);
    EXPECT_EQ(flag(keys::rumahAngker), 1);
    EXPECT_EQ(text(kBossLabel), "Selamat , penjaga toko sudah saya suruh untuk menjaga tokomu!") << "his farewell goes on";
}

// A restart inside each window of the boss's talks: what was written stays,
// what was not is offered again, and the 3000 is paid again.
TEST_F(GangBaseTest, RestartInsideEveryWindowOfTheBossTalks) {
    struct Case {
        const char* window;
        void (*play)(GangBaseTest&);
        double seconds;
        bool bossAtBase;   ///< after the restart
        float singa, penjaga;
    };
    const Case cases[] = {
        {"in the first talk", [](GangBaseTest& t) { t.goTo(kAtBoss); }, 20, true, 0, 0},
        {"with five products given", [](GangBaseTest& t) {
             t.character<game::tarnoDiMarkas>().modeNgemis = true;
             for (int i = 0; i < 5; ++i) t.product("5", t.into("TarnoDiMarkas", i));
         }, 1, true, 0, 0},
        {"after the 3000, before the lion request", [](GangBaseTest& t) { t.run("call tarnoDiMarkas mintaSingaVoid"); }, 12,
         true, 0, 0},
        {"between \"singa\" and \"penjaga\"", [](GangBaseTest& t) { t.decoration("6", t.into("TarnoDiMarkas")); }, 7.5,
         false, 1, 1},
        {"in the farewell", [](GangBaseTest& t) { t.decoration("6", t.into("TarnoDiMarkas")); }, 20, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        for (const char* key : {keys::singa, keys::penjaga, keys::rumahAngker}) scene().prefs().setFloat(key, 0);
        setFlags({keys::tarno3});
        start();
        goTo(kAway);
        c.play(*this);
        seconds(c.seconds);
        goTo(kAway);
        start();
        EXPECT_EQ(shown("TarnoDiMarkas"), c.bossAtBase);
        EXPECT_EQ(flag(keys::tarno3), c.bossAtBase ? 1 : 0);
        EXPECT_EQ(flag(keys::rumahAngker), c.bossAtBase ? 0 : 1);
        EXPECT_EQ(flag(keys::singa), c.singa);
        EXPECT_EQ(flag(keys::penjaga), c.penjaga);
        EXPECT_EQ(guardShown(), c.penjaga == 1);
        auto& boss = character<game::tarnoDiMarkas>();
        EXPECT_FALSE(boss.modeNgemis);
        EXPECT_EQ(boss.totalProdukDiberi, 0);
        if (!c.bossAtBase) continue;
        // The boss talks from his first line again, and the 3000 is paid again.
        const auto heard = listen(kBossLabel, kAtBoss, 1.5);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front().first, kBossTalk.front().text);
        const float before = money();
        run("call tarnoDiMarkas mintaSingaVoid");
        seconds(12);
        EXPECT_EQ(money(), before + 3000);
    }
}

TEST_F(GangBaseTest, BeefCountsToThirtyNineAndEveryFortiethStartsTheAfterTalk) {
    setFlags({keys::tarno6});
    start();
    ASSERT_TRUE(shown("TarnoDanBimoDiMarkas"));
    auto& pair = character<game::TdanBMarkas>();
    pair.modeDaging = true;
    // Another product, and a beef in the hand, are not counted.
    eng::Ref<eng::SceneObject> other(product("3", into("TarnoDanBimoDiMarkas", 0)));
    eng::Ref<eng::SceneObject> carried(product("19", into("TarnoDanBimoDiMarkas", 1)));
    carried->tag = game::tags::produkOut;
    seconds(0.5);
    EXPECT_TRUE(other && carried);
    EXPECT_EQ(pair.daging, 0);

    std::vector<std::string> counts;
    for (int i = 0; i < 39; ++i) {
        product("19", into("TarnoDanBimoDiMarkas", 2 + i % 30));
        frames(3);
        counts.push_back(text("TarnoDanBimoDiMarkas"));
    }
    for (int i = 0; i < 39; ++i) EXPECT_EQ(counts[static_cast<size_t>(i)], std::to_string(i + 1) + "/40 Daging Sapi");

    // The fortieth, and one more inside the two seconds: each taken at 39.
    flashes();
    eng::Ref<eng::SceneObject> fortieth(product("19", into("TarnoDanBimoDiMarkas", 3)));
    seconds(1);
    eng::Ref<eng::SceneObject> late(product("19", into("TarnoDanBimoDiMarkas", 4)));
    seconds(0.5);
    EXPECT_FALSE(fortieth || late);
    EXPECT_EQ(pair.daging, 39);
    EXPECT_EQ(text("TarnoDanBimoDiMarkas"), "39/40 Daging Sapi") << "never a count of 40";
    EXPECT_EQ(flashes(), 2);
    seconds(0.6);
    EXPECT_EQ(text("TarnoDanBimoDiMarkas"), kAfterBeef[1].text) << "two seconds after the fortieth";
    EXPECT_FALSE(pair.modeDaging);
    seconds(20);
    EXPECT_FALSE(shown("TarnoDanBimoDiMarkas"));
    EXPECT_TRUE(shown("TdanBdiLapak13"));
    EXPECT_EQ(flag(keys::coomingsoon6), 1);
    EXPECT_EQ(flag(keys::tarno6), 0) << "the errand is not offered again";
    start();
    EXPECT_FALSE(shown("TarnoDanBimoDiMarkas"));
    EXPECT_TRUE(shown("TdanBdiLapak13"));
}

// The money of a talk is paid whenever the talk runs: a restart in the
// middle of it pays it again (the 5000 and the 10000; the 3000 above).
TEST_F(GangBaseTest, TalkMoneyIsPaidAgainAfterARestartInTheTalk) {
    struct Case {
        const char* key;
        Spot at;
        double paidAfter;
        float amount;
    };
    for (const Case& c : {Case{keys::tarno6, kAtBeefPair, 38, 5000}, Case{keys::TB13, kAtFlowerPair, 30, 10000}}) {
        SCOPED_TRACE(c.key);
        setFlags({c.key});
        for (int load = 0; load < 2; ++load) {
            start();
            const float before = money();
            goTo(c.at);
            seconds(c.paidAfter);
            EXPECT_EQ(money(), before + c.amount) << "load " << load;
            goTo(kAway);
        }
        scene().prefs().setFloat(c.key, 0);
    }
}

TEST_F(GangBaseTest, FlowersCountOnlyGoldenFingerFlowersAndTheThirdDoesNothing) {
    setFlags({keys::TB13});
    start();
    ASSERT_TRUE(shown("TdanBDiMarkas13"));
    auto& pair = character<game::TdanBDiMarkas13>();
    sounds();
    // A golden finger flower and a grass flower together; an art piece without a decoration id.
    eng::Ref<eng::SceneObject> grass(decoration("1", into("TdanBDiMarkas13", 0)));
    eng::Ref<eng::SceneObject> first(decoration("4", into("TdanBDiMarkas13", 1)));
    eng::Ref<eng::SceneObject> art(copy(*store().laptop1, into("TdanBDiMarkas13", 2)));
    seconds(0.5);
    EXPECT_EQ(pair.bunga, 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(grass && art);
    EXPECT_EQ(count(sounds(), "sfxFart"), 2);

    eng::Ref<eng::SceneObject> second(decoration("4", into("TdanBDiMarkas13", 3)));
    seconds(0.5);
    EXPECT_FALSE(second);
    EXPECT_EQ(text("TdanBDiMarkas13"), "Terima kasih.. temui aku di sebuah lorong dekat Lapakria mu");
    EXPECT_EQ(count(sounds(), "sfxPopUp"), 2) << "the talk's own and the hand-over's";
    EXPECT_EQ(flag(keys::TB13), 0);
    EXPECT_EQ(flag(keys::TBK1), 1);
    eng::Ref<eng::SceneObject> third(decoration("4", into("TdanBDiMarkas13", 4)));
    seconds(0.5);
    EXPECT_FALSE(third);
    EXPECT_EQ(pair.bunga, 3);
    EXPECT_EQ(count(sounds(), "sfxPopUp"), 0) << "the third starts nothing";
    seconds(7);
    EXPECT_FALSE(shown("TdanBDiMarkas13"));

    // The count is not kept: after a restart with one flower given, two are asked again.
    scene().prefs().setFloat(keys::TB13, 1);
    start();
    decoration("4", into("TdanBDiMarkas13", 0));
    seconds(0.5);
    EXPECT_EQ(character<game::TdanBDiMarkas13>().bunga, 1);
    start();
    EXPECT_EQ(character<game::TdanBDiMarkas13>().bunga, 0);
}

// The whole middle of the story, from the boss at the base to the alley,
// played in the town: every talk on time, the goods thrown in, the lion and
// the flowers bought at the decoration kiosk, the computer's video entry.
TEST_F(GangBaseTest, ChainFromTheBaseBossToTheAlleyPlayedInTheTown) {
    setFlags({keys::misi1, keys::bocil, keys::tarno3});
    start();
    scene().findFirst<game::uangSystem>()->uang = 0;
    EXPECT_EQ(run("story"), "flags: misi1 bocil tarno3\nshown: Misi1 Bocil TarnoDiMarkas BadutAjaib") << "the boss waits at the base";

    // The base boss: his talk, twenty products, the 3000, the lion, the guard.
    expectHeard(listen(kBossLabel, kAtBoss, 44), kBossTalk);
    goTo(kAway);
    for (int i = 0; i < 19; ++i) product("10", into("TarnoDiMarkas", i));
    seconds(0.5);
    product("10", into("TarnoDiMarkas", 20));
    expectHeard(listen(kBossLabel, kAway, 21), kLionRequest, false, 0.05);
    EXPECT_EQ(money(), 3000);

    goTo(kDecorKiosk);
    frames(2);
    run("press BeliSingaEmas");
    seconds(2);
    EXPECT_EQ(money(), 1500);
    goTo(kAway);
    auto pieces = scene().findAll<game::Foto>();
    ASSERT_FALSE(pieces.empty());
    eng::SceneObject* lion = pieces.back()->object();
    ASSERT_EQ(pieces.back()->name, "6");
    lion->setPosition(into("TarnoDiMarkas"));
    expectHeard(listen(kBossLabel, kAway, 44), kLionTaken, false, 0.05);
    EXPECT_TRUE(guardShown());
    EXPECT_FALSE(shown("TarnoDiMarkas"));
    EXPECT_EQ(run("story").rfind("flags: misi1 bocil singa penjaga rumahAngker\n", 0), 0u);

    // The haunted house's steps lie between; the pair then waits at the base.
    scene().prefs().setFloat(keys::rumahAngker, 0);
    setFlags({keys::tarno6});
    start();
    scene().findFirst<game::uangSystem>()->uang = 0;
    expectHeard(listen("TarnoDanBimoDiMarkas", kAtBeefPair, 42), kBeefTalk);
    EXPECT_EQ(money(), 5000);
    goTo(kAway);
    for (int i = 0; i < 39; ++i) {
        product("19", into("TarnoDanBimoDiMarkas", i % 30));
        frames(3);
    }
    product("19", into("TarnoDanBimoDiMarkas"));
    expectHeard(listen("TarnoDanBimoDiMarkas", kAway, 21), kAfterBeef, false, 0.05);
    seconds(1);
    EXPECT_FALSE(shown("TarnoDanBimoDiMarkas"));
    EXPECT_TRUE(shown("TdanBdiLapak13"));

    // In front of the shop: the warning, then the computer's entry.
    EXPECT_FALSE(up("TombolKemalSlebew"));
    std::vector<Line> shopFront = kShopFrontTalk;
    expectHeard(listen("TdanBdiLapak13", kAtShopFront, 76), shopFront);
    EXPECT_FALSE(shown("TdanBdiLapak13"));
    EXPECT_TRUE(up("TombolKemalSlebew"));
    goTo(kShopComputer);
    frames(2);
    run("press TombolKemalSlebew");
    frames(1);
    EXPECT_TRUE(shown("PageKemal"));
    run("press TombolVideoKemal");
    frames(2);
    EXPECT_FALSE(exists("PageKemal"));
    EXPECT_FALSE(up("TombolKemalSlebew")) << "the entry goes with the watched video";
    EXPECT_EQ(flag(keys::TB13), 1);
    EXPECT_EQ(flag(keys::coomingsoon6), 0);
    EXPECT_TRUE(shown("TdanBDiMarkas13"));
    goTo(kAway);
    start();
    EXPECT_TRUE(shown("TdanBDiMarkas13"));
    EXPECT_FALSE(shown("TdanBdiLapak13"));

    // At the base again: the 10000, two golden finger flowers from the kiosk, the alley.
    scene().findFirst<game::uangSystem>()->uang = 0;
    expectHeard(listen("TdanBDiMarkas13", kAtFlowerPair, 30), kFlowerTalk);
    EXPECT_EQ(money(), 10000);
    goTo(kDecorKiosk);
    frames(2);
    run("press BeliBungaJariEmas");
    run("press BeliBungaJariEmas");
    seconds(2);
    EXPECT_EQ(money(), 9400);
    goTo(kAway);
    int placed = 0;
    for (auto* piece : scene().findAll<game::Foto>())
        if (piece->name == "4") piece->object()->setPosition(into("TdanBDiMarkas13", placed++));
    ASSERT_EQ(placed, 2);
    seconds(8);
    EXPECT_FALSE(shown("TdanBDiMarkas13"));
    EXPECT_TRUE(shown("TBK1diLorong")) << "the alley meeting waits";
    EXPECT_EQ(flag(keys::TBK1), 1);
    EXPECT_EQ(flag(keys::TB13), 0);
    start();
    EXPECT_FALSE(shown("TdanBDiMarkas13"));
    EXPECT_EQ(run("story").substr(0, 24), "flags: misi1 bocil singa");
    EXPECT_NE(run("story").find("TBK1"), std::string::npos);
}

} // namespace
