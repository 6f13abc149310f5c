// The pool components are cut from: slots of one size lie side by side, a
// freed slot is the next one given, and every slot is aligned.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/component_pool.hpp"

namespace {

// Takes raw slots from a SlabPool, writes to them and gives them back, and judges the pool mainly
// by the addresses it returns. Slots of one size must follow one another, and freed ones come back
// last in, first out. Requests one byte over kLargest leave the pool for the heap, and owns tells
// the two apart. Each release is given the size that was allocated.
TEST(SlabPoolTest, SlotsOfOneSizeLieInOrderAndFreedOnesComeBackFirst) {
    eng::SlabPool pool;
    for (std::size_t size : {1u, 24u, 72u, 100u, 200u, 1024u}) {   // one size class each
        // Sizes round up to a multiple of 16: 1 becomes 16, 24 becomes 32, 100 becomes 112, and
        // 1024 stays as it is.
        const std::size_t slot = (size + 15) / 16 * 16;
        std::vector<char*> got;
        for (int i = 0; i < 50; ++i) got.push_back(static_cast<char*>(pool.allocate(size)));
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(got[i]) % 16, 0u) << size;
            std::memset(got[i], static_cast<int>(i), size);   // each slot is wholly usable
            if (i > 0) {
                EXPECT_EQ(got[i], got[i - 1] + slot) << "size " << size << ", slot " << i;
            }
        }
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i][size - 1], static_cast<char>(i)) << "no overlap";
        pool.release(got[7], size);
        pool.release(got[3], size);
        // Both freed slots are in hand again after these two lines, so the loop below releases
        // each pointer exactly once.
        EXPECT_EQ(pool.allocate(size), got[3]) << "the last freed first";
        EXPECT_EQ(pool.allocate(size), got[7]);
        for (char* p : got) pool.release(p, size);
    }
}

TEST(SlabPoolTest, BlocksFillAndLargeRequestsGoToTheHeap) {
    eng::SlabPool pool;
    const std::size_t perBlock = eng::SlabPool::kBlockBytes / 64;
    std::vector<void*> got;
    // At most perBlock slots fit in a block, so this count needs at least four blocks.
    for (std::size_t i = 0; i < 3 * perBlock + 5; ++i) got.push_back(pool.allocate(64));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(std::unique(got.begin(), got.end()), got.end()) << "every slot distinct across blocks";
    void* big = pool.allocate(eng::SlabPool::kLargest + 1);
    std::memset(big, 1, eng::SlabPool::kLargest + 1);
    pool.release(big, eng::SlabPool::kLargest + 1);
    for (void* p : got) pool.release(p, 64);
}

} // namespace

TEST(SlabPoolTest, OwnsItsSlotsAndNothingElse) {
    for (bool hugePages : {false, true}) {
        eng::SlabPool pool(hugePages);
        std::vector<char*> got;
        for (std::size_t size : {16u, 48u, 200u, 1024u})
            for (int i = 0; i < 300; ++i) got.push_back(static_cast<char*>(pool.allocate(size)));
        for (char* p : got) {
            EXPECT_TRUE(pool.owns(p)) << hugePages;
            EXPECT_TRUE(pool.owns(p + 15)) << "inside a slot";
        }
        std::vector<char> elsewhere(64);
        EXPECT_FALSE(pool.owns(elsewhere.data()));
        void* big = pool.allocate(eng::SlabPool::kLargest + 1);
        EXPECT_FALSE(pool.owns(big)) << "heap requests are not the pool's";
        pool.release(big, eng::SlabPool::kLargest + 1);
        if (hugePages) {
            // got[0] is the first slot cut from the pool, so it shows where a block starts.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(got[0]) % eng::SlabPool::kBlockBytes, 0u)
                << "blocks cut evenly from aligned chunks";
        }
    }
}
