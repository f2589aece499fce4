// The celled coolant: its assignments (the defaults of the flowsheet globals, the property
// submodels' sets, the cell sets and the specifications) and its equations, group by group: the
// cell length, the coolant's temperature in the reactor's numbering, the inlet and the flow through,
// the enthalpy balances, the temperature differences, the duties through the tube wall, the
// property submodels' links, the pressure profile and the outlet.
#include "models/coolant/zvenna_coolant.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "models/common/heat_duty.h"
#include "models/common/heater_outlets.h"
#include "models/common/phases.h"
#include "models/coolant/parts/tube_wall.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using kestrel::Phases;
using kestrel::coolant::Flow;
using kestrel::coolant::TemperatureDifference;
namespace common = kestrel::common;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_COOLTYPEOPT_ZVENNA_COOLANT)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT)

namespace {

using Coolant = EQL_ZVENNA_COOLANT;

// Call-site ids of the procedure calls.
constexpr int kCounterEnthalpyRiseSite = 149243448;
constexpr int kCoEnthalpyRiseSite = 149243704;
constexpr int kCounterLogMeanSite = 149243960;
constexpr int kCoLogMeanSite = 149244344;
constexpr int kFirstDropSite = 149246328;
constexpr int kDropSite = 149246584;

// The options, read as they stand, for the assignments and the equations alike.
struct Options {
    Flow flow;
    TemperatureDifference difference;
    Phases phases;  // "CVALIDPHASES": of its type's four texts, or Other

    static Options Of(Coolant& m) {
        return {.flow = kestrel::Choose(m.CTYPE, EQL_COOLTYPEOPT_ZVENNA_COOLANT::kTexts, Flow::Other),
                .difference = kestrel::Choose(m.TEMPDIFFMODEL, EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT::kTexts, TemperatureDifference::Other),
                .phases = kestrel::ChoosePhases(m.CVALIDPHASES)};
    }
};

// A property submodel per point: its set holds every point when the phase state is `phases`.
struct ConditionalSet {
    EQL_INTEGERSET Coolant::*set;
    Phases phases;
    int statement;
};
constexpr ConditionalSet kConditionalSets[] = {
    {&Coolant::EQL_PVAP_SET1, Phases::VaporOnly, 9},
    {&Coolant::EQL_PLIQ_SET1, Phases::LiquidOnly, 10},
    {&Coolant::EQL_PFLASH2_SET1, Phases::VaporLiquid, 11},
    {&Coolant::EQL_PFLASH3_SET1, Phases::VaporLiquidLiquid, 12},
};

// "NPTS" as the assignments read it: no cells (the sets then hold point 0 alone) or more, up to the
// most a set of the host holds beside point 0 (which keeps "NEND", the number plus one, an integer).
int AssignedCells(const Coolant& m) { return kestrel::CountWithin(m.NPTS, 0, 1, "the number of cells, one less than their end NEND"); }

// The points 0 to s * NPTS, s = 1 for the phase state's submodel and -1 for the others: every point
// or none ({0} when "NPTS" is 0).
void InitialiseIndexSets(const Assignments& assign, Coolant& m, int pass) {
    const Phases phases = Options::Of(m).phases;
    const int n = AssignedCells(m);
    for (const auto& c : kConditionalSets) {
        kestrel::InitialiseIndexSet(assign, m, m.*c.set, kestrel::Range(0, c.phases == phases ? n : -n), c.statement, pass);
    }
}

// The number of cells, of which the model needs one at least: the first cell's equations address
// point and cell 1, and the cell length divides by it. "NEND" is the number plus one, as the
// assignments set it, since counter-current indices are counted back from it.
struct Cells {
    int n;
    int end;

