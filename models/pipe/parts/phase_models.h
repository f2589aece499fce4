// What the lumped pipes read of their phase set and their flow direction: the property model that
// serves a phase set (six of them choose an inlet and an outlet property model each, the free-water
// sets among them; "Solid-Only" and "Liquid-Liquid" choose none), and the
// reverse-flow mode in which the pipe's equations switch with the sign of its inlet flow.
#pragma once

#include "frame/frame.h"
#include "frame/model/option_choice.h"
#include "models/common/phases.h"

namespace kestrel::pipe {

// The number of elements of the property model that serves the phase set `kind`: one when the pipe's
// phase set `now` is that set, none otherwise.
inline int PropertyModelOf(Phases now, Phases kind) { return now == kind ? 1 : 0; }

// Reverse-flow mode: the flowsheet supports reverse flow and the pipe is pressure driven. The pipe's
// own flag is read only when the flowsheet's is set.
inline bool ReverseFlowMode(EQL_LOGICALPARAMETER& globalReverseFlow, EQL_LOGICALPARAMETER& pressureDriven) {
    return globalReverseFlow.Logical() && pressureDriven.Logical();
}

}  // namespace kestrel::pipe
