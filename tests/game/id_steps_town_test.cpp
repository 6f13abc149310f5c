// The products' looks and name labels in the running town: an id written on
// a live product shows on the next frame, and a frame in which the scene
// changed nothing visits only the products whose id was written.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/player/namaInfo.hpp"
#include "game/session.hpp"
#include "game/store/Produk.hpp"
#include "game/store/id_steps.hpp"
#include "game/store/item_names.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(IdStepsTownTest, AWrittenIdShowsNextFrameAndAQuietFrameVisitsOnlyWhatChanged) {
    testing_support::TestSession session;
    eng::Scene& scene = session->scene();
    for (int i = 0; i < 3; ++i) session->step();
    ASSERT_TRUE(session->console().execute("press TombolPlay").ok);
    for (int i = 0; i < 60; ++i) session->step();
    const std::vector<game::Produk*> products = scene.findAll<game::Produk>();
    ASSERT_GE(products.size(), 3u) << "the new shop's starting goods";
    const auto* steps = scene.findFirst<game::IdSteps>();
    ASSERT_TRUE(steps);

    // Steps the frame and says whether the scene showed, hid, created and
    // destroyed nothing in it; after a frame in which it did, every member is
    // visited once.
    auto quietStep = [&] {
        const uint64_t structure = scene.structureVersion(), activation = scene.activationVersion();
        session->step();
        return structure == scene.structureVersion() && activation == scene.activationVersion();
    };
    bool quiet = false;
    for (int i = 0; i < 50 && !quiet; ++i) quiet = quietStep() && quietStep();
    ASSERT_TRUE(quiet) << "the town has quiet frames";
    const size_t quietVisits = steps->visitedLastFrame();
    EXPECT_LT(quietVisits, products.size()) << "a quiet frame reads no product";

    const char* const ids[] = {"7", "13", "25"};
    bool checked = false;
    for (int round = 0; round < 20 && !checked; ++round) {
        const bool quietBefore = quietStep();
        for (size_t i = 0; i < 3; ++i) products[i]->name = ids[(i + static_cast<size_t>(round)) % 3];
        const bool quietNow = quietStep();
        for (size_t i = 0; i < 3; ++i) {
            const char* id = ids[(i + static_cast<size_t>(round)) % 3];
            EXPECT_TRUE(products[i]->rakOBJ[static_cast<size_t>(std::stoi(id))]->activeSelf()) << id;
            EXPECT_EQ(products[i]->object()->get<game::namaInfo>()->namaObject, game::productName(id)) << id;
        }
        if (quietBefore && quietNow) {
            EXPECT_EQ(steps->visitedLastFrame(), quietVisits + 6) << "three looks and three labels";
            checked = true;
        }
    }
    EXPECT_TRUE(checked) << "no quiet frames around the writes";
}

} // namespace
