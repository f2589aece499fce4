// The Beggs and Brill holdup correlation, built alone over stand-ins of its two switch widths: the
// inclination set that the sign of "THETA" chooses, its assignments, the refusal of a zero width,
// residuals at points computed by hand, and one consistent point in each flow regime of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "models/pipe/bbh.h"
#include "support/built_model.h"

namespace bbh_test {

using kt::Names;
using kt::Settings;

constexpr double kEps = 1e-05;  // the model's own offset
constexpr double kFt = 0.3048, kG = 32.174;

std::unique_ptr<kt::Built> Holdup(const Settings& values, const Settings& widths = {{"LAMDA_BW", "0.001"}, {"NFR_BW", "0.01"}}) {
    auto b = std::make_unique<kt::Built>("BBH", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(kt::With(widths, values));
    return b;
}

std::string Num(double x) { return kt::Num(x); }

Names InForce(kt::Built& b) {
    const eqx::EquationSet set = b.Equations();
    Names out;
    for (int e : eqx::InForce(set)) out.push_back(set.Equations()[static_cast<std::size_t>(e)].name);
    return out;
}

// sin(1.8 theta) - sin^3(1.8 theta) / 3
double Inclination(double theta) { return std::sin(1.8 * theta) - std::pow(std::sin(1.8 * theta), 3) / 3; }

// Below zero the downhill set, one factor PSI for all regimes; zero, -0 and above the uphill set.
TEST(Bbh, TheSignOfTheInclinationChoosesTheCorrectionSet) {
    const Names common = kt::Cat({kt::Own(1, 13, 1), kt::Eq(14, 14), kt::Eq(15, 14), kt::Own(16, 22, 15)});
    const struct {
        const char* theta;
        int count;
        Names set;
        double sinphi;
    } cases[] = {
        {"0", 24, kt::Span(27, 29, 22), 0.0},
        {"-0.0", 24, kt::Span(27, 29, 22), 0.0},
        {"0.2", 24, kt::Span(27, 29, 22), Inclination(0.2)},
        {"-0.1", 25, kt::Span(23, 26, 22), -0.1771168460404609},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theta);
        auto b = Holdup({{"THETA", c.theta}});
        EXPECT_EQ(b->As<EQL_BBH>().m_localEqnCount, c.count);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_BBH>(*b), kt::Cat({common, c.set}));
        EXPECT_DOUBLE_EQ(kt::Property(*b, "SINPHI").Real(), c.sinphi);
        EXPECT_TRUE(b->Conformance().empty());
    }
    // An inclination that is not a number compares unordered: the uphill set.
    auto b = Holdup({});
    kt::Property(*b, "THETA").SetCurrentValue(std::nan(""));
    b->fs.ExecuteAssignments();
    b->fs.BuildEquations();
    EXPECT_EQ(b->As<EQL_BBH>().m_localEqnCount, 24);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_BBH>(*b), kt::Cat({common, kt::Span(27, 29, 22)}));
}

