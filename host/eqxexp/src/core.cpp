#include "eqxexp/core.h"

#include <atomic>
#include <cstdlib>

EQL_HostError::EQL_HostError(const std::string& what) : std::runtime_error(what) {}

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_frees{0};
std::atomic<long> g_nullFrees{0};
std::atomic<long> g_failures{0};
std::atomic<long> g_failNext{0};
}  // namespace

extern "C" void* MyAllocate(unsigned int size) {
    long pending = g_failNext.load();
    while (pending > 0) {
        if (g_failNext.compare_exchange_weak(pending, pending - 1)) {
            ++g_failures;
            return nullptr;
        }
    }
    // A zero-byte request still gets a distinct block.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        ++g_failures;
        return nullptr;
    }
    ++g_allocations;
    return block;
}

extern "C" void MyFree(void* block) {
    if (block == nullptr) {
        ++g_nullFrees;
        return;
    }
    ++g_frees;
    std::free(block);
}

namespace eqx {
AllocatorStats Allocator() {
    AllocatorStats s;
    s.allocations = g_allocations.load();
    s.frees = g_frees.load();
    s.nullFrees = g_nullFrees.load();
    s.failures = g_failures.load();
    return s;
}

void ResetAllocatorStats() {
    g_allocations = 0;
    g_frees = 0;
    g_nullFrees = 0;
    g_failures = 0;
}

void FailNextAllocations(long count) { g_failNext = count < 0 ? 0 : count; }
}  // namespace eqx
