// The distributed pipe, second version: its equations, groups 1 to 46 in ascending order, one walk
// for counting and emission. Build-time choices follow the options as the assignments read them;
// where the flow may reverse ("GLOBALRFLOW" and "PDRIVEN"), a host IF chooses at run time between
// the forward form (THEN) and the reverse form (ELSE), which share their equation positions. Groups
// 32 to 46 live in files of their own (pipe_int2_walk.h).
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/pipe_int2.h"
#include "models/pipe/pipe_int2_options.h"
#include "models/pipe/pipe_int2_walk.h"
#include "procedures/pipes.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::Initialization;
using kestrel::pipe::PipeInt2Options;
using namespace kestrel::pipe::int2;

namespace {

using Pipe = EQL_PIPE_INT2;

// Call sites of the procedure calls.
constexpr int kInletFlowSite = 236799024;

// ---- groups 1 to 11: geometry, end flow, inlet links, staged start ----

// The point diameters run linearly from the inlet's to the outlet's over NPTS steps; the interior
// areas interpolate over NPTS - 1 steps, and the interior volumes cut the length into NPTS - 1 cells.
void Geometry(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(1);
    w.Equation("EQL_Eqn1", m.DX, *m.L / *m.NPTS);
    w.Group(2);
    if (o.fitting == kestrel::YesNo::No)
        w.Equation("EQL_Eqn2", m.DXL, m.DX);
    else
        w.Equation("EQL_Eqn3", m.DXL, *m.L_EQV / *m.NPTS);
    w.Group(3);
    for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn4", m.DIAM_(i), *m.DIAM + Index(i) * (m.DIAM_OUT - *m.DIAM) / *m.NPTS);
    w.Group(4);
    w.Equation("EQL_Eqn5", m.AREA_(0), 0.25 * (*m.PI * Sqr(*m.DIAM)));
    w.Group(5);
    const int n = kestrel::pipe::Intervals(m);
    w.Equation("EQL_Eqn6", m.AREA_(n), 0.25 * (*m.PI * Sqr(m.DIAM_OUT)));
    w.Group(6);
    for (auto i : Each(m.NPOINTS)) {
        w.Equation("EQL_Eqn7", m.AREA_(i), 0.25 * (*m.PI * Sqr(*m.DIAM + Index(i) * (m.DIAM_OUT - *m.DIAM) / (-1 + *m.NPTS))));
        w.Equation("EQL_Eqn8", m.DV_(i), m.AREA_(i) * *m.L / (-1 + *m.NPTS));
    }
}

// The larger end flow (the flow-direction test of the inlet-outlet basis) and the total drop.
void EndFlowAndTotalDrop(Walk& w, Pipe& m, const PipeInt2Options& o) {
    const int n = kestrel::pipe::Intervals(m);
    if (o.reverseFlow) {
        w.Group(7);
        w.Equation("EQL_Eqn9", m.F_MAX, Max(m.F_(0), m.F_(n)));
    }
    w.Group(8);
    w.Equation("EQL_Eqn10", m.DPTOT + (m.DPIN + (m.OUT_P_P - m.IN_F_P)));
}

// Point 0 takes the inlet stream while flow enters there; flowing out, it takes point 1's composition
// and the inlet end's reverse values take point 0's state. The momentum relation of the inlet end
// ties the drop of point 0 to the change of the momentum flux, its elevation and friction drops.
void InletLinks(Walk& w, Pipe& m, const PipeInt2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool stage1 = o.stage == Initialization::Stage1;
    w.Group(9);
    if (o.reverseFlow) {
        w.Equation("EQL_Eqn11", m.IN_F_F, m.F_(0));
        EndStream(w, m, o, 0, m.IN_F_ZREV, m.IN_F_HREV, {.z = "EQL_Eqn12", .h = "EQL_Eqn13"}, {.z = "EQL_Eqn14", .h = "EQL_Eqn15"});
        w.Equation("EQL_Eqn16", m.IN_F_TREV, m.T_(0));
        w.If(
            "EQL_If6", Forward(m, m.F_(1)),
            [&] {
                for (auto c : Each(comps)) w.Equation("EQL_Eqn17", m.Z_(0, c), m.IN_F_Z(c));
                w.Equation("EQL_Eqn18", m.H_(0), m.IN_F_H);
                if (!stage1) EndMomentum(w, m, "EQL_Eqn19", 0, 1, 0);
            },
            [&] {
                for (auto c : Each(comps)) w.Equation("EQL_Eqn20", m.Z_(0, c), m.Z_(1, c));
                w.Equation("EQL_Eqn21", m.H_(1) - m.H_(0), m.Q_(0) / (m.F_(0) - *m.EPS));
                if (!stage1) w.Equation("EQL_Eqn22", m.FM_(0), m.FM_(1));
            });
    } else {
        w.Call<EQLProc_PLIMIT>(
            "EQL_Eqn23", kInletFlowSite, 0,
            [&](auto& b) {
                b.Argument(m.F_(0));
                b.Argument(*m.ZERO);
                b.Argument(*m.LARGE);
                b.Argument(m.IN_F_F);
            },
            0);
        for (auto c : Each(comps)) w.Equation("EQL_Eqn24", m.Z_(0, c), m.IN_F_Z(c));
        w.Equation("EQL_Eqn25", m.H_(0), m.IN_F_H);
        if (!stage1)
            w.Equation("EQL_Eqn26",
                       -(0.001 * ((m.F_(0) + *m.EPS) * (m.MW_(0) * m.VEL_(0) - m.MW_(1) * m.VEL_(1)) / (m.AREA_(0) * *m.UCF3 * *m.UCF1) +
                                  m.P_DROP_(0) - m.DP_ELV_(0) - m.DP_FR_(0))));
    }
    w.Group(10);
    w.Equation("EQL_Eqn27", m.P_DROP_(0) + (m.P_(1) - m.P_(0)));
}

// In the first two stages of a staged start the interior points carry the inlet flow and composition
// (and in the first, its pressure and enthalpy) in place of their balances.
void StagedStart(Walk& w, Pipe& m, const PipeInt2Options& o) {
    if (o.stage != Initialization::Stage1 && o.stage != Initialization::Stage2) return;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(11);
    w.Equation("EQL_Eqn28", m.OUT_P_F, m.IN_F_F);
    for (auto i : Each(m.NPOINTS)) {
        if (o.stage == Initialization::Stage1) {
            w.Equation("EQL_Eqn29", m.P_(i), m.IN_F_P);
            w.Equation("EQL_Eqn30", m.H_(i), m.IN_F_H);
        }
        for (auto c : Each(comps)) w.Equation("EQL_Eqn31", m.Z_(i, c), m.IN_F_Z(c));
        w.Equation("EQL_Eqn32", m.F_(i), m.IN_F_F);
    }
}

// ---- groups 12 to 15: component balances, holdups, phase volumes ----

// The balance of component c at interior point i: accumulation plus what leaves less what enters,
// for the mixture or for liquid and vapour, forward, reverse (one point towards the outlet) or, when
// the flow cannot reverse, forward with EPS on every flow.
void ComponentBalances(Walk& w, Pipe& m, const PipeInt2Options& o) {
    if (!o.HoldupStates()) return;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(12);
    for (auto i : Each(m.NPOINTS))
        for (auto c : Each(comps)) {
            auto accumulation = [&] { return m.MC_(i, c).DERIVATIVE() * (3600 / m.TIMESCALER); };
            if (o.Homogeneous() && o.reverseFlow) {
                w.If(
                    "EQL_If15", Forward(m, m.F_(i)),
                    [&] { w.Equation("Comp_bal_hom_fwd", accumulation() + (m.F_(i) * m.Z_(i, c) - m.F_(i - 1) * m.Z_(i - 1, c))); },
                    [&] { w.Equation("Comp_bal_hom_rev", accumulation() + (m.F_(i + 1) * m.Z_(i + 1, c) - m.F_(i) * m.Z_(i, c))); });
            } else if (o.Homogeneous()) {
                w.Equation("Comp_bal_hom", accumulation() + ((m.F_(i) + *m.EPS) * m.Z_(i, c) - (m.F_(i - 1) + *m.EPS) * m.Z_(i - 1, c)));
            } else if (o.reverseFlow) {
                w.If(
                    "EQL_If17", Forward(m, m.F_(i)),
                    [&] {
                        w.Equation("Com_bal_2p_fwd",
                                   accumulation() + (m.FL_(i) * m.X_(i, c) - (m.FV_(i - 1) * m.Y_(i - 1, c) - m.FV_(i) * m.Y_(i, c) +
                                                                              m.FL_(i - 1) * m.X_(i - 1, c))));
                    },
                    [&] {
                        w.Equation("Com_bal_2p_rev",
                                   accumulation() + (m.FL_(i + 1) * m.X_(i + 1, c) -
                                                     (m.FV_(i) * m.Y_(i, c) - m.FV_(i + 1) * m.Y_(i + 1, c) + m.FL_(i) * m.X_(i, c))));
                    });
            } else {
                w.Equation("Com_bal_2p", accumulation() + ((m.FL_(i) + *m.EPS) * m.X_(i, c) -
                                                           ((m.FV_(i - 1) + *m.EPS) * m.Y_(i - 1, c) - (m.FV_(i) + *m.EPS) * m.Y_(i, c) +
                                                            (m.FL_(i - 1) + *m.EPS) * m.X_(i - 1, c))));
            }
        }
    w.Group(13);
    for (auto i : Each(m.NPOINTS)) {
        if (o.SinglePhase())
            w.Equation("EQL_Eqn39", -1.0 + Sigma(comps, Row(m.Z_, i)));
        else
            w.Equation("EQL_Eqn40", m.M_(i), Sigma(comps, Row(m.MC_, i)));
    }
}

void ComponentHoldups(Walk& w, Pipe& m) {
    w.Group(14);
    for (auto i : Each(m.NPOINTS))
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn41", m.MC_(i, c), m.M_(i) * m.Z_(i, c));
}

// The outflow of a liquid point grows with the excess of its liquid volume over the cell's volume:
// the flow arriving (from i - 1 forward, from i + 1 reversed) times 1 + 1000 (V - DV) / DV.
struct LiquidOutflowNames {
    const char* forward;
    const char* reverse;
    const char* plain;
    const char* condition;
};

void LiquidOutflow(Walk& w, Pipe& m, const PipeInt2Options& o, int i, const LiquidOutflowNames& n) {
    auto excess = [&] { return 1.0 + 1000 * (m.V_(i) - m.DV_(i)) / m.DV_(i); };
    if (o.reverseFlow)
        w.If(
            n.condition, Forward(m, m.F_(i)), [&] { w.Equation(n.forward, m.F_(i), m.F_(i - 1) * excess()); },
            [&] { w.Equation(n.reverse, m.F_(i), m.F_(i + 1) * excess()); });
    else
        w.Equation(n.plain, m.F_(i), m.F_(i - 1) * excess());
}

// The phase holdups from densities and volumes and from the phase fractions, and the volume, flow or
// pressure condition of the point by its phase set.
void PhaseVolumes(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(15);
    for (auto i : Each(m.NPOINTS)) {
        switch (o.phases) {
            case Phases::VaporOnly:
                w.Equation("EQL_Eqn42", m.M_(i), m.RHOV_(i) * m.V_(i));
                w.Equation("EQL_Eqn43", m.V_(i), m.DV_(i));
                break;
            case Phases::LiquidOnly:
                w.Equation("EQL_Eqn44", m.M_(i), m.RHOL_(i) * m.V_(i));
                LiquidOutflow(w, m, o, i, {.forward = "EQL_Eqn45", .reverse = "EQL_Eqn46", .plain = "EQL_Eqn47", .condition = "EQL_If23"});
                break;
            case Phases::LiquidFreeWater:
                w.Equation("EQL_Eqn48", m.ML1_(i), m.RHOL1_(i) * m.VL1_(i));
                w.Equation("EQL_Eqn49", m.ML2_(i), m.RHOL2_(i) * m.VL2_(i));
                w.Equation("EQL_Eqn50", m.ML1_(i), m.LF1_(i) * m.M_(i));
                w.Equation("EQL_Eqn51", m.ML2_(i), m.LF2_(i) * m.M_(i));
                LiquidOutflow(w, m, o, i, {.forward = "EQL_Eqn52", .reverse = "EQL_Eqn53", .plain = "EQL_Eqn54", .condition = "EQL_If26"});
                w.Equation("EQL_Eqn55", m.V_(i), m.VL1_(i) + m.VL2_(i));
                break;
            case Phases::VaporLiquid: {
                w.Equation("EQL_Eqn56", m.ML_(i), m.RHOL_(i) * m.VL_(i));
                w.Equation("EQL_Eqn57", m.MV_(i), m.RHOV_(i) * m.VV_(i));
                w.Equation("EQL_Eqn58", m.ML_(i), m.LF_(i) * m.M_(i));
                w.Equation("EQL_Eqn59", m.MV_(i), m.VF_(i) * m.M_(i));
                // A point full of liquid lets its pressure follow its downstream neighbour's, raised
                // by the excess of its liquid volume.
                auto excess = [&] { return 1.0 + 100 * (m.V_(i) - m.DV_(i)) / m.DV_(i); };
                w.If(
                    "EQL_If28", m.LF_(i) < 1.0, [&] { w.Equation("EQL_Eqn60", m.V_(i), m.DV_(i)); },
                    [&] {
                        if (o.reverseFlow)
                            w.If(
                                "EQL_If30", Forward(m, m.F_(i)), [&] { w.Equation("EQL_Eqn61", m.P_(i), m.P_(i + 1) * excess()); },
                                [&] { w.Equation("EQL_Eqn62", m.P_(i), m.P_(i - 1) * excess()); });
                        else
                            w.Equation("EQL_Eqn63", m.P_(i), m.P_(i + 1) * excess());
                    });
                w.Equation("EQL_Eqn64", m.V_(i), m.VL_(i) + m.VV_(i));
                break;
            }
            case Phases::VaporLiquidLiquid:
            case Phases::VaporLiquidFreeWater:
                w.Equation("EQL_Eqn65", m.ML_(i), m.RHOL_(i) * m.VL_(i));
                w.Equation("EQL_Eqn66", m.ML1_(i), m.RHOL1_(i) * m.VL1_(i));
                w.Equation("EQL_Eqn67", m.ML2_(i), m.RHOL2_(i) * m.VL2_(i));
                w.Equation("EQL_Eqn68", m.MV_(i), m.RHOV_(i) * m.VV_(i));
                w.Equation("EQL_Eqn69", m.ML_(i), m.LF_(i) * m.M_(i));
                w.Equation("EQL_Eqn70", m.ML1_(i), m.LF1_(i) * m.M_(i));
                w.Equation("EQL_Eqn71", m.ML2_(i), m.LF2_(i) * m.M_(i));
                w.Equation("EQL_Eqn72", m.MV_(i), m.VF_(i) * m.M_(i));
                w.Equation("EQL_Eqn73", m.V_(i), m.DV_(i));
                w.Equation("EQL_Eqn74", m.V_(i), m.VL_(i) + m.VV_(i));
                break;
            case Phases::SolidOnly:
            case Phases::LiquidLiquid:
            case Phases::Other: break;
        }
    }
}

// ---- groups 16 to 19: energy balances, energy holdups, wall, duties ----

// The energy balance of interior point i: the rate of its energy holdup against the enthalpy carried
// in and out and the duty, for the mixture or for vapour and liquid; in the second stage of a staged
// start, the steady rise of enthalpy by the duty per unit flow.
void EnergyBalances(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(16);
    for (auto i : Each(m.NPOINTS)) {
        if (!o.HoldupStates()) {
            if (o.stage == Initialization::Stage2) w.Equation("EQL_Eqn81", -(m.H_(i - 1) - m.H_(i) + m.Q_(i) / (m.F_(i) + *m.EPS)));
            continue;
        }
        auto rate = [&] { return m.E_(i).DERIVATIVE() * (3600 / m.TIMESCALER); };
        if (o.Homogeneous() && o.reverseFlow)
            w.If(
                "EQL_If35", Forward(m, m.F_(i)),
                [&] { w.Equation("Energy_bal_hom_fwd", rate(), m.F_(i - 1) * m.H_(i - 1) - m.F_(i) * m.H_(i) + m.Q_(i)); },
                [&] { w.Equation("Energy_bal_hom_rev", rate(), m.F_(i) * m.H_(i) - m.F_(i + 1) * m.H_(i + 1) + m.Q_(i)); });
        else if (o.Homogeneous())
            w.Equation("Energy_bal_hom", rate(), (m.F_(i - 1) + *m.EPS) * m.H_(i - 1) - (m.F_(i) + *m.EPS) * m.H_(i) + m.Q_(i));
        else if (o.reverseFlow)
            w.If(
                "EQL_If37", Forward(m, m.F_(i)),
                [&] {
                    w.Equation(
                        "Energy_bal_2p_fwd", rate(),
                        m.FV_(i - 1) * m.HV_(i - 1) - m.FV_(i) * m.HV_(i) + m.FL_(i - 1) * m.HL_(i - 1) - m.FL_(i) * m.HL_(i) + m.Q_(i));
                },
                [&] {
                    w.Equation(
                        "Energy_bal_2p_rev", rate(),
                        m.FV_(i) * m.HV_(i) - m.FV_(i + 1) * m.HV_(i + 1) + m.FL_(i) * m.HL_(i) - m.FL_(i + 1) * m.HL_(i + 1) + m.Q_(i));
                });
        else
            w.Equation("Energy_bal_2p", rate(),
                       (m.FV_(i - 1) + *m.EPS) * m.HV_(i - 1) - (m.FV_(i) + *m.EPS) * m.HV_(i) + (m.FL_(i - 1) + *m.EPS) * m.HL_(i - 1) -
                           (m.FL_(i) + *m.EPS) * m.HL_(i) + m.Q_(i));
    }
}

// The internal energy of the fluid, with the interior point's share of the equipment's heat at the
// fluid's temperature unless the equipment's heat capacity does not count or sits in the wall.
void EnergyHoldups(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(17);
    for (auto i : Each(m.NPOINTS)) {
        if (o.equipment == kestrel::YesNo::No)
            w.Equation("EQL_Eqn82", m.E_(i) + (*m.UCF13 * m.P_(i) * m.V_(i) - m.M_(i) * m.H_(i)));
        else if (o.AmbientTransfer())
            w.Equation("EQL_Eqn83", m.E_(i) + (*m.UCF13 * m.P_(i) * m.V_(i) - m.M_(i) * m.H_(i)));
        else
            w.Equation("EQL_Eqn84", m.E_(i),
                       m.M_(i) * m.H_(i) - *m.UCF13 * m.P_(i) * m.V_(i) + *m.EQUIPMASS / (-1 + *m.NPTS) * *m.EQUIPCP * m.T_(i) / *m.UCF18);
    }
}

// The wall area of point i, PI DIAM_(i) DX, times the difference `drive`, in the units of the duties.
template <class D>
auto Transfer(Pipe& m, EQL_VarParam& coefficient, int i, D&& drive) {
    return *m.UCF6 * coefficient * (*m.PI * m.DIAM_(i) * (m.DX * std::forward<D>(drive)));
}

// The ambient temperature at point i, linear from the inlet end's to the outlet end's.
auto Ambient(Pipe& m, const IntegerElement& i) { return *m.TAMB_IN + Index(i) / *m.NPTS * (*m.TAMB_OUT - *m.TAMB_IN); }

void WallBalances(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(18);
    for (auto i : Each(m.NRANGE)) {
        if (o.Wall()) {
            w.Equation("EQL_Eqn85",
                       m.TWALL_(i).DERIVATIVE() * (3600 / m.TIMESCALER) * *m.EQUIPMASS / (-1 + *m.NPTS) * *m.EQUIPCP / *m.UCF18 +
                           (Transfer(m, *m.UWALL, i, m.TWALL_(i) - m.T_(i)) - m.QENV_(i)));
            w.Equation("EQL_Eqn86", m.QENV_(i), Transfer(m, *m.UENV, i, Ambient(m, i) - m.TWALL_(i)));
        } else {
            w.Equation("EQL_Eqn87", m.QENV_(i), 0);
        }
    }
}

// The required duty by the heat-transfer options, then the actual duty limited on temperature.
void Duties(Walk& w, Pipe& m, const PipeInt2Options& o) {
    constexpr int kDutySite = 236806832;
    w.Group(19);
    const bool noEquipment = o.equipment == kestrel::YesNo::No;
    for (auto i : Each(m.NRANGE)) {
        auto fluxDuty = [&] { return *m.UCF6 * *m.QAD / *m.UCF15 * m.DX; };
        if (o.heat == kestrel::pipe::HeatOption::Adiabatic)
            w.Equation("EQL_Eqn88", m.QR_(i), 0);
        else if (o.AmbientTransfer() && o.Flux() && noEquipment)
            w.Equation("EQL_Eqn89", m.QR_(i), Transfer(m, *m.U, i, Ambient(m, i) - m.T_(i)) + fluxDuty());
        else if (o.AmbientTransfer() && o.Flux())
            w.Equation("EQL_Eqn90", m.QR_(i), Transfer(m, *m.UWALL, i, m.TWALL_(i) - m.T_(i)) + fluxDuty());
        else if (o.AmbientTransfer() && noEquipment)
            w.Equation("EQL_Eqn91", m.QR_(i), Transfer(m, *m.U, i, Ambient(m, i) - m.T_(i)));
        else if (o.AmbientTransfer())
            w.Equation("EQL_Eqn92", m.QR_(i), Transfer(m, *m.UWALL, i, m.TWALL_(i) - m.T_(i)));
        else if (o.Thermal() && o.Flux())
            w.Equation("EQL_Eqn93", m.QR_(i), fluxDuty());
        kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(m, m.QR_(i), m.T_(i)), "EQL_Eqn94", kDutySite, m.Q_(i));
    }
}

