// The test program's own allocation functions (heap_refusal.cpp) can refuse one block of those the
// C++ runtime's heap is asked for: while a HeapRefusal lives, the block numbered `skip` (from 0) of
// those asked for from its making on is refused with std::bad_alloc, once; every other block comes
// from malloc as before.
#pragma once

#include <atomic>

namespace kt {

// The number of blocks still to be handed out before the one refused; -1 while none is to be.
extern std::atomic<long> g_beforeRefusal;

class HeapRefusal {
public:
    explicit HeapRefusal(long skip) { g_beforeRefusal = skip; }
    ~HeapRefusal() { g_beforeRefusal = -1; }
    HeapRefusal(const HeapRefusal&) = delete;
    HeapRefusal& operator=(const HeapRefusal&) = delete;
    // Whether the refused block was asked for.
    static bool Reached() { return g_beforeRefusal < 0; }
};

}  // namespace kt
