// The equation walk of the tank reactor with solids, after the inlet mixer's "EQL_Eqn1" to
// "EQL_Eqn9": one block per topic, in emission order, each naming the groups its equations belong
// to (a block not yet written is empty). A block that a reactor type or phase set does not concern
// emits nothing; the stirred tank's overflow control comes first among the outlet's statements.
#include <cstdlib>
#include <cstring>

#include "Lathe51/props.h"
#include "frame/model/submodels.h"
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
    InletLinks(w);
    OutletLinks(w);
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

// The links of a property sub-model to the reactor: each makes a member of the sub-model equal to
// a variable of the reactor (member - variable), statement "EQL_Eqn<n>" in a group of its own,
// n - 9.
class SubModelLinks {
public:
    SubModelLinks(Walk& w, EQL_STRINGSET& subModelComponents, EQL_STRINGSET& components)
        : w_(w), sub_(subModelComponents), own_(components) {}

    void operator()(const char* name, EQL_VarParam& member, EQL_VarParam& variable) {
        Open(name);
        w_.Equation(name, member, variable);
    }
    // The same for each component that both lists hold, in the order of the sub-model's list.
    template <class Member, class Variable>
    void Each(const char* name, Member& member, Variable& variable) {
        Open(name);
        for (auto c : Intersect(sub_, own_)) w_.Equation(name, member(c), variable(c));
    }

private:
    void Open(const char* name) { w_.Group(std::atoi(name + std::strlen("EQL_Eqn")) - 9); }
    Walk& w_;
    EQL_STRINGSET& sub_;
    EQL_STRINGSET& own_;
};

// ---- inlet sub-models: the mixed feed's enthalpy, pressure and composition in, its temperature,
// density, phase fractions and phase compositions out ----

// The statements of an inlet sub-model's links, each named after the reactor variable it sets; a
// form names those it makes, the others stay null.
struct InletLinkNames {
    const char* HIN = nullptr;
    const char* PIN = nullptr;
    const char* ZIN = nullptr;
    const char* TIN = nullptr;
    const char* RHOIN = nullptr;
    const char* XIN = nullptr;
    const char* X1IN = nullptr;
    const char* X2IN = nullptr;
    const char* YIN = nullptr;
    const char* VFIN = nullptr;
    const char* LFIN = nullptr;
    const char* LF1IN = nullptr;
    const char* LF2IN = nullptr;
    const char* RHOVIN = nullptr;
    const char* RHOLIN = nullptr;
    const char* RHOL1IN = nullptr;
    const char* RHOL2IN = nullptr;
};

template <class SubModel>
void InletState(SubModelLinks& link, EQL_VarParam& enthalpy, SubModel& f, Reactor& r, const InletLinkNames& n) {
    link(n.HIN, enthalpy, r.HIN);
    link(n.PIN, f.P, r.PIN);
    link.Each(n.ZIN, f.Z, r.ZIN);
    link(n.TIN, f.T, r.TIN);
}

// One phase.
template <class SubModel>
void InletOnePhase(SubModelLinks& link, EQL_VarParam& enthalpy, SubModel& f, EQL_VarParam& density, Reactor& r, const InletLinkNames& n) {
    InletState(link, enthalpy, f, r, n);
    link(n.RHOIN, density, r.RHOIN);
}

// Vapour and one liquid.
template <class Flash>
void InletVapourLiquid(SubModelLinks& link, Flash& f, Reactor& r, const InletLinkNames& n) {
    InletState(link, f.H, f, r, n);
    link.Each(n.XIN, f.X, r.XIN);
    link.Each(n.YIN, f.Y, r.YIN);
    link(n.VFIN, f.VF, r.VFIN);
    link(n.LFIN, f.LF, r.LFIN);
    link(n.RHOVIN, f.RHOV, r.RHOVIN);
    link(n.RHOLIN, f.RHOL, r.RHOLIN);
}

