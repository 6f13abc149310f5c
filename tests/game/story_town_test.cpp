// The opening of the story in the running town: the first errand, the
// child's warning, the invitation code, the boss in front of the shop and
// the deputy, played through the player's own moves and checked again after
// a restart at every flag the chain writes.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/TarnoDepanLapakria.hpp"
#include "game/story/UndanganCakar.hpp"
#include "game/story/bimoSit.hpp"
#include "game/story/tarno1.hpp"
#include "tests/support/story_session.hpp"

namespace {

namespace keys = game::keys;

using testing_support::Line;
using testing_support::Spot;

// The talks as the game's script has them: each line and the seconds after it.
const std::vector<Line> kChildTalk = {
    {"Halo Kak!!", 2},
    {"Saya mau top up ke toko kakaknya!", 3},
    {"Tetapi barusan aku ketakutan!!", 3},
    {"Ketakutan karna melihat segerombolan orang!", 3},
    {"Orang'' itu sangat banyak dan berbaju ungu...", 3},
    {"Pas aku mau masuk toko mereka bilang...", 3},
    {"''Ini toko kami segel dek, kamu jangan masuk''", 3},
    {"Aku langsung lari ketakutan dan kini aku sedang menunggu temanku!", 3},
    {"Semoga kakaknya gak kenapa napa,..", 2},
    {"(END DIALOG)", 0},
};
// Rows with no text are steps of the story that write no line. The gaps of the spoken rows add up
// to 35 seconds, so the first empty row falls at 35 and the last at 37. The played tests stop
// listening between the two.
const std::vector<Line> kBossTalk = {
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
    {nullptr, 2},
    {nullptr, 0},
};
// The spoken rows last 57 seconds and the empty one 2, so the closing text comes 59 seconds after
// the first line.
const std::vector<Line> kDeputyTalk = {
    {"Hai ada apa kamu mendatangiku?", 3},
    {"Apakah ada urusan denganku?", 4},
    {"(Kamu sedang menceritakan...)", 6},
    {"Apa? apakah aku, kamu invit untuk ikut anggota geng?", 4},
    {"Aku tidak mempunyai skill gelut", 3},
    {"Apa kamu mau merekrut ku?", 4},
    {"(Kamu memujinya...)", 5},
    {"Oke, namun aku butuh penjelasan lebih jelas mengapa me rekrut aku...", 5},
    {"Apakah kamu mempunyai Pemimpin geng?", 4},
    {"Jika kamu mempunyai boss ajak aku ke hadapan Pemimpin geng mu untuk memperjelas kenapa aku di rekrut!", 7},
    {"Oke aku akan pergi ke hadapan bossmu, kira2 dimana?", 4},
    {"(Kamu menjelaskan...)", 4},
    {"Oke aku akan kesana sekarang!!", 4},
    {nullptr, 2},
    {"(Completed)", 0},
};

// Where the story's people stand (their feet), and where the player stands to meet them.
using testing_support::kChild;
using testing_support::kDeputy;
constexpr Spot kBoss = testing_support::kBossAtShop;

using StoryTownTest = testing_support::StorySession;

TEST_F(StoryTownTest, TalksAreTheScriptsTables) {
    testing_support::expectTalk(game::tarno1::talk(), kChildTalk);
    testing_support::expectTalk(game::TarnoDepanLapakria::talk(), kBossTalk);
    testing_support::expectTalk(game::bimoSit::talk(), kDeputyTalk);
}

TEST_F(StoryTownTest, FreshStoreShowsOnlyTheFirstCharacters) {
    EXPECT_EQ(run("story"), "flags:\nshown: Misi1 Bocil BadutAjaib");
    for (const char* hidden : {"SegelGeng", "TombolUndangan", "TarnoDepanLapakria", "TarnoDiMarkas", "BimoSit",
                               "PageUndanganCaakar"})
        EXPECT_FALSE(up(hidden)) << hidden;
    // The second argument lets the lookup reach hidden objects, which is needed here:
    // TarnoDepanLapakria and BimoSit are hidden in a fresh store.
    for (const char* volume : {"Misi1", "Bocil", "TarnoDepanLapakria", "BimoSit"})
        EXPECT_EQ(scene().findByName(volume, true)->layer, scene().layerByName("Ignore Raycast")) << volume;
}

TEST_F(StoryTownTest, AChildTurnsToThePlayerWhoWalksUpFromBehind) {
    // Both children go through the same steps. BocilTBKendSD is hidden at this point of the story,
    // so it is switched on by hand, and the player is moved off first so that each approach is a
    // new entry into the volume.
    for (const char* who : {"Bocil", "BocilTBKendSD"}) {
        SCOPED_TRACE(who);
        goTo(kAway);
        seconds(0.5);
        eng::SceneObject* root = scene().findByName(who, true);
        root->setActive(true);
        // Only this child object turns; the root carries the volume and the label, and its
        // rotation is kept for comparison at the end.
        const eng::SceneObject* figure = root->findChild("Badan");
        const eng::Quat rootTurn = root->rotation();
        // Up to the child from behind its back, inside its volume.
        const eng::Vec3 behind = figure->position() - figure->forward() * 1.2f;
        goTo({behind.x, behind.z});
        // The dot product is 1 when the figure looks straight at the player and -1 when it looks
        // straight away. Height is dropped first because the two positions need not be level,
        // which would lower the value. The limits used below mean more than about 154 degrees off
        // before the turn and less than about 8 degrees after it.
        auto facing = [&] {
            eng::Vec3 toPlayer = scene().findByName("Player", true)->position() - figure->position();
            toPlayer.y = 0;
            return glm::dot(glm::normalize(toPlayer), figure->forward());
        };
        EXPECT_LT(facing(), -0.9f) << "the child begins with its back to the player";
        // Allows for the delay and then the full turning time, with 0.1 second to spare for frame
        // steps.
        seconds(game::StoryCharacter::kTalkDelay + game::StoryCharacter::kTurnSeconds + 0.1);
        EXPECT_NE(text(who), "Kak!") << "the talk has begun";
        EXPECT_GT(facing(), 0.99f) << "and the child faces the player";
        EXPECT_EQ(root->rotation(), rootTurn) << "its volume and label stay as they were";
    }
}

TEST_F(StoryTownTest, ErrandPaysFiveThousandOnceForTheItemPutDownInItsVolume) {
    const float before = money();
    doErrand();
    EXPECT_EQ(flag(keys::misi1), 1);
    EXPECT_EQ(money(), before + 5000);
    EXPECT_FALSE(exists("PaketMisi1"));
    EXPECT_EQ(text("Misi1"), "Terima kasih sudah membantu ku, sebagai tanda terimakasih aku kasih upah uang $5000!");
    EXPECT_EQ(run("player hand").rfind("empty", 0), 0u);

    // A second such item, thrown in once the flag is set: neither taken nor paid.
    eng::SceneObject* other = scene().findByName("TandaMisi1");
    ASSERT_NE(other, nullptr);
    // An object of the town is dressed up as a second item, with the errand's tag, a collider and
    // a body, so that the refusal can only come from the flag.
    other->tag = "misi1";
    other->add<eng::BoxCollider>()->size = eng::Vec3(0.3f);
    other->add<eng::RigidBody>();
    other->setPosition({-322.4f, 6.0f, -423.1f});
    // Gives the physics time to report the contact; a check in the same frame would pass without
    // testing anything.
    seconds(1);
    EXPECT_TRUE(exists("TandaMisi1"));
    EXPECT_EQ(money(), before + 5000);

    start();
    EXPECT_EQ(text("Misi1"), "Completed");
    EXPECT_FALSE(exists("TandaMisi1"));
}

TEST_F(StoryTownTest, InvitationCodeMustMatchExactly) {
    // tarno1 is what the child's talk leaves behind; writing it directly brings up the button
    // without playing the talk.
    scene().prefs().setFloat(keys::tarno1, 1);
    start();
    ASSERT_TRUE(up("TombolUndangan"));
    openInvitation();
    EXPECT_TRUE(shown("PageUndanganCaakar"));
    EXPECT_FALSE(shown("TombolDaftarGeng")) << "the join button waits for the link";
    run("press TombolLinkUndangan");
    EXPECT_TRUE(shown("TombolDaftarGeng"));
    auto* page = scene().findFirst<game::UndanganCakar>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(scene().app().openedURLs().back(), page->videoURL);
    // The wrong codes cover a change of case, a space at either end, a missing last character and
    // one too many, so folding, trimming or comparing only a prefix would each let one through.
    for (const char* wrong : {"komet2041", " KOMET2041", "KOMET2041 ", "", "KOMET204", "KOMET20411"}) {
        enterCode(wrong);
        EXPECT_EQ(text("PemberitahuanUndangan"), "Kamu salah memasukkan kode undangan!") << '"' << wrong << '"';
        EXPECT_EQ(page->Pemberitahuan->color, game::UndanganCakar::kSalah);
        // A wrong code must leave the player able to try again, so the join button stays and
        // neither the boss nor tarno2 changes.
        EXPECT_TRUE(shown("TombolDaftarGeng"));
        EXPECT_FALSE(shown("TarnoDepanLapakria"));
        EXPECT_EQ(flag(keys::tarno2), 0);
    }
    enterCode("KOMET2041");
    EXPECT_EQ(text("PemberitahuanUndangan"), "Kamu BERHASIL bergabung di geng Cakar!!");
    EXPECT_EQ(page->Pemberitahuan->color, game::UndanganCakar::kBerhasil);
    EXPECT_TRUE(shown("TarnoDepanLapakria"));
    EXPECT_FALSE(shown("TombolDaftarGeng"));
    EXPECT_FALSE(shown("TombolLinkUndangan"));
    EXPECT_EQ(flag(keys::tarno2), 1);
    EXPECT_EQ(flag(keys::tarno1), 0);

    // A second success repeats the same steps and nothing more.
    page->KlikButtonDaftar();
    EXPECT_TRUE(shown("TarnoDepanLapakria"));
    EXPECT_EQ(flag(keys::tarno2), 1);
    EXPECT_EQ(flag(keys::tarno1), 0);
}

TEST_F(StoryTownTest, VideoCodeIsReadOnThePageAndJoins) {
    // The game plays offline: the code the video gives must be readable in the
    // game itself, and only once the video has been opened.
    scene().prefs().setFloat(keys::tarno1, 1);
    start();
    openInvitation();
    EXPECT_FALSE(shown("KodeDariVideo"));
    run("press TombolLinkUndangan");
    ASSERT_TRUE(shown("KodeDariVideo"));
    std::string seen;   // what the player reads: the label without its markup, last word
    bool inTag = false;
    for (char c : text("KodeDariVideo")) {
        // An opening bracket starts a tag and a closing one ends it, and neither is copied; other
        // characters are kept only outside a tag.
        if (c == '<' || c == '>') inTag = c == '<';
        else if (!inTag) seen += c;
    }
    // The code is the label's last word. If there were no space, find_last_of would return npos,
    // and adding 1 wraps it to 0, so the whole text would be kept.
    seen = seen.substr(seen.find_last_of(' ') + 1);
    enterCode(seen);
    EXPECT_EQ(text("PemberitahuanUndangan"), "Kamu BERHASIL bergabung di geng Cakar!!") << seen;
    EXPECT_FALSE(shown("KodeDariVideo")) << "it goes with the join button";
}

// One store is carried through the chain and start() is called between the steps, so stages are
// checked from the stored flags as well as in the running scene. Later steps rely on flags written
// by earlier ones, so the order cannot be changed.
TEST_F(StoryTownTest, WholeOpeningPlayedAndRestoredAtEveryFlag) {
    // 1. The errand.
    doErrand();
    start();
    EXPECT_EQ(run("story"), "flags: misi1\nshown: Misi1 Bocil BadutAjaib");

    // 2. The child's warning: ten lines on time, then the seal and the button;
    //    walking away during the talk does not stop it.
    expectHeard(listen("Bocil", kChild, 30, 3), kChildTalk);
    EXPECT_TRUE(shown("SegelGeng"));
    EXPECT_TRUE(up("TombolUndangan"));
    EXPECT_EQ(flag(keys::tarno1), 1);
    EXPECT_EQ(flag(keys::segel), 1);
    EXPECT_EQ(flag(keys::bocil), 1);
    goTo(kAway);
    start();
    EXPECT_EQ(text("Bocil"), "(Completed)");
    EXPECT_TRUE(shown("SegelGeng"));
    EXPECT_TRUE(up("TombolUndangan"));
    EXPECT_TRUE(listen("Bocil", kChild, 5).empty()) << "the child never talks again";
    goTo(kAway);

    // 3. The invitation.
    openInvitation();
    run("press TombolLinkUndangan");
    enterCode("KOMET2041");
    start();
    EXPECT_TRUE(shown("TarnoDepanLapakria")) << "the child shows the boss while he waits";
    EXPECT_FALSE(up("TombolUndangan"));
    EXPECT_TRUE(shown("SegelGeng"));

    // 4. The boss in front of the shop: the flash after 35 s of lines, the move 2 s later.
    scene().drainSounds();
    // Flashes already recorded are taken out first, like the sounds above, so the counts below
    // belong to this talk alone.
    scene().findFirst<game::blinkSystem>()->takeShown();
    // The talk begins 1 second after entry, so the flash falls at 36 seconds and the move at 38.
    // Listening for 36.5 stops between them, where the flags are already written but the
    // characters and the seal have not changed yet.
    expectHeard(listen("TarnoDepanLapakria", kBoss, 36.5), kBossTalk);
    std::vector<std::string> cues;
    for (const auto& e : scene().drainSounds()) cues.push_back(e.clip);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "sfxPopUp"), 1);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "sfxWhoost"), 1);
    EXPECT_EQ(scene().findFirst<game::blinkSystem>()->takeShown().size(), 1u) << "one flash at the story's turn";
    EXPECT_EQ(flag(keys::tarno3), 1);
    EXPECT_EQ(flag(keys::tarno2), 0);
    EXPECT_EQ(flag(keys::segel), 0);
    EXPECT_TRUE(shown("SegelGeng")) << "the seal goes with the move, 2 s after the flash";
    seconds(2.1);
    EXPECT_FALSE(shown("SegelGeng"));
    EXPECT_FALSE(shown("TarnoDepanLapakria"));
    EXPECT_TRUE(shown("TarnoDiMarkas"));
    goTo(kAway);
    start();
    EXPECT_TRUE(shown("TarnoDiMarkas")) << "the registry shows the base boss";
    EXPECT_FALSE(shown("TarnoDepanLapakria"));
    EXPECT_FALSE(shown("SegelGeng"));

    // 5. The deputy, once the haunted house has sent the player to him.
    scene().prefs().setFloat(keys::tarno4, 1);
    // tarno4 is written directly because the haunted-house talks are not played here. tarno3
    // therefore stays 1, which is why TarnoDiMarkas is still in the list at the end.
    start();
    ASSERT_TRUE(shown("BimoSit"));
    expectHeard(listen("BimoSit", kDeputy, 61), kDeputyTalk, true);
    EXPECT_FALSE(exists("BimoSit")) << "the deputy leaves for good";
    EXPECT_EQ(flag(keys::tarno5), 1);
    EXPECT_EQ(flag(keys::tarno4), 0);
    start();
    EXPECT_FALSE(shown("BimoSit"));
    EXPECT_EQ(run("story"), "flags: misi1 bocil tarno3 tarno5\nshown: Misi1 Bocil TarnoDiMarkas BimoRumahAngker BadutAjaib");
}

TEST_F(StoryTownTest, RestartInTheMiddleOfTheBossTalkKeepsTheWrittenFlags) {
    for (const char* key : {keys::misi1, keys::bocil, keys::segel, keys::tarno2}) scene().prefs().setFloat(key, 1);
    start();
    listen("TarnoDepanLapakria", kBoss, 36.5);   // through the flash, not the move
    goTo(kAway);
    start();
    // The restart falls between the flash and the move, so the move never ran. The flags written
    // at the flash are enough to rebuild its result: the base boss shown, the seal and the shop
    // boss gone.
    EXPECT_TRUE(shown("TarnoDiMarkas"));
    EXPECT_FALSE(shown("TarnoDepanLapakria"));
    EXPECT_FALSE(shown("SegelGeng"));
}

} // namespace
