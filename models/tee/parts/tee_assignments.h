// An assignment helper both pipe tees use: the intersection of two sets' contents.
#pragma once

#include "frame/frame.h"
#include "frame/model/protocol.h"

namespace kestrel::tee {

// The left set's contents intersected with the right's.
inline ZQValue Both(EQL_Set& left, EQL_Set& right) {
    ZQValue both = EQL_StrSetValue(EQL_SetValue(left.Contents()));
    both *= right.Contents();
    return both;
}

}  // namespace kestrel::tee
