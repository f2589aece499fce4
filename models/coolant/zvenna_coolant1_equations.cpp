// The distributed coolant's equations, group by group: the inlet node, the material balance, the
// energy balance along the tube, the heat flux (a driving force or the user's routine), the property
// submodel at every node with the outlet density and vapour fraction, the pressure profile, the
// outlet port, its molar volume and the fraction it carries through.
#include "frame/expr/tie.h"
#include "frame/model/ranges.h"
#include "models/common/heat_duty.h"
#include "models/coolant/zvenna_coolant1.h"
#include "models/coolant/zvenna_coolant1_options.h"
#include "procedures/plugflow.h"

using namespace kestrel::expr;
using namespace kestrel::coolant;
using kestrel::Phases;
namespace common = kestrel::common;

namespace {

using Coolant = EQL_ZVENNA_COOLANT1;

// Call-site ids of the procedure calls.
constexpr int kLogMeanSite = 150177680;
constexpr int kMolWeightSite = 150178256;
constexpr int kUserFluxSite = 150178960;

// Node values and derivatives of a profile.
template <class Profile>
auto& Value(Profile& p, int i) {
    return p.OWN_VALUE(i);
}
template <class Profile>
EQL_VarParam& Derivative(Profile& p, int i) {
    return static_cast<EQL_VarParam&>(*p.DDX.Find(i));
}

// Whether a property submodel array has an element at every node (the assignments gave its set the
// nodes under the options the equations read).
bool EveryNode(Coolant& m, EQL_INTEGERSET& set) {
    for (int i : Each(m.NRANGE))
        if (!In(i, set.Contents())) return false;
    return true;
}

// A vector argument over the integers 1 to n, n at least 0.
template <class Binding, class F>
void Numbered(Binding& b, int n, F&& element) {
    b.Argument();
    b.SetDimensionSize(n);
    for (int k = 1; k <= n; ++k) b.Element(element(k));
}
// A vector argument over a component list, in its order.
template <class Binding, class F>
void Listed(Binding& b, EQL_STRINGSET& list, F&& element) {
    b.Argument();
    b.SetDimensionSize(list.Contents().SetSize());
    for (const char* c : Each(list)) b.Element(element(c));
}

void InletNode(Walk& w, Coolant& m, const Coolant1Options& o, int n) {
    w.Group(1);
    switch (o.direction) {
        case Direction::Counter:
            w.Equation("EQL_Eqn1", Value(m.H, n), m.IN_C.H);
            w.Equation("EQL_Eqn2", Value(m.P, n) + (m.P_DROP_IN - m.IN_C.P));
            break;
        case Direction::Co:
            w.Equation("EQL_Eqn3", Value(m.H, 0), m.IN_C.H);
            w.Equation("EQL_Eqn4", Value(m.P, 0) + (m.P_DROP_IN - m.IN_C.P));
            break;
        case Direction::Neither: break;
    }
}

// With a uniform composition the outlet carries the inlet's flow and composition; on true
// components the component flows change along the tube by the chemistry's generation.
void MaterialBalance(Walk& w, Coolant& m, const Coolant1Options& o, int n) {
    w.Group(2);
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    if (o.UniformComposition()) {
        w.Equation("EQL_Eqn5", m.IN_C.F, m.OUT_C.F);
        for (auto c : Intersect(*m.IN_C.ComponentList(), *m.OUT_C.ComponentList())) w.Equation("EQL_Eqn6", m.IN_C.Z(c), m.OUT_C.Z(c));
        return;
    }
    for (int i : Each(m.NPOINTS))
        w.Equation("EQL_Eqn7", -1.0 + Sigma(
                                          comps, [&](const char* c) -> auto& { return m.Z(c, i); }));
    for (int i : Each(m.NRANGE))
        for (const char* c : Each(comps)) w.Equation("EQL_Eqn8", Value(m.FC(1, c), i), m.F(i) * m.Z(c, i));
    switch (o.direction) {
        case Direction::Counter:
            w.Equation("EQL_Eqn9", m.F(n), m.IN_C.F);
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn10", m.Z(c, n), m.IN_C.Z(c));
            for (int i : Each(m.NPOINTS))
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn11", Derivative(m.FC(1, c), i) / m.L + m.RATEELEC(c, i));
            break;
        case Direction::Co:
        case Direction::Neither:
            w.Equation("EQL_Eqn12", m.F(0), m.IN_C.F);
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn13", m.Z(c, 0), m.IN_C.Z(c));
            for (int i : Each(m.NPOINTS))
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn14", Derivative(m.FC(1, c), i) / m.L, m.RATEELEC(c, i));
            break;
    }
}

// The heat taken up per unit length: the flux over the surface of "NTUBE" tubes of diameter
// "DIAM_", times 0.0036 (the unit factor, written out); against the flow the profile falls.
void EnergyBalance(Walk& w, Coolant& m, const Coolant1Options& o) {
    w.Group(3);
    EQL_REALPARAMETER& pi = *m.PI;
    if (o.UniformComposition()) {
        switch (o.direction) {
            case Direction::Counter:
                for (int i : Each(m.NPOINTS))
                    w.Equation("EQL_Eqn15", Derivative(m.H, i) / m.L + 0.0036 * (m.Q_FLUX(i) * m.NTUBE * (pi * m.DIAM_(i))) / m.IN_C.F);
                break;
            case Direction::Co:
                for (int i : Each(m.NPOINTS))
                    w.Equation("EQL_Eqn16", Derivative(m.H, i) / m.L, 0.0036 * (m.Q_FLUX(i) * pi * (m.NTUBE * m.DIAM_(i))) / m.IN_C.F);
                break;
            case Direction::Neither: break;
        }
        return;
    }
    EQL_EQL_VFH_ZVENNA_COOLANT1& fh = m.FH(1);
    for (int i : Each(m.NRANGE)) w.Equation("EQL_Eqn17", Value(fh, i), m.F(i) * Value(m.H, i));
    switch (o.direction) {
        case Direction::Counter:
            for (int i : Each(m.NPOINTS))
                w.Equation("EQL_Eqn18", Derivative(fh, i) / m.L + 0.0036 * (m.Q_FLUX(i) * m.NTUBE * (pi * m.DIAM_(i))));
            break;
        case Direction::Co:
            for (int i : Each(m.NPOINTS))
                w.Equation("EQL_Eqn19", Derivative(fh, i) / m.L, 0.0036 * (m.Q_FLUX(i) * pi * (m.NTUBE * m.DIAM_(i))));
            break;
        case Direction::Neither: break;
    }
}

// The driving force of node i, process side less coolant: at the node ("Point", and always at node
// 0), the log mean over the interval from node i - 1 (its ends paired by position whatever the
// direction), or the cube of the mean of the signed cube roots of the two end differences. The
// signs are the differences over their magnitudes, kept from 0 by 1e-15: an end difference of 0
// makes its term vanish.
void DrivingForces(Walk& w, Coolant& m, const Coolant1Options& o) {
    for (int i : Each(m.NRANGE)) {
        if (o.drivingForce == DrivingForce::Point || i == 0) {
            w.Equation("EQL_Eqn20", m.LMTD(i) + (m.T(i) - m.T_PROCESS(i)));
            continue;
        }
        switch (o.drivingForce) {
            case DrivingForce::LogMean:
                common::LogMeanDifference(
                    w, "EQL_Eqn21", kLogMeanSite,
                    {.first1 = m.T(i - 1), .second1 = m.T_PROCESS(i - 1), .first2 = m.T(i), .second2 = m.T_PROCESS(i)}, "Cocurrent",
                    m.LMTD(i));
                break;
            case DrivingForce::ApproximateLogMean: {
                constexpr double third = 0.3333333333333333;
                w.Equation("EQL_Eqn22", m.DTL(i) + (m.T(i - 1) - m.T_PROCESS(i - 1)));
                w.Equation("EQL_Eqn23", m.DTR(i) + (m.T(i) - m.T_PROCESS(i)));
                w.Equation("EQL_Eqn24", m.L_FAC(i), m.DTL(i) / Max(1e-15, Abs(m.DTL(i))));
                w.Equation("EQL_Eqn25", m.R_FAC(i), m.DTR(i) / Max(1e-15, Abs(m.DTR(i))));
                w.Equation("EQL_Eqn26", m.LMTD(i),
                           Pow(0.5 * (m.L_FAC(i) * Pow(Abs(m.DTL(i)), third) + m.R_FAC(i) * Pow(Abs(m.DTR(i)), third)), 3.0));
                break;
            }
            case DrivingForce::Point:
            case DrivingForce::Other: break;
        }
    }
    for (int i : Each(m.NRANGE)) w.Equation("EQL_Eqn27", m.Q_FLUX(i), m.U * m.LMTD(i));
}

// The user's routine at every node: the tube, the process stream at the reactor inlet and at the
// node, the coolant at its inlet and at the node, the user's constants; out come the flux and the
// user variables.
void UserFlux(Walk& w, Coolant& m, const Coolant1Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const kestrel::coolant::UserVectors user = kestrel::coolant::UserVectors::Of(m);
    w.Call<EQLProc_PMOLWEIGHT>(
        "EQL_Eqn28", kMolWeightSite, 0,
        [&](auto& b) {
            Listed(
                b, *m.IN_C.ComponentList(), [&](const char* c) -> auto& { return m.IN_C.Z(c); });
            b.Argument(m.MW);
        },
        0, &comps);
    switch (o.direction) {
        case Direction::Co:
            w.Equation("EQL_Eqn29", m.VF_IN, m.VF(0));
            w.Equation("EQL_Eqn30", m.RHOM_IN, m.RHOM(0));
            w.Equation("EQL_Eqn31", m.HM_IN, m.HM(0));
            break;
        case Direction::Counter:
        case Direction::Neither: {
            const int last = m.XLEN.ENDNODE.Integer();
            w.Equation("EQL_Eqn32", m.VF_IN, m.VF(last));
            w.Equation("EQL_Eqn33", m.RHOM_IN, m.RHOM(last));
            w.Equation("EQL_Eqn34", m.HM_IN, m.HM(last));
            break;
        }
    }
    for (int i : Each(m.NRANGE)) {
        w.Equation("EQL_Eqn35", m.RHOM(i), m.RHO(i) * m.MW);
        w.Equation("EQL_Eqn36", m.HM(i), 1000.0 * Value(m.H, i) / m.MW);
        w.Call<EQLProc_PZVQFLUX_USER>(
            "EQL_Eqn37", kUserFluxSite, 0,
            [&](auto& b) {
                for (EQL_VarParam* v :
                     {static_cast<EQL_VarParam*>(&m.BLOCKID), static_cast<EQL_VarParam*>(&m.ICOOL_TYPE), static_cast<EQL_VarParam*>(&m.L),
                      static_cast<EQL_VarParam*>(&m.DIAM_(i)), static_cast<EQL_VarParam*>(&m.L_PROFILE(i)),
                      static_cast<EQL_VarParam*>(&m.ANGLE), static_cast<EQL_VarParam*>(&m.ELEVATION),
                      static_cast<EQL_VarParam*>(&m.ROUGHNESS), static_cast<EQL_VarParam*>(&m.AFRAC), static_cast<EQL_VarParam*>(&m.NTUBE),
                      static_cast<EQL_VarParam*>(&m.VOIDAGE), static_cast<EQL_VarParam*>(&m.DIA_PART),
                      static_cast<EQL_VarParam*>(&m.SPHERICITY)})
                    b.Argument(*v);
                for (int node : {0, i}) {
                    b.Argument(m.T_PROCESS(node));
                    b.Argument(m.P_PROCESS(node));
                    Listed(
                        b, comps, [&](const char* c) -> auto& { return m.Z_PROCESS(c, node); });
                    b.Argument(m.F_PROCESS(node));
                    b.Argument(m.VF_PROCESS(node));
                    b.Argument(m.RHOM_PROCESS(node));
                    b.Argument(m.HM_PROCESS(node));
                    b.Argument(m.MW_PROCESS(node));
                }
                b.Argument(m.IN_C.T);
                b.Argument(m.IN_C.P);
                Listed(
                    b, *m.IN_C.ComponentList(), [&](const char* c) -> auto& { return m.IN_C.Z(c); });
                b.Argument(m.IN_C.F);
                b.Argument(m.VF_IN);
                b.Argument(m.RHOM_IN);
                b.Argument(m.HM_IN);
                b.Argument(m.MW);
                b.Argument(m.T(i));
                b.Argument(Value(m.P, i));
                b.Argument(m.VF(i));
                b.Argument(m.RHOM(i));
                b.Argument(m.HM(i));
                Numbered(
                    b, user.integers, [&](int k) -> auto& { return m.INTQ(k); });
                Numbered(
                    b, user.reals, [&](int k) -> auto& { return m.REALQ(k); });
                b.Argument(m.NIWORKQ);
                b.Argument(m.NRWORKQ);
                b.Argument(m.Q_FLUX(i));
                Numbered(
                    b, user.variables, [&](int k) -> auto& { return m.UVARS(i, k); });
            },
            50, &comps);
    }
}

// The outlet node: the last with the process stream, the first otherwise.
int OutletNode(const Coolant1Options& o, int n) { return o.direction == Direction::Co ? n : 0; }

// The names of a property submodel's ties at a node on the coolant's own components: its
// temperature, pressure and enthalpy to the node's, its composition to the inlet's.
struct NodeStateNames {
    const char* t;
    const char* p;
    const char* z;
    const char* h;
};

// The submodel `p` of node i tied to the node's state in group 5, `enthalpy` the submodel's
// enthalpy; the run of ties goes on with the submodel's own.
template <class Props, class Enthalpy>
kestrel::expr::TieRun NodeState(Walk& w, Coolant& m, Props& p, int i, Enthalpy Props::*enthalpy, const NodeStateNames& n) {
    const auto tie = Tie(w, p, m.IN_C).Run(5);
    tie(n.t, p.T, m.T(i));
    tie(n.p, p.P, Value(m.P, i));
    tie.Each(n.z, p.Z, m.IN_C.Z);
    tie(n.h, p.*enthalpy, Value(m.H, i));
    return tie;
}

// The names of the outlet's density and vapour fraction from a two-phase submodel at the outlet
// node, with the process stream and against it.
struct OutletNames {
    const char* density;
    const char* fraction;
};
struct TwoPhaseOutletNames {
    OutletNames with;
    OutletNames against;
};

// The outlet's density from the two phases of the submodel `last` at the outlet node, and its vapour
// fraction the submodel's.
template <class Flash>
void TwoPhaseOutlet(Walk& w, Coolant& m, Flash& last, bool co, const TwoPhaseOutletNames& n) {
    const auto tie = Tie(w, m, last).Run(5);
    if (co) {
        w.Equation(n.with.density, 1.0, m.RHO_OUT * (last.VF / last.RHOV + last.LF / last.RHOL));
        tie(n.with.fraction, m.VF_OUT, last.VF);
    } else {
        w.Equation(n.against.density, 1.0, m.RHO_OUT * (last.VF / last.RHOV + last.LF / last.RHOL));
        tie(n.against.fraction, m.VF_OUT, last.VF);
    }
}

// The vapour submodel at every node, the outlet's density from the one at the outlet node; all
// vapour.
void VapourNodes(Walk& w, Coolant& m, int out, bool co) {
    if (!EveryNode(m, m.EQL_PVAP_SET1)) return;
    for (int i : Each(m.NRANGE)) {
        EQL_PROPS_VAPOR& p = m.PVAP(i);
        const auto tie =
            NodeState(w, m, p, i, &EQL_PROPS_VAPOR::HV, {.t = "EQL_Eqn38", .p = "EQL_Eqn39", .z = "EQL_Eqn40", .h = "EQL_Eqn41"});
        tie("EQL_Eqn42", p.RHOV, m.RHO(i));
        w.Equation("EQL_Eqn43", -1.0 + m.VF(i));
    }
    EQL_PROPS_VAPOR& last = m.PVAP(out);
    const auto tie = Tie(w, m, last).Run(5);
    if (co)
        tie("EQL_Eqn44", m.RHO_OUT, last.RHOV);
    else
        tie("EQL_Eqn45", m.RHO_OUT, last.RHOV);
    w.Equation("EQL_Eqn46", -1.0 + m.VF_OUT);
}

// The liquid submodel at every node, on apparent components or (electrolyte) on true ones with the
// chemistry's generation, the outlet's density from the one at the outlet node; no vapour.
void LiquidNodes(Walk& w, Coolant& m, const Coolant1Options& o, int out, bool co) {
    if (o.trueComps == kestrel::YesNo::No) {
        if (!EveryNode(m, m.EQL_PLIQ_SET1)) return;
        for (int i : Each(m.NRANGE)) {
            EQL_PROPS_LIQUID& p = m.PLIQ(i);
            const auto tie =
                NodeState(w, m, p, i, &EQL_PROPS_LIQUID::HL, {.t = "EQL_Eqn47", .p = "EQL_Eqn48", .z = "EQL_Eqn49", .h = "EQL_Eqn50"});
            tie("EQL_Eqn51", p.RHOL, m.RHO(i));
            w.Equation("EQL_Eqn52", m.VF(i));
        }
        EQL_PROPS_LIQUID& last = m.PLIQ(out);
        const auto tie = Tie(w, m, last).Run(5);
        if (co)
            tie("EQL_Eqn53", m.RHO_OUT, last.RHOL);
        else
            tie("EQL_Eqn54", m.RHO_OUT, last.RHOL);
    } else {
        if (!EveryNode(m, m.EQL_PELIQ_SET1)) return;
        for (int i : Each(m.NRANGE)) {
            EQL_PROPS_EFLASH& p = m.PELIQ(i);
            auto z = [&](auto c) -> auto& { return m.Z(c, i); };
            auto rate = [&](auto c) -> auto& { return m.RATEELEC(c, i); };
            auto solidH = [&](int) -> auto& { return Value(m.H, i); };  // each solid at the node's enthalpy
            const auto tie = Tie(w, p, m).Run(5);
            tie("EQL_Eqn55", p.T, m.T(i));
            tie("EQL_Eqn56", p.P, Value(m.P, i));
            tie.Each("EQL_Eqn57", p.X, z);
            tie.Each("EQL_Eqn58", (*p.CHEMISTRYREF).SOLIDS, p.HS, solidH);
            tie("EQL_Eqn59", p.RHOL, m.RHO(i));
            tie.Each("EQL_Eqn60", p.GEN, rate);
            w.Equation("EQL_Eqn61", m.VF(i));
        }
        EQL_PROPS_EFLASH& last = m.PELIQ(out);
        const auto tie = Tie(w, m, last).Run(5);
        if (co)
            tie("EQL_Eqn62", m.RHO_OUT, last.RHOL);
        else
            tie("EQL_Eqn63", m.RHO_OUT, last.RHOL);
    }
    w.Equation("EQL_Eqn64", m.VF_OUT);
}

// The vapour-liquid flash at every node, on apparent components or (electrolyte) on true ones with
// the chemistry's generation: each node's density from its two phases, the outlet's from the flash
// at the outlet node.
void TwoPhaseNodes(Walk& w, Coolant& m, const Coolant1Options& o, int out, bool co) {
    if (o.trueComps == kestrel::YesNo::No) {
        if (!EveryNode(m, m.EQL_PFLASH2_SET1)) return;
        for (int i : Each(m.NRANGE)) {
            EQL_PROPS_FLASH2& p = m.PFLASH2(i);
            const auto tie =
                NodeState(w, m, p, i, &EQL_PROPS_FLASH2::H, {.t = "EQL_Eqn65", .p = "EQL_Eqn66", .z = "EQL_Eqn67", .h = "EQL_Eqn68"});
            tie("EQL_Eqn69", p.VF, m.VF(i));
            tie("EQL_Eqn70", p.LF, m.LF(i));
            tie("EQL_Eqn71", p.RHOL, m.RHOL(i));
            tie("EQL_Eqn72", p.RHOV, m.RHOV(i));
            w.Equation("EQL_Eqn73", 1.0, m.RHO(i) * (m.VF(i) / m.RHOV(i) + m.LF(i) / m.RHOL(i)));
        }
        TwoPhaseOutlet(
            w, m, m.PFLASH2(out), co,
            {.with = {.density = "EQL_Eqn74", .fraction = "EQL_Eqn75"}, .against = {.density = "EQL_Eqn76", .fraction = "EQL_Eqn77"}});
        return;
    }
    if (!EveryNode(m, m.EQL_PEFLASH2_SET1)) return;
    for (int i : Each(m.NRANGE)) {
        EQL_PROPS_EFLASH& p = m.PEFLASH2(i);
        auto z = [&](auto c) -> auto& { return m.Z(c, i); };
        auto rate = [&](auto c) -> auto& { return m.RATEELEC(c, i); };
        const auto tie = Tie(w, p, m).Run(5);
        tie("EQL_Eqn78", p.T, m.T(i));
        tie("EQL_Eqn79", p.P, Value(m.P, i));
        tie.Each("EQL_Eqn80", p.Z, z);
        tie("EQL_Eqn81", p.H, Value(m.H, i));
        tie("EQL_Eqn82", p.VF, m.VF(i));
        tie("EQL_Eqn83", p.LF, m.LF(i));
        tie("EQL_Eqn84", p.RHOL, m.RHOL(i));
        tie("EQL_Eqn85", p.RHOV, m.RHOV(i));
        tie.Each("EQL_Eqn86", p.GEN, rate);
        w.Equation("EQL_Eqn87", 1.0, m.RHO(i) * (m.VF(i) / m.RHOV(i) + m.LF(i) / m.RHOL(i)));
    }
    TwoPhaseOutlet(
        w, m, m.PEFLASH2(out), co,
        {.with = {.density = "EQL_Eqn88", .fraction = "EQL_Eqn89"}, .against = {.density = "EQL_Eqn90", .fraction = "EQL_Eqn91"}});
}

// The three-phase flash at every node: each node's density from its three phases, the outlet's
// from the flash at the outlet node.
void ThreePhaseNodes(Walk& w, Coolant& m, int out, bool co) {
    if (!EveryNode(m, m.EQL_PFLASH3_SET1)) return;
    for (int i : Each(m.NRANGE)) {
        EQL_PROPS_FLASH3& p = m.PFLASH3(i);
        const auto tie =
            NodeState(w, m, p, i, &EQL_PROPS_FLASH3::H, {.t = "EQL_Eqn92", .p = "EQL_Eqn93", .z = "EQL_Eqn94", .h = "EQL_Eqn95"});
        tie("EQL_Eqn96", p.VF, m.VF(i));
        tie("EQL_Eqn97", p.LF1, m.LF1(i));
        tie("EQL_Eqn98", p.LF2, m.LF2(i));
        tie("EQL_Eqn99", p.RHOL1, m.RHOL1(i));
        tie("EQL_Eqn100", p.RHOL2, m.RHOL2(i));
        tie("EQL_Eqn101", p.RHOV, m.RHOV(i));
        w.Equation("EQL_Eqn102", 1.0, m.RHO(i) * (m.VF(i) / m.RHOV(i) + m.LF1(i) / m.RHOL1(i) + m.LF2(i) / m.RHOL2(i)));
    }
    EQL_PROPS_FLASH3& last = m.PFLASH3(out);
    const auto tie = Tie(w, m, last).Run(5);
    if (co) {
        w.Equation("EQL_Eqn103", 1.0, m.RHO_OUT * (last.VF / last.RHOV + last.LF1 / last.RHOL1 + last.LF2 / last.RHOL2));
        tie("EQL_Eqn104", m.VF_OUT, last.VF);
    } else {
        w.Equation("EQL_Eqn105", 1.0, m.RHO_OUT * (last.VF / last.RHOV + last.LF1 / last.RHOL1 + last.LF2 / last.RHOL2));
        tie("EQL_Eqn106", m.VF_OUT, last.VF);
    }
}

// The property submodel of the phase state at every node, with the outlet's density and vapour
// fraction from the one at the outlet node (the last with the process stream, the first against it).
void PhaseProperties(Walk& w, Coolant& m, const Coolant1Options& o, int n) {
    const int out = OutletNode(o, n);
    const bool co = o.direction == Direction::Co;
    switch (o.phases) {
        case Phases::VaporOnly: VapourNodes(w, m, out, co); break;
        case Phases::LiquidOnly: LiquidNodes(w, m, o, out, co); break;
        case Phases::VaporLiquid: TwoPhaseNodes(w, m, o, out, co); break;
        case Phases::VaporLiquidLiquid: ThreePhaseNodes(w, m, out, co); break;
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no submodel: "RHO_OUT" and "VF_OUT" are tied by nothing here
    }
}

}  // namespace