// ---- groups 20 to 26: momentum balances, momentum holdups, friction and element drops ----

// The names of one form's momentum balance (the mixture's or the phases'): under the flow's direction
// in reverse-flow mode, dynamic or steady, or plain.
struct ByDirectionNames {
    const char *condition, *forward, *reverse;
};
struct MomentumBalanceNames {
    ByDirectionNames reversibleDynamic, reversibleSteady;
    const char *dynamic, *steady;
};

// The momentum balance of interior point i: the momentum flow in less the momentum flow out, the
// pressure force, the weight along the inclination and the friction, against the rate of change of
// the momentum (dynamic) or zero (steady); for the mixture or for liquid then vapour.
void MomentumBalances(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(20);
    for (auto i : Each(m.NPOINTS)) {
        auto forces = [&] {
            return m.AREA_(i) * (*m.UCF3 * m.P_DROP_(i) - m.RHOM_(i) * *m.UEC1 * (m.DX * Sin(*m.ANGLE)) - *m.UCF3 * m.DP_FR_(i));
        };
        // The mixture's momentum flow from point a to point b, and the phases' (liquid, then vapour).
        auto mixture = [&](int a, int b) { return (m.F_(a) * m.MW_(a) * m.VEL_(a) - m.F_(b) * m.MW_(b) * m.VEL_(b)) / *m.UCF1; };
        auto mixtureEps = [&](int a, int b) {
            return ((m.F_(a) + *m.EPS) * m.MW_(a) * m.VEL_(a) - (m.F_(b) + *m.EPS) * m.MW_(b) * m.VEL_(b)) / *m.UCF1;
        };
        auto phases = [&](int a, int b) {
            return (m.FL_(a) * m.MWL_(a) * m.VELL_(a) - m.FL_(b) * m.MWL_(b) * m.VELL_(b)) / *m.UCF1 +
                   (m.FV_(a) * m.MWV_(a) * m.VELV_(a) - m.FV_(b) * m.MWV_(b) * m.VELV_(b)) / *m.UCF1;
        };
        auto phasesEps = [&](int a, int b) {
            return ((m.FL_(a) + *m.EPS) * m.MWL_(a) * m.VELL_(a) - (m.FL_(b) + *m.EPS) * m.MWL_(b) * m.VELL_(b)) / *m.UCF1 +
                   ((m.FV_(a) + *m.EPS) * m.MWV_(a) * m.VELV_(a) - (m.FV_(b) + *m.EPS) * m.MWV_(b) * m.VELV_(b)) / *m.UCF1;
        };
        auto rate = [&] { return m.MOM_(i).DERIVATIVE() / *m.UCF1 * (3600 / m.TIMESCALER); };
        if (!o.HoldupStates()) {
            if (o.stage != Initialization::Stage2) continue;
            if (o.Homogeneous())
                w.Equation("Mom_balance_stage2_1", -(0.001 * (mixtureEps(i - 1, i) + forces())));
            else
                w.Equation("Mom_balance_stage2_2", -(0.001 * (phasesEps(i - 1, i) + forces())));
            continue;
        }
        // One form's balance: in reverse-flow mode by the direction of the point's flow, the momentum
        // flows from the upstream neighbour; otherwise from point i - 1, the flows shifted by EPS.
        auto balance = [&](auto&& flow, auto&& flowEps, const MomentumBalanceNames& n) {
            const bool dynamic = o.Dynamic();
            if (o.reverseFlow && dynamic)
                w.If(
                    n.reversibleDynamic.condition, Forward(m, m.F_(i)),
                    [&] { w.Equation(n.reversibleDynamic.forward, rate(), 0.001 * (flow(i - 1, i) + forces())); },
                    [&] { w.Equation(n.reversibleDynamic.reverse, rate(), 0.001 * (flow(i, i + 1) + forces())); });
            else if (o.reverseFlow)
                w.If(
                    n.reversibleSteady.condition, Forward(m, m.F_(i)),
                    [&] { w.Equation(n.reversibleSteady.forward, -(0.001 * (flow(i - 1, i) + forces()))); },
                    [&] { w.Equation(n.reversibleSteady.reverse, -(0.001 * (flow(i, i + 1) + forces()))); });
            else if (dynamic)
                w.Equation(n.dynamic, rate(), 0.001 * (flowEps(i - 1, i) + forces()));
            else
                w.Equation(n.steady, -(0.001 * (flowEps(i - 1, i) + forces())));
        };
        if (o.Homogeneous())
            balance(mixture, mixtureEps,
                    {.reversibleDynamic = {.condition = "EQL_If52", .forward = "Mom_bal_hom_dyn_fwd", .reverse = "Mom_bal_hom_dyn_rev"},
                     .reversibleSteady = {.condition = "EQL_If57", .forward = "Mom_bal_hom_ss_fwd", .reverse = "Mom_bal_hom_ss_rev"},
                     .dynamic = "Mom_bal_hom_dyn",
                     .steady = "Mom_bal_hom_ss"});
        else
            balance(phases, phasesEps,
                    {.reversibleDynamic = {.condition = "EQL_If54", .forward = "Mom_bal_sep_dyn_fwd", .reverse = "Mom_bal_sep_dyn_rev"},
                     .reversibleSteady = {.condition = "EQL_If59", .forward = "Mom_bal_sep_ss_fwd", .reverse = "Mom_bal_sep_ss_rev"},
                     .dynamic = "Mom_bal_sep_dyn",
                     .steady = "Mom_bal_sep_ss"});
    }
}

