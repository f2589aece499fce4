// The library allocates through the host allocator, whose blocks are those of the C++ runtime's heap:
// a block that the library's operator new takes from MyAllocate may be released by code of the host
// or of the runtime, and the reverse (a string the host names an object with, a value it copies).
// AddressSanitizer would report each such pair as a mismatch of allocation functions; every other
// check stays on.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}
