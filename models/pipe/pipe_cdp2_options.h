// The options of the lumped pipe, second version, read once for its assignments and its equations.
#pragma once

#include "models/common/yes_no.h"
#include "models/pipe/parts/phase_models.h"
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_cdp2.h"

namespace kestrel::pipe {

struct PipeCdp2Options {
    Phases phases;        // "VALIDPHASES"
    bool reverseFlow;     // "GLOBALRFLOW" and "PDRIVEN"
    bool pressureDriven;  // "PDRIVEN"
    YesNo delay;          // "PFREFFECT": the plug-flow delay
    YesNo polymer;        // "POLYMERPROP": polymer attributes and polymer liquid properties
    HeatOption heat;      // "HTOPT"
    YesNo ambient;        // "HTSPEC": ambient heat transfer
    YesNo flux;           // "HFLUX": a heat flux

    static PipeCdp2Options Of(EQL_PIPE_CDP2& m) {
        return {.phases = ChoosePhases(*m.VALIDPHASES),
                .reverseFlow = ReverseFlowMode(*m.GLOBALRFLOW, *m.PDRIVEN),
                .pressureDriven = (*m.PDRIVEN).Logical(),
                .delay = ChooseYesNo(m.PFREFFECT),
                .polymer = ChooseYesNo(m.POLYMERPROP),
                .heat = ChooseHeatOption(*m.HTOPT),
                .ambient = ChooseYesNo(*m.HTSPEC),
                .flux = ChooseYesNo(*m.HFLUX)};
    }
    bool Delay() const { return delay == YesNo::Yes; }
    bool Polymer() const { return polymer == YesNo::Yes; }
};

}  // namespace kestrel::pipe