// The drop across an interior point, towards its downstream neighbour; the momentum holdup.
void PointDropsAndMomentum(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(21);
    for (auto i : Each(m.NPOINTS)) {
        if (o.reverseFlow)
            w.If(
                "EQL_If63", Forward(m, m.F_(i)), [&] { w.Equation("EQL_Eqn109", m.P_DROP_(i) + (m.P_(i + 1) - m.P_(i))); },
                [&] { w.Equation("EQL_Eqn110", m.P_DROP_(i) + (m.P_(i) - m.P_(i - 1))); });
        else
            w.Equation("EQL_Eqn111", m.P_DROP_(i) + (m.P_(i + 1) - m.P_(i)));
    }
    w.Group(22);
    for (auto i : Each(m.NPOINTS)) {
        if (o.Homogeneous())
            w.Equation("EQL_Eqn112", m.MOM_(i), 0.001 * (m.M_(i) * m.MW_(i) * m.VEL_(i)));
        else
            w.Equation("EQL_Eqn113", m.MOM_(i), 0.001 * (m.ML_(i) * m.MWL_(i) * m.VELL_(i) + m.MV_(i) * m.MWV_(i) * m.VELV_(i)));
    }
}

// The mass flow and the liquid's share of the volumetric flow without slip; the relative roughness.
void MassFlowsAndRoughness(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(23);
    if (o.Homogeneous()) {
        for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn114", m.FM_(i), m.F_(i) * m.MW_(i));
        switch (o.Form()) {
            case kestrel::pipe::PhaseForm::Vapour:
                for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn115", m.LAMBDA(i), 0);
                break;
            case kestrel::pipe::PhaseForm::Liquid:
                for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn116", -1.0 + m.LAMBDA(i));
                break;
            case kestrel::pipe::PhaseForm::Mixture:
                for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn117", m.LAMBDA(i), m.LF_(i) * m.RHO_(i) / m.RHOL_(i));
                break;
        }
    } else {
        for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn118", m.FM_(i), m.FL_(i) * m.MWL_(i) + m.FV_(i) * m.MWV_(i));
        for (auto i : Each(m.NRANGE))
            w.Equation("EQL_Eqn119", m.LAMBDA(i),
                       Abs(m.FL_(i)) / m.RHOL_(i) / (Abs(m.FL_(i)) / m.RHOL_(i) + Abs(m.FV_(i)) / m.RHOV_(i) + *m.EPS));
    }
    w.Group(24);
    for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn120", m.RELRUF_(i), *m.RUFF / m.DIAM_(i));
}

