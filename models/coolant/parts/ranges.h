// The integer ranges of the coolants' points and cells.
#pragma once

#include <algorithm>

#include "frame/frame.h"

namespace kestrel::coolant {

// The integers first to last; empty when last is below first (the host refuses a range that runs
// backwards by more than one, as a number of cells below 1 would make).
inline EQL_IntSetValue Range(int first, int last) { return EQL_IntSetValue(first, std::max(last, first - 1)); }

}  // namespace kestrel::coolant
