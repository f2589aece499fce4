// The relief device's property models at its four states (static inlet, stagnation, outlet, purge):
// how many links each family makes, the components a link runs over, and every residual of a linked
// model and of its links zero at a state of the stand-in laws.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/relief/psv_base.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/steady_state.h"

namespace psv_base_property_links_test {

using kt::Names;
using kt::Settings;

// Builds a PSV_BASE block on the given component list, feed S1 on IN_F and outlet S2 on OUT_P,
// runs it with `values` and hands ownership to the caller. `listOptions` belong to the component
// list "Default", not to the block, and are set before Run so that the block is already built with
// them. A test that changes a list afterwards has to call BuildEquations itself.
std::unique_ptr<kt::Built> Device(const Settings& values, const Names& components = {"A", "B", "C"}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

// Counts single equations and not equation numbers: a link over an array adds one for each
// component, so the groups 1 to 5 give 7 and not 5 when there are three components.
size_t Count(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_PSV_BASE>(b, first, last).size(); }

// Options of the component list, passed as Device's third argument. With them the tests expect the
// electrolyte families in place of the plain ones for liquid and vapour-liquid. The closing quote
// inside each literal belongs to the string-set format, in which a quote ends each member:
// "A\"B\"" is the set {A, B}.
const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
// Asks for an inlet pressure that is not the stagnation pressure, which brings in the static inlet
// families, groups 1 to 46. Without it those groups are empty, as the "vapour, no static inlet"
// row checks.
const Settings kStatic = {{"INLETSTAGPRESSURE", "No"}};

// Each family's links with N = 3 components in the model's and the device's lists (and in the feed's,
// M = N): the static inlet state only when its pressure is not the stagnation pressure.
TEST(PsvBasePropertyLinks, EachFamilyMakesItsLinks) {
    // Written into the counts as scalars + arrays * n, so a row shows how many of its groups run
    // over components. Groups 106 to 131 are 26 numbers, four of them arrays (Z, X1, X2, Y): 22 +
    // 4 * 3 = 34 links.
    const int n = 3;
    const struct {
        const char* label;
        Settings values;
        Names components;
        Settings listOptions;
        // Bounds are inclusive. The range selects the family and the options decide whether it
        // exists, so a row expecting 0 checks that a family is absent. The first row spells its
        // option in lower case and expects the same family as the others. The three-phase inlet
        // row carries the chemistry options and still expects the plain groups 36 to 46.
        int first, last;
        int links;
    } cases[] = {
        {"vapour, inlet", kt::With(kStatic, {{"VALIDPHASES", "vapor-only"}}), {"A", "B", "C"}, {}, 1, 5, 4 + n},
        {"vapour, stagnation", kt::With(kStatic, {{"VALIDPHASES", "Vapor-Only"}}), {"A", "B", "C"}, {}, 47, 53, 6 + n},
        {"vapour, outlet", {{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "C"}, {}, 132, 137, 5 + n},
        {"vapour, no static inlet", {{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "C"}, {}, 1, 46, 0},
        {"liquid, inlet", kt::With(kStatic, {{"VALIDPHASES", "Liquid-Only"}}), {"A", "B", "C"}, {}, 6, 11, 5 + n},
        {"liquid, stagnation", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "C"}, {}, 54, 60, 6 + n},
        {"liquid, outlet", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "C"}, {}, 138, 143, 5 + n},
        {"electrolyte liquid, inlet", kt::With(kStatic, {{"VALIDPHASES", "Liquid-Only"}}), {"A", "B", "C"}, kChemistry, 12, 17, 5 + n},
        {"electrolyte liquid, stagnation", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "C"}, kChemistry, 61, 67, 6 + n},
        {"electrolyte liquid, outlet", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "C"}, kChemistry, 144, 150, 5 + 2 * n},
        {"vapour-liquid, inlet", kStatic, {"A", "B", "C"}, {}, 18, 26, 8 + n},
        {"vapour-liquid, stagnation", {}, {"A", "B", "C"}, {}, 68, 86, 16 + 3 * n},
        {"vapour-liquid, outlet", {}, {"A", "B", "C"}, {}, 151, 161, 10 + n},
        {"electrolyte vapour-liquid, inlet", kStatic, {"A", "B", "C"}, kChemistry, 27, 35, 8 + n},
        {"electrolyte vapour-liquid, stagnation", {}, {"A", "B", "C"}, kChemistry, 87, 105, 16 + n + 2 * n},
        {"electrolyte vapour-liquid, outlet", {}, {"A", "B", "C"}, kChemistry, 162, 173, 10 + 2 * n},
        {"three phases, inlet", kt::With(kStatic, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), {"A", "B", "C"}, kChemistry, 36, 46, 10 + n},
        {"three phases, stagnation", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A", "B", "C"}, {}, 106, 131, 22 + 4 * n},
        {"three phases, outlet", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A", "B", "C"}, {}, 174, 187, 13 + n},
        {"purge of a vapour", {{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "N2"}, {}, 188, 192, 4 + n},
        {"purge of two phases", {}, {"A", "B", "N2"}, {}, 188, 192, 4 + n},
        {"no purge of a liquid", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "N2"}, {}, 188, 192, 0},
        {"no purge without nitrogen", {}, {"A", "B", "C"}, {}, 188, 192, 0},
    };
    // Each row gets a device of its own, so that the options of one row, above all those set on
    // the component list, can't reach the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Device(c.values, c.components, c.listOptions);
        EXPECT_EQ(Count(*b, c.first, c.last), static_cast<size_t>(c.links));
    }
    // With three components, a vapour with its static inlet: 7 links in groups 1 to 5, 9 in 47 to 53.
    auto vapour = Device(kt::With(kStatic, {{"VALIDPHASES", "Vapor-Only"}}));
    EXPECT_EQ(Count(*vapour, 1, 5), 7u);
    EXPECT_EQ(Count(*vapour, 47, 53), 9u);
    // The remaining inlet and stagnation groups must be empty: a vapour device makes neither
    // liquid, flash nor electrolyte links beside its own.
    EXPECT_EQ(Count(*vapour, 6, 46) + Count(*vapour, 54, 131), 0u);
}

// A component missing from a model's list (or the feed's, for the stagnation state's electrolyte
// flash) gets no link; the family's other links stay. The device's list is {B, C}.
TEST(PsvBasePropertyLinks, LinksRunOverTheComponentsBothListsHold) {
    const struct {
        const char* label;
        Settings values;
        Settings listOptions;
        // This list becomes {A, B} while the device keeps {B, C}. They share only B, so a
        // composition link that depends on both is made once.
        const char* list;  // the path whose component list is {A, B}
        const char* composition;
        // It is 2 in the last row because link 90 ties the flash's X to the device's X. Neither of
        // those lists changes when the feed's does, so both B and C keep their link. Link 89,
        // which reads IN_F.Z, is the one that depends on the feed.
        size_t links;  // of the composition
        // A scalar link of the same family, expected exactly once: it shows that the family is
        // still there and that only component links were dropped.
        const char* other;
    } cases[] = {
        {"stagnation flash", {}, {}, "PFLASH2(1)", "EQL_Eqn70", 1, "EQL_Eqn73"},
        {"stagnation flash, liquid", {}, {}, "PFLASH2(1)", "EQL_Eqn71", 1, "EQL_Eqn86"},
        {"inlet vapour", kt::With(kStatic, {{"VALIDPHASES", "Vapor-Only"}}), {}, "PVAPIN(1)", "EQL_Eqn3", 1, "EQL_Eqn5"},
        {"outlet flash", {}, {}, "PFLASH2O(1)", "EQL_Eqn153", 1, "EQL_Eqn161"},
        {"the feed of the electrolyte liquid", {{"VALIDPHASES", "Liquid-Only"}}, kChemistry, "IN_F", "EQL_Eqn63", 1, "EQL_Eqn67"},
        {"the feed leaves the electrolyte flash's liquid", {}, kChemistry, "IN_F", "EQL_Eqn90", 2, "EQL_Eqn92"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Device(c.values, {"B", "C"}, c.listOptions);
        // The list is replaced after Device has already run the block, so the equations have to be
        // built again before they are read. Otherwise the set would still reflect the old list.
        b->fs.SetValueOf(b->prefix + c.list + ".ComponentList", ZQValue(EQL_StrSetValue("A\"B\"")));
        b->fs.BuildEquations();
        const eqx::EquationSet set = b->Equations();
        EXPECT_EQ(set.FindAll(c.composition).size(), c.links);
        EXPECT_EQ(set.FindAll(c.other).size(), 1u);
    }
    // The link reads the model's member first, then the device's variable.
    auto b = Device({}, {"B", "C"});
    b->fs.SetValueOf(b->prefix + "PFLASH2(1).ComponentList", ZQValue(EQL_StrSetValue("A\"B\"")));
    b->fs.BuildEquations();
    auto& m = b->As<EQL_PSV_BASE>();
    const eqx::EquationSet set = b->Equations();
    // FindAll gives indices into Equations(), and B is the only component in both lists, so index
    // 0 is the link for B. The program is in prefix order, operator first: Minus, member,
    // variable, which makes the residual member less variable.
    const auto& tokens = set.Equations()[static_cast<size_t>(set.FindAll("EQL_Eqn72")[0])].program.tokens;
    // The length is asserted first, because a shorter program would make the reads below run past
    // its end. Addresses are compared and not values, so a token that refers to another variable
    // fails even if both hold the same number.
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].op, EOp_Minus);
    EXPECT_EQ(tokens[1].var, &m.PFLASH2(1).Y("B"));
    EXPECT_EQ(tokens[2].var, &m.Y("B"));
    // A model whose list shares nothing with the device's keeps its other links.
    auto none = Device({}, {"B", "C"});
    // The list {A} has nothing in common with {B, C}, so the composition link 153 has no component
    // left to run over, while the scalar pressure link 152 stays.
    none->fs.SetValueOf(none->prefix + "PFLASH2O(1).ComponentList", ZQValue(EQL_StrSetValue("A\"")));
    none->fs.BuildEquations();
    EXPECT_EQ(none->Equations().FindAll("EQL_Eqn153").size(), 0u);
    EXPECT_EQ(none->Equations().FindAll("EQL_Eqn152").size(), 1u);
}

