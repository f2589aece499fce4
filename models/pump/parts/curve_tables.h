// What the pump curve (models/pump/pumpperfcurve.cpp, pumpperfcurve_equations.cpp) and the
// compressor curve (models/pump/comprperfcurve_assignments.cpp, comprperfcurve_equations.cpp) do
// alike with their curve tables: the number of curves read within its range and the counts'
// defaults; the start of a pass, the counts and the tables within their index sets; the tables'
// index sets from the counts as they stand, handed over once more within a pass when a count has
// changed them, over a table of sets; every element of a table fixed; the ratios of the built-in
// default curve over a table of its points; the points of curve 1 that the default curve writes;
// and the efficiency curves' flow points copied from the performance curves'. Each curve writes the
// numbers of its statements in its tables and at its calls.
#pragma once

#include <algorithm>
#include <cstddef>

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/pump/parts/curve_members.h"
#include "models/pump/pumpperfcurve_options.h"

namespace kestrel::pump {

// "NCURVE", which must be at least 1, and makes the curves 1..NCURVE.
inline int Curves(const CurveCountMembers& c) {
    return CountWithin(c.NCURVE, 1, "the number of curves; curve 1 is written and read by the curve calls");
}

// The statements of the counts' defaults.
struct CountStatements {
    int curves;                    // "NCURVE"
    int points;                    // "NPOINT"
    int efficiencyPoints;          // "NPOINTE"
    int curveSet;                  // "NCURVES"
    int pointsPerCurve;            // "NPOINTS" of each curve
    int efficiencyPointsPerCurve;  // "NPOINTSE" of each curve
};

// One curve of ten performance and ten efficiency points, each curve of "NCURVES" with as many;
// "NCURVE", "NPOINT" and "NPOINTE" are read within their ranges as they are set: each makes a set
// (the curves, and the points of the tables that the tabular format makes as wide).
inline void CurveCounts(const Assignments& assign, const CurveCountMembers& c, const CountStatements& s) {
    assign(c.NCURVE, 1, s.curves);
    const int curves = Curves(c);
    assign(c.NPOINT, 10, s.points);
    const int points = CountWithin(c.NPOINT, "the points per performance curve, 0 for none");
    assign(c.NPOINTE, 10, s.efficiencyPoints);
    assign(c.NCURVES, EQL_IntSetValue(1, curves), s.curveSet);
    for (int k : expr::Each(c.NCURVES)) assign(c.NPOINTS(k), points, s.pointsPerCurve);
    const int efficiencyPoints = CountWithin(c.NPOINTE, "the points per efficiency curve, 0 for none");
    for (int k : expr::Each(c.NCURVES)) assign(c.NPOINTSE(k), efficiencyPoints, s.efficiencyPointsPerCurve);
    // The curve calls pass each curve's own count beside tables as wide as the most points a curve
    // holds: a count given in the default's place lies within them.
    for (int k : expr::Each(c.NCURVES)) {
        IntegerWithin(c.NPOINTS(k), 0, points, "the points of a performance curve, from 0 to NPOINT, the most a curve holds");
        IntegerWithin(c.NPOINTSE(k), 0, efficiencyPoints, "the points of an efficiency curve, from 0 to NPOINTE, the most a curve holds");
    }
}

// The contents of the tables' index sets from the counts as they stand: curves 1 to "NCT", the
// performance curves' points 1 to "NPT", the efficiency curves' points 1 to "NPTE", the polynomials
// 1 to "NCP", their coefficients as the curve gives them, and the default curve's ratios 1 to
// "NPOINTD", each count 0 or more.
struct CurveRanges {
    EQL_IntSetValue curves;
    EQL_IntSetValue points;
    EQL_IntSetValue efficiencyPoints;
    EQL_IntSetValue polynomials;
    EQL_IntSetValue coefficients;
    EQL_IntSetValue ratios;

    template <class Curve>
    static CurveRanges Of(const Curve& m, const EQL_IntSetValue& coefficients) {
        return {.curves = Range(1, CountWithin(m.NCT, "the number of tabular data curves")),
                .points = Range(1, CountWithin(m.NPT, "the points per performance curve of the tables")),
                .efficiencyPoints = Range(1, CountWithin(m.NPTE, "the points per efficiency curve of the tables")),
                .polynomials = Range(1, CountWithin(m.NCP, "the number of polynomial curves")),
                .coefficients = coefficients,
                .ratios = Range(1, CountWithin(m.NPOINTD, "the points of the default curve's ratios, 0 for none"))};
    }
};

// An index set of a curve's tables, the contents it takes of the curve's ranges (`Ranges`, the
// curve ranges or a curve's own that add to them) and the statement that hands them over: a row of
// the curve's table of sets.
template <class Curve, class Ranges = CurveRanges>
struct TableSet {
    EQL_INTEGERSET Curve::*set;
    EQL_IntSetValue Ranges::*contents;
    int statement;
};

// Hands the index sets of the table `sets` their contents of `ranges` as statements of pass `pass`,
// in the table's order. With `changedOnly` (the sets once more within the pass, after the counts
// changed) a set that holds its contents already is left as it is.
template <class Curve, class Ranges, std::size_t N>
void InitialiseTableSets(const Assignments& assign, Curve& m, const Ranges& ranges, int pass, bool changedOnly,
                         const TableSet<Curve, Ranges> (&sets)[N]) {
    for (const TableSet<Curve, Ranges>& row : sets) {
        EQL_INTEGERSET& set = m.*row.set;
        const EQL_IntSetValue& contents = ranges.*row.contents;
        if (changedOnly && set.v() == contents) continue;
        InitialiseIndexSet(assign, m, set, contents, row.statement, pass);
    }
}

// Every element of a table over rows 1 to `rows` and columns 1 to `columns` fixed, as `statement`.
// The start of both curves' assignment passes: the table sets from the counts on entry; the
// curve's options and counts (`counts`), then the sets the counts just changed, so that the tables
// exist when the curve's speeds and tables (`tables`) are written; then those sets once more. `sets`
// is the curve's own reading of its sets, (assign, curve, pass, changedOnly).
template <class Curve, class Sets>
void CountsAndTables(const Assignments& assign, Curve& m, Sets sets, void (Curve::*counts)(const Assignments&),
                     void (Curve::*tables)(const Assignments&)) {
    sets(assign, m, 0, false);
    (m.*counts)(assign);
    sets(assign, m, 0, true);
    (m.*tables)(assign);
    sets(assign, m, 0, true);
}

template <class Table>
void FixTable(const Assignments& assign, Table& table, int rows, int columns, int statement) {
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) assign(table(i, j).SPEC(), EQL_SpecType_Fixed, statement);
}

