// A save killed at any moment (SIGKILL, no chance to tidy up) leaves a whole
// world at the next start: every thing of one and the same save, never a mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

/// Saves generation after generation until killed, telling `done` after each.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int from, int done) {
    auto scene = openScene(folder);
    SaveSystem* store = game::addSaveSystem(*scene);
    for (int g = from;; ++g) {
        for (auto& p : SaveSystem::Ssave2()) scene->destroy(p->object());
        for (auto& r : SaveSystem::Ssave1()) scene->destroy(r->object());
        scene->frame(0.02);
        makeGeneration(*store, g);
        store->SavePC();
        const char tick = 1;
        if (::write(done, &tick, 1) != 1) ::_exit(1);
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
    int next = 2, mends = 0, rounds = 0;
    // Twelve rounds at least; more while no kill has yet fallen inside a save,
    // since where a kill lands depends on how busy the machine is.
    for (int round = 0; round < 12 || (mends == 0 && round < 100); ++round, ++rounds) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(folder.path(), next, pipeEnds[1]);
        ::close(pipeEnds[1]);
        // Let it finish a few saves, timing the last one, then cut the next
        // one somewhere within a save's length (so the cut lands inside a
        // save as often on a fast machine as on a busy one).
        char tick;
        auto last = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration cycle{};
        for (int saves = 2 + static_cast<int>(rng() % 3); saves > 0; --saves) {
            ASSERT_EQ(::read(pipeEnds[0], &tick, 1), 1);
            const auto now = std::chrono::steady_clock::now();
            cycle = now - last;
            last = now;
        }
        const auto cycleMicros = std::chrono::duration_cast<std::chrono::microseconds>(cycle).count();
        ::usleep(static_cast<useconds_t>(rng() % static_cast<unsigned>(std::max<long long>(cycleMicros, 1))));
        ::kill(child, SIGKILL);
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto scene = openScene(folder.path());
        scene->app().logSink = [&](const std::string& line) { mends += line.find("interrupted") != std::string::npos ||
                                                                      line.find("unfinished") != std::string::npos; };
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
    EXPECT_EQ(seen.size(), static_cast<size_t>(rounds)) << "every round saw a later world";
    EXPECT_GT(mends, 0) << "some kills fell inside a save, and the next start mended it";
}

} // namespace
