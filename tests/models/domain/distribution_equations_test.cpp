// The revised distribution's equations: which rows each method makes and in which group; every
// stencil exact on a polynomial of the method's degree (the node values and their exact derivatives
// and interval integrals give residuals of zero), and one value moved off it giving the residual
// worked out by hand; the upwind switch both ways; and a domain the stencils cannot work on refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "models/domain/distribution1drev.h"
#include "support/built_model.h"

namespace distribution_equations_test {

using kt::Cat;
using kt::Eq;
using kt::Names;
using Values = std::vector<std::pair<std::string, std::string>>;

std::string Label(std::string text) {
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return text;
}

// ---- rows and groups ----

struct RowsCase {
    const char* label;
    Values values;
    Names rows;  // "EQL_Eqn<n>@<group less the base>", both branches of an IF
};

Names Pairs(const std::string& then, const std::string& otherwise, int group, int times) {
    Names out;
    for (int i = 0; i < times; ++i) out = Cat({out, Eq(then, group), Eq(otherwise, group)});
    return out;
}

const std::vector<RowsCase> kRows = {
    {"defaults", {}, Cat({Eq("2", 2), Eq("3", 2, 7), Eq("6", 2)})},
    {"BFD1 without smoothing", {{"XDOMAIN.USESMOOTHING", "No"}}, Cat({Eq("2", 2), Pairs("4", "5", 2, 7), Eq("6", 2)})},
    {"UBFD4 without smoothing",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "UBFD4"}, {"XDOMAIN.USESMOOTHING", "No"}},
     Cat({Eq("59", 8), Eq("60", 8), Pairs("62", "63", 8, 1), Pairs("65", "66", 8, 3), Pairs("68", "69", 8, 1), Eq("70", 8), Eq("71", 8)})},
    {"OCFE2 over four intervals",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE2"}, {"XDOMAIN.SPACINGPREFERENCE", "0.25"}},
     Cat({Eq("80", 9), Eq("81", 9), Eq("82", 9), Eq("81", 9), Eq("82", 9)})},
    // The slope matched at the second element's first node, not at node 0.
    {"OCFE2 over four intervals, second derivatives",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE2"}, {"XDOMAIN.SPACINGPREFERENCE", "0.25"}, {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}},
     Cat({Eq("80", 9), Eq("81", 9), Eq("82", 9), Eq("81", 9), Eq("82", 9), Eq("84", 9), Eq("83", 9), Eq("84", 9)})},
    // Raised to second derivatives by the domain, the variable's own order 1 matches no slope.
    {"OCFE2 over four intervals, own order 1",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE2"},
      {"XDOMAIN.SPACINGPREFERENCE", "0.25"},
      {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"},
      {"HIGHESTORDERXDERIVATIVE", "1"}},
     Cat({Eq("80", 9), Eq("81", 9), Eq("82", 9), Eq("81", 9), Eq("82", 9), Eq("84", 9), Eq("84", 9)})},
    {"BFD1 integrals over four intervals",
     {{"XDOMAIN.SPACINGPREFERENCE", "0.25"}, {"INTEGRALS", "{idx}"}},
     Cat({Eq("1", 1), Eq("2", 2), Eq("3", 2, 3), Eq("6", 2), Eq("9", 2, 4)})},
    // Two sections of two intervals: the shared node 2 gets the forward row of the second section.
    {"BFD1 two sections, second derivatives",
     {{"XDOMAIN.NUMSECTIONS", "2"}, {"XDOMAIN.SPACINGPREFERENCE", "0.5"}, {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}},
     Cat({Eq("2", 2), Eq("3", 2), Eq("6", 2), Eq("3", 2), Eq("6", 2), Eq("7", 2), Eq("7", 2), Eq("8", 2)})},
    {"no derivative, no integral", {{"HIGHESTORDERXDERIVATIVE", "0"}}, {}},
    // The method and the smoothing switch are read without regard to case.
    {"ubfd4, smoothing no",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "ubfd4"}, {"XDOMAIN.USESMOOTHING", "no"}},
     Cat({Eq("59", 8), Eq("60", 8), Pairs("62", "63", 8, 1), Pairs("65", "66", 8, 3), Pairs("68", "69", 8, 1), Eq("70", 8), Eq("71", 8)})},
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.label; }

class DistributionRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(DistributionRows, EachMethodMakesItsRowsInItsGroup) {
    kt::Built b("DISTRIBUTION1DREV", {"A"});
    b.Run(GetParam().values);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_DISTRIBUTION1DREV>(b), GetParam().rows);
    EXPECT_EQ(b.Conformance(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, DistributionRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return Label(info.param.label); });

// Counting and emission agree for every method, with and without smoothing, first or second
// derivatives, with and without the integrals, over one section and two.
TEST(DistributionRows, CountingAndEmissionAgreeForEveryMethodAndSetting) {
    for (const char* method : {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"})
        for (const char* smoothing : {"Yes", "No"})
            for (const char* order : {"1", "2"})
                for (const char* integrals : {"{None}", "{idx}"})
                    for (const char* sections : {"1", "2"}) {
                        kt::Built b("DISTRIBUTION1DREV", {"A"});
                        b.Run({{"XDOMAIN.DISCRETIZATIONMETHOD", method},
                               {"XDOMAIN.USESMOOTHING", smoothing},
                               {"XDOMAIN.HIGHESTORDERDERIVATIVE", order},
                               {"XDOMAIN.NUMSECTIONS", sections},
                               {"INTEGRALS", integrals}});
                        EXPECT_EQ(b.Conformance(), std::vector<std::string>{})
                            << method << " smoothing " << smoothing << " order " << order << " " << integrals << " sections " << sections;
                        EXPECT_GT(b.Equations().Equations().size(), 0u) << method;
                    }
}

// ---- residuals on polynomials ----

// A polynomial by its coefficients, lowest first, with its derivatives and integral.
struct Polynomial {
    std::vector<double> c;
    double At(double x) const {
        double y = 0.0;
        for (size_t k = c.size(); k-- > 0;) y = y * x + c[k];
        return y;
    }
    double Slope(double x) const {
        double y = 0.0;
        for (size_t k = c.size(); k-- > 1;) y = y * x + static_cast<double>(k) * c[k];
        return y;
    }
    double Curvature(double x) const {
        double y = 0.0;
        for (size_t k = c.size(); k-- > 2;) y = y * x + static_cast<double>(k * (k - 1)) * c[k];
        return y;
    }
    double Primitive(double x) const {
        double y = 0.0;
        for (size_t k = c.size(); k-- > 0;) y = y * x + c[k] / static_cast<double>(k + 1);
        return y * x;
    }
};

// The exact collocation fractions of an element: the Gauss-Legendre points of [0, 1].
std::vector<double> GaussFractions(int points) {
    switch (points) {
        case 1: return {0.5};
        case 2: return {0.5 - std::sqrt(3.0) / 6.0, 0.5 + std::sqrt(3.0) / 6.0};
        case 3: return {0.5 - std::sqrt(15.0) / 10.0, 0.5, 0.5 + std::sqrt(15.0) / 10.0};
    }
    return {};
}

// The coordinate of every node, from each section's first node and step: nodes `spacing` apart
// (the step over the intervals of one element), collocation points at the exact Gauss fractions.
std::vector<double> NodeCoordinates(EQL_DOMAINREV& domain, bool collocation) {
    std::vector<double> x(static_cast<size_t>(domain.ENDNODE.Integer()) + 1, 0.0);
    const int points = domain.NUMPOLYPOINTS.Integer();
    const std::vector<double> fractions = GaussFractions(points);
    for (int s = 1; s <= domain.NUMSECTIONS.Integer(); ++s) {
        EQL_SECTIONDATAMODEL& section = (*domain.SECTION)(s);
        const int f = section.FIRSTNODE.Integer();
        const double h = section.STEPLENGTH.Real();
        for (int k = 1; k <= section.NODECOUNT.Integer(); ++k) {
            const size_t i = static_cast<size_t>(f + k);
            if (collocation) {
                const int m = points + 1;
                const double start = x[static_cast<size_t>(f)] + h * ((k - 1) / m);
                x[i] = k % m == 0 ? start + h : start + h * fractions[static_cast<size_t>(k % m - 1)];
            } else {
                x[i] = x[static_cast<size_t>(f)] + h * k;
            }
        }
    }
    return x;
}

// Every node value, derivative and interval integral of the distribution from `p`.
void Fill(kt::Built& b, const Polynomial& p, const std::vector<double>& x) {
    auto has = [&](const std::string& path) { return b.Exists(path); };
    for (size_t i = 0; i < x.size(); ++i) {
        const std::string k = "(" + std::to_string(i) + ")";
        b.Set("VALUE" + k, kt::Num(p.At(x[i])));
        if (has("DDX" + k)) b.Set("DDX" + k, kt::Num(p.Slope(x[i])));
        if (has("D2DX2" + k)) b.Set("D2DX2" + k, kt::Num(p.Curvature(x[i])));
        if (has("IDX" + k)) b.Set("IDX" + k, kt::Num(i == 0 ? 0.0 : p.Primitive(x[i]) - p.Primitive(x[i - 1])));
    }
}

struct ExactCase {
    const char* method;
    int degree;
    bool collocation;
    double tolerance;  // of every residual, the node values being of order 1
};

// The collocation weights carry five decimals.
const std::vector<ExactCase> kExact = {
    {"BFD1", 1, false, 1e-12}, {"FFD1", 1, false, 1e-12},  {"BFD2", 2, false, 1e-11}, {"FFD2", 2, false, 1e-11}, {"CFD2", 2, false, 1e-11},
    {"CFD4", 4, false, 1e-10}, {"UBFD4", 4, false, 1e-10}, {"OCFE2", 2, true, 5e-5},  {"OCFE3", 3, true, 5e-5},  {"OCFE4", 4, true, 5e-5},
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.method; }

class DistributionExact : public ::testing::TestWithParam<ExactCase> {};

// Over two sections with second derivatives and the integrals, smoothed with a direction between
// the two stencils and switched both ways: every equation in force has a residual of zero.
TEST_P(DistributionExact, EveryStencilIsExactOnAPolynomialOfTheMethodsDegree) {
    const ExactCase& c = GetParam();
    Polynomial p{{0.3, -0.7, 0.0, 0.0, 0.0}};
    const double higher[] = {0.9, -0.45, 0.2};  // x^2, x^3, x^4
    for (int k = 2; k <= c.degree; ++k) p.c[static_cast<size_t>(k)] = higher[k - 2];
    for (const char* smoothing : {"Yes", "No"})
        for (double direction : {1.0, 0.3, 0.0, -1.0}) {
            kt::Built b("DISTRIBUTION1DREV", {"A"});
            b.Run({{"XDOMAIN.DISCRETIZATIONMETHOD", c.method},
                   {"XDOMAIN.USESMOOTHING", smoothing},
                   {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"},
                   {"XDOMAIN.NUMSECTIONS", "2"},
                   {"INTEGRALS", "{idx}"}});
            auto& d = b.As<EQL_DISTRIBUTION1DREV>();
            const std::vector<double> x = NodeCoordinates(*d.XDOMAIN, c.collocation);
            Fill(b, p, x);
            for (size_t i = 0; i < x.size(); ++i) b.Set("DIRECTION(" + std::to_string(i) + ")", kt::Num(direction));
            eqx::EquationSet set = b.Equations();
            for (const auto& r : eqx::Residuals(set))
                EXPECT_NEAR(r.value, 0.0, c.tolerance) << c.method << " " << set.Equations()[r.equation].name << " index " << r.index
                                                       << " smoothing " << smoothing << " direction " << direction;
        }
}

INSTANTIATE_TEST_SUITE_P(Methods, DistributionExact, ::testing::ValuesIn(kExact),
                         [](const ::testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.method); });

// One node value moved by 0.01 off a profile on which the method is exact: the residual of one
// equation, worked out from its weights. One section of the domain's defaults for the method, a
// line (exact for every method) as the profile.
struct MovedCase {
    const char* method;
    const char* equation;
    int nth;   // among the equations of that name
    int node;  // the value moved
    double residual;
    const char* moved = "VALUE";  // or the first or second derivative at the node
    Values domain = {};           // more of the domain's settings
};

const Values kTwoSections = {{"XDOMAIN.NUMSECTIONS", "2"}};

const std::vector<MovedCase> kMoved = {
    // Smoothed backward difference at node 3 (direction 1): -(V(3) - DDX h - V(2)).
    {"BFD1", "EQL_Eqn3", 2, 3, -0.01},
    // The trapezoid IDX(4) = h (V(3) + V(4)) / 2, h = 0.125.
    {"BFD1", "EQL_Eqn9", 3, 3, -0.125 * 0.5 * 0.01},
    // Backward second order at node 3: -(V(1) - 2 DDX h - 4 V(2) + 3 V(3)).
    {"BFD2", "EQL_Eqn14", 1, 3, -0.03},
    // IDX(2) / (h / 12) = 8 V(1) - V(0) + 5 V(2), h = 0.125: V(1) moved.
    {"BFD2", "EQL_Eqn24", 0, 1, -0.08},
    {"FFD1", "EQL_Eqn26", 2, 3, 0.01},
    // 2 DDX h + (V(5) - (-3 V(3) + 4 V(4))).
    {"FFD2", "EQL_Eqn32", 2, 3, 0.03},
    // 2 DDX h + (V(2) - V(4)) at node 3.
    {"CFD2", "EQL_Eqn40", 2, 2, 0.01},
    // 24 DDX h + (2 V(5) - (2 V(1) - 16 V(2) + 16 V(4))) at node 3.
    {"CFD4", "EQL_Eqn48", 1, 4, -0.16},
    // 12 D2DX2 h^2 + (V(5) - (16 V(2) - V(1) - 30 V(3) + 16 V(4))) at node 3.
    {"CFD4", "EQL_Eqn52", 1, 3, 0.30},
    // h / 720 (251, 646, -264, 106, -19) for IDX(1), h = 0.125: V(0) moved.
    {"CFD4", "EQL_Eqn55", 0, 0, -0.125 * 251.0 / 720.0 * 0.01},
    // Smoothed, direction 1: -(12 V(1) - (24 DDX h + 2 V(0)) - 36 V(2) + 20 V(3) + 6 V(4)) at node 3.
    {"UBFD4", "EQL_Eqn64", 0, 2, 0.36},
    // The second-derivative rows reaching towards smaller indices: 12 D2DX2 h^2 - (4 V(2) - V(1) + 6 V(3) - 20 V(4) + 11 V(5)).
    {"UBFD4", "EQL_Eqn74", 1, 5, -0.11},
    {"OCFE2", "EQL_Eqn81", 0, 0, 0.01},
    // D2DX2 h^2 - (4 V(0) - 8 V(1) + 4 V(2)).
    {"OCFE2", "EQL_Eqn84", 0, 1, 0.08},
    {"OCFE3", "EQL_Eqn88", 0, 0, 0.0273205},
    // IDX(2) - h (-0.09623 V(0) + 0.3849 V(1) + ...), h = 1 / 3: V(1) moved.
    {"OCFE3", "EQL_Eqn95", 0, 1, -0.3849 * 0.01 / 3.0},
    {"OCFE4", "EQL_Eqn99", 0, 1, 0.0322749},
    // D2DX2 h^2 + (6 V(4) - (-6 V(0) + 16.66667 V(1) - 21.33334 V(2) + 16.66667 V(3))).
    {"OCFE4", "EQL_Eqn104", 0, 2, 0.2133334},
    // Smoothed at the last node but one (direction 1): the backward stencil, -(V(5) - 2 DDX h - 4 V(6)
    // + 3 V(7)) at node 7, reaches V(5), the central one does not.
    {"BFD2", "EQL_Eqn17", 0, 5, -0.01},
    // The second difference sees its curvature over the step squared, h^2 = 0.015625: D2DX2(3) moved.
    {"FFD1", "EQL_Eqn28", 2, 3, 0.01 * 0.015625, "D2DX2"},
    {"BFD1", "EQL_Eqn7", 2, 3, 0.01 * 0.015625, "D2DX2"},
    // Two sections of eight intervals: the node they share, 8, takes the second section's forward
    // difference DDX(8) h + (V(8) - V(9)).
    {"BFD1", "EQL_Eqn8", 0, 9, -0.01, "VALUE", kTwoSections},
    // The same row sees its own node's slope, DDX(8) h with the second section's h = 0.0625; FFD1
    // makes the same row there.
    {"BFD1", "EQL_Eqn8", 0, 8, 0.01 * 0.0625, "DDX", kTwoSections},
    {"FFD1", "EQL_Eqn29", 0, 8, 0.01 * 0.0625, "DDX", kTwoSections},
    // The curvature at the element's inner point over the element's step squared, h = 0.25.
    {"OCFE2", "EQL_Eqn84", 0, 1, 0.01 * 0.0625, "D2DX2"},
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.method << " " << c.equation; }

class DistributionMoved : public ::testing::TestWithParam<MovedCase> {};

TEST_P(DistributionMoved, OneValueOffTheProfileGivesTheResidualOfItsWeight) {
    const MovedCase& c = GetParam();
    const std::string method = c.method;
    const bool collocation = method.rfind("OCFE", 0) == 0;
    const Polynomial p{{0.3, -0.7}};
    kt::Built b("DISTRIBUTION1DREV", {"A"});
    Values values = {{"XDOMAIN.DISCRETIZATIONMETHOD", c.method}, {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"INTEGRALS", "{idx}"}};
    values.insert(values.end(), c.domain.begin(), c.domain.end());
    b.Run(values);
    auto& d = b.As<EQL_DISTRIBUTION1DREV>();
    const std::vector<double> x = NodeCoordinates(*d.XDOMAIN, collocation);
    Fill(b, p, x);
    const double before = b.ResidualOf(c.equation, c.nth);
    EXPECT_NEAR(before, 0.0, collocation ? 5e-5 : 1e-11);
    const std::string moved = std::string(c.moved) + "(" + std::to_string(c.node) + ")";
    b.Set(moved, kt::Num(kt::Read(b, moved) + 0.01));
    EXPECT_NEAR(b.ResidualOf(c.equation, c.nth) - before, c.residual, 1e-12) << c.method << " " << c.equation;
}

INSTANTIATE_TEST_SUITE_P(Cases, DistributionMoved, ::testing::ValuesIn(kMoved), [](const ::testing::TestParamInfo<MovedCase>& info) {
    const std::string moved = info.param.moved;
    return Label(std::string(info.param.method) + "_" + info.param.equation + (moved == "VALUE" ? "" : "_" + moved));
});

// ---- the upwind switch ----

struct SwitchCase {
    const char* smoothing;
    double direction;
    const char* inForce;  // the equation at node 3
    double residual;      // with VALUE(4) moved by 0.01 off a line
    const char* method = "BFD1";
    int nth = 2;          // node 3 among the equation's nodes
};

// With VALUE(4) off the line only the forward difference at node 3 sees it: the backward one is
// chosen by direction 1 when smoothed and by direction 0 or more when switched. A direction of 0
// takes the THEN branch of every method: BFD2's backward difference at node 3 (its second node of
// that row, V(4) unread), UBFD4's central one at node 2, 2 V(4) = 2 V(0) - 24 DDX h - 16 V(1) + 16 V(3).
const std::vector<SwitchCase> kSwitch = {
    {"Yes", 1.0, "EQL_Eqn3", 0.0}, {"Yes", 0.0, "EQL_Eqn3", -0.01}, {"Yes", 0.5, "EQL_Eqn3", -0.005},
    {"No", 0.0, "EQL_Eqn4", 0.0},  {"No", -1.0, "EQL_Eqn5", -0.01}, {"No", 0.0, "EQL_Eqn15", 0.0, "BFD2", 1},
    {"No", 0.0, "EQL_Eqn62", 0.02, "UBFD4", 0},
};

TEST(DistributionUpwind, DirectionChoosesTheBackwardOrTheForwardDifference) {
    for (const SwitchCase& c : kSwitch) {
        kt::Built b("DISTRIBUTION1DREV", {"A"});
        b.Run({{"XDOMAIN.USESMOOTHING", c.smoothing}, {"XDOMAIN.DISCRETIZATIONMETHOD", c.method}});
        const Polynomial line{{0.3, -0.7}};
        Fill(b, line, NodeCoordinates(*b.As<EQL_DISTRIBUTION1DREV>().XDOMAIN, false));
        b.Set("VALUE(4)", kt::Num(line.At(0.5) + 0.01));
        for (int i = 0; i <= 8; ++i) b.Set("DIRECTION(" + std::to_string(i) + ")", kt::Num(c.direction));
        // Node 3 is the third interior node.
        EXPECT_NEAR(b.ResidualOf(c.inForce, c.nth), c.residual, 1e-12) << c.method << " " << c.smoothing << " " << c.direction;
    }
}

// Switched upwinding reads the direction alone: with every direction against the sign of every
// value (forward where the values are negative, backward where they are positive), each upwinded
// node of BFD2 and UBFD4 takes the branch of its direction, over one section and over two.
TEST(DistributionUpwind, EachNodesBranchFollowsItsDirectionNotItsValue) {
    const struct {
        const char* method;
        std::vector<std::pair<const char*, const char*>> branches;  // THEN, ELSE
    } methods[] = {
        {"BFD2", {{"EQL_Eqn12", "EQL_Eqn13"}, {"EQL_Eqn15", "EQL_Eqn16"}, {"EQL_Eqn18", "EQL_Eqn19"}}},
        {"UBFD4", {{"EQL_Eqn62", "EQL_Eqn63"}, {"EQL_Eqn65", "EQL_Eqn66"}, {"EQL_Eqn68", "EQL_Eqn69"}}},
    };
    for (const auto& m : methods)
        for (const char* sections : {"1", "2"})
            for (const double direction : {-1.0, 1.0}) {
                SCOPED_TRACE(std::string(m.method) + ", sections " + sections + ", direction " + std::to_string(direction));
                kt::Built b("DISTRIBUTION1DREV", {"A"});
                b.Run({{"XDOMAIN.USESMOOTHING", "No"}, {"XDOMAIN.DISCRETIZATIONMETHOD", m.method}, {"XDOMAIN.NUMSECTIONS", sections}});
                // Values of the other sign than the direction's: 1.3 + 0.7 x against -1, their negatives against 1.
                const Polynomial line{{-direction * 1.3, -direction * 0.7}};
                Fill(b, line, NodeCoordinates(*b.As<EQL_DISTRIBUTION1DREV>().XDOMAIN, false));
                const int end = static_cast<int>(NodeCoordinates(*b.As<EQL_DISTRIBUTION1DREV>().XDOMAIN, false).size()) - 1;
                for (int i = 0; i <= end; ++i) b.Set("DIRECTION(" + std::to_string(i) + ")", kt::Num(direction));
                eqx::EquationSet set = b.Equations();
                std::map<std::string, int> inForce;
                for (int e : eqx::InForce(set)) ++inForce[set.Equations()[static_cast<size_t>(e)].name];
                for (const auto& [then, otherwise] : m.branches) {
                    const char* taken = direction >= 0 ? then : otherwise;
                    const char* left = direction >= 0 ? otherwise : then;
                    EXPECT_GT(inForce[taken], 0) << taken;
                    EXPECT_EQ(inForce[left], 0) << left;
                }
            }
}

// Each switched node reads its own direction: over two sections of eight intervals (nodes 0 .. 16),
// with every direction 1 but node j's -1, the ELSE branch is in force once where j is an upwinded
// node (its distance from its section's ends at least `margin`) and nowhere else.
TEST(DistributionUpwind, EachNodeReadsItsOwnDirection) {
    const struct {
        const char* method;
        int margin;
        std::vector<std::pair<const char*, const char*>> branches;  // THEN, ELSE
    } methods[] = {
        {"BFD1", 1, {{"EQL_Eqn4", "EQL_Eqn5"}}},
        {"UBFD4", 2, {{"EQL_Eqn62", "EQL_Eqn63"}, {"EQL_Eqn65", "EQL_Eqn66"}, {"EQL_Eqn68", "EQL_Eqn69"}}},
    };
    for (const auto& m : methods) {
        kt::Built b("DISTRIBUTION1DREV", {"A"});
        b.Run({{"XDOMAIN.USESMOOTHING", "No"}, {"XDOMAIN.DISCRETIZATIONMETHOD", m.method}, {"XDOMAIN.NUMSECTIONS", "2"}});
        Fill(b, Polynomial{{0.3, -0.7}}, NodeCoordinates(*b.As<EQL_DISTRIBUTION1DREV>().XDOMAIN, false));
        ASSERT_FALSE(b.Exists("DIRECTION(17)"));
        const int upwinded = 2 * (9 - 2 * m.margin);
        for (int j = 0; j <= 16; ++j) {
            SCOPED_TRACE(std::string(m.method) + ", node " + std::to_string(j));
            for (int i = 0; i <= 16; ++i) b.Set("DIRECTION(" + std::to_string(i) + ")", kt::Num(i == j ? -1.0 : 1.0));
            eqx::EquationSet set = b.Equations();
            std::map<std::string, int> inForce;
            for (int e : eqx::InForce(set)) ++inForce[set.Equations()[static_cast<size_t>(e)].name];
            int thens = 0;
            int elses = 0;
            for (const auto& [then, otherwise] : m.branches) {
                thens += inForce[then];
                elses += inForce[otherwise];
            }
            const int within = j % 8 == 0 ? 0 : std::min(j % 8, 8 - j % 8);
            const int expected = within >= m.margin ? 1 : 0;
            EXPECT_EQ(elses, expected);
            EXPECT_EQ(thens, upwinded - expected);
        }
    }
}

// ---- domains the stencils cannot work on ----

struct RefusedCase {
    const char* label;
    Values values;
    const char* message;
};

const std::vector<RefusedCase> kRefused = {
    {"BFD2 over two intervals",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "BFD2"}, {"XDOMAIN.SPACINGPREFERENCE", "0.5"}},
     "'XDOMAIN' section 1: NODECOUNT is 2, below 4, the fewest node intervals of a BFD2 section"},
    {"UBFD4 over four intervals",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "UBFD4"}, {"XDOMAIN.SPACINGPREFERENCE", "0.25"}},
     "'XDOMAIN' section 1: NODECOUNT is 4, below 8, the fewest node intervals of a UBFD4 section"},
    {"a section's first node edited",
     {{"XDOMAIN.NUMSECTIONS", "2"}, {"XDOMAIN.SECTION(2).FIRSTNODE", "6"}},
     "'XDOMAIN' section 2: FIRSTNODE is 6, not 8, the last node of the section before it"},
    {"a section's elements edited",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE2"}, {"XDOMAIN.SECTION(1).ELEMENTCOUNT", "3"}},
     "'XDOMAIN' section 1: ELEMENTCOUNT 3 elements of 2 node intervals do not make its NODECOUNT 8"},
    {"the last node edited", {{"XDOMAIN.ENDNODE", "9"}}, "'XDOMAIN': its sections end at node 8, not at its ENDNODE 9"},
    {"inner points edited",
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "CFD2"}, {"XDOMAIN.NUMPOLYPOINTS", "2"}},
     "'XDOMAIN': NUMPOLYPOINTS is 2, not the 1 inner points of a CFD2 element"},
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }

class DistributionRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(DistributionRefused, ADomainTheStencilsCannotWorkOnIsOneErrorLine) {
    kt::Built b("DISTRIBUTION1DREV", {"A"});
    try {
        b.Run(GetParam().values);
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DistributionRefused, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return Label(info.param.label); });

// The domain's inner points edited after it laid out its sections, below what the method places: the
// equations built again name them, not the sections that no longer fit.
TEST(DistributionRefusedDomain, InnerPointsEditedBelowTheMethodsAreOneErrorLine) {
    const struct {
        const char *method, *points, *message;
    } cases[] = {{"OCFE3", "1", "'XDOMAIN': NUMPOLYPOINTS is 1, not the 2 inner points of a OCFE3 element"},
                 {"CFD4", "2", "'XDOMAIN': NUMPOLYPOINTS is 2, not the 3 inner points of a CFD4 element"}};
    for (const auto& c : cases) {
        kt::Built b("DISTRIBUTION1DREV", {"A"});
        b.Run({{"XDOMAIN.DISCRETIZATIONMETHOD", c.method}});
        b.Set("XDOMAIN.NUMPOLYPOINTS", c.points);
        try {
            b.fs.BuildEquations();
            ADD_FAILURE() << c.method << ": no error";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A distribution that takes no derivative and no integral reads no section of its domain: a domain
// the stencils could not work on is no fault of it, and it has no equation.
TEST(DistributionRefusedDomain, WithoutDerivativesOrIntegralsNoDomainIsRefused) {
    for (const RefusedCase& c : kRefused) {
        kt::Built b("DISTRIBUTION1DREV", {"A"});
        Values values = c.values;
        values.emplace_back("HIGHESTORDERXDERIVATIVE", "0");
        try {
            b.Run(values);
        } catch (const EQL_HostError& e) {
            ADD_FAILURE() << c.label << ": " << e.what();
            continue;
        }
        EXPECT_EQ(kt::EquationsAndGroups<EQL_DISTRIBUTION1DREV>(b), Names{}) << c.label;
    }
}

// A domain bound by hand that has never run its assignments has no section to read (and takes no
// derivative, so the variable asks for its first derivatives itself).
TEST(DistributionRefusedDomain, ADomainWhoseAssignmentsHaveNotRunIsOneErrorLine) {
    EQL_Type* domain = kt::Built::Made("DOMAINREV", "D1");
    {
        kt::Built b("DISTRIBUTION1DREV", {"A"},
                    [&](eqx::Flowsheet&, EQL_Type& made) { dynamic_cast<EQL_DISTRIBUTION1DREV&>(made).XDOMAIN.Bind(domain); });
        try {
            b.Run({{"HIGHESTORDERXDERIVATIVE", "1"}});
            FAIL() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("section 1: there is no such section (have the domain's assignments run?)"),
                      std::string::npos)
                << e.what();
        }
    }
    domain->Release();
}

}  // namespace distribution_equations_test
