// What the lumped pipes read of their flow direction: the reverse-flow mode in which the pipe's
// equations switch with the sign of its inlet flow.
#pragma once

#include "frame/frame.h"
#include "frame/model/option_choice.h"
#include "models/common/phases.h"

namespace kestrel::pipe {

// Reverse-flow mode: the flowsheet supports reverse flow and the pipe is pressure driven. The pipe's
// own flag is read only when the flowsheet's is set.
inline bool ReverseFlowMode(EQL_LOGICALPARAMETER& globalReverseFlow, EQL_LOGICALPARAMETER& pressureDriven) {
    return globalReverseFlow.Logical() && pressureDriven.Logical();
}

}  // namespace kestrel::pipe
