// The reflux drum's assignments and equations.
//
// Assignments: the defaults of the flowsheet globals (1 to 29), the two index sets of the property
// sub-models from the valid phases as they stand on entry (30, 31), the drum's own statements (32
// to 72), and the index sets again from the valid phases as the statements leave them.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1      component and energy balances of the holdup (the outlets' forms chosen by total reflux
//          and the phases)
//   2-5    the holdup's sum, its composition, its internal energy and the drum's pressure
//   6-25   the links of the property sub-model that exists, each in a group of its own
//   26-27  the outlets' compositions, enthalpies, temperatures and volumes
//   28     the liquid holdup and, with free water, the mixture of the two liquids
//   29-31  the liquid volumes below the levels, the draws and overflows of the outlets
//   32-35  the liquid head and the outlets' pressures
//   36     a heat outlet that is not connected carries nothing while heat comes in
//   37     heat lost to the environment
#include "models/column/refluxdrum.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/column/parts/drum_parts.h"
#include "models/common/heat_duty.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::YesNo;
namespace col = kestrel::column;

namespace {

using Drum = EQL_REFLUXDRUM;

// The options the assignments and the equations branch on, read as they stand. The drum holds one
// liquid ("Vapor-Liquid"), a liquid with free water ("Vapor-Liquid-FreeWater"), or (a text that
// names neither) takes the two-liquid forms without the free-water sub-model and draw.
struct Selection {
    kestrel::Phases phases;  // "VALIDPHASES"
    bool distillate;         // "TOTALREFLUX" is "No"
    YesNo equipmentHeat;     // "EQHEATCAP"
    YesNo liquidHead;        // "LIQUIDHEAD"
    YesNo environmentHeat;   // "ENVHTTRANS"
    common::Heads heads;     // "H_TYPE"

    static Selection Of(Drum& m) {
        return {.phases = kestrel::ChoosePhases(m.VALIDPHASES),
                .distillate = kestrel::ChooseYesNo(m.TOTALREFLUX) == YesNo::No,
                .equipmentHeat = kestrel::ChooseYesNo(m.EQHEATCAP),
                .liquidHead = kestrel::ChooseYesNo(m.LIQUIDHEAD),
                .environmentHeat = kestrel::ChooseYesNo(m.ENVHTTRANS),
                .heads = common::ChooseHeads(m.H_TYPE)};
    }
    bool OneLiquid() const { return phases == kestrel::Phases::VaporLiquid; }
    bool FreeWater() const { return phases == kestrel::Phases::VaporLiquidFreeWater; }
};

// ---- assignments ----

void InitialiseIndexSets(const Assignments& assign, Drum& m, int pass) {
    const Selection now = Selection::Of(m);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_PLIQ_SET1, EQL_IntSetValue(1, now.OneLiquid() ? 1 : 0), 30, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_PLW_SET1, EQL_IntSetValue(1, now.FreeWater() ? 1 : 0), 31, pass);
}

