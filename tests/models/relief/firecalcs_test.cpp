// The fire case: its defaults with their statements, the equations each choice of options builds,
// the fire level and heated area of each kind of vessel against the geometry of the stand-in
// routine, the credit factors, the heat load of the three standards against the published laws in
// Btu/hr and ft2, and a vessel on grade whose every equation holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/relief/firecalcs.h"
#include "support/built_model.h"
#include "support/steady_state.h"

namespace firecalcs_test {

using kt::Names;
using kt::Settings;
using kt::Values;

std::unique_ptr<kt::Built> Fire(const Settings& options = {}, const Names& components = {"A", "B"}) {
    return kt::Make("FIRECALCS", options, kt::Ports{}, components);
}

// The equations in force, in emission order, with their residuals.
struct InForce {
    Names names;
    std::vector<double> residuals;
};
InForce InForceOf(kt::Built& b) {
    InForce out;
    const eqx::EquationSet set = b.Equations();
    for (int e : eqx::InForce(set)) {
        out.names.push_back(set.Equations()[static_cast<size_t>(e)].name);
        out.residuals.push_back(eqx::Residual(set, e));
    }
    return out;
}

constexpr double kPi = 3.141593;                       // the flowsheet's PI, in the model's equations
constexpr double kRoutinePi = 3.14159265358979323846;  // the geometry routine's
constexpr double kEps = 1e-5;
// The stand-in routine's head areas per pi D^2.
constexpr double kFlatHead = 0.25, kEllipticalHead = 0.3450432495, kHemisphericalHead = 0.5;
// The published units: ft2 per m2, GJ per Btu.
constexpr double kFt2 = 10.763910416709722, kGJ = 1.0550558e-6;

TEST(FireCalcsAssignments, DefaultsCarryTheirStatements) {
    auto b = Fire({}, {"A", "B", "C"});
    const kt::Assigned assigned[] = {
        {"DEL_VL1", "-0.005", 31},
        {"NRID", "0", 40},
        {"UREACTIONS", "{}", 41},
        {"NURTYPE", "{}", 43},
        {"DRAINFACTOR", "1", 46},
        {"REFRIGERATEDTANK", "\"No\"", 52},
        {"ORIENTATION", "\"Vertical\"", 53},
        {"H_TYPE", "\"Elliptical\"", 54},
        {"DESIGNP", "1", 55},
        {"ZC", "1", 62},
        {"FIRESTANDARD", "\"API-521\"", 0},
        {"DISCHARGEAREACALC", "false", 0},
    };
    for (const auto& a : assigned) kt::ExpectAssigned(*b, a);
    for (const char* c : {"Y(A)", "Y(C)"}) {
        EXPECT_DOUBLE_EQ(kt::Property(*b, c).Real(), 1.0 / 3.0) << c;
        EXPECT_EQ(kt::Property(*b, c).Provenance().statement, 63) << c;
    }
    kt::ExpectSpec(*b, {"DISCHARGE_COEFFICIENT", EQL_SpecType_Fixed, 57});
    kt::ExpectSpec(*b, {"PAMB", EQL_SpecType_Fixed, 61});
    EXPECT_EQ(kt::Property(*b, "T.UPPER").Provenance().statement, 58);
    EXPECT_EQ(kt::Property(*b, "T.LOWER").Provenance().statement, 59);
    // The reaction counters size their sets.
    auto r = Fire({{"NURID", "2"}});
    kt::ExpectAssigned(*r, {"NRID", "2", 40});
    kt::ExpectAssigned(*r, {"NRTYPE", "{1, 2}", 42});
}

TEST(FireCalcsEquations, TheOptionsChooseTheEquations) {
    const struct {
        Settings options;
        Names equations;  // every branch, in emission order
        int count;
    } cases[] = {
        {{},
         {"EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15[1]", "EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn18", "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn22[1]",
          "EQL_Eqn23", "EQL_Eqn25", "EQL_Eqn40", "EQL_Eqn42"},
         5},
        {{{"FIRESTANDARD", "API-2000"}, {"ORIENTATION", "Horizontal"}},
         {"EQL_Eqn10", "EQL_Eqn11[1]", "EQL_Eqn12", "EQL_Eqn44", "EQL_Eqn46", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56",
          "EQL_Eqn57"},
         6},
        {{{"ORIENTATION", "Horizontal"}, {"INSULCREDIT", "Yes"}, {"DRAINCREDIT", "Yes"}},
         {"EQL_Eqn1", "EQL_Eqn2[1]", "EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn5[1]", "EQL_Eqn6", "EQL_Eqn7", "EQL_Eqn8[1]", "EQL_Eqn9", "EQL_Eqn39",
          "EQL_Eqn41"},
         5},
        // Heads that are not elliptical take the other head equation; the standard's text any case.
        {{{"FIRESTANDARD", "nfpa-30"}, {"H_TYPE", "Flat"}, {"DRAINCREDIT", "YES"}, {"WATERSPRAYCREDIT", "yes"}},
         {"EQL_Eqn26", "EQL_Eqn27", "EQL_Eqn28[1]", "EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35[1]",
          "EQL_Eqn37", "EQL_Eqn38", "EQL_Eqn49", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57"},
         5},
        {{{"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}},
         {"EQL_Eqn26", "EQL_Eqn27", "EQL_Eqn28[1]", "EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn31", "EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35[1]",
          "EQL_Eqn36", "EQL_Eqn38", "EQL_Eqn43", "EQL_Eqn45", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57"},
         6},
        // A portable tank's factor is 1 whatever the credits; otherwise all three give 0.15, and
        // insulation alone keeps the drainage test.
        {{{"FIRESTANDARD", "NFPA-30"}, {"ORIENTATION", "Horizontal"}, {"PORTABLETANK", "Yes"}, {"DRAINCREDIT", "Yes"}},
         {"EQL_Eqn10", "EQL_Eqn11[1]", "EQL_Eqn12", "EQL_Eqn47", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57"},
         5},
        {{{"FIRESTANDARD", "NFPA-30"},
          {"ORIENTATION", "Horizontal"},
          {"DRAINCREDIT", "Yes"},
          {"WATERSPRAYCREDIT", "Yes"},
          {"INSULCREDIT", "Yes"}},
         {"EQL_Eqn10", "EQL_Eqn11[1]", "EQL_Eqn12", "EQL_Eqn48", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57"},
         5},
        {{{"FIRESTANDARD", "NFPA-30"}, {"ORIENTATION", "Horizontal"}, {"INSULCREDIT", "Yes"}},
         {"EQL_Eqn10", "EQL_Eqn11[1]", "EQL_Eqn12", "EQL_Eqn50", "EQL_Eqn51", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56",
          "EQL_Eqn57"},
         5},
    };
    for (const auto& c : cases) {
        auto b = Fire(c.options);
        EXPECT_EQ(kt::EquationNames(*b), c.equations);
        EXPECT_EQ(b->As<EQL_FIRECALCS>().m_localEqnCount, c.count);
        EXPECT_TRUE(b->Conformance().empty());
    }
    // The area block is group 1, the heat load group 2.
    auto b = Fire({{"FIRESTANDARD", "API-2000"}, {"ORIENTATION", "Horizontal"}});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_FIRECALCS>(*b),
              kt::Cat({kt::Eq(10, 1), kt::Call(11, 1, 1), kt::Eq(12, 1), kt::Eq(44, 2), kt::Eq(46, 2), kt::Span(53, 57, 2)}));
}

// The wall the stand-in routine wets: vertical k pi D^2 + pi D h (h within the height L, below the
// bottom the head alone), horizontal theta D (L + 2 k D) with theta = acos(1 - 2 h / D).
double Vertical(double k, double d, double h) { return k * kRoutinePi * d * d + kRoutinePi * d * std::max(h, 0.0); }
double Horizontal(double k, double d, double length, double h) { return std::acos(1.0 - 2.0 * h / d) * d * (length + 2.0 * k * d); }

// A vessel 2 m across, where its bottom and its liquid stand against the fire zone (25 ft, 7.62 m,
// under "API-521", 30 ft, 9.144 m, otherwise; a bound itself lies within), and the fire level and
// heated area its equations give: the equations in force and the point where all three hold, the
// routine's wetted wall at that level included.
struct Vessel {
    const char* label;
    Settings options;
    double elevation, level, length;
    Names equations;
    double fireLevel;
    double headOff;  // the bottom head taken off the heated area, per pi D^2
};
const Vessel kVessels[] = {
    {"on grade, elliptical heads", {}, 0.0, 1.5, 4.0, {"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn18"}, 1.5, kEllipticalHead},
    {"at EPS itself counts as on grade", {}, kEps, 1.5, 4.0, {"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn18"}, 1.5, kEllipticalHead},
    {"on grade, hemispherical heads", {{"H_TYPE", "Hemispherical"}}, 0.0, 1.5, 4.0, {"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn19"}, 1.5, 0.5},
    {"on grade, flat heads: the whole wall", {{"H_TYPE", "Flat"}}, 0.0, 1.5, 4.0, {"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn20"}, 1.5, 0.0},
    {"above grade", {}, 1.0, 1.5, 4.0, {"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn20"}, 1.5, 0.0},
    {"the liquid surface at the zone's top", {}, 0.62, 7.0, 12.0, {"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn20"}, 7.0, 0.0},
    {"above grade, the liquid above the zone", {}, 1.0, 7.0, 12.0, {"EQL_Eqn21", "EQL_Eqn22[1]", "EQL_Eqn25"}, 6.62, 0.0},
    {"on grade, the liquid above the zone", {}, 0.0, 9.0, 12.0, {"EQL_Eqn21", "EQL_Eqn22[1]", "EQL_Eqn23"}, 7.62, kEllipticalHead},
    {"at EPS, the liquid above the zone", {}, kEps, 9.0, 12.0, {"EQL_Eqn21", "EQL_Eqn22[1]", "EQL_Eqn23"}, 7.62 - kEps, kEllipticalHead},
    {"on grade, hemispherical heads, the liquid above the zone",
     {{"H_TYPE", "Hemispherical"}},
     0.0,
     9.0,
     12.0,
     {"EQL_Eqn21", "EQL_Eqn22[1]", "EQL_Eqn24"},
     7.62,
     0.5},
    {"on grade, flat heads, the liquid above the zone: the whole wall",
     {{"H_TYPE", "Flat"}},
     0.0,
     9.0,
     12.0,
     {"EQL_Eqn21", "EQL_Eqn22[1]", "EQL_Eqn25"},
     7.62,
     0.0},
    {"the bottom at the zone's top", {}, 7.62, 1.0, 4.0, {"EQL_Eqn21", "EQL_Eqn22[1]", "EQL_Eqn25"}, kEps, 0.0},
    {"above the zone", {}, 8.0, 1.0, 4.0, {"EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15[1]"}, kEps, 0.0},
    {"API-2000, on grade", {{"FIRESTANDARD", "API-2000"}}, 0.0, 1.0, 4.0, {"EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn31"}, 1.0, kEllipticalHead},
    {"API-2000, at EPS", {{"FIRESTANDARD", "API-2000"}}, kEps, 1.0, 4.0, {"EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn31"}, 1.0, kEllipticalHead},
    {"API-2000, on grade, hemispherical heads",
     {{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Hemispherical"}},
     0.0,
     1.0,
     4.0,
     {"EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn32"},
     1.0,
     0.5},
    {"API-2000, on grade, flat heads: the whole wall",
     {{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Flat"}},
     0.0,
     1.0,
     4.0,
     {"EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn33"},
     1.0,
     0.0},
    {"API-2000, above grade, within its 9.144 m",
     {{"FIRESTANDARD", "API-2000"}},
     1.0,
     1.0,
     4.0,
     {"EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn33"},
     1.0,
     0.0},
    {"API-2000, the liquid surface at the zone's top",
     {{"FIRESTANDARD", "API-2000"}},
     1.144,
     8.0,
     12.0,
     {"EQL_Eqn29", "EQL_Eqn30[1]", "EQL_Eqn33"},
     8.0,
     0.0},
    {"API-2000, above grade, the liquid above the zone",
     {{"FIRESTANDARD", "API-2000"}},
     1.0,
     9.0,
     12.0,
     {"EQL_Eqn34", "EQL_Eqn35[1]", "EQL_Eqn38"},
     8.144,
     0.0},
    {"API-2000, on grade, the liquid above the zone",
     {{"FIRESTANDARD", "API-2000"}},
     0.0,
     10.0,
     12.0,
     {"EQL_Eqn34", "EQL_Eqn35[1]", "EQL_Eqn36"},
     9.144,
     kEllipticalHead},
    {"API-2000, on grade, flat heads, the liquid above the zone: the whole wall",
     {{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Flat"}},
     0.0,
     10.0,
     12.0,
     {"EQL_Eqn34", "EQL_Eqn35[1]", "EQL_Eqn38"},
     9.144,
     0.0},
    {"NFPA-30, on grade, hemispherical heads, the liquid above the zone",
     {{"FIRESTANDARD", "NFPA-30"}, {"H_TYPE", "Hemispherical"}},
     kEps,
     10.0,
     12.0,
     {"EQL_Eqn34", "EQL_Eqn35[1]", "EQL_Eqn37"},
     9.144 - kEps,
     0.5},
    {"API-2000, the bottom at the zone's top",
     {{"FIRESTANDARD", "API-2000"}},
     9.144,
     1.0,
     4.0,
     {"EQL_Eqn34", "EQL_Eqn35[1]", "EQL_Eqn38"},
     kEps,
     0.0},
    {"NFPA-30, above the zone", {{"FIRESTANDARD", "NFPA-30"}}, 9.5, 1.0, 4.0, {"EQL_Eqn26", "EQL_Eqn27", "EQL_Eqn28[1]"}, kEps, 0.0},
};

double Heads(const Settings& options) {
    for (const auto& [name, value] : options)
        if (name == "H_TYPE") return value == "Flat" ? kFlatHead : kHemisphericalHead;
    return kEllipticalHead;
}

bool Above(const Names& equations) { return equations[0] == "EQL_Eqn13" || equations[0] == "EQL_Eqn26"; }

TEST(FireCalcsEquations, TheFireLevelAndTheHeatedAreaOfAVerticalVesselFollowItsLiquidAndTheZone) {
    const double d = 2.0;
    for (const Vessel& c : kVessels) {
        SCOPED_TRACE(c.label);
        auto b = Fire(c.options);
        const double k = Heads(c.options), wetted = Vertical(k, d, c.fireLevel);
        const double heated = Above(c.equations) ? kEps : wetted - c.headOff * kPi * d * d;
        kt::SetPoint(*b, {{"ELEVATION", c.elevation},
                          {"LEVEL", c.level},
                          {"D_TANK", d},
                          {"L_TANK", c.length},
                          {"FIRELEVEL", c.fireLevel},
                          {"AWETTED", wetted},
                          {"AFIRE", heated}});
        const InForce f = InForceOf(*b);
        ASSERT_GE(f.names.size(), 3u);
        EXPECT_EQ(Names(f.names.begin(), f.names.begin() + 3), c.equations);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.residuals[i], 0.0, 1e-9) << f.names[i];
        // The routine reads the fire level, not the liquid's, up to the vessel's height; below the
        // bottom it wets the head alone.
        const std::string call = c.equations[Above(c.equations) ? 2 : 1];
        for (const double moved : {c.level + 0.5, -0.5}) {
            kt::SetPoint(*b, {{"FIRELEVEL", moved}});
            EXPECT_NEAR(b->ResidualOf(call), wetted - Vertical(k, d, moved), 1e-9) << call << " at " << moved;
        }
    }
}

// A horizontal vessel 4 m long under "API-521" takes the liquid's level while its liquid surface
// lies within the zone, as a vertical one does, whatever its top: 4 m across at 5 m with 1.5 m of
// liquid, its fire level is 1.5 m, not the zone's 2.62 m above its bottom.
TEST(FireCalcsEquations, TheFireLevelAndTheHeatedAreaOfAHorizontalVesselFollowItsLiquidAndTheZone) {
    const double length = 4.0;
    const struct {
        const char* label;
        Settings options;
        double d, elevation, level;
        Names equations;
        double fireLevel, share;  // of the wetted wall heated; 0 for EPS
    } cases[] = {
        {"within the zone", {}, 2.0, 1.0, 1.2, {"EQL_Eqn4", "EQL_Eqn5[1]", "EQL_Eqn6"}, 1.2, 1.0},
        {"the top above the zone, the liquid within", {}, 4.0, 5.0, 1.5, {"EQL_Eqn4", "EQL_Eqn5[1]", "EQL_Eqn6"}, 1.5, 1.0},
        {"the liquid surface at the zone's top",
         {{"H_TYPE", "Hemispherical"}},
         2.0,
         6.62,
         1.0,
         {"EQL_Eqn4", "EQL_Eqn5[1]", "EQL_Eqn6"},
         1.0,
         1.0},
        {"the liquid above the zone", {{"H_TYPE", "Flat"}}, 2.0, 6.62, 1.5, {"EQL_Eqn7", "EQL_Eqn8[1]", "EQL_Eqn9"}, 1.0, 1.0},
        {"the bottom at the zone's top", {}, 2.0, 7.62, 1.5, {"EQL_Eqn7", "EQL_Eqn8[1]", "EQL_Eqn9"}, kEps, 1.0},
        {"above the zone", {}, 2.0, 8.0, 1.5, {"EQL_Eqn1", "EQL_Eqn2[1]", "EQL_Eqn3"}, kEps, 0.0},
        {"API-2000: no height, three quarters heated",
         {{"FIRESTANDARD", "API-2000"}},
         2.0,
         20.0,
         1.2,
         {"EQL_Eqn10", "EQL_Eqn11[1]", "EQL_Eqn12"},
         1.2,
         0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Settings options = c.options;
        options.emplace_back("ORIENTATION", "Horizontal");
        auto b = Fire(options);
        const double k = Heads(c.options), wetted = Horizontal(k, c.d, length, c.fireLevel);
        kt::SetPoint(*b, {{"ELEVATION", c.elevation},
                          {"LEVEL", c.level},
                          {"D_TANK", c.d},
                          {"L_TANK", length},
                          {"FIRELEVEL", c.fireLevel},
                          {"AWETTED", wetted},
                          {"AFIRE", c.share == 0.0 ? kEps : c.share * wetted}});
        const InForce f = InForceOf(*b);
        ASSERT_GE(f.names.size(), 3u);
        EXPECT_EQ(Names(f.names.begin(), f.names.begin() + 3), c.equations);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.residuals[i], 0.0, 1e-9) << f.names[i];
        const double moved = std::min(c.level + 0.5, c.d);
        kt::SetPoint(*b, {{"FIRELEVEL", moved}});
        EXPECT_NEAR(b->ResidualOf(c.equations[1]), wetted - Horizontal(k, c.d, length, moved), 1e-9) << moved;
    }
}

// Where the liquid lies below the bottom or the wall wets nothing, EPS is the floor of the fire
// level and of the heated area: FIRELEVEL 0.3 and AFIRE 0.2 against it.
TEST(FireCalcsEquations, EpsFloorsTheFireLevelAndTheHeatedArea) {
    const struct {
        Settings options;
        double elevation, level;
        std::vector<std::pair<std::string, double>> expected;
    } cases[] = {
        {{}, 0.0, -1.0, {{"EQL_Eqn16", 0.3 - kEps}, {"EQL_Eqn18", 0.2 - kEps}}},
        {{{"H_TYPE", "Hemispherical"}}, 0.0, -1.0, {{"EQL_Eqn19", 0.2 - kEps}}},
        {{}, 0.5, -1.0, {{"EQL_Eqn20", 0.2 - kEps}}},
        {{}, 7.62, 1.0, {{"EQL_Eqn21", 0.3 - kEps}, {"EQL_Eqn25", 0.2 - kEps}}},
        {{}, 0.0, 9.0, {{"EQL_Eqn21", 0.3 - 7.62}, {"EQL_Eqn23", 0.2 - kEps}}},
        {{{"H_TYPE", "Hemispherical"}}, 0.0, 9.0, {{"EQL_Eqn24", 0.2 - kEps}}},
        {{{"FIRESTANDARD", "API-2000"}}, 0.0, -1.0, {{"EQL_Eqn29", 0.3 - kEps}, {"EQL_Eqn31", 0.2 - kEps}}},
        {{{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Hemispherical"}}, 0.0, -1.0, {{"EQL_Eqn32", 0.2 - kEps}}},
        {{{"FIRESTANDARD", "API-2000"}}, 0.5, -1.0, {{"EQL_Eqn33", 0.2 - kEps}}},
        {{{"FIRESTANDARD", "API-2000"}}, 9.144, 1.0, {{"EQL_Eqn34", 0.3 - kEps}, {"EQL_Eqn38", 0.2 - kEps}}},
        {{{"FIRESTANDARD", "NFPA-30"}}, 0.0, 10.0, {{"EQL_Eqn36", 0.2 - kEps}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"H_TYPE", "Hemispherical"}}, 0.0, 10.0, {{"EQL_Eqn37", 0.2 - kEps}}},
        {{{"ORIENTATION", "Horizontal"}}, 1.0, -1.0, {{"EQL_Eqn4", 0.3 - kEps}, {"EQL_Eqn6", 0.2 - kEps}}},
        {{{"ORIENTATION", "Horizontal"}}, 7.62, 1.0, {{"EQL_Eqn7", 0.3 - kEps}, {"EQL_Eqn9", 0.2 - kEps}}},
        {{{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "API-2000"}}, 1.0, 1.0, {{"EQL_Eqn12", 0.2 - kEps}}},
    };
    for (const auto& c : cases) {
        auto b = Fire(c.options);
        kt::SetPoint(*b, {{"ELEVATION", c.elevation},
                          {"LEVEL", c.level},
                          {"D_TANK", 2.0},
                          {"L_TANK", 12.0},
                          {"FIRELEVEL", 0.3},
                          {"AWETTED", -1.0},
                          {"AFIRE", 0.2}});
        for (const auto& [name, residual] : c.expected) EXPECT_NEAR(b->ResidualOf(name), residual, 1e-12) << name;
    }
}

// Case B takes the liquid level itself, with no floor at EPS; the other cases floor it.
TEST(FireCalcsEquations, OnlyTheHorizontalVesselOutsideApi521TakesTheLevelUnfloored) {
    auto b = Fire({{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "NFPA-30"}});
    kt::SetPoint(*b, {{"LEVEL", -0.5}, {"FIRELEVEL", 0.25}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn10"), 0.25 + 0.5, 1e-12);
    auto v = Fire();
    kt::SetPoint(*v, {{"ELEVATION", 0.0}, {"LEVEL", -0.5}, {"FIRELEVEL", 0.25}});
    EXPECT_NEAR(v->ResidualOf("EQL_Eqn16"), 0.25 - kEps, 1e-12);
}

// The credit factor of each standard, at FACTOR 0.05, DRAINFACTOR 0.3 and ENVFACTOR 0.6: the
// residual of the factor's equations in force.
TEST(FireCalcsEquations, EachStandardGivesItsCreditFactor) {
    const struct {
        Settings options;
        double area;  // AFIRE, m2
        std::vector<std::pair<std::string, double>> expected;
    } cases[] = {
        {{}, 10.0, {{"EQL_Eqn40", 0.05 - 1.0}}},
        {{{"INSULCREDIT", "Yes"}}, 10.0, {{"EQL_Eqn39", 0.05 - 0.6}}},
        {{{"FIRESTANDARD", "API-2000"}}, 10.0, {{"EQL_Eqn44", 0.3 - 1.0}, {"EQL_Eqn46", 0.05 - 0.3}}},
        {{{"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}},
         10.0,
         {{"EQL_Eqn43", 0.3 - 0.5}, {"EQL_Eqn45", 0.05 - 0.6 * 0.3}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"PORTABLETANK", "Yes"}, {"DRAINCREDIT", "Yes"}}, 30.0, {{"EQL_Eqn47", 0.05 - 1.0}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}},
         30.0,
         {{"EQL_Eqn48", 0.05 - 0.15}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}}, 30.0, {{"EQL_Eqn49", 0.05 - 0.3}}},
        // Drainage alone counts above 200 ft2 only; below, insulation or nothing.
        {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}}, 30.0, {{"EQL_Eqn50", 0.05 - 0.5}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}}, 10.0, {{"EQL_Eqn52", 0.05 - 1.0}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}}, 10.0, {{"EQL_Eqn51", 0.05 - 0.3}}},
        {{{"FIRESTANDARD", "NFPA-30"}, {"INSULCREDIT", "Yes"}}, 30.0, {{"EQL_Eqn51", 0.05 - 0.3}}},
    };
    for (const auto& c : cases) {
        auto b = Fire(c.options);
        kt::SetPoint(*b, {{"FACTOR", 0.05}, {"DRAINFACTOR", 0.3}, {"ENVFACTOR", 0.6}, {"AFIRE", c.area}});
        for (const auto& [name, residual] : c.expected) EXPECT_NEAR(b->ResidualOf(name), residual, 1e-12) << name;
    }
}

// The published laws in Btu/hr of the area A in ft2 and the factor F.
double Law(double btu, double exponent, double factor, double m2) { return btu * factor * std::pow(m2 * kFt2, exponent) * kGJ; }

// The heat load at FACTOR 0.8 and HEATLOAD 0, so that the residual is minus the law: one point in
// each band of the ladder, each bound taking the lower law, and the two laws above 2800 ft2.
TEST(FireCalcsEquations, TheHeatLoadFollowsThePublishedLaws) {
    const double f = 0.8;
    const struct {
        Settings options;
        double area, designP;
        const char* equation;
        double load;  // GJ/hr
    } cases[] = {
        {{}, 50.0, 1.0, "EQL_Eqn42", Law(34500, 0.82, f, 50.0)},
        {{{"DRAINCREDIT", "Yes"}}, 50.0, 1.0, "EQL_Eqn41", Law(21000, 0.82, f, 50.0)},
        {{{"FIRESTANDARD", "API-2000"}}, 10.0, 1.0, "EQL_Eqn53", Law(20000, 1.0, f, 10.0)},
        {{{"FIRESTANDARD", "API-2000"}}, 18.580608, 1.0, "EQL_Eqn53", Law(20000, 1.0, f, 18.580608)},
        {{{"FIRESTANDARD", "API-2000"}}, 18.5807, 1.0, "EQL_Eqn54", Law(199300, 0.566, f, 18.5807)},
        {{{"FIRESTANDARD", "NFPA-30"}}, 50.0, 1.0, "EQL_Eqn54", Law(199300, 0.566, f, 50.0)},
        {{{"FIRESTANDARD", "NFPA-30"}}, 92.90304, 1.0, "EQL_Eqn54", Law(199300, 0.566, f, 92.90304)},
        {{{"FIRESTANDARD", "NFPA-30"}}, 100.0, 1.0, "EQL_Eqn55", Law(963400, 0.338, f, 100.0)},
        {{{"FIRESTANDARD", "NFPA-30"}}, 200.0, 1.0, "EQL_Eqn55", Law(963400, 0.338, f, 200.0)},
        {{{"FIRESTANDARD", "API-2000"}}, 260.128512, 1.0, "EQL_Eqn55", Law(963400, 0.338, f, 260.128512)},
        // Above 2800 ft2: 1 psig (1.0821976 bar) itself gives the fixed load, above it A^0.82; a
        // refrigerated tank takes A^0.82 at any pressure.
        {{{"FIRESTANDARD", "API-2000"}}, 300.0, 1.0821976, "EQL_Eqn57", 963400 * f * std::pow(2800.0, 0.338) * kGJ},
        {{{"FIRESTANDARD", "API-2000"}}, 300.0, 1.09, "EQL_Eqn56", Law(21000, 0.82, f, 300.0)},
        {{{"FIRESTANDARD", "NFPA-30"}, {"REFRIGERATEDTANK", "Yes"}}, 300.0, 0.5, "EQL_Eqn56", Law(21000, 0.82, f, 300.0)},
        {{{"FIRESTANDARD", "NFPA-30"}, {"REFRIGERATEDTANK", "yes"}}, 300.0, 0.5, "EQL_Eqn56", Law(21000, 0.82, f, 300.0)},
        {{{"FIRESTANDARD", "NFPA-30"}}, 300.0, 0.5, "EQL_Eqn57", 963400 * f * std::pow(2800.0, 0.338) * kGJ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + " at " + kt::Num(c.area));
        auto b = Fire(c.options);
        kt::SetPoint(*b, {{"FACTOR", f}, {"DRAINFACTOR", f}, {"HEATLOAD", 0.0}, {"AFIRE", c.area}, {"DESIGNP", c.designP}});
        const InForce in = InForceOf(*b);
        ASSERT_FALSE(in.names.empty());
        EXPECT_EQ(in.names.back(), c.equation);
        EXPECT_NEAR(in.residuals.back(), -c.load, 1e-9 * c.load);
    }
}

// "NFPA-30" tests its drainage credit on 18.580606 m2 and its ladder on 18.580608 m2: between the
// two the credit holds while the ladder keeps its first law.
TEST(FireCalcsEquations, BetweenTheTwoBoundsOfNfpa30TheCreditHoldsOnTheFirstLaw) {
    const struct {
        double area;
        Names equations;
    } cases[] = {
        {18.580606, {"EQL_Eqn52", "EQL_Eqn53"}},
        {18.580607, {"EQL_Eqn50", "EQL_Eqn53"}},
        {18.580609, {"EQL_Eqn50", "EQL_Eqn54"}},
    };
    for (const auto& c : cases) {
        auto b = Fire({{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}});
        kt::SetPoint(*b, {{"AFIRE", c.area}});
        const InForce in = InForceOf(*b);
        EXPECT_EQ(Names(in.names.end() - 2, in.names.end()), c.equations) << kt::Num(c.area);
    }
}

// A vertical vessel with elliptical heads on grade under "API-521", 2 m across and 6 m tall, its
// liquid 2.5 m deep: the fire level is the liquid's, the wetted wall the routine's, less the bottom
// head, heated without credits by 34,500 A^0.82 Btu/hr. Every equation holds, the routine's too.
TEST(FireCalcsEndToEnd, AVesselOnGradeHoldsEveryEquation) {
    auto b = Fire();
    const double d = 2.0, level = 2.5;
    const double wetted = Vertical(kEllipticalHead, d, level), heated = wetted - kEllipticalHead * kPi * d * d;
    kt::SetPoint(*b, {{"ELEVATION", 0.0},
                      {"LEVEL", level},
                      {"D_TANK", d},
                      {"L_TANK", 6.0},
                      {"FIRELEVEL", level},
                      {"AWETTED", wetted},
                      {"AFIRE", heated},
                      {"FACTOR", 1.0},
                      {"HEATLOAD", Law(34500, 0.82, 1.0, heated)}});
    EXPECT_EQ(InForceOf(*b).names, (Names{"EQL_Eqn16", "EQL_Eqn17[1]", "EQL_Eqn18", "EQL_Eqn40", "EQL_Eqn42"}));
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked.begin()->second, 5);
    // The routine reads the level, height and diameter in that order: a wetted wall 0.1 higher
    // shows in the call alone.
    kt::SetPoint(*b, {{"AWETTED", wetted + 0.1}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn17[1]"), 0.1, 1e-9);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn18"), -0.1, 1e-9);
}

}  // namespace firecalcs_test