// A single phase of composition z at t and p by the stand-in laws: its enthalpy, density, molar
// weight and entropy.
struct Phase {
    double h = 0, rho = 0, mw = 0, s = 0;
};
// Fractions are matched to the laws by position: z[0] uses law 0 and z[1] law 1, whatever the
// components are called. The vector must therefore follow the order of the device's component
// list; in {"A", "N2"} nitrogen takes law 1. Enthalpy, weight and entropy are sums weighted by
// fraction, so z has to sum to one.
Phase Vapour(double t, double p, const std::vector<double>& z) {
    Phase v;
    for (size_t k = 0; k < z.size(); ++k) {
        const int i = static_cast<int>(k);
        v.h += z[k] * proplaw::VapourEnthalpy(i, t);
        v.mw += z[k] * proplaw::MolWeight(i);
        v.s += z[k] * proplaw::VapourEntropy(i, t, p);
    }
    // The vapour density law takes only temperature and pressure, so it stands outside the loop
    // over the components.
    v.rho = proplaw::VapourDensity(t, p);
    return v;
}
// Takes no pressure: two liquid states at one temperature and composition have the same properties
// even at different pressures. The liquid test relies on this for its inlet at 3 and its
// stagnation state at 4.
Phase Liquid(double t, const std::vector<double>& z) {
    Phase l;
    double volume = 0;
    for (size_t k = 0; k < z.size(); ++k) {
        const int i = static_cast<int>(k);
        l.h += z[k] * proplaw::LiquidEnthalpy(i, t);
        l.mw += z[k] * proplaw::MolWeight(i);
        l.s += z[k] * proplaw::LiquidEntropy(i, t);
        volume += z[k] / proplaw::LiquidDensity(i);
    }
    // Volumes add up, not densities. With fractions of 0.5 and component densities of 10 and 20
    // the volume is 0.05 + 0.025 = 0.075 and the density 13.33, not the mean of 15.
    l.rho = 1 / volume;
    return l;
}

