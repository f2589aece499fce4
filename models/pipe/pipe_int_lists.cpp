// The distributed pipe's list helpers (pipe_int_lists.h): the terms, then one line per member.
#include "models/pipe/pipe_int_lists.h"

#include "frame/model/list_walk.h"
#include "models/pipe/pipe_int.h"

namespace {

// The lambda returns a reference, so the walk reads the variable itself for each component on the
// list.
double FirstPointFractions(EQL_PIPE_INT& m) {
    return kestrel::lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.Z_(1, c); });
}

// The iterator's integer is the point index, so it must stand on a valid point before the call.
double PointFractions(EQL_PIPE_INT& m, EQL_IntegerSetIter& i) {
    return kestrel::lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.Z_(i.Integer(), c); });
}

double FirstPointHoldups(EQL_PIPE_INT& m) {
    return kestrel::lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.MC_(1, c); });
}

double PointHoldups(EQL_PIPE_INT& m, EQL_IntegerSetIter& i) {
    return kestrel::lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.MC_(i.Integer(), c); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_PIPE_INT
// Expands one member per row, so KESTREL_LIST_OWNER and the four term functions must be defined
// above.
EQL_PIPE_INT_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
