/*
 * Gives each test a data folder of its own, deleted afterwards, and polls the preference file in
 * it until a condition holds.
 */
#include "tests/support/test_world.hpp"

#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter the folders within one.
    path_ = std::filesystem::temp_directory_path() /
            ("lapakria-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A failure lands in ec; an exception leaving a destructor would end the program.
    std::filesystem::remove_all(path_, ec);
}

bool TestWorld::waitForFile(const std::function<bool(const eng::PreferenceStore&)>& ok, double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Reads before checking the clock, so even zero seconds gives one try.
    do {
        if (ok(eng::PreferenceStore(data_.path() / "prefs.json"))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

} // namespace testing_support
