// What the pipe tees read of their options: the four phase sets that choose their property models,
// the flow mode, the feed's polymer and catalyst switches and the distribution's sampling range.
#pragma once

#include <algorithm>
#include <cmath>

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

// "NPTSMWD", the flowsheet's number of sampling points of the molecular-weight distribution: none
// (0) or more.
inline int SamplingPointCount(EQL_Global<EQL_INTEGERPARAMETER>& points) {
    return IntegerWithin(*points, 0, kNoUpperBound, "the number of sampling points of the molecular-weight distribution");
}

// The number of sampling points of the molecular-weight distribution: "NPTSMWD" while
// "DISTRIBUTION" is "On" and the feed `polymer` switch is "Yes", none otherwise.
inline int DistributionPoints(EQL_Global<EQL_ONOFF>& distribution, EQL_VarParamProp& polymer, EQL_Global<EQL_INTEGERPARAMETER>& points) {
    const bool on = ChooseOnOff(*distribution) == OnOff::On && ChooseYesNo(polymer) == YesNo::Yes;
    return on ? SamplingPointCount(points) : 0;
}

// The same with two feeds: while "DISTRIBUTION" is "On" and either feed's `polymer` switch is "Yes"
// (the second read only when the first is not).
inline int DistributionPoints(EQL_Global<EQL_ONOFF>& distribution, EQL_VarParamProp& polymer, EQL_VarParamProp& polymer2,
                              EQL_Global<EQL_INTEGERPARAMETER>& points) {
    const bool on = ChooseOnOff(*distribution) == OnOff::On && (ChooseYesNo(polymer) == YesNo::Yes || ChooseYesNo(polymer2) == YesNo::Yes);
    return on ? SamplingPointCount(points) : 0;
}

// Sampling point i of the distribution: 10 to the power i log10(UPPER) / NPTSMWD, truncated. An
// "UPPER" of 0 or less has no logarithm and is refused.
inline int SamplingPoint(int i, EQL_Global<EQL_INTEGERPARAMETER>& upper, EQL_Global<EQL_INTEGERPARAMETER>& points) {
    const int top = IntegerWithin(*upper, 1, kNoUpperBound, "the distribution's largest sampling point, whose logarithm spaces the points");
    const double x = static_cast<double>(i) * std::log10(static_cast<double>(top)) / (*points).Integer();
    return IntegerOf(std::pow(10.0, x));
}

}  // namespace kestrel::tee
