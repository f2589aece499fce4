// The assignments the pipes make alike: the lower bounds of the flows outside reverse-flow mode,
// and the polymer sets of the component list and the polymer members of the property models.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/submodels.h"
#include "models/common/yes_no.h"
#include "models/pipe/parts/phase_models.h"
#include "models/pipe/parts/pipe_options.h"

namespace kestrel::pipe {

// The statements that switch the polymer members of one property model on: the switch, then the
// segment set.
struct PolymerSwitchStatements {
    int option;
    int segments;
};

// The property model `e` (a base-library property model with polymer members) carries the pipe's
// segments `segments`.
template <class Props>
void PolymerModel(const Assignments& assign, Props& e, EQL_STRINGSET& segments, const PolymerSwitchStatements& n) {
    assign(e.POLYMER, "yes", n.option);
    assign(e.SEGMENTS, segments.Contents(), n.segments);
}

// The statements that switch the polymer members of one pair of property models on.
struct PolymerStatements {
    int inletOption;
    int inletSegments;
    int outletOption;
    int outletSegments;
};

// Element 1 of the inlet and of the outlet property model, each where its set holds it: the polymer
// switch "yes" and the segments of the pipe `m`.
template <class M, class Array>
void PolymerModels(const Assignments& assign, M& m, Array& inlet, EQL_INTEGERSET& inletSet, Array& outlet, EQL_INTEGERSET& outletSet,
                   const PolymerStatements& n) {
    WithElement1(inlet, inletSet,
                 [&](auto& e) { PolymerModel(assign, e, m.SEGMENTS, {.option = n.inletOption, .segments = n.inletSegments}); });
    WithElement1(outlet, outletSet,
                 [&](auto& e) { PolymerModel(assign, e, m.SEGMENTS, {.option = n.outletOption, .segments = n.outletSegments}); });
}

// The statements of the flows' lower bounds.
struct FlowBoundStatements {
    int outletFlow;
    int inletFlow;
    int FVOL;
    int REYNO;
    int REYNO_IN;
    int VEL;
    int VEL_IN;
};

// The flows at both ends, the volumetric flow, the Reynolds numbers and the velocities of a lumped
// pipe `m` are not negative unless the pipe runs in reverse-flow mode.
template <class M>
void ForwardFlowBounds(const Assignments& assign, M& m, EQL_REALVARIABLE& outletFlow, EQL_REALVARIABLE& inletFlow,
                       const FlowBoundStatements& n) {
    if (ReverseFlowMode(*m.GLOBALRFLOW, *m.PDRIVEN)) return;
    assign(outletFlow.LOWER(), 0.0, n.outletFlow);
    assign(inletFlow.LOWER(), 0.0, n.inletFlow);
    assign(m.FVOL.LOWER(), 0.0, n.FVOL);
    assign(m.REYNO.LOWER(), 0.0, n.REYNO);
    assign(m.REYNO_IN.LOWER(), 0.0, n.REYNO_IN);
    assign(m.VEL.LOWER(), 0.0, n.VEL);
    assign(m.VEL_IN.LOWER(), 0.0, n.VEL_IN);
}

// The statements of the polymer sets.
struct PolymerSetStatements {
    int polymer;   // "POLYMER" from the option of that name
    int segments;  // "SEGMENTS" likewise
    int parachor;  // each segment's "PS"
};

// The polymer components and segments of the component list of a lumped pipe `m`, and the segments'
// parachor.
template <class M>
void PolymerSets(const Assignments& assign, M& m, const PolymerSetStatements& n) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), n.polymer);
    assign(m.SEGMENTS, options("SEGMENTS").v(), n.segments);
    for (const char* s : expr::Each(m.SEGMENTS)) assign(m.PS(s), 181.8, n.parachor);
}

// The statements of each pair of property models that can carry a polymer.
struct PolymerModelStatements {
    PolymerStatements liquid;
    PolymerStatements liquidFreeWater;
    PolymerStatements vapourLiquid;
    PolymerStatements vapourLiquidFreeWater;
    PolymerStatements vapourLiquidLiquid;
};

// The polymer members of the pair of property models that the phase set of a lumped pipe `m`
// chooses, when "POLYMERPROP" is "Yes"; each element only where its set holds it. The vapour pair
// carries none.
template <class M>
void PolymerPropertyModels(const Assignments& assign, M& m, const PolymerModelStatements& n) {
    if (ChooseYesNo(m.POLYMERPROP) != YesNo::Yes) return;
    switch (ChoosePhases(*m.VALIDPHASES)) {
        case Phases::LiquidOnly: PolymerModels(assign, m, m.PLIQI, m.EQL_PLIQI_SET1, m.PLIQO, m.EQL_PLIQO_SET1, n.liquid); break;
        case Phases::LiquidFreeWater:
            PolymerModels(assign, m, m.PLIQWI, m.EQL_PLIQWI_SET1, m.PLIQWO, m.EQL_PLIQWO_SET1, n.liquidFreeWater);
            break;
        case Phases::VaporLiquid:
            PolymerModels(assign, m, m.PFLASH2I, m.EQL_PFLASH2I_SET1, m.PFLASH2O, m.EQL_PFLASH2O_SET1, n.vapourLiquid);
            break;
        case Phases::VaporLiquidFreeWater:
            PolymerModels(assign, m, m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, n.vapourLiquidFreeWater);
            break;
        case Phases::VaporLiquidLiquid:
            PolymerModels(assign, m, m.PFLASH3I, m.EQL_PFLASH3I_SET1, m.PFLASH3O, m.EQL_PFLASH3O_SET1, n.vapourLiquidLiquid);
            break;
        case Phases::VaporOnly:
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
}

}  // namespace kestrel::pipe
