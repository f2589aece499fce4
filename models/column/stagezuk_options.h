// The petroleum-column stage's options read once into enumerations, for its assignments and its
// equations: the thermal efficiency (shared with its reboiler and condenser stages), the efficiency
// type, the heating, and the reading of every option that decides a statement of the stage.
#pragma once

#include "frame/model/option_choice.h"
#include "models/column/parts/stage_efficiency.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::column {

// Which phase leaves the stage out of equilibrium; Other for a text that names none.
enum class ThermalEfficiency { None, Vapor, Liquid, Other };

inline constexpr OptionText<ThermalEfficiency> kThermalEfficiencyTexts[] = {
    {"None", ThermalEfficiency::None}, {"Vapor", ThermalEfficiency::Vapor}, {"Liquid", ThermalEfficiency::Liquid}};

// The thermal efficiency that `option` names, compared without regard to case.
inline ThermalEfficiency ChooseThermalEfficiency(const EQL_VarParamProp& option) {
    return Choose(option, kThermalEfficiencyTexts, ThermalEfficiency::Other);
}

// How the petroleum-column stage is heated ("HEATOPT"); Other for a text that names none.
enum class StageZukHeating { ConstantDuty, ConstantTemperature, LMTD, Other };

inline constexpr OptionText<StageZukHeating> kStageZukHeatingTexts[] = {{"Constant duty", StageZukHeating::ConstantDuty},
                                                                        {"Constant temperature", StageZukHeating::ConstantTemperature},
                                                                        {"LMTD", StageZukHeating::LMTD}};

// The petroleum-column stage's options, read as they stand (an assignment reads them again after
// the statements that set them), and what they decide.
struct StageZukOptions {
    Phases phases;      // "VALIDPHASES"
    Phases feedPhases;  // "FEEDVALIDPHASES"
    ThermalEfficiency thermal;
    StageEfficiency efficiency;  // "EFFTYPE"
    StageZukHeating heating;     // "HEATOPT"
    int hydraulics;              // "NHYPASS": 0 simple trays, 1 to 6 the rating routine, 7 packing
    YesNo flooding;              // "FLOOD_CALC"
    YesNo totalLiquidDraw;       // "TOTALLIQDRAW"
    YesNo liquidHead;            // "LIQUIDHEAD"
    YesNo environment;           // "ENVHTTRANS"
    YesNo massFractions;         // "EVALUATEMASSFRACTIONS"
    YesNo equipment;             // "EQHEATCAP": the equipment's heat capacity
    bool inner;                  // a stage above the last one of the section
    bool last;                   // the last one
    bool feedsAbove;             // "ABOVES" has a feed

    template <class Stage>
    static StageZukOptions Of(Stage& s) {
        return {.phases = ChoosePhases(s.VALIDPHASES),
                .feedPhases = ChoosePhases(s.FEEDVALIDPHASES),
                .thermal = ChooseThermalEfficiency(s.THERMALEFFTYPE),
                .efficiency = ChooseStageEfficiency(s.EFFTYPE),
                .heating = Choose(s.HEATOPT, kStageZukHeatingTexts, StageZukHeating::Other),
                .hydraulics = s.NHYPASS.Integer(),
                .flooding = ChooseYesNo(s.FLOOD_CALC),
                .totalLiquidDraw = ChooseYesNo(s.TOTALLIQDRAW),
                .liquidHead = ChooseYesNo(s.LIQUIDHEAD),
                .environment = ChooseYesNo(s.ENVHTTRANS),
                .massFractions = ChooseYesNo(s.EVALUATEMASSFRACTIONS),
                .equipment = ChooseYesNo(s.EQHEATCAP),
                .inner = s.STAGENUMBER.Integer() < s.NSTAGE.Integer(),
                .last = s.STAGENUMBER.Integer() == s.NSTAGE.Integer(),
                .feedsAbove = s.ABOVES.Contents() != EQL_SetValue()};
    }

    bool Murphree() const { return efficiency == StageEfficiency::Murphree; }
    bool Flooding() const { return flooding == YesNo::Yes; }
    // The stage's flash: two phases or free water, at equilibrium or, with a thermal efficiency, for
    // the equilibrium phases only.
    bool TwoPhase() const { return phases == Phases::VaporLiquid && thermal == ThermalEfficiency::None; }
    bool TwoPhaseEquilibrium() const { return phases == Phases::VaporLiquid && thermal != ThermalEfficiency::None; }
    bool FreeWater() const { return phases == Phases::VaporLiquidFreeWater && thermal == ThermalEfficiency::None; }
    bool FreeWaterEquilibrium() const { return phases == Phases::VaporLiquidFreeWater && thermal != ThermalEfficiency::None; }
    // The non-equilibrium outlets, and the vapour outlet joined by the vapour of the feeds above.
    bool VapourOutlet() const { return thermal == ThermalEfficiency::Vapor; }
    bool VapourOutletMixed() const { return feedsAbove; }
    bool LiquidOutlet() const { return thermal == ThermalEfficiency::Liquid; }
    // Flooding of a simple tray (hydraulics 0) or of packing (7) on a stage above the last.
    bool TrayFlooding() const { return hydraulics == 0 && Flooding() && inner; }
    bool PackFlooding() const { return hydraulics == 7 && Flooding() && inner; }
    // The hydraulics, the Murphree efficiency or the flooding calculation need the vapour entering.
    bool HydraulicsVapour() const { return (hydraulics > 0 && hydraulics < 7) || Murphree() || Flooding(); }
    // The flashes of the feeds from above and of the flashed side feeds.
    bool FeedTwoPhase() const { return feedPhases == Phases::VaporLiquid; }
    bool FeedFreeWater() const { return feedPhases == Phases::VaporLiquidFreeWater; }
};

}  // namespace kestrel::column