void Statements(const Assignments& assign, Drum& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 32);
    assign(m.DEL_VL1, (*m.DEL_VL).Real(), 33);
    assign(m.DEL_VL2, (*m.DEL_VL).Real(), 34);
    assign(m.ORIENTATION, "Vertical", 35);
    assign(m.H_TYPE, "Flat", 36);
    assign(m.LIQUIDHEAD.VALUE(), "No", 37);
    assign(m.ONEDUM, 1, 38);
    assign(m.ENVHTTRANS, "No", 39);
    assign(m.VALIDPHASES, "Vapor-Liquid", 40);
    assign(m.EQHEATCAP, "No", 41);
    assign(m.TOTALREFLUX, "Yes", 42);
    assign(m.REFLUX_OVER, 0.0, 43);
    assign(m.LD_OVER, 0.0, 44);
    assign(m.WD_OVER, 0.0, 45);
    assign(m.E.SPEC(), Initial, 46);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 47, .lower = 48});
    assign(m.PHEAD, 0.0, 49);
    assign(m.PHEAD.LOWER(), 0, 50);
    assign(m.VESHEAD.SPEC(), Fixed, 51);
    assign(m.VESHEAD.VALUE(), 0, 52);
    assign(m.V.SPEC(), Fixed, 53);
    assign(m.QR, 0.0, 54);
    assign(m.QR.SPEC(), Fixed, 55);
    assign(m.HEATCP.SPEC(), Fixed, 56);
    assign(m.FL_MED.SPEC(), Fixed, 57);
    assign(m.STAGEAREA.SPEC(), Fixed, 58);
    assign(m.DIAM.SPEC(), Fixed, 59);
    assign(m.HT.SPEC(), Fixed, 60);
    for (const char* c : Each(comps)) assign(m.MC(c).SPEC(), Initial, 61);
    kestrel::EqualFractions(assign, m.X, comps, 62);
    kestrel::EqualFractions(assign, m.X1, comps, 63);
    kestrel::EqualFractions(assign, m.X2, comps, 64);
    assign(m.EQUIPMASS.SPEC(), Fixed, 65);
    assign(m.EQUIPMASS, 0.0, 66);
    assign(m.EQUIPCP.SPEC(), Fixed, 67);
    assign(m.EQUIPCP, 0.5, 68);
    assign(m.QENV, 0.0, 69);
    assign(m.UENV.SPEC(), Fixed, 70);
    assign(m.UENV, 0.0005, 71);
    if (common::HeatOnlyEnters(m.IN_HS, m.OUT_HS)) assign(m.QR.SPEC(), Free, 72);
}

// ---- equations ----

constexpr int kLiquidVolumeSite = 153646864;
constexpr int kRefluxDrawSite = 153646992;
constexpr int kLiquidsVolumeSite = 153647120;
constexpr int kWaterVolumeSite = 153647248;
constexpr int kRefluxLiquid1DrawSite = 153647376;
constexpr int kDistillateDrawSite = 153647696;
constexpr int kDistillateLiquid1DrawSite = 153647824;
constexpr int kWaterDrawSite = 153648016;

// Block 1: what leaves (each outlet's flow and overflow at its liquid's composition or enthalpy)
// and what accumulates balances what enters; QENV leaves to the environment.
void Balances(Walk& w, Drum& m, const Selection& now) {
    w.Group(1);
    auto& reflux = m.OUT_REFLUX;
    auto& ld = m.OUT_LD;
    auto& wd = m.OUT_WD;
    auto& in = m.IN_LIQ;
    auto scale = 3600 / m.TIMESCALER;
    EQL_STRINGSET& comps = *m.ComponentList();
    if (now.distillate && now.OneLiquid()) {
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn1", m.REFLUX_OVER * m.X(c) + m.LD_OVER * m.X(c) +
                                       (m.MC(c).DERIVATIVE() * scale + (reflux.F * m.X(c) + (ld.F * m.X(c) - in.F * in.Z(c)))));
        w.Equation("EQL_Eqn2", reflux.F * reflux.H + m.REFLUX_OVER * reflux.H +
                                   (m.LD_OVER * ld.H + m.E.DERIVATIVE() * scale + (ld.F * ld.H + (m.QENV - in.F * in.H))));
    } else if (now.distillate) {
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn3", reflux.F * m.X1(c) + m.REFLUX_OVER * m.X1(c) +
                                       (m.LD_OVER * m.X1(c) + m.WD_OVER * m.X2(c) +
                                        (m.MC(c).DERIVATIVE() * scale + (wd.F * m.X2(c) + (ld.F * m.X1(c) - in.F * in.Z(c))))));
        w.Equation("EQL_Eqn4", wd.F * wd.H + reflux.F * reflux.H +
                                   (m.REFLUX_OVER * reflux.H + m.LD_OVER * ld.H +
                                    (m.WD_OVER * wd.H + m.E.DERIVATIVE() * scale + (ld.F * ld.H + (m.QENV - in.F * in.H)))));
    } else if (now.OneLiquid()) {
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn5", m.MC(c).DERIVATIVE() * scale + (m.REFLUX_OVER * m.X(c) + (reflux.F * m.X(c) - in.F * in.Z(c))));
        w.Equation("EQL_Eqn6", m.REFLUX_OVER * reflux.H + m.E.DERIVATIVE() * scale + (reflux.F * reflux.H + (m.QENV - in.F * in.H)));
    } else {
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn7", m.REFLUX_OVER * m.X1(c) + m.WD_OVER * m.X2(c) +
                                       (m.MC(c).DERIVATIVE() * scale + (reflux.F * m.X1(c) + (wd.F * m.X2(c) - in.F * in.Z(c)))));
        w.Equation("EQL_Eqn8", reflux.F * reflux.H + m.REFLUX_OVER * reflux.H +
                                   (m.WD_OVER * wd.H + m.E.DERIVATIVE() * scale + (wd.F * wd.H + (m.QENV - in.F * in.H))));
    }
}

