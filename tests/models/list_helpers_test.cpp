// The list helpers of the mixers, the tank-reactor base, the kinetics, the column stream, the
// condenser and the thermosyphon reboiler: each one's value over the
// whole list and at one position at chosen current values, and its start value over an empty list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/model/list_walk.h"
#include "models/column/condenser.h"
#include "models/column/materialstreamqev.h"
#include "models/column/thermosyphon.h"
#include "models/kinetics/lhhw.h"
#include "models/kinetics/userreaction.h"
#include "models/mixing/inletmixer.h"
#include "models/mixing/inletmixerfwd.h"
#include "models/pump/braxolcooler.h"
#include "models/reactor/reactorbase.h"
#include "support/library_fixture.h"

namespace list_helpers_test {

using Values = std::vector<std::pair<std::string, std::string>>;

constexpr double kLargest = std::numeric_limits<double>::max();

// A type built in a flowsheet with its connections and values.
struct Setup {
    const char* type;
    std::vector<std::string> components;
    std::vector<std::pair<std::string, std::vector<std::string>>> connections;
    Values values;
};

// Two feeds S1 and S2 over A and B: F 2 and 3, Z (0.25, 0.75) and (0.6, 0.4), H -10 and -20, P 5 and 4.
const Values kFeeds = {{"IN_F(S1).F", "2"},      {"IN_F(S2).F", "3"},      {"IN_F(S1).Z(A)", "0.25"}, {"IN_F(S1).Z(B)", "0.75"},
                       {"IN_F(S2).Z(A)", "0.6"}, {"IN_F(S2).Z(B)", "0.4"}, {"IN_F(S1).H", "-10"},     {"IN_F(S2).H", "-20"},
                       {"IN_F(S1).P", "5"},      {"IN_F(S2).P", "4"}};
const Setup kForwardMixer = {"INLETMIXERFWD", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, kFeeds};
const Setup kForwardMixerUnfed = {"INLETMIXERFWD", {"A", "B"}, {}, {}};
const Setup kMixer = {"INLETMIXER", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, kFeeds};
const Setup kMixerUnfed = {"INLETMIXER", {"A", "B"}, {}, {}};

// "STRAVAIL" holds Liquid, Solid and Vapor; the phase helper reads Liquid and Vapor only.
const Setup kReactor = {"REACTORBASE",
                        {"A", "B"},
                        {{"IN_F", {"S1", "S2"}}, {"IN_HS", {"H1", "H2"}}},
                        {{"ZTANK(A)", "0.3"},
                         {"ZTANK(B)", "0.6"},
                         {"IN_HS(H1).Q", "1.5"},
                         {"IN_HS(H2).Q", "-4"},
                         {"IN_F(S1).AV", "0.25"},
                         {"IN_F(S2).AV", "0.75"},
                         {"AV(Liquid)", "0.8"},
                         {"AV(Solid)", "0.9"},
                         {"AV(Vapor)", "0.4"}}};
const Setup kReactorBare = {"REACTORBASE", {}, {}, {}};

// The cooler: generation 0.3 and -0.1, feed fractions 0.25 and 0.75, heat streams 1.5 and -4.
const Setup kCooler = {"BRAXOLCOOLER",
                       {"A", "B"},
                       {{"IN_F", {"S1", "S2"}}, {"IN_HS", {"H1", "H2"}}},
                       {{"GEN(A)", "0.3"},
                        {"GEN(B)", "-0.1"},
                        {"IN_F(S1).FRAC", "0.25"},
                        {"IN_F(S2).FRAC", "0.75"},
                        {"IN_HS(H1).Q", "1.5"},
                        {"IN_HS(H2).Q", "-4"}}};
const Setup kCoolerBare = {"BRAXOLCOOLER", {}, {}, {}};

// Two reactions over A and B; reaction 2 uses one of the two terms. Concentrations plus "RTOL" are
// 2 and 4 in reaction 1, 1 and 2 in reaction 2.
const Setup kLhhw = {"LHHW",
                     {"A", "B"},
                     {},
                     {{"NR", "2"},           {"NTERM", "2"},         {"NTERMS(2)", "1"},     {"RTOL", "0.5"},
                      {"DR_EXP1(A,1)", "1"}, {"DR_EXP1(B,1)", "2"},  {"DR_EXP1(A,2)", "0.5"}, {"DR_EXP1(B,2)", "0.25"},
                      {"DR_EXP2(A,1)", "1"}, {"DR_EXP2(B,1)", "0.5"}, {"AD_EXP(A,1,1)", "0.5"}, {"AD_EXP(B,1,1)", "0.2"},
                      {"AD_EXP(A,1,2)", "0.1"}, {"AD_EXP(B,1,2)", "0.3"}, {"AD_EXP(B,2,1)", "1"}, {"CONC(A,1)", "1.5"},
                      {"CONC(B,1)", "3.5"},  {"CONC(A,2)", "0.5"},   {"CONC(B,2)", "1.5"},   {"KADTERMSCALE(1,1)", "2"},
                      {"KADTERMSCALE(1,2)", "3"}, {"KADTERMSCALE(2,1)", "4"}, {"KADTERM(1,1)", "5"}, {"KADTERM(1,2)", "7"},
                      {"KADTERM(2,1)", "9"}, {"RATEL(1)", "2"},       {"RATEL(2)", "-1"},     {"COEF(A,1)", "-1"},
                      {"COEF(B,1)", "1"},    {"COEF(A,2)", "1"},     {"COEF(B,2)", "3"},     {"HV(A)", "10"},
                      {"HV(B)", "100"},      {"HL(A)", "1"},         {"HL(B)", "20"},        {"QH(1)", "3"},
                      {"QH(2)", "5"}}};
const Setup kLhhwNoComponentsNoTerms = {"LHHW", {}, {}, {{"NR", "1"}, {"NTERM", "0"}}};
const Setup kLhhwNoReactions = {"LHHW", {"A", "B"}, {}, {{"NR", "0"}}};

const Setup kUser = {"USERREACTION",
                     {"A", "B"},
                     {},
                     {{"NR", "2"},        {"RATE(A)", "1.5"}, {"RATE(B)", "2.5"}, {"COEF(A,1)", "-1"}, {"COEF(B,1)", "1"},
                      {"COEF(A,2)", "1"}, {"COEF(B,2)", "3"}, {"HV(A)", "10"},    {"HV(B)", "100"},    {"HL(A)", "1"},
                      {"HL(B)", "20"},    {"QH(1)", "3"},     {"QH(2)", "5"},     {"RATEU(1)", "2"},   {"RATEU(2)", "-1"}}};
const Setup kUserNoComponents = {"USERREACTION", {}, {}, {{"NR", "1"}}};
const Setup kUserNoReactions = {"USERREACTION", {"A", "B"}, {}, {{"NR", "0"}}};

// The column stream: component weights 18 and 27, an inlet at (0.3, 0.6), its own composition
// (0.4, 0.5).
const Setup kStream = {
    "MATERIALSTREAMQEV",
    {"A", "B"},
    {{"IN_F", {"S1"}}},
    {{"MWC(A)", "18"}, {"MWC(B)", "27"}, {"IN_F.Z(A)", "0.3"}, {"IN_F.Z(B)", "0.6"}, {"ZN(A)", "0.4"}, {"ZN(B)", "0.5"}}};
const Setup kStreamNoComponents = {"MATERIALSTREAMQEV", {}, {{"IN_F", {"S1"}}}, {}};

// The condenser: feeds F1 and F2 of 10 and 5 at (0.2, 0.8) and (0.5, 0.5) with H -1 and -4,
// generation (0.01, 0.02), heat streams of 7 and -3.
const Setup kCondenser = {"CONDENSER",
                          {"A", "B"},
                          {{"FON", {"F1", "F2"}}, {"IN_HS", {"H1", "H2"}}},
                          {{"FON(F1).F", "10"},
                           {"FON(F2).F", "5"},
                           {"FON(F1).Z(A)", "0.2"},
                           {"FON(F1).Z(B)", "0.8"},
                           {"FON(F2).Z(A)", "0.5"},
                           {"FON(F2).Z(B)", "0.5"},
                           {"FON(F1).H", "-1"},
                           {"FON(F2).H", "-4"},
                           {"GEN(A)", "0.01"},
                           {"GEN(B)", "0.02"},
                           {"IN_HS(H1).Q", "7"},
                           {"IN_HS(H2).Q", "-3"}}};
const Setup kCondenserBare = {"CONDENSER", {}, {}, {}};

// The thermosyphon reboiler: generation (0.01, 0.02).
const Setup kThermosyphon = {"THERMOSYPHON", {"A", "B"}, {}, {{"GEN(A)", "0.01"}, {"GEN(B)", "0.02"}}};
const Setup kThermosyphonBare = {"THERMOSYPHON", {}, {}, {}};

kt::Built& Build(const Setup& s) {
    static std::map<const Setup*, std::unique_ptr<kt::Built>> built;
    auto& b = built[&s];
    if (!b) {
        b = std::make_unique<kt::Built>(s.type, s.components);
        for (const auto& [port, streams] : s.connections) b->Connect(port, streams);
        b->Run(s.values);
    }
    return *b;
}

// An iterator over `set` standing on its element at position k (from 0; the first for k < 0).
template <class Iter, class Set>
Iter At(Set& set, int k) {
    Iter it(set);
    for (int i = 0; i < k; ++i) it.Next();
    return it;
}
template <class Set>
EQL_IntegerSetIter IntegerAt(Set& set, int k) {
    return At<EQL_IntegerSetIter>(set, k);
}
template <class Set>
EQL_StringSetIter StringAt(Set& set, int k) {
    return At<EQL_StringSetIter>(set, k);
}

enum class Kind { Sum, Product, Maximum, Minimum };

// A call of a helper. k is the position argument n of a product, maximum or minimum (-1 the whole
// list) or, for a sum at an enclosing index, the position of that index's element (-1 the first);
// v is the value a maximum or minimum compares with.
using Call = std::function<double(EQL_Type&, int k, double v)>;

template <class M, class F>
Call On(F f) {
    return [f](EQL_Type& object, int k, double v) { return f(dynamic_cast<M&>(object), k, v); };
}

struct Row {
    const char* member;
    Kind kind;
    const Setup* setup;
    Call call;
    double whole;    // with k = -1
    int k;           // one position (or, for a sum at an index, its second element); -1 none
    double v;        // for a maximum or minimum: the value at position k
    double atK;      // with k and v
    const Setup* bare;
    double empty;    // with k = -1 over the empty list
};

TEST(ListHelpers, WholeListOnePositionAndEmptyList) {
    using FWD = EQL_INLETMIXERFWD;
    using MIX = EQL_INLETMIXER;
    using RB = EQL_REACTORBASE;
    using BC = EQL_BRAXOLCOOLER;
    using LH = EQL_LHHW;
    using UR = EQL_USERREACTION;
    using MS = EQL_MATERIALSTREAMQEV;
    using CO = EQL_CONDENSER;
    using TS = EQL_THERMOSYPHON;
    const double pw = 100000.0;  // "BAR_TO_N_M2"
    const Row rows[] = {
        // The forward-flow mixer: flow, component flow and mean fraction at component A then B,
        // enthalpy flow, enthalpy, lowest pressure.
        {"EQL_INLETMIXERFWD::Sigma145052120", Kind::Sum, &kForwardMixer, On<FWD>([](FWD& m, int, double) { return m.Sigma145052120(); }),
         5.0, -1, 0, 0, &kForwardMixerUnfed, 0.0},
        {"EQL_INLETMIXERFWD::Sigma144585056", Kind::Sum, &kForwardMixer, On<FWD>([](FWD& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma144585056(c);
         }),
         2 * 0.25 + 3 * 0.6, 1, 0, 2 * 0.75 + 3 * 0.4, &kForwardMixerUnfed, 0.0},
        {"EQL_INLETMIXERFWD::Sigma145053080", Kind::Sum, &kForwardMixer, On<FWD>([](FWD& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma145053080(c);
         }),
         0.85, 1, 0, 1.15, &kForwardMixerUnfed, 0.0},
        {"EQL_INLETMIXERFWD::Sigma144586336", Kind::Sum, &kForwardMixer, On<FWD>([](FWD& m, int, double) { return m.Sigma144586336(); }),
         -80.0, -1, 0, 0, &kForwardMixerUnfed, 0.0},
        {"EQL_INLETMIXERFWD::Sigma145053976", Kind::Sum, &kForwardMixer, On<FWD>([](FWD& m, int, double) { return m.Sigma145053976(); }),
         -30.0, -1, 0, 0, &kForwardMixerUnfed, 0.0},
        {"EQL_INLETMIXERFWD::Min145054328", Kind::Minimum, &kForwardMixer,
         On<FWD>([](FWD& m, int k, double v) { return m.Min145054328(k, v); }), 4.0, 0, 5.0, 1.0, &kForwardMixerUnfed, kLargest},
        // The reverse-flow mixer: the same lists.
        {"EQL_INLETMIXER::Sigma145048984", Kind::Sum, &kMixer, On<MIX>([](MIX& m, int, double) { return m.Sigma145048984(); }), 5.0, -1, 0,
         0, &kMixerUnfed, 0.0},
        {"EQL_INLETMIXER::Sigma144581856", Kind::Sum, &kMixer, On<MIX>([](MIX& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma144581856(c);
         }),
         2 * 0.25 + 3 * 0.6, 1, 0, 2 * 0.75 + 3 * 0.4, &kMixerUnfed, 0.0},
        {"EQL_INLETMIXER::Sigma145049944", Kind::Sum, &kMixer, On<MIX>([](MIX& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma145049944(c);
         }),
         0.85, 1, 0, 1.15, &kMixerUnfed, 0.0},
        {"EQL_INLETMIXER::Sigma144583176", Kind::Sum, &kMixer, On<MIX>([](MIX& m, int, double) { return m.Sigma144583176(); }), -80.0, -1,
         0, 0, &kMixerUnfed, 0.0},
        {"EQL_INLETMIXER::Sigma145050840", Kind::Sum, &kMixer, On<MIX>([](MIX& m, int, double) { return m.Sigma145050840(); }), -30.0, -1,
         0, 0, &kMixerUnfed, 0.0},
        {"EQL_INLETMIXER::Min145051320", Kind::Minimum, &kMixer, On<MIX>([](MIX& m, int k, double v) { return m.Min145051320(k, v); }), 4.0,
         0, 5.0, 1.0, &kMixerUnfed, kLargest},
        // The tank-reactor base. Its phases are a fixed pair, so their list is never empty: over no
        // components the phases keep the model's availability 1.
        {"EQL_REACTORBASE::Sigma149260312", Kind::Sum, &kReactor, On<RB>([](RB& m, int, double) { return m.Sigma149260312(); }), 0.9, -1, 0,
         0, &kReactorBare, 0.0},
        {"EQL_REACTORBASE::Sigma149284792", Kind::Sum, &kReactor, On<RB>([](RB& m, int, double) { return m.Sigma149284792(); }), -2.5, -1,
         0, 0, &kReactorBare, 0.0},
        {"EQL_REACTORBASE::Max149272024", Kind::Maximum, &kReactor, On<RB>([](RB& m, int k, double v) { return m.Max149272024(k, v); }),
         0.75, 0, 0.25, 1.0, &kReactorBare, -kLargest},
        {"EQL_REACTORBASE::Max149275064", Kind::Maximum, &kReactor, On<RB>([](RB& m, int k, double v) { return m.Max149275064(k, v); }),
         0.8, 1, 0.4, 1.0, &kReactorBare, 1.0},
        // The cooler: the generation (twice), the largest feed fraction (twice), the heat streams.
        {"EQL_BRAXOLCOOLER::Sigma146969360", Kind::Sum, &kCooler, On<BC>([](BC& m, int, double) { return m.Sigma146969360(); }), 0.2, -1, 0,
         0, &kCoolerBare, 0.0},
        {"EQL_BRAXOLCOOLER::Sigma146973040", Kind::Sum, &kCooler, On<BC>([](BC& m, int, double) { return m.Sigma146973040(); }), 0.2, -1, 0,
         0, &kCoolerBare, 0.0},
        {"EQL_BRAXOLCOOLER::Max146970160", Kind::Maximum, &kCooler, On<BC>([](BC& m, int k, double v) { return m.Max146970160(k, v); }),
         0.75, 0, 0.25, 1.0, &kCoolerBare, -kLargest},
        {"EQL_BRAXOLCOOLER::Max146971920", Kind::Maximum, &kCooler, On<BC>([](BC& m, int k, double v) { return m.Max146971920(k, v); }),
         0.75, 1, 0.75, 1.0, &kCoolerBare, -kLargest},
        {"EQL_BRAXOLCOOLER::Sigma146981680", Kind::Sum, &kCooler, On<BC>([](BC& m, int, double) { return m.Sigma146981680(); }), -2.5, -1,
         0, 0, &kCoolerBare, 0.0},
        // LHHW, at reaction 1 then 2 (and for the products at term 1).
        {"EQL_LHHW::Sigma127492192", Kind::Sum, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, k);
             return m.Sigma127492192(r);
         }),
         3.0, 1, 0, 0.75, &kLhhwNoComponentsNoTerms, 0.0},
        {"EQL_LHHW::Prod127495512", Kind::Product, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, 0);
             auto n = IntegerAt(m.NOTERMS, 0);
             return m.Prod127495512(r, n, k);
         }),
         std::pow(pw, 0.5) * std::pow(pw, 0.2), 0, 0, std::pow(pw, 0.2), &kLhhwNoComponentsNoTerms, 1.0},
        {"EQL_LHHW::Sigma127495592", Kind::Sum, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, k);
             return m.Sigma127495592(r);
         }),
         2 * std::pow(pw, 0.7) + 3 * std::pow(pw, 0.4), 1, 0, 4 * pw, &kLhhwNoComponentsNoTerms, 0.0},
        {"EQL_LHHW::Prod144600576", Kind::Product, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, 0);
             auto n = IntegerAt(m.NOTERMS, 0);
             return m.Prod144600576(r, n, k);
         }),
         std::pow(2.0, 0.5) * std::pow(4.0, 0.2), 1, 0, std::pow(2.0, 0.5), &kLhhwNoComponentsNoTerms, 1.0},
        {"EQL_LHHW::Sigma144600296", Kind::Sum, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, k);
             return m.Sigma144600296(r);
         }),
         5 * std::pow(2.0, 0.5) * std::pow(4.0, 0.2) + 7 * std::pow(2.0, 0.1) * std::pow(4.0, 0.3), 1, 0, 9 * 2.0,
         &kLhhwNoComponentsNoTerms, 0.0},
        {"EQL_LHHW::Prod144602976", Kind::Product, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, 0);
             return m.Prod144602976(r, k);
         }),
         2.0 * 2.0, 0, 0, 2.0, &kLhhwNoComponentsNoTerms, 1.0},
        {"EQL_LHHW::Prod144603976", Kind::Product, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, 0);
             return m.Prod144603976(r, k);
         }),
         2.0 * 16.0, 1, 0, 2.0, &kLhhwNoComponentsNoTerms, 1.0},
        {"EQL_LHHW::Sigma145453568", Kind::Sum, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma145453568(c);
         }),
         2 * -1.0 + -1 * 1.0, 1, 0, 2 * 1.0 + -1 * 3.0, &kLhhwNoReactions, 0.0},
        {"EQL_LHHW::Sigma145454168", Kind::Sum, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, k);
             return m.Sigma145454168(r);
         }),
         -10.0 + 100.0, 1, 0, 10.0 + 300.0, &kLhhwNoComponentsNoTerms, 0.0},
        {"EQL_LHHW::Sigma145454768", Kind::Sum, &kLhhw, On<LH>([](LH& m, int k, double) {
             auto r = IntegerAt(m.REACTIONS, k);
             return m.Sigma145454768(r);
         }),
         -1.0 + 20.0, 1, 0, 1.0 + 60.0, &kLhhwNoComponentsNoTerms, 0.0},
        {"EQL_LHHW::Sigma145455408", Kind::Sum, &kLhhw, On<LH>([](LH& m, int, double) { return m.Sigma145455408(); }), 2 * 3.0 - 1 * 5.0,
         -1, 0, 0, &kLhhwNoReactions, 0.0},
        // User-routine kinetics, at reaction 1 then 2; the sum of "RATE" does not depend on it.
        {"EQL_USERREACTION::Sigma145550296", Kind::Sum, &kUser, On<UR>([](UR& m, int k, double) {
             auto j = IntegerAt(m.REACTIONS, k);
             return m.Sigma145550296(j);
         }),
         4.0, 1, 0, 4.0, &kUserNoComponents, 0.0},
        {"EQL_USERREACTION::Sigma145458608", Kind::Sum, &kUser, On<UR>([](UR& m, int k, double) {
             auto j = IntegerAt(m.REACTIONS, k);
             return m.Sigma145458608(j);
         }),
         90.0, 1, 0, 310.0, &kUserNoComponents, 0.0},
        {"EQL_USERREACTION::Sigma145459208", Kind::Sum, &kUser, On<UR>([](UR& m, int k, double) {
             auto j = IntegerAt(m.REACTIONS, k);
             return m.Sigma145459208(j);
         }),
         19.0, 1, 0, 61.0, &kUserNoComponents, 0.0},
        {"EQL_USERREACTION::Sigma145459848", Kind::Sum, &kUser, On<UR>([](UR& m, int, double) { return m.Sigma145459848(); }), 1.0, -1, 0,
         0, &kUserNoReactions, 0.0},
        // The column stream: the weighted and plain sums over the inlet, and over its own
        // composition, whose index is not read.
        {"EQL_MATERIALSTREAMQEV::Sigma240006248", Kind::Sum, &kStream, On<MS>([](MS& m, int, double) { return m.Sigma240006248(); }),
         18 * 0.3 + 27 * 0.6, -1, 0, 0, &kStreamNoComponents, 0.0},
        {"EQL_MATERIALSTREAMQEV::Sigma240007048", Kind::Sum, &kStream, On<MS>([](MS& m, int, double) { return m.Sigma240007048(); }), 0.9,
         -1, 0, 0, &kStreamNoComponents, 0.0},
        {"EQL_MATERIALSTREAMQEV::Sigma240008448", Kind::Sum, &kStream, On<MS>([](MS& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma240008448(c);
         }),
         18 * 0.4 + 27 * 0.5, 1, 0, 18 * 0.4 + 27 * 0.5, &kStreamNoComponents, 0.0},
        {"EQL_MATERIALSTREAMQEV::Sigma240008888", Kind::Sum, &kStream, On<MS>([](MS& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma240008888(c);
         }),
         0.9, 1, 0, 0.9, &kStreamNoComponents, 0.0},
        // The condenser: the feeds' flow (twice), the generation, the feeds' component flow at A
        // then B (twice), their enthalpy flow, and the heat streams (four times).
        {"EQL_CONDENSER::Sigma146995056", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma146995056(); }), 15.0, -1,
         0, 0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma146995280", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma146995280(); }), 15.0, -1,
         0, 0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma146995504", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma146995504(); }), 0.03, -1,
         0, 0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147129424", Kind::Sum, &kCondenser, On<CO>([](CO& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma147129424(c);
         }),
         10 * 0.2 + 5 * 0.5, 1, 0, 10 * 0.8 + 5 * 0.5, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147130944", Kind::Sum, &kCondenser, On<CO>([](CO& m, int k, double) {
             auto c = StringAt(*m.ComponentList(), k);
             return m.Sigma147130944(c);
         }),
         10 * 0.2 + 5 * 0.5, 1, 0, 10 * 0.8 + 5 * 0.5, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147133384", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma147133384(); }),
         10 * -1.0 + 5 * -4.0, -1, 0, 0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147000048", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma147000048(); }), 4.0, -1, 0,
         0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147000784", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma147000784(); }), 4.0, -1, 0,
         0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147002448", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma147002448(); }), 4.0, -1, 0,
         0, &kCondenserBare, 0.0},
        {"EQL_CONDENSER::Sigma147003632", Kind::Sum, &kCondenser, On<CO>([](CO& m, int, double) { return m.Sigma147003632(); }), 4.0, -1, 0,
         0, &kCondenserBare, 0.0},
        // The thermosyphon reboiler: the generation.
        {"EQL_THERMOSYPHON::Sigma147843328", Kind::Sum, &kThermosyphon, On<TS>([](TS& m, int, double) { return m.Sigma147843328(); }), 0.03,
         -1, 0, 0, &kThermosyphonBare, 0.0},
    };
    auto near = [](double expected) { return 1e-12 * std::max(1.0, std::fabs(expected)); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        EQL_Type& full = *Build(*row.setup).object;
        EXPECT_NEAR(row.call(full, -1, row.v), row.whole, near(row.whole)) << "whole list";
        if (row.k >= 0) {
            EXPECT_NEAR(row.call(full, row.k, row.v), row.atK, near(row.atK)) << "at " << row.k;
        }
        if (row.kind == Kind::Maximum || row.kind == Kind::Minimum) {
            // Another value at the same position, and a position past the end or below -1, which
            // gives the start.
            EXPECT_EQ(row.call(full, row.k, row.v + 0.5), 0.0);
            EXPECT_EQ(row.call(full, 99, row.v), row.kind == Kind::Maximum ? -kLargest : kLargest);
            EXPECT_EQ(row.call(full, -2, row.v), row.kind == Kind::Maximum ? -kLargest : kLargest);
        }
        if (row.kind == Kind::Product) {
            EXPECT_NEAR(row.call(full, 99, 0), row.whole, near(row.whole)) << "no element at 99";
        }
        EXPECT_EQ(row.call(*Build(*row.bare).object, -1, row.v), row.empty) << "empty list";
    }
}