    static Cells Of(const Coolant& m) {
        const int n = kestrel::CountWithin(m.NPTS, 1, 1, "the number of cells");
        return {.n = n, .end = kestrel::IntegerWithin(m.NEND, n + 1, n + 1, "the number of cells plus one")};
    }
};

// Whether a property submodel array has an element at every point, the last one n included (the
// assignments gave its set the points under the phase state the equations read).
bool EveryPoint(Coolant& m, EQL_INTEGERSET& set, int n) {
    if (!In(n, set.Contents())) return false;
    for (int i : Each(m.NRANGE))
        if (!In(i, set.Contents())) return false;
    return true;
}

}  // namespace

int EQL_ZVENNA_COOLANT::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The sets once from the values on entry, the statements, then once more from their values.
    InitialiseIndexSets(assign, *this, 0);
    const int n = AssignedCells(*this);
    assign(NEND, n + 1, 13);
    assign(NPOINTS, kestrel::Range(1, n), 14);
    assign(NRANGE, kestrel::Range(0, n), 15);
    assign(TEMPDIFFMODEL, "Point", 16);
    assign(PT_DROP.SPEC(), EQL_SpecType_Fixed, 17);
    assign(U.SPEC(), EQL_SpecType_Fixed, 18);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

namespace {

// The coolant's temperature at each reactor point: counter-current, reactor point j meets coolant
// point NPTS - j.
void ProfileTemperatures(Walk& w, Coolant& m, const Options& o, int n) {
    w.Group(2);
    switch (o.flow) {
        case Flow::CounterCurrent:
            for (int i = 0; i <= n - 1; ++i) w.Equation("EQL_Eqn2", m.T_PROF(i), m.T(n - i));
            w.Equation("EQL_Eqn3", m.T_PROF(n), m.IN_C.T);
            break;
        case Flow::CoCurrent:
            w.Equation("EQL_Eqn4", m.T_PROF(0), m.IN_C.T);
            for (int i : Each(m.NPOINTS)) w.Equation("EQL_Eqn5", m.T_PROF(i), m.T(i));
            break;
        case Flow::Adiabatic:
        case Flow::GivenTemperature:
        case Flow::Other: break;
    }
}

// Coolant cell i gains the molar enthalpy of the reactor cell it faces, that cell's duty over the
// coolant's molar flow.
void EnthalpyRise(Walk& w, Coolant& m, const Options& o, int end) {
    w.Group(7);
    switch (o.flow) {
        case Flow::CounterCurrent:
            for (int i : Each(m.NPOINTS)) {
                w.Equation("EQL_Eqn10", m.H(i - 1) - m.H(i) + m.H_DIFF(end - i));
                common::Divide(w, "EQL_Eqn11", kCounterEnthalpyRiseSite, m.Q(end - i), m.IN_C.F, m.H_DIFF(end - i));
            }
            break;
        case Flow::CoCurrent:
            for (int i : Each(m.NPOINTS)) {
                w.Equation("EQL_Eqn12", m.H(i - 1) - m.H(i) + m.H_DIFF(i));
                common::Divide(w, "EQL_Eqn13", kCoEnthalpyRiseSite, m.Q(i), m.IN_C.F, m.H_DIFF(i));
            }
            break;
        case Flow::Adiabatic:
        case Flow::GivenTemperature:
        case Flow::Other: break;
    }
}

// The temperature difference of reactor cell i, process side less coolant.
void TemperatureDifferences(Walk& w, Coolant& m, const Options& o, int end) {
    w.Group(8);
    switch (o.flow) {
        case Flow::CounterCurrent:
            for (int i : Each(m.NPOINTS)) switch (o.difference) {
                    case TemperatureDifference::LogMean:
                        common::LogMeanDifference(
                            w, "EQL_Eqn14", kCounterLogMeanSite,
                            {.first1 = m.T(end - 1 - i), .second1 = m.T_CELL(i - 1), .first2 = m.T(end - i), .second2 = m.T_CELL(i)},
                            "Countercurrent", m.LMTD(i));
                        break;
                    case TemperatureDifference::Point: w.Equation("EQL_Eqn15", m.LMTD(i) + (m.T(end - i) - m.T_CELL(i))); break;
                    case TemperatureDifference::Other: break;
                }
            break;
        case Flow::CoCurrent:
            for (int i : Each(m.NPOINTS)) switch (o.difference) {
                    case TemperatureDifference::LogMean:
                        common::LogMeanDifference(
                            w, "EQL_Eqn16", kCoLogMeanSite,
                            {.first1 = m.T(i - 1), .second1 = m.T_CELL(i - 1), .first2 = m.T(i), .second2 = m.T_CELL(i)}, "Cocurrent",
                            m.LMTD(i));
                        break;
                    case TemperatureDifference::Point: w.Equation("EQL_Eqn17", m.LMTD(i) + (m.T(i) - m.T_CELL(i))); break;
                    case TemperatureDifference::Other: break;
                }
            break;
        case Flow::Adiabatic:
        case Flow::GivenTemperature:
        case Flow::Other: break;
    }
}

// The names of a property submodel's ties at each point: its temperature, pressure and enthalpy to
// the point's, its composition to the inlet's.
struct PointTieNames {
    const char* t;
    const char* p;
    const char* z;
    const char* h;
};

// The submodels `props` of every point tied in group 10, `enthalpy` the submodel's enthalpy.
template <class Array, class Props, class Enthalpy>
void PointTies(Walk& w, Coolant& m, Array& props, Enthalpy Props::*enthalpy, const PointTieNames& n) {
    for (int i : Each(m.NRANGE)) {
        Props& p = props(i);
        const auto tie = Tie(w, p, m.IN_C).Run(10);
        tie(n.t, p.T, m.T(i));
        tie(n.p, p.P, m.P(i));
        tie.Each(n.z, p.Z, m.IN_C.Z);
        tie(n.h, p.*enthalpy, m.H(i));
    }
}

// The phase state's submodel at every point, and the outlet density from the one at the last.
void PhaseProperties(Walk& w, Coolant& m, const Options& o, int n) {
    w.Group(10);
    switch (o.phases) {
        case Phases::VaporOnly: {
            if (!EveryPoint(m, m.EQL_PVAP_SET1, n)) break;
            PointTies(w, m, m.PVAP, &EQL_PROPS_VAPOR::HV, {.t = "EQL_Eqn19", .p = "EQL_Eqn20", .z = "EQL_Eqn21", .h = "EQL_Eqn22"});
            EQL_PROPS_VAPOR& last = m.PVAP(n);
            Tie tie(w, m, last);
            tie(10, "EQL_Eqn23", m.RHO, last.RHOV);
            break;
        }
        case Phases::LiquidOnly: {
            if (!EveryPoint(m, m.EQL_PLIQ_SET1, n)) break;
            PointTies(w, m, m.PLIQ, &EQL_PROPS_LIQUID::HL, {.t = "EQL_Eqn24", .p = "EQL_Eqn25", .z = "EQL_Eqn26", .h = "EQL_Eqn27"});
            EQL_PROPS_LIQUID& last = m.PLIQ(n);
            Tie tie(w, m, last);
            tie(10, "EQL_Eqn28", m.RHO, last.RHOL);
            break;
        }
        case Phases::VaporLiquid: {
            if (!EveryPoint(m, m.EQL_PFLASH2_SET1, n)) break;
            PointTies(w, m, m.PFLASH2, &EQL_PROPS_FLASH2::H, {.t = "EQL_Eqn29", .p = "EQL_Eqn30", .z = "EQL_Eqn31", .h = "EQL_Eqn32"});
            EQL_PROPS_FLASH2& last = m.PFLASH2(n);
            w.Equation("EQL_Eqn33", 1.0, m.RHO * (last.VF / last.RHOV + last.LF / last.RHOL));
            break;
        }
        case Phases::VaporLiquidLiquid: {
            if (!EveryPoint(m, m.EQL_PFLASH3_SET1, n)) break;
            PointTies(w, m, m.PFLASH3, &EQL_PROPS_FLASH3::H, {.t = "EQL_Eqn34", .p = "EQL_Eqn35", .z = "EQL_Eqn36", .h = "EQL_Eqn37"});
            EQL_PROPS_FLASH3& last = m.PFLASH3(n);
            w.Equation("EQL_Eqn38", 1.0, m.RHO * (last.VF / last.RHOV + last.LF1 / last.RHOL1 + last.LF2 / last.RHOL2));
            break;
        }
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no submodel: "RHO" is tied by the outlet's volume alone
    }
}

// Each cell loses an equal share of the total drop; the ramp near the lowest pressure is the
// equation of the specified drop "P_DROPR".
void PressureProfile(Walk& w, Coolant& m, int n) {
    w.Group(11);
    w.Equation("EQL_Eqn39", m.IN_C.P - m.P(1), m.P_DROP(1));
    w.Group(12);
    w.Equation("EQL_Eqn40", m.P_DROP(1), m.PT_DROP / m.NPTS);
    w.Group(13);
    common::PressureDropRamp(w, "EQL_Eqn41", kFirstDropSite, m.P_DROPR(1), m.P(1), *m.P_MIN, m.P_DROP(1));
    w.Group(14);
    for (int i = 2; i <= n; ++i) {
        w.Equation("EQL_Eqn42", m.P(i - 1) - m.P(i), m.P_DROP(i));
        w.Equation("EQL_Eqn43", m.P_DROP(i), m.PT_DROP / m.NPTS);
        common::PressureDropRamp(w, "EQL_Eqn44", kDropSite, m.P_DROPR(i), m.P(i), *m.P_MIN, m.P_DROP(i));
    }
}

}  // namespace