// Vapour and two liquids.
template <class Flash>
void InletVapourTwoLiquids(SubModelLinks& link, Flash& f, Reactor& r, const InletLinkNames& n) {
    InletState(link, f.H, f, r, n);
    link.Each(n.X1IN, f.X1, r.X1IN);
    link.Each(n.X2IN, f.X2, r.X2IN);
    link.Each(n.YIN, f.Y, r.YIN);
    link(n.VFIN, f.VF, r.VFIN);
    link(n.LF1IN, f.LF1, r.LF1IN);
    link(n.LF2IN, f.LF2, r.LF2IN);
    link(n.RHOVIN, f.RHOV, r.RHOVIN);
    link(n.RHOL1IN, f.RHOL1, r.RHOL1IN);
    link(n.RHOL2IN, f.RHOL2, r.RHOL2IN);
}

// ---- outlet sub-models: the reactor's temperature, pressure and composition in, the phases'
// properties out ----

// The statements of an outlet sub-model's links, each named after the reactor variable it ties.
struct OutletLinkNames {
    const char* T = nullptr;
    const char* P = nullptr;
    const char* Z_OUT = nullptr;
    const char* X = nullptr;
    const char* X1 = nullptr;
    const char* X2 = nullptr;
    const char* Y = nullptr;
    const char* VF = nullptr;
    const char* LF = nullptr;
    const char* LF1 = nullptr;
    const char* LF2 = nullptr;
    const char* H = nullptr;
    const char* HL = nullptr;
    const char* HL1 = nullptr;
    const char* HL2 = nullptr;
    const char* HV = nullptr;
    const char* H_OUT = nullptr;
    const char* RHO = nullptr;
    const char* RHOV = nullptr;
    const char* RHOL = nullptr;
    const char* RHOL1 = nullptr;
    const char* RHOL2 = nullptr;
    const char* MWL = nullptr;
    const char* MWL1 = nullptr;
    const char* MWL2 = nullptr;
    const char* GEN = nullptr;
};

template <class SubModel, class Composition>
void OutletState(SubModelLinks& link, SubModel& f, Composition& z, Reactor& r, const OutletLinkNames& n) {
    link(n.T, f.T, r.T);
    link(n.P, f.P, r.P);
    link.Each(n.Z_OUT, z, r.Z_OUT);
}

// Vapour and one liquid.
template <class Flash, class Composition>
void OutletVapourLiquid(SubModelLinks& link, Flash& f, Composition& z, Reactor& r, const OutletLinkNames& n) {
    OutletState(link, f, z, r, n);
    link.Each(n.X, f.X, r.X);
    link.Each(n.Y, f.Y, r.Y);
    link(n.VF, f.VF, r.VF);
    link(n.LF, f.LF, r.LF);
    link(n.HL, f.HL, r.HL);
    link(n.HV, f.HV, r.HV);
    link(n.H_OUT, f.H, r.H_OUT);
    link(n.RHOV, f.RHOV, r.RHOV);
    link(n.RHOL, f.RHOL, r.RHOL);
    link(n.MWL, f.MWL, r.MWL);
}

// Vapour and two liquids.
template <class Flash>
void OutletVapourTwoLiquids(SubModelLinks& link, Flash& f, Reactor& r, const OutletLinkNames& n) {
    OutletState(link, f, f.Z, r, n);
    link.Each(n.X1, f.X1, r.X1);
    link.Each(n.X2, f.X2, r.X2);
    link.Each(n.Y, f.Y, r.Y);
    link(n.VF, f.VF, r.VF);
    link(n.LF1, f.LF1, r.LF1);
    link(n.LF2, f.LF2, r.LF2);
    link(n.HL1, f.HL1, r.HL1);
    link(n.HL2, f.HL2, r.HL2);
    link(n.HV, f.HV, r.HV);
    link(n.H_OUT, f.H, r.H_OUT);
    link(n.RHOV, f.RHOV, r.RHOV);
    link(n.RHOL1, f.RHOL1, r.RHOL1);
    link(n.RHOL2, f.RHOL2, r.RHOL2);
    link(n.MWL1, f.MWL1, r.MWL1);
    link(n.MWL2, f.MWL2, r.MWL2);
}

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