// The pipe-flow routine of each point: its liquid holdup and its friction coefficient; a separated
// pipe copies the coefficient through a call of its own.
void FrictionCoefficients(Walk& w, Pipe& m, const PipeInt2Options& o) {
    constexpr int kMomentumSite = 236810288;
    constexpr int kSeparatedMomentumSite = 236810416;
    constexpr int kCopySite = 236810544;
    w.Group(25);
    for (auto i : Each(m.NRANGE)) {
        auto momentum = [&](const char* name, int site, int flag) {
            w.Call<EQLProc_PPIPMOM>(
                name, site, flag,
                [&](auto& b) {
                    b.Argument(m.DIAM_(i));
                    b.Argument(m.DXL);
                    b.Argument(*m.EFF);
                    b.Argument(*m.ANGLE);
                    b.Argument(m.RELRUF_(i));
                    b.Argument(m.VEL_(i));
                    b.Argument(m.FM_(i));
                    b.Argument(m.XDOT_(i));
                    b.Argument(m.P_(i));
                    b.Argument(m.LAMBDA(i));
                    b.Argument(m.RHOML_(i));
                    b.Argument(m.RHOMV_(i));
                    b.Argument(m.SIGMA1_(i));
                    b.Argument(m.VISL_(i));
                    b.Argument(m.VISG_(i));
                    b.Argument(*m.HLDTYP);
                    b.Argument(*m.FRICTYP);
                    b.Argument(m.ML_FAC1_(i));
                    b.Argument(m.DP_CONST_(i));
                },
                0);
        };
        if (o.Homogeneous()) {
            momentum("EQL_Eqn121", kMomentumSite, 1);
        } else {
            momentum("EQL_Eqn122", kSeparatedMomentumSite, 0);
            w.Call<EQLProc_PCOPY1>(
                "EQL_Eqn123", kCopySite, 1,
                [&](auto& b) {
                    b.Argument(m.DP_CONST_(i));
                    b.Argument(m.DP_CONST_TORN_(i));
                },
                0);
        }
    }
}

