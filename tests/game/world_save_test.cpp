// The world store: every kind comes back where it was saved, the files are
// the format's bytes under their fixed names, and a damaged or foreign file
// costs only itself.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/nrbf/nrbf_reader.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Fish.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/Rak.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/world_store.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::SavedKind;
using game::SaveSystem;
namespace fs = std::filesystem;

// Binary mode and the stream buffer iterator keep each byte as it is, line ends and blanks
// included. A file that cannot be opened gives an empty result.
eng::nrbf::Bytes bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Every file of a folder with its bytes.
std::map<std::string, eng::nrbf::Bytes> snapshot(const fs::path& folder) {
    // Keyed by name, so comparing two snapshots finds added and missing files as well as changed
    // bytes.
    std::map<std::string, eng::nrbf::Bytes> out;
    for (auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name == ".lock") continue;  // the data folder's lock is no part of the world
        out[name] = bytesOf(e.path());
    }
    return out;
}

// Gives -1 both when the file cannot be parsed and when it holds something other than a boxed
// integer, so a bad file cannot pass for a count of 0.
int countIn(const fs::path& file) {
    auto r = eng::nrbf::read(bytesOf(file));
    return r ? eng::nrbf::boxedInt32(*r.document).value_or(-1) : -1;
}

/// The id of a live thing of any saved kind.
std::string idOf(eng::SceneObject& o) {
    // Tries one component type after another and returns the first one's id. An object with none
    // of them gives "?", which matches no id used in these tests.
    if (auto* t = o.get<game::Fish>()) return t->name;
    if (auto* t = o.get<game::Laptop1>()) return t->name;
    if (auto* t = o.get<game::PcSultan>()) return t->name;
    if (auto* t = o.get<game::Foto>()) return t->name;
    if (auto* t = o.get<game::Rak>()) return t->name;
    if (auto* t = o.get<game::Produk>()) return t->name;
    if (auto* t = o.get<game::Produk1>()) return t->name;
    return "?";
}

