// The numbers a column stage (stage.cpp and stagezuk.cpp) or the reboiler (reboilerzuk.cpp) is given
// that its statements and equations can mean only within a range, read through these checks after the
// statements that set them and, in a stage, at the start of both equation passes.
#pragma once

#include "frame/model/ranges.h"

namespace kestrel::column {

// The number of stages of a column, "NSTAGE": at least one. A host error of one line naming the
// property and its value otherwise.
inline int RequireColumnStages(const EQL_VarParamProp& stages) {
    return IntegerWithin(stages, 1, kNoUpperBound, "a column has at least 1 stage (NSTAGE)");
}

// A column of at least one stage, and the stage one of them, 1 at the top to "NSTAGE" at the bottom:
// the statements and equations tell the first and the last stage by these two numbers. A host error
// of one line naming the property and its value otherwise.
inline void RequireStageInColumn(const EQL_VarParamProp& number, const EQL_VarParamProp& stages) {
    IntegerWithin(number, 1, RequireColumnStages(stages), "a stage's number lies within its column, 1 to NSTAGE");
}

// The hydraulics option "NHYPASS": 0 simple trays, 1 to 4 trays of that many passes, 7 packing, any
// other value above 0 the rating routine's volume. The passes "HYPASS" are 1..NHYPASS, which no
// negative option makes, nor one above the most elements a set of the host holds: a host error of one
// line naming it.
inline void RequireHydraulicsOption(const EQL_VarParamProp& option) {
    CountWithin(option, "a hydraulics option is at least 0, its passes 1 to NHYPASS");
}

}  // namespace kestrel::column