// The friction, elevation and acceleration drops of each element: friction from the routine's
// coefficient, elevation from the weight along the inclination, acceleration from the change of the
// momentum flow across the point (the mixture's, or liquid and vapour).
void ElementDrops(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(26);
    const int n = kestrel::pipe::Intervals(m);
    const bool hom = o.Homogeneous();
    struct IncrementNames {
        const char* friction;
        const char* elevation;
    };
    auto frictionAndElevation = [&](int i, const IncrementNames& names) {
        w.Equation(names.friction, m.DP_FR_(i), m.DP_CONST_(i) * m.VEL_(i) * (Abs(m.VEL_(i)) + *m.EPS));
        w.Equation(names.elevation, m.DP_ELV_(i), m.RHOM_(i) * *m.UEC1 * (m.DX * Sin(*m.ANGLE)) / *m.UCF3);
    };
    if (o.reverseFlow) {
        for (auto i : Each(m.NRANGE)) {
            if (hom)
                frictionAndElevation(i, {.friction = "EQL_Eqn124", .elevation = "EQL_Eqn125"});
            else
                frictionAndElevation(i, {.friction = "EQL_Eqn134", .elevation = "EQL_Eqn135"});
        }
    } else {
        for (int i : Integers(kestrel::Range(0, n - 1))) {
            if (hom)
                frictionAndElevation(i, {.friction = "EQL_Eqn126", .elevation = "EQL_Eqn127"});
            else
                frictionAndElevation(i, {.friction = "EQL_Eqn136", .elevation = "EQL_Eqn137"});
        }
    }
    auto scale = [&](int i) { return m.AREA_(i) * *m.UCF3 * *m.UCF1; };
    auto inlet = [&](const char* name) {
        w.Equation(name, m.DP_ACC_(0) + (m.F_(0) + *m.EPS) * (m.MW_(0) * m.VEL_(0) - m.MW_(1) * m.VEL_(1)) / scale(0));
    };
    // The mixture's momentum-flow change from point a to point b across point i.
    auto mixture = [&](const char* name, int i, int a, int b) {
        w.Equation(name, m.DP_ACC_(i), (m.F_(b) * m.MW_(b) * m.VEL_(b) - m.F_(a) * m.MW_(a) * m.VEL_(a)) / scale(i));
    };
    auto phases = [&](const char* name, int i, int a, int b) {
        w.Equation(name, m.DP_ACC_(i),
                   (m.FV_(b) * m.MWV_(b) * m.VELV_(b) -
                    (m.FL_(a) * m.MWL_(a) * m.VELL_(a) - m.FL_(b) * m.MWL_(b) * m.VELL_(b) + m.FV_(a) * m.MWV_(a) * m.VELV_(a))) /
                       scale(i));
    };
    if (o.reverseFlow) {
        if (hom) {
            inlet("EQL_Eqn128");
            mixture("EQL_Eqn129", n, n - 1, n);
        } else {
            inlet("EQL_Eqn138");
            mixture("EQL_Eqn139", n, n - 1, n);
        }
        for (auto i : Each(m.NPOINTS)) {
            if (hom)
                w.If(
                    "EQL_If72", Forward(m, m.F_(i)), [&] { mixture("EQL_Eqn130", i, i - 1, i); },
                    [&] { mixture("EQL_Eqn131", i, i, i + 1); });
            else
                w.If(
                    "EQL_If75", Forward(m, m.F_(i)), [&] { phases("EQL_Eqn140", i, i - 1, i); },
                    [&] { phases("EQL_Eqn141", i, i, i + 1); });
        }
    } else {
        if (hom)
            inlet("EQL_Eqn132");
        else
            inlet("EQL_Eqn142");
        for (auto i : Each(m.NPOINTS)) {
            if (hom)
                mixture("EQL_Eqn133", i, i - 1, i);
            else
                phases("EQL_Eqn143", i, i - 1, i);
        }
    }
}

