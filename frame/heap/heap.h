// The library's heap: every block comes from the host allocator and goes back to it.
//
// The library replaces the global allocation functions (heap.cpp) with forwarders to MyAllocate and
// MyFree. They are non-throwing: a failed allocation is reported by null alone. Because a compiler
// may assume that a replaceable operator new never yields null and drop the test after it, code that
// creates an object for the host does not call operator new itself: it goes through Create, whose
// block comes from Obtain, an ordinary function whose result nothing assumes about.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

#include "frame/library.h"

namespace kestrel {

// A block of at least `size` bytes from the host allocator, or null. The same block the library's
// operator new would hand out (the size passed on unchanged, 0 included).
KESTREL_API void* Obtain(std::size_t size) noexcept;
// Gives a block back to the host allocator; null is passed on unchanged.
KESTREL_API void Return(void* block) noexcept;

// Types whose constructor takes the construction flag: the library's own types, the host's
// parameter, variable and set types and the base libraries' element types. Arrays, multiports and
// global-structure references are default-constructed.
template <class T>
inline constexpr bool TakesFlag = std::is_constructible_v<T, bool>;

// Creates one T for the host:
//   1. obtains a block for one T;
//   2. returns null at once when there is none (no constructor runs, nothing is reported);
//   3. constructs T in it, with `true` when T takes the construction flag;
//   4. when the constructor throws, gives the block back once and lets the exception pass on;
//   5. returns the object exactly as its constructor leaves it (no reference is added).
template <class T>
T* Create() {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the host allocator does not align beyond the default");
    void* block = Obtain(sizeof(T));
    if (block == nullptr) return nullptr;
    try {
        if constexpr (TakesFlag<T>)
            return ::new (block) T(true);
        else
            return ::new (block) T();
    } catch (...) {
        Return(block);
        throw;
    }
}

// The library's global allocation functions, reached from inside the library. They are hidden from
// the process, so code outside the library (the host, a test program) keeps its own; this table lets
// such code call the library's forms deliberately.
struct HeapOperators {
    void* (*newSingle)(std::size_t);
    void* (*newArray)(std::size_t);
    void* (*newNothrow)(std::size_t);
    void* (*newAligned)(std::size_t, std::size_t alignment);
    void (*deleteSingle)(void*);
    void (*deleteArray)(void*);
    void (*deleteSized)(void*, std::size_t);
    void (*deleteArraySized)(void*, std::size_t);
    void (*deleteNothrow)(void*);
    void (*deleteAligned)(void*, std::size_t alignment);
    void (*deleteSizedAligned)(void*, std::size_t, std::size_t alignment);
};
KESTREL_API const HeapOperators& LibraryHeapOperators();

}  // namespace kestrel