// A point of the built-in default curve: its flow, head and efficiency as multiples of the
// operating point's ("VOLFLOWR", "HEADR" and "EFFR" at the point), each with its statement.
struct RatioStatements {
    int flow, head, efficiency;
};
struct DefaultPoint {
    int point;
    double flow, head, efficiency;
    RatioStatements statements;
};

// The default curve's ratios of the table `points`, those of the flow first, then the heads', then
// the efficiencies', each at a point the ratios reach ("NPOINTD").
template <std::size_t N>
void DefaultCurveRatios(const Assignments& assign, const DefaultCurveMembers& d, const DefaultPoint (&points)[N]) {
    const int reach = d.NPOINTD.Integer();
    for (const DefaultPoint& p : points)
        if (p.point <= reach) assign(d.VOLFLOWR(p.point), p.flow, p.statements.flow);
    for (const DefaultPoint& p : points)
        if (p.point <= reach) assign(d.HEADR(p.point), p.head, p.statements.head);
    for (const DefaultPoint& p : points)
        if (p.point <= reach) assign(d.EFFR(p.point), p.efficiency, p.statements.efficiency);
}

// The points of curve 1 that the default curve writes: those that the ratios ("NPOINTD") and the
// performance curves ("NPOINT") both have. When the default curve writes the efficiency curves'
// points too (`efficiency`), those must hold as many ("NPOINTE"). The tables it writes them to hold
// curve 1 ("NCT") and that many points ("NPT", and "NPTE" for the efficiency curves), as the counts
// give them unless a value stands in their place.
template <class Curve>
int DefaultCurvePoints(const Curve& m, bool efficiency) {
    const int points = std::min(m.NPOINTD.Integer(), m.NPOINT.Integer());
    if (efficiency)
        IntegerWithin(m.NPOINTE, points, kNoUpperBound,
                      "the points per efficiency curve, which must hold the default curve's points (the smaller of NPOINTD and "
                      "NPOINT)");
    if (points <= 0) return points;
    IntegerWithin(m.NCT, 1, kNoUpperBound, "the curves of the tables, which must hold curve 1, written by the default curve");
    IntegerWithin(m.NPT, points, kNoUpperBound,
                  "the points of the performance tables, which must hold the default curve's points (the smaller of NPOINTD and NPOINT)");
    if (efficiency)
        IntegerWithin(m.NPTE, points, kNoUpperBound,
                      "the points of the efficiency tables, which must hold the default curve's points (the smaller of NPOINTD and "
                      "NPOINT)");
    return points;
}

// The efficiency curves' flow points as a copy of the performance curves' (curves 1 to "NCT",
// points 1 to "NPT"), as `statement`; the efficiency curves must hold those points ("NPOINTE"), and
// so must their tables ("NPTE").
template <class Curve, class Table>
void CopyFlowPoints(const Assignments& assign, const Curve& m, Table& from, Table& to, int statement) {
    IntegerWithin(m.NPOINTE, m.NPT.Integer(), kNoUpperBound,
                  "the points per efficiency curve, which must hold the NPOINT flow points copied from the performance curves");
    IntegerWithin(m.NPTE, m.NPT.Integer(), kNoUpperBound,
                  "the points of the efficiency tables, which must hold the NPT flow points copied from the performance tables");
    for (int i = 1; i <= m.NCT.Integer(); ++i)
        for (int j = 1; j <= m.NPT.Integer(); ++j) assign(to(i, j), from(i, j).Real(), statement);
}

// The statements of the copy of the flow points, one for each flow variable.
struct FlowPointStatements {
    int volume, mass, volumePerSpeed, coefficient;
};

// The efficiency curves' flow points copied from the performance curves' table of the flow
// variable ("FLOWVAR"), as its statement.
template <class Curve>
void EfficiencyFlowPoints(const Assignments& assign, Curve& m, Flow flow, FlowPointStatements s) {
    switch (flow) {
        case Flow::Volume: CopyFlowPoints(assign, m, m.VOLFLOWTAB, m.VOLFLOWTABE, s.volume); break;
        case Flow::Mass: CopyFlowPoints(assign, m, m.MASSFLOWTAB, m.MASSFLOWTABE, s.mass); break;
        case Flow::VolumePerSpeed: CopyFlowPoints(assign, m, m.VOLFLOWNTAB, m.VOLFLOWNTABE, s.volumePerSpeed); break;
        case Flow::Coefficient: CopyFlowPoints(assign, m, m.FLOWCOEFTAB, m.FLOWCOEFTABE, s.coefficient); break;
        case Flow::Other: break;
    }
}

}  // namespace kestrel::pump
