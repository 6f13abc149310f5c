/*
 * Hands out memory in slots whose sizes are multiples of 16 bytes, cut from 64 KB blocks that each
 * serve one size. A request takes the slot of its size freed last, else the next unused stretch of
 * that size's newest block, and starts a new block when the rest is too short. Blocks come from
 * the heap or from 2 MB chunks; components, objects and records have separate pools but share
 * those chunks. A slot carries no header, so release must be given a size of the same class as the
 * one allocated.
 */
#include "engine/component_pool.hpp"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// With this set, the pool functions at the end of the file go straight to the heap; SlabPool
// itself is still compiled.
#define LAPAK_PLAIN_HEAP 1
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {

/// Blocks cut from 2 MB chunks aligned to 2 MB, each chunk marked for huge
/// pages (where the system has them; elsewhere a chunk is an ordinary aligned
/// allocation). Chunks are never given back: only the shared pools use them.
class HugeChunks {
public:
    static constexpr std::size_t kChunkBytes = 2 * 1024 * 1024;

    // Expects at most kChunkBytes, since a new chunk is not checked against the request. The pools
    // ask for 64 KB each time, so 32 blocks fill a chunk exactly and no rest is lost at the
    // change.
    char* take(std::size_t bytes) {
        if (next_ == nullptr || next_ + bytes > end_) {
            next_ = newChunk();
            end_ = next_ + kChunkBytes;
        }
        char* p = next_;
        next_ += bytes;
        return p;
    }

private:
    static char* newChunk() {
#if defined(__linux__)
        // Twice the size, then the unaligned ends go back.
        void* raw = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        // Rounds up to the next 2 MB boundary. With a 4 MB mapping starting at 3 MB, the chunk is
        // 4 to 6 MB, and the 1 MB before it and the 1 MB after it are unmapped. A start already on
        // a boundary gives back only the 2 MB behind the chunk.
        const std::uintptr_t aligned = (start + kChunkBytes - 1) & ~(kChunkBytes - 1);
        if (aligned > start) munmap(raw, aligned - start);
        if (aligned + kChunkBytes < start + 2 * kChunkBytes)
            munmap(reinterpret_cast<void*>(aligned + kChunkBytes), start + 2 * kChunkBytes - aligned - kChunkBytes);
        auto* chunk = reinterpret_cast<char*>(aligned);
        madvise(chunk, kChunkBytes, MADV_HUGEPAGE);   // a hint: without it the chunk still works
        return chunk;
#else
        return static_cast<char*>(::operator new(kChunkBytes, std::align_val_t(kChunkBytes)));
#endif
    }
    char* next_ = nullptr;
    char* end_ = nullptr;
};

HugeChunks& hugeChunks() {
    static auto* shared = new HugeChunks();   // never destroyed, like the pools it serves
    return *shared;
}

} // namespace

SlabPool::~SlabPool() {
    if (hugePages_) return;   // chunks stay reserved
    for (char* block : blocks_) ::operator delete(block, std::align_val_t(kGrain));
}

char* SlabPool::newBlock() {
    char* block = hugePages_ ? hugeChunks().take(kBlockBytes)
                             : static_cast<char*>(::operator new(kBlockBytes, std::align_val_t(kGrain)));
    // Inserting in address order keeps the list ready for the binary search in owns.
    blocks_.insert(std::upper_bound(blocks_.begin(), blocks_.end(), block), block);
    return block;
}

void* SlabPool::allocate(std::size_t size) {
    // Zero must not reach classOf, where 15 / 16 - 1 would wrap round to a huge index. Release
    // repeats this same test, so both sides agree on which requests are the heap's.
    if (size == 0 || size > kLargest) return ::operator new(size);
    SizeClass& c = classes_[classOf(size)];
    if (FreeSlot* slot = c.free) {
        c.free = slot->next;
        return slot;
    }
    // A 40-byte request has class 2 and takes 48 bytes.
    const std::size_t slotBytes = (classOf(size) + 1) * kGrain;
    if (c.next == nullptr || c.next + slotBytes > c.end) {
        c.next = newBlock();
        c.end = c.next + kBlockBytes;
    }
    void* p = c.next;
    c.next += slotBytes;
    return p;
}

void SlabPool::release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(p);
        return;
    }
    // The link to the next free slot is written into the freed memory itself; even the smallest
    // slot, 16 bytes, has room for it.
    auto* slot = static_cast<FreeSlot*>(p);
    SizeClass& c = classes_[classOf(size)];
    slot->next = c.free;
    c.free = slot;
}

bool SlabPool::owns(const void* p) const noexcept {
    const auto* at = static_cast<const char*>(p);
    // Finds the first block that starts beyond the address; only the one before it can contain the
    // address. std::less gives a total order even for pointers into unrelated allocations, which
    // the plain operators do not promise.
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), at, std::less<const char*>());
    if (it == blocks_.begin()) return false;
    const char* block = *--it;
    return std::less_equal<const char*>()(block, at) && std::less<const char*>()(at, block + kBlockBytes);
}

#ifdef LAPAK_PLAIN_HEAP
namespace component_pool {
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* p, std::size_t) noexcept { ::operator delete(p); }
} // namespace component_pool
namespace object_pool {
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* p, std::size_t) noexcept { ::operator delete(p); }
} // namespace object_pool
namespace record_pool {
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* p, std::size_t) noexcept { ::operator delete(p); }
} // namespace record_pool
#else
namespace {
// Never destroyed, see SlabPool.
SlabPool& components() {
    static auto* shared = new SlabPool(true);
    return *shared;
}
SlabPool& objects() {
    static auto* shared = new SlabPool(true);
    return *shared;
}
SlabPool& records() {
    static auto* shared = new SlabPool(true);
    return *shared;
}
} // namespace
namespace component_pool {
void* allocate(std::size_t size) { return components().allocate(size); }
void release(void* p, std::size_t size) noexcept { components().release(p, size); }
} // namespace component_pool
namespace object_pool {
void* allocate(std::size_t size) { return objects().allocate(size); }
void release(void* p, std::size_t size) noexcept { objects().release(p, size); }
} // namespace object_pool
namespace record_pool {
void* allocate(std::size_t size) { return records().allocate(size); }
void release(void* p, std::size_t size) noexcept { records().release(p, size); }
} // namespace record_pool
#endif

} // namespace eng
