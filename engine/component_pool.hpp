#pragma once
// Where components, scene objects and the physics library's objects live in
// memory. The frame loop calls every behaviour of a moment in the order they
// entered the scene, the physics sync reads every collider and body before
// each step and query, and the physics step walks every body; allocated one
// by one among names and lists, each was a cache miss. Things of one size
// are cut from shared blocks instead, so those made one after the other (the
// boxes, bodies and behaviours of a shelf of products, a crowd of walkers)
// lie side by side and those loops walk memory in order. The shared pools'
// blocks come from large chunks the kernel is asked to back with huge pages,
// so that a busy shop's thousands of objects cost a few address translations
// rather than one per object. Sanitizer builds use the plain heap, so that
// its checks see every allocation.
#include <array>
#include <cstddef>
#include <vector>

namespace eng {

/// Slots of a few sizes cut from large blocks; a freed slot is reused first.
/// The blocks go with the pool; the shared pools are never destroyed, so
/// that they outlive everything cut from them (static destructors may
/// destroy those in any order).
class SlabPool {
public:
    /// With `hugePages` the blocks come from the shared huge-page chunks and
    /// stay reserved for the life of the process.
    explicit SlabPool(bool hugePages = false) : hugePages_(hugePages) {}
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    static constexpr std::size_t kGrain = 16;              ///< slot sizes and alignment
    static constexpr std::size_t kLargest = 1024;          ///< bigger requests use the heap
    static constexpr std::size_t kBlockBytes = 64 * 1024;  ///< one block of slots of one size

    void* allocate(std::size_t size);
    void release(void* p, std::size_t size) noexcept;
    /// Whether `p` lies in one of this pool's blocks (slots, not heap requests).
    bool owns(const void* p) const noexcept;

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
    char* newBlock();
    std::array<SizeClass, kLargest / kGrain> classes_{};
    std::vector<char*> blocks_;   ///< sorted by address, for `owns`
    bool hugePages_ = false;
};

namespace component_pool {
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
} // namespace component_pool

/// Scene objects have blocks of their own: the searches and the sync read
/// object after object, and with nothing else between them an object made
/// after another lies right after it.
namespace object_pool {
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
} // namespace object_pool

/// The engine's own per-thing records (the physics world's record of each
/// collider and body) have blocks of their own, for the same reason.
namespace record_pool {
void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;
} // namespace record_pool

/// Gives a record type the record pool's memory (records made one after the
/// other, as a shelf of products enters the world, then lie side by side).
struct InRecordPool {
    static void* operator new(std::size_t size) { return record_pool::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { record_pool::release(p, size); }
};

} // namespace eng
