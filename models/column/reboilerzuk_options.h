// The reboiler stage's options read once into enumerations, for its assignments and its equations,
// and what they decide.
#pragma once

#include "models/column/reboilerzuk.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// The options as they stand (an assignment reads them again after the statements that set them).
struct ReboilerZukOptions {
    Phases phases;      // "VALIDPHASES"
    Phases feedPhases;  // "FEEDVALIDPHASES"
    ThermalEfficiency thermal;
    StageEfficiency efficiency;  // "EFFTYPE"
    HeatingOption heating;       // "HEATOPT"
    YesNo liquidHead;            // "LIQUIDHEAD"
    YesNo environment;           // "ENVHTTRANS"
    YesNo equipment;             // "EQHEATCAP": the equipment's heat capacity
    bool feedsAbove;             // "ABOVES" has a feed
    bool flashedFeeds;           // "ONS" has a feed
    bool vapourFeeds;            // "ONSVAP" has a feed

    static ReboilerZukOptions Of(EQL_REBOILERZUK& r) {
        return {.phases = ChoosePhases(r.VALIDPHASES),
                .feedPhases = ChoosePhases(r.FEEDVALIDPHASES),
                .thermal = ChooseThermalEfficiency(r.THERMALEFFTYPE),
                .efficiency = ChooseStageEfficiency(r.EFFTYPE),
                .heating = Choose(r.HEATOPT, EQL_HEATOPTTYPE2_REBOILERZUK::kTexts, HeatingOption::Other),
                .liquidHead = ChooseYesNo(r.LIQUIDHEAD),
                .environment = ChooseYesNo(r.ENVHTTRANS),
                .equipment = ChooseYesNo(r.EQHEATCAP),
                .feedsAbove = r.ABOVES.Contents() != EQL_SetValue(),
                .flashedFeeds = r.ONS.Contents() != EQL_SetValue(),
                .vapourFeeds = r.ONSVAP.Contents() != EQL_SetValue()};
    }

    bool Murphree() const { return efficiency == StageEfficiency::Murphree; }
    // The Murphree efficiency applies to flashed or vapour side feeds only.
    bool MurphreeOfFeeds() const { return Murphree() && (flashedFeeds || vapourFeeds); }
    // The stage's flash: two phases or free water, at equilibrium or, with a thermal efficiency, for
    // the equilibrium phases only.
    bool TwoPhase() const { return phases == Phases::VaporLiquid && thermal == ThermalEfficiency::None; }
    bool TwoPhaseEquilibrium() const { return phases == Phases::VaporLiquid && thermal != ThermalEfficiency::None; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater && thermal == ThermalEfficiency::None; }
    bool FreeWaterEquilibrium() const { return phases == Phases::VaporLiquidFreeWater && thermal != ThermalEfficiency::None; }
    bool VapourOutlet() const { return thermal == ThermalEfficiency::Vapor; }
    bool VapourOutletMixed() const { return feedsAbove; }
    bool LiquidOutlet() const { return thermal == ThermalEfficiency::Liquid; }
    bool FeedTwoPhase() const { return feedPhases == Phases::VaporLiquid; }
    bool FeedFreeWater() const { return feedPhases == Phases::VaporLiquidFreeWater; }
};

}  // namespace kestrel::column
