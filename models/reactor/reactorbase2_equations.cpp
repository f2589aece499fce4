// The equation walk of the tank reactor with solids, after the inlet mixer's "EQL_Eqn1" to
// "EQL_Eqn9": one block per topic, in emission order, each naming the groups its equations belong
// to (a block not yet written is empty). A block that a reactor type or phase set does not concern
// emits nothing; the stirred tank's overflow control comes first among the outlet's statements.
#include <string>

#include "Lathe51/props.h"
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

// Element 1 of a property sub-model array, described when the options select the sub-model and the
// assignments created it; not at all otherwise.
template <class Array, class Describe>
void WithSubModel(Array& array, EQL_INTEGERSET& set, bool selected, Describe&& describe) {
    if (selected && In(1, set.Contents())) describe(array(1));
}

// The links of a property sub-model to the reactor: statement "EQL_Eqn<n>", in group n - 9, makes a
// member of the sub-model equal to a variable of the reactor (member - variable).
class SubModelLinks {
public:
    SubModelLinks(Walk& w, EQL_STRINGSET& subModelComponents, EQL_STRINGSET& components)
        : w_(w), sub_(subModelComponents), own_(components) {}

    void operator()(int n, EQL_VarParam& member, EQL_VarParam& variable) {
        Open(n);
        w_.Equation(name_.c_str(), member, variable);
    }
    // The same for each component that both lists hold, in the order of the sub-model's list.
    template <class Member, class Variable>
    void Each(int n, Member& member, Variable& variable) {
        Open(n);
        for (auto c : Intersect(sub_, own_)) w_.Equation(name_.c_str(), member(c), variable(c));
    }

private:
    void Open(int n) {
        w_.Group(n - 9);
        name_ = "EQL_Eqn" + std::to_string(n);
    }
    Walk& w_;
    EQL_STRINGSET& sub_;
    EQL_STRINGSET& own_;
    std::string name_;
};

// ---- inlet sub-models: the mixed feed's enthalpy, pressure and composition in, its temperature,
// density, phase fractions and phase compositions out ----

template <class SubModel>
void InletState(SubModelLinks& link, int n, EQL_VarParam& enthalpy, SubModel& f, Reactor& r) {
    link(n, enthalpy, r.HIN);
    link(n + 1, f.P, r.PIN);
    link.Each(n + 2, f.Z, r.ZIN);
    link(n + 3, f.T, r.TIN);
}

// One phase: statements n to n + 4.
template <class SubModel>
void InletOnePhase(SubModelLinks& link, int n, EQL_VarParam& enthalpy, SubModel& f, EQL_VarParam& density, Reactor& r) {
    InletState(link, n, enthalpy, f, r);
    link(n + 4, density, r.RHOIN);
}

// Vapour and one liquid: statements n to n + 9.
template <class Flash>
void InletVapourLiquid(SubModelLinks& link, int n, Flash& f, Reactor& r) {
    InletState(link, n, f.H, f, r);
    link.Each(n + 4, f.X, r.XIN);
    link.Each(n + 5, f.Y, r.YIN);
    link(n + 6, f.VF, r.VFIN);
    link(n + 7, f.LF, r.LFIN);
    link(n + 8, f.RHOV, r.RHOVIN);
    link(n + 9, f.RHOL, r.RHOLIN);
}

// Vapour and two liquids: statements n to n + 12.
template <class Flash>
void InletVapourTwoLiquids(SubModelLinks& link, int n, Flash& f, Reactor& r) {
    InletState(link, n, f.H, f, r);
    link.Each(n + 4, f.X1, r.X1IN);
    link.Each(n + 5, f.X2, r.X2IN);
    link.Each(n + 6, f.Y, r.YIN);
    link(n + 7, f.VF, r.VFIN);
    link(n + 8, f.LF1, r.LF1IN);
    link(n + 9, f.LF2, r.LF2IN);
    link(n + 10, f.RHOV, r.RHOVIN);
    link(n + 11, f.RHOL1, r.RHOL1IN);
    link(n + 12, f.RHOL2, r.RHOL2IN);
}

// ---- outlet sub-models: the reactor's temperature, pressure and composition in, the phases'
// properties out ----

