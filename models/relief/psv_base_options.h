// The options of the relief device, read once for its assignments and its walk, with the choice of
// every conditional sub-model they make.
#pragma once

#include "frame/helpers/helpers.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"
#include "models/relief/parts/relief_method.h"
#include "models/relief/psv_base.h"

namespace kestrel::relief {

struct DeviceOptions {
    Phases phases;                // "VALIDPHASES"
    Liquids liquids;              // its two-phase form
    YesNo inletStagnation;        // "INLETSTAGPRESSURE": the inlet pressure is the stagnation pressure
    YesNo trueComponents;         // "TRUECOMPS": the flashes work on true components
    FlowMethod flow;              // "FLOW_CALC"
    FlashMethod flash;            // "FLASH_CALC"
    FlowConnection connection;    // "FLOW_CONNECTED"
    StagnationMethod stagnation;  // "STAGCALC"
    YesNo polymer;                // "POLYMER_IN_FEED"
    YesNo catalyst;               // "CATALYST_IN_FEED"
    YesNo viscosityCorrection;    // "VISCCORR"
    YesNo userLiquidViscosity;    // "PROPUSER_LIQVISC"
    YesNo userVapourViscosity;    // "PROPUSER_VAPVISC"
    bool reverseFlow;             // "GLOBALRFLOW" and "PDRIVEN", the global read first
    bool nitrogen;                // "N2" is a component
    bool distribution;            // "DISTRIBUTION": the molecular-weight distribution passes through

    static DeviceOptions Of(EQL_PSV_BASE& m) {
        const Phases phases = ChoosePhases(m.VALIDPHASES);
        return {.phases = phases,
                .liquids = LiquidsOf(phases),
                .inletStagnation = ChooseYesNo(m.INLETSTAGPRESSURE),
                .trueComponents = ChooseYesNo(m.TRUECOMPS),
                .flow = Choose(m.FLOW_CALC, EQL_FLOWMETHODS_PSV_BASE::kTexts, FlowMethod::Other),
                .flash = Choose(m.FLASH_CALC, EQL_FLASHMETHODS_PSV_BASE::kTexts, FlashMethod::Other),
                .connection = Choose(m.FLOW_CONNECTED, EQL_CONNECTED_PSV_BASE::kTexts, FlowConnection::Other),
                .stagnation = Choose(m.STAGCALC, EQL_STAGCALCTYPE_PSV_BASE::kTexts, StagnationMethod::Other),
                .polymer = ChooseYesNo(m.POLYMER_IN_FEED),
                .catalyst = ChooseYesNo(m.CATALYST_IN_FEED),
                .viscosityCorrection = ChooseYesNo(m.VISCCORR),
                .userLiquidViscosity = ChooseYesNo(m.PROPUSER_LIQVISC),
                .userVapourViscosity = ChooseYesNo(m.PROPUSER_VAPVISC),
                .reverseFlow = (*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical(),
                .nitrogen = In("N2", m.ComponentList()->Contents()) != 0,
                .distribution = ChooseOnOff(*m.DISTRIBUTION) == OnOff::On};
    }

    bool Vapour() const { return phases == Phases::VaporOnly; }
    bool Liquid() const { return phases == Phases::LiquidOnly; }
    bool TwoPhase() const { return phases == Phases::VaporLiquid; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    // The inlet static state has models of its own only when the inlet pressure is not the
    // stagnation pressure ("No"; any other answer counts as neither).
    bool StaticInlet() const { return inletStagnation == YesNo::No; }
    bool Apparent() const { return trueComponents == YesNo::No; }
    bool OnTrueComponents() const { return trueComponents == YesNo::Yes; }

    // The inlet static state's models.
    bool VapourIn() const { return Vapour() && StaticInlet(); }
    bool LiquidIn() const { return Liquid() && StaticInlet() && Apparent(); }
    bool ElectrolyteLiquidIn() const { return Liquid() && StaticInlet() && OnTrueComponents(); }
    bool TwoPhaseIn() const { return TwoPhase() && StaticInlet() && Apparent(); }
    bool ElectrolyteTwoPhaseIn() const { return TwoPhase() && StaticInlet() && OnTrueComponents(); }
    bool ThreePhaseIn() const { return ThreePhase() && StaticInlet(); }
    // The stagnation state's models and the outlet's alike.
    bool LiquidModel() const { return Liquid() && Apparent(); }
    bool ElectrolyteLiquidModel() const { return Liquid() && OnTrueComponents(); }
    bool TwoPhaseModel() const { return TwoPhase() && Apparent(); }
    bool ElectrolyteTwoPhaseModel() const { return TwoPhase() && OnTrueComponents(); }
    // A nitrogen purge where a vapour can carry it.
    bool Purge() const { return nitrogen && !Liquid(); }

    // The flow method of the text of "FLOW_CALC" (a row each in psv_base_flow_methods.h).
    template <FlowMethod method>
    bool Flows() const {
        return flow == method;
    }
    // The two-phase stagnation pressure by the homogeneous-equilibrium method.
    bool StagnationByHem() const { return StaticInlet() && stagnation == StagnationMethod::HemSimpson && (TwoPhase() || ThreePhase()); }
};

}  // namespace kestrel::relief
