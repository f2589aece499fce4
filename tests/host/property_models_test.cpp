// The base library's property models: both equation passes agree for any component count, a point
// computed by hand from the stand-in component laws makes every residual zero, and a perturbed
// value moves the residuals that hold it by the hand-computed amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "Lathe51/Lathe51.h"
#include "eqxexp/conformance.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/flowsheet.h"
#include "support/props_holder.h"

namespace property_models_test {

namespace law = proplaw;

// Maps each stand-alone type name to its factory. The four _EXT names are not registered: those
// forms exist only as sub-models of HOLDER, and Place turns their names into paths inside it.
void RegisterTypes(eqx::Flowsheet& fs) {
    fs.RegisterFactory("PROPS_FLASH2", kt::MakeProps<EQL_PROPS_FLASH2>);
    fs.RegisterFactory("PROPS_FLASH2W", kt::MakeProps<EQL_PROPS_FLASH2W>);
    fs.RegisterFactory("PROPS_FLASH3", kt::MakeProps<EQL_PROPS_FLASH3>);
    fs.RegisterFactory("PROPS_EFLASH", kt::MakeProps<EQL_PROPS_EFLASH>);
    fs.RegisterFactory("PROPS_FLASH2_ENTR", kt::MakeProps<EQL_PROPS_FLASH2_ENTR>);
    fs.RegisterFactory("PROPS_FLASH3_ENTR", kt::MakeProps<EQL_PROPS_FLASH3_ENTR>);
    fs.RegisterFactory("PROPS_LLE", kt::MakeProps<EQL_PROPS_LLE>);
    fs.RegisterFactory("PROPS_LWE", kt::MakeProps<EQL_PROPS_LWE>);
    fs.RegisterFactory("PROPS_VAPOR", kt::MakeProps<EQL_PROPS_VAPOR>);
    fs.RegisterFactory("PROPS_LIQUID", kt::MakeProps<EQL_PROPS_LIQUID>);
    fs.RegisterFactory("PROPS_SOLID", kt::MakeProps<EQL_PROPS_SOLID>);
    fs.RegisterFactory("HOLDER", kt::MakeProps<kt::PropsHolder>);
}

// Where a property model lives: a top-level object "M" of its type, or a sub-model of the holder "S".
struct Placement {
    std::string type;    // the factory
    std::string model;   // the path of the property model
    std::string prefix;  // the path its own properties are set under
};
// A name found in the table lives inside the holder, any other name is taken as a factory name of
// its own. PROPS_FLASH2W_EXT gives {"HOLDER", "S.PFLASH2W", "S.PFLASH2W."}, while PROPS_LLE gives
// {"PROPS_LLE", "M", "M."}. A new _EXT form needs a row here, or Build will ask for a factory that
// RegisterTypes does not provide.
Placement Place(const std::string& type) {
    static const std::map<std::string, std::string> held = {{"PROPS_FLASH2_EXT", "S.PFLASH2"},
                                                            {"PROPS_FLASH2W_EXT", "S.PFLASH2W"},
                                                            {"PROPS_FLASH3_EXT", "S.PFLASH3"},
                                                            {"PROPS_EFLASH_EXT", "S.PEFLASH2"}};
    auto it = held.find(type);
    if (it == held.end()) return {type, "M", "M."};
    return {"HOLDER", it->second, it->second + "."};
}

// Creates and builds the object that `at` describes and returns the property model inside it. The
// caller sets the component list on `fs` first, and keeps `fs` in scope for as long as it uses the
// returned reference.
EQL_ModelType& Build(eqx::Flowsheet& fs, const Placement& at, const std::map<std::string, std::string>& options = {}) {
    RegisterTypes(fs);
    // The object's name has to match the paths made by Place: "S" for the holder, "M" for a
    // stand-alone model.
    fs.Create(at.type, at.type == "HOLDER" ? "S" : "M");
    // Options go in after Create, which makes the object they belong to, and before Build, so that
    // the model is built with them.
    for (const auto& [name, value] : options) fs.SetValue(at.prefix + name, value);
    fs.Build();
    // The cast is to a reference, so a path that leads to something other than a model throws
    // std::bad_cast and fails the test at this point.
    return dynamic_cast<EQL_ModelType&>(fs.Resolve(at.model));
}

// ---- (1) counting and emission agree, for no, one and three components ----

TEST(PropertyModels, BothPassesAgreeAndCountTheirEquationsForAnyComponentCount) {
    // The counts are linear in the number of components n: PROPS_FLASH2 has 11 + 2n, so 11, 13 and
    // 17, and PROPS_EFLASH has 15 + 4n. The free-water forms have one equation more as soon as
    // there is a component: PROPS_FLASH2W has 16 + 3n for one and three components (19 and 25) but
    // 15 for none. The three single-phase models do not depend on n.
    struct Case {
        const char* type;
        int equations[3];  // for 0, 1 and 3 components
    } cases[] = {
        {"PROPS_FLASH2", {11, 13, 17}},     {"PROPS_FLASH2W", {15, 19, 25}},     {"PROPS_FLASH3", {14, 17, 23}},
        {"PROPS_EFLASH", {15, 19, 27}},     {"PROPS_LLE", {8, 10, 14}},          {"PROPS_LWE", {8, 11, 15}},
        {"PROPS_VAPOR", {3, 3, 3}},         {"PROPS_LIQUID", {4, 4, 4}},         {"PROPS_SOLID", {3, 3, 3}},
        {"PROPS_FLASH2_EXT", {9, 10, 12}},  {"PROPS_FLASH2W_EXT", {13, 16, 20}}, {"PROPS_FLASH3_EXT", {14, 16, 20}},
        {"PROPS_EFLASH_EXT", {10, 12, 16}}, {"PROPS_FLASH2_ENTR", {14, 16, 20}}, {"PROPS_FLASH3_ENTR", {20, 23, 29}},
    };
    // The order of these lists is the order of the columns in `equations`.
    const std::vector<std::string> lists[] = {{}, {"A"}, {"A", "B", "C"}};
    for (const auto& c : cases) {
        for (int l = 0; l < 3; ++l) {
            // Each combination gets a new flowsheet, so no component list or object is carried
            // over from the one before.
            eqx::Flowsheet fs;
            fs.SetComponents(lists[l]);
            EQL_ModelType& m = Build(fs, Place(c.type));
            const std::string at = std::string(c.type) + " with " + std::to_string(lists[l].size()) + " components";
            std::string findings;
            // The findings are joined into one string, so that a failure prints all of them along
            // with the type and component count.
            for (const auto& f : eqx::CheckConformance(m)) findings += f + "\n";
            EXPECT_EQ(findings, "") << at;
            // This pins the count to the table. Agreement between the passes alone would not
            // notice an equation dropped from both.
            EXPECT_EQ(eqx::RecordedResults(m).counted, c.equations[l]) << at;
            const eqx::EquationSet set(m);
            // rfind with position 0 can match only at the start of the string, which makes this a
            // prefix test. The perturbation cases below look equations up by these names.
            for (const auto& e : set.Equations()) EXPECT_EQ(e.name.rfind("EQL_Eqn", 0), 0u) << at;
        }
    }
}

// ---- (2) a consistent point ----

const std::vector<std::string> kComponents = {"C1", "WATER", "C3"};  // the free water is the second
// The index of "WATER" in kComponents; the two have to change together, because the law functions
// take the index and the property paths take the name.
constexpr int kWater = 1;
// In degrees Celsius: the gas law below adds law::kKelvin to it.
constexpr double kT = 80.0;

using Values = std::map<std::string, double>;
using Comp = std::vector<double>;

// The sum of x[k] f(k) over the components, the mixing rule shared by the helpers below. The
// length is fixed at three, so x needs three entries and kComponents three names.
double Dot(const Comp& x, const std::function<double(int)>& f) {
    double s = 0.0;
    for (int k = 0; k < 3; ++k) s += x[k] * f(k);
    return s;
}
double HL(const Comp& x) {
    return Dot(x, [](int k) { return law::LiquidEnthalpy(k, kT); });
}
double HV(const Comp& x) {
    return Dot(x, [](int k) { return law::VapourEnthalpy(k, kT); });
}
// Molar volumes add up, not densities: the result is the inverse of the sum of x[k] / rho_k.
// Fractions that are all zero would divide by zero, so an absent phase still needs a composition.
double RhoL(const Comp& x) {
    return 1.0 / Dot(x, [](int k) { return 1.0 / law::LiquidDensity(k); });
}
double MW(const Comp& x) {
    return Dot(x, [](int k) { return law::MolWeight(k); });
}
// Spreads a composition over one entry for each component, keyed as a property path: Put(v, "X",
// x) writes X(C1), X(WATER) and X(C3).
void Put(Values& v, const std::string& name, const Comp& x) {
    for (int k = 0; k < 3; ++k) v[name + "(" + kComponents[k] + ")"] = x[k];
}
// Adds up phase compositions weighted by their phase fractions, which gives the feed that closes
// the component balances. The third phase defaults to nothing, so two-phase points pass four
// arguments.
Comp Mix(double a, const Comp& x, double b, const Comp& y, double c = 0.0, const Comp& w = {0, 0, 0}) {
    Comp z(3);
    for (int k = 0; k < 3; ++k) z[k] = a * x[k] + b * y[k] + c * w[k];
    return z;
}
// A liquid whose second liquid X2(k) = (0.25 + k) X1(k) also sums to one (X1 of the last is 0.1).
Comp SplitLiquid() {
    // The distribution factors 0.25 + k of the three components, the same ones that Distributed
    // applies.
    const double d[] = {0.25, 1.25, 2.25};
    // With the last fraction fixed at 0.1, two conditions remain for the first two: x0 + x1 = s =
    // 0.9 and 0.25 x0 + 1.25 x1 = r = 1 - 0.225 = 0.775.
    const double last = 0.1, r = 1.0 - d[2] * last, s = 1.0 - last;
    // Putting x0 = s - x1 into the second condition gives x1 = (0.775 - 0.225) / 1.0 = 0.55, hence
    // x0 = 0.35. The second liquid is then 0.0875 + 0.6875 + 0.225 = 1.
    const double x1 = (r - d[0] * s) / (d[1] - d[0]);
    return {s - x1, x1, last};
}
// The second liquid in equilibrium with x1. Its fractions sum to one only for an x1 chosen for
// that, as SplitLiquid does.
Comp Distributed(const Comp& x1) { return {0.25 * x1[0], 1.25 * x1[1], 2.25 * x1[2]}; }
// The bubble pressure of liquid x at kT, with `water` at its vapour pressure over free water when >= 0.
double Bubble(const Comp& x, int water = -1) {
    double p = 0.0;
    // The conditional covers the whole right-hand side: free water adds its full vapour pressure
    // whatever x holds for it, the others add theirs times x[k]. The default of -1 matches no
    // component.
    for (int k = 0; k < 3; ++k) p += k == water ? law::VapourPressure(k, kT) : law::VapourPressure(k, kT) * x[k];
    return p;
}
// Raoult's law, y = x Psat / p, with free water counted as if its x were 1. The result sums to one
// only if p is Bubble of the same x and the same `water`, so callers pass matching arguments to
// both.
Comp Vapour(const Comp& x, double p, int water = -1) {
    Comp y(3);
    for (int k = 0; k < 3; ++k) y[k] = (k == water ? 1.0 : x[k]) * law::VapourPressure(k, kT) / p;
    return y;
}

// The vapour-liquid point of the two-phase flashes (FLASH2 and the electrolyte flash).
Values VapourLiquid(const char* zName) {
    const Comp x = {0.2, 0.5, 0.3};
    // Taking the bubble pressure as P makes the equilibrium vapour sum to one. The phase fractions
    // are free choices that have to add up to 1.
    const double p = Bubble(x), lf = 0.4, vf = 0.6;
    const Comp y = Vapour(x, p);
    Values v = {{"T", kT},
                {"P", p},
                {"LF", lf},
                {"VF", vf},
                {"HL", HL(x)},
                {"HV", HV(y)},
                {"H", lf * HL(x) + vf * HV(y)},
                {"RHOL", RhoL(x)},
                {"RHOV", law::VapourDensity(kT, p)},
                {"MWL", MW(x)},
                {"MWV", MW(y)}};
    Put(v, "X", x);
    Put(v, "Y", y);
    // The feed is worked back from the phases, so the component balance Z = LF X + VF Y holds
    // without solving a flash.
    Put(v, zName, Mix(lf, x, vf, y));
    return v;
}

Values Flash2() {
    Values v = VapourLiquid("Z");
    // A molar density times a molecular weight, so a mass density. Such values are the large ones
    // that kTolerance allows for.
    v["RHOML"] = v["RHOL"] * v["MWL"];
    // A composition of its own, unrelated to Y. An equation that tied the two together would show
    // up as a nonzero residual at this point.
    Put(v, "YIN", {0.1, 0.1, 0.8});
    // Has to equal VF: the perturbation cases show that a step in VF_WIDE alone moves one residual
    // by the whole step.
    v["VF_WIDE"] = v["VF"];
    return v;
}
Values Flash2W() {
    // The first liquid holds no water and the second is pure water, so the water in the vapour has
    // to come from the `water` argument. With plain Bubble and Vapour it would be zero.
    const Comp x1 = {0.4, 0.0, 0.6}, x2 = {0, 1, 0};
    const double p = Bubble(x1, kWater), lf1 = 0.3, lf2 = 0.2, vf = 0.5;
    const Comp y = Vapour(x1, p, kWater);
    Values v = {{"T", kT},
                {"P", p},
                {"LF1", lf1},
                {"LF2", lf2},
                {"VF", vf},
                {"HL1", HL(x1)},
                {"HL2", HL(x2)},
                {"HV", HV(y)},
                {"H", lf1 * HL(x1) + lf2 * HL(x2) + vf * HV(y)},
                {"RHOL1", RhoL(x1)},
                {"RHOL2", RhoL(x2)},
                {"RHOV", law::VapourDensity(kT, p)},
                {"MWL1", MW(x1)},
                {"MWL2", MW(x2)},
                {"MWV", MW(y)},
                {"RHOML1", RhoL(x1) * MW(x1)},
                {"RHOML2", RhoL(x2) * MW(x2)}};
    Put(v, "X1", x1);
    Put(v, "X2", x2);
    Put(v, "Y", y);
    Put(v, "YIN", {0.3, 0.3, 0.4});
    // The three phase fractions 0.3, 0.2 and 0.5 add up to 1, so the mixed Z sums to one as well.
    Put(v, "Z", Mix(lf1, x1, lf2, x2, vf, y));
    v["VF_WIDE"] = vf;
    return v;
}
Values Flash3() {
    // Both liquids have to sum to one while each component keeps its distribution factor, which an
    // arbitrary x1 would not manage; hence SplitLiquid.
    const Comp x1 = SplitLiquid(), x2 = Distributed(x1);
    const double p = Bubble(x1), lf1 = 0.3, lf2 = 0.2, vf = 0.5;
    // The vapour is computed from the first liquid alone. The second is tied to it through the
    // distribution factors, not through its own vapour pressures.
    const Comp y = Vapour(x1, p);
    Values v = {{"T", kT},
                {"P", p},
                {"LF1", lf1},
                {"LF2", lf2},
                {"VF", vf},
                {"HL1", HL(x1)},
                {"HL2", HL(x2)},
                {"HV", HV(y)},
                {"H", lf1 * HL(x1) + lf2 * HL(x2) + vf * HV(y)},
                {"RHOL1", RhoL(x1)},
                {"RHOL2", RhoL(x2)},
                {"RHOV", law::VapourDensity(kT, p)},
                {"MWL1", MW(x1)},
                {"MWL2", MW(x2)},
                {"MWV", MW(y)},
                {"VF_WIDE", vf}};
    Put(v, "X1", x1);
    Put(v, "X2", x2);
    Put(v, "Y", y);
    Put(v, "Z", Mix(lf1, x1, lf2, x2, vf, y));
    return v;
}
// The entropies of a phase at kT: sl_k = Cp_k ln(Ta / 298.15) - 1e6 Hvap_k / Tb_k and
// sv_k = Cp_k ln(Ta / 298.15) - R' ln(P / 1.01325), Tb_k where Psat_k is 1.01325 bar.
double SL(const Comp& x) {
    return Dot(x, [](int k) { return law::LiquidEntropy(k, kT); });
}
// Unlike the liquid's entropy, the vapour's depends on pressure, so p has to be the P stored in
// the same set of values.
double SV(const Comp& y, double p) {
    return Dot(y, [p](int k) { return law::VapourEntropy(k, kT, p); });
}
// The two entropy flashes at the points of FLASH2 and FLASH3: the liquid at its bubble pressure, so
// that the vapour phase factor is 0 and the liquid ones are 0 by their law.
Values Flash2Entr() {
    Values v = VapourLiquid("Z");
    // The compositions are read back from the finished point, so the entropies belong to exactly
    // the fractions that the model will be given.
    const Comp x = {v["X(C1)"], v["X(WATER)"], v["X(C3)"]}, y = {v["Y(C1)"], v["Y(WATER)"], v["Y(C3)"]};
    v["SL"] = SL(x);
    v["SV"] = SV(y, v["P"]);
    v["S"] = v["LF"] * v["SL"] + v["VF"] * v["SV"];
    // At the bubble pressure the sum of x Psat equals P, so 1 - sum x Psat / P is zero.
    v["VFACTOR"] = 0.0;
    v["LFACTOR"] = 0.0;
    return v;
}
// The electrolyte flash at the point of the entropy flash: nothing generated, so ZT is Z.
Values EFlash() {
    Values v = Flash2Entr();
    Put(v, "ZT", {v["Z(C1)"], v["Z(WATER)"], v["Z(C3)"]});
    Put(v, "GEN", {0, 0, 0});
    // With nothing generated, HM takes the same value as the mixture enthalpy H.
    v["HM"] = v["H"];
    return v;
}
// A liquid alone at p bar (2 bar: above its bubble pressure): the vapour phase factor
// 1 - sum z Psat / P.
Values EFlashLiquidOnlyAt(double p) {
    // This composition serves as feed, liquid and vapour alike. With LF = 1 the liquid is the
    // whole feed, and the vapour that is absent takes the liquid's fractions, so its properties
    // HV, MWV and SV are computed from z too.
    const Comp z = {0.2, 0.5, 0.3};
    Values v = {{"T", kT},
                {"P", p},
                {"LF", 1.0},
                {"VF", 0.0},
                {"HL", HL(z)},
                {"HV", HV(z)},
                {"H", HL(z)},
                {"RHOL", RhoL(z)},
                {"RHOV", law::VapourDensity(kT, p)},
                {"MWL", MW(z)},
                {"MWV", MW(z)},
                {"HM", HL(z)},
                {"SL", SL(z)},
                {"SV", SV(z, p)},
                {"S", SL(z)},
                {"VFACTOR", 1.0 - Bubble(z) / p},
                {"LFACTOR", 0.0}};
    for (const char* name : {"Z", "ZT", "X", "Y"}) Put(v, name, z);
    Put(v, "GEN", {0, 0, 0});
    return v;
}
Values EFlashLiquidOnly() { return EFlashLiquidOnlyAt(2.0); }
Values Flash3Entr() {
    Values v = Flash3();
    // The entropy form is given no VF_WIDE. SetAll resolves each name in the map, so a name that
    // is left in is also looked up on the model.
    v.erase("VF_WIDE");
    const Comp x1 = SplitLiquid(), x2 = Distributed(x1), y = {v["Y(C1)"], v["Y(WATER)"], v["Y(C3)"]};
    v["SL1"] = SL(x1);
    v["SL2"] = SL(x2);
    v["SV"] = SV(y, v["P"]);
    v["S"] = v["LF1"] * v["SL1"] + v["LF2"] * v["SL2"] + v["VF"] * v["SV"];
    for (const char* factor : {"VFACTOR", "L1FACTOR", "L2FACTOR"}) v[factor] = 0.0;
    return v;
}
// Two liquids without a vapour. P is a free choice, since no value computed here depends on it. H
// is left out because just one of the two callers adds it.
Values LiquidSplit(const Comp& x1, const Comp& x2) {
    const double lf1 = 0.7, lf2 = 0.3;
    Values v = {{"T", kT},       {"P", 1.5},          {"LF1", lf1},        {"LF2", lf2},     {"HL1", HL(x1)},
                {"HL2", HL(x2)}, {"RHOL1", RhoL(x1)}, {"RHOL2", RhoL(x2)}, {"MWL1", MW(x1)}, {"MWL2", MW(x2)}};
    Put(v, "X1", x1);
    Put(v, "X2", x2);
    Put(v, "Z", Mix(lf1, x1, lf2, x2));
    return v;
}
Values Lle() { return LiquidSplit(SplitLiquid(), Distributed(SplitLiquid())); }
Values Lwe() {
    // Same split as in Flash2W: Z comes out as 0.7 {0.4, 0, 0.6} + 0.3 {0, 1, 0} = {0.28, 0.3,
    // 0.42}.
    Values v = LiquidSplit({0.4, 0.0, 0.6}, {0, 1, 0});
    v["H"] = v["LF1"] * v["HL1"] + v["LF2"] * v["HL2"];
    return v;
}
// The one composition of the single-phase points. Their phase is the whole stream, so it is stored
// as Z and there is no phase fraction.
const Comp kSingle = {0.2, 0.5, 0.3};
Values Vapor() {
    Values v = {{"T", kT}, {"P", 3.0}, {"HV", HV(kSingle)}, {"RHOV", law::VapourDensity(kT, 3.0)}, {"MWV", MW(kSingle)}};
    Put(v, "Z", kSingle);
    return v;
}
Values Liquid() {
    Values v = {
        {"T", kT}, {"P", 3.0}, {"HL", HL(kSingle)}, {"RHOL", RhoL(kSingle)}, {"MWL", MW(kSingle)}, {"RHOML", RhoL(kSingle) * MW(kSingle)}};
    Put(v, "Z", kSingle);
    return v;
}
Values Solid() {
    const double hs = Dot(kSingle, [](int k) { return law::SolidEnthalpy(k, kT); });
    // The same volume mixing as RhoL, with the solid densities.
    const double rhos = 1.0 / Dot(kSingle, [](int k) { return 1.0 / law::SolidDensity(k); });
    Values v = {{"T", kT}, {"P", 3.0}, {"HS", hs}, {"RHOS", rhos}, {"MW", MW(kSingle)}};
    Put(v, "Z", kSingle);
    return v;
}
// The holder's phase state (names starting with "S.") and the _EXT form's own members: the holder's
// liquid at its bubble point, the vapour in equilibrium with it, and the entering vapour, which no
// equation of the form reads.
const Comp kStageX = {0.2, 0.5, 0.3}, kEntering = {0.3, 0.3, 0.4};
Values Flash2Ext() {
    const Comp x = kStageX;
    // The names with "S." below are the holder's state, which the form reads through its
    // externals. RHOL, MWL and RHOML belong to the property model itself.
    const double p = Bubble(x);
    const Comp y = Vapour(x, p);
    Values v = {{"S.T", kT},
                {"S.P", p},
                {"S.LF", 0.6},
                {"S.VF", 0.4},
                {"S.HL", HL(x)},
                {"S.HV", HV(y)},
                {"S.RHOV", law::VapourDensity(kT, p)},
                {"S.MWV", MW(y)},
                {"RHOL", RhoL(x)},
                {"MWL", MW(x)},
                {"RHOML", RhoL(x) * MW(x)}};
    Put(v, "S.X", x);
    Put(v, "S.Y", y);
    // Zero rates leave plain equilibrium between X and Y. The last perturbation case steps one of
    // them and sees the equilibrium statement move.
    Put(v, "S.RATEELEC", {0, 0, 0});
    Put(v, "Z", kEntering);
    return v;
}
Values EFlashExt() {
    Values v = Flash2Ext();
    // H is the property model's own, while the fractions and phase enthalpies it is built from are
    // the holder's: H = 0.6 HL + 0.4 HV.
    v["H"] = v["S.LF"] * v["S.HL"] + v["S.VF"] * v["S.HV"];
    return v;
}
// Two liquids x1, x2 with the vapour over them; `water` is the free water's position, or -1.
Values TwoLiquidExt(const Comp& x1, const Comp& x2, int water) {
    // The same `water` goes to Bubble and Vapour. With different positions the vapour would no
    // longer sum to one.
    const double p = Bubble(x1, water);
    const Comp y = Vapour(x1, p, water);
    Values v = {{"S.T", kT},
                {"S.P", p},
                {"S.LF1", 0.3},
                {"S.LF2", 0.2},
                {"S.VF", 0.5},
                {"S.HL1", HL(x1)},
                {"S.HL2", HL(x2)},
                {"S.HV", HV(y)},
                {"S.RHOV", law::VapourDensity(kT, p)},
                {"S.MWV", MW(y)},
                {"RHOL1", RhoL(x1)},
                {"RHOL2", RhoL(x2)},
                {"MWL1", MW(x1)},
                {"MWL2", MW(x2)},
                {"RHOML1", RhoL(x1) * MW(x1)},
                {"RHOML2", RhoL(x2) * MW(x2)}};
    Put(v, "S.X1", x1);
    Put(v, "S.X2", x2);
    Put(v, "S.Y", y);
    Put(v, "Z", kEntering);
    return v;
}
// The free-water point uses the position of WATER; the three-phase point below passes -1, so each
// component there follows its own liquid fraction.
Values Flash2WExt() { return TwoLiquidExt({0.4, 0.0, 0.6}, {0, 1, 0}, kWater); }
Values Flash3Ext() { return TwoLiquidExt(SplitLiquid(), Distributed(SplitLiquid()), -1); }

// Sets the values: names starting with "S." are the holder's, the others the property model's.
void SetAll(eqx::Flowsheet& fs, const Placement& at, const Values& values) {
    for (const auto& [name, value] : values) {
        // For PROPS_FLASH2_EXT, "S.X(C1)" is used as it stands, while "RHOL" becomes
        // "S.PFLASH2.RHOL". For a stand-alone model, "RHOL" becomes "M.RHOL".
        const std::string path = name.rfind("S.", 0) == 0 ? name : at.prefix + name;
        dynamic_cast<EQL_VarParamProp&>(fs.Resolve(path)).SetCurrentValue(value);
    }
}

// Residuals up to 1e3 in size (mass densities, molecular weights times molar densities) are zero to
// 1e-9 relative.
constexpr double kTolerance = 1e-9 * 1e3;

struct PointCase {
    const char* type;
    // A function rather than a finished map, so the values are computed when a test asks for them.
    std::function<Values()> point;
    std::map<std::string, std::string> options;
};
// The table is built on the first call. PROPS_EFLASH appears twice, once with both phases present
// and once restricted to the liquid by its option.
const std::vector<PointCase>& PointCases() {
    static const std::vector<PointCase> cases = {
        {"PROPS_FLASH2", Flash2, {}},
        {"PROPS_FLASH2W", Flash2W, {}},
        {"PROPS_FLASH3", Flash3, {}},
        {"PROPS_EFLASH", EFlash, {}},
        {"PROPS_EFLASH", EFlashLiquidOnly, {{"VALIDPHASES", "Liquid-Only"}}},
        {"PROPS_LLE", Lle, {}},
        {"PROPS_LWE", Lwe, {}},
        {"PROPS_VAPOR", Vapor, {}},
        {"PROPS_LIQUID", Liquid, {}},
        {"PROPS_SOLID", Solid, {}},
        {"PROPS_FLASH2_EXT", Flash2Ext, {}},
        {"PROPS_FLASH2W_EXT", Flash2WExt, {}},
        {"PROPS_FLASH3_EXT", Flash3Ext, {}},
        {"PROPS_EFLASH_EXT", EFlashExt, {}},
        {"PROPS_FLASH2_ENTR", Flash2Entr, {}},
        {"PROPS_FLASH3_ENTR", Flash3Entr, {}},
    };
    return cases;
}

TEST(PropertyModels, APointComputedFromTheComponentLawsMakesEveryResidualZero) {
    for (const auto& c : PointCases()) {
        eqx::Flowsheet fs;
        fs.SetComponents(kComponents);
        const Placement at = Place(c.type);
        EQL_ModelType& m = Build(fs, at, c.options);
        SetAll(fs, at, c.point());
        const eqx::EquationSet set(m);
        const auto residuals = eqx::Residuals(set);
        // Without this check, a model that emitted no equations would pass the loop below without
        // testing anything.
        EXPECT_FALSE(residuals.empty()) << c.type;
        // r.equation is an index into set.Equations(), which is why the set is kept in a variable
        // here: a failure can then say where the equation is.
        for (const auto& r : residuals)
            EXPECT_NEAR(r.value, 0.0, kTolerance)
                << c.type << (c.options.empty() ? "" : " (options)") << ": " << set.Where(set.Equations()[r.equation]);
    }
}

// The electrolyte flash's phase factors are plain numbers, as its phase fractions are: a liquid
// alone at half its bubble pressure holds its vapour factor 1 - sum z Psat / P = -1 with every
// residual zero, inside the member's bounds.
TEST(PropertyModels, TheElectrolyteFlashHoldsALiquidBelowItsBubblePressure) {
    const Comp z = {0.2, 0.5, 0.3};
    // Half the bubble pressure makes sum z Psat / P equal to 2, and so the factor 1 - 2 = -1.
    const double p = 0.5 * Bubble(z);
    eqx::Flowsheet fs;
    fs.SetComponents(kComponents);
    const Placement at = Place("PROPS_EFLASH");
    EQL_ModelType& m = Build(fs, at, {{"VALIDPHASES", "Liquid-Only"}});
    SetAll(fs, at, EFlashLiquidOnlyAt(p));
    for (const auto& r : eqx::Residuals(eqx::EquationSet(m))) EXPECT_NEAR(r.value, 0.0, kTolerance);
    auto& factor = dynamic_cast<EQL_REALVARIABLE&>(fs.Resolve(at.prefix + "VFACTOR"));
    // The lower bound has to admit the -1 reached above. A bound of 0, natural for a fraction,
    // would exclude this point even though its residuals are zero.
    EXPECT_LE(factor.EQL_LOWERValue(), -1.0);
    EXPECT_GE(factor.EQL_UPPERValue(), 1.0);
}

// The entropy law at hand-computed points: the vapour's reference state 25 C and 1.01325 bar; the
// liquid's entropy of vaporisation at the normal boiling point, -0.096 C for the first component and
// 87.32 C for the third.
TEST(PropertyModels, TheEntropyLawHoldsAtHandComputedPoints) {
    EXPECT_NEAR(law::NormalBoilingPoint(0), -0.09598123910029699, 1e-12);
    EXPECT_NEAR(law::NormalBoilingPoint(2), 87.32449208824255, 1e-10);
    // Checks the boiling point the other way round: putting it back into the vapour pressure law
    // has to return 1.01325 bar.
    EXPECT_NEAR(law::VapourPressure(2, law::NormalBoilingPoint(2)), 1.01325, 1e-12);
    // At the reference state both logarithms are ln 1 = 0, so the entropy vanishes whatever the
    // heat capacity is.
    EXPECT_NEAR(law::VapourEntropy(0, 25.0, 1.01325), 0.0, 1e-12);
    // The terms are 110 ln(398.15 / 298.15) = 31.816 and 8.31446 ln(2 / 1.01325) = 5.654, which
    // leave 26.162. The next check repeats this as a plain number.
    EXPECT_NEAR(law::VapourEntropy(1, 125.0, 2.0), 110 * std::log(398.15 / 298.15) - 8.31446 * std::log(2.0 / 1.01325), 1e-12);
    EXPECT_NEAR(law::VapourEntropy(1, 125.0, 2.0), 26.16182996285216, 1e-10);
    // At 25 C the heat capacity term is zero, which leaves the vaporisation term alone: -30000 /
    // 273.054, about -109.87.
    EXPECT_NEAR(law::LiquidEntropy(0, 25.0), -30000 / (273.15 - 0.09598123910029699), 1e-10);
    EXPECT_NEAR(law::LiquidEntropy(2, 80.0), -79.55282850043922, 1e-10);
}

// ---- (3) a perturbed value ----

constexpr double kStep = 0.01;

TEST(PropertyModels, APerturbedValueMovesTheResidualsThatHoldItByTheHandComputedAmount) {
    struct Case {
        const char* type;
        std::function<Values()> point;
        const char* perturbed;
        // The residuals of the equations named, at the perturbed point; every other residual stays zero.
        std::function<std::map<std::string, double>(const Values&)> expected;
    } cases[] = {
        {"PROPS_FLASH2", Flash2, "HL",
         [](const Values& v) {
             // The signs show a residual to be left side minus right side. HL stands alone on the
             // left of its own equation, giving +0.01, and enters the mixture enthalpy on the
             // right with LF = 0.4, giving -0.004.
             return std::map<std::string, double>{{"EQL_Eqn5", kStep}, {"EQL_Eqn7", -v.at("LF") * kStep}};
         }},
        {"PROPS_FLASH2", Flash2, "X(C3)",
         [](const Values& v) {
             const int k = 2;
             // A liquid fraction enters the equilibrium, the feed balance, the sum of fractions
             // and each mixed property. Eqn1 and Eqn2 have one equation for each component, and
             // just the one for C3 moves. The density equation holds RHOL times the sum of x /
             // rho, so it moves by RHOL kStep / rho_k.
             return std::map<std::string, double>{{"EQL_Eqn1", -law::KValue(k, kT, v.at("P")) * kStep},
                                                  {"EQL_Eqn2", -v.at("LF") * kStep},
                                                  {"EQL_Eqn3", -kStep},
                                                  {"EQL_Eqn5", -law::LiquidEnthalpy(k, kT) * kStep},
                                                  {"EQL_Eqn8", v.at("RHOL") * kStep / law::LiquidDensity(k)},
                                                  {"EQL_Eqn10", -law::MolWeight(k) * kStep}};
         }},
        {"PROPS_FLASH2W", Flash2W, "LF2",
         [](const Values& v) {
             // The second liquid is pure water, so of the three component balances just the water
             // one moves, by -1 times the step. The other two hold LF2 times zero.
             return std::map<std::string, double>{{"EQL_Eqn4", -kStep}, {"EQL_Eqn6", kStep}, {"EQL_Eqn10", -v.at("HL2") * kStep}};
         }},
        {"PROPS_FLASH3", Flash3, "RHOL2",
         [](const Values& v) {
             // The density equation is RHOL2 times the sum of x / rho, and that sum is 1 / RHOL2
             // at the consistent point. A step in RHOL2 therefore gives kStep / RHOL2, with the
             // value from before the step.
             return std::map<std::string, double>{{"EQL_Eqn12", kStep / v.at("RHOL2")}};
         }},
        {"PROPS_FLASH2", Flash2, "VF_WIDE",
         [](const Values&) {
             return std::map<std::string, double>{{"EQL_Eqn13", kStep}};
         }},
        {"PROPS_FLASH2W", Flash2W, "VF_WIDE",
         [](const Values&) {
             return std::map<std::string, double>{{"EQL_Eqn19", kStep}};
         }},
        {"PROPS_FLASH3", Flash3, "VF_WIDE",
         [](const Values&) {
             return std::map<std::string, double>{{"EQL_Eqn17", kStep}};
         }},
        {"PROPS_EFLASH", EFlash, "GEN(WATER)",
         [](const Values&) {
             // GEN is stepped while ZT stays, so the equation that determines GEN rises by the
             // step and the balance ZT = Z + GEN falls by it.
             return std::map<std::string, double>{{"EQL_Eqn1", kStep}, {"EQL_Eqn2", -kStep}};
         }},
        {"PROPS_EFLASH", EFlash, "HL",
         [](const Values& v) {
             // With H and HM there are two mixture enthalpies that weight HL by LF, so two
             // residuals move by -0.004 each.
             return std::map<std::string, double>{
                 {"EQL_Eqn7", kStep}, {"EQL_Eqn9", -v.at("LF") * kStep}, {"EQL_Eqn14", -v.at("LF") * kStep}};
         }},
        {"PROPS_LLE", Lle, "X1(C1)",
         [](const Values& v) {
             // The factor 0.25 is the distribution factor of the first component: X2(C1) stays, so
             // X2 - 0.25 X1 falls by 0.0025. The balance takes LF1 = 0.7 and falls by 0.007.
             return std::map<std::string, double>{{"EQL_Eqn1", -0.25 * kStep},
                                                  {"EQL_Eqn2", -v.at("LF1") * kStep},
                                                  {"EQL_Eqn3", -kStep},
                                                  {"EQL_Eqn5", -law::LiquidEnthalpy(0, kT) * kStep},
                                                  {"EQL_Eqn7", v.at("RHOL1") * kStep / law::LiquidDensity(0)},
                                                  {"EQL_Eqn9", -law::MolWeight(0) * kStep}};
         }},
        {"PROPS_LWE", Lwe, "X2(WATER)",
         [](const Values& v) {
             // X2(WATER) is held at 1 by its own equation, which takes the full step. The feed
             // balance takes LF2 = 0.3, so it moves by -0.003.
             return std::map<std::string, double>{{"EQL_Eqn1", kStep},
                                                  {"EQL_Eqn3", -v.at("LF2") * kStep},
                                                  {"EQL_Eqn6", -law::LiquidEnthalpy(kWater, kT) * kStep},
                                                  {"EQL_Eqn9", v.at("RHOL2") * kStep / law::LiquidDensity(kWater)},
                                                  {"EQL_Eqn11", -law::MolWeight(kWater) * kStep}};
         }},
        {"PROPS_VAPOR", Vapor, "P",
         [](const Values&) {
             // The gas law RHOV = P / (R T) is linear in P. T has to be absolute, hence the added
             // law::kKelvin.
             return std::map<std::string, double>{{"EQL_Eqn2", -kStep / (law::kGasConstant * (kT + law::kKelvin))}};
         }},
        {"PROPS_LIQUID", Liquid, "MWL",
         [](const Values& v) {
             return std::map<std::string, double>{{"EQL_Eqn3", kStep}, {"EQL_Eqn4", -v.at("RHOL") * kStep}};
         }},
        {"PROPS_SOLID", Solid, "T",
         [](const Values&) {
             // The solid enthalpy is linear in temperature, so the shift is the mixed heat
             // capacity times the step, with no second-order remainder.
             return std::map<std::string, double>{{"EQL_Eqn1", -Dot(kSingle, [](int k) { return law::HeatCapacity(k); }) * kStep}};
         }},
        {"PROPS_SOLID", Solid, "Z(C3)",
         [](const Values& v) {
             const int k = 2;
             return std::map<std::string, double>{{"EQL_Eqn1", -law::SolidEnthalpy(k, kT) * kStep},
                                                  {"EQL_Eqn2", v.at("RHOS") * kStep / law::SolidDensity(k)},
                                                  {"EQL_Eqn3", -law::MolWeight(k) * kStep}};
         }},
        {"PROPS_FLASH2_EXT", Flash2Ext, "S.X(C1)",
         [](const Values& v) {
             const int k = 0;
             // Unlike the stand-alone flash, this form shows no feed balance: no residual moves
             // with a factor LF, and the entering Z stays out of it.
             return std::map<std::string, double>{{"EQL_Eqn1", -law::KValue(k, kT, v.at("S.P")) * kStep},
                                                  {"EQL_Eqn2", -kStep},
                                                  {"EQL_Eqn4", -law::LiquidEnthalpy(k, kT) * kStep},
                                                  {"EQL_Eqn6", v.at("RHOL") * kStep / law::LiquidDensity(k)},
                                                  {"EQL_Eqn8", -law::MolWeight(k) * kStep}};
         }},
        {"PROPS_FLASH2_EXT", Flash2Ext, "S.VF",
         [](const Values&) {
             return std::map<std::string, double>{{"EQL_Eqn3", kStep}};
         }},
        {"PROPS_FLASH2W_EXT", Flash2WExt, "S.Y(WATER)",
         [](const Values&) {
             // Water's vapour fraction has an equation to itself in Eqn2, apart from the
             // equilibrium of the other components. It also enters the sum of fractions, the
             // vapour enthalpy and the molecular weight.
             return std::map<std::string, double>{{"EQL_Eqn2", kStep},
                                                  {"EQL_Eqn4", kStep},
                                                  {"EQL_Eqn8", -law::VapourEnthalpy(kWater, kT) * kStep},
                                                  {"EQL_Eqn14", -law::MolWeight(kWater) * kStep}};
         }},
        {"PROPS_FLASH3_EXT", Flash3Ext, "S.X2(C3)",
         [](const Values& v) {
             const int k = 2;
             // The second liquid's fraction stands on the left of its distribution equation, so
             // that residual rises by the full step, not by a multiple of the factor 2.25.
             return std::map<std::string, double>{{"EQL_Eqn2", kStep},
                                                  {"EQL_Eqn4", kStep},
                                                  {"EQL_Eqn7", -law::LiquidEnthalpy(k, kT) * kStep},
                                                  {"EQL_Eqn10", v.at("RHOL2") * kStep / law::LiquidDensity(k)},
                                                  {"EQL_Eqn13", -law::MolWeight(k) * kStep}};
         }},
        {"PROPS_FLASH3_EXT", Flash3Ext, "S.LF2",
         [](const Values&) {
             return std::map<std::string, double>{{"EQL_Eqn5", kStep}};
         }},
        {"PROPS_EFLASH_EXT", EFlashExt, "S.LF",
         [](const Values& v) {
             return std::map<std::string, double>{{"EQL_Eqn4", kStep}, {"EQL_Eqn7", -v.at("S.HL") * kStep}};
         }},
        {"PROPS_EFLASH_EXT", EFlashExt, "S.HV",
         [](const Values& v) {
             return std::map<std::string, double>{{"EQL_Eqn6", kStep}, {"EQL_Eqn7", -v.at("S.VF") * kStep}};
         }},
        // The entropy flashes: a step in a phase's entropy, in the liquid's composition (its bubble
        // pressure and so the vapour phase factor move with it) and in the pressure.
        {"PROPS_FLASH2_ENTR", Flash2Entr, "SV",
         [](const Values& v) {
             return std::map<std::string, double>{{"EQL_Eqn13", kStep}, {"EQL_Eqn14", -v.at("VF") * kStep}};
         }},
        {"PROPS_FLASH2_ENTR", Flash2Entr, "X(C3)",
         [](const Values& v) {
             const int k = 2;
             // Beyond the residuals of the plain flash, the liquid entropy and the vapour phase
             // factor move. The factor's equation is VFACTOR = 1 - sum x Psat / P, and with P held
             // a step in x raises its residual by K = Psat / P times the step.
             return std::map<std::string, double>{{"EQL_Eqn1", -law::KValue(k, kT, v.at("P")) * kStep},
                                                  {"EQL_Eqn2", -v.at("LF") * kStep},
                                                  {"EQL_Eqn3", -kStep},
                                                  {"EQL_Eqn5", -law::LiquidEnthalpy(k, kT) * kStep},
                                                  {"EQL_Eqn8", v.at("RHOL") * kStep / law::LiquidDensity(k)},
                                                  {"EQL_Eqn10", -law::MolWeight(k) * kStep},
                                                  {"EQL_Eqn12", -law::LiquidEntropy(k, kT) * kStep},
                                                  {"EQL_Eqn15", law::KValue(k, kT, v.at("P")) * kStep}};
         }},
        {"PROPS_FLASH3_ENTR", Flash3Entr, "SL2",
         [](const Values& v) {
             return std::map<std::string, double>{{"EQL_Eqn18", kStep}, {"EQL_Eqn20", -v.at("LF2") * kStep}};
         }},
        {"PROPS_FLASH3_ENTR", Flash3Entr, "L2FACTOR",
         [](const Values&) {
             return std::map<std::string, double>{{"EQL_Eqn23", kStep}};
         }},
        {"PROPS_EFLASH_EXT", EFlashExt, "S.RATEELEC(C3)",
         [](const Values&) {
             // The rate belongs to the equilibrium statement of its own component, so one of the
             // three Eqn1 residuals takes the step.
             return std::map<std::string, double>{{"EQL_Eqn1", kStep}};
         }},
    };
    for (const auto& c : cases) {
        eqx::Flowsheet fs;
        fs.SetComponents(kComponents);
        const Placement at = Place(c.type);
        EQL_ModelType& m = Build(fs, at);
        Values values = c.point();
        // Copied before the step, because the expected amounts are written in terms of the
        // consistent point.
        const Values original = values;
        // The name has to be present in the point already: operator[] would otherwise create it at
        // 0 and step from there.
        values[c.perturbed] += kStep;
        SetAll(fs, at, values);
        const auto expected = c.expected(original);
        const eqx::EquationSet set(m);
        std::map<std::string, int> seen;
        for (const auto& r : eqx::Residuals(set)) {
            const auto& e = set.Equations()[r.equation];
            auto it = expected.find(e.name);
            // Several equations of one statement share its name: the one the perturbation reaches is the
            // one whose residual took the expected value; every other stays zero.
            if (it != expected.end() && std::fabs(r.value - it->second) <= 1e-9 * std::max(1.0, std::fabs(it->second))) {
                // A match has to be within 1e-9, relative for amounts above 1 and absolute below.
                // A wrong amount falls to the other branch and fails there as a residual that is
                // not zero.
                ++seen[e.name];
            } else {
                EXPECT_NEAR(r.value, 0.0, kTolerance) << c.type << " " << c.perturbed << ": " << set.Where(e);
            }
        }
        // Each expected residual has to be found exactly once: 0 means that the equation did not
        // move as computed, 2 that the step also reached another equation of the same statement.
        for (const auto& [name, value] : expected)
            EXPECT_EQ(seen[name], 1) << c.type << " " << c.perturbed << ": " << name << " should be " << value;
    }
}

// The residuals of the equations named `name`, in order.
std::vector<double> ResidualsOf(const eqx::EquationSet& set, const std::string& name) {
    std::vector<double> out;
    for (const auto& r : eqx::Residuals(set))
        if (set.Equations()[r.equation].name == name) out.push_back(r.value);
    return out;
}

// Without a component named WATER the free water is the last of the list: the second liquid is the
// last component pure, the first holds none of it, and the vapour's is at its vapour pressure.
TEST(PropertyModels, TheFreeWaterIsTheLastComponentWhereNoneIsNamedWater) {
    eqx::Flowsheet fs;
    fs.SetComponents({"C1", "C2", "C3"});
    const Placement at = Place("PROPS_FLASH2W");
    EQL_ModelType& m = Build(fs, at);
    // A free choice, not the bubble pressure, so Y does not sum to one here. That is harmless
    // because the test looks at the first three statements only.
    const double p = 2.0;
    // Just the values behind those three statements are set; enthalpies, densities and phase
    // fractions are left alone, and so are the residuals that read them.
    Values v = {{"T", kT},
                {"P", p},
                {"X1(C1)", 0.4},
                {"X1(C2)", 0.6},
                {"X1(C3)", 0.0},
                {"X2(C1)", 0.0},
                {"X2(C2)", 0.0},
                {"X2(C3)", 1.0},
                {"Y(C1)", law::KValue(0, kT, p) * 0.4},
                {"Y(C2)", law::KValue(1, kT, p) * 0.6},
                {"Y(C3)", law::VapourPressure(2, kT) / p}};
    SetAll(fs, at, v);
    const eqx::EquationSet set(m);
    for (const char* name : {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3"})
        for (double r : ResidualsOf(set, name)) EXPECT_NEAR(r, 0.0, 1e-12) << name;
    // The sizes also keep the loop above from passing on empty lists: Eqn1 comes once for each
    // component, Eqn3 once for the whole model.
    EXPECT_EQ(ResidualsOf(set, "EQL_Eqn1").size(), 3u);
    EXPECT_EQ(ResidualsOf(set, "EQL_Eqn3").size(), 1u);
}

// A liquid-only electrolyte flash holds no vapour whatever the vapour's fractions sum to: its vapour
// takes the liquid's fractions, and its vapour fraction is 0 on its own, held or bound.
TEST(PropertyModels, ALiquidOnlyElectrolyteFlashHoldsNoVapour) {
    {
        eqx::Flowsheet fs;
        fs.SetComponents(kComponents);
        const Placement at = Place("PROPS_EFLASH");
        EQL_ModelType& m = Build(fs, at, {{"VALIDPHASES", "Liquid-Only"}});
        Values v = EFlashLiquidOnly();
        v["VF"] += kStep;
        SetAll(fs, at, v);
        // The comparison is exact. The point has VF = 0, so after the step the residual is the
        // step itself, which shows an equation that sets VF to 0 without involving LF.
        EXPECT_EQ(ResidualsOf(eqx::EquationSet(m), "EQL_Eqn5"), std::vector<double>{kStep});
    }
    eqx::Flowsheet fs;
    fs.SetComponents(kComponents);
    const Placement at = Place("PROPS_EFLASH_EXT");
    EQL_ModelType& m = Build(fs, at, {{"VALIDPHASES", "Liquid-Only"}});
    Values v = EFlashExt();
    // The holder's point has an equilibrium vapour, so Y is overwritten with X. The copies are the
    // same doubles, and their differences come out as exactly 0.
    for (const std::string& c : kComponents) v["S.Y(" + c + ")"] = v["S.X(" + c + ")"];
    // LF keeps its 0.6, so the phase fractions no longer add up to 1. The test therefore reads the
    // two vapour statements and not the whole set.
    v["S.VF"] = kStep;
    SetAll(fs, at, v);
    const eqx::EquationSet set(m);
    const std::vector<double> vapour = ResidualsOf(set, "EQL_Eqn2");
    // Three zeros, one for each component: the vapour takes the liquid's fractions instead of
    // following the K values.
    EXPECT_EQ(vapour, std::vector<double>(3, 0.0));
    EXPECT_EQ(ResidualsOf(set, "EQL_Eqn3"), std::vector<double>{kStep});
}

// A holder whose flash binds its externals to what is not of their kind: a scalar where an array is
// read, an array where a scalar is, or an array whose elements are ports, not variables.
class MisboundHolder : public kt::PropsHolder {
public:
    // `renames` holds pairs of names, the external and then the holder's property it is bound to,
    // each ended by a NUL. It is passed as a plain pointer because converting it to std::string
    // would stop at the first NUL.
    explicit MisboundHolder(const char* renames) {
        PORTS.AddProperty(this, "PORTS", nullptr, EQL_Direction_None, false);
        PFLASH2.ExternalsMap(renames);
    }
    void SetDims() override {
        // One port for each component, so that PORTS has the same indices as the X it stands in
        // for and the mismatch lies in the kind of element alone.
        PORTS.SetDim(*ComponentList());
        kt::PropsHolder::SetDims();
    }
    LatheArrayS<EQL_HEATPORT> PORTS;
};

TEST(PropertyModels, AnExternalBoundToWhatIsNotOfItsKindIsAHostError) {
    struct Case {
        const char* renames;
        const char* error;
    } cases[] = {
        {"X\0T\0", "external 'X' of 'S.PFLASH2.X' is bound to a property of another kind"},
        {"T\0X\0", "external 'T' of 'S.PFLASH2.T' is bound to a property of another kind"},
        {"X\0PORTS\0", "element A of 'S.PORTS' is no variable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        eqx::Flowsheet fs;
        fs.SetComponents({"A", "B"});
        // The lambda copies the pointer, not the text. The text is a string literal and outlives
        // the flowsheet.
        const char* renames = c.renames;
        fs.RegisterFactory("MISBOUND", [renames] {
            auto* made = new MisboundHolder(renames);
            // The factory takes a reference on the new object before it hands out the raw pointer.
            made->AddRef();
            return made;
        });
        // The name "S" is part of the expected messages, as in 'S.PFLASH2.X'.
        fs.Create("MISBOUND", "S");
        try {
            fs.Build();
            // Reached only if Build accepts the wrong binding; without it the case would pass when
            // nothing is thrown.
            ADD_FAILURE() << "built";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace property_models_test