template <class SubModel, class Composition>
void OutletState(SubModelLinks& link, int n, SubModel& f, Composition& z, Reactor& r) {
    link(n, f.T, r.T);
    link(n + 1, f.P, r.P);
    link.Each(n + 2, z, r.Z_OUT);
}

// Vapour and one liquid: statements n to n + 12.
template <class Flash, class Composition>
void OutletVapourLiquid(SubModelLinks& link, int n, Flash& f, Composition& z, Reactor& r) {
    OutletState(link, n, f, z, r);
    link.Each(n + 3, f.X, r.X);
    link.Each(n + 4, f.Y, r.Y);
    link(n + 5, f.VF, r.VF);
    link(n + 6, f.LF, r.LF);
    link(n + 7, f.HL, r.HL);
    link(n + 8, f.HV, r.HV);
    link(n + 9, f.H, r.H_OUT);
    link(n + 10, f.RHOV, r.RHOV);
    link(n + 11, f.RHOL, r.RHOL);
    link(n + 12, f.MWL, r.MWL);
}

// Vapour and two liquids: statements n to n + 17.
template <class Flash>
void OutletVapourTwoLiquids(SubModelLinks& link, int n, Flash& f, Reactor& r) {
    OutletState(link, n, f, f.Z, r);
    link.Each(n + 3, f.X1, r.X1);
    link.Each(n + 4, f.X2, r.X2);
    link.Each(n + 5, f.Y, r.Y);
    link(n + 6, f.VF, r.VF);
    link(n + 7, f.LF1, r.LF1);
    link(n + 8, f.LF2, r.LF2);
    link(n + 9, f.HL1, r.HL1);
    link(n + 10, f.HL2, r.HL2);
    link(n + 11, f.HV, r.HV);
    link(n + 12, f.H, r.H_OUT);
    link(n + 13, f.RHOV, r.RHOV);
    link(n + 14, f.RHOL1, r.RHOL1);
    link(n + 15, f.RHOL2, r.RHOL2);
    link(n + 16, f.MWL1, r.MWL1);
    link(n + 17, f.MWL2, r.MWL2);
}

// ---- the mixed liquid of two liquid phases ----

// The liquid's density, composition, enthalpy and molecular weight mix the two liquids' by "BETA",
// liquid 1's share of the liquid: four statements, the composition one per component.
void MixedLiquid(Walk& w, Reactor& r, const char* const (&names)[4]) {
    w.Equation(names[0], 1.0, r.RHOL * (r.BETA / r.RHOL1 + (1 - r.BETA) / r.RHOL2));
    for (auto c : Each(*r.ComponentList())) w.Equation(names[1], r.X(c), r.BETA * r.X1(c) + (1 - r.BETA) * r.X2(c));
    w.Equation(names[2], r.HL, r.BETA * r.HL1 + (1 - r.BETA) * r.HL2);
    w.Equation(names[3], r.MWL, r.BETA * r.MWL1 + (1 - r.BETA) * r.MWL2);
}

// ---- the stirred tank's component balances, flows per hour ----

// The holdup's rate per hour: its derivative in model time units of "TIMESCALER" seconds.
auto PerHour(EQL_REALVARIABLE& holdup, Reactor& r) { return holdup.DERIVATIVE() * (3600 / r.TIMESCALER); }

// The component holdups of one phase of the outlet's composition, and that composition's closure.
void OnePhaseHoldups(Walk& w, Reactor& r, const char* perComponent, const char* closure) {
    EQL_STRINGSET& components = *r.ComponentList();
    for (auto i : Each(components)) w.Equation(perComponent, r.MC(i), r.M * r.Z_OUT(i));
    auto outlet = [&](const char* i) -> auto& { return r.Z_OUT(i); };
    w.Equation(closure, -1.0 + Sigma(components, outlet));
}

// One phase leaving by the outlet and by the overflow `overflow`: per component the balance, then
// the holdups and the closure.
void OnePhaseBalances(Walk& w, Reactor& r, EQL_VarParam& overflow, const char* const (&names)[3]) {
    for (auto i : Each(*r.ComponentList()))
        w.Equation(names[0], PerHour(r.MC(i), r) + ((r.F_OUT + overflow) * r.Z_OUT(i) - r.FOUT * r.ZOUT(i)));
    OnePhaseHoldups(w, r, names[1], names[2]);
}