// The inlet property sub-models of a plug flow with two or more feeds (groups 1 to 76).
void EQL_REACTORBASE2::InletLinks(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::PFR || o.feeds <= 1) return;
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    auto links = [&](auto& f) { return SubModelLinks(w, *f.ComponentList(), *ComponentList()); };
    switch (o.phases) {
        case Phases::SolidOnly:
            kestrel::WithElement1(PSOLI, EQL_PSOLI_SET1, [&](EQL_PROPS_SOLID& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, f.HS, f, f.RHOS, *this,
                              {.HIN = "EQL_Eqn10", .PIN = "EQL_Eqn11", .ZIN = "EQL_Eqn12", .TIN = "EQL_Eqn13", .RHOIN = "EQL_Eqn14"});
            });
            break;
        case Phases::VaporOnly:
            kestrel::WithElement1(PVAPI, EQL_PVAPI_SET1, [&](EQL_PROPS_VAPOR& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, f.HV, f, f.RHOV, *this,
                              {.HIN = "EQL_Eqn15", .PIN = "EQL_Eqn16", .ZIN = "EQL_Eqn17", .TIN = "EQL_Eqn18", .RHOIN = "EQL_Eqn19"});
            });
            break;
        case Phases::LiquidOnly:
            kestrel::WithElement1(PLIQI, EQL_PLIQI_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, f.HL, f, f.RHOL, *this,
                              {.HIN = "EQL_Eqn20", .PIN = "EQL_Eqn21", .ZIN = "EQL_Eqn22", .TIN = "EQL_Eqn23", .RHOIN = "EQL_Eqn24"});
            });
            kestrel::WithElement1(PELIQI, EQL_PELIQI_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, f.H, f, f.RHOL, *this,
                              {.HIN = "EQL_Eqn25", .PIN = "EQL_Eqn26", .ZIN = "EQL_Eqn27", .TIN = "EQL_Eqn28", .RHOIN = "EQL_Eqn29"});
            });
            break;
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(PLIQWI, EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& f) {
                SubModelLinks link = links(f);
                InletState(link, f.H, f, *this, {.HIN = "EQL_Eqn30", .PIN = "EQL_Eqn31", .ZIN = "EQL_Eqn32", .TIN = "EQL_Eqn33"});
                link.Each("EQL_Eqn34", f.X1, X1IN);
                link.Each("EQL_Eqn35", f.X2, X2IN);
                link("EQL_Eqn36", f.LF1, LF1IN);
                link("EQL_Eqn37", f.LF2, LF2IN);
                link("EQL_Eqn38", f.RHOL1, RHOL1IN);
                link("EQL_Eqn39", f.RHOL2, RHOL2IN);
            });
            break;
        case Phases::VaporLiquid:
            kestrel::WithElement1(PFLASH2I, EQL_PFLASH2I_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
                SubModelLinks link = links(f);
                InletVapourLiquid(link, f, *this,
                                  {.HIN = "EQL_Eqn40",
                                   .PIN = "EQL_Eqn41",
                                   .ZIN = "EQL_Eqn42",
                                   .TIN = "EQL_Eqn43",
                                   .XIN = "EQL_Eqn44",
                                   .YIN = "EQL_Eqn45",
                                   .VFIN = "EQL_Eqn46",
                                   .LFIN = "EQL_Eqn47",
                                   .RHOVIN = "EQL_Eqn48",
                                   .RHOLIN = "EQL_Eqn49"});
            });
            kestrel::WithElement1(PEFLASH2I, EQL_PEFLASH2I_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                InletVapourLiquid(link, f, *this,
                                  {.HIN = "EQL_Eqn50",
                                   .PIN = "EQL_Eqn51",
                                   .ZIN = "EQL_Eqn52",
                                   .TIN = "EQL_Eqn53",
                                   .XIN = "EQL_Eqn54",
                                   .YIN = "EQL_Eqn55",
                                   .VFIN = "EQL_Eqn56",
                                   .LFIN = "EQL_Eqn57",
                                   .RHOVIN = "EQL_Eqn58",
                                   .RHOLIN = "EQL_Eqn59"});
            });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(PFLASH3I, EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& f) {
                SubModelLinks link = links(f);
                InletVapourTwoLiquids(link, f, *this,
                                      {.HIN = "EQL_Eqn60",
                                       .PIN = "EQL_Eqn61",
                                       .ZIN = "EQL_Eqn62",
                                       .TIN = "EQL_Eqn63",
                                       .X1IN = "EQL_Eqn64",
                                       .X2IN = "EQL_Eqn65",
                                       .YIN = "EQL_Eqn66",
                                       .VFIN = "EQL_Eqn67",
                                       .LF1IN = "EQL_Eqn68",
                                       .LF2IN = "EQL_Eqn69",
                                       .RHOVIN = "EQL_Eqn70",
                                       .RHOL1IN = "EQL_Eqn71",
                                       .RHOL2IN = "EQL_Eqn72"});
            });
            break;
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(PFLASH2WI, EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& f) {
                SubModelLinks link = links(f);
                InletVapourTwoLiquids(link, f, *this,
                                      {.HIN = "EQL_Eqn73",
                                       .PIN = "EQL_Eqn74",
                                       .ZIN = "EQL_Eqn75",
                                       .TIN = "EQL_Eqn76",
                                       .X1IN = "EQL_Eqn77",
                                       .X2IN = "EQL_Eqn78",
                                       .YIN = "EQL_Eqn79",
                                       .VFIN = "EQL_Eqn80",
                                       .LF1IN = "EQL_Eqn81",
                                       .LF2IN = "EQL_Eqn82",
                                       .RHOVIN = "EQL_Eqn83",
                                       .RHOL1IN = "EQL_Eqn84",
                                       .RHOL2IN = "EQL_Eqn85"});
            });
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no inlet sub-model
    }
}

