// The compressor performance curve's assignments, built alone over stand-ins of the enclosing
// model's pressure and pressure ratio: what each configuration sets, sizes and fixes, the same after
// the first call on a new instance as after a second one; and the counts it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/pump/comprperfcurve.h"
#include "support/built_model.h"

namespace comprperfcurve_test {

using kt::Settings;

// What one property holds after a call, and the statement of the curve that gave it (0: none did).
struct Expect {
    enum Kind { Real, Text, Status, Untouched, Missing } kind;
    std::string path;
    double real = 0.0;
    std::string text{};
    EQL_SpecType status = EQL_SpecType_Free;
    int statement = 0;
};
Expect Real(const std::string& path, double value, int statement) { return {Expect::Real, path, value, {}, {}, statement}; }
Expect Text(const std::string& path, const std::string& text, int statement) { return {Expect::Text, path, 0.0, text, {}, statement}; }
Expect Fixed(const std::string& path, int statement) { return {Expect::Status, path, 0.0, {}, EQL_SpecType_Fixed, statement}; }
Expect Free(const std::string& path, int statement) { return {Expect::Status, path, 0.0, {}, EQL_SpecType_Free, statement}; }
// An element that exists but that no statement of the curve reached.
Expect Untouched(const std::string& path) { return {Expect::Untouched, path}; }
// An element outside the index sets.
Expect Missing(const std::string& path) { return {Expect::Missing, path}; }

void Check(kt::Built& b, const Expect& e, const std::string& label) {
    switch (e.kind) {
        case Expect::Real: {
            EQL_VarParamProp& p = kt::Property(b, e.path);
            EXPECT_NEAR(p.v().Real(), e.real, 1e-12) << label << " " << e.path;
            EXPECT_EQ(p.Provenance().kind, eqx::Provenance::Model) << label << " " << e.path;
            EXPECT_EQ(p.Provenance().statement, e.statement) << label << " " << e.path;
            break;
        }
        case Expect::Text: kt::ExpectAssigned(b, {e.path, e.text, e.statement}, label); break;
        case Expect::Status: kt::ExpectSpec(b, {e.path, e.status, e.statement}, label); break;
        case Expect::Untouched:
            ASSERT_TRUE(b.Exists(e.path)) << label << " " << e.path;
            EXPECT_NE(kt::Property(b, e.path).Provenance().kind, eqx::Provenance::Model) << label << " " << e.path;
            break;
        case Expect::Missing: EXPECT_FALSE(b.Exists(e.path)) << label << " " << e.path; break;
    }
}

// The built-in default curve's flows, heads and efficiencies as multiples of the operating point.
constexpr double kFlows[] = {0, 0.09, 0.32, 0.43, 0.77, 1, 1.45, 1.91, 2.36, 2.82};
constexpr double kHeads[] = {0.49, 0.64, 0.79, 0.84, 0.96, 1, 1.07, 1.14, 1.18, 1.19};
constexpr double kEfficiencies[] = {0, 0.31, 0.64, 0.76, 0.94, 1, 1.04, 0.97, 0.63, 0.17};

// Curve 1 of `table`, points 1 to `points`: `scale` times the default curve's `shape`, as `statement`.
struct Curve1 {
    const char* table;
    double scale;
    const double (&shape)[10];
    int statement;
    int points = 10;
};

// An operating point whose values differ from one another.
const Settings kOperating = {{"FV_IN", "40"}, {"ISENHEAD", "25"}, {"POLYHEAD", "30"}, {"IEFF", "0.8"}, {"PEFF", "0.7"}};

// A new instance given `values` before its first call.
std::unique_ptr<kt::Built> NewCurve(const Settings& values) {
    std::unique_ptr<kt::Built> b(new kt::Built("COMPRPERFCURVE", {"A", "B"}, {}, kt::Built::StandIns::Every));
    for (const auto& [path, value] : values) b->Set(path, value);
    b->fs.SetDims();
    return b;
}

TEST(CompressorCurve, EachConfigurationSizesFixesAndFillsItsTablesOnTheFirstCall) {
    const struct {
        const char* label;
        Settings values;
        std::vector<Expect> expected;
        std::vector<Curve1> curves;
    } cases[] = {
        // Point 6 of every curve built is the operating point; the efficiency curve's flows are a
        // copy of the performance curve's.
        {"defaults",
         {},
         {Text("KSVERSION", "\"10.2\"", 1), Text("BLOCKVERSION", "\"11.1\"", 47), Text("LATESTVERSION", "11", 48),
          Text("NCT", "1", 76), Text("NPT", "10", 77), Text("NPTE", "10", 78), Text("NCOEFS", "4", 62), Text("NCP", "1", 63),
          Text("EFFVAR", "\"Isentropic\"", 51), Text("HEADCALC", "\"Isentropic\"", 67), Text("PINUNIT", "\"Bar\"", 73),
          Text("GASCONSTUNIT", "\"CAL/MOL-K\"", 75), Text("EQL_COEFSURGE_SET1", "{1, 2, 3}", 43), Text("ACTSHAFTSPEED", "3600", 83),
          Free("ACTSHAFTSPEED", 0), Text("REFSHAFTSPEED", "3600", 84), Fixed("REFSHAFTSPEED", 85), Text("FANEE", "1", 86),
          Fixed("FANEE", 87), Text("FANEH", "2", 88), Fixed("FANEH", 89), Text("FANEP", "3", 90), Fixed("FANEP", 91),
          Fixed("CSPEED(1)", 92), Text("SCALEH", "1", 115), Fixed("SCALEE", 118), Fixed("IMPDIAM", 120), Text("EFFMIN", "1e-05", 121),
          Text("NPOINTD", "10", 123), Real("VOLFLOWR(2)", 0.09, 125), Real("HEADR(10)", 1.19, 143), Real("EFFR(7)", 1.04, 150),
          Fixed("VOLFLOWTAB(1,10)", 93), Fixed("IEFFTAB(1,10)", 108), Fixed("COEFE(1,4)", 110), Fixed("SWALLE(1)", 114),
          Fixed("COEFSURGE(3)", 119), Missing("COEFSURGE(4)"), Untouched("PEFFTAB(1,6)"), Untouched("MASSFLOWTABE(1,1)")},
         {{"VOLFLOWTAB", 40, kFlows, 154}, {"HEADTAB", 25, kHeads, 155}, {"IEFFTAB", 0.8, kEfficiencies, 159},
          {"VOLFLOWTABE", 40, kFlows, 160}}},
        {"polytropic head and efficiency",
         {{"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}},
         {Untouched("IEFFTAB(1,6)")},
         {{"HEADTAB", 30, kHeads, 156}, {"PEFFTAB", 0.7, kEfficiencies, 158}}},
        {"polynomials, three curves",
         {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}},
         {Text("NCP", "3", 79), Text("NCOEFS", "4", 80), Text("NCT", "1", 59), Text("NPT", "1", 60), Text("NPTE", "1", 61),
          Fixed("COEFP(3,4)", 109), Fixed("COEFE(3,4)", 110), Missing("COEFP(4,1)"), Missing("COEFE(3,5)"), Fixed("SURGEP(1)", 111),
          Fixed("SURGEP(3)", 111), Fixed("SURGEE(3)", 112), Fixed("SWALLP(3)", 113), Fixed("SWALLE(3)", 114), Missing("SURGEP(4)"),
          Fixed("CSPEED(3)", 92), Fixed("HEADTAB(1,1)", 97), Fixed("PRESDIFFTAB(1,1)", 102), Fixed("FLOWCOEFTABE(1,1)", 106),
          Missing("HEADTAB(1,2)"), Missing("HEADTAB(2,1)"), Missing("IEFFTAB(1,2)"), Untouched("VOLFLOWTAB(1,1)")},
         {}},
        {"extended polynomials",
         {{"CURVEFORMAT", "Extended Polynomials"}, {"NCURVE", "2"}},
         {Text("NCP", "1", 81), Text("NCOEFS", "8", 82), Fixed("COEFP(1,8)", 109), Missing("COEFP(2,1)"), Free("SURGEP(1)", 164),
          Free("SURGEE(1)", 165), Fixed("SWALLP(1)", 113), Fixed("SWALLE(1)", 114), Fixed("COEFSURGE(1)", 119),
          Fixed("COEFSURGE(3)", 119)},
         {}},
        // From version 12 the default curve gives the efficiency curve its flows, and nothing is copied.
        {"version 12",
         {{"KSVERSION", "12.1"}},
         {Text("LATESTVERSION", "12", 48)},
         {{"VOLFLOWTAB", 40, kFlows, 154}, {"VOLFLOWTABE", 40, kFlows, 157}}},
        {"three curves of seven points",
         {{"NCURVE", "3"}, {"NPOINT", "7"}},
         {Text("EQL_VOLFLOWTAB_SET1", "{1, 2, 3}", 3), Text("EQL_VOLFLOWTAB_SET2", "{1, 2, 3, 4, 5, 6, 7}", 4),
          Text("EQL_IEFFTAB_SET2", "{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}", 34), Text("NPOINTS(3)", "7", 57), Text("NPOINTSE(3)", "10", 58),
          Fixed("VOLFLOWTAB(3,7)", 93), Fixed("IEFFTAB(3,10)", 108), Missing("VOLFLOWTAB(1,8)"), Missing("VOLFLOWTAB(4,1)"),
          Text("VOLFLOWTABE(3,7)", "1", 160), Untouched("VOLFLOWTABE(1,8)"), Untouched("IEFFTAB(1,8)")},
         {{"VOLFLOWTAB", 40, kFlows, 154, 7}, {"IEFFTAB", 0.8, kEfficiencies, 159, 7}}},
        {"flow coefficient", {{"FLOWVAR", "Flow-Coeff"}}, {Text("FLOWCOEFTABE(1,10)", "1", 163), Untouched("VOLFLOWTAB(1,2)")}, {}},
        // Without efficiency curves their tables hold one point, which no statement writes.
        {"no efficiency, version 12",
         {{"EFFVAR", "None"}, {"KSVERSION", "12.1"}},
         {Text("NPTE", "1", 61), Text("EQL_VOLFLOWTABE_SET2", "{1}", 24), Untouched("VOLFLOWTABE(1,1)"), Missing("VOLFLOWTABE(1,2)"),
          Missing("IEFFTAB(1,2)")},
         {{"VOLFLOWTAB", 40, kFlows, 154}, {"HEADTAB", 25, kHeads, 155}}},
    };
    for (const auto& c : cases) {
        auto b = NewCurve(kt::With(kOperating, c.values));
        for (const char* call : {"first call", "second call"}) {
            b->fs.ExecuteAssignments();
            const std::string label = std::string(c.label) + ", " + call;
            for (const auto& e : c.expected) Check(*b, e, label);
            for (const auto& curve : c.curves)
                for (int j = 1; j <= curve.points; ++j)
                    Check(
                        *b,
                        Real(curve.table + std::string("(1,") + std::to_string(j) + ")", curve.scale * curve.shape[j - 1], curve.statement),
                        label);
        }
        b->fs.BuildEquations();
        // The curve's equations stand on the tables so written: as many counted as emitted.
        EXPECT_EQ(b->As<EQL_COMPRPERFCURVE>().m_localEqnCount, static_cast<int>(b->Equations().Equations().size())) << c.label;
    }
}

// A count the tables cannot be written with is refused in one line naming it, as the pump curve
// refuses it; where the tables are not written so, it is not.
TEST(CompressorCurve, CountsTheTablesCannotHoldAreRefused) {
    const char* const copied = "the points per efficiency curve, which must hold the NPOINT flow points copied from the performance curves";
    const char* const defaultCurve =
        "the points per efficiency curve, which must hold the default curve's points (the smaller of NPOINTD and NPOINT)";
    const struct {
        Settings values;
        std::string refusal;
    } cases[] = {
        {{{"NCURVE", "0"}}, "'B1.NCURVE' is 0, below 1: the number of curves; curve 1 is written and read by the curve calls"},
        {{{"NPOINT", "12"}}, std::string("'B1.NPOINTE' is 10, below 12: ") + copied},
        {{{"NPOINTE", "5"}}, std::string("'B1.NPOINTE' is 5, below 10: ") + defaultCurve},
        {{{"NPOINTE", "5"}, {"KSVERSION", "12.1"}}, std::string("'B1.NPOINTE' is 5, below 10: ") + defaultCurve},
        {{{"NPOINTE", "5"}, {"PERFVAR", "Power"}}, std::string("'B1.NPOINTE' is 5, below 10: ") + copied},
        {{{"NPOINTD", "-1"}}, "'B1.NPOINTD' is -1, below 0: the points of the default curve's ratios, 0 for none"},
        {{{"NPOINTE", "5"}, {"EFFVAR", "None"}}, ""},
        {{{"NPOINTE", "5"}, {"NPOINT", "5"}}, ""},
        {{{"NPOINT", "12"}, {"KSVERSION", "12.1"}}, ""},
        {{{"NPOINT", "12"}, {"CURVEFORMAT", "Polynomials"}}, ""},
    };
    for (const auto& c : cases) {
        std::string refusal;
        try {
            NewCurve(c.values)->fs.ExecuteAssignments();
        } catch (const EQL_HostError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, c.refusal) << (c.values.empty() ? "" : c.values[0].first);
    }
    // The equations are not built on a number of curves below 1 either.
    auto b = NewCurve({});
    b->fs.ExecuteAssignments();
    b->Set("NCURVE", "0");
    try {
        b->fs.BuildEquations();
        ADD_FAILURE() << "no refusal";
    } catch (const EQL_HostError& e) {
        EXPECT_STREQ(e.what(), "'B1.NCURVE' is 0, below 1: the number of curves; curve 1 is written and read by the curve calls");
    }
}

}  // namespace comprperfcurve_test