// ---- groups 27 to 31: drop totals, erosion, sonic limits, phase fractions and velocities ----

struct TotalNames {
    const char* acceleration;
    const char* friction;
    const char* elevation;
};

// The three totals as sums of the element increments of points first..last.
void Totals(Walk& w, Pipe& m, int first, int last, const TotalNames& n) {
    const auto points = Integers(kestrel::Range(first, last));
    w.Equation(n.acceleration, m.DPACC, Sigma(points, m.DP_ACC_));
    w.Equation(n.friction, m.DPFRC, Sigma(points, m.DP_FR_));
    w.Equation(n.elevation, m.DPELV, Sigma(points, m.DP_ELV_));
}

// Element 0 counts while the inlet flow runs forward, element NPTS while the outlet flow runs back.
void DropTotals(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(27);
    const int n = kestrel::pipe::Intervals(m);
    if (o.reverseFlow)
        w.If(
            "EQL_If77", Forward(m, m.F_(0)),
            [&] {
                w.If(
                    "EQL_If78", Forward(m, m.F_(n)),
                    [&] { Totals(w, m, 0, n - 1, {.acceleration = "EQL_Eqn144", .friction = "EQL_Eqn145", .elevation = "EQL_Eqn146"}); },
                    [&] { Totals(w, m, 0, n, {.acceleration = "EQL_Eqn147", .friction = "EQL_Eqn148", .elevation = "EQL_Eqn149"}); });
            },
            [&] {
                w.If(
                    "EQL_If79", Forward(m, m.F_(n)),
                    [&] { Totals(w, m, 1, n - 1, {.acceleration = "EQL_Eqn150", .friction = "EQL_Eqn151", .elevation = "EQL_Eqn152"}); },
                    [&] { Totals(w, m, 1, n, {.acceleration = "EQL_Eqn153", .friction = "EQL_Eqn154", .elevation = "EQL_Eqn155"}); });
            });
    else
        Totals(w, m, 0, n - 1, {.acceleration = "EQL_Eqn156", .friction = "EQL_Eqn157", .elevation = "EQL_Eqn158"});
    w.Group(28);
    for (auto i : Each(m.NPOINTS)) w.Equation("EQL_Eqn159", m.ERO_VEL_(i) * Sqrt(m.RHOM_(i)), *m.CERO_VEL);
}

