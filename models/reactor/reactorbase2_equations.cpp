// The equation walk of the tank reactor with solids, after the inlet mixer's "EQL_Eqn1" to
// "EQL_Eqn9": one block per topic, in emission order, each naming the groups its equations belong
// to (a block not yet written is empty). A block that a reactor type or phase set does not concern
// emits nothing; the stirred tank's overflow control comes first among the outlet's statements.
#include "models/reactor/parts/tank_reactor_equations.h"
#include "models/reactor/reactorbase2.h"
#include "models/reactor/reactorbase2_options.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;

// Groups, as offsets from the class's group base: "EQL_Eqn10" to "EQL_Eqn183" one group each (1 to
// 174, inlet then outlet links); 175 and 176 the mixed liquid and outlet enthalpy; 177 the vessel
// volume of the pressure setting; 178 the holdups, balances and plug flow; 179 the outlet flows and
// overflow control; 180 the energy balance; 181 and 182 heat transfer; 183 to 185 pressure and
// vessel; 186 to 190 product port and decant; 191 the NC and CI solids.
void EQL_REACTORBASE2::Equations(Walk& w) {
    PropertyLinks(w);
    MixedLiquidAndOutletEnthalpy(w);
    MaterialBalances(w);
    HoldupsAndVolumes(w);
    PlugFlowResidence(w);
    OverflowControl(w);
    OutletFlows(w);
    EnergyBalance(w);
    HeatTransfer(w);
    PressureAndVessel(w);
    ProductAndDecant(w);
    NcTotalsAndInletSums(w);
    NcOutletAttributes(w);
    NcHoldupsAndDelays(w);
    CiTotalsAndInletSums(w);
    CiOutletAttributes(w);
    CiHoldupsAndDelays(w);
}

namespace {

using Reactor = EQL_REACTORBASE2;
using kestrel::YesNo;
using namespace kestrel::reactor;

// Call-site ids of the procedure calls.
constexpr int kLiquidShareSite = 149198520;
constexpr int kSolutionModeSite = 149203512;
constexpr int kSolidOverflowSite = 149205624;
constexpr int kVapourOverflowSite = 149205880;
constexpr int kLiquidOverflowSite = 149206136;
constexpr int kTwoPhaseVapourOverflowSite = 149206392;
constexpr int kTwoPhaseLiquidOverflowSite = 149206520;

// ---- the mixed liquid of two liquid phases ----

// The liquid's density, composition, enthalpy and molecular weight mix the two liquids' by "BETA",
// liquid 1's share of the liquid: four statements, the composition one per component.
struct MixedLiquidNames {
    const char* density;
    const char* composition;
    const char* enthalpy;
    const char* molarWeight;
};
void MixedLiquid(Walk& w, Reactor& r, const MixedLiquidNames& names) {
    w.Equation(names.density, 1.0, r.RHOL * (r.BETA / r.RHOL1 + (1 - r.BETA) / r.RHOL2));
    for (auto c : Each(*r.ComponentList())) w.Equation(names.composition, r.X(c), r.BETA * r.X1(c) + (1 - r.BETA) * r.X2(c));
    w.Equation(names.enthalpy, r.HL, r.BETA * r.HL1 + (1 - r.BETA) * r.HL2);
    w.Equation(names.molarWeight, r.MWL, r.BETA * r.MWL1 + (1 - r.BETA) * r.MWL2);
}

// ---- the stirred tank's component balances, flows per hour ----

// The holdup's rate per hour: its derivative in model time units of "TIMESCALER" seconds.
auto PerHour(EQL_REALVARIABLE& holdup, Reactor& r) { return holdup.DERIVATIVE() * (3600 / r.TIMESCALER); }

// The component holdups of one phase of the outlet's composition, and that composition's closure.
struct OnePhaseHoldupNames {
    const char* holdup;  // per component
    const char* closure;
};
void OnePhaseHoldups(Walk& w, Reactor& r, const OnePhaseHoldupNames& names) {
    EQL_STRINGSET& components = *r.ComponentList();
    for (auto i : Each(components)) w.Equation(names.holdup, r.MC(i), r.M * r.Z_OUT(i));
    auto outlet = [&](const char* i) -> auto& { return r.Z_OUT(i); };
    w.Equation(names.closure, -1.0 + Sigma(components, outlet));
}

// One phase leaving by the outlet and by the overflow `overflow`: per component the balance, then
// the holdups and the closure.
struct OnePhaseNames {
    const char* balance;  // per component
    const char* holdup;   // per component
    const char* closure;
};
void OnePhaseBalances(Walk& w, Reactor& r, EQL_VarParam& overflow, const OnePhaseNames& names) {
    for (auto i : Each(*r.ComponentList()))
        w.Equation(names.balance, PerHour(r.MC(i), r) + ((r.F_OUT + overflow) * r.Z_OUT(i) - r.FOUT * r.ZOUT(i)));
    OnePhaseHoldups(w, r, {.holdup = names.holdup, .closure = names.closure});
}

// The component holdup of a vapour and a liquid, and the total holdup their sum.
struct TwoPhaseHoldupNames {
    const char* holdup;  // per component
    const char* total;
};
void TwoPhaseHoldups(Walk& w, Reactor& r, const TwoPhaseHoldupNames& names) {
    EQL_STRINGSET& components = *r.ComponentList();
    for (auto i : Each(components)) w.Equation(names.holdup, r.MC(i), r.ML * r.X(i) + r.MV * r.Y(i));
    auto holdup = [&](const char* i) -> auto& { return r.MC(i); };
    w.Equation(names.total, r.M, Sigma(components, holdup));
}

// Electrolytes on true components: the state is "MCP", which a fictitious controller of gain "KTC"
// drives through the generation rates "GEN" to the apparent holdup "MC" ("TOL_MCP" keeps the
// relation regular at "MCP" = 0).
void ApparentHoldup(Walk& w, Reactor& r, const char* name) {
    for (auto i : Each(*r.ComponentList())) w.Equation(name, r.MC(i), r.MCP(i) * (1.0 + r.GEN(i)) + *r.TOL_MCP * r.GEN(i));
}

}  // namespace

