// The thermosyphon reboiler: its assignments with their statement numbers, the flash each
// configuration chooses, and its generation sum.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/column/thermosyphon.h"
#include "support/library_fixture.h"

namespace thermosyphon_test {

using Values = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;
using Connections = std::vector<std::pair<std::string, Names>>;

// Connections go in before Run because the assignments depend on them: the cases with IN_HS expect
// a different statement to set QR.SPEC than the defaults do. The caller owns the result, and
// references taken from it with Member must not outlive it.
std::unique_ptr<kt::Built> Reboiler(const Connections& connections, const Values& values) {
    auto b = std::make_unique<kt::Built>("THERMOSYPHON", Names{"A", "B"});
    for (const auto& [port, streams] : connections) b->Connect(port, streams);
    b->Run(values);
    return b;
}

// Resolves the path below the model's own prefix, so the tables can use bare names such as
// "P_DROPR.SPEC" for values and specifications alike. The cast is to a reference, so an object of
// another type throws std::bad_cast and cannot yield a null.
EQL_VarParamProp& Member(kt::Built& b, const std::string& path) { return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + path)); }

// Each case builds its own reboiler, so no value carries over from one to the next. A case checks
// just the members it lists; the rest go unexamined.
TEST(Thermosyphon, AssignmentsGiveDefaultsSpecificationsAndReferencesWithTheirStatementNumbers) {
    // These must be constants: a braced initializer accepts an int for a double only when it is a
    // constant expression whose value fits.
    constexpr int kFixed = EQL_SpecType_Fixed, kFree = EQL_SpecType_Free, kInitial = EQL_SpecType_Initial;
    struct Expected {
        const char* path;
        double value;  // a specification's code as a number
        // The number the member's provenance must report, which tells apart statements that assign
        // the same value.
        int statement;
    };
    // In the reference cases the expected number follows from the given state. Without HTCBASIS
    // the flow is on a mass basis: PUMPIN.F 100 times MW 50 gives FM_REF 5000. With "Mole" the
    // flow is taken as it is, so F_REF is 100. UA_REF copies the given UA, 3.
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        std::vector<Expected> expected;
    } cases[] = {
        {"defaults",
         {},
         {},
         {{"DEL_VL", -0.005, 1},
          {"P_MIN", 1e-5, 6},
          {"UCF6", 0.0036, 11},
          {"MJ_TO_GJ", 0.001, 17},
          {"P_DROPR", 0.0, 21},
          {"P_DROPR.SPEC", kFixed, 22},
          {"QR.SPEC", kFixed, 79},
          {"QHT.LOWER", -1e10, 25},
          {"QHT.UPPER", 1e10, 26},
          {"TMED.UPPER", 9726.85, 28},
          {"TMED_IN.LOWER", -253.15, 33},
          {"TMED_OUT.UPPER", 9726.85, 34},
          {"LAMBDA_HEAT.SPEC", kFixed, 39},
          {"X(A)", 0.5, 40},
          {"Y(B)", 0.5, 43},
          {"T.LOWER", -253.15, 45},
          {"UA_REF.SPEC", kFixed, 46},
          {"UEXP", 1, 56},
          {"D_O", 0.022225, 62},
          {"KW", 45.0, 66},
          {"GEN(A)", 0.0, 68},
          {"ZT(B)", 0.5, 69},
          {"UA.SPEC", kFixed, 98}}},
        // A heat stream that only enters frees the specified duty; an outlet stream keeps it fixed.
        {"heat stream in", {{"IN_HS", {"H1"}}}, {}, {{"QR.SPEC", kFree, 85}}},
        {"heat streams in and out", {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}, {{"QR.SPEC", kFixed, 79}}},
        {"constant duty, any case", {}, {{"HEATOPT", "CONSTANT DUTY"}}, {{"QR.SPEC", kFixed, 79}}},
        {"constant temperature", {}, {{"HEATOPT", "Constant temperature"}}, {{"QR.SPEC", kFree, 80}}},
        {"LMTD", {}, {{"HEATOPT", "LMTD"}}, {{"QR.SPEC", kFree, 81}}},
        {"condensing", {}, {{"HEATOPT", "Condensing"}}, {{"QR.SPEC", kFree, 82}}},
        {"dynamic", {}, {{"HEATOPT", "Dynamic"}}, {{"QR.SPEC", kFree, 83}, {"TMED_OUT.SPEC", kInitial, 84}}},
        // The coefficient's references start from the current state.
        {"power law process, mass",
         {},
         {{"HTCOPT", "Power-Law Process"}, {"PUMPIN.F", "100"}, {"MW", "50"}, {"UA", "3"}},
         {{"UA.SPEC", kFree, 86}, {"UA_REF", 3.0, 87}, {"FM_REF", 5000.0, 89}}},
        {"power law process, mole",
         {},
         {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}, {"PUMPIN.F", "100"}},
         {{"UA.SPEC", kFree, 86}, {"F_REF", 100.0, 88}}},
        {"power law medium, LMTD",
         {},
         {{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "LMTD"}, {"FL_MED", "700"}},
         {{"UA.SPEC", kFree, 90}, {"FM_REF", 700.0, 92}}},
        {"film, LMTD",
         {},
         {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"PUMPIN.F", "100"}, {"MW", "50"}, {"FL_MED", "700"}},
         {{"UA.SPEC", kFree, 93}, {"FM_PROC_REF", 5000.0, 96}, {"FM_MED_REF", 700.0, 97}}},
        {"film, mole, LMTD",
         {},
         {{"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}, {"HEATOPT", "LMTD"}, {"PUMPIN.F", "100"}},
         {{"F_PROC_REF", 100.0, 95}}},
        // A medium's law without the log-mean duty leaves the coefficient fixed.
        {"power law medium, constant duty", {}, {{"HTCOPT", "Power-Law Medium"}}, {{"UA.SPEC", kFixed, 98}}},
        {"film, dynamic", {}, {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "Dynamic"}}, {{"UA.SPEC", kFixed, 98}}},
    };
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        for (const auto& e : c.expected) {
            auto& v = Member(*b, e.path);
            // The suffix of the path decides how the number is read: a specification is compared
            // as an integer code, anything else as a real with a tolerance of a few units in the
            // last place.
            if (std::string(e.path).ends_with(".SPEC"))
                EXPECT_EQ(v.Integer(), static_cast<int>(e.value)) << c.label << " " << e.path;
            else
                EXPECT_DOUBLE_EQ(v.Real(), e.value) << c.label << " " << e.path;
            // The value alone would not show which branch ran. QR.SPEC is free for LMTD,
            // condensing and dynamic alike, but statements 81, 82 and 83 set it.
            EXPECT_EQ(v.Provenance().statement, e.statement) << c.label << " " << e.path;
        }
    }
}