// Every equation in force of the objects whose path ends in one of `models`, and the device's links
// "EQL_Eqn<first>" to "EQL_Eqn<last>", zero; returns how many were checked.
int ExpectZero(kt::Built& b, const Names& models, int first, int last) {
    // The loop would pass without a single check if no object or name matched, for instance after
    // a renamed model. Callers therefore compare the returned count with the number of equations
    // they expect.
    int checked = 0;
    for (const kt::Found& f : kt::AllResiduals(b)) {
        // An equation counts as the device's own link only on the block B1 itself, with the name
        // prefix at position 0 and a number within the inclusive range. The prefix is tested
        // first, so NumberOf sees only names of that form.
        const bool own =
            f.object == "B1" && f.name.rfind("EQL_Eqn", 0) == 0 && kt::NumberOf(f.name) >= first && kt::NumberOf(f.name) <= last;
        bool linked = false;
        // The whole path has to match, so "PFLASH2(1)" doesn't also take in "PFLASH2O(1)".
        for (const auto& model : models) linked = linked || f.object == "B1." + model;
        if (!own && !linked) continue;
        ++checked;
        EXPECT_NEAR(f.residual, 0.0, 1e-9 * (1 + std::fabs(f.residual))) << f.object << " " << f.name;
    }
    return checked;
}