// The outlet enthalpy of one phase (group 175); the liquid mixed from two liquids (176); the tank's
// volume, with room above the reactor volume under the pressure setting (177).
void EQL_REACTORBASE2::MixedLiquidAndOutletEnthalpy(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    w.Group(175);
    switch (o.phases) {
        case Phases::SolidOnly: w.Equation("EQL_Eqn184", H_OUT, H); break;
        case Phases::VaporOnly: w.Equation("EQL_Eqn185", H_OUT, HV); break;
        case Phases::LiquidOnly: w.Equation("EQL_Eqn186", H_OUT, HL); break;
        case Phases::LiquidFreeWater:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // the sub-model's mixture enthalpy, or none
    }

    w.Group(176);
    switch (o.phases) {
        case Phases::LiquidFreeWater:
            // All liquid: liquid 1's share of the liquid is its fraction.
            w.Equation("EQL_Eqn187", BETA, LF1);
            MixedLiquid(w, *this,
                        {.density = "EQL_Eqn188", .composition = "EQL_Eqn189", .enthalpy = "EQL_Eqn190", .molarWeight = "EQL_Eqn191"});
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            // Liquid 1's share of the liquid, LF1 / LF.
            w.Call<EQLProc_PDIVIDE>(
                "EQL_Eqn192", kLiquidShareSite, 0,
                [&](auto& b) {
                    b.Argument(LF1);
                    b.Argument(LF);
                    b.Argument(BETA);
                },
                20);
            MixedLiquid(w, *this,
                        {.density = "EQL_Eqn193", .composition = "EQL_Eqn194", .enthalpy = "EQL_Eqn195", .molarWeight = "EQL_Eqn196"});
            // Without a holdup nothing else sums the phases.
            if (o.idealisation != Idealisation::CSTR) w.Equation("EQL_Eqn197", LF + (-1.0 + VF));
            break;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::VaporLiquid:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // one liquid or none
    }

    w.Group(177);
    if (o.idealisation != Idealisation::CSTR) return;
    if (PFLAG.Logical())
        w.Equation("EQL_Eqn198", V_TANK, 1.05 * V);
    else
        w.Equation("EQL_Eqn199", V_TANK, V);
}