// Block 2: the holdup, its composition, its internal energy (with the equipment's sensible heat
// when asked) and the drum at the inlet's pressure.
void Holdup(Walk& w, Drum& m, const Selection& now) {
    EQL_STRINGSET& comps = *m.ComponentList();
    w.Group(2);
    w.Equation("EQL_Eqn9", m.ML, Sigma(comps, m.MC));
    w.Group(3);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn10", m.MC(c), m.X(c) * m.ML);
    w.Group(4);
    if (now.equipmentHeat == YesNo::No)
        w.Equation("EQL_Eqn11", m.E + (*m.UCF13 * m.P * m.VL - m.ML * m.HL));
    else
        w.Equation("EQL_Eqn12", m.E, m.ML * m.HL - *m.UCF13 * m.P * m.VL + m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18);
    w.Group(5);
    w.Equation("EQL_Eqn13", m.P, m.IN_LIQ.P);
}

// Block 3: the sub-model's state is the drum's; its properties are the drum's liquid's.
void PropertyLinks(Walk& w, Drum& m, const Selection& now) {
    kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, now.OneLiquid(), [&](EQL_PROPS_LIQUID& s) {
        Tie tie(w, s, m);
        tie(6, "EQL_Eqn14", s.T, m.T);
        tie(7, "EQL_Eqn15", s.P, m.P);
        tie.Each(8, "EQL_Eqn16", s.Z, m.X);
        tie(9, "EQL_Eqn17", s.HL, m.HL);
        tie(10, "EQL_Eqn18", s.RHOL, m.RHOL);
        tie(11, "EQL_Eqn19", s.MWL, m.MWL);
        tie(12, "EQL_Eqn20", s.RHOML, m.RHOML);
    });
    kestrel::WithElement1(m.PLW, m.EQL_PLW_SET1, now.FreeWater(), [&](EQL_PROPS_LWE& s) {
        Tie tie(w, s, m);
        tie(13, "EQL_Eqn21", s.T, m.T);
        tie(14, "EQL_Eqn22", s.P, m.P);
        tie.Each(15, "EQL_Eqn23", s.Z, m.X);
        tie.Each(16, "EQL_Eqn24", s.X1, m.X1);
        tie.Each(17, "EQL_Eqn25", s.X2, m.X2);
        tie(18, "EQL_Eqn26", s.MWL1, m.MWL1);
        tie(19, "EQL_Eqn27", s.MWL2, m.MWL2);
        tie(20, "EQL_Eqn28", s.LF1, m.LF1);
        tie(21, "EQL_Eqn29", s.LF2, m.LF2);
        tie(22, "EQL_Eqn30", s.HL1, m.HL1);
        tie(23, "EQL_Eqn31", s.HL2, m.HL2);
        tie(24, "EQL_Eqn32", s.RHOL1, m.RHOL1);
        tie(25, "EQL_Eqn33", s.RHOL2, m.RHOL2);
    });
}

// Block 4: an outlet carries its liquid at the drum's temperature.
struct OutletNames {
    const char* z;  // per component
    const char* h;
    const char* t;
    const char* v;
};

template <class Fractions>
void Outlet(Walk& w, Drum& m, const OutletNames& n, EQL_MATERIALPORT& port, Fractions& x, EQL_VarParam& h, EQL_VarParam& rho) {
    for (auto c : Intersect(*port.ComponentList(), *m.ComponentList())) w.Equation(n.z, port.Z(c), x(c));
    w.Equation(n.h, port.H, h);
    w.Equation(n.t, port.T, m.T);
    w.Equation(n.v, 1.0, port.V * rho);
}