// Plays several game starts over one data folder: start() builds a world that loads what is there,
// and restartAndLoad() does so again after a save or after the test has tampered with the files.
class WorldSaveTest : public testing_support::TestWorld {
protected:
    /// A fresh game start: the core objects (for the message), then the store, which loads.
    SaveSystem& start() {
        // The sink is set before the store is added, because adding the store loads the world and
        // the lines about bad files are logged during that.
        scene().app().logSink = [this](const std::string& l) { log.push_back(l); };
        game::buildCoreObjects(scene());
        return *game::addSaveSystem(scene());
    }
    SaveSystem& restartAndLoad() {
        restart();
        // Clears what the earlier run logged, so afterwards `log` holds only the lines of the new
        // start.
        log.clear();
        return start();
    }
    fs::path file(const std::string& name) const { return data().path() / name; }
    const testing_support::TempFolder& data() const { return data_; }
    /// Products of this scene by id, in registry order.
    std::vector<std::string> productIds() {
        // The registry is static and not tied to one scene, hence the check that a product belongs
        // to the present scene. Products waiting for destruction are left out too.
        std::vector<std::string> out;
        for (auto& p : SaveSystem::Ssave2())
            if (p && p->object()->scene() == &scene() && !p->object()->pendingDestroy()) out.push_back(p->name);
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(WorldSaveTest, EveryKindComesBackWithItsIdAndPlace) {
    struct Row {
        SavedKind kind;
        const char* id;
        eng::Vec3 position, euler;
        const char* recordFile;   // object 0 of the kind in scene 0
    };
    // Ids and places differ from row to row, and the positions include negative and fractional
    // values, so a mixed-up kind, axis or sign shows. Record names are the kind's base name, the
    // scene number and the object number: "saveAn2", 0, 0 gives saveAn200.
    const Row rows[] = {
        {SavedKind::Fish, "7", {1, 2, 3}, {0, 45, 0}, "pcKentang00"},
        {SavedKind::Laptop1, "41", {-4, 5.5f, 6}, {10, 20, 30}, "LaptopKentang00"},
        {SavedKind::PcSultan, "3", {7, 8, -9}, {0, 270, 0}, "PcGeming00"},
        {SavedKind::Foto, "12", {-440.5f, 5.7f, -460.25f}, {0, 90, 0}, "FotoDekor00"},
        {SavedKind::Rak, "2", {10, 0, 10}, {0, 180, 0}, "saveAn100"},
        {SavedKind::Produk, "13", {11, 1, 11}, {30, 0, 0}, "saveAn200"},
        {SavedKind::Produk1, "4", {12, 1, 12}, {0, 0, 60}, "saveAn300"},
    };
    SaveSystem& first = start();
    EXPECT_FALSE(first.foundSavedWorld());
    for (const Row& r : rows) first.spawn(r.kind, r.position, r.euler, r.id);
    first.SavePC();
    EXPECT_EQ(log, (std::vector<std::string>{"Saved"}));
    auto* feed = scene().findFirst<game::notifSystem>();
    ASSERT_NE(feed, nullptr);
    // Must stop the test when there is no message, since front() on an empty list is undefined.
    ASSERT_EQ(feed->messages.size(), 1u);
    EXPECT_EQ(feed->messages.front(), "Game Berhasil Di Simpan!");
    for (const Row& r : rows) EXPECT_TRUE(fs::exists(file(r.recordFile))) << r.recordFile;
    EXPECT_EQ(countIn(file("saveAn2.count0")), 1);
    EXPECT_EQ(countIn(file("FotoDekor.count0")), 1);

    // A new start over the same folder; from here on things are looked up through `again` and not
    // through `first`.
    SaveSystem& again = restartAndLoad();
    EXPECT_TRUE(again.foundSavedWorld());
    EXPECT_TRUE(log.empty()) << log.front();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ASSERT_EQ(again.liveCount(r.kind), 1u);
        eng::SceneObject* found = nullptr;
        scene().forEachObject([&](eng::SceneObject& o) {
            // Only root objects are considered, and both id and place must match, so a thing
            // restored at the wrong spot is not found.
            if (!found && o.parent() == nullptr && idOf(o) == r.id && glm::length(o.position() - r.position) < 1e-4f) found = &o;
        });
        ASSERT_NE(found, nullptr);
        const eng::Quat want = eng::quatFromEuler(r.euler);
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.99999 allows about half a degree of difference.
        EXPECT_GT(std::abs(glm::dot(found->rotation(), want)), 0.99999f);
    }
}

TEST_F(WorldSaveTest, ASmallerSaveLeavesLaterFilesUnreadAndSavesAreRepeatable) {
    SaveSystem& store = start();
    for (int i = 0; i < 7; ++i) store.spawn(SavedKind::Produk, {static_cast<float>(i), 0, 0}, {}, std::to_string(i));
    store.SavePC();
    const auto firstSave = snapshot(data().path());
    // A count file is written for each of the seven kinds, also for the six that have nothing in
    // the shop.
    EXPECT_EQ(firstSave.size(), 7u + 7u) << "seven count files and seven product files, nothing else";
    store.SavePC();
    EXPECT_EQ(snapshot(data().path()), firstSave) << "two saves in a row give the same bytes";

    // Two are sold; the next save counts five and leaves files 5 and 6 as they were.
    for (auto& p : SaveSystem::Ssave2())
        if (p->name == "1" || p->name == "4") scene().destroy(p->object());
    // The destroyed products have to be gone before the next save counts what is left.
    step();
    store.SavePC();
    EXPECT_EQ(countIn(file("saveAn2.count0")), 5);
    EXPECT_EQ(bytesOf(file("saveAn205")), firstSave.at("saveAn205"));
    EXPECT_EQ(bytesOf(file("saveAn206")), firstSave.at("saveAn206"));
    restartAndLoad();
    // Five products now fill files 0 to 4, while files 5 and 6 still hold the old "5" and "6". If
    // loading went past the count, those two ids would appear twice.
    EXPECT_EQ(productIds(), (std::vector<std::string>{"0", "2", "3", "5", "6"})) << "restored in file order";
}

TEST_F(WorldSaveTest, TheCountFileIsTheFormatsBoxedInteger) {
    SaveSystem& store = start();
    for (int i = 0; i < 5; ++i) store.spawn(SavedKind::Rak, {}, {}, "0");
    store.SavePC();
    // By hand from the format: header, System.Int32 with one Int32 member "m_value", 5, end.
    const eng::nrbf::Bytes expected{
        0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04,
        0x01, 0x00, 0x00, 0x00, 0x0c, 'S',  'y',  's',  't',  'e',  'm',  '.',  'I',  'n',  't',  '3',  '2',  0x01,
        0x00, 0x00, 0x00, 0x07, 'm',  '_',  'v',  'a',  'l',  'u',  'e',  0x00, 0x08, 0x05, 0x00, 0x00, 0x00, 0x0b};
    // Compares the whole file, so extra or reordered bytes fail as well. The 0x0c and 0x07 are the
    // lengths of the two names, 12 and 7 letters, and the 5 is stored with its lowest byte first.
    EXPECT_EQ(bytesOf(file("saveAn1.count0")), expected);
}

// Products 1 to 4 are each spoiled in a different way and product 0 is left whole. Another kind's
// count is ruined too, which must not touch the products or the shelf.
TEST_F(WorldSaveTest, DamagedOrForeignFilesAreSkippedWithOneLineEach) {
    SaveSystem& store = start();
    for (int i = 0; i < 5; ++i) store.spawn(SavedKind::Produk, {static_cast<float>(i), 0, 0}, {}, std::to_string(i));
    store.spawn(SavedKind::Rak, {}, {}, "1");
    store.SavePC();
    const auto good = bytesOf(file("saveAn200"));
    fs::resize_file(file("saveAn201"), good.size() / 2);                         // truncated
    // This one parses without error but is a boxed integer, so the loader has to check what the
    // document contains and not just that it can be read.
    fs::copy_file(file("saveAn1.count0"), file("saveAn202"), fs::copy_options::overwrite_existing);  // not a record
    fs::copy_file(file("saveAn100"), file("saveAn203"), fs::copy_options::overwrite_existing);       // a shelf's record
    fs::remove(file("saveAn204"));                                               // missing
    { std::ofstream(file("pcKentang.count0"), std::ios::trunc) << "garbage"; }   // a count that is no count

    restartAndLoad();
    EXPECT_EQ(productIds(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(SaveSystem::Ssave1().size(), 1u) << "the other kinds load";
    // Four bad records and one bad count make five lines; the loop then checks that each file is
    // named in exactly one of them.
    ASSERT_EQ(log.size(), 5u);
    for (const char* name : {"saveAn201", "saveAn202", "saveAn203", "saveAn204", "pcKentang.count0"})
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; }), 1)
            << name;
}

