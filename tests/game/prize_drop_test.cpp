// The prize crate's burst and the drop spawner, on a small scene whose prize
// templates are told apart by name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "game/decor/Foto.hpp"
#include "game/minigames/PrizeDrop.hpp"
#include "game/minigames/prizeDropSpawn.hpp"
#include "game/store/KardusProduk.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::PrizeDrop;

// Bursts prize crates and runs the spawner on scenes where a prize is recognised by its template's
// name, "Hadiah0" to "Hadiah9". The burst test takes a set of all objects beforehand and treats
// newly found prizes as the burst's output, checking their slots, places and ids. The spawner test
// advances the scene in one-second frames and counts the crates. Destroyed objects go at a
// following step, so the tests step before checking that a crate is gone.
class PrizeDropTest : public testing_support::TestWorld {
protected:
    PrizeDropTest() {
        for (int i = 0; i < 10; ++i) {
            eng::SceneObject* t = scene().createTemplate("Hadiah" + std::to_string(i));
            // Templates 0, 1, 4 and 5 carry their id in Foto, 2 and 3 in KardusProduk, and 6 to 9
            // have none, so idOf gives an empty string for those.
            if (i == 0 || i == 1 || i == 4 || i == 5) t->add<game::Foto>();
            if (i == 2 || i == 3) t->add<game::KardusProduk>();
            templates_[static_cast<size_t>(i)] = t;
        }
        crate_ = scene().createTemplate("Peti");
        crate_->add<eng::ParticleSystem>();
        crate_->addWired<PrizeDrop>([&](PrizeDrop& p) { p.prizeNya = templates_; });
    }
    /// The prizes made since `before` objects, by template index, in order.
    struct Made { int index; eng::SceneObject* obj; };
    std::vector<Made> prizesAfter(const std::set<eng::SceneObject*>& before) {
        std::vector<Made> out;
        scene().forEachObject([&](eng::SceneObject& o) {
            // rfind from position 0 tests for a leading "Hadiah"; the rest is the index, so
            // "Hadiah7" gives 7. The callers match results to slots by position, so they rely on
            // objects being visited in the order they were made.
            if (before.count(&o) || o.name.rfind("Hadiah", 0) != 0 || o.pendingDestroy()) return;
            out.push_back({std::stoi(o.name.substr(6)), &o});
        });
        return out;
    }
    std::set<eng::SceneObject*> everything() {
        std::set<eng::SceneObject*> all;
        scene().forEachObject([&](eng::SceneObject& o) { all.insert(&o); });
        return all;
    }
    static std::string idOf(const eng::SceneObject& o) {
        if (auto* f = o.get<game::Foto>()) return f->name;
        if (auto* b = o.get<game::KardusProduk>()) return b->jenisTypeNamaProduk;
        return "";
    }

    std::array<eng::Ref<eng::SceneObject>, 10> templates_;
    eng::SceneObject* crate_ = nullptr;
};

