// What the column's heat exchangers with one conditional flash (the external condenser and the
// thermosyphon reboiler) share of it: which flash their options choose. Each exchanger writes the
// ties of the chosen flash to its own phase quantities.
#pragma once

#include "models/column/parts/stage_flash.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// Which flash the options choose: two phases split by the true-component flag, or three.
struct FlashChoice {
    Phases phases;
    YesNo trueComponents;
    // Any exchanger with "VALIDPHASES" and "TRUECOMPS".
    template <class M>
    static FlashChoice Of(M& m) {
        return {.phases = ChoosePhases(m.VALIDPHASES), .trueComponents = ChooseYesNo(m.TRUECOMPS)};
    }
    bool TwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::No; }
    bool Electrolyte() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater; }
    StageFlash Flash() const { return StageFlashOf(phases); }
};

}  // namespace kestrel::column
