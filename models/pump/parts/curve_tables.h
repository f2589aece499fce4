// What the pump curve (models/pump/pumpperfcurve.cpp, pumpperfcurve_equations.cpp) and the
// compressor curve (models/pump/comprperfcurve_assignments.cpp, comprperfcurve_equations.cpp) do
// alike with their curve tables: the number of curves read within its range and the counts'
// defaults; the tables' index sets
// from the counts as they stand, handed over once more within a pass when a count has changed them;
// every element of a table fixed; a ratio of the built-in default curve; the points of curve 1 that
// the default curve writes; and the efficiency curves' flow points copied from the performance
// curves'. Each curve writes the numbers of its statements at its calls.
#pragma once

#include <algorithm>

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/pump/pumpperfcurve_options.h"

namespace kestrel::pump {

// "NCURVE", which must be at least 1.
template <class Curve>
int Curves(const Curve& m) {
    return IntegerWithin(m.NCURVE, 1, kNoUpperBound, "the number of curves; curve 1 is written and read by the curve calls");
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
// "NCURVE" and "NPOINT" are read within their ranges as they are set.
template <class Curve>
void CurveCounts(const Assignments& assign, Curve& m, const CountStatements& s) {
    assign(m.NCURVE, 1, s.curves);
    const int curves = Curves(m);
    assign(m.NPOINT, 10, s.points);
    const int points = IntegerWithin(m.NPOINT, 0, kNoUpperBound, "the points per performance curve, 0 for none");
    assign(m.NPOINTE, 10, s.efficiencyPoints);
    assign(m.NCURVES, EQL_IntSetValue(1, curves), s.curveSet);
    for (int c : expr::Each(m.NCURVES)) assign(m.NPOINTS(c), points, s.pointsPerCurve);
    for (int c : expr::Each(m.NCURVES)) assign(m.NPOINTSE(c), m.NPOINTE.Integer(), s.efficiencyPointsPerCurve);
}

// The contents of the tables' index sets from the counts as they stand: curves 1 to "NCT", the
// performance curves' points 1 to "NPT", the efficiency curves' points 1 to "NPTE", the polynomials
// 1 to "NCP" and the default curve's ratios 1 to "NPOINTD" (a count of at least 0).
struct CurveRanges {
    EQL_IntSetValue curves;
    EQL_IntSetValue points;
    EQL_IntSetValue efficiencyPoints;
    EQL_IntSetValue polynomials;
    EQL_IntSetValue ratios;

    template <class Curve>
    static CurveRanges Of(const Curve& m) {
        return {.curves = Range(1, m.NCT.Integer()),
                .points = Range(1, m.NPT.Integer()),
                .efficiencyPoints = Range(1, m.NPTE.Integer()),
                .polynomials = Range(1, m.NCP.Integer()),
                .ratios = Range(1, IntegerWithin(m.NPOINTD, 0, kNoUpperBound, "the points of the default curve's ratios, 0 for none"))};
    }
};

// Hands index sets of `model` their contents as statements of pass `pass`. With `changedOnly` (the
// sets once more within the pass, after the counts changed) a set that holds its contents already is
// left as it is.
class CurveSets {
public:
    CurveSets(const Assignments& assign, EQL_Container& model, int pass, bool changedOnly)
        : assign_(assign), model_(model), pass_(pass), changedOnly_(changedOnly) {}

    void operator()(EQL_INTEGERSET& set, const EQL_IntSetValue& contents, int statement) const {
        if (changedOnly_ && set.v() == contents) return;
        InitialiseIndexSet(assign_, model_, set, contents, statement, pass_);
    }

private:
    const Assignments& assign_;
    EQL_Container& model_;
    int pass_;
    bool changedOnly_;
};

// Every element of a table over rows 1 to `rows` and columns 1 to `columns` fixed, as `statement`.
template <class Table>
void FixTable(const Assignments& assign, Table& table, int rows, int columns, int statement) {
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) assign(table(i, j).SPEC(), EQL_SpecType_Fixed, statement);
}

// A ratio of the default curve at point k, when the ratios reach k ("NPOINTD").
template <class Curve>
void Ratio(const Assignments& assign, const Curve& m, EQL_ARRAY_I<EQL_REALPARAMETER, EQL_REALPARAMETER>& ratios, int k, double value,
           int statement) {
    if (k <= m.NPOINTD.Integer()) assign(ratios(k), value, statement);
}

// The points of curve 1 that the default curve writes: those that the ratios ("NPOINTD") and the
// performance curves ("NPOINT") both have. When the default curve writes the efficiency curves'
// points too (`efficiency`), those must hold as many ("NPOINTE").
template <class Curve>
int DefaultCurvePoints(const Curve& m, bool efficiency) {
    const int points = std::min(m.NPOINTD.Integer(), m.NPOINT.Integer());
    if (efficiency)
        IntegerWithin(m.NPOINTE, points, kNoUpperBound,
                      "the points per efficiency curve, which must hold the default curve's points (the smaller of NPOINTD and "
                      "NPOINT)");
    return points;
}

// The efficiency curves' flow points as a copy of the performance curves' (curves 1 to "NCT",
// points 1 to "NPT"), as `statement`; the efficiency curves must hold those points ("NPOINTE").
template <class Curve, class Table>
void CopyFlowPoints(const Assignments& assign, const Curve& m, Table& from, Table& to, int statement) {
    IntegerWithin(m.NPOINTE, m.NPT.Integer(), kNoUpperBound,
                  "the points per efficiency curve, which must hold the NPOINT flow points copied from the performance curves");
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
