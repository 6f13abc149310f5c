// The preference store under bad values, damaged files and faulty folders.
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/data_folder.hpp"
#include "engine/prefs.hpp"
#include "tests/support/test_world.hpp"

using eng::PreferenceStore;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return folder.path() / "prefs.json"; }
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    // A file that is missing or cannot be opened reads as an empty text, so compare the result
    // with something that is not empty.
    std::string readFile(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The lines go into the fixture's list, which all stores of one test share. A test that counts
    // lines for several cases has to clear it in between.
    PreferenceStore::Logger logger() {
        return [this](const std::string& line) { logged.push_back(line); };
    }
    // Copies are found by the start of their name, and the folder is listed in no fixed order, so
    // tests may count them or compare them as a set but not rely on their positions.
    std::vector<fs::path> keptAside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(folder.path()))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }
    // Root passes over permission bits, so a case that takes a permission away proves nothing when
    // run as root.
    static bool runningAsRoot() { return ::geteuid() == 0; }

    TempFolder folder;
    std::vector<std::string> logged;
};

TEST_F(PrefsStoreTest, NoValueCrashesASaveAndEveryValueReadsBackAsKept) {
    {
        // The inner block ends this store before another one reads the file, so what is checked
        // below has come back from the disk.
        PreferenceStore store(file());
        store.setString("name", "caf\xe9");        // Latin-1, not UTF-8
        store.setString("cut", "\xe2\x82");        // a sequence cut short
        store.setFloat("nan", std::nanf(""));
        store.setFloat("up", INFINITY);
        store.setFloat("down", -INFINITY);
        store.setFloat("duit", 537);
        ASSERT_TRUE(store.flush());
    }
    PreferenceStore back(file(), logger());
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(back.getString("name"), "caf\xEF\xBF\xBD");
    // Each stray byte becomes its own replacement character, U+FFFD, written EF BF BD in UTF-8:
    // the two bytes of the cut sequence give two of them, not one.
    EXPECT_EQ(back.getString("cut"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(back.getFloat("nan"), 0);
    // JSON has no way to write an infinity, so the value that comes back is the nearest finite
    // float on the same side; NaN has no nearest value and comes back as 0.
    EXPECT_EQ(back.getFloat("up"), FLT_MAX);
    EXPECT_EQ(back.getFloat("down"), -FLT_MAX);
    EXPECT_EQ(back.getFloat("duit"), 537);
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
}

TEST_F(PrefsStoreTest, LoadingKeepsEveryGoodEntryAndSkipsEachBadOneByName) {
    // Three entries are good and eleven are bad, each for a reason of its own. For instance 1e300
    // fits a double but not a float, 3000000000 is above the int limit of 2147483647, and 3.5 is
    // refused as an int instead of being rounded.
    writeFile(R"({
        "duit": {"kind": "float", "value": 812.5},
        "Day": {"kind": "int", "value": 4},
        "dekorlokasi": {"kind": "string", "value": "[]"},
        "big": {"kind": "float", "value": 1e300},
        "toobig": {"kind": "float", "value": 5e38},
        "null": {"kind": "float", "value": null},
        "neg": {"kind": "int", "value": -1e20},
        "wide": {"kind": "int", "value": 3000000000},
        "low": {"kind": "int", "value": -3000000000},
        "half": {"kind": "int", "value": 3.5},
        "numtext": {"kind": "string", "value": 5},
        "odd": {"kind": "double", "value": 1},
        "bare": 7,
        "nokind": {"value": 1}
    })");
    PreferenceStore store(file(), logger());
    EXPECT_EQ(store.getFloat("duit"), 812.5f);
    EXPECT_EQ(store.getInt("Day"), 4);
    EXPECT_EQ(store.getString("dekorlokasi"), "[]");
    for (const char* bad : {"big", "toobig", "null", "neg", "wide", "low", "half", "numtext", "odd", "bare", "nokind"}) {
        EXPECT_FALSE(store.has(bad)) << bad;
        // The word before the name and the colon after it make the match exact, so the line for
        // \"toobig\" does not count for \"big\". Exactly one line is wanted: a bad entry is
        // neither dropped in silence nor reported twice.
        const auto lines = std::count_if(logged.begin(), logged.end(), [&](const std::string& l) {
            return l.find(std::string("entry ") + bad + ":") != std::string::npos;
        });
        EXPECT_EQ(lines, 1) << bad;
    }
    EXPECT_EQ(keptAside().size(), 1u) << "the file as it was is kept for the player";
    EXPECT_TRUE(fs::exists(file())) << "the good entries stay where they were";
}

TEST_F(PrefsStoreTest, AnUnreadableFileIsLeftInPlaceAndNothingIsWrittenOverIt) {
    struct Case { const char* name; std::function<void()> make; const char* says; };
    const Case cases[] = {
        {"a folder in its place", [&] { fs::create_directory(file()); }, "not a regular file"},
        {"no read permission", [&] { writeFile(R"({"duit":{"kind":"float","value":9}})"); fs::permissions(file(), fs::perms::none); },
         "Permission denied"},
    };
    for (auto& c : cases) {
        if (std::string(c.says) == "Permission denied" && runningAsRoot()) continue;   // root reads anything
        // Clears what the case before left, be it a folder or a file, so that each case sets up
        // its own state from nothing.
        fs::remove_all(file());
        logged.clear();
        c.make();
        {
            PreferenceStore store(file(), logger());
            ASSERT_EQ(logged.size(), 1u) << c.name;
            EXPECT_NE(logged[0].find(c.says), std::string::npos) << logged[0];
            // Unreadable is not the same as damaged. The store works from memory alone, flush
            // reports false, and the file is neither moved aside nor replaced, since its content
            // may be perfectly good.
            EXPECT_FALSE(store.keeping());
            store.setFloat("duit", 1);
            EXPECT_FALSE(store.flush()) << c.name;
        }
        EXPECT_TRUE(keptAside().empty()) << c.name;
        EXPECT_TRUE(fs::exists(file())) << c.name;
        EXPECT_FALSE(fs::exists(file().string() + ".tmp")) << c.name;
        // Gives the permissions back, without which the reading after the loop would see an empty
        // text.
        fs::permissions(file(), fs::perms::owner_all);
    }
    // Looks at the file left by the last case, so the permission case must stay last in the table.
    // As root that case was skipped and a folder stands here instead.
    if (!runningAsRoot()) {
        EXPECT_NE(readFile(file()).find("9"), std::string::npos) << "the player's file is untouched";
    }
}

TEST_F(PrefsStoreTest, DamagedFilesInOneSecondGetTheirOwnNamesAndLogLinesArePrintable) {
    // The length is given because the bytes begin with a zero, at which a plain C string would
    // end. Keep it in step with the literal: a larger count would read past it.
    const std::string binary("\x00\x01\x1b[31m\xff\xfe{\x7f garbage", 20);
    // The number at the end makes the three contents differ, so the set below can tell three real
    // copies from three names for the same bytes.
    for (int i = 0; i < 3; ++i) {
        writeFile(binary + std::to_string(i));
        PreferenceStore store(file(), logger());
        EXPECT_EQ(store.getFloat("duit"), 0);
    }
    auto aside = keptAside();
    ASSERT_EQ(aside.size(), 3u) << "no copy overwrites another";
    std::set<std::string> contents;
    for (auto& p : aside) contents.insert(readFile(p));
    EXPECT_EQ(contents.size(), 3u);
    ASSERT_EQ(logged.size(), 3u);
    // The bytes are taken as unsigned because plain char may be signed, and 0xff would then
    // compare as -1. The range leaves out line breaks and the escape byte, which could break up a
    // log or steer a terminal.
    for (auto& line : logged)
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << int(c) << " in: " << line;
}

TEST_F(PrefsStoreTest, AChangeIsOnDiskWithinASecondWithoutAnyFrame) {
    PreferenceStore store(file());
    store.setInt("Day", 12);
    const auto start = std::chrono::steady_clock::now();
    bool seen = false;
    // Allows half a second more than the promised second, for a slow machine, and stops as soon as
    // the value is seen.
    while (!seen && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Each look opens a new store on the file, because asking the first store would only show
        // its memory. Before the file is written the answer is 0, which cannot be taken for 12.
        seen = PreferenceStore(file()).getInt("Day") == 12;
    }
    EXPECT_TRUE(seen) << "nothing calls the store, yet the value must reach the disk";
}

TEST_F(PrefsStoreTest, TheTemporaryFileIsNeverALinkAndAStaleOneIsRemovedAtStart) {
    const fs::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, file().string() + ".tmp");
    {
        auto store = PreferenceStore::openInFolder(folder.path(), logger());
        // Asks about the link itself. A plain exists would follow it and answer for the victim.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file().string() + ".tmp"))) << "stale temporary file removed";
        // The cleaning at start has already run, so now the flush itself must cope with the link.
        // Writing through it would overwrite the victim.
        fs::create_symlink(victim, file().string() + ".tmp");   // planted while the game runs
        store->setFloat("duit", 3);
        EXPECT_TRUE(store->flush());
    }
    EXPECT_EQ(readFile(victim), "keep me");
    // Had the link been moved into place as the preference file, this would see a link and not a
    // regular file, even though reading through it would work.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    EXPECT_EQ(PreferenceStore(file()).getFloat("duit"), 3);
}

