// The built-in reaction-rate submodels: custom-reaction frame, power law and LHHW. Residuals at
// hand-computed points against the formulas, the assignment pass, equation structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "frame/instances/instances.h"
#include "models/kinetics/customreaction.h"
#include "models/kinetics/lhhw.h"
#include "models/kinetics/powerlaw.h"
#include "support/library_fixture.h"

namespace rate_submodels_test {

using Values = std::vector<std::pair<std::string, std::string>>;

using kt::Num;

std::string Key(const std::string& name, const std::string& c, int r) { return name + "(" + c + "," + std::to_string(r) + ")"; }
std::string Key(const std::string& name, int r) { return name + "(" + std::to_string(r) + ")"; }
std::string Key(const std::string& name, const std::string& c) { return name + "(" + c + ")"; }

// A rate submodel built over `components` with the structural values (sizes, options) applied
// before the equation passes. `kbase` is the component list's option, unset when empty.
std::unique_ptr<kt::Built> Build(const std::string& type, const std::vector<std::string>& components, const Values& values,
                                 const char* kbase = nullptr) {
    auto b = std::make_unique<kt::Built>(type, components);
    if (kbase != nullptr) b->fs.SetComponentListOption("Default", "KBASE", ZQValue(kbase));
    b->Run(values);
    return b;
}

void SetAll(kt::Built& b, const std::map<std::string, double>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// Residuals of the numeric equations in force, and of the procedure equations in order.
std::vector<double> ProcedureResiduals(kt::Built& b) {
    eqx::EquationSet set = b.Equations();
    std::vector<double> out;
    for (const auto& r : eqx::Residuals(set))
        if (set.Equations()[r.equation].IsProcedure()) out.push_back(r.value);
    return out;
}

int CountNamed(kt::Built& b, const std::string& name) {
    eqx::EquationSet set = b.Equations();
    int n = 0;
    for (const auto& e : set.Equations()) n += e.name == name;
    return n;
}

void ExpectRelative(double actual, double expected, const std::string& what, double tolerance = 1e-12) {
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}

// ---- concentration bases ----

// A mixture whose concentrations the tests compute by hand.
struct Mixture {
    std::map<std::string, double> z, mw;
    double mean = 0.0, rho = 0.0, p = 0.0;
    const char* water = "Water";

    // The concentration of basis 1 ("Mole fraction") to 6 ("Mass concentration"), with pressure in
    // N/m2 and molality per kg of water.
    double Concentration(int basis, const std::string& c) const {
        const double zc = z.at(c);
        switch (basis) {
            case 1: return zc;
            case 2: return zc * mw.at(c) / mean;
            case 3: return zc * rho;
            case 4: return zc * 1000.0 / (z.at(water) * mw.at(water));
            case 5: return zc * p * 1e5;
            case 6: return zc * rho * mw.at(c);
        }
        return 0.0;
    }
};

const std::vector<std::string> kWithWater = {"A", "B", "Water"};
const char* const kBases[] = {"Mole fraction", "Mass fraction", "Molarity", "Molality", "Partial pressure", "Mass concentration"};
constexpr double kConc = 3.0;  // the concentrations the residuals are taken at

TEST(RateSubmodels, EachBasisOfTheCustomFrameGivesItsConcentrations) {
    Mixture mix{{{"A", 0.2}, {"B", 0.3}, {"Water", 0.5}}, {{"A", 16.0}, {"B", 44.0}, {"Water", 18.015}}, 25.5, 12.5, 2.5};
    for (int basis = 1; basis <= 6; ++basis) {
        SCOPED_TRACE(kBases[basis - 1]);
        auto b = Build("CUSTOMREACTION", kWithWater, {{"NR", "1"}, {"CBASIS", kBases[basis - 1]}});
        SetAll(*b, {{"MW", mix.mean}, {"RHO", mix.rho}, {"P", mix.p}});
        for (const auto& c : kWithWater) SetAll(*b, {{Key("Z", c), mix.z[c]}, {Key("MWC", c), mix.mw[c]}, {Key("CONC", c), kConc}});
        const std::string name = "EQL_Eqn" + std::to_string(basis);
        EXPECT_EQ(CountNamed(*b, name), 3);
        for (int k = 0; k < 3; ++k) ExpectRelative(b->ResidualOf(name, k), kConc - mix.Concentration(basis, kWithWater[k]), kWithWater[k]);
    }
}

// One reaction per basis; each reaction has its own composition, density and mean molar weight.
TEST(RateSubmodels, EachReactionOfThePerReactionFormTakesItsOwnBasis) {
    Values options = {{"NR", "6"}};
    for (int r = 1; r <= 6; ++r) options.push_back({Key("CBASIS", r), kBases[r - 1]});
    for (const char* type : {"POWERLAW", "LHHW"}) {
        auto b = Build(type, kWithWater, options);
        SetAll(*b, {{"P", 2.5}});
        const std::map<std::string, double> mws = {{"A", 16.0}, {"B", 44.0}, {"Water", 18.015}};
        for (const auto& [c, mw] : mws) SetAll(*b, {{Key("MWS", c), mw}});
        for (int r = 1; r <= 6; ++r) {
            Mixture mix{
                {{"A", 0.2 * (1 + 0.1 * r)}, {"B", 0.3 * (1 + 0.1 * r)}, {"Water", 0.5 * (1 + 0.1 * r)}}, mws, 25.0 + r, 12.0 + r, 2.5};
            SetAll(*b, {{Key("MW", r), mix.mean}, {Key("RHO", r), mix.rho}});
            for (const auto& c : kWithWater) SetAll(*b, {{Key("Z", c, r), mix.z[c]}, {Key("CONC", c, r), kConc}});
            const std::string name = "EQL_Eqn" + std::to_string(r);  // reaction r has basis r
            EXPECT_EQ(CountNamed(*b, name), 3) << type << " " << name;
            for (int k = 0; k < 3; ++k)
                ExpectRelative(b->ResidualOf(name, k), kConc - mix.Concentration(r, kWithWater[k]),
                               std::string(type) + " " + name + " " + kWithWater[k]);
        }
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << type << ": " << finding;
    }
}

TEST(RateSubmodels, MolalityNeedsTheWaterComponentAndBasesMatchWithoutRegardToCase) {
    auto count = [](kt::Built& b) {
        int n = 0;
        for (int k = 1; k <= 6; ++k) n += CountNamed(b, "EQL_Eqn" + std::to_string(k));
        return n;
    };
    // No component named by WATERID: no concentration equation at all.
    auto none = Build("CUSTOMREACTION", {"A", "B"}, {{"NR", "2"}, {"CBASIS", "Molality"}});
    EXPECT_EQ(count(*none), 0);
    EXPECT_EQ(eqx::RecordedResults(none->Model()).counted, 0 + 2 + 2 + 1);
    auto perReaction = Build("POWERLAW", {"A", "B"}, {{"NR", "2"}, {"CBASIS(1)", "Molality"}, {"CBASIS(2)", "molality"}});
    EXPECT_EQ(count(*perReaction), 0);

    // WATERID names the solvent: with "B" as the water, B's fraction and molar weight divide.
    auto b = Build("CUSTOMREACTION", {"A", "B"}, {{"NR", "1"}, {"CBASIS", "MOLALITY"}, {"WATERID", "b"}});
    SetAll(*b, {{"Z(A)", 0.25}, {"Z(B)", 0.75}, {"MWC(B)", 18.0}, {"CONC(A)", kConc}});
    ExpectRelative(b->ResidualOf("EQL_Eqn4", 0), kConc - 1000.0 * 0.25 / (0.75 * 18.0), "molality of A");

    auto lower = Build("LHHW", {"A", "B"}, {{"NR", "1"}, {"CBASIS(1)", "mass FRACTION"}});
    EXPECT_EQ(CountNamed(*lower, "EQL_Eqn2"), 2);
}

// ---- power law ----

struct PowerLawPoint {
    double t = 80.0, to = 50.0, energy = 0.02, pre = 1500.0, texp = 0.5, v = 2.5, rate = 1.0;
    std::map<std::string, double> conca = {{"A", 0.4}, {"B", 0.45}}, order = {{"A", 1.0}, {"B", 2.0}};

    void Apply(kt::Built& b) const {
        SetAll(b, {{"T", t},
                   {"TO(1)", to},
                   {"ACT_ENERGY(1)", energy},
                   {"PRE_EXP(1)", pre},
                   {"TEMP_EXP(1)", texp},
                   {"V(1)", v},
                   {"RATEP(1)", rate}});
        for (const auto& [c, x] : conca) SetAll(b, {{Key("CONCA", c, 1), x}, {Key("EXPONENT", c, 1), order.at(c)}});
    }
    // 3600 V k prod(max(CONCA, 1e-35) ^ order), k the Arrhenius constant plain or referred to TO.
    double Rate(bool referred) const {
        const double r = 8.31433, tk = t + 273.15, tok = to + 273.15;
        const double k = referred ? pre * std::pow(tk / tok, texp) * std::exp(-(1e6 * energy / r) * (1.0 / tk - 1.0 / tok))
                                  : pre * std::pow(tk, texp) * std::exp(-1e6 * energy / (r * tk));
        double product = 1.0;
        for (const auto& [c, x] : conca) product *= std::pow(std::max(x, 1e-35), order.at(c));
        return 3600.0 * v * k * product;
    }
};

TEST(RateSubmodels, PowerLawRateWithAndWithoutTheReferenceTemperature) {
    struct Case {
        const char* toterm;
        const char* equation;
        bool referred;
    } cases[] = {{"No", "EQL_Eqn10", false}, {"Yes", "EQL_Eqn9", true}, {"yES", "EQL_Eqn9", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toterm);
        // A third component of order 0.5; every concentration is below 0.5.
        auto b = Build("POWERLAW", {"A", "B", "C"}, {{"NR", "1"}, {"TOTERM(1)", c.toterm}});
        PowerLawPoint point;
        point.conca["C"] = 0.3;
        point.order["C"] = 0.5;
        point.Apply(*b);
        EXPECT_EQ(CountNamed(*b, c.referred ? "EQL_Eqn10" : "EQL_Eqn9"), 0);
        ExpectRelative(b->ResidualOf(c.equation), point.rate - point.Rate(c.referred), c.equation);
        // At the reference temperature the referred rate constant is the pre-exponential factor.
        if (c.referred) {
            point.to = point.t;
            point.Apply(*b);
            ExpectRelative(point.Rate(true), 3600.0 * point.v * point.pre * 0.4 * 0.2025 * std::sqrt(0.3), "reference");
            ExpectRelative(b->ResidualOf(c.equation), point.rate - point.Rate(true), "at the reference temperature");
        }
    }
}

TEST(RateSubmodels, PowerLawOrdersAndShiftedConcentrations) {
    auto b = Build("POWERLAW", {"A", "B"}, {{"NR", "1"}});
    PowerLawPoint point;
    // B of order zero at zero concentration contributes max(0, 1e-35) ^ 0 = 1.
    point.conca["B"] = 0.0;
    point.order["B"] = 0.0;
    point.Apply(*b);
    SetAll(*b, {{"CONC(A,1)", 0.35}, {"CONC(B,1)", 0.0}});
    ExpectRelative(b->ResidualOf("EQL_Eqn10"),
                   point.rate - 3600.0 * point.v * point.pre * std::pow(353.15, 0.5) * std::exp(-1e6 * 0.02 / (8.31433 * 353.15)) * 0.4,
                   "rate");
    // A positive order takes the concentration itself, order zero the concentration plus RTOL.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn7"), 0.4 - 0.35, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn8"), 0.0 - (0.0 + 1e-9), 1e-18);
    EXPECT_EQ(b->Equations().Conditionals()[0].name, "EQL_If7");
    b->Set("EXPONENT(A,1)", "1e-9");  // not above RTOL
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn8", 0), 0.4 - (0.35 + 1e-9), 1e-15);
    // An order of 0.2, below the concentration 0.35 but above RTOL, is positive: the concentration itself.
    b->Set("EXPONENT(A,1)", "0.2");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn7"), 0.4 - 0.35, 1e-15);
}

// ---- LHHW ----

// One reaction over A and B with two adsorption terms, and the quantities computed directly.
struct LhhwPoint {
    double t = 120.0, to = 100.0, energy = 0.01, pre = 50.0, texp = 0.3, v = 1.7, adsPow = 2.0;
    std::map<std::string, double> conc = {{"A", 0.6}, {"B", 0.25}};
    double kad[3][4] = {{1.0, 300.0, 0.1, -0.001}, {0.5, -100.0, 0.05, 0.0005}, {0.8, 150.0, -0.02, 0.0003}};
    double kdr1[4] = {2.0, -500.0, 0.01, -0.0002}, kdr2[4] = {1.0, -800.0, 0.02, 0.0001};
    std::map<std::string, double> adExp[3] = {{{"A", 1.0}, {"B", 0.0}}, {{"A", 0.0}, {"B", 2.0}}, {{"A", 0.5}, {"B", 1.0}}};
    std::map<std::string, double> drExp1 = {{"A", 1.0}, {"B", 1.0}}, drExp2 = {{"A", 0.0}, {"B", 1.5}};
    int terms = 2;

    double Tk() const { return t + 273.15; }
    double LogConstant(const double* k) const { return (k[0] + k[1] / Tk()) + (k[2] * std::log(Tk()) + k[3] * Tk()); }
    double Powers(const std::map<std::string, double>& exponents) const {
        double p = 1.0;
        for (const auto& [c, x] : conc) p *= std::pow(x + 1e-9, exponents.at(c));
        return p;
    }
    double Adsorption() const {
        if (terms == 0) return 1.0;
        double sum = 0.0;
        for (int n = 0; n < terms; ++n) sum += std::exp(LogConstant(kad[n])) * Powers(adExp[n]);
        return std::max(1.0, std::pow(sum, adsPow));
    }
    double DrivingForce() const { return std::exp(LogConstant(kdr1)) * Powers(drExp1) - std::exp(LogConstant(kdr2)) * Powers(drExp2); }
    double Kinetic(bool referred) const {
        const double r = 8.31433, tok = to + 273.15;
        return referred ? pre * std::exp(-(1e6 * energy / r) * (1.0 / Tk() - 1.0 / tok)) * std::pow(Tk() / tok, texp)
                        : pre * std::exp(-1e6 * energy / (r * Tk())) * std::pow(Tk(), texp);
    }
    // "HR_TO_S" V k DF / AE, AE being 1 without adsorption terms.
    double Rate(bool referred) const { return 3600.0 * v * Kinetic(referred) * DrivingForce() / Adsorption(); }

    void ApplyData(kt::Built& b) const {
        SetAll(b, {{"T", t},
                   {"TO(1)", to},
                   {"ACT_ENERGY(1)", energy},
                   {"PRE_EXP(1)", pre},
                   {"TEMP_EXP(1)", texp},
                   {"V(1)", v},
                   {"ADS_POW(1)", adsPow}});
        for (const auto& [c, x] : conc) {
            SetAll(b, {{Key("CONC", c, 1), x}, {Key("DR_EXP1", c, 1), drExp1.at(c)}, {Key("DR_EXP2", c, 1), drExp2.at(c)}});
            for (int n = 0; n < terms; ++n) b.Set("AD_EXP(" + c + ",1," + std::to_string(n + 1) + ")", Num(adExp[n].at(c)));
        }
        for (int k = 0; k < 4; ++k) {
            const std::string i = std::to_string(k + 1);
            SetAll(b, {{"KDR1(1," + i + ")", kdr1[k]}, {"KDR2(1," + i + ")", kdr2[k]}});
            for (int n = 0; n < terms; ++n) b.Set("KAD(1," + std::to_string(n + 1) + "," + i + ")", Num(kad[n][k]));
        }
    }
    // The solved quantities at this point, the scaled ones under the given scales.
    void ApplyState(kt::Built& b, double drvScale, double adsScale) const {
        SetAll(b, {{"DRVSCALE(1)", drvScale},
                   {"ADSSCALE(1)", adsScale},
                   {"KDRFOR1(1)", std::exp(LogConstant(kdr1))},
                   {"KDRFOR2(1)", std::exp(LogConstant(kdr2))},
                   {"DRFORC(1)", DrivingForce() / drvScale},
                   {"ADEXPRESS(1)", terms == 0 ? 1.0 : Adsorption() / adsScale}});
        for (int n = 0; n < terms; ++n) {
            const std::string key = "(1," + std::to_string(n + 1) + ")";
            SetAll(b, {{"KADTERM1" + key, LogConstant(kad[n])}, {"KADTERM" + key, std::exp(LogConstant(kad[n]))}});
        }
    }
};

// The reaction rate that the rate equation makes of the present state: its residual is linear in
// "RATEL".
double SolvedRate(kt::Built& b, const char* equation) {
    b.Set("RATEL(1)", "0");
    const double at0 = b.ResidualOf(equation);
    b.Set("RATEL(1)", "1");
    const double at1 = b.ResidualOf(equation);
    return -at0 / (at1 - at0);
}

TEST(RateSubmodels, LhhwRateAgainstADirectComputationWhateverItsScaleFactors) {
    struct Case {
        int terms;
        const char* toterm;
        const char* equation;
    } cases[] = {{2, "Yes", "EQL_Eqn14"}, {2, "No", "EQL_Eqn15"}, {3, "No", "EQL_Eqn15"}, {0, "No", "EQL_Eqn15"}, {0, "yes", "EQL_Eqn14"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.terms) + " terms, TOTERM " + c.toterm);
        // Three components, on the mole-fraction basis: the concentrations are the fractions.
        auto b = Build("LHHW", {"A", "B", "C"},
                       {{"NR", "1"}, {"NTERM", std::to_string(c.terms)}, {"TOTERM(1)", c.toterm}, {"CBASIS(1)", "Mole fraction"}});
        LhhwPoint point;
        point.terms = c.terms;
        // Every exponent is its own and none is zero, so that each concentration and each shift by
        // RTOL counts in every power.
        point.conc["C"] = 0.9;
        point.adExp[0] = {{"A", 1.0}, {"B", 0.1}, {"C", 0.5}};
        point.adExp[1] = {{"A", 0.25}, {"B", 0.5}, {"C", 0.2}};
        point.adExp[2] = {{"A", 0.5}, {"B", 1.0}, {"C", 0.75}};
        point.drExp1["C"] = 0.5;
        point.drExp2 = {{"A", 0.5}, {"B", 1.5}, {"C", 2.0}};
        point.ApplyData(*b);
        for (const auto& [component, x] : point.conc) b->Set(Key("Z", component, 1), Num(x));
        const bool referred = std::string(c.equation) == "EQL_Eqn14";
        const double expected = point.Rate(referred);
        ASSERT_GT(std::fabs(expected), 1e-6);
        if (c.terms > 0) {
            ASSERT_GT(point.Adsorption(), 10.0);  // well above its floor of 1
        }
        for (auto [drv, ads] : {std::pair{1.0, 1.0}, std::pair{1e3, 7.5}, std::pair{0.02, 1e4}}) {
            point.ApplyState(*b, drv, ads);
            // The adsorption scale divides the rate only when there are no adsorption terms.
            const double rate = c.terms == 0 ? expected / ads : expected;
            ExpectRelative(SolvedRate(*b, c.equation), rate, "scales " + Num(drv) + ", " + Num(ads), 1e-10);
            // Every other kinetic equation holds at the directly computed state.
            eqx::EquationSet set = b->Equations();
            for (const auto& r : eqx::Residuals(set)) {
                const std::string& name = set.Equations()[r.equation].name;
                static const std::set<std::string> kinetic = {"EQL_Eqn7",  "EQL_Eqn8",  "EQL_Eqn9", "EQL_Eqn10",
                                                              "EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn13"};
                if (kinetic.count(name)) {
                    EXPECT_NEAR(r.value, 0.0, 1e-12 * std::max(1.0, std::max(1.0 / drv, 1.0 / ads))) << name;
                }
            }
        }
        EXPECT_EQ(CountNamed(*b, "EQL_Eqn7"), c.terms);
        EXPECT_EQ(CountNamed(*b, c.terms == 0 ? "EQL_Eqn10" : "EQL_Eqn9"), 0);
    }
}

TEST(RateSubmodels, LhhwAdsorptionExpressionNeverFallsBelowOne) {
    auto b = Build("LHHW", {"A", "B"}, {{"NR", "1"}, {"NTERM", "2"}});
    LhhwPoint point;
    point.adsPow = 1.0;
    point.ApplyData(*b);
    point.ApplyState(*b, 1.0, 4.0);
    // All constants 1 and all exponents 0: the sum of the terms is the number of terms.
    for (int n = 1; n <= 2; ++n) {
        b->Set("KADTERM(1," + std::to_string(n) + ")", "1");
        for (const char* c : {"A", "B"}) b->Set(std::string("AD_EXP(") + c + ",1," + std::to_string(n) + ")", "0");
    }
    b->Set("ADEXPRESS(1)", "0");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn10"), 0.0 - 2.0 / 4.0, 1e-15);
    b->Set("ADS_POW(1)", "-1");  // 2 ^ -1 is below 1
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn10"), 0.0 - 1.0 / 4.0, 1e-15);
}

// Five reactions without adsorption terms, each with constants, exponents and concentrations of
// its own, the fractions apart from the concentrations: each reaction's equations read its own
// elements, every term of both rate constants included.
TEST(RateSubmodels, LhhwEachReactionReadsItsOwnConstantsAndConcentrations) {
    constexpr int kReactions = 5;
    auto b = Build("LHHW", {"A", "B"}, {{"NR", std::to_string(kReactions)}, {"NTERM", "0"}});
    const LhhwPoint base;
    SetAll(*b, {{"T", base.t}});
    for (int r = 1; r <= kReactions; ++r) {
        SCOPED_TRACE("reaction " + std::to_string(r));
        LhhwPoint p;
        for (int k = 0; k < 4; ++k) {
            p.kdr1[k] = base.kdr1[k] * (1.0 + 0.1 * r);
            p.kdr2[k] = base.kdr2[k] * (1.0 - 0.05 * r);
            const std::string i = std::to_string(k + 1);
            SetAll(*b,
                   {{"KDR1(" + std::to_string(r) + "," + i + ")", p.kdr1[k]}, {"KDR2(" + std::to_string(r) + "," + i + ")", p.kdr2[k]}});
        }
        p.conc = {{"A", 0.05 + 0.1 * r}, {"B", 0.6 + 0.05 * r}};
        p.drExp1 = {{"A", 1.0}, {"B", 0.5}};
        p.drExp2 = {{"A", 0.5}, {"B", 1.5}};
        for (const auto& [c, x] : p.conc)
            SetAll(*b, {{Key("CONC", c, r), x},
                        {Key("Z", c, r), c == "A" ? 0.32 : 0.68},
                        {Key("DR_EXP1", c, r), p.drExp1.at(c)},
                        {Key("DR_EXP2", c, r), p.drExp2.at(c)}});
        const double k1 = 0.5 + r, k2 = 0.25 * r, force = 0.1 * r, scale = 2.0;
        SetAll(*b, {{Key("ADEXPRESS", r), 1.0 + 0.25 * r},
                    {Key("KDRFOR1", r), k1},
                    {Key("KDRFOR2", r), k2},
                    {Key("DRFORC", r), force},
                    {Key("DRVSCALE", r), scale}});
        const int nth = r - 1;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn9", nth), 0.25 * r, 1e-12);
        ExpectRelative(b->ResidualOf("EQL_Eqn11", nth), k1 - std::exp(p.LogConstant(p.kdr1)), "EQL_Eqn11");
        ExpectRelative(b->ResidualOf("EQL_Eqn12", nth), k2 - std::exp(p.LogConstant(p.kdr2)), "EQL_Eqn12");
        ExpectRelative(b->ResidualOf("EQL_Eqn13", nth), force + (k2 * p.Powers(p.drExp2) - k1 * p.Powers(p.drExp1)) / scale, "EQL_Eqn13");
    }
}

TEST(RateSubmodels, LhhwScalesReactionsOnThePartialPressureBasisAtAssignment) {
    LhhwPoint point;
    point.adsPow = 1.5;
    Values v = {{"NR", "2"},
                {"NTERM", "2"},
                {"CBASIS(1)", "partial PRESSURE"},
                {"T", Num(point.t)},
                {"ADS_POW(1)", Num(point.adsPow)},
                {"ADS_POW(2)", Num(point.adsPow)}};
    for (const char* c : {"A", "B"}) {
        v.push_back({Key("DR_EXP1", c, 1), "1"});
        v.push_back({Key("DR_EXP1", c, 2), "1"});
        for (int n = 1; n <= 2; ++n)
            v.push_back({std::string("AD_EXP(") + c + ",1," + std::to_string(n) + ")", Num(point.adExp[n - 1].at(c))});
    }
    for (int n = 1; n <= 2; ++n)
        for (int k = 1; k <= 4; ++k)
            v.push_back({"KAD(1," + std::to_string(n) + "," + std::to_string(k) + ")", Num(point.kad[n - 1][k - 1])});
    auto b = Build("LHHW", {"A", "B"}, v);
    auto& m = b->As<EQL_LHHW>();

    // Exponents summing to 2: N/m2 squared.
    ExpectRelative(m.DRVSCALE(1).Real(), 1e10, "DRVSCALE");
    double sum = 0.0;
    for (int n = 1; n <= 2; ++n) {
        const double estimate = std::exp(point.LogConstant(point.kad[n - 1]));
        ExpectRelative(m.KADTERMSCALE(1, n).Real(), estimate, "KADTERMSCALE", 1e-13);
        sum += estimate * std::pow(1e5, point.adExp[n - 1].at("A") + point.adExp[n - 1].at("B"));
    }
    ExpectRelative(m.ADSSCALE(1).Real(), std::max(1.0, std::pow(sum, 1.5)), "ADSSCALE", 1e-12);
    EXPECT_EQ(m.DRVSCALE(1).CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(m.DRVSCALE(1).Provenance().statement, 61);
    // Another basis keeps all three at 1.
    EXPECT_EQ(m.DRVSCALE(2).Real(), 1.0);
    EXPECT_EQ(m.ADSSCALE(2).Real(), 1.0);
    EXPECT_EQ(m.KADTERMSCALE(2, 1).Real(), 1.0);

    // The rate is that of the unscaled model.
    point.ApplyData(*b);
    point.ApplyState(*b, m.DRVSCALE(1).Real(), m.ADSSCALE(1).Real());
    ExpectRelative(SolvedRate(*b, "EQL_Eqn15"), point.Rate(false), "rate", 1e-10);
}

TEST(RateSubmodels, LhhwAssignmentsOfAnEmptyModelAndItsCoefficientRanges) {
    kt::Built b("LHHW", {"A", "B"});
    b.Run();
    auto& m = b.As<EQL_LHHW>();
    for (EQL_INTEGERSET* set : {&m.EQL_KAD_SET3, &m.EQL_KDR1_SET2, &m.EQL_KDR2_SET2})
        EXPECT_EQ(set->Contents(), EQL_IntSetValue(1, 4)) << set->Name();
    EXPECT_EQ(m.REACTIONS.Size(), 0);
    EXPECT_DOUBLE_EQ(m.RTOL.Real(), 1e-9);
    EXPECT_EQ(m.EQL_KDR2_SET2.Provenance().statement, 13);
    const int before = m.InternalIndexSetCalls();
    b.fs.ExecuteAssignments();
    EXPECT_EQ(m.InternalIndexSetCalls() - before, 6);   // three sets, before and after the body
    EXPECT_EQ(eqx::RecordedResults(m).counted, 2 + 1);  // component rates and duty, over no reactions
}

TEST(RateSubmodels, LhhwTermsBeyondTheSizedTermsAreAHostError) {
    kt::Built b("LHHW", {"A", "B"});
    EXPECT_THROW(b.Run({{"NR", "1"}, {"NTERM", "1"}, {"NTERMS(1)", "2"}}), EQL_HostError);
}

// ---- component rates and duty ----

// Six reactions over three components, as many as the per-reaction bases make: every rate,
// coefficient and heat differs from the others, so that each term of the sums is its own.
TEST(RateSubmodels, ComponentRatesAndDutySumOverTheReactions) {
    struct Case {
        const char* type;
        const char* rate;  // the reaction rate
        const char* rates;
        const char* duty;
    } cases[] = {{"CUSTOMREACTION", "RATERXN", "EQL_Eqn8", "EQL_Eqn9"},
                 {"POWERLAW", "RATEP", "EQL_Eqn11", "EQL_Eqn19"},
                 {"LHHW", "RATEL", "EQL_Eqn16", "EQL_Eqn24"}};
    const double rate[] = {1.5, -0.25, 2.5, 0.75, -1.25, 3.5}, qh[] = {-0.08, 0.03, 0.01, -0.02, 0.05, -0.04};
    const std::map<std::string, std::vector<double>> coef = {
        {"A", {-1.0, 2.0, -0.5, 1.0, 3.0, -2.0}}, {"B", {1.2, -0.6, 0.9, -1.8, 0.4, 1.1}}, {"Water", {0.3, 1.4, 2.2, 0.15, -0.7, 0.55}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto b = Build(c.type, kWithWater, {{"NR", "6"}});
        SetAll(*b, {{"RATE(A)", 0.3}, {"RATE(B)", 0.2}, {"RATE(Water)", 0.45}, {"QTOT", 0.1}});
        for (const auto& [component, column] : coef)
            for (int r = 1; r <= 6; ++r) b->Set(Key("COEF", component, r), Num(column[static_cast<size_t>(r - 1)]));
        for (int r = 1; r <= 6; ++r) SetAll(*b, {{Key(c.rate, r), rate[r - 1]}, {Key("QH", r), qh[r - 1]}});
        // The products rate x coefficient, reaction 1 to 6.
        ExpectRelative(b->ResidualOf(c.rates, 0), 0.3 - (-1.5 - 0.5 - 1.25 + 0.75 - 3.75 - 7.0), "RATE(A)");
        ExpectRelative(b->ResidualOf(c.rates, 1), 0.2 - (1.8 + 0.15 + 2.25 - 1.35 - 0.5 + 3.85), "RATE(B)");
        ExpectRelative(b->ResidualOf(c.rates, 2), 0.45 - (0.45 - 0.35 + 5.5 + 0.1125 + 0.875 + 1.925), "RATE(Water)");
        // The products heat x rate.
        ExpectRelative(b->ResidualOf(c.duty), 0.1 - (-0.12 - 0.0075 + 0.025 - 0.015 - 0.0625 - 0.14), "QTOT");
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << finding;
    }
    // The frame itself holds every reaction rate at zero.
    auto b = Build("CUSTOMREACTION", {"A"}, {{"NR", "2"}});
    b->Set("RATERXN(2)", "0.7");
    EXPECT_EQ(b->ResidualOf("EQL_Eqn7", 1), 0.7);
}

// ---- heat of reaction ----

struct HeatNames {
    const char* type;
    int first;  // the number of the first equation of the block
};

std::string Eqn(int n) { return "EQL_Eqn" + std::to_string(n); }

TEST(RateSubmodels, HeatsOfReactionFromComponentEnthalpiesWhenTheListSaysSo) {
    for (const HeatNames h : {HeatNames{"POWERLAW", 12}, HeatNames{"LHHW", 17}}) {
        SCOPED_TRACE(h.type);
        auto b = Build(h.type, {"A", "B"}, {{"NR", "2"}, {"RPHASE(1)", "v"}, {"USERHOR(2)", "Yes"}}, "1");
        auto& m = b->Model();
        EXPECT_EQ(dynamic_cast<EQL_INTEGERPARAMETER&>(*m.FindProperty("KBASE")).Integer(), 1);
        auto spec = [&](const std::string& path) { return dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1." + path)).CurrSpec(); };
        EXPECT_EQ(spec("QHR(1)"), EQL_SpecType_Free);   // computed from the enthalpies
        EXPECT_EQ(spec("QHR(2)"), EQL_SpecType_Fixed);  // the user's
        EXPECT_EQ(spec("QH(1)"), EQL_SpecType_Free);
        EXPECT_EQ(spec("QH(2)"), EQL_SpecType_Free);

        // The enthalpy calls: one equation per component for each phase, at T_STD and P_STD.
        SetAll(*b, {{"HL(A)", -0.05}, {"HL(B)", -0.06}, {"HV(A)", -0.002}, {"HV(B)", 0.001}});
        const std::vector<double> procedure = ProcedureResiduals(*b);
        ASSERT_EQ(procedure.size(), 4u);
        for (int k = 0; k < 2; ++k) {
            const double scale = 1.0 + 0.1 * k, vapour = 1e-4 * scale * (15.55561 - 25.0);
            EXPECT_NEAR(procedure[static_cast<size_t>(k)], (k == 0 ? -0.05 : -0.06) - (vapour - 0.03 * scale), 1e-12);
            EXPECT_NEAR(procedure[static_cast<size_t>(k + 2)], (k == 0 ? -0.002 : 0.001) - vapour, 1e-12);
        }
        // Reaction 1 is a vapour reaction, reaction 2 a liquid one; only reaction 1's QH is zero.
        SetAll(*b, {{"COEF(A,1)", -1.0},
                    {"COEF(B,1)", 2.0},
                    {"COEF(A,2)", 1.0},
                    {"COEF(B,2)", -3.0},
                    {"QPROP(1)", 0.01},
                    {"QPROP(2)", 0.02},
                    {"QH(1)", 0.005},
                    {"QH(2)", -0.004},
                    {"QHR(1)", 0.1},
                    {"QHR(2)", 0.2}});
        ExpectRelative(b->ResidualOf(Eqn(h.first + 2)), 0.01 - (-0.002 * -1.0 + 0.001 * 2.0), "vapour QPROP");
        ExpectRelative(b->ResidualOf(Eqn(h.first + 3)), 0.02 - (-0.05 * 1.0 + -0.06 * -3.0), "liquid QPROP");
        EXPECT_EQ(CountNamed(*b, Eqn(h.first + 4)), 1);
        EXPECT_EQ(b->ResidualOf(Eqn(h.first + 4)), 0.005);
        ExpectRelative(b->ResidualOf(Eqn(h.first + 5), 0), 0.1 - (0.01 + 0.005), "QHR(1)");
        ExpectRelative(b->ResidualOf(Eqn(h.first + 5), 1), 0.2 - (0.02 - 0.004), "QHR(2)");
        EXPECT_EQ(CountNamed(*b, Eqn(h.first + 6)), 0);
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << finding;
    }
}

TEST(RateSubmodels, HeatsOfReactionAreTheUsersOtherwise) {
    for (const HeatNames h : {HeatNames{"POWERLAW", 12}, HeatNames{"LHHW", 17}}) {
        for (const char* kbase : {static_cast<const char*>(nullptr), "0", "2"}) {
            SCOPED_TRACE(std::string(h.type) + " KBASE " + (kbase ? kbase : "unset"));
            auto b = Build(h.type, {"A", "B"}, {{"NR", "2"}, {"USERHOR(2)", "Yes"}}, kbase);
            auto& qhr = dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1.QHR(1)"));
            EXPECT_EQ(qhr.CurrSpec(), EQL_SpecType_Fixed);
            EXPECT_TRUE(ProcedureResiduals(*b).empty());
            SetAll(*b, {{"QHR(1)", -0.3}, {"QH(1)", -0.1}});
            EXPECT_NEAR(b->ResidualOf(Eqn(h.first + 6), 0), -0.3 - -0.1, 1e-15);
            EXPECT_EQ(CountNamed(*b, Eqn(h.first + 6)), 2);
        }
    }
}

// ---- structure ----

TEST(RateSubmodels, EquationCounts) {
    struct Case {
        const char* type;
        std::vector<std::string> components;
        Values values;
        const char* kbase;
        int equations;
    } cases[] = {
        // n + m + n + 1 for the frame.
        {"CUSTOMREACTION", kWithWater, {{"NR", "2"}}, nullptr, 3 + 2 + 3 + 1},
        {"CUSTOMREACTION", {"A", "B"}, {}, nullptr, 2 + 0 + 2 + 1},
        // Concentrations, shifts (a conditional counts once), rates, component rates, QHR, duty.
        {"POWERLAW",
         kWithWater,
         {{"NR", "2"}, {"CBASIS(1)", "Mole fraction"}, {"CBASIS(2)", "Mole fraction"}},
         nullptr,
         6 + 6 + 2 + 3 + 2 + 1},
        // Two enthalpy calls, QPROP per reaction and QH for the one the user does not give.
        {"POWERLAW", {"A", "B"}, {{"NR", "2"}, {"USERHOR(2)", "Yes"}}, "1", 4 + 4 + 2 + 2 + (4 + 3 + 2) + 1},
        // Group 2 has 2 NTERMS + 5 per reaction.
        {"LHHW", {"A", "B"}, {{"NR", "2"}, {"NTERM", "2"}, {"USERHOR(2)", "Yes"}}, "1", 4 + 2 * 9 + 2 + (4 + 3 + 2) + 1},
        {"LHHW", {"A", "B"}, {{"NR", "2"}, {"NTERM", "3"}, {"NTERMS(2)", "0"}}, nullptr, 4 + 11 + 5 + 2 + 2 + 1},
    };
    for (const auto& c : cases) {
        auto b = Build(c.type, c.components, c.values, c.kbase);
        EXPECT_EQ(eqx::RecordedResults(b->Model()).counted, c.equations) << c.type;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << c.type << ": " << finding;
    }
}

TEST(RateSubmodels, GroupsAndTheIncidenceOfTheRateEquation) {
    auto b = Build("LHHW", {"A", "B"}, {{"NR", "1"}, {"NTERM", "1"}, {"TOTERM(1)", "Yes"}}, "1");
    eqx::EquationSet set = b->Equations();
    const int base = b->As<EQL_LHHW>().m_groupBase;
    const std::map<std::string, int> groups = {{"EQL_Eqn3", 1},  {"EQL_Eqn7", 2},  {"EQL_Eqn13", 2}, {"EQL_Eqn14", 2},
                                               {"EQL_Eqn16", 3}, {"EQL_Eqn20", 4}, {"EQL_Eqn22", 4}, {"EQL_Eqn24", 5}};
    for (const auto& [name, group] : groups) {
        ASSERT_NE(set.Find(name), nullptr) << name;
        EXPECT_EQ(set.Find(name)->group, base + group) << name;
    }
    for (const auto& call : set.Calls()) EXPECT_EQ(call.group, base + 4);
    // The rate equation reads the temperatures twice each, as its two Arrhenius terms do.
    std::vector<std::string> incidence;
    for (const auto& item : set.Counted())
        if (!item.nonZeros.empty() && item.nonZeros[0].var != nullptr && item.nonZeros[0].var->Path() == "B1.RATEL(1)")
            for (const auto& nz : item.nonZeros) incidence.push_back(nz.var ? nz.var->Name() + nz.var->KeyText() : "?");
    EXPECT_EQ(incidence, (std::vector<std::string>{"RATEL(1)", "ADEXPRESS(1)", "DRVSCALE(1)", "ADSSCALE(1)", "HR_TO_S", "V(1)", "DRFORC(1)",
                                                   "PRE_EXP(1)", "ACT_ENERGY(1)", "R", "T", "C_TO_K", "TO(1)", "C_TO_K", "T", "C_TO_K",
                                                   "TO(1)", "C_TO_K", "TEMP_EXP(1)"}));
}

// Options of a reaction are elements of arrays over the set that the assignments fill from "NR": a
// user's value stays through every later pass.
TEST(RateSubmodels, PerReactionOptionsKeepTheUsersValuesFromPassToPass) {
    auto b = Build("POWERLAW", {"A", "B"}, {{"NR", "2"}, {"TOTERM(2)", "Yes"}, {"CBASIS(1)", "Partial pressure"}});
    for (int pass = 0; pass < 3; ++pass) {
        b->fs.ExecuteAssignments();
        auto& m = b->As<EQL_POWERLAW>();
        EXPECT_STREQ(m.TOTERM(1).String(), "No");
        EXPECT_STREQ(m.TOTERM(2).String(), "Yes");
        EXPECT_STREQ(m.CBASIS(1).String(), "Partial pressure");
    }
    b->fs.BuildEquations();
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn9"), 1);
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn5"), 2);
}

TEST(RateSubmodels, PowerLawAssignments) {
    kt::Built b("POWERLAW", {"A", "B"});
    b.fs.SetDims();
    b.Set("NR", "3");
    b.fs.ExecuteAssignments();
    b.Set("CONC(B,2)", "0.37");
    b.Run();
    auto& m = b.As<EQL_POWERLAW>();
    EXPECT_EQ(m.REACTIONS.Contents(), EQL_IntSetValue(1, 3));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_STREQ(m.TOTERM(r).String(), "No");
        EXPECT_STREQ(m.USERHOR(r).String(), "No");
        EXPECT_EQ(m.TO(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.TO(r).UPPER().Real(), 9726.85);
        EXPECT_EQ(m.TO(r).LOWER().Real(), -253.15);
        EXPECT_EQ(m.TEMP_EXP(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.ACT_ENERGY(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.EXPONENT("A", r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.EXPONENT("A", r).Real(), 0.0);
        EXPECT_EQ(m.QHR(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.QH(r).CurrSpec(), EQL_SpecType_Free);
    }
    // The shifted concentrations start where the concentrations stand.
    EXPECT_DOUBLE_EQ(m.CONCA("B", 2).Real(), 0.37);
    EXPECT_EQ(m.CONCA("B", 2).Provenance().statement, 32);
    EXPECT_EQ(m.KBASE.Integer(), 0);
    EXPECT_EQ(m.QH(3).SPEC().Provenance().statement, 35);
}

TEST(RateSubmodels, HoldersAndTheStagesArray) {
    std::map<std::string, int> entries;
    for (const auto& e : kestrel::Catalogue()) ++entries[std::string(e.templateName) + "<" + e.argument + ">"];
    const char* stages = "EQL_ARRAY_I<EQL_POWERLAW, EQL_POWERLAW>";
    EXPECT_EQ(entries[std::string("EQL_External<") + stages + ">"], 1);
    EXPECT_EQ(entries[std::string("EQL_Virtual<") + stages + ">"], 1);
    EXPECT_EQ(entries["EQL_ARRAY_I<EQL_ARRAY_I<EQL_POWERLAW, EQL_POWERLAW>>"], 1);

    // A column stage's element: made with its properties registered, no reference held.
    EQL_ARRAY_I<EQL_POWERLAW, EQL_POWERLAW> pow;
    std::unique_ptr<EQL_Type> element(pow.NewElement());
    auto* powerLaw = dynamic_cast<EQL_POWERLAW*>(element.get());
    ASSERT_NE(powerLaw, nullptr);
    EXPECT_EQ(powerLaw->RefCount(), 0u);
    EXPECT_NE(powerLaw->FindProperty("RATEP"), nullptr);

    // Internal index sets are registered directly before the arrays they index.
    EQL_LHHW lhhw(true);
    std::vector<std::string> names;
    for (const auto& p : lhhw.Properties()) names.push_back(p.name);
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_EQ(at("EQL_KAD_SET3") + 1, at("KAD"));
    EXPECT_EQ(at("EQL_KDR1_SET2") + 1, at("KDR1"));
    EXPECT_EQ(at("EQL_KDR2_SET2") + 1, at("KDR2"));
}

}  // namespace rate_submodels_test