// The outlet property sub-model of the chosen phases (groups 77 to 174), whatever the idealisation.
void EQL_REACTORBASE2::OutletLinks(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    auto links = [&](auto& f) { return SubModelLinks(w, *f.ComponentList(), *ComponentList()); };
    switch (o.phases) {
        case Phases::SolidOnly:
            kestrel::WithElement1(PSOL, EQL_PSOL_SET1, [&](EQL_PROPS_SOLID& f) {
                SubModelLinks link = links(f);
                OutletState(link, f, f.Z, *this, {.T = "EQL_Eqn86", .P = "EQL_Eqn87", .Z_OUT = "EQL_Eqn88"});
                link("EQL_Eqn89", f.HS, H);
                link("EQL_Eqn90", f.RHOS, RHO);
            });
            break;
        case Phases::VaporOnly:
            kestrel::WithElement1(PVAP, EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& f) {
                SubModelLinks link = links(f);
                OutletState(link, f, f.Z, *this, {.T = "EQL_Eqn91", .P = "EQL_Eqn92", .Z_OUT = "EQL_Eqn93"});
                link("EQL_Eqn94", f.HV, HV);
                link("EQL_Eqn95", f.RHOV, RHOV);
            });
            break;
        case Phases::LiquidOnly:
            kestrel::WithElement1(PLIQ, EQL_PLIQ_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
                SubModelLinks link = links(f);
                OutletState(link, f, f.Z, *this, {.T = "EQL_Eqn96", .P = "EQL_Eqn97", .Z_OUT = "EQL_Eqn98"});
                link("EQL_Eqn99", f.HL, HL);
                link("EQL_Eqn100", f.RHOL, RHOL);
            });
            // The electrolyte flash's liquid is the outlet.
            kestrel::WithElement1(PELIQ, EQL_PELIQ_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                OutletState(link, f, f.X, *this, {.T = "EQL_Eqn101", .P = "EQL_Eqn102", .Z_OUT = "EQL_Eqn103"});
                link("EQL_Eqn104", f.HL, HL);
                link("EQL_Eqn105", f.RHOL, RHOL);
                link.Each("EQL_Eqn106", f.GEN, GEN);
            });
            break;
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(PLIQW, EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& f) {
                SubModelLinks link = links(f);
                OutletState(link, f, f.Z, *this, {.T = "EQL_Eqn107", .P = "EQL_Eqn108", .Z_OUT = "EQL_Eqn109"});
                link.Each("EQL_Eqn110", f.X1, X1);
                link.Each("EQL_Eqn111", f.X2, X2);
                link("EQL_Eqn112", f.LF1, LF1);
                link("EQL_Eqn113", f.LF2, LF2);
                link("EQL_Eqn114", f.HL1, HL1);
                link("EQL_Eqn115", f.HL2, HL2);
                link("EQL_Eqn116", f.H, H_OUT);
                link("EQL_Eqn117", f.RHOL1, RHOL1);
                link("EQL_Eqn118", f.RHOL2, RHOL2);
                link("EQL_Eqn119", f.MWL1, MWL1);
                link("EQL_Eqn120", f.MWL2, MWL2);
            });
            break;
        case Phases::VaporLiquid:
            kestrel::WithElement1(PFLASH2, EQL_PFLASH2_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
                SubModelLinks link = links(f);
                OutletVapourLiquid(link, f, f.Z, *this,
                                   {.T = "EQL_Eqn121",
                                    .P = "EQL_Eqn122",
                                    .Z_OUT = "EQL_Eqn123",
                                    .X = "EQL_Eqn124",
                                    .Y = "EQL_Eqn125",
                                    .VF = "EQL_Eqn126",
                                    .LF = "EQL_Eqn127",
                                    .HL = "EQL_Eqn128",
                                    .HV = "EQL_Eqn129",
                                    .H_OUT = "EQL_Eqn130",
                                    .RHOV = "EQL_Eqn131",
                                    .RHOL = "EQL_Eqn132",
                                    .MWL = "EQL_Eqn133"});
            });
            // The electrolyte flash's overall composition on true components is the outlet.
            kestrel::WithElement1(PEFLASH2, EQL_PEFLASH2_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                OutletVapourLiquid(link, f, f.ZT, *this,
                                   {.T = "EQL_Eqn134",
                                    .P = "EQL_Eqn135",
                                    .Z_OUT = "EQL_Eqn136",
                                    .X = "EQL_Eqn137",
                                    .Y = "EQL_Eqn138",
                                    .VF = "EQL_Eqn139",
                                    .LF = "EQL_Eqn140",
                                    .HL = "EQL_Eqn141",
                                    .HV = "EQL_Eqn142",
                                    .H_OUT = "EQL_Eqn143",
                                    .RHOV = "EQL_Eqn144",
                                    .RHOL = "EQL_Eqn145",
                                    .MWL = "EQL_Eqn146"});
                link.Each("EQL_Eqn147", f.GEN, GEN);
            });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(PFLASH3, EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& f) {
                SubModelLinks link = links(f);
                OutletVapourTwoLiquids(link, f, *this,
                                       {.T = "EQL_Eqn148",
                                        .P = "EQL_Eqn149",
                                        .Z_OUT = "EQL_Eqn150",
                                        .X1 = "EQL_Eqn151",
                                        .X2 = "EQL_Eqn152",
                                        .Y = "EQL_Eqn153",
                                        .VF = "EQL_Eqn154",
                                        .LF1 = "EQL_Eqn155",
                                        .LF2 = "EQL_Eqn156",
                                        .HL1 = "EQL_Eqn157",
                                        .HL2 = "EQL_Eqn158",
                                        .HV = "EQL_Eqn159",
                                        .H_OUT = "EQL_Eqn160",
                                        .RHOV = "EQL_Eqn161",
                                        .RHOL1 = "EQL_Eqn162",
                                        .RHOL2 = "EQL_Eqn163",
                                        .MWL1 = "EQL_Eqn164",
                                        .MWL2 = "EQL_Eqn165"});
            });
            break;
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(PFLASH2W, EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& f) {
                SubModelLinks link = links(f);
                OutletVapourTwoLiquids(link, f, *this,
                                       {.T = "EQL_Eqn166",
                                        .P = "EQL_Eqn167",
                                        .Z_OUT = "EQL_Eqn168",
                                        .X1 = "EQL_Eqn169",
                                        .X2 = "EQL_Eqn170",
                                        .Y = "EQL_Eqn171",
                                        .VF = "EQL_Eqn172",
                                        .LF1 = "EQL_Eqn173",
                                        .LF2 = "EQL_Eqn174",
                                        .HL1 = "EQL_Eqn175",
                                        .HL2 = "EQL_Eqn176",
                                        .HV = "EQL_Eqn177",
                                        .H_OUT = "EQL_Eqn178",
                                        .RHOV = "EQL_Eqn179",
                                        .RHOL1 = "EQL_Eqn180",
                                        .RHOL2 = "EQL_Eqn181",
                                        .MWL1 = "EQL_Eqn182",
                                        .MWL2 = "EQL_Eqn183"});
            });
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no outlet sub-model
    }
}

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
            TwoLiquidHoldups(w, TwoLiquids::Of(*this),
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
    const HoldupLimits pressure{P, *P_MIN, *P_MAX, *DEL_PL, *DEL_PU, 0};
    switch (o.phases) {
        case Phases::SolidOnly:
            OverflowCall(w, "EQL_Eqn271", kSolidOverflowSite, *F_MAX, {VS, *V_HEEL, V, DEL_VL, DEL_VU, 1}, AV_OUT, FS_OVERFLOW);
            w.Equation("EQL_Eqn272", AV_OUT, AV("SOLID"));
            break;
        case Phases::VaporOnly:
            OverflowCall(w, "EQL_Eqn273", kVapourOverflowSite, *F_MAX, pressure, AV_OUT, FV_OVERFLOW);
            w.Equation("EQL_Eqn274", AV_OUT, AV("VAPOR"));
            break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
            OverflowCall(w, "EQL_Eqn275", kLiquidOverflowSite, *F_MAX, {VL, *V_HEEL, V, DEL_VL, DEL_VU, 1}, AV_OUT, FL_OVERFLOW);
            w.Equation("EQL_Eqn276", AV_OUT, AV("LIQUID"));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: {
            // The liquid against the tank's volume, which the pressure setting enlarges.
            OverflowCall(w, "EQL_Eqn277", kTwoPhaseVapourOverflowSite, *F_MAX, pressure, AV("VAPOR"), FV_OVERFLOW);
            OverflowCall(w, "EQL_Eqn278", kTwoPhaseLiquidOverflowSite, *F_MAX, {VL, *V_HEEL, V_TANK, DEL_VL, DEL_VU, 1}, AV("LIQUID"),
                         FL_OVERFLOW);
            auto availability = [&](const char* p) -> auto& { return AV(p); };
            w.Equation("EQL_Eqn279", AV_OUT, MaxList(Strings(EQL_StrSetValue("Liquid\"Vapor\"")), availability));
            break;
        }
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no overflow
    }
}

// The outlet flows of the phases.
// They, the energy balance, the heat transfer, pressure and vessel and the product ports: in
// reactorbase2_outlet_equations.cpp.
// NC solids: totals, density and inlet sums.
// Then the NC outlet attributes and holdups, and the same three blocks of the CI solids: all six
// are in reactorbase2_solids.cpp.
