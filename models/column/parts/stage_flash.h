// The flash that "VALIDPHASES" gives a column stage or a heat-exchanging stage of the column (the
// column stage, stage_options.h; the exchangers with one flash, exchanger_flash.h): the phase sets
// their flashes serve, read once for the switches over them.
#pragma once

#include "models/common/phases.h"

namespace kestrel::column {

// Vapour and liquid, vapour and two liquids, vapour and liquid with free water; None for a set no
// flash serves.
enum class StageFlash { TwoPhase, ThreePhase, FreeWater, None };

inline StageFlash StageFlashOf(Phases phases) {
    switch (phases) {
        case Phases::VaporLiquid: return StageFlash::TwoPhase;
        case Phases::VaporLiquidLiquid: return StageFlash::ThreePhase;
        case Phases::VaporLiquidFreeWater: return StageFlash::FreeWater;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::Other: return StageFlash::None;
    }
    return StageFlash::None;
}

}  // namespace kestrel::column