void Outlets(Walk& w, Drum& m, const Selection& now) {
    w.Group(26);
    if (now.distillate) {
        if (now.OneLiquid())
            Outlet(w, m, {.z = "EQL_Eqn34", .h = "EQL_Eqn35", .t = "EQL_Eqn36", .v = "EQL_Eqn37"}, m.OUT_LD, m.X, m.HL, m.RHOL);
        else
            Outlet(w, m, {.z = "EQL_Eqn38", .h = "EQL_Eqn39", .t = "EQL_Eqn40", .v = "EQL_Eqn41"}, m.OUT_LD, m.X1, m.HL1, m.RHOL1);
    }
    w.Group(27);
    if (now.OneLiquid()) {
        Outlet(w, m, {.z = "EQL_Eqn42", .h = "EQL_Eqn43", .t = "EQL_Eqn44", .v = "EQL_Eqn45"}, m.OUT_REFLUX, m.X, m.HL, m.RHOL);
    } else {
        Outlet(w, m, {.z = "EQL_Eqn46", .h = "EQL_Eqn47", .t = "EQL_Eqn48", .v = "EQL_Eqn49"}, m.OUT_REFLUX, m.X1, m.HL1, m.RHOL1);
        Outlet(w, m, {.z = "EQL_Eqn50", .h = "EQL_Eqn51", .t = "EQL_Eqn52", .v = "EQL_Eqn53"}, m.OUT_WD, m.X2, m.HL2, m.RHOL2);
    }
}

// Block 5: the holdup's volume; two liquids hold their shares of it and mix into the liquid.
void Liquid(Walk& w, Drum& m, const Selection& now) {
    w.Group(28);
    if (now.OneLiquid()) {
        w.Equation("EQL_Eqn54", m.ML, m.VL * m.RHOL);
        return;
    }
    w.Equation("EQL_Eqn55", m.ML1, m.LF1 * m.ML);
    w.Equation("EQL_Eqn56", m.ML2, m.LF2 * m.ML);
    w.Equation("EQL_Eqn57", m.ML1, m.VL1 * m.RHOL1);
    w.Equation("EQL_Eqn58", m.ML2, m.VL2 * m.RHOL2);
    w.Equation("EQL_Eqn59", m.MWL, m.LF1 * m.MWL1 + m.LF2 * m.MWL2);
    w.Equation("EQL_Eqn60", 1.0, m.RHOL * (m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2));
    w.Equation("EQL_Eqn61", m.RHOML, m.RHOL * m.MWL);
    w.Equation("EQL_Eqn62", m.HL, m.LF1 * m.HL1 + m.LF2 * m.HL2);
    w.Equation("EQL_Eqn63", m.VL, m.VL1 + m.VL2);
}

