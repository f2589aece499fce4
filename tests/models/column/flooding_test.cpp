// The tray- and packing-flooding submodels: the equations each method brings, residuals at points
// worked out by hand from the correlations, their guards, the published forms of the correlations,
// the assignments and the refusal of option values the options do not list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/pack_flood.h"
#include "models/column/tray_flood.h"
#include "support/built_model.h"

namespace flooding_test {

using kt::Numbered;
using kt::Read;
using Values = kt::Settings;
using Point = std::map<std::string, double>;

using kt::Num;

std::unique_ptr<kt::Built> Build(const char* type, const Values& options, const std::vector<std::string>& components = {"A", "B"}) {
    return kt::Make(type, options, kt::Ports{}, components);
}

void SetAll(kt::Built& b, const Point& point) {
    for (const auto& [path, value] : point) b.Set(path, Num(value));
}

Point Join(Point a, const Point& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The names of the equations in force, in order, a procedure equation by its call's name.
std::vector<std::string> InForce(kt::Built& b) {
    eqx::EquationSet set = b.Equations();
    std::vector<std::string> names;
    for (int id : eqx::InForce(set)) {
        const std::string& name = set.Equations()[static_cast<size_t>(id)].name;
        names.push_back(name.substr(0, name.find('[')));
    }
    return names;
}

std::vector<int> Groups(kt::Built& b) {
    eqx::EquationSet set = b.Equations();
    std::vector<int> groups;
    for (int id : eqx::InForce(set)) groups.push_back(set.Equations()[static_cast<size_t>(id)].group);
    return groups;
}

// Every residual vanishes, within the rounding of the point's 17-digit values.
void ExpectConsistent(kt::Built& b, const std::string& what) {
    eqx::EquationSet set = b.Equations();
    const auto residuals = eqx::Residuals(set);
    EXPECT_FALSE(residuals.empty()) << what;
    for (const auto& r : residuals) EXPECT_NEAR(r.value, 0.0, 1e-9) << what << ": " << eqx::Describe(set, set.Equations()[r.equation]);
    for (const auto& finding : b.Conformance()) ADD_FAILURE() << what << ": " << finding;
}

void ExpectRelative(double actual, double expected, const std::string& what, double tolerance = 1e-9) {
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}

// ---- the tray: one stage's traffic and tray ----
//
// Liquid 80 kmol/hr of molecular weight 50 at 14 kmol/m3; vapour 100 kmol/hr of molecular weight
// 30 at 0.1 kmol/m3. Tray spacing 0.6 m, weir 1.2 m, holes of 12.7 mm (1/2 in) with 0.08 m2 of hole
// area on 1.5 m2 of active area, surface tension 0.025 N/m, foaming factor 0.9.
//   FML      = 80 * 50  = 4000 kg/hr          RHOML    = 14 * 50  = 700 kg/m3
//   FMV_IN   = 100 * 30 = 3000 kg/hr          RHOMV_IN = 0.1 * 30 = 3 kg/m3
//   QV_IN    = 3000 / 3 = 1000 m3/hr
//   C_SB     = 1000 / (1.5 * 3600) * (3 / 697)^0.5 = 0.18518519 * 0.06560617 = 0.012149278 m/s
const Point kTray = {
    {"FL", 80.0},
    {"MWL", 50.0},
    {"FV_IN", 100.0},
    {"MWV_IN", 30.0},
    {"RHOL", 14.0},
    {"RHOV_IN", 0.1},
    {"HT", 0.6},
    {"L_WEIR", 1.2},
    {"HOLE_DIA", 0.0127},
    {"HOLE_AREA", 0.08},
    {"ACTIVE_AREA", 1.5},
    {"SURFL", 0.025},
    {"SYS_FOAM_FAC", 0.9},
    {"FML", 4000.0},
    {"RHOML", 700.0},
    {"FMV_IN", 3000.0},
    {"RHOMV_IN", 3.0},
    {"QV_IN", 1000.0},
    {"C_SB", 0.012149278245574872},
};

// Fair:
//   FLOW_PARAM     = 4000 / 3000 * (3 / 700)^0.5 = 1.3333333 * 0.065465367 = 0.087287156
//   AUX1           = 0.0192 - 0.00667 ln 0.087287156 = 0.0192 + 0.00667 * 2.4385520 = 0.035465142
//   AUX2           = -0.434 * 0.087287156 + 1.466 = 1.4281174
//   AUX3           = 0.035465142 * exp(1.4281174 * 0.6) = 0.035465142 * 2.3557661 = 0.083547949 m/s
//   HOLE_AREA_CORR = min(1, 0.5 + 5 * 0.08 / 1.5) = 0.76666667
//   SURFL_CORR     = (50 * 0.025)^0.2 = 1.25^0.2 = 1.0456396
//   C_SB_FLOOD     = 0.083547949 * 0.76666667 * 1.0456396 * 0.9 = 0.060279118 m/s
//   FLOOD_FAC      = 0.012149278 / 0.060279118 = 0.20155037
const Point kFair = {
    {"FLOW_PARAM", 0.08728715609439694}, {"AUX1", 0.03546514151140823},          {"AUX2", 1.4281173742550317},
    {"AUX3", 0.08354794923431737},       {"HOLE_AREA_CORR", 0.7666666666666666}, {"SURFL_CORR", 1.0456395525912732},
    {"C_SB_FLOOD", 0.06027911777753011}, {"FLOOD_FAC", 0.20155036592296788},
};

// Clear liquid height (inches, US gpm per inch of weir, lb/ft3 and mN/m inside):
//   Q_L       = 4000 / 3600 / 700 * 15850.32324 / (1.2 * 39.37008) = 0.53253730 gpm/in
//   A_F       = 0.08 / 1.5 = 0.053333333;   HOLE_DIA2 = 0.0127^2 = 0.00016129 m2
//   H_CT_H2O  = 0.29 * 0.0254 * 0.053333^-0.791 * 0.5^0.833 / (1 + 0.0036 * 0.53254^-0.59 * 0.053333^-1.79)
//             = 0.007366 * 10.165 * 0.56136 / (1 + 0.0036 * 1.4509 * 190.06) = 0.042036 / 1.99276 = 0.021094535 m
//   N         = 0.0231 * 0.5 / 0.053333333 = 0.21656251
//   H_CT      = 0.021094535 * (62.2 / (700 * 0.062427962))^(0.5 * 0.78343749) = 0.021094535 * 1.4233 ^ 0.39172
//             = 0.024222870 m
//   AUX1      = (0.00016129 * 39.37008^2 * 0.025 * 1000 / 43.699573)^0.125 = 0.14285^0.125 = 0.78419732
//   AUX2      = (3 / 700)^0.1 = 0.57969869;   AUX3 = (0.6 / 0.024222870)^0.5 = 4.9769448
//   C_SB_FLOOD = 0.144 * 0.3048 * 0.78419732 * 0.57969869 * 4.9769448 * 0.9 = 0.089373850 m/s
//   FLOOD_FAC = 0.012149278 / 0.089373850 = 0.13593773
const Point kClearLiquidHeight = {
    {"Q_L", 0.5325372981651556}, {"A_F", 0.05333333333333334},        {"HOLE_DIA2", 0.00016129},         {"H_CT_H2O", 0.021094534617977567},
    {"N", 0.21656250692999998},  {"H_CT", 0.024222869983436465},      {"AUX1", 0.7841973239906235},      {"AUX2", 0.5796986933570467},
    {"AUX3", 4.976944825116023}, {"C_SB_FLOOD", 0.08937385023404276}, {"FLOOD_FAC", 0.1359377291429163},
};

std::unique_ptr<kt::Built> Tray(const char* method, const Point& computed) {
    auto b = Build("TRAY_FLOOD", {{"FLOOD_CALC_METH", method}});
    SetAll(*b, Join(kTray, computed));
    return b;
}

TEST(TrayFlooding, EachMethodBringsItsEquationsInItsGroups) {
    const auto fair = Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24});
    const auto height = Numbered({1, 2, 3, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    // "Fair" in any case is Fair's correlation; every other value, "None" too, the clear liquid height.
    const struct {
        const char* method;
        const std::vector<std::string>& names;
    } cases[] = {{"Fair", fair}, {"FAIR", fair}, {"Clear-Liquid-Height", height}, {"None", height}};
    for (const auto& c : cases) {
        auto b = Build("TRAY_FLOOD", {{"FLOOD_CALC_METH", c.method}});
        EXPECT_EQ(InForce(*b), c.names) << c.method;
        std::vector<int> groups(c.names.size(), 5);
        for (int k = 0; k < 4; ++k) groups[static_cast<size_t>(k)] = k + 1;
        for (int k = 0; k < 3; ++k) groups[groups.size() - 3 + static_cast<size_t>(k)] = 6 + k;
        EXPECT_EQ(Groups(*b), groups) << c.method;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << c.method << ": " << finding;
    }
}

TEST(TrayFlooding, EveryResidualVanishesAtTheHandComputedPointOfEachMethod) {
    ExpectConsistent(*Tray("Fair", kFair), "Fair");
    ExpectConsistent(*Tray("Clear-Liquid-Height", kClearLiquidHeight), "clear liquid height");
}

TEST(TrayFlooding, GuardsAndCorrectionsGiveTheResidualsOfTheFormulas) {
    const struct {
        const char* method;
        const char* path;
        double value;
        const char* equation;
        double residual;
    } cases[] = {
        // No vapour: the flow parameter divides by 1e-07 kg/hr, not by zero.
        {"Fair", "FMV_IN", 0.0, "EQL_Eqn5", 0.08728715609439694 - 4000.0 / 1e-07 * 0.06546536707079771},
        // Hole-area correction: ratio 0.1 or more gives 1, 0.08 gives 0.9, 0.06 gives 0.8.
        {"Fair", "HOLE_AREA", 0.15, "EQL_Eqn9", 0.7666666666666666 - 1.0},
        {"Fair", "HOLE_AREA", 0.3, "EQL_Eqn9", 0.7666666666666666 - 1.0},
        {"Fair", "HOLE_AREA", 0.12, "EQL_Eqn9", 0.7666666666666666 - 0.9},
        {"Fair", "HOLE_AREA", 0.09, "EQL_Eqn9", 0.7666666666666666 - 0.8},
        // 20 mN/m is the chart's surface tension: no correction.
        {"Fair", "SURFL", 0.02, "EQL_Eqn10", 1.0456395525912732 - 1.0},
        // A chart value below 0.001 m/s is held at 0.001: AUX1 = -0.01 gives a negative product.
        {"Fair", "AUX1", -0.01, "EQL_Eqn8", 0.08354794923431737 - 0.001},
        // The liquid load under the negative power is at least 1e-05 gpm/in:
        // 0.021094535 (1 + 0.0036 * 1e-05^-0.59 * 0.053333^-1.79) - 0.042036 = 12.836229.
        {"Clear-Liquid-Height", "Q_L", 1e-06, "EQL_Eqn15", 12.836228702071239},
        // The foaming factor scales the flood capacity: 0.089373850 / 0.9 * 0.5 differs by 0.039721711.
        {"Clear-Liquid-Height", "SYS_FOAM_FAC", 0.5, "EQL_Eqn21", 0.08937385023404276 * (1.0 - 0.5 / 0.9)},
    };
    for (const auto& c : cases) {
        auto b = Tray(c.method, std::string(c.method) == "Fair" ? kFair : kClearLiquidHeight);
        b->Set(c.path, Num(c.value));
        ExpectRelative(b->ResidualOf(c.equation), c.residual, std::string(c.method) + ", " + c.path + " = " + Num(c.value));
    }
}

// The clear-liquid-height method is the Kister-Haas correlation. Its published SI form, with hole
// diameter, tray spacing and heights in mm, liquid load in m3/h per m of weir, densities in kg/m3 and
// surface tension in mN/m:
//   C_SB = 0.0277 (dH^2 sigma / rhoL)^0.125 (rhoG / rhoL)^0.1 (S / hct)^0.5            m/s
//   hct  = hct_H2O (996 / rhoL)^(0.5 (1 - n)),   n = 0.00091 dH / Af
//   hct_H2O = 0.497 Af^-0.791 dH^0.833 / (1 + 0.013 QL^-0.59 Af^-1.79)
// The model works in inches, gpm per inch, lb/ft3 (0.144 ft/s, 0.29, 0.0036, 0.0231, 62.2 lb/ft3):
// the same correlation with its constants rounded, which differ here by 0.04 % in C_SB and 0.26 %
// in hct.
TEST(TrayFlooding, ClearLiquidHeightAgreesWithThePublishedKisterHaasForm) {
    auto b = Tray("Clear-Liquid-Height", kClearLiquidHeight);
    const double dH = 12.7, S = 600.0, rhoL = 700.0, rhoG = 3.0, sigma = 25.0, Af = 0.08 / 1.5;
    const double QL = 4000.0 / 700.0 / 1.2;  // m3/h per m of weir
    const double hctWater = 0.497 * std::pow(Af, -0.791) * std::pow(dH, 0.833) / (1.0 + 0.013 * std::pow(QL, -0.59) * std::pow(Af, -1.79));
    const double n = 0.00091 * dH / Af;
    const double hct = hctWater * std::pow(996.0 / rhoL, 0.5 * (1.0 - n));
    const double published = 0.0277 * std::pow(dH * dH * sigma / rhoL, 0.125) * std::pow(rhoG / rhoL, 0.1) * std::sqrt(S / hct) * 0.9;
    // The point above satisfies the model's equations; its capacity and height are the model's.
    ExpectConsistent(*b, "clear liquid height");
    EXPECT_NEAR(Read(*b, "C_SB_FLOOD") / published, 1.0, 0.001);
    EXPECT_NEAR(Read(*b, "H_CT") * 1000.0 / hct, 1.0, 0.005);
}

// ---- the packing: the same traffic on a packed stage ----
//
// Liquid and vapour as for the tray (FML 4000 kg/hr, RHOML 700 kg/m3, FMV_IN 3000 kg/hr, RHOMV_IN
// 3 kg/m3), at 80 C and 1.2 bar; liquid viscosity 0.3 cP; packing factor 200 per m; active area
// 1.5 m2; packed height 0.5 m; foaming factor 0.9.
//   G    = 3000 / 3600 / 1.5 = 0.55555556 kg/m2/s
//   VEL  = 0.55555556 / 3 = 0.18518519 m/s;   CS = 0.18518519 * (3 / 697)^0.5 = 0.012149278 m/s
const Point kPack = {
    {"T", 80.0},
    {"P", 1.2},
    {"FL", 80.0},
    {"MWL", 50.0},
    {"FV_IN", 100.0},
    {"MWV_IN", 30.0},
    {"RHOL", 14.0},
    {"RHOV_IN", 0.1},
    {"VISCL", 0.3},
    {"PACK_FAC", 200.0},
    {"ACTIVE_AREA", 1.5},
    {"HT", 0.5},
    {"SYS_FOAM_FAC", 0.9},
    {"FML", 4000.0},
    {"RHOML", 700.0},
    {"FMV_IN", 3000.0},
    {"RHOMV_IN", 3.0},
    {"G", 0.5555555555555556},
    {"VEL", 0.1851851851851852},
    {"CS", 0.012149278245574874},
};

// The flood flux's consequences: VEL_FLOOD = G_FLOOD / 3, CS_FLOOD = VEL_FLOOD (3 / 697)^0.5,
// FLOOD_FAC = 0.55555556 / (G_FLOOD * 0.9).
//
// Eckert, water at 1000 kg/m3 ("CALC_RHOM_H2O" No):
//   PHI = 1000 / 700 = 1.4285714;  FLOW_PARAM = 0.087287156 (as for the tray);  X = ln 0.087287156 = -2.4385520
//   Y = -3.897876 + X (-1.082719 + X (-0.08062004 + X (0.007572277 + X (-0.004894856 - 0.001011905 X))))
//     = -1.9326560;  Y_FLOOD = exp(Y) = 0.14476319
//   G_FLOOD2 = 0.14476319 * 3 * 700 * 9.80665 / (200 * 1.4285714 * 0.3^0.2) = 2981.2913 / 224.5757 = 13.275226
//   G_FLOOD = 3.6435184;  VEL_FLOOD = 1.2145061;  CS_FLOOD = 0.079679013;  FLOOD_FAC = 0.16941975
const Point kEckert = {
    {"RHOM_H2O", 1000.0},
    {"PHI", 1.4285714285714286},
    {"FLOW_PARAM", 0.08728715609439694},
    {"X", -2.438551950735867},
    {"Y", -1.9326560115508615},
    {"Y_FLOOD", 0.14476319470543625},
    {"G_FLOOD2", 13.275225974159484},
    {"G_FLOOD", 3.643518351011764},
    {"VEL_FLOOD", 1.2145061170039213},
    {"CS_FLOOD", 0.0796790128307401},
    {"FLOOD_FAC", 0.1694197451882934},
};

// Eckert with the water density of the property routine: the stand-in liquid density of component
// k is MW_k rhol_k = 18 (1 + 0.5 k) * 50 / (1 + 0.5 k) = 900 kg/m3 whatever k, so for pure water:
//   PHI = 900 / 700 = 1.2857143;  G_FLOOD2 = 13.275226 * 1000 / 900 = 14.750251;  G_FLOOD = 3.8406056
//   VEL_FLOOD = 1.2802019;  CS_FLOOD = 0.083989054;  FLOOD_FAC = 0.16072568
const Point kEckertRigorous = {
    {"RHOM_H2O", 900.0},
    {"PHI", 1.2857142857142858},
    {"FLOW_PARAM", 0.08728715609439694},
    {"X", -2.438551950735867},
    {"Y", -1.9326560115508615},
    {"Y_FLOOD", 0.14476319470543625},
    {"G_FLOOD2", 14.750251082399426},
    {"G_FLOOD", 3.8406055619393444},
    {"VEL_FLOOD", 1.2802018539797815},
    {"CS_FLOOD", 0.08398905408630637},
    {"FLOOD_FAC", 0.16072568262010783},
};

// Kister-Gill, packing factor 200 per m = 60.96 per ft:
//   P_DROP_FLOOD_IN_H2O_PER_FT = 0.115 * 60.96^0.7 = 2.0428163
//   P_DROP_FLOOD = 0.5 * 1e-05 * 2.0428163 * 0.0254 * 9.80665 * 1000 / 0.3048 = 0.0083471601 bar
// with "KS" and C0 = 1e-08: 0.0083471601 * 0.1 = F (F + 1e-05) 1e-08 gives F = 288.91452 kmol/hr,
//   G_FLOOD = 288.91452 * 30 / (1.5 * 3600) = 1.6050807;  VEL_FLOOD = 0.53502688;
//   CS_FLOOD = 0.035101029;  FLOOD_FAC = 0.38458127
const Point kKisterGill = {
    {"RHOM_H2O", 1000.0},
    {"P_DROP_FLOOD_IN_H2O_PER_FT", 2.0428162843567135},
    {"P_DROP_FLOOD", 0.008347160131244485},
};
const Point kKS = {
    {"C0", 1e-08},
    {"FV_IN_FLOOD", 288.9145175018031},
    {"G_FLOOD", 1.6050806527877952},
    {"VEL_FLOOD", 0.5350268842625984},
    {"CS_FLOOD", 0.035101028623154173},
    {"FLOOD_FAC", 0.3845812667077821},
};
// with "Leva": 401.86465 * 0.0083471601 / (3.2808399 * 0.5) = 0.6719691 * 0.75 * 3 * UGFLOOD^2 gives
//   UGFLOOD = 1.1629628 m/s;  FV_IN_FLOOD = 3600 * 1.1629628 * 0.1 * 1.5 = 627.99994 kmol/hr
//   G_FLOOD = 627.99994 * 30 / 5400 = 3.4888885;  VEL_FLOOD = 1.1629628;  CS_FLOOD = 0.076297460;
//   FLOOD_FAC = 0.17692854
const Point kLeva = {
    {"UGFLOOD", 1.1629628440556037},   {"FV_IN_FLOOD", 627.999935790026}, {"G_FLOOD", 3.488888532166811},
    {"VEL_FLOOD", 1.1629628440556037}, {"CS_FLOOD", 0.0762974595811618},  {"FLOOD_FAC", 0.17692853896765606},
};

std::unique_ptr<kt::Built> Pack(const Values& options, const Point& computed, const std::vector<std::string>& components = {"A", "B"}) {
    auto b = Build("PACK_FLOOD", options, components);
    SetAll(*b, Join(kPack, computed));
    return b;
}

TEST(PackFlooding, EachMethodAndOptionBringsItsEquations) {
    const struct {
        Values options;
        std::vector<std::string> names;
    } cases[] = {
        {{{"FLOOD_CALC_METH", "Eckert"}}, Numbered({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25, 26})},
        {{{"FLOOD_CALC_METH", "eckert"}, {"CALC_RHOM_H2O", "Yes"}},
         Numbered({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25, 26})},
        {{{"FLOOD_CALC_METH", "Kister-Gill"}}, Numbered({1, 2, 3, 4, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26})},
        // The water density of Kister-Gill is always 1000 kg/m3.
        {{{"FLOOD_CALC_METH", "Kister-Gill"}, {"CALC_RHOM_H2O", "Yes"}, {"PRESSFLOW", "KS"}},
         Numbered({1, 2, 3, 4, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26})},
        {{{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "leva"}},
         Numbered({1, 2, 3, 4, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26})},
        // "None" computes no flood flux.
        {{{"FLOOD_CALC_METH", "None"}}, Numbered({1, 2, 3, 4, 21, 22, 23, 24, 25, 26})},
    };
    for (const auto& c : cases) {
        const std::string what = c.options.front().second + (c.options.size() > 1 ? ", " + c.options.back().second : "");
        auto b = Build("PACK_FLOOD", c.options, {"A", "Water"});
        EXPECT_EQ(InForce(*b), c.names) << what;
        const auto groups = Groups(*b);
        const size_t n = groups.size();
        ASSERT_EQ(n, c.names.size()) << what;
        for (size_t k = 0; k < n; ++k) {
            const int expected = k < 4 ? static_cast<int>(k) + 1 : k >= n - 6 ? 11 - static_cast<int>(n - 1 - k) : 5;
            EXPECT_EQ(groups[k], expected) << what << " " << c.names[k];
        }
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << what << ": " << finding;
    }
}

TEST(PackFlooding, EveryResidualVanishesAtTheHandComputedPointOfEachMethod) {
    ExpectConsistent(*Pack({{"FLOOD_CALC_METH", "Eckert"}}, kEckert), "Eckert");
    ExpectConsistent(*Pack({{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, kEckertRigorous, {"A", "Water"}),
                     "Eckert, rigorous water");
    ExpectConsistent(*Pack({{"FLOOD_CALC_METH", "Kister-Gill"}}, Join(kKisterGill, kKS)), "Kister-Gill, KS");
    ExpectConsistent(*Pack({{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}}, Join(kKisterGill, kLeva)), "Kister-Gill, Leva");
}

TEST(PackFlooding, RigorousWaterDensityTakesPureWaterAtTheStageState) {
    auto b = Pack({{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, kEckertRigorous, {"A", "Water", "C"});
    for (const char* c : {"A", "Water", "C"}) {
        auto& z = dynamic_cast<EQL_VarParamProp&>(b->fs.Resolve(b->prefix + "Z_H2O(" + c + ")"));
        EXPECT_EQ(z.Real(), std::string(c) == "Water" ? 1.0 : 0.0) << c;
    }
    ExpectConsistent(*b, "three components");  // 900 kg/m3 from the routine, for pure water
    // Without "Yes" the composition stays as it was: fixed, not set.
    auto plain = Pack({{"FLOOD_CALC_METH", "Eckert"}}, kEckert, {"A", "Water"});
    EXPECT_NE(Read(*plain, "Z_H2O(Water)"), 1.0);
}

TEST(PackFlooding, GuardsGiveTheResidualsOfTheFormulas) {
    const Values eckert = {{"FLOOD_CALC_METH", "Eckert"}};
    const struct {
        const char* path;
        double value;
        const char* equation;
        double residual;
    } cases[] = {
        // The ordinate is capped at 70 before the exponential.
        {"Y", 80.0, "EQL_Eqn11", 0.14476319470543625 - 2.515438670919167e+30},
        // The squared flood flux is at most 1e10.
        {"Y_FLOOD", 1e30, "EQL_Eqn12", 13.275225974159484 - 1e10},
        // ... and enters the root at least as 1e-05.
        {"G_FLOOD2", 1e-07, "EQL_Eqn13", 1e-05 - 3.643518351011764 * 3.643518351011764},
        // The flood velocity and capacity factor are at most 100000.
        {"G_FLOOD", 1e6, "EQL_Eqn24", 1.2145061170039213 - 100000.0},
        {"VEL_FLOOD", 1e8, "EQL_Eqn25", 0.0796790128307401 - 100000.0},
        // No liquid: ln of the flow parameter held at 1e-30: ln(1e-30) - X = -69.077553 + 2.4385520.
        {"FLOW_PARAM", 0.0, "EQL_Eqn9", std::log(1e-30) + 2.438551950735867},
    };
    for (const auto& c : cases) {
        auto b = Pack(eckert, kEckert);
        b->Set(c.path, Num(c.value));
        ExpectRelative(b->ResidualOf(c.equation), c.residual, std::string(c.path) + " = " + Num(c.value));
    }
    // A packing factor of one per foot gives 0.115 inches of water per foot at flooding.
    auto kg = Pack({{"FLOOD_CALC_METH", "Kister-Gill"}}, Join(kKisterGill, kKS));
    kg->Set("PACK_FAC", Num(1.0 / 0.3048));
    ExpectRelative(kg->ResidualOf("EQL_Eqn15"), 2.0428162843567135 - 0.115, "one per foot");
    // Leva's dry friction reads the flood velocity itself down to 1e-05: at 0.3 m/s, against the
    // drop of the flood point, 0.6719691 * 0.75 * 3 * (1.1629628^2 - 0.3 * 0.3).
    auto leva = Pack({{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}}, Join(kKisterGill, kLeva));
    leva->Set("UGFLOOD", Num(0.3));
    ExpectRelative(leva->ResidualOf("EQL_Eqn18"), 0.6719691166759927 * 0.75 * 3 * (1.1629628440556037 * 1.1629628440556037 - 0.3 * 0.3),
                   "Leva at 0.3 m/s");
}

// Kister-Gill's published flood pressure drop is 0.115 F^0.7 inches of water per foot of packing,
// F the packing factor per foot; an inch of water is 1000 kg/m3 * 9.80665 m/s2 * 0.0254 m =
// 249.0889 Pa. For F = 200 per m (60.96 per ft) that is 2.0428163 in/ft = 1669.4320 Pa/m: over the
// 0.5 m packed height, 834.7160 Pa or 0.0083471601 bar, the model's flood pressure drop.
//
// The Eckert flood line's ordinate is published in English units, G^2 F phi mu^0.2 / (rhoG rhoL gc)
// with G in lb/ft2/s, F per ft, densities in lb/ft3, mu in cP and gc = 32.174: dimensionless, so the
// model's flood flux in kg/m2/s converted gives back the model's Y_FLOOD.
TEST(PackFlooding, AgreesWithThePublishedFormsOfItsCorrelations) {
    const double perFoot = 200.0 * 0.3048;
    const double inchesPerFoot = 0.115 * std::pow(perFoot, 0.7);
    const double pascalPerMetre = inchesPerFoot * 1000.0 * 9.80665 * 0.0254 / 0.3048;
    auto kg = Pack({{"FLOOD_CALC_METH", "Kister-Gill"}}, Join(kKisterGill, kKS));
    ExpectConsistent(*kg, "Kister-Gill");
    ExpectRelative(Read(*kg, "P_DROP_FLOOD") * 1e5 / Read(*kg, "HT"), pascalPerMetre, "Pa/m", 1e-9);

    auto eckert = Pack({{"FLOOD_CALC_METH", "Eckert"}}, kEckert);
    ExpectConsistent(*eckert, "Eckert");
    const double lbPerFt2s = Read(*eckert, "G_FLOOD") * 0.2048161436;  // kg/m2/s to lb/ft2/s
    const double lbPerFt3 = 0.062427962;                               // per kg/m3
    const double ordinate =
        lbPerFt2s * lbPerFt2s * perFoot * (1000.0 / 700.0) * std::pow(0.3, 0.2) / (3.0 * lbPerFt3 * 700.0 * lbPerFt3 * 32.174);
    ExpectRelative(ordinate, Read(*eckert, "Y_FLOOD"), "ordinate", 1e-5);
}

struct Assigned {
    const char* path;
    double value;  // a specification's code as a number
    int statement;
};

void ExpectAssigned(kt::Built& b, const std::vector<Assigned>& rows, const char* type) {
    for (const auto& r : rows) {
        auto& v = dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + r.path));
        const std::string path = r.path;
        if (path.ends_with(".SPEC")) {
            EXPECT_EQ(v.Integer(), static_cast<int>(r.value)) << type << " " << path;
        } else {
            EXPECT_EQ(v.Real(), r.value) << type << " " << path;
        }
        EXPECT_EQ(v.Provenance().statement, r.statement) << type << " " << path;
    }
}

TEST(Flooding, AssignmentsGiveTheConstantsAndDefaultsWithTheirStatementNumbers) {
    constexpr double kFixed = EQL_SpecType_Fixed;
    auto tray = Build("TRAY_FLOOD", {});
    ExpectAssigned(*tray,
                   {{"PI", 3.141593, 1},
                    {"UCF1", 3600.0, 2},
                    {"SYS_FOAM_FAC", 1.0, 3},
                    {"C1.SPEC", kFixed, 4},
                    {"C1", -0.00667, 5},
                    {"C2", 0.0192, 7},
                    {"C3", -0.434, 9},
                    {"C4", 1.466, 11},
                    {"M_TO_IN", 39.37008, 13},
                    {"IN_TO_M.SPEC", kFixed, 14},
                    {"IN_TO_M", 0.0254, 15},
                    {"N_TO_MN", 1000.0, 17},
                    {"KG_PER_CUM_TO_LB_PER_CUFT", 0.062427962, 19},
                    {"FT_TO_M", 0.3048, 21},
                    {"M3_PER_S_TO_GPM.SPEC", kFixed, 22},
                    {"M3_PER_S_TO_GPM", 15850.32324, 23}},
                   "TRAY_FLOOD");

    auto pack = Build("PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, {"A", "Water", "C"});
    ExpectAssigned(*pack,
                   {{"EPS", 1e-05, 1},
                    {"T_MAX", 9726.85, 2},
                    {"T_MIN", -253.15, 3},
                    {"UCF1", 3600.0, 4},
                    {"UCF7", 9.80665, 5},
                    {"T.UPPER", 9726.85, 7},
                    {"T.LOWER", -253.15, 8},
                    {"Z_H2O(A).SPEC", kFixed, 9},
                    {"Z_H2O(Water).SPEC", kFixed, 9},
                    {"SYS_FOAM_FAC", 1.0, 10},
                    {"C1.SPEC", kFixed, 11},
                    {"C1", -3.897876, 12},
                    {"C2", -1.082719, 14},
                    {"C3", -0.08062004, 16},
                    {"C4", 0.007572277, 18},
                    {"C5", -0.004894856, 20},
                    {"C6.SPEC", kFixed, 21},
                    {"C6", -0.001011905, 22},
                    {"G_FLOOD.LOWER", 0.0, 23},
                    {"G_FLOOD2.LOWER", 0.0, 24},
                    {"XUB.SPEC", kFixed, 25},
                    {"XUB", -4.60517, 26},
                    {"XLB", 2.302585, 28},
                    {"IN_TO_M", 0.0254, 31},
                    {"FT_TO_M", 0.3048, 33},
                    {"C0.SPEC", EQL_SpecType_Free, 34},
                    {"C2LEVA.SPEC", kFixed, 35},
                    {"C2LEVA", 0.75, 36},
                    {"Z_H2O(A)", 0.0, 37},
                    {"Z_H2O(C)", 0.0, 37},
                    {"Z_H2O(Water)", 1.0, 38}},
                   "PACK_FLOOD");
    auto& water = dynamic_cast<EQL_VarParamProp&>(pack->fs.Resolve("B1.WATERID"));
    EXPECT_STREQ(water.String(), "Water");
    EXPECT_EQ(water.Provenance().statement, 6);
    // The user's "Yes" stands over statement 29's "No"; a model of its own keeps "No" and "KS".
    EXPECT_STREQ(dynamic_cast<EQL_VarParamProp&>(pack->fs.Resolve("B1.CALC_RHOM_H2O")).String(), "Yes");
    auto plain = Build("PACK_FLOOD", {});
    auto& calc = dynamic_cast<EQL_VarParamProp&>(plain->fs.Resolve("B1.CALC_RHOM_H2O"));
    EXPECT_STREQ(calc.String(), "No");
    EXPECT_EQ(calc.Provenance().statement, 29);
    EXPECT_STREQ(dynamic_cast<EQL_VarParamProp&>(plain->fs.Resolve("B1.PRESSFLOW")).String(), "KS");
}

// The constants whose kind the programs fix: integer terms (1, 70, 3600), a negative real term
// rather than a negation (-1000.0 and the negative exponents), as the programs print them.
TEST(Flooding, ConstantsKeepTheirKindInThePrograms) {
    const struct {
        const char* type;
        Values options;
        const char* equation;
        const char* program;
    } cases[] = {
        {"TRAY_FLOOD",
         {{"FLOOD_CALC_METH", "Clear-Liquid-Height"}},
         "EQL_Eqn15",
         "H_CT_H2O * (1 + 0.0036 * (max(Q_L, 1e-05) ^ (-0.59) * A_F ^ (-1.79))) - 0.29 * (IN_TO_M * A_F ^ (-0.791) * (HOLE_DIA * M_TO_IN) "
         "^ 0.833)"},
        {"PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}}, "EQL_Eqn6", "-1000.0 + RHOM_H2O"},
        {"PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}}, "EQL_Eqn11", "Y_FLOOD - exp(min(70, Y))"},
        {"PACK_FLOOD",
         {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}},
         "EQL_Eqn19",
         "3600 * (UGFLOOD * RHOV_IN * ACTIVE_AREA) - FV_IN_FLOOD"},
    };
    for (const auto& c : cases) {
        auto b = Build(c.type, c.options);
        eqx::EquationSet set = b->Equations();
        const eqx::EquationView* e = set.Find(c.equation);
        ASSERT_NE(e, nullptr) << c.type << " " << c.equation;
        EXPECT_EQ(eqx::ToInfix(e->program, b->object), c.program) << c.type << " " << c.equation;
    }
}

TEST(Flooding, OptionValuesOutsideTheirListsAreRefusedByName) {
    const struct {
        const char* type;
        const char* option;
    } cases[] = {
        {"TRAY_FLOOD", "FLOOD_CALC_METH"}, {"PACK_FLOOD", "FLOOD_CALC_METH"}, {"PACK_FLOOD", "PRESSFLOW"}, {"PACK_FLOOD", "CALC_RHOM_H2O"}};
    for (const auto& c : cases) {
        auto b = Build(c.type, {});
        try {
            b->Set(c.option, "Sideways");
            ADD_FAILURE() << c.type << "." << c.option << " took \"Sideways\"";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("not one of the valid values of \"B1." + std::string(c.option) + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(PackFlooding, RigorousWaterDensityWithoutAWaterComponentIsRefused) {
    try {
        Build("PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, {"A", "B"});
        ADD_FAILURE() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("'Water', which is not in the component list"), std::string::npos) << e.what();
    }
}

}  // namespace flooding_test