TEST_F(PrefsStoreTest, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    auto first = PreferenceStore::openInFolder(folder.path(), logger());
    try {
        auto second = PreferenceStore::openInFolder(folder.path(), logger());
        ADD_FAILURE() << "a second store opened the same folder";
    } catch (const eng::DataFolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find("another game"), std::string::npos) << e.what();
    }
    // Destroying the first store is what frees the folder. The store opened on the next line is a
    // temporary and lets go of it again at once.
    first.reset();
    EXPECT_NO_THROW(PreferenceStore::openInFolder(folder.path(), logger()));
}

TEST_F(PrefsStoreTest, OversizedFilesAreKeptAsideAndTheStoreRefusesToGrowPastThem) {
    {
        std::ofstream out(file(), std::ios::binary);
        out << R"({"duit":{"kind":"float","value":1},"pad":{"kind":"string","value":")";
        // The padding alone is as long as the limit, so the JSON around it takes the file over.
        out << std::string(PreferenceStore::kMaxFileBytes, 'x') << R"("}})";
    }
    PreferenceStore store(file(), logger());
    EXPECT_FALSE(store.has("duit"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("too big"), std::string::npos) << logged[0];
    EXPECT_EQ(keptAside().size(), 1u);
    // Several big values that together would pass the limit: the last one is refused.
    const std::string quarter(PreferenceStore::kMaxFileBytes / 4, 'y');
    int kept = 0;
    // Four quarters would fill the limit exactly and leave no room for keys and punctuation, so
    // parts 0 to 2 are kept and 3 to 5 are refused. Adding the bool results counts the ones kept.
    for (int i = 0; i < 6; ++i) kept += store.setString("part" + std::to_string(i), quarter);
    EXPECT_EQ(kept, 3);
    EXPECT_FALSE(store.refusal("part9", quarter).empty());
    EXPECT_TRUE(store.setString("part0", "small")) << "shrinking a value is always allowed";
    ASSERT_TRUE(store.flush());
    EXPECT_LE(fs::file_size(file()), PreferenceStore::kMaxFileBytes);
    // Reads part1 because it still holds its full quarter; part0 has just been shrunk.
    EXPECT_EQ(PreferenceStore(file()).getString("part1"), quarter) << "what it writes, it reads back";
}