// The order matters: position k here is position k in the composition vectors and the index of the
// component in the laws.
const Names kComponents = {"A", "B"};

// Builds the path of an array element, At("Z", 1) giving "Z(B)". k must be 0 or 1, as the index
// isn't checked.
std::string At(const char* name, int k) { return std::string(name) + "(" + kComponents[static_cast<size_t>(k)] + ")"; }

// The vapour at its static inlet and stagnation states (one state: the two share the composition and
// the entropy), its outlet and its purge.
TEST(PsvBasePropertyLinks, TheVapourModelsAndTheirLinksHoldAtTheLawsStates) {
    // Nitrogen in the list brings in the purge model and the static pressure option the inlet
    // model, so all four vapour models exist in one device.
    auto b = Device(kt::With(kStatic, {{"VALIDPHASES", "Vapor-Only"}}), {"A", "N2"});
    const std::vector<std::string> names = {"A", "N2"};
    const std::vector<double> z = {0.3, 0.7}, zOut = {0.35, 0.65}, zPurge = {0.0001, 0.9999};
    const struct {
        const char* model;
        double t, p;
        std::vector<double> z;
        const char *T, *P, *Z, *H, *RHO, *MW, *S;  // the device's variables, null where none is linked
    } states[] = {
        {"PVAPIN(1)", 80, 2.5, z, "T", "P", "Z", "H", nullptr, nullptr, "S_IN"},
        {"PVAP(1)", 80, 2.5, z, "T0", "P0", "Z", "H0", "RHO", "MW", "S_IN"},
        {"PVAPO(1)", 60, 1.5, zOut, "T_OUT", "P_OUT", "Z_OUT", "H_OUT", "RHO_O", nullptr, "S_OUT"},
        {"PPURGE(1)", 25, 1.2, zPurge, "T_PURGE", "P_PURGE", "Z_PURGE", "H_PURGE", nullptr, nullptr, "S_PURGE"},
    };
    // The isentropic stagnation form's auxiliaries away from zero, so that every equation evaluates.
    kt::Values point = {{"B", 1.0}, {"K", 1.3}, {"GM1", 0.25}};
    // One Phase feeds both sides of each link, the model's member and the device's variable, so
    // the links are zero by construction and the model's own equations are tested against the
    // laws. The first two states both write S_IN and Z; their t, p and z must stay equal, or no
    // single S_IN could satisfy links 5 and 53 together.
    for (const auto& s : states) {
        const Phase v = Vapour(s.t, s.p, s.z);
        const std::string m = std::string(s.model) + ".";
        point.insert(point.end(), {{m + "T", s.t},
                                   {m + "P", s.p},
                                   {m + "HV", v.h},
                                   {m + "RHOV", v.rho},
                                   {m + "MWV", v.mw},
                                   {m + "SV", v.s},
                                   {s.T, s.t},
                                   {s.P, s.p},
                                   {s.H, v.h},
                                   {s.S, v.s}});
        // RHO and MW are null for states without such a link; a null name must not reach the list
        // of points.
        if (s.RHO != nullptr) point.emplace_back(s.RHO, v.rho);
        if (s.MW != nullptr) point.emplace_back(s.MW, v.mw);
        for (size_t k = 0; k < names.size(); ++k) {
            point.emplace_back(m + "Z(" + names[k] + ")", s.z[k]);
            point.emplace_back(std::string(s.Z) + "(" + names[k] + ")", s.z[k]);
        }
    }
    kt::SetPoint(*b, point);
    // The four models have four equations each, 16 in all. The links add 6 for the inlet, 8 for
    // stagnation, 7 for the outlet and 6 for the purge: 43 checks.
    EXPECT_EQ(ExpectZero(*b, {"PVAPIN(1)", "PVAP(1)", "PVAPO(1)", "PPURGE(1)"}, 1, 192), 4 * 4 + (4 + 2) + (6 + 2) + (5 + 2) + (4 + 2));
}

