// The petroleum condenser stage's options read once into enumerations, for its assignments and its
// equations: the duty law, the law of the overall heat-transfer coefficient and the flow basis of its
// power laws (their texts are the tables of the option types, models/column/condenser_types.h), and
// the reading of every option that decides a statement of the stage.
#pragma once

#include "frame/model/option_choice.h"
#include "models/column/condenser_types.h"
#include "models/column/stagezuk_options.h"
#include "models/common/exchanger_coefficient.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// The duty law (CondenserHeating, models/column/condenser_types.h), the law of the overall
// heat-transfer coefficient and the flow basis of its power laws (models/common/exchanger_coefficient.h):
// the condenser's enumerations, which the stage's option types read their texts into.
using ::CondenserHeating;
using CondenserCoefficient = common::CoefficientMethod;
using common::FlowBasis;

// The options as they stand (an assignment reads them again after the statements that set them).
struct CondenserZukOptions {
    Phases phases;  // "VALIDPHASES"
    ThermalEfficiency thermal;
    StageEfficiency efficiency;        // "EFFTYPE"
    YesNo subcooled;                   // "SUBCOOLED"
    CondenserHeating heating;          // "HEATOPT"
    CondenserCoefficient coefficient;  // "HTCOPT"
    FlowBasis basis;                   // "HTCBASIS"; one that names neither text is mass

    template <class Condenser>
    static CondenserZukOptions Of(Condenser& s) {
        return {.phases = ChoosePhases(s.VALIDPHASES),
                .thermal = ChooseThermalEfficiency(s.THERMALEFFTYPE),
                .efficiency = ChooseStageEfficiency(s.EFFTYPE),
                .subcooled = ChooseYesNo(s.SUBCOOLED),
                .heating = Choose(s.HEATOPT, decltype(s.HEATOPT)::kTexts, CondenserHeating::Other),
                .coefficient = Choose(s.HTCOPT, decltype(s.HTCOPT)::kTexts, CondenserCoefficient::Other),
                .basis = Choose(s.HTCBASIS, decltype(s.HTCBASIS)::kTexts, FlowBasis::Mass)};
    }

    bool Murphree() const { return efficiency == StageEfficiency::Murphree; }
    bool Subcooling() const { return subcooled == YesNo::Yes; }
    bool TwoPhase() const { return phases == Phases::VaporLiquid; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater; }
    // The vapour thermal efficiency replaces the flash of the mixed inflow by an equilibrium flash
    // and adds the properties of the outlet vapour.
    bool VapourOutlet() const { return thermal == ThermalEfficiency::Vapor; }
    bool Mixed() const { return TwoPhase() && !VapourOutlet(); }
    bool Equilibrium() const { return TwoPhase() && VapourOutlet(); }
    bool MixedFreeWater() const { return FreeWater() && !VapourOutlet(); }
    bool EquilibriumFreeWater() const { return FreeWater() && VapourOutlet(); }
    bool Subcooled() const { return Subcooling() && TwoPhase(); }
    bool SubcooledFreeWater() const { return Subcooling() && FreeWater(); }
};

}  // namespace kestrel::column