// Plug flow (group 178): the residence time, the feed delayed by it, and the volumetric flow from
// the feed's density.
void EQL_REACTORBASE2::PlugFlowResidence(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::PFR) return;
    w.Group(178);
    const PlugFlow p = PlugFlow::Of(*this);
    ResidenceTime(w, p,
                  {.volume = "EQL_Eqn249",
                   .solutionMode = "EQL_Eqn250",
                   .solutionModeSite = kSolutionModeSite,
                   .modeIf = "EQL_If39",
                   .relaxing = "EQL_Eqn251",
                   .integrating = "EQL_Eqn252",
                   .lagged = "EQL_Eqn253",
                   .initialFlow = "EQL_Eqn254",
                   .elapsedIf = "EQL_If40",
                   .full = "EQL_Eqn255",
                   .fillingIf = "EQL_If41",
                   .filling = "EQL_Eqn256",
                   .noFlow = "EQL_Eqn257"});
    DelayedFeed(w, p, {.composition = "EQL_Eqn258", .enthalpy = "EQL_Eqn259"});
    w.Equation("EQL_Eqn260", FIN, FVOL * RHOIN);

    // The feed's molar density: that of the one feed, or of the phases the inlet sub-model gives
    // (whose own density it is for one phase).
    if (NS.Integer() == 1) {
        for (auto c : Each(IN_F)) w.Equation("EQL_Eqn261", 1.0, IN_F(c).V * RHOIN);
        return;
    }
    switch (o.phases) {
        case Phases::LiquidFreeWater: w.Equation("EQL_Eqn262", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN)); break;
        case Phases::VaporLiquid: w.Equation("EQL_Eqn263", 1.0, RHOIN * (LFIN / RHOLIN + VFIN / RHOVIN)); break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn264", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN + VFIN / RHOVIN));
            break;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // the inlet sub-model's density, or none
    }
}