// A union keeps the kind of set its static value was made with, and starts again at every call.
TEST(ListHelpers, UnionStartsAgainInTheKindOfItsValue) {
    using kestrel::expr::Integers;
    using kestrel::expr::Strings;
    EQL_StrSetValue names(nullptr);
    auto withSuffix = [](const char* s) { return EQL_StrSetValue((std::string(s) + "\"X\"").c_str()); };
    kestrel::lists::Union(names, Strings(EQL_StrSetValue("A\"B\"")), withSuffix);
    EXPECT_EQ(names, ZQValue::StringSetOf({"A", "X", "B"}));
    kestrel::lists::Union(names, Strings(EQL_StrSetValue("C\"")), withSuffix);
    EXPECT_EQ(names, ZQValue::StringSetOf({"C", "X"}));

    EQL_IntSetValue numbers(1, 0);
    kestrel::lists::Union(numbers, Integers(EQL_IntSetValue(2, 3)), [](int k) { return EQL_IntSetValue(k, 2 * k); });
    EXPECT_EQ(numbers, ZQValue::IntegerSetOf({2, 3, 4, 5, 6}));
    kestrel::lists::Union(numbers, Integers(EQL_IntSetValue(1, 0)), [](int k) { return EQL_IntSetValue(k, k); });
    EXPECT_EQ(numbers, ZQValue::IntegerSetOf({}));
}

}  // namespace list_helpers_test