// The count file is written by hand with the largest Int32. Its length, 54, is passed explicitly
// because the text contains zero bytes, which would otherwise end it early.
TEST_F(WorldSaveTest, ACountBeyondTheFilesReadsOnlyThoseThere) {
    SaveSystem& store = start();
    store.spawn(SavedKind::Produk, {}, {}, "3");
    store.SavePC();
    // A hostile count of 2^31-1: loading reads what exists, at once.
    std::ofstream(file("saveAn2.count0"), std::ios::binary | std::ios::trunc)
        .write("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x04\x01\x00\x00\x00\x0cSystem.Int32"
               "\x01\x00\x00\x00\x07m_value\x00\x08\xff\xff\xff\x7f\x0b", 54);
    // Index 99999 lies far beyond the gap but below the count, so it must be found and loaded
    // although the files between are missing.
    fs::copy_file(file("saveAn200"), file("saveAn2099999"));
    fs::copy_file(file("saveAn200"), file("saveAn2007"));   // not a canonical index: not ours
    restartAndLoad();
    // One "3" comes from index 0 and one from index 99999. The file ending in "007" would have
    // added a third.
    EXPECT_EQ(productIds(), (std::vector<std::string>{"3", "3"}));
    ASSERT_EQ(log.size(), 1u) << "one line for all the missing ones";
    // 2147483647 counted less the 2 that were found leaves 2147483645.
    EXPECT_NE(log.front().find("2147483645 save files"), std::string::npos) << log.front();
}

TEST_F(WorldSaveTest, AnInterruptedSaveIsCompletedOrDroppedAtTheNextStart) {
    SaveSystem& store = start();
    store.spawn(SavedKind::Produk, {}, {}, "1");
    store.SavePC();
    const auto previous = snapshot(data().path());

    // Cut before the commit point: a staging folder with part of a new world.
    fs::create_directory(file(".world-save.staging"));
    std::ofstream(file(".world-save.staging/saveAn2.count0")) << "half";
    restartAndLoad();
    // The snapshot lists folder entries by name, so equality also means that the staging folder
    // has been removed.
    EXPECT_EQ(snapshot(data().path()), previous);
    EXPECT_EQ(productIds(), (std::vector<std::string>{"1"}));

    // Cut after it: a complete new world half moved into place.
    SaveSystem& next = *scene().findFirst<SaveSystem>();
    next.spawn(SavedKind::Produk, {}, {}, "2");
    next.SavePC();
    // The world that the mended folder must equal, taken before the files are pulled apart.
    const auto complete = snapshot(data().path());
    fs::create_directory(file(".world-save.ready"));
    // The count and record 0 go back into the ready folder while record 1 stays in place, as if
    // the move had stopped partway.
    for (const char* name : {"saveAn2.count0", "saveAn200"})
        fs::rename(file(name), file(std::string(".world-save.ready/") + name));
    fs::copy_file(file(".world-save.ready/saveAn200"), file("saveAn200"));   // the old one still in place
    restartAndLoad();
    // Both files must be back under their own names, and the ready folder itself must be gone.
    EXPECT_EQ(snapshot(data().path()), complete);
    EXPECT_EQ(productIds(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(log.size(), 1u) << "the mend is logged";
}

} // namespace