// Stirred tank (group 178): the component balances. The holdup takes in "FOUT" of composition
// "ZOUT" and gives out the outlet and overflow flows.
void EQL_REACTORBASE2::MaterialBalances(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(178);
    EQL_STRINGSET& components = *ComponentList();
    const bool onTrue = o.trueComponents == YesNo::Yes;
    switch (o.phases) {
        case Phases::SolidOnly:
            OnePhaseBalances(w, *this, FS_OVERFLOW, {.balance = "EQL_Eqn200", .holdup = "EQL_Eqn201", .closure = "EQL_Eqn202"});
            break;
        case Phases::VaporOnly:
            OnePhaseBalances(w, *this, FV_OVERFLOW, {.balance = "EQL_Eqn203", .holdup = "EQL_Eqn204", .closure = "EQL_Eqn205"});
            break;
        case Phases::LiquidOnly:
            if (!onTrue) {
                OnePhaseBalances(w, *this, FL_OVERFLOW, {.balance = "EQL_Eqn210", .holdup = "EQL_Eqn211", .closure = "EQL_Eqn212"});
                break;
            }
            for (auto i : Each(components))
                w.Equation("EQL_Eqn206", PerHour(MCP(i), *this), FOUT * ZOUT(i) - (F_OUT + FL_OVERFLOW) * Z_OUT(i) + *KTC * M * GEN(i));
            ApparentHoldup(w, *this, "EQL_Eqn207");
            OnePhaseHoldups(w, *this, {.holdup = "EQL_Eqn208", .closure = "EQL_Eqn209"});
            break;
        case Phases::LiquidFreeWater:
            OnePhaseBalances(w, *this, FL_OVERFLOW, {.balance = "EQL_Eqn213", .holdup = "EQL_Eqn214", .closure = "EQL_Eqn215"});
            break;
        case Phases::VaporLiquid:
            if (onTrue) {
                for (auto i : Each(components))
                    w.Equation("EQL_Eqn216", PerHour(MCP(i), *this),
                               FOUT * ZOUT(i) - (FV_OUT + FV_OVERFLOW) * Y(i) - (FL_OUT + FL_OVERFLOW) * X(i) + *KTC * M * GEN(i));
                ApparentHoldup(w, *this, "EQL_Eqn217");
                TwoPhaseHoldups(w, *this, {.holdup = "EQL_Eqn218", .total = "EQL_Eqn219"});
                break;
            }
            for (auto i : Each(components))
                w.Equation("EQL_Eqn220",
                           PerHour(MC(i), *this) + ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
            TwoPhaseHoldups(w, *this, {.holdup = "EQL_Eqn221", .total = "EQL_Eqn222"});
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            // The liquids balanced as one mixed liquid.
            for (auto i : Each(components))
                w.Equation("EQL_Eqn223",
                           PerHour(MC(i), *this) + ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
            TwoPhaseHoldups(w, *this, {.holdup = "EQL_Eqn224", .total = "EQL_Eqn225"});
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no balance
    }
}

// Stirred tank (group 178): the phase holdups from the phase fractions, and the phase volumes from
// the densities, filling the reactor volume with the solids' volume.
void EQL_REACTORBASE2::HoldupsAndVolumes(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(178);
    switch (o.phases) {
        case Phases::SolidOnly: w.Equation("EQL_Eqn226", M, RHO * VS); break;
        case Phases::VaporOnly: w.Equation("EQL_Eqn227", M, RHOV * V); break;
        case Phases::LiquidOnly: w.Equation("EQL_Eqn228", M, RHOL * VL); break;
        case Phases::LiquidFreeWater:
            EachLiquidHoldup(w, TwoLiquids::Of(*this),
                             {.liquid1Volume = "EQL_Eqn229",
                              .liquid2Volume = "EQL_Eqn230",
                              .liquid1Share = "EQL_Eqn231",
                              .liquid2Share = "EQL_Eqn232",
                              .volume = "EQL_Eqn233"});
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn234", ML, RHOL * VL);
            w.Equation("EQL_Eqn235", MV, RHOV * VV);
            w.Equation("EQL_Eqn236", V, VL + VV + VSOLID);
            w.Equation("EQL_Eqn237", ML, LF * M);
            w.Equation("EQL_Eqn238", MV, VF * M);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn239", ML, RHOL * VL);
            w.Equation("EQL_Eqn240", MV, RHOV * VV);
            w.Equation("EQL_Eqn241", ML1, RHOL1 * VL1);
            w.Equation("EQL_Eqn242", ML2, RHOL2 * VL2);
            w.Equation("EQL_Eqn243", V, VL + VV + VSOLID);
            w.Equation("EQL_Eqn244", ML, ML1 + ML2);
            w.Equation("EQL_Eqn245", ML1, LF1 * M);
            w.Equation("EQL_Eqn246", ML2, LF2 * M);
            w.Equation("EQL_Eqn247", MV, VF * M);
            w.Equation("EQL_Eqn248", ML, LF * M);
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no holdups
    }
}

// Stirred tank (group 179): the availability of the phase that can overflow and its overflow flow,
// from the solids' or liquid's volume or the pressure against their limits; the outlet's
// availability that of its one phase, or the larger of the liquid's and the vapour's.
void EQL_REACTORBASE2::OverflowControl(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(179);
    switch (o.phases) {
        case Phases::SolidOnly:
            OverflowCall(w, "EQL_Eqn271", kSolidOverflowSite, *F_MAX, VolumeLimits(*this, VS, V), AV_OUT, FS_OVERFLOW);
            w.Equation("EQL_Eqn272", AV_OUT, AV("SOLID"));
            break;
        case Phases::VaporOnly:
            OverflowCall(w, "EQL_Eqn273", kVapourOverflowSite, *F_MAX, PressureLimits(*this), AV_OUT, FV_OVERFLOW);
            w.Equation("EQL_Eqn274", AV_OUT, AV("VAPOR"));
            break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
            OverflowCall(w, "EQL_Eqn275", kLiquidOverflowSite, *F_MAX, VolumeLimits(*this, VL, V), AV_OUT, FL_OVERFLOW);
            w.Equation("EQL_Eqn276", AV_OUT, AV("LIQUID"));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: {
            // The liquid against the tank's volume, which the pressure setting enlarges.
            OverflowCall(w, "EQL_Eqn277", kTwoPhaseVapourOverflowSite, *F_MAX, PressureLimits(*this), AV("VAPOR"), FV_OVERFLOW);
            OverflowCall(w, "EQL_Eqn278", kTwoPhaseLiquidOverflowSite, *F_MAX, VolumeLimits(*this, VL, V_TANK), AV("LIQUID"), FL_OVERFLOW);
            auto availability = [&](const char* p) -> auto& { return AV(p); };
            w.Equation("EQL_Eqn279", AV_OUT, MaxList(Strings(EQL_StrSetValue("Liquid\"Vapor\"")), availability));
            break;
        }
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no overflow
    }
}

// The links to the property sub-models: in reactorbase2_links_equations.cpp.
// The outlet flows of the phases.
// They, the energy balance, the heat transfer, pressure and vessel and the product ports: in
// reactorbase2_outlet_equations.cpp.
// NC solids: totals, density and inlet sums.
// Then the NC outlet attributes and holdups, and the same three blocks of the CI solids: all six
// are in reactorbase2_solids.cpp.
