// The options of the lumped pipe, third version, read once for its assignments and its equations.
#pragma once

#include "models/common/yes_no.h"
#include "models/pipe/parts/phase_models.h"
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_cdp3.h"

namespace kestrel::pipe {

struct PipeCdp3Options {
    Phases phases;        // "VALIDPHASES"
    YesNo trueComps;      // "TRUECOMPS": the electrolyte flashes on true components
    bool reverseFlow;     // "GLOBALRFLOW" and "PDRIVEN"
    bool pressureDriven;  // "PDRIVEN"
    YesNo delay;          // "PFREFFECT": the plug-flow delay
    YesNo polymer;        // "POLYMERPROP": polymer attributes and polymer liquid properties
    HeatOption heat;      // "HEATOPT"
    YesNo ambient;        // "HTSPEC": ambient heat transfer
    YesNo flux;           // "QFLUXSPEC": a heat flux

    static PipeCdp3Options Of(EQL_PIPE_CDP3& m) {
        return {.phases = ChoosePhases(*m.VALIDPHASES),
                .trueComps = ChooseYesNo(m.TRUECOMPS),
                .reverseFlow = ReverseFlowMode(*m.GLOBALRFLOW, *m.PDRIVEN),
                .pressureDriven = (*m.PDRIVEN).Logical(),
                .delay = ChooseYesNo(m.PFREFFECT),
                .polymer = ChooseYesNo(m.POLYMERPROP),
                .heat = ChooseHeatOption(*m.HEATOPT),
                .ambient = ChooseYesNo(*m.HTSPEC),
                .flux = ChooseYesNo(*m.QFLUXSPEC)};
    }

    // Whether the property model of `kind` serves the pipe, plain (`electrolyte` false) or on true
    // components: the liquid and vapour-liquid pairs have both forms, chosen by "TRUECOMPS" ("Yes"
    // or "No"; any other text chooses neither); the other pairs have the plain form only.
    bool Serves(Phases kind, bool electrolyte = false) const {
        if (phases != kind) return false;
        if (kind != Phases::LiquidOnly && kind != Phases::VaporLiquid) return !electrolyte;
        return trueComps == (electrolyte ? YesNo::Yes : YesNo::No);
    }
    bool Delay() const { return delay == YesNo::Yes; }
    bool Polymer() const { return polymer == YesNo::Yes; }
};

}  // namespace kestrel::pipe