// The component holdup of a vapour and a liquid, and the total holdup their sum.
void TwoPhaseHoldups(Walk& w, Reactor& r, const char* perComponent, const char* total) {
    EQL_STRINGSET& components = *r.ComponentList();
    for (auto i : Each(components)) w.Equation(perComponent, r.MC(i), r.ML * r.X(i) + r.MV * r.Y(i));
    auto holdup = [&](const char* i) -> auto& { return r.MC(i); };
    w.Equation(total, r.M, Sigma(components, holdup));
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
        case TankPhases::SolidOnly:
            WithSubModel(PSOLI, EQL_PSOLI_SET1, true, [&](EQL_PROPS_SOLID& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, 10, f.HS, f, f.RHOS, *this);
            });
            break;
        case TankPhases::VaporOnly:
            WithSubModel(PVAPI, EQL_PVAPI_SET1, true, [&](EQL_PROPS_VAPOR& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, 15, f.HV, f, f.RHOV, *this);
            });
            break;
        case TankPhases::LiquidOnly:
            WithSubModel(PLIQI, EQL_PLIQI_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, 20, f.HL, f, f.RHOL, *this);
            });
            WithSubModel(PELIQI, EQL_PELIQI_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                InletOnePhase(link, 25, f.H, f, f.RHOL, *this);
            });
            break;
        case TankPhases::LiquidFreeWater:
            WithSubModel(PLIQWI, EQL_PLIQWI_SET1, true, [&](EQL_PROPS_LWE& f) {
                SubModelLinks link = links(f);
                InletState(link, 30, f.H, f, *this);
                link.Each(34, f.X1, X1IN);
                link.Each(35, f.X2, X2IN);
                link(36, f.LF1, LF1IN);
                link(37, f.LF2, LF2IN);
                link(38, f.RHOL1, RHOL1IN);
                link(39, f.RHOL2, RHOL2IN);
            });
            break;
        case TankPhases::VaporLiquid:
            WithSubModel(PFLASH2I, EQL_PFLASH2I_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
                SubModelLinks link = links(f);
                InletVapourLiquid(link, 40, f, *this);
            });
            WithSubModel(PEFLASH2I, EQL_PEFLASH2I_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                InletVapourLiquid(link, 50, f, *this);
            });
            break;
        case TankPhases::VaporLiquidLiquid:
            WithSubModel(PFLASH3I, EQL_PFLASH3I_SET1, true, [&](EQL_PROPS_FLASH3& f) {
                SubModelLinks link = links(f);
                InletVapourTwoLiquids(link, 60, f, *this);
            });
            break;
        case TankPhases::VaporLiquidFreeWater:
            WithSubModel(PFLASH2WI, EQL_PFLASH2WI_SET1, true, [&](EQL_PROPS_FLASH2W& f) {
                SubModelLinks link = links(f);
                InletVapourTwoLiquids(link, 73, f, *this);
            });
            break;
        case TankPhases::Other: break;  // no phase set: no inlet sub-model
    }
}

