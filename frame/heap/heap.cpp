// The global allocation functions of the library, over the host allocator.
//
// Every form (single, array, nothrow, aligned; sized and unsized delete) forwards to MyAllocate or
// MyFree and keeps no state of its own: no statistics, no cache, no size header. The allocation forms
// never throw and never call a new-handler; a failure is reported by null.
//
// The functions are hidden: they serve the library's own code and do not interpose on the process
// that loads it. The visibility attribute cannot be given on a redeclaration of these functions, so
// the symbols are marked hidden by assembler directives below; since the most constraining visibility
// wins at link time, every reference inside the library binds to these definitions.
#include "frame/heap/heap.h"

#include <climits>
#include <cstdlib>
#include <new>

#include "eqxexp/core.h"

static_assert(sizeof(std::size_t) == sizeof(unsigned long), "the symbol names below assume size_t is unsigned long");

namespace {
// MyAllocate takes an unsigned int: a larger request cannot be met and is a failed allocation.
void* HostBlock(std::size_t size) noexcept {
    if (size > UINT_MAX) return nullptr;
    return MyAllocate(static_cast<unsigned int>(size));
}

// The host allocator aligns every block for any fundamental type; a stricter alignment cannot be met
// without a header of our own, so such a request fails.
void* AlignedHostBlock(std::size_t size, std::size_t alignment) noexcept {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return nullptr;
    return HostBlock(size);
}
}  // namespace

namespace kestrel {
void* Obtain(std::size_t size) noexcept { return HostBlock(size); }
void Return(void* block) noexcept { MyFree(block); }
}  // namespace kestrel

void* operator new(std::size_t size) { return HostBlock(size); }
void* operator new[](std::size_t size) { return HostBlock(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return HostBlock(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return HostBlock(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AlignedHostBlock(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AlignedHostBlock(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AlignedHostBlock(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AlignedHostBlock(size, static_cast<std::size_t>(a));
}

void operator delete(void* block) noexcept { MyFree(block); }
void operator delete[](void* block) noexcept { MyFree(block); }
void operator delete(void* block, std::size_t) noexcept { MyFree(block); }
void operator delete[](void* block, std::size_t) noexcept { MyFree(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { MyFree(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { MyFree(block); }
void operator delete(void* block, std::align_val_t) noexcept { MyFree(block); }
void operator delete[](void* block, std::align_val_t) noexcept { MyFree(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { MyFree(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { MyFree(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { MyFree(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { MyFree(block); }

// Hidden: new, new[] (plain, nothrow, aligned, aligned nothrow); delete, delete[] (plain, sized,
// nothrow, aligned, sized aligned, aligned nothrow).
asm(".hidden _Znwm\n"
    ".hidden _Znam\n"
    ".hidden _ZnwmRKSt9nothrow_t\n"
    ".hidden _ZnamRKSt9nothrow_t\n"
    ".hidden _ZnwmSt11align_val_t\n"
    ".hidden _ZnamSt11align_val_t\n"
    ".hidden _ZnwmSt11align_val_tRKSt9nothrow_t\n"
    ".hidden _ZnamSt11align_val_tRKSt9nothrow_t\n"
    ".hidden _ZdlPv\n"
    ".hidden _ZdaPv\n"
    ".hidden _ZdlPvm\n"
    ".hidden _ZdaPvm\n"
    ".hidden _ZdlPvRKSt9nothrow_t\n"
    ".hidden _ZdaPvRKSt9nothrow_t\n"
    ".hidden _ZdlPvSt11align_val_t\n"
    ".hidden _ZdaPvSt11align_val_t\n"
    ".hidden _ZdlPvmSt11align_val_t\n"
    ".hidden _ZdaPvmSt11align_val_t\n"
    ".hidden _ZdlPvSt11align_val_tRKSt9nothrow_t\n"
    ".hidden _ZdaPvSt11align_val_tRKSt9nothrow_t\n");

namespace kestrel {
const HeapOperators& LibraryHeapOperators() {
    static const HeapOperators table = {
        [](std::size_t n) { return ::operator new(n); },
        [](std::size_t n) { return ::operator new[](n); },
        [](std::size_t n) { return ::operator new(n, std::nothrow); },
        [](std::size_t n, std::size_t a) { return ::operator new(n, std::align_val_t(a)); },
        [](void* p) { ::operator delete(p); },
        [](void* p) { ::operator delete[](p); },
        [](void* p, std::size_t n) { ::operator delete(p, n); },
        [](void* p, std::size_t n) { ::operator delete[](p, n); },
        [](void* p) { ::operator delete(p, std::nothrow); },
        [](void* p, std::size_t a) { ::operator delete(p, std::align_val_t(a)); },
        [](void* p, std::size_t n, std::size_t a) { ::operator delete(p, n, std::align_val_t(a)); },
    };
    return table;
}
}  // namespace kestrel
