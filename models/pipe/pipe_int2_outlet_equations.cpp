// The distributed pipe's surface tension and Reynolds numbers, its outlet closure, outlet port values
// and length profile, and with "POLYMERPROP" its polymer attributes and polymer liquid properties.
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/polymer_liquid.h"
#include "models/pipe/pipe_int2_walk.h"
#include "procedures/pipes.h"

namespace kestrel::pipe::int2 {

using namespace expr;

namespace {

using Pipe = EQL_PIPE_INT2;

// Call sites of the procedure calls.
constexpr int kSurfaceTensionSite = 236828848;
constexpr int kLiquidSurfaceTensionSite = 236829040;
constexpr int kOutletFlowSite = 236829936;
constexpr int kMolarWeightsSite = 236833072;
constexpr int kPolymerSonicSite = 236835056;
// The polymer liquid properties of a liquid pipe, on the mixture.
constexpr int kPolymerViscositySite = 236837360;
constexpr int kNonPolymerSurfaceTensionSite = 236837488;
constexpr int kPolymerDensitySite = 236837616;
// Those of any other pipe, on the liquid phase.
constexpr int kThreePhasePolymerViscositySite = 236838256;
constexpr int kPolymerLiquidViscositySite = 236838512;
constexpr int kNonPolymerLiquidSurfaceTensionSite = 236838704;
constexpr int kPolymerLiquidDensitySite = 236838832;

bool LiquidPipe(const PipeInt2Options& o) { return o.phases == Phases::LiquidOnly || o.phases == Phases::LiquidFreeWater; }

PolymerComponents PolymerOf(Pipe& m) {
    return {.comps = *m.ComponentList(), .POLYMER = m.POLYMER, .SEGMENTS = m.SEGMENTS, .PS = m.PS, .MWC = m.MWC, .X_P_ = m.X_P_};
}

// Group 46, the attributes at the inlet point and, in the first two stages of a staged start, at the
// interior points: the inlet stream's.
void InletAttributes(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Equation("EQL_Eqn365", m.ZMOMC_(0), m.IN_F_ZMOMC);
    for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn366", m.SFLOWC_(0, s), m.IN_F_SFLOWC(s));
    w.Equation("EQL_Eqn367", m.SMOMC_(0), m.IN_F_SMOMC);
    if (o.stage != Initialization::Stage1 && o.stage != Initialization::Stage2) return;
    for (auto i : Each(m.NPOINTS)) {
        w.Equation("EQL_Eqn368", m.ZMOMC_(i), m.IN_F_ZMOMC);
        w.Equation("EQL_Eqn369", m.SMOMC_(i), m.IN_F_SMOMC);
        for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn370", m.SFLOWC_(i, s), m.IN_F_SFLOWC(s));
    }
}

// The attribute balances of the interior points, while the flow cannot reverse and the holdups are
// states: the attribute holdup's rate (per hour, over the polymer's molar weight) plus the attribute
// carried on less the attribute carried in, by the polymer's flow in the mixture or in the liquid,
// with EPS on every flow.
struct BalanceNames {
    const char* zeroth;
    const char* second;
    const char* segments;
};

template <class Flow, class Fraction>
void AttributeBalances(Walk& w, Pipe& m, int i, Flow&& flow, Fraction&& fraction, const BalanceNames& n) {
    // The holdup's rate less the attribute `a` carried from point i - 1 to point i by polymer c.
    auto balance = [&](const char* name, auto& holdup, const char* c, auto&& a) {
        w.Equation(name, holdup.DERIVATIVE() * (3600 / m.TIMESCALER) / m.MWC(c) +
                             ((flow(i) + *m.EPS) * fraction(i, c) * a(i) - (flow(i - 1) + *m.EPS) * fraction(i - 1, c) * a(i - 1)));
    };
    for (auto c : Each(m.POLYMER))
        balance(
            n.zeroth, m.MZMOM_(i), c, [&](int j) -> auto& { return m.ZMOMC_(j); });
    for (auto c : Each(m.POLYMER))
        balance(
            n.second, m.MSMOM_(i), c, [&](int j) -> auto& { return m.SMOMC_(j); });
    for (auto s : Each(m.SEGMENTS))
        for (auto c : Each(m.POLYMER))
            balance(
                n.segments, m.MSEG_(i, s), c, [&](int j) -> auto& { return m.SFLOWC_(j, s); });
}

void InteriorAttributes(Walk& w, Pipe& m, const PipeInt2Options& o) {
    for (auto i : Each(m.NPOINTS)) {
        if (!o.HoldupStates() || o.reverseFlow) continue;
        if (o.Homogeneous())
            AttributeBalances(
                w, m, i, [&](int j) -> auto& { return m.F_(j); }, [&](int j, const char* c) -> auto& { return m.Z_(j, c); },
                {.zeroth = "EQL_Eqn371", .second = "EQL_Eqn372", .segments = "EQL_Eqn373"});
        else
            AttributeBalances(
                w, m, i, [&](int j) -> auto& { return m.FL_(j); }, [&](int j, const char* c) -> auto& { return m.X_(j, c); },
                {.zeroth = "EQL_Eqn374", .second = "EQL_Eqn375", .segments = "EQL_Eqn376"});
    }
    // The attribute holdups: the attribute per mass of polymer times the polymer's mass holdup, with
    // 0.001 added to the mass.
    for (auto i : Each(m.NPOINTS)) {
        auto mass = [&](const char* c) { return 0.001 + m.MC_(i, c) * m.MWC(c); };
        for (auto c : Each(m.POLYMER)) w.Equation("EQL_Eqn377", m.MZMOM_(i), m.ZMOMC_(i) * mass(c));
        for (auto c : Each(m.POLYMER)) w.Equation("EQL_Eqn378", m.MSMOM_(i), m.SMOMC_(i) * mass(c));
        for (auto s : Each(m.SEGMENTS))
            for (auto c : Each(m.POLYMER)) w.Equation("EQL_Eqn379", m.MSEG_(i, s), m.SFLOWC_(i, s) * mass(c));
    }
}

// The sonic velocity of the polymer mixture at the outlet point.
void PolymerSonicVelocity(Walk& w, Pipe& m, const PipeInt2Options& o) {
    if (o.reverseFlow || !o.HoldupStates()) return;
    const int n = Intervals(m);
    w.Call<EQLProc_PPSONICHP>(
        "EQL_Eqn380", kPolymerSonicSite, 1,
        [&](auto& b) {
            b.Argument(m.H_(n));
            b.Argument(m.P_(n));
            kestrel::common::VectorArgument(b, *m.ComponentList(), Row(m.Z_, n));
            b.Argument(m.MW_(n));
            b.Argument(m.UOM);
            b.Argument(m.ZMOMC_(n));
            b.Argument();
            b.SetDimensionSize(Size(m.SEGMENTS.Contents()));
            for (auto s : Each(m.SEGMENTS)) b.Element(m.SFLOWC_(n, s));
            b.Argument(m.SMOMC_(n));
            b.Argument(m.SONIC_VEL_OUT);
        },
        10, m.ComponentList());
}

// Each point's attributes handed to the point's property model, the one the phase set chooses; the
// vapour's carries none.
void PropertyModelAttributes(Walk& w, Pipe& m, const PipeInt2Options& o) {
    Tie tie(w, Each(*m.ComponentList()));
    for (int i : Each(m.NRANGE)) {
        switch (o.phases) {
            case Phases::LiquidOnly: {
                EQL_PROPS_LIQUID& p = m.PLIQ_(i);
                tie(46, "EQL_Eqn381", p.ZMOM, m.ZMOMC_(i));
                tie.Each(46, "EQL_Eqn382", Intersect(p.SEGMENTS, m.SEGMENTS), p.SFLOW, Row(m.SFLOWC_, i));
                tie(46, "EQL_Eqn383", p.SMOM, m.SMOMC_(i));
                break;
            }
            case Phases::LiquidFreeWater: {
                EQL_PROPS_LWE& p = m.PLIQW_(i);
                tie(46, "EQL_Eqn384", p.ZMOM, m.ZMOMC_(i));
                tie.Each(46, "EQL_Eqn385", Intersect(p.SEGMENTS, m.SEGMENTS), p.SFLOW, Row(m.SFLOWC_, i));
                tie(46, "EQL_Eqn386", p.SMOM, m.SMOMC_(i));
                break;
            }
            case Phases::VaporLiquid: {
                EQL_PROPS_FLASH2& p = m.PFLASH2_(i);
                tie(46, "EQL_Eqn387", p.ZMOM, m.ZMOMC_(i));
                tie.Each(46, "EQL_Eqn388", Intersect(p.SEGMENTS, m.SEGMENTS), p.SFLOW, Row(m.SFLOWC_, i));
                tie(46, "EQL_Eqn389", p.SMOM, m.SMOMC_(i));
                break;
            }
            case Phases::VaporLiquidFreeWater: {
                EQL_PROPS_FLASH2W& p = m.PFLASH2W_(i);
                tie(46, "EQL_Eqn390", p.ZMOM, m.ZMOMC_(i));
                tie.Each(46, "EQL_Eqn391", Intersect(p.SEGMENTS, m.SEGMENTS), p.SFLOW, Row(m.SFLOWC_, i));
                tie(46, "EQL_Eqn392", p.SMOM, m.SMOMC_(i));
                break;
            }
            case Phases::VaporLiquidLiquid: {
                EQL_PROPS_FLASH3& p = m.PFLASH3_(i);
                tie(46, "EQL_Eqn393", p.ZMOM, m.ZMOMC_(i));
                tie.Each(46, "EQL_Eqn394", Intersect(p.SEGMENTS, m.SEGMENTS), p.SFLOW, Row(m.SFLOWC_, i));
                tie(46, "EQL_Eqn395", p.SMOM, m.SMOMC_(i));
                break;
            }
            case Phases::VaporOnly:
            case Phases::SolidOnly:
            case Phases::LiquidLiquid:
            case Phases::Other: break;
        }
    }
}

// The polymer liquid properties of each point: the liquid's viscosity from the polymer-aware call
// (unless the user's fit gives it), and its surface tension with the polymer (polymer_liquid.h). A
// liquid pipe works on the mixture's composition and molar weight, any other on the liquid's; there
// the viscosity call holds while the point's flash finds a vapour fraction of at most 1, and above it
// the viscosity is held at 0.3. A phase set without a flash model (one the pipe does not know) takes
// the call. A vapour-only pipe, whose liquid viscosity is its vapour's and whose surface tension is
// held, makes neither a second time: it gets the polymer liquid's other properties only.
void PolymerLiquidProperties(Walk& w, Pipe& m, const PipeInt2Options& o) {
    const PolymerComponents pc = PolymerOf(m);
    const bool viscosity = o.userLiquidViscosity == YesNo::No;
    for (auto i : Each(m.NRANGE)) {
        auto flows = Row(m.SFLOWC_, i);
        auto nonPolymer = Row(m.X_NP_, i);
        auto place = [&](auto liquid, EQL_VarParam& mw) {
            return PolymerLiquid{.T = m.T_(i),
                                 .P = m.P_(i),
                                 .x = liquid,
                                 .MW = mw,
                                 .ZMOMC = m.ZMOMC_(i),
                                 .SFLOWC = flows,
                                 .SMOMC = m.SMOMC_(i),
                                 .X_NP = nonPolymer,
                                 .SIGMA_NP = m.SIGMA_NP_(i),
                                 .RHOPOL = m.RHOPOL_(i),
                                 .SIGMA_P = m.SIGMA_P_(i),
                                 .WP = m.WP(i),
                                 .SIGMA1 = m.SIGMA1_(i)};
        };
        if (LiquidPipe(o)) {
            const auto e = place(Row(m.Z_, i), m.MW_(i));
            if (viscosity) PolymerPropertyCall<EQLProc_PVISC_MOL_LIQP>(w, pc, "EQL_Eqn398", kPolymerViscositySite, 1, e, e.x, m.VISL_(i));
            PolymerSurfaceTension(w, pc, e,
                                  {.surface = {.name = "EQL_Eqn399", .site = kNonPolymerSurfaceTensionSite},
                                   .density = {.name = "EQL_Eqn400", .site = kPolymerDensitySite},
                                   .copy = "EQL_Eqn401",
                                   .zero = "EQL_Eqn402",
                                   .polymer = "EQL_Eqn403",
                                   .weight = "EQL_Eqn404",
                                   .mixing = "EQL_Eqn405"});
            continue;
        }
        const auto e = place(Row(m.X_, i), m.MWL_(i));
        if (viscosity) {
            auto call = [&](const char* name, int site) {
                PolymerPropertyCall<EQLProc_PVISC_MOL_LIQP>(w, pc, name, site, 0, e, e.x, m.VISL_(i));
            };
            auto held = [&](const char* name) { w.Equation(name, -0.3 + m.VISL_(i)); };
            switch (o.phases) {
                case Phases::VaporLiquidLiquid:
                    w.If(
                        "EQL_If150", m.PFLASH3_(i).VF_WIDE <= 1, [&] { call("EQL_Eqn406", kThreePhasePolymerViscositySite); },
                        [&] { held("EQL_Eqn407"); });
                    break;
                case Phases::VaporLiquidFreeWater:
                    w.If(
                        "EQL_If151", m.PFLASH2W_(i).VF_WIDE <= 1, [&] { call("EQL_Eqn408", kPolymerLiquidViscositySite); },
                        [&] { held("EQL_Eqn409"); });
                    break;
                case Phases::VaporLiquid:
                    w.If(
                        "EQL_If151", m.PFLASH2_(i).VF_WIDE <= 1, [&] { call("EQL_Eqn408", kPolymerLiquidViscositySite); },
                        [&] { held("EQL_Eqn409"); });
                    break;
                case Phases::SolidOnly:
                case Phases::LiquidLiquid:
                case Phases::Other: call("EQL_Eqn408", kPolymerLiquidViscositySite); break;
                case Phases::VaporOnly:  // the vapour's viscosity
                case Phases::LiquidOnly:
                case Phases::LiquidFreeWater: break;
            }
        }
        PolymerSurfaceTension(w, pc, e,
                              {.surface = {.name = "EQL_Eqn410", .site = kNonPolymerLiquidSurfaceTensionSite},
                               .density = {.name = "EQL_Eqn411", .site = kPolymerLiquidDensitySite},
                               .copy = "EQL_Eqn412",
                               .zero = "EQL_Eqn413",
                               .polymer = "EQL_Eqn414",
                               .weight = "EQL_Eqn415",
                               .mixing = "EQL_Eqn416"},
                              o.phases != Phases::VaporOnly);
    }
}

// The outlet point's attributes follow point NPTS - 1 while the flow cannot reverse; the outlet
// port's are the outlet point's.
void OutletAttributes(Walk& w, Pipe& m, const PipeInt2Options& o) {
    const int n = Intervals(m);
    if (!o.reverseFlow) {
        w.Equation("EQL_Eqn417", m.ZMOMC_(n - 1), m.ZMOMC_(n));
        w.Equation("EQL_Eqn418", m.SMOMC_(n - 1), m.SMOMC_(n));
        for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn419", m.SFLOWC_(n - 1, s), m.SFLOWC_(n, s));
    }
    w.Equation("EQL_Eqn420", m.OUT_P_ZMOMC, m.ZMOMC_(n));
    w.Equation("EQL_Eqn421", m.OUT_P_SMOMC, m.SMOMC_(n));
    for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn422", m.OUT_P_SFLOWC(s), m.SFLOWC_(n, s));
}

}  // namespace

// A vapour-only pipe holds its surface tension at 0.05; a liquid pipe takes that of its mixture, any
// other that of its liquid, unless polymer properties give it. The Reynolds number of each point is
// multiplied through by the viscosity.
void SurfaceTensionAndReynolds(Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool withoutPolymer = o.polymer == YesNo::No;
    w.Group(34);
    for (auto i : Each(m.NRANGE)) {
        if (o.phases == Phases::VaporOnly)
            w.Equation("EQL_Eqn336", -0.05 + m.SIGMA1_(i));
        else if (LiquidPipe(o) && withoutPolymer)
            PropertyCallWithFlag<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn337", kSurfaceTensionSite, 1, m.T_(i), m.P_(i), Row(m.Z_, i),
                                                     m.SIGMA1_(i));
        else if (withoutPolymer)
            PropertyCallWithFlag<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn338", kLiquidSurfaceTensionSite, 1, m.T_(i), m.P_(i), Row(m.X_, i),
                                                     m.SIGMA1_(i));
    }
    w.Group(35);
    for (auto i : Each(m.NRANGE))
        w.Equation("EQL_Eqn339", kReynoldsFactor * (m.REYNO_(i) * m.VISMX_(i)), m.RHOM_(i) * m.VEL_(i) * m.DIAM_(i));
}

