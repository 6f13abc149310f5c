#pragma once
// Where behaviours live in memory. The frame loop calls every behaviour of a
// moment in the order they entered the scene; allocated one by one among
// objects, names and components, each call was a cache miss. Behaviours of
// one size are cut from shared blocks instead, so those made one after the
// other (a shelf of products, a crowd of walkers) lie side by side and the
// loop walks memory in order. Sanitizer builds use the plain heap, so that
// its checks see every behaviour.
#include <array>
#include <cstddef>
#include <vector>

namespace eng {

/// Slots of a few sizes cut from large blocks; a freed slot is reused first.
/// The blocks go with the pool; the behaviours' own pool is never destroyed,
/// so that it outlives every behaviour (static destructors may destroy them
/// in any order).
class SlabPool {
public:
    SlabPool() = default;
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    static constexpr std::size_t kGrain = 16;              ///< slot sizes and alignment
    static constexpr std::size_t kLargest = 1024;          ///< bigger requests use the heap
    static constexpr std::size_t kBlockBytes = 64 * 1024;  ///< one block of slots of one size

    void* allocate(std::size_t size);
    void release(void* p, std::size_t size) noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr;   ///< the unused rest of the newest block
        char* end = nullptr;
    };
    static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
    std::array<SizeClass, kLargest / kGrain> classes_{};
    std::vector<char*> blocks_;
};

namespace behaviour_pool {
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
} // namespace behaviour_pool

} // namespace eng