// Checks all four flash blocks in each case, so a second flash built beside the right one fails
// just as a missing one does.
TEST(Thermosyphon, TheOptionsChooseOneFlash) {
    struct Case {
        const char* phases;
        const char* trueComponents;  // as the user gives it, or null
        const char* flash;
    } cases[] = {
        {"Vapor-Liquid", nullptr, "PFLASH2"},
        {"Vapor-Liquid", "Yes", "PEFLASH2"},
        {"vapor-liquid-liquid", "Yes", "PFLASH3"},  // case is ignored; the flag only splits two phases
        {"VAPOR-LIQUID-FREEWATER", nullptr, "PFLASH2W"},
    };
    for (const auto& c : cases) {
        Values v = {{"VALIDPHASES", c.phases}};
        // A null entry leaves TRUECOMPS unset, so the model's own default applies. The test is
        // also needed because a std::string must not be built from a null pointer.
        if (c.trueComponents) v.push_back({"TRUECOMPS", c.trueComponents});
        auto b = Reboiler({}, v);
        for (const char* flash : {"PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W"})
            EXPECT_EQ(b->Exists(std::string(flash) + "(1)"), std::string(flash) == c.flash) << c.phases << " " << flash;
    }
}

TEST(Thermosyphon, TrueComponentsFollowTheListsChemistry) {
    // The list's options give the chemistry and the true-component flag; the flash works in true
    // components only with liquid or vapour and liquid, and not with the placeholder chemistry.
    struct Case {
        const char* phases;
        // Written as string-set text, in which a double quote ends each element.
        const char* chemistry;
        const char* trueComponents;
        int statement;  // that set "TRUECOMPS"
        const char* flash;
    } cases[] = {
        {"Vapor-Liquid", "GLCHEM\"", "Yes", 75, "PEFLASH2"},
        {"Vapor-Liquid-Liquid", "GLCHEM\"", "No", 76, "PFLASH3"},
        {"Vapor-Liquid", "<none>\"", "No", 76, "PFLASH2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phases) + " " + c.chemistry);
        // Reboiler cannot be used here: it runs the model at once, and the list's options have to
        // be in place before Run.
        auto b = std::make_unique<kt::Built>("THERMOSYPHON", Names{"A", "B"});
        b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue(c.chemistry));
        // The list asks for true components in all three cases, so a "No" in TRUECOMPS comes from
        // the phases or the chemistry. SSIMAPP still reads "Yes" in those cases.
        b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b->Run({{"VALIDPHASES", c.phases}});
        auto& chemId = Member(*b, "CHEMID");
        // Drops the closing quote by taking one character less than the full length: the seven
        // characters of GLCHEM" become GLCHEM, and the expected identifier is "Chemistry.GLCHEM".
        EXPECT_EQ(chemId.String(), "Chemistry." + std::string(c.chemistry, std::string(c.chemistry).size() - 1));
        EXPECT_EQ(chemId.Provenance().statement, 72);
        EXPECT_STREQ(Member(*b, "SSIMAPP").String(), "Yes");
        EXPECT_EQ(Member(*b, "SSIMAPP").Provenance().statement, 74);
        EXPECT_STREQ(Member(*b, "TRUECOMPS").String(), c.trueComponents);
        EXPECT_EQ(Member(*b, "TRUECOMPS").Provenance().statement, c.statement);
        for (const char* flash : {"PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W"})
            EXPECT_EQ(b->Exists(std::string(flash) + "(1)"), std::string(flash) == c.flash) << flash;
    }
}

// The two inputs differ in sign, so a sum of magnitudes would give 1 and not -0.5. All three
// numbers are exact in binary, so rounding plays no part.
TEST(Thermosyphon, TheGenerationSumsOverTheComponents) {
    auto b = Reboiler({}, {{"GEN(A)", "0.25"}, {"GEN(B)", "-0.75"}});
    EXPECT_DOUBLE_EQ(b->As<EQL_THERMOSYPHON>().Sigma147843328(), -0.5);
}

}  // namespace thermosyphon_test