// The outlet property sub-model of the chosen phases (groups 77 to 174), whatever the idealisation.
void EQL_REACTORBASE2::OutletLinks(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    auto links = [&](auto& f) { return SubModelLinks(w, *f.ComponentList(), *ComponentList()); };
    switch (o.phases) {
        case TankPhases::SolidOnly:
            WithSubModel(PSOL, EQL_PSOL_SET1, true, [&](EQL_PROPS_SOLID& f) {
                SubModelLinks link = links(f);
                OutletState(link, 86, f, f.Z, *this);
                link(89, f.HS, H);
                link(90, f.RHOS, RHO);
            });
            break;
        case TankPhases::VaporOnly:
            WithSubModel(PVAP, EQL_PVAP_SET1, true, [&](EQL_PROPS_VAPOR& f) {
                SubModelLinks link = links(f);
                OutletState(link, 91, f, f.Z, *this);
                link(94, f.HV, HV);
                link(95, f.RHOV, RHOV);
            });
            break;
        case TankPhases::LiquidOnly:
            WithSubModel(PLIQ, EQL_PLIQ_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
                SubModelLinks link = links(f);
                OutletState(link, 96, f, f.Z, *this);
                link(99, f.HL, HL);
                link(100, f.RHOL, RHOL);
            });
            // The electrolyte flash's liquid is the outlet.
            WithSubModel(PELIQ, EQL_PELIQ_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                OutletState(link, 101, f, f.X, *this);
                link(104, f.HL, HL);
                link(105, f.RHOL, RHOL);
                link.Each(106, f.GEN, GEN);
            });
            break;
        case TankPhases::LiquidFreeWater:
            WithSubModel(PLIQW, EQL_PLIQW_SET1, true, [&](EQL_PROPS_LWE& f) {
                SubModelLinks link = links(f);
                OutletState(link, 107, f, f.Z, *this);
                link.Each(110, f.X1, X1);
                link.Each(111, f.X2, X2);
                link(112, f.LF1, LF1);
                link(113, f.LF2, LF2);
                link(114, f.HL1, HL1);
                link(115, f.HL2, HL2);
                link(116, f.H, H_OUT);
                link(117, f.RHOL1, RHOL1);
                link(118, f.RHOL2, RHOL2);
                link(119, f.MWL1, MWL1);
                link(120, f.MWL2, MWL2);
            });
            break;
        case TankPhases::VaporLiquid:
            WithSubModel(PFLASH2, EQL_PFLASH2_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
                SubModelLinks link = links(f);
                OutletVapourLiquid(link, 121, f, f.Z, *this);
            });
            // The electrolyte flash's overall composition on true components is the outlet.
            WithSubModel(PEFLASH2, EQL_PEFLASH2_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                SubModelLinks link = links(f);
                OutletVapourLiquid(link, 134, f, f.ZT, *this);
                link.Each(147, f.GEN, GEN);
            });
            break;
        case TankPhases::VaporLiquidLiquid:
            WithSubModel(PFLASH3, EQL_PFLASH3_SET1, true, [&](EQL_PROPS_FLASH3& f) {
                SubModelLinks link = links(f);
                OutletVapourTwoLiquids(link, 148, f, *this);
            });
            break;
        case TankPhases::VaporLiquidFreeWater:
            WithSubModel(PFLASH2W, EQL_PFLASH2W_SET1, true, [&](EQL_PROPS_FLASH2W& f) {
                SubModelLinks link = links(f);
                OutletVapourTwoLiquids(link, 166, f, *this);
            });
            break;
        case TankPhases::Other: break;  // no phase set: no outlet sub-model
    }
}