// Every statement, with integers where the model gives integers; the bounds replace those of the
// variable types, also outside their usual ranges.
TEST(Bbh, TheAssignmentsGiveTheConstantsAndBounds) {
    auto b = Holdup({{"THETA", "-0.1"}});
    const kt::Assigned statements[] = {
        {"ZLCONV", "0.3048", 1},
        {"RCONV", "0.062428", 2},
        {"VCONV", "1488.2", 3},
        {"SCONV", "2.204634", 4},
        {"PCONST_GSUBC", "32.174", 5},
        {"EPS", "1e-05", 6},
        {"VMIX.LOWER", "1e-05", 7},
        {"VSL.LOWER", "1e-10", 8},
        {"NFR.LOWER", "1e-12", 9},
        {"NLV.LOWER", "1e-12", 10},
        {"LINE1.LOWER", "0.9", 11},
        {"LINE1.UPPER", "3", 12},
        {"LINE2.LOWER", "-3.5", 13},
        {"LINE2.UPPER", "10", 14},
        {"LINE3.LOWER", "-1.5", 15},
        {"LINE3.UPPER", "7", 16},
        {"LINE4.LOWER", "-0.5", 17},
        {"LINE4.UPPER", "35", 18},
        {"XTEMP.LOWER", "1e-10", 19},
        {"HL1.LOWER", "-1000", 20},
        {"HL1.UPPER", "1000", 21},
        {"XTEMP2.LOWER", "1e-10", 22},
        {"HL2.LOWER", "-1000", 23},
        {"HL2.UPPER", "1000", 24},
        {"PI", "3.141592653", 25},
        {"NFR_LINE1_AV.LOWER", "-100", 26},
        {"NFR_LINE1_AV.UPPER", "100", 27},
        {"NFR_LINE2_AV.LOWER", "-100", 28},
        {"NFR_LINE2_AV.UPPER", "100", 29},
        {"NFR_LINE3_AV.LOWER", "-100", 30},
        {"NFR_LINE3_AV.UPPER", "100", 31},
        {"NFR_BORDER_AV.LOWER", "-100", 32},
        {"NFR_BORDER_AV.UPPER", "100", 33},
        {"LAMDA_AV.LOWER", "-100", 34},
        {"LAMDA_AV.UPPER", "100", 35},
        {"NFR_MIN_AV.LOWER", "-100", 36},
        {"NFR_MIN_AV.UPPER", "100", 37},
        {"HL3.LOWER", "-1000", 38},
        {"HL3.UPPER", "1000", 39},
        {"XTEMP1.LOWER", "1e-10", 40},
        {"HL4.LOWER", "-1000", 41},
        {"HL4.UPPER", "1000", 42},
        {"HLA.LOWER", "-1000", 43},
        {"HLA.UPPER", "1000", 44},
        {"HLB.LOWER", "-1000", 45},
        {"HLB.UPPER", "1000", 46},
    };
    for (const auto& s : statements) kt::ExpectAssigned(*b, s);
    EXPECT_EQ(kt::Property(*b, "SINPHI").Provenance().statement, 47);
    EXPECT_EQ(kt::Property(*b, "THETA").Provenance().kind, eqx::Provenance::User);  // the model gives it nothing
}

