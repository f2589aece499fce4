// The decanter's assignments and equations.
//
// Assignments: the defaults of the flowsheet globals (1 to 13), the two index sets of the property
// sub-models from the valid phases as they stand on entry (14, 15), the decanter's own statements
// (16 to 48), and the index sets again from the valid phases as the statements leave them.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1-26   the links of the property sub-model that exists, each in the group of its own number
//   27-40  the holdup's sum, the component and energy balances, the liquids' densities, holdups
//          and volumes, the energy holdup and the vessel's pressure
//   41     the liquids' heads
//   42     the combined draw of the first return stream of both liquids, when connected
//   43-44  each return stream's draw of liquid 1, then of liquid 2
//   45-49  the vessel's volume, the liquid volumes below the levels, the duty and the pressure drop
#include "models/column/decanterqev.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/column/parts/drum_parts.h"
#include "models/common/heater_outlets.h"
#include "models/common/limited_duty.h"
#include "models/common/yes_no.h"
#include "procedures/specification.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::YesNo;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_VALIDDECPHASETYPE_DECANTERQEV)

namespace {

using Decanter = EQL_DECANTERQEV;

// The two liquids' property sub-model: two liquid phases, or a liquid and free water.
using Liquids = kestrel::column::DecanterLiquids;

// The options the assignments and the equations branch on, read as they stand.
struct Selection {
    Liquids liquids;
    YesNo liquidHead;  // "LIQUIDHEAD"

    static Selection Of(Decanter& m) {
        return {.liquids = kestrel::Choose(m.VALIDPHASES, EQL_VALIDDECPHASETYPE_DECANTERQEV::kTexts, Liquids::Other),
                .liquidHead = kestrel::ChooseYesNo(m.LIQUIDHEAD)};
    }
};

// ---- assignments ----

void InitialiseIndexSets(const Assignments& assign, Decanter& m, int pass) {
    const Liquids liquids = Selection::Of(m).liquids;
    kestrel::InitialiseIndexSet(assign, m, m.EQL_PLLE_SET1, EQL_IntSetValue(1, liquids == Liquids::Two ? 1 : 0), 14, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_PLWE_SET1, EQL_IntSetValue(1, liquids == Liquids::WithFreeWater ? 1 : 0), 15, pass);
}

void Statements(const Assignments& assign, Decanter& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 16);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 17);
    assign(m.MAXRET, 2, 18);
    assign(m.SMAXRET, kestrel::Range(1, kestrel::CountWithin(m.MAXRET, "the number of return stages")), 19);
    assign(m.DEL_VL1, (*m.DEL_VL).Real(), 20);
    assign(m.DEL_VL2, (*m.DEL_VL).Real(), 21);
    assign(m.ORIENTATION, "Vertical", 22);
    assign(m.H_TYPE, "Elliptical", 23);
    assign(m.LIQUIDHEAD, (*m.GLOBALLIQHEAD).String(), 24);
    assign(m.P_DROPR, 0.0, 25);
    assign(m.P_DROPR.SPEC(), Fixed, 26);
    assign(m.QR, 0.0, 27);
    assign(m.QR.SPEC(), Fixed, 28);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 29, .lower = 30});
    assign(m.PHEAD.LOWER(), 0, 31);
    assign(m.PHEAD2.LOWER(), 0, 32);
    assign(m.VESHEAD.SPEC(), Fixed, 33);
    assign(m.VESHEAD, 0, 34);
    assign(m.VESHEAD2.SPEC(), Fixed, 35);
    assign(m.VESHEAD2, 0, 36);
    for (const char* c : Each(comps)) assign(m.MC(c).SPEC(), Initial, 37);
    kestrel::EqualFractions(assign, m.Z, comps, 38);
    assign(m.E.SPEC(), Initial, 39);
    assign(m.DIAM.SPEC(), Fixed, 40);
    assign(m.HT.SPEC(), Fixed, 41);
    kestrel::EqualFractions(assign, m.X1, comps, 42);
    assign(m.FL1_DRAWR.SPEC(), Fixed, 43);
    kestrel::EqualFractions(assign, m.X2, comps, 44);
    assign(m.FL2_DRAWR.SPEC(), Fixed, 45);
    assign(m.LF1_OUT.SPEC(), Fixed, 46);
    for (int k : Each(m.SMAXRET)) assign(m.FL1_OVER(k), 0.0, 47);
    for (int k : Each(m.SMAXRET)) assign(m.FL2_OVER(k), 0.0, 48);
}