// The outlet enthalpy of one phase (group 175); the liquid mixed from two liquids (176); the tank's
// volume, with room above the reactor volume under the pressure setting (177).
void EQL_REACTORBASE2::MixedLiquidAndOutletEnthalpy(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    w.Group(175);
    switch (o.phases) {
        case TankPhases::SolidOnly: w.Equation("EQL_Eqn184", H_OUT, H); break;
        case TankPhases::VaporOnly: w.Equation("EQL_Eqn185", H_OUT, HV); break;
        case TankPhases::LiquidOnly: w.Equation("EQL_Eqn186", H_OUT, HL); break;
        case TankPhases::LiquidFreeWater:
        case TankPhases::VaporLiquid:
        case TankPhases::VaporLiquidLiquid:
        case TankPhases::VaporLiquidFreeWater:
        case TankPhases::Other: break;  // the sub-model's mixture enthalpy, or none
    }

    w.Group(176);
    switch (o.phases) {
        case TankPhases::LiquidFreeWater:
            // All liquid: liquid 1's share of the liquid is its fraction.
            w.Equation("EQL_Eqn187", BETA, LF1);
            MixedLiquid(w, *this, {"EQL_Eqn188", "EQL_Eqn189", "EQL_Eqn190", "EQL_Eqn191"});
            break;
        case TankPhases::VaporLiquidLiquid:
        case TankPhases::VaporLiquidFreeWater:
            // Liquid 1's share of the liquid, LF1 / LF.
            w.Call<EQLProc_PDIVIDE>(
                "EQL_Eqn192", kLiquidShareSite, 0,
                [&](auto& b) {
                    b.Argument(LF1);
                    b.Argument(LF);
                    b.Argument(BETA);
                },
                20);
            MixedLiquid(w, *this, {"EQL_Eqn193", "EQL_Eqn194", "EQL_Eqn195", "EQL_Eqn196"});
            // Without a holdup nothing else sums the phases.
            if (o.idealisation != Idealisation::CSTR) w.Equation("EQL_Eqn197", LF + (-1.0 + VF));
            break;
        case TankPhases::SolidOnly:
        case TankPhases::VaporOnly:
        case TankPhases::LiquidOnly:
        case TankPhases::VaporLiquid:
        case TankPhases::Other: break;  // one liquid or none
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
    DelayedFeed(w, p, "EQL_Eqn258", "EQL_Eqn259");
    w.Equation("EQL_Eqn260", FIN, FVOL * RHOIN);

    // The feed's molar density: that of the one feed, or of the phases the inlet sub-model gives
    // (whose own density it is for one phase).
    if (NS.Integer() == 1) {
        for (auto c : Each(IN_F)) w.Equation("EQL_Eqn261", 1.0, IN_F(c).V * RHOIN);
        return;
    }
    switch (o.phases) {
        case TankPhases::LiquidFreeWater: w.Equation("EQL_Eqn262", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN)); break;
        case TankPhases::VaporLiquid: w.Equation("EQL_Eqn263", 1.0, RHOIN * (LFIN / RHOLIN + VFIN / RHOVIN)); break;
        case TankPhases::VaporLiquidLiquid:
        case TankPhases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn264", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN + VFIN / RHOVIN));
            break;
        case TankPhases::SolidOnly:
        case TankPhases::VaporOnly:
        case TankPhases::LiquidOnly:
        case TankPhases::Other: break;  // the inlet sub-model's density, or none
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
        case TankPhases::SolidOnly: OnePhaseBalances(w, *this, FS_OVERFLOW, {"EQL_Eqn200", "EQL_Eqn201", "EQL_Eqn202"}); break;
        case TankPhases::VaporOnly: OnePhaseBalances(w, *this, FV_OVERFLOW, {"EQL_Eqn203", "EQL_Eqn204", "EQL_Eqn205"}); break;
        case TankPhases::LiquidOnly:
            if (!onTrue) {
                OnePhaseBalances(w, *this, FL_OVERFLOW, {"EQL_Eqn210", "EQL_Eqn211", "EQL_Eqn212"});
                break;
            }
            for (auto i : Each(components))
                w.Equation("EQL_Eqn206", PerHour(MCP(i), *this), FOUT * ZOUT(i) - (F_OUT + FL_OVERFLOW) * Z_OUT(i) + *KTC * M * GEN(i));
            ApparentHoldup(w, *this, "EQL_Eqn207");
            OnePhaseHoldups(w, *this, "EQL_Eqn208", "EQL_Eqn209");
            break;
        case TankPhases::LiquidFreeWater: OnePhaseBalances(w, *this, FL_OVERFLOW, {"EQL_Eqn213", "EQL_Eqn214", "EQL_Eqn215"}); break;
        case TankPhases::VaporLiquid:
            if (onTrue) {
                for (auto i : Each(components))
                    w.Equation("EQL_Eqn216", PerHour(MCP(i), *this),
                               FOUT * ZOUT(i) - (FV_OUT + FV_OVERFLOW) * Y(i) - (FL_OUT + FL_OVERFLOW) * X(i) + *KTC * M * GEN(i));
                ApparentHoldup(w, *this, "EQL_Eqn217");
                TwoPhaseHoldups(w, *this, "EQL_Eqn218", "EQL_Eqn219");
                break;
            }
            for (auto i : Each(components))
                w.Equation("EQL_Eqn220",
                           PerHour(MC(i), *this) + ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
            TwoPhaseHoldups(w, *this, "EQL_Eqn221", "EQL_Eqn222");
            break;
        case TankPhases::VaporLiquidLiquid:
        case TankPhases::VaporLiquidFreeWater:
            // The liquids balanced as one mixed liquid.
            for (auto i : Each(components))
                w.Equation("EQL_Eqn223",
                           PerHour(MC(i), *this) + ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
            TwoPhaseHoldups(w, *this, "EQL_Eqn224", "EQL_Eqn225");
            break;
        case TankPhases::Other: break;  // no phase set: no balance
    }
}

// Stirred tank (group 178): the phase holdups from the phase fractions, and the phase volumes from
// the densities, filling the reactor volume with the solids' volume.
void EQL_REACTORBASE2::HoldupsAndVolumes(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(178);
    switch (o.phases) {
        case TankPhases::SolidOnly: w.Equation("EQL_Eqn226", M, RHO * VS); break;
        case TankPhases::VaporOnly: w.Equation("EQL_Eqn227", M, RHOV * V); break;
        case TankPhases::LiquidOnly: w.Equation("EQL_Eqn228", M, RHOL * VL); break;
        case TankPhases::LiquidFreeWater:
            TwoLiquidHoldups(w, TwoLiquids::Of(*this), {"EQL_Eqn229", "EQL_Eqn230", "EQL_Eqn231", "EQL_Eqn232", "EQL_Eqn233"});
            break;
        case TankPhases::VaporLiquid:
            w.Equation("EQL_Eqn234", ML, RHOL * VL);
            w.Equation("EQL_Eqn235", MV, RHOV * VV);
            w.Equation("EQL_Eqn236", V, VL + VV + VSOLID);
            w.Equation("EQL_Eqn237", ML, LF * M);
            w.Equation("EQL_Eqn238", MV, VF * M);
            break;
        case TankPhases::VaporLiquidLiquid:
        case TankPhases::VaporLiquidFreeWater:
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
        case TankPhases::Other: break;  // no phase set: no holdups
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
        case TankPhases::SolidOnly:
            OverflowCall(w, "EQL_Eqn271", kSolidOverflowSite, *F_MAX, {VS, *V_HEEL, V, DEL_VL, DEL_VU, 1}, AV_OUT, FS_OVERFLOW);
            w.Equation("EQL_Eqn272", AV_OUT, AV("SOLID"));
            break;
        case TankPhases::VaporOnly:
            OverflowCall(w, "EQL_Eqn273", kVapourOverflowSite, *F_MAX, pressure, AV_OUT, FV_OVERFLOW);
            w.Equation("EQL_Eqn274", AV_OUT, AV("VAPOR"));
            break;
        case TankPhases::LiquidOnly:
        case TankPhases::LiquidFreeWater:
            OverflowCall(w, "EQL_Eqn275", kLiquidOverflowSite, *F_MAX, {VL, *V_HEEL, V, DEL_VL, DEL_VU, 1}, AV_OUT, FL_OVERFLOW);
            w.Equation("EQL_Eqn276", AV_OUT, AV("LIQUID"));
            break;
        case TankPhases::VaporLiquid:
        case TankPhases::VaporLiquidLiquid:
        case TankPhases::VaporLiquidFreeWater: {
            // The liquid against the tank's volume, which the pressure setting enlarges.
            OverflowCall(w, "EQL_Eqn277", kTwoPhaseVapourOverflowSite, *F_MAX, pressure, AV("VAPOR"), FV_OVERFLOW);
            OverflowCall(w, "EQL_Eqn278", kTwoPhaseLiquidOverflowSite, *F_MAX, {VL, *V_HEEL, V_TANK, DEL_VL, DEL_VU, 1}, AV("LIQUID"),
                         FL_OVERFLOW);
            auto availability = [&](const char* p) -> auto& { return AV(p); };
            w.Equation("EQL_Eqn279", AV_OUT, MaxList(Strings(EQL_StrSetValue("Liquid\"Vapor\"")), availability));
            break;
        }
        case TankPhases::Other: break;  // no phase set: no overflow
    }
}

// The outlet flows of the phases.
// They, the energy balance, the heat transfer, pressure and vessel and the product ports: in
// reactorbase2_outlet_equations.cpp.
// NC solids: totals, density and inlet sums.
// Then the NC outlet attributes and holdups, and the same three blocks of the CI solids: all six
// are in reactorbase2_solids.cpp.
