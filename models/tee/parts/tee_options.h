// What the pipe tees read of their options: the four phase sets that choose their property models,
// the flow mode and the products' names. The distribution's sampling range is
// models/common/polymer_sets.h.
#pragma once

#include <algorithm>

#include "frame/frame.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::tee {

// Reverse-flow mode: the flowsheet supports reverse flow and the tee is pressure driven; every other
// combination is forward mode.
enum class FlowMode { Forward, Reverse };

inline FlowMode ChooseFlowMode(EQL_LOGICALPARAMETER& globalReverseFlow, EQL_LOGICALPARAMETER& pressureDriven) {
    return globalReverseFlow.Logical() && pressureDriven.Logical() ? FlowMode::Reverse : FlowMode::Forward;
}

// The names of the splitter's two products, the index set of its per-product arrays.
inline EQL_StrSetValue Products() { return EQL_StrSetValue("leg\"product\""); }

}  // namespace kestrel::tee
