// What the pipes read of their options and counts: the phase set (a pipe's property models and
// equations tell four apart, "Vapor-Only", "Liquid-Only", "Vapor-Liquid" and "Vapor-Liquid-Liquid";
// any other selects none), the thermal specification, and the integer ranges over the points.
#pragma once

#include <algorithm>

#include "frame/frame.h"
#include "frame/model/option_choice.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::pipe {

// "HTOPT" (the option type EQL_PIPHTOPTION); Other for a text that names none of its values.
enum class HeatOption { Thermal, LinearProfile, Adiabatic, ConstantTemperature, Other };

inline constexpr OptionText<HeatOption> kHeatOptionTexts[] = {
    {"Thermal", HeatOption::Thermal},
    {"Linear temperature profile", HeatOption::LinearProfile},
    {"Adiabatic", HeatOption::Adiabatic},
    {"Constant temperature", HeatOption::ConstantTemperature},
};

inline HeatOption ChooseHeatOption(const EQL_VarParamProp& option) { return Choose(option, kHeatOptionTexts, HeatOption::Other); }

// The four options a pipe reads, once, for its assignments and its equations.
struct PipeOptions {
    Phases phases;    // "VALIDPHASES"
    HeatOption heat;  // "HTOPT"
    YesNo ambient;    // "HTSPEC": ambient heat transfer
    YesNo flux;       // "HFLUX": a heat flux

    template <class M>
    static PipeOptions Of(M& m) {
        return {.phases = ChoosePhases(m.VALIDPHASES),
                .heat = ChooseHeatOption(m.HTOPT),
                .ambient = ChooseYesNo(m.HTSPEC),
                .flux = ChooseYesNo(m.HFLUX)};
    }
    bool SinglePhase() const { return phases == Phases::VaporOnly || phases == Phases::LiquidOnly; }
    bool Multiphase() const { return phases == Phases::VaporLiquid || phases == Phases::VaporLiquidLiquid; }
    bool Thermal() const { return heat == HeatOption::Thermal; }
};

// The size of a conditional property-model set: `count` elements when the phase set `now` is the
// `kind` the property model serves, none otherwise.
inline int PropertyModels(Phases now, Phases kind, int count) { return now == kind ? count : 0; }

// The integers first to last; empty when last is below first (the host refuses a range that runs
// backwards by more than one, as a count below 1 would make).
inline EQL_IntSetValue Range(int first, int last) { return EQL_IntSetValue(first, std::max(last, first - 1)); }

}  // namespace kestrel::pipe