void EQL_ZVENNA_COOLANT::Equations(Walk& w) {
    const Cells cells = Cells::Of(*this);
    const int n = cells.n;
    const Options o = Options::Of(*this);

    w.Group(1);
    w.Equation("EQL_Eqn1", DX, L / NPTS);
    ProfileTemperatures(w, *this, o, n);
    w.Group(3);
    w.Equation("EQL_Eqn6", T(0), IN_C.T);
    w.Group(4);
    w.Equation("EQL_Eqn7", P(0), IN_C.P);
    w.Group(5);
    w.Equation("EQL_Eqn8", IN_C.F, OUT_C.F);
    w.Group(6);
    for (auto c : Intersect(*IN_C.ComponentList(), *OUT_C.ComponentList())) w.Equation("EQL_Eqn9", IN_C.Z(c), OUT_C.Z(c));
    EnthalpyRise(w, *this, o, cells.end);
    TemperatureDifferences(w, *this, o, cells.end);
    w.Group(9);
    const auto wall = kestrel::coolant::TubeWall::Of(*this);
    for (int i : Each(NPOINTS)) w.Equation("EQL_Eqn18", Q(i), kestrel::coolant::WallDuty(wall, LMTD(i)));
    PhaseProperties(w, *this, o, n);
    PressureProfile(w, *this, n);
    w.Group(15);
    w.Equation("EQL_Eqn45", P(n), OUT_C.P);
    w.Group(16);
    w.Equation("EQL_Eqn46", T(n), OUT_C.T);
    w.Group(17);
    w.Equation("EQL_Eqn47", H(n), OUT_C.H);
    w.Group(18);
    w.Equation("EQL_Eqn48", 1.0, OUT_C.V * RHO);
}

KESTREL_GENERATED_DEFINITIONS(EQL_ZVENNA_COOLANT, EQL_GENERICMODEL, "Model ZVENNA_COOLANT\tV8.0")
KESTREL_EXPORT_TYPE(ZVENNA_COOLANT, EQL_ZVENNA_COOLANT)
KESTREL_HOLDERS(EQL_ZVENNA_COOLANT)
KESTREL_HOLDERS(EQL_COOLTYPEOPT_ZVENNA_COOLANT)
KESTREL_HOLDERS(EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT)
