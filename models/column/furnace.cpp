// The feed furnace's assignments and equations.
//
// Assignments: the defaults of the flowsheet globals (1 to 9), the two index sets of the flash
// sub-models initialised from the options as they stand on entry (10, 11), the furnace's own
// statements (12 to 27), and the index sets again from the options as the statements leave them.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1-8    the links of the flash that exists to the furnace's own variables
//   9-11   the feeds mixed: composition, vapour flow, enthalpy balance with the actual duty
//   12-17  the vapour product at the heater's state        18-25  the liquid product and the phases mixed
//   26     the actual duty through its routine              27     a pressure-driven furnace's flow and pressure
#include "models/column/furnace.h"

#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/common/limited_duty.h"
#include "models/common/phases.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;

namespace {

using Furnace = EQL_FURNACE;

// The flash the valid-phases option selects, as it stands; any other phase set has none.
struct Selection {
    Phases phases;
    static Selection Of(Furnace& m) { return {.phases = kestrel::ChoosePhases(m.VALIDPHASES)}; }
    bool TwoPhase() const { return phases == Phases::VaporLiquid; }
    bool TwoPhaseAndWater() const { return phases == Phases::VaporLiquidFreeWater; }
};

// ---- assignments ----

void InitialiseIndexSets(const Assignments& assign, Furnace& m, int pass) {
    const Selection now = Selection::Of(m);
    const struct {
        EQL_INTEGERSET& set;
        bool selected;
        int statement;
    } sets[] = {{.set = m.EQL_PFLASH2_SET1, .selected = now.TwoPhase(), .statement = 10},
                {.set = m.EQL_PFLASH2W_SET1, .selected = now.TwoPhaseAndWater(), .statement = 11}};
    for (const auto& s : sets) kestrel::InitialiseIndexSet(assign, m, s.set, EQL_IntSetValue(1, s.selected ? 1 : 0), s.statement, pass);
}

void Statements(const Assignments& assign, Furnace& m) {
    EQL_STRINGSET& comps = *m.ComponentList();
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 12);
    assign(m.VALIDPHASES, "Vapor-Liquid", 13);
    assign(m.C0.SPEC(), Fixed, 14);
    assign(m.P_DROP, 0.0, 15);
    assign(m.EFFTYPE, "Vaporization", 16);
    assign(m.P_DROPR, 0.0, 17);
    assign(m.P_DROPR.SPEC(), Fixed, 18);
    assign(m.QR, 0.0, 19);
    assign(m.QR.SPEC(), Fixed, 20);
    // Every component starts with the same share, 1 / NC.
    const struct {
        EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& fractions;
        int statement;
    } equalShares[] = {{m.Z, 21}, {m.X, 22}, {m.X1, 23}, {m.X2, 24}, {m.Y, 25}};
    for (const auto& e : equalShares) kestrel::EqualFractions(assign, e.fractions, comps, e.statement);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 26, .lower = 27});
}

// ---- equations ----

constexpr int kDutySite = 145001496;
constexpr int kPressureDropSite = 145001880;

// The total feed flow.
auto TotalFeedFlow(Furnace& m) {
    return Sigma(
        m.IN_F, [&m](const char* s) -> auto& { return m.IN_F(s).F; });
}

// The statements on a flash stand where the option selects it, for its element 1 when the
// assignments provided it.
void FlashLinks(Walk& w, Furnace& m, const Selection& now) {
    kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, now.TwoPhase(), [&](EQL_PROPS_FLASH2_EXT& f) {
        Tie tie(w, f, m);
        tie(1, "EQL_Eqn1", f.MWL, m.MWL);
        tie(2, "EQL_Eqn2", f.RHOL, m.RHOL);
        tie.Each(3, "EQL_Eqn3", f.Z, m.Z);
    });
    kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, now.TwoPhaseAndWater(), [&](EQL_PROPS_FLASH2W_EXT& f) {
        Tie tie(w, f, m);
        tie.Each(4, "EQL_Eqn4", f.Z, m.Z);
        tie(5, "EQL_Eqn5", f.MWL1, m.MWL1);
        tie(6, "EQL_Eqn6", f.MWL2, m.MWL2);
        tie(7, "EQL_Eqn7", f.RHOL1, m.RHOL1);
        tie(8, "EQL_Eqn8", f.RHOL2, m.RHOL2);
    });
}

// The feeds mixed into the flash, and the enthalpy balance over the furnace: EPS added to every
// flow keeps the balance's enthalpies defined without flow.
void Mixing(Walk& w, Furnace& m) {
    auto& feeds = m.IN_F;
    auto& eps = *m.EPS;
    w.Group(9);
    for (auto c : Each(*m.ComponentList()))
        w.Equation("EQL_Eqn9", m.Z(c) * TotalFeedFlow(m),
                   Sigma(Intersect(feeds, feeds), [&feeds, c](const char* s) { return feeds(s).F * feeds(s).Z(c); }));
    w.Group(10);
    w.Equation("EQL_Eqn10", m.OUT_VAP.F, m.VF * TotalFeedFlow(m));
    w.Group(11);
    w.Equation("EQL_Eqn11", (m.OUT_VAP.F + eps) * m.OUT_VAP.H + (m.OUT_LIQ.F + eps) * m.OUT_LIQ.H,
               Sigma(Intersect(feeds, feeds), [&feeds, &eps](const char* s) { return (feeds(s).F + eps) * feeds(s).H; }) + m.Q);
}

