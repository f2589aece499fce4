// What the pipes read of their options and counts: the four phase sets a pipe's property models and
// equations tell apart and the thermal specification.
#pragma once

#include "frame/frame.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/common/yes_no.h"

namespace kestrel::pipe {

// "VALIDPHASES" as a pipe reads it: its four literals; Other for any other text (the free-water and
// solid phase sets among them), which selects no property model.
enum class PipePhases { VaporOnly, LiquidOnly, VaporLiquid, VaporLiquidLiquid, Other };

inline constexpr OptionText<PipePhases> kPipePhaseTexts[] = {
    {"Vapor-Only", PipePhases::VaporOnly},
    {"Liquid-Only", PipePhases::LiquidOnly},
    {"Vapor-Liquid", PipePhases::VaporLiquid},
    {"Vapor-Liquid-Liquid", PipePhases::VaporLiquidLiquid},
};

inline PipePhases ChoosePipePhases(const EQL_VarParamProp& option) { return Choose(option, kPipePhaseTexts, PipePhases::Other); }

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
    PipePhases phases;  // "VALIDPHASES"
    HeatOption heat;    // "HTOPT"
    YesNo ambient;      // "HTSPEC": ambient heat transfer
    YesNo flux;         // "HFLUX": a heat flux

    template <class M>
    static PipeOptions Of(M& m) {
        return {ChoosePipePhases(m.VALIDPHASES), ChooseHeatOption(m.HTOPT), ChooseYesNo(m.HTSPEC), ChooseYesNo(m.HFLUX)};
    }
    bool SinglePhase() const { return phases == PipePhases::VaporOnly || phases == PipePhases::LiquidOnly; }
    bool Multiphase() const { return phases == PipePhases::VaporLiquid || phases == PipePhases::VaporLiquidLiquid; }
    bool Thermal() const { return heat == HeatOption::Thermal; }
};

}  // namespace kestrel::pipe
