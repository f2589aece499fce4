// The library's identity as a whole.
#include "frame/library.h"

extern "C" KESTREL_API const char* Kestrel51Version() { return "Kestrel51 8.0"; }
