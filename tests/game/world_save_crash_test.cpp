// A save killed at any moment (SIGKILL, no chance to tidy up) leaves a whole
// world at the next start: every thing of one and the same save, never a mix.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Rak.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/world_store.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::SavedKind;
using game::SaveSystem;

/// Generation g of the world: 2 + g % 5 products and g % 3 shelves, every id "g".
void makeGeneration(SaveSystem& store, int g) {
    for (int i = 0; i < 2 + g % 5; ++i) store.spawn(SavedKind::Produk, {static_cast<float>(i), 0, 0}, {}, std::to_string(g));
    for (int i = 0; i < g % 3; ++i) store.spawn(SavedKind::Rak, {0, 0, static_cast<float>(i)}, {}, std::to_string(g));
}

std::unique_ptr<eng::Scene> openScene(const std::filesystem::path& folder) {
    eng::SceneOptions o;
    o.dataDir = folder;
    o.quietLog = true;
    return std::make_unique<eng::Scene>(o);
}

/// Saves generation after generation until killed.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int from) {
    auto scene = openScene(folder);
    SaveSystem* store = game::addSaveSystem(*scene);
    for (int g = from;; ++g) {
        for (auto& p : SaveSystem::Ssave2()) scene->destroy(p->object());
        for (auto& r : SaveSystem::Ssave1()) scene->destroy(r->object());
        scene->frame(0.02);
        makeGeneration(*store, g);
        store->SavePC();
    }
}

TEST(WorldSaveCrashTest, ASaveKilledAtRandomMomentsAlwaysLoadsAWholeWorld) {
    testing_support::TempFolder folder;
    {
        auto scene = openScene(folder.path());
        makeGeneration(*game::addSaveSystem(*scene), 1);
        scene->findFirst<SaveSystem>()->SavePC();
    }
    std::mt19937 rng(5);
    std::set<std::string> seen;
    int next = 2;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(folder.path(), next);
        ::usleep(2000 + rng() % 40000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto scene = openScene(folder.path());
        game::addSaveSystem(*scene);
        std::vector<std::string> ids;
        for (auto& p : SaveSystem::Ssave2()) ids.push_back(p->name);
        for (auto& r : SaveSystem::Ssave1()) ids.push_back(r->name);
        ASSERT_FALSE(ids.empty()) << "round " << round << ": never an empty shop";
        const int g = std::stoi(ids.front());
        EXPECT_EQ(SaveSystem::Ssave2().size(), static_cast<size_t>(2 + g % 5)) << "round " << round;
        EXPECT_EQ(SaveSystem::Ssave1().size(), static_cast<size_t>(g % 3)) << "round " << round;
        for (const std::string& id : ids) EXPECT_EQ(id, ids.front()) << "round " << round << ": one save, not a mix";
        seen.insert(ids.front());
        next = g + 1000;   // later generations are told apart from earlier ones
    }
    EXPECT_GE(seen.size(), 2u) << "the kills fell at different moments";
}

} // namespace