// The default device's flashes: the stagnation state and the outlet, each at a bubble point of the
// laws with its own split.
TEST(PsvBasePropertyLinks, TheFlashesAndTheirLinksHoldAtTheLawsStates) {
    auto b = Device({}, kComponents);
    // The two states differ in temperature, composition and split, so a link to the wrong state's
    // variable can't vanish by chance: the outlet's T tied to T0 would leave 70 - 120 = -50.
    const kt::EntropyFlashPoint stag(120, {0.4, 0.6}, 0.7), out(70, {0.5, 0.5}, 0.4);
    // H0 and H_OUT are the enthalpies of the whole mixture, the phase enthalpies weighted by the
    // phase fractions, whereas HV and HL belong to one phase each.
    kt::Values point = {{"T0", stag.t},
                        {"P0", stag.p},
                        {"H0", stag.lf * stag.hl + stag.vf * stag.hv},
                        {"VF", stag.vf},
                        {"LF", stag.lf},
                        {"RHOV", stag.rhov},
                        {"RHOL", stag.rhol},
                        {"MWV", stag.mwv},
                        {"MWL", stag.mwl},
                        {"HV", stag.hv},
                        {"HL", stag.hl},
                        {"S_IN", stag.s},
                        {"SL_IN", stag.sl},
                        {"SV_IN", stag.sv},
                        {"VFACTOR", 0},
                        {"LFACTOR", 0},
                        {"T_OUT", out.t},
                        {"P_OUT", out.p},
                        {"S_OUT", out.s},
                        {"H_OUT", out.lf * out.hl + out.vf * out.hv},
                        {"VFO", out.vf},
                        {"LFO", out.lf},
                        {"RHOVO", out.rhov},
                        {"RHOLO", out.rhol},
                        {"MWVO", out.mwv},
                        {"MWLO", out.mwl}};
    for (int k = 0; k < 2; ++k) {
        point.insert(point.end(), {{At("Z", k), stag.z[k]}, {At("X", k), stag.x[k]}, {At("Y", k), stag.y[k]}, {At("Z_OUT", k), out.z[k]}});
    }
    // Only entries whose path starts with the model's name are taken, and their text is turned
    // back into numbers because the point holds doubles.
    for (const auto& [path, value] : stag.Members("PFLASH2(1).", kComponents))
        if (path.rfind("PFLASH2", 0) == 0) point.emplace_back(path, std::stod(value));
    for (const auto& [path, value] : out.Members("PFLASH2O(1).", kComponents))
        if (path.rfind("PFLASH2O", 0) == 0) point.emplace_back(path, std::stod(value));
    kt::SetPoint(*b, point);
    // There are 22 stagnation links, 12 outlet links and 18 equations in each of the two flashes,
    // 70 in all. No inlet or purge links are included, since the device has neither the static
    // option nor nitrogen.
    EXPECT_EQ(ExpectZero(*b, {"PFLASH2(1)", "PFLASH2O(1)"}, 1, 192), (16 + 3 * 2) + (10 + 2) + 2 * (2 * 2 + 14));
}

