// The process's allocation functions, replaced so that a HeapRefusal can refuse the one block it
// names (heap_refusal.h).
#include "support/heap_refusal.h"

#include <cstdlib>
#include <new>

namespace kt {

std::atomic<long> g_beforeRefusal{-1};

namespace {

bool RefusesThisBlock() {
    if (g_beforeRefusal.load(std::memory_order_relaxed) < 0) return false;
    return g_beforeRefusal.fetch_sub(1, std::memory_order_relaxed) == 0;
}

void* Block(std::size_t size) {
    if (RefusesThisBlock()) throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

}  // namespace
}  // namespace kt

void* operator new(std::size_t size) { return kt::Block(size); }
void* operator new[](std::size_t size) { return kt::Block(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