void VapourProduct(Walk& w, Furnace& m) {
    w.Group(12);
    for (auto c : Intersect(*m.OUT_VAP.ComponentList(), *m.ComponentList())) w.Equation("EQL_Eqn12", m.OUT_VAP.Z(c), m.Y(c));
    w.Group(13);
    w.Equation("EQL_Eqn13", m.OUT_VAP.T, m.T);
    w.Group(14);
    w.Equation("EQL_Eqn14", m.OUT_VAP.P, m.P);
    w.Group(15);
    w.Equation("EQL_Eqn15", m.OUT_VAP.H, m.HV);
    w.Group(16);
    w.Equation("EQL_Eqn16", -1.0 + m.OUT_VAP.FRAC);
    w.Group(17);
    w.Equation("EQL_Eqn17", m.OUT_VAP.V, 1.0 / m.RHOV);
}

// The liquid product; with free water its properties are the two liquids mixed by the first
// liquid's share BETA, kept finite (BETA = 1) without liquid.
void LiquidProduct(Walk& w, Furnace& m, const Selection& now) {
    w.Group(18);
    if (now.TwoPhase()) {
        w.Equation("EQL_Eqn18", m.OUT_LIQ.F, m.LF * TotalFeedFlow(m));
    } else if (now.TwoPhaseAndWater()) {
        w.Equation("EQL_Eqn19", m.OUT_LIQ.F, (m.LF1 + m.LF2) * TotalFeedFlow(m));
    }
    w.Group(19);
    w.Equation("EQL_Eqn20", m.OUT_LIQ.T, m.T);
    w.Group(20);
    w.Equation("EQL_Eqn21", m.OUT_LIQ.P, m.P);
    w.Group(21);
    if (now.TwoPhase()) {
        w.Equation("EQL_Eqn22", m.MW, m.VF * m.MWV + m.LF * m.MWL);
        w.Equation("EQL_Eqn23", 1.0, m.RHO * (m.LF / m.RHOL + m.VF / m.RHOV));
    } else if (now.TwoPhaseAndWater()) {
        w.Equation("EQL_Eqn24", m.BETA + (-1.0 + m.LF2 / (1e-10 + (m.LF1 + m.LF2))));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn25", m.X(c), m.BETA * m.X1(c) + (1 - m.BETA) * m.X2(c));
        w.Equation("EQL_Eqn26", m.HL, m.BETA * m.HL1 + (1 - m.BETA) * m.HL2);
        w.Equation("EQL_Eqn27", 1.0, m.RHOL * (m.BETA / m.RHOL1 + (1 - m.BETA) / m.RHOL2));
        w.Equation("EQL_Eqn28", m.MWL, m.BETA * m.MWL1 + (1 - m.BETA) * m.MWL2);
        w.Equation("EQL_Eqn29", m.MW, m.VF * m.MWV + m.LF1 * m.MWL1 + m.LF2 * m.MWL2);
    }
    w.Group(22);
    for (auto c : Intersect(*m.OUT_LIQ.ComponentList(), *m.ComponentList())) w.Equation("EQL_Eqn30", m.OUT_LIQ.Z(c), m.X(c));
    w.Group(23);
    w.Equation("EQL_Eqn31", m.OUT_LIQ.H, m.HL);
    w.Group(24);
    w.Equation("EQL_Eqn32", -1.0 + m.OUT_LIQ.FRAC);
    w.Group(25);
    w.Equation("EQL_Eqn33", m.OUT_LIQ.V, 1.0 / m.RHOL);
}

// Pressure driven: the heater's pressure is the highest feed pressure less the drop, and the drop,
// held within the flowsheet's limits, follows the flow through the coefficient C0.
void PressureDriven(Walk& w, Furnace& m) {
    w.Group(27);
    if (!m.PDRIVEN.Logical()) return;
    w.Equation("EQL_Eqn35", m.F, TotalFeedFlow(m));
    w.Equation("EQL_Eqn36",
               MaxList(
                   m.IN_F, [&m](const char* s) -> auto& { return m.IN_F(s).P; }),
               m.PIN);
    w.Equation("EQL_Eqn37", m.P_DROP + (m.P - m.PIN));
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn38", kPressureDropSite, 0,
        [&](auto& b) {
            b.Argument(m.P_DROP);
            b.Argument(*m.DPMIN);
            b.Argument(*m.DPMAX);
            b.Argument(m.P_DROPC);
        },
        0);
    w.Equation("EQL_Eqn39", m.P_DROPC * m.RHO, m.C0 * m.MW * ((m.F + *m.EPS) * m.F));
}

}  // namespace

int EQL_FURNACE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::StatementsBetweenSets(assign, *this, InitialiseIndexSets, Statements);
    return status;
}

void EQL_FURNACE::Equations(Walk& w) {
    const Selection now = Selection::Of(*this);
    FlashLinks(w, *this, now);
    Mixing(w, *this);
    VapourProduct(w, *this);
    LiquidProduct(w, *this, now);
    w.Group(26);
    kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(*this), "EQL_Eqn34", kDutySite, Q);
    PressureDriven(w, *this);
}

KESTREL_GENERATED_DEFINITIONS(EQL_FURNACE, EQL_GENERICMODEL, "Model FURNACE\tV8.0")
KESTREL_EXPORT_TYPE(FURNACE, EQL_FURNACE)
KESTREL_HOLDERS(EQL_FURNACE)