// Forward, point NPTS has the composition and mass flow of point NPTS - 1 and its enthalpy rises by
// the point's duty per unit flow; reversed, it takes the stream entering through the outlet port and
// the momentum relation of the last element stands for the mass-flow equality.
void OutletClosure(Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const int n = Intervals(m);
    auto composition = [&](const char* name) {
        for (auto c : Each(comps)) w.Equation(name, m.Z_(n - 1, c), m.Z_(n, c));
    };
    auto enthalpy = [&](const char* name) { w.Equation(name, m.H_(n) - m.H_(n - 1), m.Q_(n) / (m.F_(n) + *m.EPS)); };
    auto massFlow = [&](const char* name) { w.Equation(name, m.FM_(n - 1), m.FM_(n)); };
    w.Group(36);
    if (o.reverseFlow) {
        if (o.HoldupStates()) w.Equation("EQL_Eqn340", m.OUT_P_F, m.F_(n));
        w.If(
            "EQL_If125", Forward(m, m.F_(n - 1)),
            [&] {
                composition("EQL_Eqn341");
                enthalpy("EQL_Eqn342");
                massFlow("EQL_Eqn343");
            },
            [&] {
                for (auto c : Each(comps)) w.Equation("EQL_Eqn344", m.Z_(n, c), m.OUT_P_ZREV(c));
                w.Equation("EQL_Eqn345", m.H_(n), m.OUT_P_HREV);
                EndMomentum(w, m, "EQL_Eqn346", n - 1, n, n);
            });
    } else {
        if (o.HoldupStates())
            w.Call<EQLProc_PLIMIT>(
                "EQL_Eqn347", kOutletFlowSite, 0,
                [&](auto& b) {
                    b.Argument(m.F_(n));
                    b.Argument(*m.ZERO);
                    b.Argument(*m.LARGE);
                    b.Argument(m.OUT_P_F);
                },
                0);
        massFlow("EQL_Eqn348");
        composition("EQL_Eqn349");
        enthalpy("EQL_Eqn350");
    }
    w.Group(37);
    EndStream(w, m, o, n, m.OUT_P_Z, m.OUT_P_H, {.z = "EQL_Eqn351", .h = "EQL_Eqn352"}, {.z = "EQL_Eqn353", .h = "EQL_Eqn354"});
    w.Group(38);
    w.Equation("EQL_Eqn355", m.OUT_P_T, m.T_(n));
    if (o.stage == Initialization::Stage1) {
        w.Group(39);
        w.Equation("EQL_Eqn356", m.P_(n), m.IN_F_P);
    }
    if (o.reverseFlow) {
        w.Group(40);
        w.Equation("EQL_Eqn357", m.P_DROP_(n) + (m.P_(n) - m.P_(n - 1)));
    }
    w.Group(41);
    w.Equation("EQL_Eqn358", m.IN_F_AV, m.OUT_P_AV);
    if (o.reverseFlow) {
        w.Group(42);
        w.Equation("EQL_Eqn359", m.IN_F_AVREV, m.OUT_P_AVREV);
    }
    w.Group(43);
    w.Equation("EQL_Eqn360", 1.0, m.OUT_P_V * m.RHO_(n));
    w.Group(44);
    if (o.Homogeneous())
        w.Equation("EQL_Eqn361", -1.0 + m.OUT_P_SLIP);
    else
        w.Equation("EQL_Eqn362", m.OUT_P_SLIP, m.SLIP_(n));
    w.Group(45);
    for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn363", m.L_PROF(i), m.DX * Index(i));
}

// In this order: the component molar weights, the attributes at the inlet point, the balances and
// holdups of the interior points, the outlet's sonic velocity of the polymer mixture, the attributes
// handed to the property models, the pure polymer's composition, the polymer liquid properties of
// each point and the outlet attributes.
void PolymerAttributes(Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o) {
    if (!o.Polymer()) return;
    w.Group(46);
    ComponentMolarWeights(w, PolymerOf(m), "EQL_Eqn364", kMolarWeightsSite);
    InletAttributes(w, m, o);
    InteriorAttributes(w, m, o);
    PolymerSonicVelocity(w, m, o);
    PropertyModelAttributes(w, m, o);
    PurePolymerComposition(w, PolymerOf(m), {.others = "EQL_Eqn396", .polymer = "EQL_Eqn397"});
    PolymerLiquidProperties(w, m, o);
    OutletAttributes(w, m, o);
}

}  // namespace kestrel::pipe::int2