TEST_F(PrizeDropTest, EveryBurstMakesFourPrizesFromTheirRangesStackedAboveTheCrate) {
    const eng::Vec3 p{10, 3, -4};
    const eng::Vec3 places[] = {p + eng::Vec3(0, 2, 0), p + eng::Vec3(1, 4, 0), p + eng::Vec3(1, 6, 1), p + eng::Vec3(3, 8, 1)};
    std::map<int, std::set<int>> seen;   // prize slot -> template indices drawn
    int shared = 0;
    for (int burst = 0; burst < 150; ++burst) {
        eng::SceneObject* crate = scene().instantiate(*crate_, p, eng::Quat(1, 0, 0, 0));
        // The Ref turns empty when the crate is destroyed, which the raw pointer could not show.
        eng::Ref<eng::SceneObject> kept(crate);
        const auto before = everything();
        crate->get<PrizeDrop>()->meledak();
        auto made = prizesAfter(before);
        ASSERT_EQ(made.size(), 4u);
        std::map<int, std::string> idByTemplate;
        for (size_t k = 0; k < 4; ++k) {
            const auto& row = PrizeDrop::kPrizeSteps[k];
            EXPECT_GE(made[k].index, row.least);
            EXPECT_LE(made[k].index, row.most);
            seen[static_cast<int>(k)].insert(made[k].index);
            EXPECT_LT(glm::distance(made[k].obj->position(), places[k]), 1e-4f) << k;
            const std::string id = idOf(*made[k].obj);
            // Only templates 0 to 5 have an id, and std::stoi would throw on the empty string of
            // the others.
            if (made[k].index <= 5) {
                const auto& range = PrizeDrop::kIdRanges[static_cast<size_t>(made[k].index)];
                EXPECT_GE(std::stoi(id), range.least);
                EXPECT_LE(std::stoi(id), range.most);
            }
            // emplace keeps the first id stored for a template. If slots 0 and 1 both draw
            // template 4, the second insert fails and its id must equal the first one.
            auto [at, fresh] = idByTemplate.emplace(made[k].index, id);
            if (!fresh) {
                EXPECT_EQ(at->second, id) << "one template, one id per burst";
                ++shared;
            }
        }
        step(1);
        EXPECT_FALSE(kept) << "the crate is gone";
        // Clears this burst's prizes so that they do not pile up over the 150 rounds.
        for (auto& m : made) scene().destroy(m.obj);
        step(1);
    }
    // Makes sure that some burst drew a template twice, or the shared id check would never have
    // run.
    EXPECT_GT(shared, 0);
    const std::pair<int, int> ranges[] = {{0, 9}, {3, 9}, {5, 9}, {7, 9}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(seen[k].size(), static_cast<size_t>(ranges[k].second - ranges[k].first + 1)) << "slot " << k;
    // The template's own range, by the rows of the table.
    const std::pair<int, int> idRanges[] = {{0, 14}, {5, 9}, {0, 24}, {0, 24}, {0, 14}, {2, 6}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(PrizeDrop::kIdRanges[i].least, idRanges[i].first) << i;
        EXPECT_EQ(PrizeDrop::kIdRanges[i].most, idRanges[i].second) << i;
    }
}

TEST_F(PrizeDropTest, MissingTemplatesAreSkippedAndTheCrateStillGoes) {
    eng::SceneObject* crate = scene().instantiate(*crate_, {0, 0, 0}, eng::Quat(1, 0, 0, 0));
    eng::Ref<eng::SceneObject> kept(crate);
    auto* drop = crate->get<PrizeDrop>();
    drop->prizeNya = {};
    drop->meledak();
    step(1);
    EXPECT_FALSE(kept);
}

TEST_F(PrizeDropTest, ACrateEvery480SecondsAtOneOfThreePointsWhileFewerThanThreeLieUntouched) {
    std::vector<eng::Ref<eng::SceneObject>> points;
    for (int i = 0; i < 3; ++i) points.emplace_back(box("Titik" + std::to_string(i), {100.0f * i, 50, 0}, {0.1f, 0.1f, 0.1f}));
    auto* spawner = scene().create("Spawner")->addWired<game::prizeDropSpawn>([&](game::prizeDropSpawn& s) {
        s.prizeDropOBJ = crate_;
        s.spawn = points;
    });
    // The template crate is not counted, as the 0 expected before the first drop shows.
    auto crates = [&] { return static_cast<int>(scene().findAll<PrizeDrop>().size()); };
    auto seconds = [&](int n) {
        for (int i = 0; i < n; ++i) scene().frame(1.0);
    };
    seconds(479);
    EXPECT_EQ(crates(), 0);
    // Ends at 481 seconds, one past the first drop. The later waits are whole multiples of 480 and
    // keep that margin: the next drops fall at 960 and 1440, and the count is read at 1441.
    seconds(2);
    ASSERT_EQ(crates(), 1);
    bool atAPoint = false;
    for (auto& pt : points) atAPoint |= glm::distance(pt->position(), scene().findAll<PrizeDrop>()[0]->object()->position()) < 0.01f;
    EXPECT_TRUE(atAPoint);
    seconds(2 * 480);
    EXPECT_EQ(crates(), 3);
    seconds(480);
    EXPECT_EQ(crates(), 3) << "three untouched crates: none falls";
    // Marking one crate leaves two untouched, which is below the limit, so the next due drop
    // happens: four crates in all, three of them untouched.
    scene().findAll<PrizeDrop>()[0]->ready = true;   // one touched, sparkling
    seconds(480);
    EXPECT_EQ(crates(), 4);
    EXPECT_EQ(spawner->untouchedCrates(), 3);
}

} // namespace