// The sonic velocity at point p from its enthalpy, pressure, composition and molar weight.
void SonicVelocity(Walk& w, Pipe& m, const char* name, int site, int p, EQL_VarParam& sonic) {
    w.Call<EQLProc_PPSONICH>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(m.H_(p));
            b.Argument(m.P_(p));
            kestrel::common::VectorArgument(b, *m.ComponentList(), Row(m.Z_, p));
            b.Argument(m.MW_(p));
            b.Argument(m.UOM);
            b.Argument(sonic);
        },
        10, m.ComponentList());
}

// Past 0.99 of the sonic velocity a boundary's pressure rises by 100 times the excess times P_MAX.
void SonicLimits(Walk& w, Pipe& m, const PipeInt2Options& o) {
    constexpr int kInletSonicSite = 236813808;
    constexpr int kOutletSonicSite = 236813936;
    constexpr int kForwardOutletSonicSite = 236814576;
    w.Group(29);
    const int n = kestrel::pipe::Intervals(m);
    struct OutletLimitNames {
        const char* fraction;
        const char* pressure;
    };
    auto outletLimit = [&](const OutletLimitNames& names) {
        w.Equation(names.fraction, m.VELFRACOUT, m.VEL_(n) / m.SONIC_VEL_OUT);
        w.Equation(names.pressure, m.P_(n), m.OUT_P_P + 100 * ((-0.99 + Max(m.VELFRACOUT, 0.99)) * *m.P_MAX));
    };
    if (o.reverseFlow) {
        if (o.HoldupStates()) {
            SonicVelocity(w, m, "EQL_Eqn160", kInletSonicSite, 0, m.SONIC_VEL_IN);
            SonicVelocity(w, m, "EQL_Eqn161", kOutletSonicSite, n, m.SONIC_VEL_OUT);
            w.Equation("EQL_Eqn162", m.VELFRACIN + m.VEL_(0) / m.SONIC_VEL_IN);
            outletLimit({.fraction = "EQL_Eqn163", .pressure = "EQL_Eqn164"});
            w.Equation("EQL_Eqn165", m.P_(0) + (m.DPIN - (m.IN_F_P + 100 * ((-0.99 + Max(m.VELFRACIN, 0.99)) * *m.P_MAX))));
        } else {
            w.Equation("EQL_Eqn166", m.P_(n), m.OUT_P_P);
            w.Equation("EQL_Eqn167", m.P_(0) + (m.DPIN - m.IN_F_P));
        }
    } else {
        if (o.HoldupStates()) {
            if (!o.Polymer()) SonicVelocity(w, m, "EQL_Eqn168", kForwardOutletSonicSite, n, m.SONIC_VEL_OUT);
            outletLimit({.fraction = "EQL_Eqn169", .pressure = "EQL_Eqn170"});
        } else {
            w.Equation("EQL_Eqn171", m.P_(n), m.OUT_P_P);
        }
        w.Equation("EQL_Eqn172", m.P_(0) + (m.DPIN - m.IN_F_P));
    }
}

// A single-phase pipe's liquid volume fraction and vapour fraction; otherwise the liquid volume
// fraction from the liquid molar fraction and the densities.
void PhaseFractions(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(30);
    switch (o.Form()) {
        case kestrel::pipe::PhaseForm::Vapour:
            for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn173", m.LFVOL_(i), 0);
            for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn174", -1.0 + m.VF_(i));
            break;
        case kestrel::pipe::PhaseForm::Liquid:
            for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn175", -1.0 + m.LFVOL_(i));
            for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn176", m.VF_(i), 0);
            break;
        case kestrel::pipe::PhaseForm::Mixture:
            for (auto i : Each(m.NRANGE)) w.Equation("EQL_Eqn177", m.LFVOL_(i) * m.RHOL_(i), m.LF_(i) * m.RHO_(i));
            break;
    }
}