// The liquid at its static inlet, stagnation and outlet states.
TEST(PsvBasePropertyLinks, TheLiquidModelsAndTheirLinksHoldAtTheLawsStates) {
    auto b = Device(kt::With(kStatic, {{"VALIDPHASES", "Liquid-Only"}}), kComponents);
    const std::vector<double> z = {0.3, 0.7}, zOut = {0.45, 0.55};
    // Inlet and stagnation share temperature and composition because links 11 and 60 tie the
    // entropy of both models to the one variable S_IN. The outlet differs in both.
    const Phase in = Liquid(40, z), stag = Liquid(40, z), out = Liquid(30, zOut);
    kt::Values point = {{"PLIQIN(1).T", 40},
                        {"PLIQIN(1).P", 3},
                        {"PLIQIN(1).HL", in.h},
                        {"PLIQIN(1).RHOL", in.rho},
                        {"PLIQIN(1).MWL", in.mw},
                        {"PLIQIN(1).SL", in.s},
                        {"T", 40},
                        {"P", 3},
                        {"H", in.h},
                        {"RHOS", in.rho},
                        {"S_IN", in.s},
                        {"PLIQ(1).T", 40},
                        {"PLIQ(1).P", 4},
                        {"PLIQ(1).HL", stag.h},
                        {"PLIQ(1).RHOL", stag.rho},
                        {"PLIQ(1).MWL", stag.mw},
                        {"PLIQ(1).SL", stag.s},
                        {"T0", 40},
                        {"P0", 4},
                        {"H0", stag.h},
                        {"RHO", stag.rho},
                        {"MW", stag.mw},
                        {"PLIQO(1).T", 30},
                        {"PLIQO(1).P", 1.5},
                        {"PLIQO(1).HL", out.h},
                        {"PLIQO(1).RHOL", out.rho},
                        {"PLIQO(1).MWL", out.mw},
                        {"PLIQO(1).SL", out.s},
                        {"T_OUT", 30},
                        {"P_OUT", 1.5},
                        {"H_OUT", out.h},
                        {"RHO_O", out.rho},
                        {"S_OUT", out.s}};
    for (int k = 0; k < 2; ++k) {
        point.insert(point.end(), {{At("Z", k), z[k]},
                                   {At("PLIQIN(1).Z", k), z[k]},
                                   {At("PLIQ(1).Z", k), z[k]},
                                   {At("Z_OUT", k), zOut[k]},
                                   {At("PLIQO(1).Z", k), zOut[k]}});
    }
    kt::SetPoint(*b, point);
    // Three models with four equations each give 12; the links add 7 for the inlet, 8 for
    // stagnation and 7 for the outlet, 34 in all.
    EXPECT_EQ(ExpectZero(*b, {"PLIQIN(1)", "PLIQ(1)", "PLIQO(1)"}, 1, 192), 3 * 4 + (5 + 2) + (6 + 2) + (5 + 2));
}

}  // namespace psv_base_property_links_test