// ---- equations ----

constexpr int kLiquid1DrawSite = 147321616;
constexpr int kLiquid2DrawSite = 147322064;
constexpr int kVesselVolumeSite = 147322512;
constexpr int kLiquidVolumeSite = 147322640;
constexpr int kLiquid2VolumeSite = 147322768;
constexpr int kDutySite = 147322896;
constexpr int kPressureDropSite = 147323024;

// Statements 1 to 13 (or 14 to 26): the sub-model's state is the decanter's, its liquids the
// decanter's two liquids.
void PropertyLinks(Walk& w, Decanter& m, const Selection& now) {
    kestrel::WithElement1(m.PLLE, m.EQL_PLLE_SET1, now.liquids == Liquids::Two, [&](EQL_PROPS_LLE& s) {
        Tie tie(w, s, m);
        tie(1, "EQL_Eqn1", s.T, m.T);
        tie(2, "EQL_Eqn2", s.P, m.P);
        tie.Each(3, "EQL_Eqn3", s.X1, m.X1);
        tie.Each(4, "EQL_Eqn4", s.X2, m.X2);
        tie.Each(5, "EQL_Eqn5", s.Z, m.Z);
        tie(6, "EQL_Eqn6", s.LF1, m.LF1);
        tie(7, "EQL_Eqn7", s.LF2, m.LF2);
        tie(8, "EQL_Eqn8", s.HL1, m.HL1);
        tie(9, "EQL_Eqn9", s.RHOL1, m.RHOL1);
        tie(10, "EQL_Eqn10", s.MWL1, m.MWL1);
        tie(11, "EQL_Eqn11", s.HL2, m.HL2);
        tie(12, "EQL_Eqn12", s.RHOL2, m.RHOL2);
        tie(13, "EQL_Eqn13", s.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PLWE, m.EQL_PLWE_SET1, now.liquids == Liquids::WithFreeWater, [&](EQL_PROPS_LWE& s) {
        Tie tie(w, s, m);
        tie(14, "EQL_Eqn14", s.T, m.T);
        tie(15, "EQL_Eqn15", s.P, m.P);
        tie.Each(16, "EQL_Eqn16", s.X1, m.X1);
        tie.Each(17, "EQL_Eqn17", s.X2, m.X2);
        tie.Each(18, "EQL_Eqn18", s.Z, m.Z);
        tie(19, "EQL_Eqn19", s.LF1, m.LF1);
        tie(20, "EQL_Eqn20", s.LF2, m.LF2);
        tie(21, "EQL_Eqn21", s.HL1, m.HL1);
        tie(22, "EQL_Eqn22", s.RHOL1, m.RHOL1);
        tie(23, "EQL_Eqn23", s.MWL1, m.MWL1);
        tie(24, "EQL_Eqn24", s.HL2, m.HL2);
        tie(25, "EQL_Eqn25", s.RHOL2, m.RHOL2);
        tie(26, "EQL_Eqn26", s.MWL2, m.MWL2);
    });
}

// Statements 27 to 40: what the draws and overflows take out and what accumulates balances what
// the inlet and the feeds bring (and the duty); the holdup of the two liquids in their volumes.
void Holdup(Walk& w, Decanter& m) {
    EQL_STRINGSET& comps = *m.ComponentList();
    auto& ret = m.SMAXRET;
    auto& feeds = m.FON;
    w.Group(27);
    w.Equation("EQL_Eqn27", m.ML, Sigma(comps, m.MC));
    w.Group(28);
    for (const char* c : Each(comps))
        w.Equation("EQL_Eqn28",
                   Sigma(ret, [&](int k) { return m.FL1_OVER(k) * m.LIQ1DRAW(k).Z(c); }) +
                       Sigma(ret, [&](int k) { return m.FL2_OVER(k) * m.LIQ2DRAW(k).Z(c); }) +
                       (m.MC(c).DERIVATIVE() * (3600 / m.TIMESCALER) +
                        (Sigma(ret, [&](int k) { return m.LIQ2DRAW(k).F * m.LIQ2DRAW(k).Z(c); }) +
                         (Sigma(ret, [&](int k) { return m.LIQ1DRAW(k).F * m.LIQ1DRAW(k).Z(c); }) -
                          (m.LIQIN.F * m.LIQIN.Z(c) + Sigma(feeds, [&](const char* f) { return feeds(f).F * feeds(f).Z(c); }))))));
    w.Group(29);
    w.Equation("EQL_Eqn29",
               Sigma(ret, [&](int k) { return m.FL1_OVER(k) * m.LIQ1DRAW(k).H; }) +
                   Sigma(ret, [&](int k) { return m.FL2_OVER(k) * m.LIQ2DRAW(k).H; }) +
                   (m.E.DERIVATIVE() * (3600 / m.TIMESCALER) +
                    (Sigma(ret, [&](int k) { return m.LIQ2DRAW(k).F * m.LIQ2DRAW(k).H; }) +
                     (Sigma(ret, [&](int k) { return m.LIQ1DRAW(k).F * m.LIQ1DRAW(k).H; }) -
                      ((m.Q + m.LIQIN.F * m.LIQIN.H) + Sigma(feeds, [&](const char* f) { return feeds(f).F * feeds(f).H; }))))));
    w.Group(30);
    w.Equation("EQL_Eqn30", m.RHOML1, m.RHOL1 * m.MWL1);
    w.Group(31);
    w.Equation("EQL_Eqn31", m.RHOML2, m.RHOL2 * m.MWL2);
    w.Group(32);
    // The mixture's mass density: its mass over its volume, per mole of liquid.
    w.Equation("EQL_Eqn32", m.RHOML * (m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2), m.LF1 * m.MWL1 + m.LF2 * m.MWL2);
    w.Group(33);
    w.Equation("EQL_Eqn33", m.ML1, m.VL1 * m.RHOL1);
    w.Group(34);
    w.Equation("EQL_Eqn34", m.ML2, m.VL2 * m.RHOL2);
    w.Group(35);
    w.Equation("EQL_Eqn35", m.VL, m.VL1 + m.VL2);
    w.Group(36);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn36", m.MC(c), m.ML1 * m.X1(c) + m.ML2 * m.X2(c));
    w.Group(37);
    w.Equation("EQL_Eqn37", m.E + (*m.UCF13 * m.P * m.VL - (m.ML1 * m.HL1 + m.ML2 * m.HL2)));
    w.Group(38);
    w.Equation("EQL_Eqn38", m.ML, m.ML1 + m.ML2);
    w.Group(39);
    w.Equation("EQL_Eqn39", m.ML1, m.LF1 * m.ML);
    w.Group(40);
    w.Equation("EQL_Eqn40", m.P + (m.P_DROP - m.LIQIN.P));
}

// Statements 41 to 44: the heads of the whole liquid and of liquid 2, or none.
void Heads(Walk& w, Decanter& m, const Selection& now) {
    w.Group(41);
    if (now.liquidHead == YesNo::Yes) {
        common::HydrostaticHead(w, m, "EQL_Eqn41", m.PHEAD, m.RHOML, m.VESHEAD, m.LEVEL);
        common::HydrostaticHead(w, m, "EQL_Eqn42", m.PHEAD2, m.RHOML2, m.VESHEAD2, m.LEVELL2);
    } else {
        w.Equation("EQL_Eqn43", m.PHEAD);
        w.Equation("EQL_Eqn44", m.PHEAD2);
    }
}

// Statements 45 to 54: the combined draw carries the first return stream of both liquids; pressure
// driven, its flow splits between them by the specified share LF1_OUT as both draw, otherwise each
// liquid's draw is its requested flow times its draw fraction.
void CombinedDraw(Walk& w, Decanter& m) {
    w.Group(42);
    if (!m.LIQDRAW.ISCONNECTED.Logical()) return;
    if (!In(1, m.SMAXRET.Contents()))
        eqx::Raise({"'", m.Path(),
                    "': LIQDRAW is connected and carries the first return stream of both liquids, but SMAXRET holds no 1 (MAXRET ",
                    std::to_string(m.MAXRET.Integer()), ")"});
    auto& out = m.LIQDRAW;
    auto& d1 = m.LIQ1DRAW(1);
    auto& d2 = m.LIQ2DRAW(1);
    w.Equation("EQL_Eqn45", out.FRAC, Max(d1.FRAC, d2.FRAC));
    w.Equation("EQL_Eqn46", out.F, d1.F + d2.F);
    for (auto c : Intersect(Intersect(*out.ComponentList(), *d1.ComponentList()).Value(), *d2.ComponentList()))
        w.Equation("EQL_Eqn47", out.F * out.Z(c), d1.F * d1.Z(c) + d2.F * d2.Z(c));
    w.Equation("EQL_Eqn48", out.T, m.T);
    w.Equation("EQL_Eqn49", out.P, m.P + m.PHEAD);
    w.Equation("EQL_Eqn50", out.F * out.H, d1.F * d1.H + d2.F * d2.H);
    w.Equation("EQL_Eqn51", out.V * out.F, d1.F / m.RHOL1 + d2.F / m.RHOL2);
    if (m.PDRIVEN.Logical()) {
        w.Equation("EQL_Eqn52", d1.F, out.F * (m.LF1_OUT * d1.FRAC * d2.FRAC + d1.FRAC * (2.0 - d2.FRAC - d1.FRAC)));
    } else {
        w.Equation("EQL_Eqn53", m.FL1_DRAWR * d1.FRAC, d1.F);
        w.Equation("EQL_Eqn54", m.FL2_DRAWR * d2.FRAC, d2.F);
    }
}

// The names of one liquid's return-stream statements: the draw, then per return stream the
// composition, temperature, pressure, enthalpy and volume of its port.
struct ReturnNames {
    const char *draw, *z, *t, *p, *h, *v;
};

// One liquid's return streams: the names of their statements, their group and draw call site, and
// the liquid's own variables (a liquid's are not the other's: this pairing is per liquid).
struct ReturnLiquid {
    ReturnNames names;
    int group, site;
    EQL_ARRAY_I<EQL_MATERIALPORT, EQL_MATERIALPORT>& draw;
    EQL_ARRAY_I<EQL_FLOW_MOL_LIQ, EQL_FLOW_MOL_LIQ>& overflow;
    EQL_VarParam &own, &other, &lowerBand, &head, &enthalpy, &density;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x;
};

// Statements 55 to 60 (or 61 to 66), per return stream: its draw of the liquid against the liquid's
// volume, and the liquid at the vessel's state below its head.
void ReturnStreams(Walk& w, Decanter& m, const ReturnLiquid& r) {
    w.Group(r.group);
    for (int k : Each(m.SMAXRET)) {
        EQL_MATERIALPORT& port = r.draw(k);
        common::LiquidOfTwoDraw(w, r.names.draw, r.site, 1.0, r.own, r.other, *m.F_MAX, m.V, r.lowerBand, *m.DEL_VU, port.FRAC,
                                r.overflow(k));
        for (auto c : Intersect(*port.ComponentList(), *m.ComponentList())) w.Equation(r.names.z, port.Z(c), r.x(c));
        w.Equation(r.names.t, port.T, m.T);
        w.Equation(r.names.p, port.P, m.P + r.head);
        w.Equation(r.names.h, port.H, r.enthalpy);
        w.Equation(r.names.v, 1.0, port.V * r.density);
    }
}

// Statements 67 to 71: the vessel's volume, the whole liquid's volume below LEVEL and liquid 2's
// below LEVELL2, the duty limited near the temperature limits, and the pressure drop ramped off
// near the flowsheet's lowest pressure.
void VesselAndRoutines(Walk& w, Decanter& m) {
    const common::Vessel vessel = common::Vessel::Of(m);
    w.Group(45);
    common::TotalVolume(w, vessel, "EQL_Eqn67", kVesselVolumeSite, m.V, m.ComponentList());
    w.Group(46);
    common::LiquidVolume(w, vessel, "EQL_Eqn68", kLiquidVolumeSite, m.LEVEL, m.VL);
    w.Group(47);
    common::LiquidVolume(w, vessel, "EQL_Eqn69", kLiquid2VolumeSite, m.LEVELL2, m.VL2);
    w.Group(48);
    common::LimitedDuty(w, common::DutyLimits::Of(m), "EQL_Eqn70", kDutySite, m.Q);
    w.Group(49);
    common::PressureDropRamp(w, "EQL_Eqn71", kPressureDropSite, m.P_DROPR, m.P, *m.P_MIN, m.P_DROP);
}

}  // namespace

int EQL_DECANTERQEV::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::StatementsBetweenSets(assign, *this, InitialiseIndexSets, Statements);
    return status;
}

