// The decoration placement store: its JSON record under "dekorlokasi", the
// trackers that keep each record where its copy stands, and loading back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/decor/ListDekorDiSimpan.hpp"
#include "game/decor/PembantuSaveDekorasi.hpp"
#include "game/decor/saveloadDekor.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

// Checks decoration records in two layers: the list's JSON form on its own, then the whole cycle
// in a small world with a store and a tracked template. SpawnDekor makes a copy and its record, a
// step lets the tracker write the copy's pose into that record, SaveData puts the list into the
// prefs, and LoadData or a fresh start builds copies from it again. The store's list and the
// trackers share the same record objects, so a moved copy must get a step before saving.
std::shared_ptr<Dekor> record(Dekor d) { return std::make_shared<Dekor>(d); }

TEST(DecorPlacementJson, TheStoredFormKeepsItsMembersInOrderAndReadsBackTheSame) {
    ListDekorDiSimpan list;
    EXPECT_EQ(list.toJson(), R"({"barang_dekor":[]})");
    // The initializer runs position x, y, z and then rotation x, y, z. The 0.1f must print as 0.1
    // and not as its widened double value, and whole numbers such as -2 still get a decimal part,
    // as -2.0.
    list.barang_dekor = {record({1.5f, -2, 0.1f, 0, 359.5f, 90}), record({})};
    const std::string text = list.toJson();
    EXPECT_EQ(text, R"({"barang_dekor":[{"transformx":1.5,"transformy":-2.0,"transformz":0.1,"rotationx":0.0,)"
                    R"("rotationy":359.5,"rotationz":90.0},{"transformx":0.0,"transformy":0.0,"transformz":0.0,)"
                    R"("rotationx":0.0,"rotationy":0.0,"rotationz":0.0}]})");
    ListDekorDiSimpan back;
    ASSERT_EQ(back.fromJson(text), ListDekorDiSimpan::Read::Replaced);
    ASSERT_EQ(back.barang_dekor.size(), 2u);
    const Dekor& r = *back.barang_dekor[0];
    EXPECT_EQ(r.transformx, 1.5f);
    EXPECT_EQ(r.transformy, -2);
    EXPECT_EQ(r.transformz, 0.1f);
    EXPECT_EQ(r.rotationy, 359.5f);
    EXPECT_EQ(r.rotationz, 90);
    EXPECT_EQ(back.toJson(), text);
}

TEST(DecorPlacementJson, MissingMembersReadZeroAndOnlyTheStoredFormReplacesTheList) {
    ListDekorDiSimpan list;
    // Unknown members are skipped both beside the list and inside a record, and the empty object
    // still counts as a record, with zeros throughout.
    ASSERT_EQ(list.fromJson(R"({"barang_dekor":[{"transformy":2,"lain":"x"},{}],"lain":1})"),
              ListDekorDiSimpan::Read::Replaced);
    ASSERT_EQ(list.barang_dekor.size(), 2u);
    EXPECT_EQ(list.barang_dekor[0]->transformy, 2);
    EXPECT_EQ(list.barang_dekor[0]->transformx, 0);
    EXPECT_EQ(list.barang_dekor[0]->rotationz, 0);
    // The text before the first record, {"barang_dekor":[, is 17 characters long, so finding the
    // record at index 17 proves it comes first and is written out in full.
    EXPECT_EQ(list.toJson().find(R"({"transformx":0.0,"transformy":2.0,)"), 17u);

    using Read = ListDekorDiSimpan::Read;
    struct Case { const char* text; Read read; };
    // Empty text, a missing list and a null list all count as no list, while a wrong type at any
    // depth is malformed. 1e300 is a valid JSON number but too large for a float. The last case
    // breaks off after two good records, so a reader that filled the list as it went would be
    // caught.
    const Case cases[] = {
        {"", Read::NoList},
        {"{}", Read::NoList},
        {R"({"barang_dekor":null})", Read::NoList},
        {"not json", Read::Malformed},
        {"[1,2]", Read::Malformed},
        {R"({"barang_dekor":5})", Read::Malformed},
        {R"({"barang_dekor":[1]})", Read::Malformed},
        {R"({"barang_dekor":[{"transformx":"1"}]})", Read::Malformed},
        {R"({"barang_dekor":[{"rotationx":true}]})", Read::Malformed},
        {R"({"barang_dekor":[{"transformz":1e300}]})", Read::Malformed},
        {R"({"barang_dekor":[{}, {"transformx":1},)", Read::Malformed},
    };
    // This copies the pointers, not the records, so the comparison below fails even if the list is
    // rebuilt with equal values.
    const auto kept = list.barang_dekor;
    for (const Case& c : cases) {
        EXPECT_EQ(list.fromJson(c.text), c.read) << c.text;
        EXPECT_EQ(list.barang_dekor, kept) << c.text << ": the list stays as it was";
    }
}

struct DecorPlacementTest : TestWorld {
    saveloadDekor* store = nullptr;
    eng::SceneObject* prefab = nullptr;
    std::vector<std::string> logs;

