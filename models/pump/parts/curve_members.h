// Runs of member-table rows that the pump curve (pumpperfcurve.h) and the compressor curve
// (comprperfcurve.h) share, each written once and used in each curve's table where it stands, and
// their views for the fragments of models/pump/parts/ that read them. Every block takes the table's
// ROW (frame/model/members.h).
#pragma once

#include "frame/model/members.h"

// The numbers of curves and points: "NCURVE" curves of at most "NPOINT" performance and "NPOINTE"
// efficiency points, each curve of "NCURVES" with its own numbers, and the numbers the curve tables
// are written with.
#define KESTREL_CURVE_COUNT_MEMBERS(ROW) \
    ROW(MEMBER, NCURVE, EQL_INTEGERPARAMETER, "Number of curves") \
    ROW(MEMBER, NPOINT, EQL_INTEGERPARAMETER, "Maximum number of points per performance curve") \
    ROW(MEMBER, NPOINTE, EQL_INTEGERPARAMETER, "Maximum number of points per efficiency curve") \
    ROW(MEMBER, NCURVES, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, NPOINTS, I, EQL_INTEGERPARAMETER, "Number of points per performance curve", NCURVES) \
    ROW(ARRAY, NPOINTSE, I, EQL_INTEGERPARAMETER, "Number of points per efficiency curve", NCURVES) \
    ROW(MEMBER, NCT, EQL_INTEGERPARAMETER, "Number of tabular data curves") \
    ROW(MEMBER, NPT, EQL_INTEGERPARAMETER, "Number of points per performance curve") \
    ROW(MEMBER, NPTE, EQL_INTEGERPARAMETER, "Number of points per efficiency curve")

// The built-in default curve: its number of points and its flow, head and efficiency at each as
// multiples of the operating point's.
#define KESTREL_DEFAULT_CURVE_MEMBERS(ROW) \
    ROW(MEMBER, NPOINTD, EQL_INTEGERPARAMETER, nullptr) \
    ROW(RANGED, VOLFLOWR, I, EQL_REALPARAMETER, nullptr, 1, EQL_VOLFLOWR_SET1) \
    ROW(RANGED, HEADR, I, EQL_REALPARAMETER, nullptr, 1, EQL_HEADR_SET1) \
    ROW(RANGED, EFFR, I, EQL_REALPARAMETER, nullptr, 1, EQL_EFFR_SET1)

namespace kestrel::pump {

KESTREL_MEMBER_VIEW(CurveCountMembers, KESTREL_CURVE_COUNT_MEMBERS);
KESTREL_MEMBER_VIEW(DefaultCurveMembers, KESTREL_DEFAULT_CURVE_MEMBERS);

}  // namespace kestrel::pump