// Block 6: the volumes below the levels, and each outlet's draw fraction and overflow against the
// liquid it draws. With two liquids the second lies at the bottom: the whole liquid stands at the
// level LEVEL = LEVELL1 + LEVELL2, the second liquid at LEVELL2, and the first holds the volume
// between (VL1 = VL - VL2 above), which the geometry of a horizontal vessel or of heads does not
// give as the volume below LEVELL1.
void LevelsAndDraws(Walk& w, Drum& m, const Selection& now) {
    const common::Vessel vessel = common::Vessel::Of(m);
    w.Group(29);
    if (now.OneLiquid()) {
        common::LiquidVolume(w, vessel, "EQL_Eqn64", kLiquidVolumeSite, m.LEVEL, m.VL);
        common::LiquidDraw(w, common::DrawRange::Of(m), "EQL_Eqn65", kRefluxDrawSite, m.VL, m.OUT_REFLUX.FRAC, m.REFLUX_OVER);
    } else {
        common::LiquidVolume(w, vessel, "EQL_Eqn66", kLiquidsVolumeSite, m.LEVEL, m.VL);
        common::LiquidVolume(w, vessel, "EQL_Eqn67", kWaterVolumeSite, m.LEVELL2, m.VL2);
        common::LiquidOfTwoDraw(w, "EQL_Eqn68", kRefluxLiquid1DrawSite, 1.0, m.VL1, m.VL2, *m.F_MAX, m.V, m.DEL_VL1, *m.DEL_VU,
                                m.OUT_REFLUX.FRAC, m.REFLUX_OVER);
        w.Equation("EQL_Eqn69", m.LEVEL, m.LEVELL1 + m.LEVELL2);
    }
    w.Group(30);
    if (now.distillate) {
        if (now.OneLiquid())
            common::LiquidDraw(w, common::DrawRange::Of(m), "EQL_Eqn70", kDistillateDrawSite, m.VL, m.OUT_LD.FRAC, m.LD_OVER);
        else
            common::LiquidOfTwoDraw(w, "EQL_Eqn71", kDistillateLiquid1DrawSite, 1.0, m.VL1, m.VL2, *m.F_MAX, m.V, m.DEL_VL1, *m.DEL_VU,
                                    m.OUT_LD.FRAC, m.LD_OVER);
    }
    w.Group(31);
    if (now.FreeWater())
        common::LiquidOfTwoDraw(w, "EQL_Eqn72", kWaterDrawSite, 1.0, m.VL2, m.VL1, *m.F_MAX, m.V, m.DEL_VL2, *m.DEL_VU, m.OUT_WD.FRAC,
                                m.WD_OVER);
}

// Block 7: the outlets leave at the drum's pressure plus the liquid's head, when asked for.
void Pressures(Walk& w, Drum& m, const Selection& now) {
    w.Group(32);
    if (now.liquidHead == YesNo::Yes)
        common::HydrostaticHead(w, m, "EQL_Eqn73", m.PHEAD, m.RHOML, m.VESHEAD, m.LEVEL);
    else
        w.Equation("EQL_Eqn74", m.PHEAD);
    w.Group(33);
    w.Equation("EQL_Eqn75", m.OUT_REFLUX.P, m.P + m.PHEAD);
    w.Group(34);
    if (now.distillate) w.Equation("EQL_Eqn76", m.OUT_LD.P, m.P + m.PHEAD);
    w.Group(35);
    if (now.FreeWater()) w.Equation("EQL_Eqn77", m.OUT_WD.P, m.P + m.PHEAD);
}

// Blocks 8 and 9: the heat outlet, and the wall's heat loss to the surroundings at TAMB.
void Heat(Walk& w, Drum& m, const Selection& now) {
    w.Group(36);
    common::HeatPortClosure(w, m.IN_HS, m.OUT_HS, "EQL_Eqn78");
    w.Group(37);
    if (now.environmentHeat != YesNo::Yes) {
        w.Equation("EQL_Eqn84", m.QENV);
        return;
    }
    col::WallArea(w, m, now.heads, {.flat = "EQL_Eqn80", .elliptical = "EQL_Eqn81", .hemispherical = "EQL_Eqn82"}, m.AENV);
    w.Equation("EQL_Eqn83", m.QENV, m.UENV * m.AENV * (*m.UCF6 * (m.T - *m.TAMB)));
}

}  // namespace

int EQL_REFLUXDRUM::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::StatementsBetweenSets(assign, *this, InitialiseIndexSets, Statements);
    return status;
}

void EQL_REFLUXDRUM::Equations(Walk& w) {
    const Selection now = Selection::Of(*this);
    Balances(w, *this, now);
    Holdup(w, *this, now);
    PropertyLinks(w, *this, now);
    Outlets(w, *this, now);
    Liquid(w, *this, now);
    LevelsAndDraws(w, *this, now);
    Pressures(w, *this, now);
    Heat(w, *this, now);
}

KESTREL_GENERATED_DEFINITIONS(EQL_REFLUXDRUM, EQL_GENERICMODEL, "Model REFLUXDRUM\tV8.0")
KESTREL_EXPORT_TYPE(REFLUXDRUM, EQL_REFLUXDRUM)
KESTREL_HOLDERS(EQL_REFLUXDRUM)
