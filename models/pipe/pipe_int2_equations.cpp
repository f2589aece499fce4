// The distributed pipe, second version: its equations, groups 1 to 46 in ascending order, one walk
// for counting and emission.
#include "frame/expr/walk.h"
#include "models/pipe/pipe_int2.h"
#include "models/pipe/pipe_int2_options.h"

using namespace kestrel::expr;

void EQL_PIPE_INT2::Equations(Walk&) { kestrel::pipe::Intervals(*this); }