    DecorPlacementTest() { start(); }
    /// A start of the game: the store at the world origin, its template a
    /// plain object with a tracker.
    void start() {
        scene().app().logSink = [this](const std::string& l) { logs.push_back(l); };
        prefab = scene().createTemplate("Lampu");
        prefab->add<PembantuSaveDekorasi>();
        store = spawn<saveloadDekor>("Store");
        // The template has to be set before the step, because the store loads the saved copies at
        // its start and needs something to make them from.
        store->dekorPrefab = prefab;
        step();
    }
    // Both store and prefab are assigned anew by start(), but copies fetched before this call
    // belong to the earlier run and must be fetched again.
    void restartGame() {
        restart();
        start();
    }
    // The template carries a tracker too, yet the counts below expect the live copies alone.
    std::vector<PembantuSaveDekorasi*> copies() { return scene().findAll<PembantuSaveDekorasi>(); }
};

TEST_F(DecorPlacementTest, ASpawnedCopyIsTrackedWhereverItIsMovedAndComesBackThereAfterARestart) {
    eng::Random draws(7);   // the scene's own seed: the store draws x, z, then the two tilts
    // Declarators are evaluated from left to right, so the four draws come in the store's order.
    // Swapping z and a here would compare the wrong numbers.
    const int x = draws.range(-10, 9), z = draws.range(-10, 9), a = draws.range(-10, 9), b = draws.range(-10, 9);
    store->SpawnDekor();
    ASSERT_EQ(copies().size(), 1u);
    ASSERT_EQ(store->data.barang_dekor.size(), 1u);
    PembantuSaveDekorasi* copy = copies()[0];
    EXPECT_EQ(copy->saveloadDekor.get(), store);
    EXPECT_EQ(copy->dekor, store->data.barang_dekor[0]) << "the record is shared with the list";
    EXPECT_EQ(copy->object()->position(), eng::Vec3(x, 0, z));
    // The expected tilt takes the same way through a quaternion as the object's rotation, because
    // a negative angle need not come back as the number that went in.
    const eng::Vec3 tilt = eng::eulerFromQuat(eng::quatFromEuler({static_cast<float>(a), 0, static_cast<float>(b)}));
    step();
    EXPECT_NEAR(copy->dekor->rotationx, tilt.x, 1e-3f);
    EXPECT_NEAR(copy->dekor->rotationz, tilt.z, 1e-3f);

    copy->object()->setPosition({3, 4, 5});
    copy->object()->setEulerAngles({0, 270, 0});
    step();
    store->SaveData();
    ListDekorDiSimpan stored;
    ASSERT_EQ(stored.fromJson(prefs().getString(keys::dekorlokasi)), ListDekorDiSimpan::Read::Replaced);
    ASSERT_EQ(stored.barang_dekor.size(), 1u);
    EXPECT_EQ(stored.barang_dekor[0]->transformx, 3);
    EXPECT_EQ(stored.barang_dekor[0]->transformz, 5);
    EXPECT_NEAR(stored.barang_dekor[0]->rotationy, 270, 1e-3f);

    restartGame();   // loaded at the start of play, before any button could save over it
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_NEAR(glm::length(copies()[0]->object()->position() - eng::Vec3(3, 4, 5)), 0, 1e-4f);
    EXPECT_NEAR(copies()[0]->object()->eulerAngles().y, 270, 1e-3f);
    // The loaded records must already hold their stored poses, otherwise this early save would
    // overwrite them with something else.
    store->SaveData();
    EXPECT_EQ(prefs().getString(keys::dekorlokasi), stored.toJson()) << "a save right after the start keeps it";

    // Loading does not remove the copies already standing, so one live copy plus one stored record
    // makes two.
    store->LoadData();
    EXPECT_EQ(copies().size(), 2u) << "loading again makes every stored copy again";
}

TEST_F(DecorPlacementTest, ADestroyedCopyLeavesTheListAndAnEmptyListLoadsToNoCopies) {
    store->SpawnDekor();
    store->SpawnDekor();
    step();
    scene().destroy(copies()[0]->object());
    step();
    ASSERT_EQ(store->data.barang_dekor.size(), 1u);
    // Comparing the pointers shows that the survivor's own record stayed, which the count alone
    // would not.
    EXPECT_EQ(store->data.barang_dekor[0], copies()[0]->dekor);
    store->SaveData();
    ListDekorDiSimpan stored;
    stored.fromJson(prefs().getString(keys::dekorlokasi));
    EXPECT_EQ(stored.barang_dekor.size(), 1u);

    scene().destroy(copies()[0]->object());
    step();
    store->SaveData();
    // An empty list is still written out as a list. That keeps "all removed" apart from "nothing
    // stored" when it is read back.
    EXPECT_EQ(prefs().getString(keys::dekorlokasi), R"({"barang_dekor":[]})");
    restartGame();
    EXPECT_TRUE(copies().empty());
    EXPECT_TRUE(store->data.barang_dekor.empty());
}

TEST_F(DecorPlacementTest, AValueWithoutTheListOrMalformedMakesNoCopiesAndKeepsTheRecords) {
    store->SpawnDekor();
    step();
    const auto kept = store->data.barang_dekor;
    struct Case { const char* text; size_t logLines; };
    // Text without the list is passed over silently, while a malformed value logs exactly one
    // line.
    for (const Case& c : {Case{R"({"lain":[]})", 0}, Case{"", 0}, Case{R"({"barang_dekor":[{"transformx":"a"}]})", 1}}) {
        logs.clear();
        prefs().setString(keys::dekorlokasi, c.text);
        store->LoadData();
        EXPECT_EQ(copies().size(), 1u) << c.text << ": no second copy bound to a record already placed";
        EXPECT_EQ(store->data.barang_dekor, kept) << c.text;
        EXPECT_EQ(logs.size(), c.logLines) << c.text;
    }
}

} // namespace
