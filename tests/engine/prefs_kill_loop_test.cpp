// A child process writes preferences as fast as it can and is killed with
// SIGKILL at a random moment, many times over: the file must always load
// whole, and hold at least every value the child had flushed.
// LAPAKRIA_KILL_LOOPS sets the count (the `prefs_kill_loop_long` target runs many).
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/prefs.hpp"
#include "tests/support/test_world.hpp"

using eng::PreferenceStore;

namespace {

int loops() {
    const char* n = std::getenv("LAPAKRIA_KILL_LOOPS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 12;
}

/// A text that shows whether it came through whole: its counter, then a
/// run of the counter's letter.
std::string payload(int counter, size_t length) {
    return std::to_string(counter) + ":" + std::string(length, static_cast<char>('a' + counter % 26));
}
bool whole(const std::string& text, int counter) {
    const std::string head = std::to_string(counter) + ":";
    if (text.rfind(head, 0) != 0) return false;
    return text.find_first_not_of(static_cast<char>('a' + counter % 26), head.size()) == std::string::npos;
}

/// The child: from the stored counter on, sets values under load and tells
/// the parent each counter that a flush made durable.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int report, unsigned seed) {
    auto store = PreferenceStore::openInFolder(folder);
    std::mt19937 rng(seed);
    for (int counter = store->getInt("counter") + 1;; ++counter) {
        store->setInt("counter", counter);
        store->setString("text", payload(counter, rng() % 20000));
        store->setFloat("money", static_cast<float>(counter) * 0.5f);
        if (counter % 16 == 0 && store->flush())
            if (::write(report, &counter, sizeof counter) != sizeof counter) ::_exit(3);
    }
}

TEST(PrefsKillLoop, EveryKillLeavesAWholeFileWithEveryFlushedValue) {
    testing_support::TempFolder folder;
    std::mt19937 rng(20261224);
    int lastSeen = 0;
    for (int round = 0; round < loops(); ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeUntilKilled(folder.path(), pipeFds[1], rng());
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + rng() % 280));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
        int durable = 0, c = 0;
        while (::read(pipeFds[0], &c, sizeof c) == sizeof c) durable = c;
        ::close(pipeFds[0]);

        std::vector<std::string> logged;
        auto store = PreferenceStore::openInFolder(folder.path(), [&](const std::string& l) { logged.push_back(l); });
        ASSERT_TRUE(logged.empty()) << "round " << round << ": " << logged.front();
        const int counter = store->getInt("counter");
        EXPECT_GE(counter, durable) << "round " << round << ": a flushed value was lost";
        EXPECT_GE(counter, lastSeen) << "round " << round << ": the store went back";
        if (counter > 0) {
            EXPECT_TRUE(whole(store->getString("text"), counter) || whole(store->getString("text"), counter - 1))
                << "round " << round;
        }
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 0) << "the children wrote nothing";
}

} // namespace
