// The options of the distributed pipe, second version, read once for its assignments and its
// equations, and its number of intervals.
#pragma once

#include "models/common/yes_no.h"
#include "models/pipe/parts/phase_models.h"
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_int2.h"

namespace kestrel::pipe {

// "INITIALIZE": the stage of a staged start, or none ("No"); Other for any other text.
enum class Initialization { No, Stage1, Stage2, Stage3, Other };

inline constexpr OptionText<Initialization> kInitializationTexts[] = {
    {"No", Initialization::No},
    {"Stage1", Initialization::Stage1},
    {"Stage2", Initialization::Stage2},
    {"Stage3", Initialization::Stage3},
};

// "MOMCALC": one homogeneous mixture, or (any other text) separated phases.
enum class MomentumModel { Homogeneous, Separated };

inline constexpr OptionText<MomentumModel> kMomentumModelTexts[] = {{"Homogeneous", MomentumModel::Homogeneous}};

// "MOMTYPE": a dynamic momentum balance, or (any other text) a steady one.
enum class MomentumBalance { Dynamic, Steady };

inline constexpr OptionText<MomentumBalance> kMomentumBalanceTexts[] = {{"Dynamic", MomentumBalance::Dynamic}};

// What flows in the pipe: the vapour alone, the liquid alone, or a mixture.
enum class PhaseForm { Vapour, Liquid, Mixture };

struct PipeInt2Options {
    Phases phases;              // "VALIDPHASES"
    bool reverseFlow;           // "GLOBALRFLOW" and "PDRIVEN"
    bool pressureDriven;        // "PDRIVEN"
    Initialization stage;       // "INITIALIZE"
    MomentumModel momentum;     // "MOMCALC"
    MomentumBalance balance;    // "MOMTYPE"
    HeatOption heat;            // "HTOPT"
    YesNo ambient;              // "HTSPEC": ambient heat transfer
    YesNo flux;                 // "HFLUX": a heat flux
    YesNo equipment;            // "EQHEATCAP": the equipment's heat capacity
    YesNo polymer;              // "POLYMERPROP": polymer attributes and polymer properties
    YesNo fitting;              // "FITCALC": the fittings' equivalent length sets the friction length
    YesNo userLiquidViscosity;  // "PROPUSER_LIQVISC": the liquid viscosity from the fit over "VISCA" and "VISCB"
    YesNo userVapourViscosity;  // "PROPUSER_VAPVISC": the vapour viscosity fixed at "VAPVISC"

    static PipeInt2Options Of(EQL_PIPE_INT2& m) {
        return {.phases = ChoosePhases(*m.VALIDPHASES),
                .reverseFlow = ReverseFlowMode(*m.GLOBALRFLOW, *m.PDRIVEN),
                .pressureDriven = (*m.PDRIVEN).Logical(),
                .stage = Choose(*m.INITIALIZE, kInitializationTexts, Initialization::Other),
                .momentum = Choose(*m.MOMCALC, kMomentumModelTexts, MomentumModel::Separated),
                .balance = Choose(*m.MOMTYPE, kMomentumBalanceTexts, MomentumBalance::Steady),
                .heat = ChooseHeatOption(*m.HTOPT),
                .ambient = ChooseYesNo(*m.HTSPEC),
                .flux = ChooseYesNo(*m.HFLUX),
                .equipment = ChooseYesNo(*m.EQHEATCAP),
                .polymer = ChooseYesNo(m.POLYMERPROP),
                .fitting = ChooseYesNo(*m.FITCALC),
                .userLiquidViscosity = ChooseYesNo(m.PROPUSER_LIQVISC),
                .userVapourViscosity = ChooseYesNo(m.PROPUSER_VAPVISC)};
    }

    // The single-phase sets, the vapour alone and the liquid alone or with free water; every other
    // set a mixture.
    PhaseForm Form() const {
        switch (phases) {
            case Phases::VaporOnly: return PhaseForm::Vapour;
            case Phases::LiquidOnly:
            case Phases::LiquidFreeWater: return PhaseForm::Liquid;
            case Phases::VaporLiquid:
            case Phases::VaporLiquidFreeWater:
            case Phases::VaporLiquidLiquid:
            case Phases::SolidOnly:
            case Phases::LiquidLiquid:
            case Phases::Other: return PhaseForm::Mixture;
        }
        return PhaseForm::Mixture;
    }
    bool SinglePhase() const { return Form() != PhaseForm::Mixture; }
    // The mixture moves as one: a homogeneous momentum model, or a single-phase set.
    bool Homogeneous() const { return momentum == MomentumModel::Homogeneous || SinglePhase(); }
    // The holdups are states of the balances: no staged start, or its last stage.
    bool HoldupStates() const { return stage == Initialization::No || stage == Initialization::Stage3; }
    bool Dynamic() const { return balance == MomentumBalance::Dynamic; }
    bool Thermal() const { return heat == HeatOption::Thermal; }
    // The thermal option with ambient transfer: the duty follows a heat-transfer coefficient.
    bool AmbientTransfer() const { return Thermal() && ambient == YesNo::Yes; }
    bool Flux() const { return flux == YesNo::Yes; }
    // The wall of each point stores the equipment's heat and passes the ambient transfer on.
    bool Wall() const { return equipment == YesNo::Yes && AmbientTransfer(); }
    bool Polymer() const { return polymer == YesNo::Yes; }
    // The viscosity options: any answer but "No" takes the user's form.
    bool UserLiquidViscosity() const { return userLiquidViscosity != YesNo::No; }
    bool UserVapourViscosity() const { return userVapourViscosity != YesNo::No; }
    // The liquid viscosity from the property routine: no user fit, and no polymer properties (any
    // answer but "No"), which give it otherwise.
    bool LiquidViscosityRoutine() const { return userLiquidViscosity == YesNo::No && polymer == YesNo::No; }
};

// The number of intervals, at least 2, so that the pipe has an interior point and the equations may
// divide by NPTS - 1; a host error naming "NPTS" otherwise.
int Intervals(EQL_PIPE_INT2& m);

}  // namespace kestrel::pipe