void EQL_DECANTERQEV::Equations(Walk& w) {
    const Selection now = Selection::Of(*this);
    PropertyLinks(w, *this, now);
    Holdup(w, *this);
    Heads(w, *this, now);
    CombinedDraw(w, *this);
    ReturnStreams(w, *this,
                  {.names = {.draw = "EQL_Eqn55", .z = "EQL_Eqn56", .t = "EQL_Eqn57", .p = "EQL_Eqn58", .h = "EQL_Eqn59", .v = "EQL_Eqn60"},
                   .group = 43,
                   .site = kLiquid1DrawSite,
                   .draw = LIQ1DRAW,
                   .overflow = FL1_OVER,
                   .own = VL1,
                   .other = VL2,
                   .lowerBand = DEL_VL1,
                   .head = PHEAD,
                   .enthalpy = HL1,
                   .density = RHOL1,
                   .x = X1});
    ReturnStreams(w, *this,
                  {.names = {.draw = "EQL_Eqn61", .z = "EQL_Eqn62", .t = "EQL_Eqn63", .p = "EQL_Eqn64", .h = "EQL_Eqn65", .v = "EQL_Eqn66"},
                   .group = 44,
                   .site = kLiquid2DrawSite,
                   .draw = LIQ2DRAW,
                   .overflow = FL2_OVER,
                   .own = VL2,
                   .other = VL1,
                   .lowerBand = DEL_VL2,
                   .head = PHEAD2,
                   .enthalpy = HL2,
                   .density = RHOL2,
                   .x = X2});
    VesselAndRoutines(w, *this);
}

KESTREL_GENERATED_DEFINITIONS(EQL_DECANTERQEV, EQL_GENERICMODEL, "Model DECANTERQEV\tV8.0")
KESTREL_EXPORT_TYPE(DECANTERQEV, EQL_DECANTERQEV)
KESTREL_HOLDERS(EQL_DECANTERQEV)
KESTREL_HOLDERS(EQL_VALIDDECPHASETYPE_DECANTERQEV)