TEST_F(PrefsStoreTest, AnUnusableFolderIsReportedOnceAndKeepsNothing) {
    const fs::path plainFile = folder.path() / "a-file";
    std::ofstream(plainFile) << "x";
    // None of these can hold a preference file, for differing reasons: a plain file, a path below
    // a plain file, a device, and a process folder that takes no new files.
    std::vector<fs::path> folders = {plainFile, plainFile / "below", "/dev/null", "/proc/self"};
    if (!runningAsRoot()) {
        fs::create_directory(folder.path() / "locked");
        fs::permissions(folder.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        folders.push_back(folder.path() / "locked");
    }
    for (auto& f : folders) {
        logged.clear();
        auto store = PreferenceStore::openInFolder(f, logger());
        EXPECT_FALSE(store->keeping()) << f;
        // Every one of these writes changes the value, so a store that logged each failure would
        // leave hundreds of lines where one is allowed.
        for (int i = 0; i < 500; ++i) store->setFloat("duit", static_cast<float>(i));
        EXPECT_FALSE(store->flush()) << f;
        ASSERT_EQ(logged.size(), 1u) << f << ": one line at start, reminders at most once a minute";
        EXPECT_NE(logged[0].find("will not be kept"), std::string::npos) << logged[0];
        EXPECT_EQ(store->getFloat("duit"), 499) << "the game still plays from memory";
    }
    if (!runningAsRoot()) fs::permissions(folder.path() / "locked", fs::perms::owner_all);
}

TEST_F(PrefsStoreTest, ADeclaredKeyKeepsItsKind) {
    PreferenceStore store(file());
    store.declareKind("Day", PreferenceStore::Kind::Int);
    EXPECT_FALSE(store.setFloat("Day", 3.5f));
    EXPECT_FALSE(store.setString("Day", "3"));
    EXPECT_TRUE(store.setInt("Day", 3));
    EXPECT_EQ(store.getInt("Day"), 3);
    EXPECT_NE(store.refusal("Day", 1.f).find("int"), std::string::npos);
    EXPECT_TRUE(store.setFloat("free", 1)) << "undeclared keys take any kind";
    EXPECT_TRUE(store.setInt("free", 1));
}

// Steps that poll a key every frame keep what they read while the change
// count holds, so it must move with every change of a value and only then.
TEST_F(PrefsStoreTest, TheChangeCountMovesWithEveryChangedValueAndOnlyThen) {
    PreferenceStore store(file());
    store.declareKind("Day", PreferenceStore::Kind::Int);
    // The writes run in order and build on each other: the second is a repeat only because the
    // first stored 1. Going from float 0 to int 0 counts as a change though the number is equal,
    // since the kind is part of the value.
    const struct { const char* what; std::function<bool()> write; bool changes; } writes[] = {
        {"a new key", [&] { return store.setFloat("toko", 1); }, true},
        {"the same value again", [&] { return store.setFloat("toko", 1); }, false},
        {"another value", [&] { return store.setFloat("toko", 0); }, true},
        {"another kind", [&] { return store.setInt("toko", 0); }, true},
        {"a refused write", [&] { return store.setFloat("Day", 2); }, false},
        {"a text", [&] { return store.setString("nama", "Lapak"); }, true},
    };
    for (const auto& w : writes) {
        const uint64_t before = store.changeCount();
        w.write();
        // Compares for difference only, so the count may move by any amount.
        EXPECT_EQ(store.changeCount() != before, w.changes) << w.what;
    }
    PreferenceStore fresh(file());
    EXPECT_NE(fresh.changeCount(), 0u) << "0 stays free for \"never read\"";
}

} // namespace