namespace psv_base_property_links_test {

// Each family's links, as "N:member=variable", a pair of arrays written "Z[]": equation "EQL_EqnN"
// ties the model's member to the device's variable (per component for arrays).
struct Family {
    // Path of the model below the block, put in front of each member name in `links`. The options
    // and components beside it have to make the device build that model, or its equations can't be
    // found.
    const char* element;
    Settings options;
    Settings listOptions;
    Names components;
    const char* links;
};

// Every link of every family at a point where each member and each variable has a value of its own:
// each residual is the member's value less the variable's.
TEST(PsvBasePropertyLinks, EachLinkTiesItsMemberToItsVariable) {
    const Settings vapour = {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}};
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}};
    const Settings three = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}};
    // The families together cover the numbers 1 to 192 without a gap. Look-alikes differ in their
    // names: the electrolyte stagnation models read the feed's IN_F.Z and not the device's Z, and
    // at the outlet PELIQO ties X, and PEFLASH2O ties ZT and HM, where the plain models use Z and
    // H.
    const Family families[] = {
        {"PVAPIN(1)", vapour, {}, {"A", "B"}, "1:T=T 2:P=P 3:Z[]=Z[] 4:HV=H 5:SV=S_IN"},
        {"PLIQIN(1)", liquid, {}, {"A", "B"}, "6:T=T 7:P=P 8:Z[]=Z[] 9:HL=H 10:RHOL=RHOS 11:SL=S_IN"},
        {"PELIQIN(1)", liquid, kChemistry, {"A", "B"}, "12:T=T 13:P=P 14:Z[]=Z[] 15:H=H 16:RHOL=RHOS 17:S=S_IN"},
        {"PFLASH2IN(1)",
         kStatic,
         {},
         {"A", "B"},
         "18:T=T 19:P=P 20:Z[]=Z[] 21:H=H 22:VF=VFS 23:LF=LFS 24:RHOV=RHOVS 25:RHOL=RHOLS 26:S=S_IN"},
        {"PEFLASH2IN(1)",
         kStatic,
         kChemistry,
         {"A", "B"},
         "27:T=T 28:P=P 29:Z[]=Z[] 30:H=H 31:VF=VFS 32:LF=LFS 33:RHOV=RHOVS 34:RHOL=RHOLS 35:S=S_IN"},
        {"PFLASH3IN(1)",
         three,
         {},
         {"A", "B"},
         "36:T=T 37:P=P 38:Z[]=Z[] 39:H=H 40:VF=VFS 41:LF1=LF1S 42:LF2=LF2S 43:RHOV=RHOVS 44:RHOL1=RHOL1S 45:RHOL2=RHOL2S 46:S=S_IN"},
        {"PVAP(1)", vapour, {}, {"A", "B"}, "47:T=T0 48:P=P0 49:Z[]=Z[] 50:HV=H0 51:RHOV=RHO 52:MWV=MW 53:SV=S_IN"},
        {"PLIQ(1)", liquid, {}, {"A", "B"}, "54:T=T0 55:P=P0 56:Z[]=Z[] 57:HL=H0 58:RHOL=RHO 59:MWL=MW 60:SL=S_IN"},
        {"PELIQ(1)", liquid, kChemistry, {"A", "B"}, "61:T=T0 62:P=P0 63:Z[]=IN_F.Z[] 64:H=H0 65:RHOL=RHO 66:MWL=MW 67:SL=S_IN"},
        {"PFLASH2(1)",
         kStatic,
         {},
         {"A", "B"},
         "68:T=T0 69:P=P0 70:Z[]=Z[] 71:X[]=X[] 72:Y[]=Y[] 73:VF=VF 74:LF=LF 75:H=H0 76:RHOV=RHOV 77:RHOL=RHOL 78:MWV=MWV "
         "79:MWL=MWL 80:HV=HV 81:HL=HL 82:S=S_IN 83:SL=SL_IN 84:SV=SV_IN 85:VFACTOR=VFACTOR 86:LFACTOR=LFACTOR"},
        {"PEFLASH2(1)",
         kStatic,
         kChemistry,
         {"A", "B"},
         "87:T=T0 88:P=P0 89:Z[]=IN_F.Z[] 90:X[]=X[] 91:Y[]=Y[] 92:VF=VF 93:LF=LF 94:H=H0 95:RHOV=RHOV 96:RHOL=RHOL 97:MWV=MWV "
         "98:MWL=MWL 99:HV=HV 100:HL=HL 101:S=S_IN 102:SL=SL_IN 103:SV=SV_IN 104:VFACTOR=VFACTOR 105:LFACTOR=LFACTOR"},
        {"PFLASH3(1)",
         three,
         {},
         {"A", "B"},
         "106:T=T0 107:P=P0 108:Z[]=Z[] 109:X1[]=X1[] 110:X2[]=X2[] 111:Y[]=Y[] 112:VF=VF 113:LF1=LF1 114:LF2=LF2 115:H=H0 "
         "116:RHOV=RHOV 117:RHOL1=RHOL1 118:RHOL2=RHOL2 119:MWV=MWV 120:MWL1=MWL1 121:MWL2=MWL2 122:HV=HV 123:HL1=HL1 124:HL2=HL2 "
         "125:S=S_IN 126:SL1=SL1_IN 127:SL2=SL2_IN 128:SV=SV_IN 129:VFACTOR=VFACTOR 130:L1FACTOR=L1FACTOR 131:L2FACTOR=L2FACTOR"},
        {"PVAPO(1)", vapour, {}, {"A", "B"}, "132:T=T_OUT 133:P=P_OUT 134:Z[]=Z_OUT[] 135:SV=S_OUT 136:HV=H_OUT 137:RHOV=RHO_O"},
        {"PLIQO(1)", liquid, {}, {"A", "B"}, "138:T=T_OUT 139:P=P_OUT 140:Z[]=Z_OUT[] 141:SL=S_OUT 142:HL=H_OUT 143:RHOL=RHO_O"},
        {"PELIQO(1)",
         liquid,
         kChemistry,
         {"A", "B"},
         "144:T=T_OUT 145:P=P_OUT 146:X[]=Z_OUT[] 147:SL=S_OUT 148:HL=H_OUT 149:RHOL=RHO_O 150:GEN[]=GEN[]"},
        {"PFLASH2O(1)",
         {},
         {},
         {"A", "B"},
         "151:T=T_OUT 152:P=P_OUT 153:Z[]=Z_OUT[] 154:S=S_OUT 155:H=H_OUT 156:VF=VFO 157:LF=LFO 158:RHOV=RHOVO 159:RHOL=RHOLO "
         "160:MWV=MWVO 161:MWL=MWLO"},
        {"PEFLASH2O(1)",
         {},
         kChemistry,
         {"A", "B"},
         "162:T=T_OUT 163:P=P_OUT 164:ZT[]=Z_OUT[] 165:S=S_OUT 166:HM=H_OUT 167:VF=VFO 168:LF=LFO 169:RHOV=RHOVO 170:RHOL=RHOLO "
         "171:MWV=MWVO 172:MWL=MWLO 173:GEN[]=GEN[]"},
        {"PFLASH3O(1)",
         three,
         {},
         {"A", "B"},
         "174:T=T_OUT 175:P=P_OUT 176:Z[]=Z_OUT[] 177:S=S_OUT 178:H=H_OUT 179:VF=VFO 180:LF1=LF1O 181:LF2=LF2O 182:RHOV=RHOVO "
         "183:RHOL1=RHOL1O 184:RHOL2=RHOL2O 185:MWV=MWVO 186:MWL1=MWL1O 187:MWL2=MWL2O"},
        {"PPURGE(1)", {}, {}, {"A", "N2"}, "188:T=T_PURGE 189:P=P_PURGE 190:Z[]=Z_PURGE[] 191:SV=S_PURGE 192:HV=H_PURGE"},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.element);
        // The links, with a value of its own for each member and each variable.
        struct Row {
            std::string equation;
            // Which of the equations sharing this name is meant: 0 for a scalar, the component's
            // position for an array.
            int nth;
            std::string member, variable;
        };
        std::vector<Row> rows;
        std::istringstream links(f.links);
        // Links are split at white space, so a string continued on a second line needs the space
        // at the end of the first, or two links would run together.
        for (std::string link; links >> link;) {
            const std::string number = link.substr(0, link.find(':'));
            // The member lies between the colon and the equals sign. For "3:Z[]=Z[]" these are at
            // 1 and 5, so three characters from position 2 give "Z[]".
            std::string member = link.substr(link.find(':') + 1, link.find('=') - link.find(':') - 1);
            std::string variable = link.substr(link.find('=') + 1);
            // Turns "IN_F.Z[]" into "IN_F.Z(A)". Both sides of an array link need the brackets:
            // only the member is tested for them below, and replace throws when find has no match.
            const auto element = [](std::string s, const std::string& c) { return s.replace(s.find("[]"), 2, "(" + c + ")"); };
            if (member.find("[]") == std::string::npos) {
                rows.push_back({"EQL_Eqn" + number, 0, member, variable});
                continue;
            }
            // The position k serves as the equation's index too, which relies on the links being
            // made in the order of the component list.
            for (size_t k = 0; k < f.components.size(); ++k)
                rows.push_back(
                    {"EQL_Eqn" + number, static_cast<int>(k), element(member, f.components[k]), element(variable, f.components[k])});
        }
        std::map<std::string, double> values;
        Settings point;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string member = std::string(f.element) + "." + rows[i].member;
            // Members start at 100 in steps of 1.5 and variables at 0.3 in steps of 0.07. The
            // longest family has 30 rows, so variables end at 2.33, and no wrong pairing gives the
            // expected difference: the two steps first coincide 150 variables apart.
            values[member] = 100.0 + 1.5 * static_cast<double>(i);
            // A variable named twice would keep its first value, so both of its links would be
            // checked against the same number.
            if (values.count(rows[i].variable) == 0) values[rows[i].variable] = 0.3 + 0.07 * static_cast<double>(i);
        }
        for (const auto& [path, value] : values) point.emplace_back(path, kt::Num(value));
        // The isentropic stagnation form's auxiliaries away from zero, so that every equation evaluates.
        auto b = Device(kt::With(kt::With(f.options, {{"B", "1"}, {"GM1", "0.25"}, {"K", "1.3"}}), point), f.components, f.listOptions);
        // The point is no solution and the residuals are far from zero on purpose. For PVAPIN(1),
        // link 4 is row 4, after T, P and two Z: HV = 106, H = 0.58 and the residual must be
        // 105.42. A link with its sides swapped would give the opposite sign and fail.
        for (const auto& r : rows)
            EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), values[std::string(f.element) + "." + r.member] - values[r.variable], 1e-9)
                << r.equation << " " << r.member << " " << r.variable;
    }
}

}  // namespace psv_base_property_links_test