// The vapour's share of the mass flow, the mixture velocity, the phase flows and velocities: moving
// together in a homogeneous pipe; with a slip ratio otherwise, the phase flows blended with the molar
// split where a phase's volume fraction nearly vanishes.
void PhaseVelocities(Walk& w, Pipe& m, const PipeInt2Options& o) {
    w.Group(31);
    const bool liquid = o.phases == Phases::LiquidOnly || o.phases == Phases::LiquidFreeWater;
    const bool twoPhase =
        o.phases == Phases::VaporLiquid || o.phases == Phases::VaporLiquidFreeWater || o.phases == Phases::VaporLiquidLiquid;
    for (auto i : Each(m.NRANGE)) {
        if (o.Homogeneous()) {
            if (liquid)
                w.Equation("EQL_Eqn178", m.XDOT_(i), 0);
            else
                w.Equation("EQL_Eqn179", m.XDOT_(i), m.VF_(i) * m.MWV_(i) / m.MW_(i));
            w.Equation("EQL_Eqn180", m.F_(i) / *m.UCF1, m.VEL_(i) * m.AREA_(i) * m.RHO_(i));
            if (twoPhase) {
                w.Equation("EQL_Eqn181", m.FL_(i), m.LF_(i) * m.F_(i));
                w.Equation("EQL_Eqn182", m.FV_(i), m.VF_(i) * m.F_(i));
                w.Equation("EQL_Eqn183", m.VELL_(i), m.VEL_(i));
                w.Equation("EQL_Eqn184", m.VELV_(i), m.VEL_(i));
            }
            continue;
        }
        constexpr double kBlend = 99999.99999999999;  // 1 / 1e-05
        w.Equation("EQL_Eqn185", m.XDOT_(i), Abs(m.FV_(i)) * m.MWV_(i) / (Abs(m.FM_(i)) + *m.EPS));
        w.Equation("EQL_Eqn186", m.VELV_(i), m.SLIP_(i) * m.VELL_(i));
        w.Equation("EQL_Eqn187", m.VEL_(i), m.VELL_(i) * m.LFVOL_(i) + m.VELV_(i) * (1 - m.LFVOL_(i)));
        w.Equation("EQL_Eqn188", m.F_(i), m.FV_(i) + m.FL_(i));
        w.If(
            "EQL_If90", m.LFVOL_(i) < 1e-05,
            [&] {
                w.Equation("EQL_Eqn189", m.FL_(i),
                           kBlend * ((1e-05 - m.LFVOL_(i)) * m.F_(i) * m.LF_(i)) +
                               kBlend * (m.LFVOL_(i) * *m.UCF1 * (m.VELL_(i) * m.AREA_(i) * (m.RHOL_(i) * m.LFVOL_(i)))));
            },
            [&] { w.Equation("EQL_Eqn190", m.FL_(i), *m.UCF1 * m.VELL_(i) * (m.AREA_(i) * m.RHOL_(i) * m.LFVOL_(i))); });
        w.If(
            "EQL_If91", m.LFVOL_(i) > 0.99999,
            [&] {
                w.Equation("EQL_Eqn191", m.FV_(i),
                           kBlend * ((-0.99999 + m.LFVOL_(i)) * m.F_(i) * m.VF_(i)) +
                               kBlend * ((1 - m.LFVOL_(i)) * *m.UCF1 * (m.VELV_(i) * m.AREA_(i) * (m.RHOV_(i) * (1 - m.LFVOL_(i))))));
            },
            [&] { w.Equation("EQL_Eqn192", m.FV_(i), *m.UCF1 * m.VELV_(i) * (m.AREA_(i) * m.RHOV_(i) * (1 - m.LFVOL_(i)))); });
        w.Equation("EQL_Eqn193", m.SLIP_(i), Max(0, 1 + 10000 * (m.ML_FAC1_(i) - m.LFVOL_(i))));
    }
}

}  // namespace

namespace kestrel::pipe::int2 {

void EndMomentum(Walk& w, EQL_PIPE_INT2& m, const char* name, int a, int b, int at) {
    w.Equation(name, -(0.001 * ((m.F_(a) * m.MW_(a) * m.VEL_(a) - m.F_(b) * m.MW_(b) * m.VEL_(b)) / (m.AREA_(at) * *m.UCF3 * *m.UCF1) +
                                m.P_DROP_(at) - m.DP_ELV_(at) - m.DP_FR_(at))));
}

void EndStream(Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o, int p, decltype(EQL_PIPE_INT2::OUT_P_Z)& z, EQL_VarParam& h,
               const EndStreamNames& homogeneous, const EndStreamNames& separated) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    if (o.Homogeneous()) {
        for (auto c : Each(comps)) w.Equation(homogeneous.z, z(c), m.Z_(p, c));
        w.Equation(homogeneous.h, h, m.H_(p));
    } else {
        for (auto c : Each(comps))
            w.Equation(separated.z, z(c), (Abs(m.FV_(p)) * m.Y_(p, c) + Abs(m.FL_(p)) * m.X_(p, c)) / Abs(m.F_(p) + *m.EPS));
        w.Equation(separated.h, h, (Abs(m.FV_(p)) * m.HV_(p) + Abs(m.FL_(p)) * m.HL_(p)) / Abs(m.F_(p) + *m.EPS));
    }
}

}  // namespace kestrel::pipe::int2

void EQL_PIPE_INT2::Equations(Walk& w) {
    kestrel::pipe::Intervals(*this);
    const PipeInt2Options o = PipeInt2Options::Of(*this);
    Geometry(w, *this, o);
    EndFlowAndTotalDrop(w, *this, o);
    InletLinks(w, *this, o);
    StagedStart(w, *this, o);
    ComponentBalances(w, *this, o);
    ComponentHoldups(w, *this);
    PhaseVolumes(w, *this, o);
    EnergyBalances(w, *this, o);
    EnergyHoldups(w, *this, o);
    WallBalances(w, *this, o);
    Duties(w, *this, o);
    MomentumBalances(w, *this, o);
    PointDropsAndMomentum(w, *this, o);
    MassFlowsAndRoughness(w, *this, o);
    FrictionCoefficients(w, *this, o);
    ElementDrops(w, *this, o);
    DropTotals(w, *this, o);
    SonicLimits(w, *this, o);
    PhaseFractions(w, *this, o);
    PhaseVelocities(w, *this, o);
    PropertyTiesAndMixture(w, *this, o);
    SurfaceTensionAndReynolds(w, *this, o);
    OutletClosure(w, *this, o);
    PolymerAttributes(w, *this, o);
}