// The switches divide by their widths: a zero width is refused when the equations are built, in one
// line naming it.
TEST(Bbh, AZeroSwitchWidthIsRefusedNamingIt) {
    const struct {
        Settings widths;
        const char* refusal;
    } cases[] = {
        {{{"LAMDA_BW", "0"}, {"NFR_BW", "0"}}, "'LAMDA_BW' is 0: the width of the switch at the liquid fraction 0.01, which divides"},
        {{{"LAMDA_BW", "-0.0"}, {"NFR_BW", "0.01"}}, "'LAMDA_BW' is 0: the width of the switch at the liquid fraction 0.01, which divides"},
        {{{"LAMDA_BW", "0.001"}, {"NFR_BW", "0"}}, "'NFR_BW' is 0: the width of the switches at the Froude-number borders, which divides"},
    };
    for (const auto& c : cases) {
        try {
            Holdup({}, c.widths);
            ADD_FAILURE() << c.refusal << " was not refused";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

// The published regime borders in the Froude number, of the liquid fraction.
double L1(double l) { return 316 * std::pow(l, 0.302); }
double L2(double l) { return 0.0009252 * std::pow(l, -2.4684); }
double L3(double l) { return 0.1 * std::pow(l, -1.4516); }
double L4(double l) { return 0.5 * std::pow(l, -6.738); }

// The border lines are the decimal logarithms of the published borders at LAMDA + EPS: at those
// values each residual is zero, and with every line at 0 each residual is the line's value negated
// (the first written as a difference, the others as sums that vanish).
TEST(Bbh, TheBorderLinesAreTheLogarithmsOfThePublishedBorders) {
    const struct {
        double lamda;
        double lines[4];  // as the lines are listed for the model
    } cases[] = {
        {0.0, {0.989687, 9.308236, 6.258, 33.38897}},
        {1.0, {2.499688, -3.033775, -1.000006, -0.301059}},
    };
    const char* names[] = {"EQL_Eqn8", "EQL_Eqn9", "EQL_Eqn10", "EQL_Eqn11"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lamda);
        const double l = c.lamda + kEps;
        const double published[] = {std::log10(L1(l)), std::log10(L2(l)), std::log10(L3(l)), std::log10(L4(l))};
        auto at = Holdup({{"LAMDA", Num(c.lamda)},
                          {"LINE1", Num(published[0])},
                          {"LINE2", Num(published[1])},
                          {"LINE3", Num(published[2])},
                          {"LINE4", Num(published[3])}});
        auto zero = Holdup({{"LAMDA", Num(c.lamda)}, {"LINE1", "0"}, {"LINE2", "0"}, {"LINE3", "0"}, {"LINE4", "0"}});
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(published[k], c.lines[k], 1e-6) << names[k];
            EXPECT_NEAR(at->ResidualOf(names[k]), 0.0, 1e-8) << names[k];
            EXPECT_NEAR(zero->ResidualOf(names[k]), -published[k], 1e-8) << names[k];
        }
    }
}

// A point where every variable has a value of its own; each residual computed by hand. The widths
// are wide enough that no switch saturates.
const Settings kWide = {{"LAMDA_BW", "0.5"}, {"NFR_BW", "50"}};
const Settings kPoint = {{"DIAMSI", "0.2"},
                         {"VELSI", "-3"},
                         {"RHOLSI", "800"},
                         {"SIGMASI", "0.03"},
                         {"LAMDA", "0.2"},
                         {"DIAM", "0.7"},
                         {"VMIX", "9"},
                         {"DENL", "50"},
                         {"SIG", "0.05"},
                         {"VSL", "2"},
                         {"NFR", "3"},
                         {"NLV", "4"},
                         {"LINE1", "2.1"},
                         {"LINE2", "0.3"},
                         {"LINE3", "0.8"},
                         {"LINE4", "1.9"},
                         {"AX", "0.6"},
                         {"HL1", "0.3"},
                         {"HL2", "0.4"},
                         {"HL3", "0.5"},
                         {"HL4", "0.35"},
                         {"NFR_LINE1_AV", "0.1"},
                         {"NFR_LINE2_AV", "0.9"},
                         {"NFR_LINE3_AV", "0.7"},
                         {"NFR_BORDER_AV", "0.2"},
                         {"LAMDA_AV", "0.8"},
                         {"HLA", "0.45"},
                         {"HLB", "0.38"},
                         {"HL", "0.33"},
                         {"PSI", "1.2"}};

double Switch(double value, double border, double width) { return 0.5 * (1 + std::tanh((value - border) / width)); }

TEST(Bbh, ResidualsAtAPointComputedByHand) {
    const double l = 0.2 + kEps, down = -0.1771168460404609, up = Inclination(0.2);
    const struct {
        Settings values;
        const char* name;
        double residual;
    } cases[] = {
        {{}, "EQL_Eqn1", 0.7 - 0.2 / kFt},
        {{}, "EQL_Eqn2", 9 - (kEps + 3) / kFt},
        {{{"VELSI", "3"}}, "EQL_Eqn2", 9 - (kEps + 3) / kFt},
        {{{"VELSI", "0"}}, "EQL_Eqn2", 9 - kEps / kFt},
        {{}, "EQL_Eqn3", (50 - 800 * 0.062428) / 60},
        {{}, "EQL_Eqn4", 0.05 - 0.03 * 2.204634},
        {{{"SIGMASI", "0"}}, "EQL_Eqn4", 0.05 - kEps * 2.204634},
        {{}, "EQL_Eqn5", 2 - 9 * l},
        {{}, "EQL_Eqn6", 3 - 81 / (kG * 0.7)},
        {{}, "EQL_Eqn7", 4 - 2 * std::pow(50 / (kG * 0.05), 0.25)},
        {{}, "EQL_Eqn12", 0.6 - std::abs(std::pow(10, 0.8) - 3) / (std::abs(std::pow(10, 0.8) - std::pow(10, 0.3)) + kEps)},
        {{{"NFR", "9"}}, "EQL_Eqn12", 0.6 - std::abs(std::pow(10, 0.8) - 9) / (std::abs(std::pow(10, 0.8) - std::pow(10, 0.3)) + kEps)},
        {{}, "EQL_Eqn13", 0.35 - (0.6 * 0.3 + 0.4 * 0.4)},
        {{{"LAMDA", "0.5"}}, "EQL_Eqn14", 0.2 - Switch(3, std::pow(10, 1.9), 50)},
        {{}, "EQL_Eqn15", 0.2 - Switch(3, std::pow(10, 2.1), 50)},
        {{}, "EQL_Eqn16", 0.1 - Switch(3, std::pow(10, 2.1), 50)},
        {{}, "EQL_Eqn17", 0.9 - Switch(3, std::pow(10, 0.3), 50)},
        {{}, "EQL_Eqn18", 0.7 - Switch(3, std::pow(10, 0.8), 50)},
        {{}, "EQL_Eqn19", 0.8 - Switch(0.2, 0.01, 0.5)},
        // At a border its switch is one half.
        {{{"NFR", Num(std::pow(10, 2.1))}, {"NFR_LINE1_AV", "0.5"}}, "EQL_Eqn16", 0.0},
        {{{"LAMDA", "0.01"}, {"LAMDA_AV", "0.5"}}, "EQL_Eqn19", 0.0},
        {{}, "EQL_Eqn20", 0.45 - (0.9 * 0.3 + 0.1 * 0.5)},
        {{}, "EQL_Eqn21", 0.38 - (0.1 * 0.3 + 0.2 * 0.35 + 0.5 * 0.4 + 0.2 * 0.5)},
        {{}, "EQL_Eqn22", 0.33 - (0.2 * 0.45 + 0.8 * 0.38)},
        {{{"HLA", "1.5"}, {"HLB", "1.2"}}, "EQL_Eqn22", 0.33 - 1},
        {{{"THETA", "-0.1"}},
         "EQL_Eqn23",
         1.2 - (1 + down * 0.8 * (std::log(4.7) + 0.1244 * std::log(4.0) - 0.3692 * std::log(0.2) - 0.5056 * std::log(3.0)))},
        {{{"THETA", "-0.1"}}, "EQL_Eqn24", 0.3 - 0.98 * 1.2 * 0.2 * std::pow(l, -0.5154) / std::pow(3, 0.0868)},
        {{{"THETA", "-0.1"}}, "EQL_Eqn25", 0.5 - 1.065 * 1.2 * 0.2 * std::pow(l, -0.4176) / std::pow(3, 0.0609)},
        {{{"THETA", "-0.1"}}, "EQL_Eqn26", 0.4 - 0.845 * 1.2 * 0.2 * std::pow(l, -0.4649) / std::pow(3, 0.0173)},
        {{{"THETA", "0.2"}}, "EQL_Eqn27", 0.5 - 1.065 * 0.2 * std::pow(l, -0.4176) / std::pow(3, 0.0609)},
        {{{"THETA", "0.2"}},
         "EQL_Eqn28",
         0.4 - 0.845 * (1 + up * 0.8 * (std::log(2.96) - 0.4473 * std::log(4.0) + 0.305 * std::log(0.2) + 0.0978 * std::log(3.0))) * 0.2 *
                   std::pow(l, -0.4649) / std::pow(3, 0.0173)},
        {{{"THETA", "0.2"}},
         "EQL_Eqn29",
         0.3 - 0.98 * (1 + up * 0.8 * (std::log(0.011) + 3.539 * std::log(4.0) - 3.768 * std::log(0.2) - 1.614 * std::log(3.0))) * 0.2 *
                   std::pow(l, -0.5154) / std::pow(3, 0.0868)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Holdup(kt::With(kPoint, c.values), kWide);
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9);
    }
}

// Above the liquid fraction 0.4 the distributed regime begins at L4 (THEN of "EQL_If1"); at 0.4 and
// below at L1.
TEST(Bbh, TheDistributedBorderIsL4AboveTheLiquidFraction04) {
    for (const auto& [lamda, inForce, notInForce] :
         {std::tuple{"0.41", "EQL_Eqn14", "EQL_Eqn15"}, std::tuple{"0.4", "EQL_Eqn15", "EQL_Eqn14"},
          std::tuple{"0.2", "EQL_Eqn15", "EQL_Eqn14"}}) {
        SCOPED_TRACE(lamda);
        const Names active = InForce(*Holdup({{"LAMDA", lamda}}));
        EXPECT_NE(std::find(active.begin(), active.end(), inForce), active.end());
        EXPECT_EQ(std::find(active.begin(), active.end(), notInForce), active.end());
    }
}

// The published correlation (Beggs and Brill, with the revised regime borders), from the inputs in
// SI units: the Froude number, the liquid velocity number, the regime holdups a l^b / NFR^c with
// their inclination factors 1 + C (sin(1.8 theta) - sin^3(1.8 theta) / 3), C = (1 - l) ln(d l^e
// NLV^f NFR^g), and the holdup of the regime the map gives. The model's offsets (EPS in the liquid
// fraction and the speed) are applied where it applies them, so that the point is its own.
struct Regime {
    double a, b, c;
};
constexpr Regime kSegregated{0.98, 0.4846, 0.0868}, kIntermittent{0.845, 0.5351, 0.0173}, kDistributed{1.065, 0.5824, 0.0609};
struct Correction {
    double d, e, f, g;
};
constexpr Correction kDownhill{4.7, -0.3692, 0.1244, -0.5056}, kUphillSegregated{0.011, -3.768, 3.539, -1.614},
    kUphillIntermittent{2.96, 0.305, -0.4473, 0.0978};

struct Point {
    double lamda, diamsi, velsi, rholsi, sigmasi, theta;
    double l() const { return lamda + kEps; }
    double Diam() const { return diamsi / kFt; }
    double Vmix() const { return (kEps + std::abs(velsi)) / kFt; }
    double Denl() const { return rholsi * 0.062428; }
    double Sig() const { return std::max(kEps, sigmasi) * 2.204634; }
    double Vsl() const { return Vmix() * l(); }
    double Nfr() const { return Vmix() * Vmix() / (kG * Diam()); }
    double Nlv() const { return Vsl() * std::pow(Denl() / (kG * Sig()), 0.25); }
    double Psi(const Correction& k) const {
        const double c = (1 - lamda) * std::log(k.d * std::pow(lamda, k.e) * std::pow(Nlv(), k.f) * std::pow(Nfr(), k.g));
        return 1 + c * Inclination(theta);
    }
    // The regime's holdup; `published` takes l^b as it stands, else as the model writes it.
    double Holdup(const Regime& r, double psi, bool published = false) const {
        const double power = published ? std::pow(lamda, r.b) : lamda * std::pow(l(), r.b - 1);
        return r.a * power / std::pow(Nfr(), r.c) * psi;
    }
    double Psi1() const { return theta < 0 ? Psi(kDownhill) : Psi(kUphillSegregated); }
    double Psi2() const { return theta < 0 ? Psi(kDownhill) : Psi(kUphillIntermittent); }
    double Psi3() const { return theta < 0 ? Psi(kDownhill) : 1.0; }
    // The published map with its sharp borders at the liquid fraction itself.
    double PublishedHoldup() const {
        const double nfr = Nfr();
        const double seg = Holdup(kSegregated, Psi1(), true), inter = Holdup(kIntermittent, Psi2(), true);
        const double dist = Holdup(kDistributed, Psi3(), true);
        if (lamda < 0.01) return nfr < L1(lamda) ? seg : dist;
        if (nfr < L2(lamda)) return seg;
        if (nfr <= L3(lamda)) {
            const double a = (L3(lamda) - nfr) / (L3(lamda) - L2(lamda));
            return a * seg + (1 - a) * inter;
        }
        return nfr <= (lamda < 0.4 ? L1(lamda) : L4(lamda)) ? inter : dist;
    }
};

// One point inside each regime of the map, each with its inclination set: every residual in force is
// zero at the variables computed from the inputs, and the holdup is the published one.
TEST(Bbh, EveryEquationHoldsAtAPointInEachRegimeWithThePublishedHoldup) {
    const struct {
        const char* regime;
        Point p;
    } cases[] = {
        {"segregated, uphill", {0.05, 0.1, 0.5, 850, 0.025, 0.1}},
        {"transition, horizontal", {0.05, 0.1, -2.0, 850, 0.025, 0.0}},
        {"intermittent, downhill", {0.05, 0.1, 6.0, 850, 0.025, -0.1}},
        {"distributed, uphill", {0.5, 0.1, 10.0, 1000, 0.07, 0.2}},
        {"segregated below the liquid fraction 0.01, downhill", {0.005, 0.2, 1.0, 700, 0.02, -0.05}},
        {"distributed below the liquid fraction 0.01, uphill", {0.005, 0.05, 20.0, 700, 0.02, 0.05}},
    };
    const double lamdaBw = 0.001, nfrBw = 0.01;
    for (const auto& [regime, p] : cases) {
        SCOPED_TRACE(regime);
        const double l = p.l(), nfr = p.Nfr();
        const double line1 = std::log10(L1(l)), line2 = std::log10(L2(l)), line3 = std::log10(L3(l)), line4 = std::log10(L4(l));
        const double hl1 = p.Holdup(kSegregated, p.Psi1()), hl2 = p.Holdup(kIntermittent, p.Psi2());
        const double hl3 = p.Holdup(kDistributed, p.Psi3());
        const double ax = std::abs(L3(l) - nfr) / (std::abs(L3(l) - L2(l)) + kEps);
        const double hl4 = ax * hl1 + (1 - ax) * hl2;
        const double s1 = Switch(nfr, L1(l), nfrBw), s2 = Switch(nfr, L2(l), nfrBw), s3 = Switch(nfr, L3(l), nfrBw);
        const double sb = Switch(nfr, p.lamda > 0.4 ? L4(l) : L1(l), nfrBw), sl = Switch(p.lamda, 0.01, lamdaBw);
        const double hla = (1 - s1) * hl1 + s1 * hl3;
        const double hlb = (1 - s2) * hl1 + (s2 - s3) * hl4 + (s3 - sb) * hl2 + sb * hl3;
        const double hl = std::min(1.0, (1 - sl) * hla + sl * hlb);
        auto b = Holdup({{"THETA", Num(p.theta)},
                         {"LAMDA", Num(p.lamda)},
                         {"DIAMSI", Num(p.diamsi)},
                         {"VELSI", Num(p.velsi)},
                         {"RHOLSI", Num(p.rholsi)},
                         {"SIGMASI", Num(p.sigmasi)},
                         {"DIAM", Num(p.Diam())},
                         {"VMIX", Num(p.Vmix())},
                         {"DENL", Num(p.Denl())},
                         {"SIG", Num(p.Sig())},
                         {"VSL", Num(p.Vsl())},
                         {"NFR", Num(nfr)},
                         {"NLV", Num(p.Nlv())},
                         {"LINE1", Num(line1)},
                         {"LINE2", Num(line2)},
                         {"LINE3", Num(line3)},
                         {"LINE4", Num(line4)},
                         {"AX", Num(ax)},
                         {"PSI", Num(p.Psi(kDownhill))},
                         {"HL1", Num(hl1)},
                         {"HL2", Num(hl2)},
                         {"HL3", Num(hl3)},
                         {"HL4", Num(hl4)},
                         {"NFR_LINE1_AV", Num(s1)},
                         {"NFR_LINE2_AV", Num(s2)},
                         {"NFR_LINE3_AV", Num(s3)},
                         {"NFR_BORDER_AV", Num(sb)},
                         {"LAMDA_AV", Num(sl)},
                         {"HLA", Num(hla)},
                         {"HLB", Num(hlb)},
                         {"HL", Num(hl)}},
                        {{"LAMDA_BW", Num(lamdaBw)}, {"NFR_BW", Num(nfrBw)}});
        const eqx::EquationSet set = b->Equations();
        const auto residuals = eqx::Residuals(set);
        EXPECT_EQ(residuals.size(), p.theta < 0 ? 25u : 24u);
        for (const auto& r : residuals)
            EXPECT_NEAR(r.value, 0.0, 1e-8 * std::max(1.0, nfr)) << set.Equations()[static_cast<std::size_t>(r.equation)].name;
        // The smooth map gives the published holdup inside the regime, but for the offsets EPS.
        EXPECT_NEAR(hl, p.PublishedHoldup(), 2e-3 * p.PublishedHoldup());
    }
}

}  // namespace bbh_test