void EQL_ZVENNA_COOLANT1::Equations(Walk& w) {
    const Coolant1Options o = Coolant1Options::Of(*this);
    // The nodes the assignments drew from the domain.
    const int n = kestrel::IntegerWithin(ENDNODE, XLEN.ENDNODE.Integer(), XLEN.ENDNODE.Integer(), "the last node of the domain \"XLEN\"");
    InletNode(w, *this, o, n);
    MaterialBalance(w, *this, o, n);
    EnergyBalance(w, *this, o);
    w.Group(4);
    if (o.UserRoutine())
        UserFlux(w, *this, o);
    else
        DrivingForces(w, *this, o);
    w.Group(5);
    PhaseProperties(w, *this, o, n);
    w.Group(6);
    if (o.pressure != PressureProfile::User)
        for (int i = 1; i <= n; ++i) {
            if (o.direction == Direction::Co)
                w.Equation("EQL_Eqn107", Derivative(P, i) / L + P_DROP / L);
            else
                w.Equation("EQL_Eqn108", Derivative(P, i) / L, P_DROP / L);
        }
    w.Group(7);
    switch (o.direction) {
        case Direction::Co:
            w.Equation("EQL_Eqn109", OUT_C.P, Value(P, n));
            w.Equation("EQL_Eqn110", OUT_C.T, T(n));
            w.Equation("EQL_Eqn111", OUT_C.H, Value(H, n));
            break;
        case Direction::Counter:
            w.Equation("EQL_Eqn112", OUT_C.P, Value(P, 0));
            w.Equation("EQL_Eqn113", OUT_C.T, T(0));
            w.Equation("EQL_Eqn114", OUT_C.H, Value(H, 0));
            break;
        case Direction::Neither: break;
    }
    w.Group(8);
    w.Equation("EQL_Eqn115", 1.0, OUT_C.V * RHO_OUT);
    w.Group(9);
    w.Equation("EQL_Eqn116", OUT_C.FRAC, IN_C.FRAC);
}
