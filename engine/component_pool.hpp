#pragma once
// Where components live in memory. The frame loop calls every behaviour of a
// moment in the order they entered the scene, and the physics sync reads
// every collider and body before each step and query; allocated one by one
// among objects and names, each was a cache miss. Components of one size are
// cut from shared blocks instead, so those made one after the other (the
// boxes, bodies and behaviours of a shelf of products, a crowd of walkers)
// lie side by side and those loops walk memory in order. Sanitizer builds use
// the plain heap, so that its checks see every component.
#include <array>
#include <cstddef>
#include <vector>

namespace eng {

/// Slots of a few sizes cut from large blocks; a freed slot is reused first.
/// The blocks go with the pool; the components' own pool is never destroyed,
/// so that it outlives every component (static destructors may destroy them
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

namespace component_pool {
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
} // namespace component_pool

} // namespace eng
