// The assignments that the exchanger side (ondrixside.cpp) and the exchanger stream
// (zondrixstream.cpp) make alike, each under its own statements: the existence sets of the inlet
// property models, the chemistry and the options of an electrolyte model.
#pragma once

#include "Lathe51/props.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "models/common/chemistry.h"
#include "models/exchanger/ondrixside_options.h"

namespace kestrel::exchanger {

// The statements of the inlet property models' existence sets, by model ("PSOL_IN" ...).
struct InletModelSetStatements {
    int PSOL, PVAP, PLIQ, PELIQ, PLIQW, PFLASH2, PEFLASH2, PFLASH2W, PFLASH3;
};

// The existence sets of the inlet property models, {1} or {}: the model of the side's kind when the
// inlet-model rule holds, as pass `pass`.
template <class Side>
void InletModelSets(const Assignments& assign, Side& m, int pass, const InletModelSetStatements& n) {
    const SideOptions o = SideOptions::Of(m);
    auto set = [&](EQL_INTEGERSET& s, PropertyModel kind, int statement) {
        InitialiseIndexSet(assign, m, s, EQL_IntSetValue(1, o.Inlet(kind)), statement, pass);
    };
    set(m.EQL_PSOL_IN_SET1, PropertyModel::Solid, n.PSOL);
    set(m.EQL_PVAP_IN_SET1, PropertyModel::Vapour, n.PVAP);
    set(m.EQL_PLIQ_IN_SET1, PropertyModel::Liquid, n.PLIQ);
    set(m.EQL_PELIQ_IN_SET1, PropertyModel::ElectrolyteLiquid, n.PELIQ);
    set(m.EQL_PLIQW_IN_SET1, PropertyModel::FreeWaterLiquid, n.PLIQW);
    set(m.EQL_PFLASH2_IN_SET1, PropertyModel::Flash, n.PFLASH2);
    set(m.EQL_PEFLASH2_IN_SET1, PropertyModel::ElectrolyteFlash, n.PEFLASH2);
    set(m.EQL_PFLASH2W_IN_SET1, PropertyModel::FreeWaterFlash, n.PFLASH2W);
    set(m.EQL_PFLASH3_IN_SET1, PropertyModel::ThreePhaseFlash, n.PFLASH3);
}

// The chemistry of the component list; the flash works on true components with one liquid, or a
// vapour and a liquid.
template <class Side>
void SideChemistry(const Assignments& assign, Side& m, const TrueComponentStatements& n) {
    const Phases phases = ChoosePhases(m.VALIDPHASES);
    TrueComponentChoice(assign, m, phases == Phases::LiquidOnly || phases == Phases::VaporLiquid, n);
}

// The statements of one electrolyte model: its phases and chemistry, and, on an inlet model of the
// side, the two options (0: none).
struct ElectrolyteStatements {
    int VALIDPHASES;
    int CHEMID;
    int OPTION1 = 0;
    int OPTION2 = 0;
};

// The electrolyte model `flash` takes the side's phases and chemistry.
template <class Side>
void ElectrolyteModel(const Assignments& assign, Side& m, EQL_PROPS_EFLASH& flash, const ElectrolyteStatements& n) {
    assign(flash.VALIDPHASES, m.VALIDPHASES.String(), n.VALIDPHASES);
    assign(flash.CHEMISTRY, m.CHEMISTRYNAME.String(), n.CHEMID);
    if (n.OPTION1 != 0) assign(flash.OPTION1, "Yes", n.OPTION1);
    if (n.OPTION2 != 0) assign(flash.OPTION2, "Yes", n.OPTION2);
}

}  // namespace kestrel::exchanger
