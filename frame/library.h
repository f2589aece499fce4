// Export macro of the library: only what the library declares is visible outside it.
#pragma once

#define KESTREL_API __attribute__((visibility("default")))
