/*
 * Builds the equations for the pressure drop over one pipe section of length DX: friction,
 * acceleration and elevation. Select turns the option texts into one set of choices, and Equations
 * then writes seven groups from it. Mixture viscosity and mass densities come first, a pipe
 * routine turns them into ML_FAC and the two drops, and ML_FAC in turn weights the density RHOM
 * behind the elevation drop. ExecuteAssignments0 supplies the defaults, among them the version
 * that decides which routine is called.
 */
#include "models/pipe/pipeprescalc.h"

#include "Lathe51/procedures.h"
#include "frame/model/option_choice.h"
#include "models/common/phases.h"
#include "procedures/pipes.h"

using namespace kestrel::expr;

namespace {

constexpr int kPressureDropSite = 235646232;
constexpr int kPackedPressureDropSite = 235646360;
constexpr int kLimitSite = 235646488;

// "HLDTYP", as far as the section itself reads it: the Lockhart-Martinelli correlation chooses the
// density, slack flow drops the elevation term; every other correlation only goes to the routine.
enum class Holdup { LockhartMartinelli, Slack, Other };
// A text that matches neither entry becomes Holdup::Other through the fallback given to Choose in
// Select, so an unknown correlation still gets a density and an elevation equation.
constexpr kestrel::OptionText<Holdup> kHoldups[] = {{"Lockhart-Martinelli", Holdup::LockhartMartinelli}, {"Slack", Holdup::Slack}};

// The options of one build, read once.
struct PressureCalcSelection {
    kestrel::Phases phases;
    bool packedBedRoutine;  // "BLOCKVERSION" from 20: the routine with the packed-bed inputs
    Holdup holdup;
};

PressureCalcSelection Select(EQL_PIPEPRESCALC& m) {
    return {.phases = kestrel::ChoosePhases(*m.VALIDPHASES),
            .packedBedRoutine = IntegerOf(m.BLOCKVERSION.String()) >= 20,
            .holdup = kestrel::Choose(*m.HLDTYP, kHoldups, Holdup::Other)};
}

}  // namespace

int EQL_PIPEPRESCALC::ExecuteAssignments0(int level, int source, int status) {
    // The base class assigns first, one level down. Its result replaces the incoming status and is
    // returned unchanged.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    // Below 20, so by default Select leaves packedBedRoutine false and the three packed-bed values
    // set next stay out of the call.
    assign(BLOCKVERSION, "13.2", 7);
    assign(VOIDAGE.SPEC(), EQL_SpecType_Fixed, 8);
    assign(VOIDAGE, 1.0, 9);
    // Fixed at the value it has: a new EQL_LENGTH starts at its type's default.
    assign(DIA_PART.SPEC(), EQL_SpecType_Fixed, 10);
    assign(SPHERICITY.SPEC(), EQL_SpecType_Fixed, 11);
    assign(SPHERICITY, 1.0, 12);
    // Zero itself is within the bounds; negative velocities are not.
    assign(REYNO.LOWER(), 0.0, 13);
    assign(VEL.LOWER(), 0.0, 14);
    assign(VEL_GAS.LOWER(), 0.0, 15);
    return status;
}

