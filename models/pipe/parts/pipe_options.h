// What the pipes read of their options: the phase set (a pipe's property models and equations tell
// four apart, "Vapor-Only", "Liquid-Only", "Vapor-Liquid" and "Vapor-Liquid-Liquid"; any other
// selects none) and the thermal specification.
#pragma once

#include "frame/frame.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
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

}  // namespace kestrel::pipe
