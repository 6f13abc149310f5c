#include "engine/component_pool.hpp"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LAPAK_PLAIN_HEAP 1
#endif

namespace eng {

SlabPool::~SlabPool() {
    for (char* block : blocks_) ::operator delete(block, std::align_val_t(kGrain));
}

void* SlabPool::allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    SizeClass& c = classes_[classOf(size)];
    if (FreeSlot* slot = c.free) {
        c.free = slot->next;
        return slot;
    }
    const std::size_t slotBytes = (classOf(size) + 1) * kGrain;
    if (c.next == nullptr || c.next + slotBytes > c.end) {
        c.next = static_cast<char*>(::operator new(kBlockBytes, std::align_val_t(kGrain)));
        blocks_.push_back(c.next);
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
    auto* slot = static_cast<FreeSlot*>(p);
    SizeClass& c = classes_[classOf(size)];
    slot->next = c.free;
    c.free = slot;
}

namespace component_pool {

#ifdef LAPAK_PLAIN_HEAP
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
namespace {
SlabPool& pool() {
    static auto* shared = new SlabPool();   // never destroyed, see SlabPool
    return *shared;
}
} // namespace
void* allocate(std::size_t size) { return pool().allocate(size); }
void release(void* p, std::size_t size) noexcept { pool().release(p, size); }
#endif

} // namespace component_pool

} // namespace eng