void EQL_PIPEPRESCALC::Equations(Walk& w) {
    const PressureCalcSelection s = Select(*this);
    w.Group(1);
    switch (s.phases) {
        case kestrel::Phases::VaporOnly:
            w.Equation("EQL_Eqn1", VISMX, VISG);
            w.Equation("EQL_Eqn2", VEL_GAS, VEL);
            break;
        case kestrel::Phases::LiquidOnly:
        case kestrel::Phases::LiquidFreeWater: w.Equation("EQL_Eqn3", VISMX, VISL); break;
        case kestrel::Phases::VaporLiquid:
        case kestrel::Phases::VaporLiquidLiquid:
        case kestrel::Phases::VaporLiquidFreeWater:
            // Weighted by liquid volume fraction: with LFVOL 0.25, VISL 1 and VISG 0.02, VISMX is
            // 0.25 + 0.015 = 0.265. A VEL of 4 then gives VEL_GAS 3.
            w.Equation("EQL_Eqn4", VISMX, LFVOL * VISL + (1.0 - LFVOL) * VISG);
            w.Equation("EQL_Eqn5", VEL_GAS, (1.0 - LFVOL) * VEL);
            break;
        case kestrel::Phases::LiquidLiquid:
        case kestrel::Phases::SolidOnly:
        // These choices write no equation for VISMX or VEL_GAS.
        case kestrel::Phases::Other: break;
    }
    w.Group(2);
    // Molar density times molar mass. Both mass densities are written for every phase choice,
    // since the routine and RHOM use them regardless.
    w.Equation("EQL_Eqn6", RHOML, RHOL * MWL);
    w.Group(3);
    w.Equation("EQL_Eqn7", RHOMV, RHOV * MWV);
    w.Group(4);
    // The routines' arguments: the section, then (from version 20) the packed bed, then the flow, the
    // phase properties and the correlations; the holdup factor and the two drops come back.
    auto section = [&](auto& b) {
        b.Argument(*DIAM);
        b.Argument(*DX);
        b.Argument(*EFF);
        b.Argument(*ANGLE);
        b.Argument(*RELRUF);
    };
    auto flow = [&](auto& b) {
        b.Argument(VEL);
        b.Argument(P_OUT);
        b.Argument(LFVOL);
        b.Argument(RHOML);
        b.Argument(RHOMV);
        b.Argument(SIGMA1);
        b.Argument(VISL);
        b.Argument(VISG);
        b.Argument(*HLDTYP);
        b.Argument(*FRICTYP);
        b.Argument(ML_FAC);
        b.Argument(DP_FRIC_C);
        b.Argument(DP_ACC);
    };
    // The argument order is the same in both calls except for the three packed-bed inputs, which
    // must stay between section and flow.
    if (s.packedBedRoutine) {
        w.Call<EQLProc_PPIPINT3>(
            "EQL_Eqn9", kPackedPressureDropSite, 0,
            [&](auto& b) {
                section(b);
                b.Argument(VOIDAGE);
                b.Argument(DIA_PART);
                b.Argument(SPHERICITY);
                flow(b);
            },
            0);
    } else {
        w.Call<EQLProc_PPIPINT>(
            "EQL_Eqn8", kPressureDropSite, 0,
            [&](auto& b) {
                section(b);
                flow(b);
            },
            0);
    }
    w.Group(5);
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn10", kLimitSite, 0,
        [&](auto& b) {
            b.Argument(DP_FRIC_C);
            b.Argument(*DPMIN);
            b.Argument(*DPMAX);
            b.Argument(DP_FR);
        },
        0);
    w.Group(6);
    switch (s.holdup) {
        case Holdup::LockhartMartinelli:
            // The larger of ML_FAC and LFVOL becomes the liquid weight. With ML_FAC 0.2, LFVOL
            // 0.3, RHOML 800 and RHOMV 10, RHOM is 240 + 7 = 247; the other correlations would
            // give 160 + 8 = 168.
            w.If(
                "EQL_If6", ML_FAC < LFVOL, [&] { w.Equation("EQL_Eqn11", RHOM, LFVOL * RHOML + (1 - LFVOL) * RHOMV); },
                [&] { w.Equation("EQL_Eqn12", RHOM, ML_FAC * RHOML + (1 - ML_FAC) * RHOMV); });
            break;
        case Holdup::Slack:
        case Holdup::Other: w.Equation("EQL_Eqn13", RHOM, ML_FAC * RHOML + (1 - ML_FAC) * RHOMV); break;
    }
    w.Group(7);
    switch (s.holdup) {
        case Holdup::Slack: w.Equation("EQL_Eqn14", DP_ELV); break;
        case Holdup::LockhartMartinelli:
        // The sign follows the sine of ANGLE, so a horizontal section gets no elevation drop.
        case Holdup::Other: w.Equation("EQL_Eqn15", DP_ELV, *DX * *UEC1 * (RHOM * Sin(*ANGLE)) / *UCF3); break;
    }
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPEPRESCALC, EQL_GENERICMODEL, "Model PIPEPRESCALC\tV8.0")
KESTREL_EXPORT_TYPE(PIPEPRESCALC, EQL_PIPEPRESCALC)
KESTREL_HOLDERS(EQL_PIPEPRESCALC)
KESTREL_ARRAY(I, EQL_PIPEPRESCALC)
