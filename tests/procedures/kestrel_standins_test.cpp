// The pipe, valve and relief routines of the stand-in "Kestrel": their laws at chosen points, what
// they refuse, and the sizes they check, called directly or through their bindings.

#include <cmath>

#include "Lathe51/Lathe51.h"
#include "procedures/binding_harness.h"
#include "procedures/procedures.h"

namespace pt {
namespace kestrel_standins_test {

using KestrelStandIns = BindingTest;

EQL_ProcedureEntry Entry(const char* entry) {
    int level = 0;
    EQL_ProcedureEntry routine = eqx::FindProcedure("Kestrel", entry, &level);
    EXPECT_NE(routine, nullptr) << entry;
    return routine;
}

// Colebrook's friction factor (Fanning), by fixed-point iteration.
double Colebrook(double re, double e) {
    double f = 0.005;
    for (int i = 0; i < 100; ++i) {
        const double root = -2.0 * std::log10(e / 3.7 + 2.51 / (re * std::sqrt(4.0 * f)));
        f = 1.0 / (4.0 * root * root);
    }
    return f;
}

TEST_F(KestrelStandIns, FrictionFactorIsLaminarThenFollowsColebrook) {
    EQL_ProcedureEntry routine = Entry("ZQ55IF_SPPCBR");
    EXPECT_NEAR(CallDirect(routine, {100.0, 0.0}, 1, 0).outputs[0], 0.16, 1e-6);
    EXPECT_NEAR(CallDirect(routine, {1000.0, 1e-3}, 1, 0).outputs[0], 0.016, 1e-5);
    for (double re : {1e5, 1e6, 1e7})
        for (double e : {0.0, 1e-4, 1e-2}) {
            const DirectCall r = CallDirect(routine, {re, e}, 1, 0);
            ASSERT_EQ(r.iFail, 0);
            EXPECT_NEAR(r.outputs[0], Colebrook(re, e), 0.03 * Colebrook(re, e)) << re << " " << e;
        }
    for (const std::vector<ScalarArg>& bad : {std::vector<ScalarArg>{0.0, 0.0}, {-10.0, 0.0}, {1e5, -1e-3}})
        EXPECT_NE(CallDirect(routine, bad, 1, 0).iFail, 0);
}

// The section pressure drop in homogeneous no-slip flow: a single-phase liquid follows Darcy-Weisbach,
// 4 f (L/D) rho v^2 / 2, with Churchill's factor, which at Re 1e5 and e/D 1e-4 is 0.004616 against
// Colebrook's 0.004628, and 16/Re in laminar flow; the holdup is the liquid fraction and there is no
// acceleration drop.
TEST_F(KestrelStandIns, SectionPressureDropIsDarcyWeisbachOfTheNoSlipMixture) {
    EQL_ProcedureEntry plain = Entry("ZQ55IF_SPPINT"), packed = Entry("ZQ55IF_SPPINT3");
    // D, L, efficiency, inclination, e/D, v, P, lambda, rhoL, rhoV, surface tension, muL (cP), muV (cP).
    auto inputs = [](double e, double v, double lambda, double muL, const char* holdup) {
        return std::vector<ScalarArg>{0.1, 10.0, 0.5, 0.3, e, v, 5.0, lambda, 1000.0, 10.0, 0.02, muL, 0.01, holdup, "Churchill"};
    };
    auto withBed = [](std::vector<ScalarArg> in, double voidage) {
        in.insert(in.begin() + 5, {voidage, 0.003, 0.8});
        return in;
    };
    const double head = 10.0 / 0.1 * 1000.0 / 2.0 / 1e5;  // (L/D) rho v^2 / 2 at v = 1, in bar
    // Re = 1000 * 1 * 0.1 / 1e-3 = 1e5.
    const DirectCall turbulent = CallDirect(plain, inputs(1e-4, 1.0, 1.0, 1.0, "Lockhart-Martinelli"), 3, 0);
    ASSERT_EQ(turbulent.iFail, 0);
    EXPECT_NEAR(turbulent.outputs[1] / (4.0 * head), 0.004616, 5e-7);
    EXPECT_NEAR(turbulent.outputs[1] / (4.0 * head), Colebrook(1e5, 1e-4), 0.005 * Colebrook(1e5, 1e-4));
    EXPECT_NEAR(Colebrook(1e5, 1e-4), 0.004628, 5e-7);
    EXPECT_EQ(turbulent.outputs[0], 1.0);
    EXPECT_EQ(turbulent.outputs[2], 0.0);
    // Re = 1000 * 0.01 * 0.1 / 1e-3 = 1000: f = 16/Re.
    const DirectCall laminar = CallDirect(plain, inputs(1e-4, 0.01, 1.0, 1.0, "Slack"), 3, 0);
    ASSERT_EQ(laminar.iFail, 0);
    EXPECT_NEAR(laminar.outputs[1] / (4.0 * head * 1e-4), 0.016, 1e-5);
    // Half liquid: the mixture of density 505 and viscosity 0.505 cP, Re = 505 * 0.1 / 5.05e-4 = 1e5.
    const DirectCall mixed = CallDirect(plain, inputs(1e-4, 1.0, 0.5, 1.0, "no-slip"), 3, 0);
    ASSERT_EQ(mixed.iFail, 0);
    EXPECT_EQ(mixed.outputs[0], 0.5);
    EXPECT_NEAR(mixed.outputs[1], turbulent.outputs[1] * 505.0 / 1000.0, 1e-12);
    // The packed-bed form of an empty pipe gives the same; a bed, an unknown correlation, no diameter fail.
    const DirectCall empty = CallDirect(packed, withBed(inputs(1e-4, 1.0, 0.5, 1.0, "No-Slip"), 1.0), 3, 0);
    ASSERT_EQ(empty.iFail, 0);
    EXPECT_EQ(empty.outputs, mixed.outputs);
    EXPECT_NE(CallDirect(packed, withBed(inputs(1e-4, 1.0, 0.5, 1.0, "No-Slip"), 0.4), 3, 0).iFail, 0);
    EXPECT_NE(CallDirect(plain, inputs(1e-4, 1.0, 0.5, 1.0, "Beggs-Brill"), 3, 0).iFail, 0);
    std::vector<ScalarArg> noDiameter = inputs(1e-4, 1.0, 0.5, 1.0, "Slack");
    noDiameter[0] = 0.0;
    EXPECT_NE(CallDirect(plain, noDiameter, 3, 0).iFail, 0);
    // No flow, no friction.
    EXPECT_EQ(CallDirect(plain, inputs(1e-4, 0.0, 0.5, 1.0, "Slack"), 3, 0).outputs[1], 0.0);
    // Flowing back, the drop turns round.
    const DirectCall back = CallDirect(plain, inputs(1e-4, -1.0, 1.0, 1.0, "Slack"), 3, 0);
    ASSERT_EQ(back.iFail, 0);
    EXPECT_EQ(back.outputs[1], -turbulent.outputs[1]);
    // A liquid alone needs no vapour density, a vapour alone no liquid density: a vapour of density 10
    // and viscosity 0.01 cP at Re 1e5 again.
    std::vector<ScalarArg> liquidAlone = inputs(1e-4, 1.0, 1.0, 1.0, "Slack");
    liquidAlone[9] = 0.0;
    const DirectCall liquid = CallDirect(plain, liquidAlone, 3, 0);
    ASSERT_EQ(liquid.iFail, 0);
    EXPECT_EQ(liquid.outputs, turbulent.outputs);
    std::vector<ScalarArg> vapourAlone = inputs(1e-4, 1.0, 0.0, 1.0, "Slack");
    vapourAlone[8] = 0.0;
    const DirectCall vapour = CallDirect(plain, vapourAlone, 3, 0);
    ASSERT_EQ(vapour.iFail, 0);
    EXPECT_EQ(vapour.outputs[0], 0.0);
    EXPECT_NEAR(vapour.outputs[1], turbulent.outputs[1] * 10.0 / 1000.0, 1e-12);
}

// The pipe-flow routine of a point gives the section's holdup and the coefficient K of its frictional
// drop K v |v|, that of the section routine above; an unknown correlation or a fraction outside
// [0, 1] fails.
TEST_F(KestrelStandIns, PipeFlowCoefficientGivesTheSectionsFrictionalDrop) {
    EQL_ProcedureEntry point = Entry("ZQ55IF_SPPMOM"), section = Entry("ZQ55IF_SPPINT");
    // D, L, efficiency, inclination, e/D, v, mass flow, vapour mass fraction, P, lambda, rhoL, rhoV,
    // surface tension, muL (cP), muV (cP), holdup and friction correlations.
    auto inputs = [](double v, double lambda, const char* friction) {
        return std::vector<ScalarArg>{0.1,    10.0,   0.5,  0.3,  1e-4, v,    100.0,   0.2,     5.0,
                                      lambda, 1000.0, 10.0, 0.02, 1.0,  0.01, "Slack", friction};
    };
    for (const double v : {1.0, -0.01}) {
        const DirectCall r = CallDirect(point, inputs(v, 0.5, "Churchill"), 2, 0);
        ASSERT_EQ(r.iFail, 0) << v;
        const DirectCall s =
            CallDirect(section, {0.1, 10.0, 0.5, 0.3, 1e-4, v, 5.0, 0.5, 1000.0, 10.0, 0.02, 1.0, 0.01, "Slack", "Churchill"}, 3, 0);
        EXPECT_EQ(r.outputs[0], 0.5);
        EXPECT_NEAR(r.outputs[1] * v * std::fabs(v), s.outputs[1], 1e-12 * std::fabs(s.outputs[1])) << v;
    }
    EXPECT_EQ(CallDirect(point, inputs(0.0, 0.5, "Churchill"), 2, 0).outputs[1], 0.0);
    EXPECT_NE(CallDirect(point, inputs(1.0, 0.5, "Moody"), 2, 0).iFail, 0);
    EXPECT_NE(CallDirect(point, inputs(1.0, 1.5, "Churchill"), 2, 0).iFail, 0);
}

// The routine knows every holdup and friction correlation the base library's option types list.
TEST_F(KestrelStandIns, SectionPressureDropKnowsEveryListedCorrelation) {
    EQL_ProcedureEntry plain = Entry("ZQ55IF_SPPINT");
    auto each = [](const EQL_Value* valid, auto&& f) {
        ASSERT_NE(valid, nullptr);
        for (int i = 0; i < valid->Value().SetSize(); ++i) f(std::string(valid->Value().String(i)));
    };
    EQL_HOLDUPTYPE holdup(true);
    EQL_FRICTIONTYPE friction(true);
    int known = 0;
    each(holdup.EQL_DefaultVALID(), [&](const std::string& h) {
        each(friction.EQL_DefaultVALID(), [&](const std::string& fr) {
            ++known;
            const DirectCall r =
                CallDirect(plain, {0.1, 10.0, 0.5, 0.3, 1e-4, 1.0, 5.0, 0.5, 1000.0, 10.0, 0.02, 1.0, 0.01, h.c_str(), fr.c_str()}, 3, 0);
            EXPECT_EQ(r.iFail, 0) << h << " " << fr;
        });
    });
    EXPECT_EQ(known, 3);
}

TEST_F(KestrelStandIns, ViscosityCorrectionIsTheReliefValveCorrection) {
    EQL_ProcedureEntry routine = Entry("ZQ55IF_spvisccorr");
    const double re = 1e4;
    EXPECT_NEAR(CallDirect(routine, {re}, 1, 0).outputs[0], 1.0 / (0.9935 + 2.878 / 100.0 + 342.75 / 1e6), 1e-12);
    EXPECT_EQ(CallDirect(routine, {1e12}, 1, 0).outputs[0], 1.0);
    EXPECT_NE(CallDirect(routine, {0.0}, 1, 0).iFail, 0);
}

// Ideal-gas isentropic expansion from p0 (bar) and v0 (m3/kg): the flux to p, in kg/(m2 s).
double IsentropicFlux(double k, double p0, double v0, double p) {
    const double eta = p / p0;
    const double work = v0 * p0 * 1e5 / (1.0 - 1.0 / k) * (1.0 - std::pow(eta, (k - 1.0) / k));
    return std::sqrt(2.0 * work) / (v0 * std::pow(eta, -1.0 / k));
}

TEST_F(KestrelStandIns, SimpsonIntegrationChokesWhereTheIsentropicNozzleDoes) {
    EQL_ProcedureEntry routine = Entry("ZQ55IF_psimpint");
    const double k = 1.4, critical = std::pow(2.0 / (k + 1.0), k / (k - 1.0));
    struct Case {
        double alpha, pOut;
        double flux, throat, flag;
    };
    const Case cases[] = {
        // A liquid (alpha 0) never chokes: Bernoulli to the outlet.
        {0.0, 4.0, std::sqrt(2e5 * 6.0 * 0.001) / 0.001, 4.0, 0.0},
        // A gas expanding to 1 bar chokes at the critical pressure ratio.
        {1.0, 1.0, IsentropicFlux(k, 10.0, 0.001, 10.0 * critical), 10.0 * critical, 1.0},
        // Expanding to 8 bar it does not.
        {1.0, 8.0, IsentropicFlux(k, 10.0, 0.001, 8.0), 8.0, 0.0},
        // Nothing flows against the pressure.
        {1.0, 12.0, 0.0, 12.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pOut);
        const DirectCall r = CallDirect(routine, {10.0, 10.0, c.pOut, 0.001, c.alpha, 1.0 / k, 40.0}, 3, 0);
        ASSERT_EQ(r.iFail, 0);
        EXPECT_NEAR(r.outputs[0], c.flux, 1e-6 * c.flux);
        EXPECT_NEAR(r.outputs[1], c.throat, 1e-6);
        EXPECT_EQ(r.outputs[2], c.flag);
    }
    for (const std::vector<ScalarArg>& bad : {std::vector<ScalarArg>{10.0, 10.0, 1.0, 0.001, 1.0, 0.7, 1.0},  // one point
                                              {10.0, 10.0, 1.0, 0.0, 1.0, 0.7, 40.0},                         // no volume
                                              {10.0, 10.0, 0.0, 0.001, 1.0, 0.7, 40.0},                       // no outlet pressure
                                              {10.0, 10.0, 1.0, 0.001, -5.0, 1.0, 40.0}})                     // negative volumes
        EXPECT_NE(CallDirect(routine, bad, 3, 0).iFail, 0);
}

TEST_F(KestrelStandIns, DienerIntegrationGivesTheCriticalFlowOrTheFlowToItsEndPressure) {
    EQL_ProcedureEntry routine = Entry("ZQ55IF_pdienerint");
    const double k = 1.4, critical = 10.0 * std::pow(2.0 / (k + 1.0), k / (k - 1.0));
    auto call = [&](double pSat, double pEnd, double alpha, double request) {
        return CallDirect(routine, {10.0, pSat, pEnd, 0.001, alpha, 1.0 / k, 1e-3, 0.9, 1.0, request, 40.0}, 3, 0);
    };
    // Saturated at the inlet, the fit is the isentropic gas of the Simpson case.
    const DirectCall gc = call(10.0, 1.0, 1.0, 1.0);
    ASSERT_EQ(gc.iFail, 0);
    EXPECT_NEAR(gc.outputs[0], IsentropicFlux(k, 10.0, 0.001, critical), 1e-6 * gc.outputs[0]);
    EXPECT_NEAR(gc.outputs[1], critical, 1e-6);
    EXPECT_EQ(gc.outputs[2], 1.0);
    // To 8 bar, above the critical pressure: the flux there through the narrowest section.
    const DirectCall g2 = call(10.0, 8.0, 1.0, 0.0);
    EXPECT_NEAR(g2.outputs[0], IsentropicFlux(k, 10.0, 0.001, 8.0), 1e-6 * g2.outputs[0]);
    EXPECT_EQ(g2.outputs[1], 8.0);
    EXPECT_EQ(g2.outputs[2], 1.0);
    // To 1 bar, beyond the critical section: the section at 1 bar is the wider, G(1) / G* of it
    // (40 Simpson intervals over the whole expansion are good to some 1e-5).
    const DirectCall beyond = call(10.0, 1.0, 1.0, 0.0);
    EXPECT_NEAR(beyond.outputs[2], IsentropicFlux(k, 10.0, 0.001, 1.0) / gc.outputs[0], 2e-5);
    EXPECT_LT(beyond.outputs[2], 1.0);
    // A subcooled liquid (saturation at 6 bar) flows as a liquid down to its saturation pressure.
    const DirectCall liquid = call(6.0, 7.0, 1.0, 0.0);
    EXPECT_NEAR(liquid.outputs[0], std::sqrt(2e5 * 3.0 * 0.001) / 0.001, 1e-6 * liquid.outputs[0]);
    const DirectCall flashing = call(6.0, 1.0, 1.0, 1.0);
    EXPECT_LE(flashing.outputs[1], 6.0);
    EXPECT_GT(flashing.outputs[0], liquid.outputs[0]);
    // Requests other than 0 and 1 are refused.
    EXPECT_NE(call(10.0, 1.0, 1.0, 0.5).iFail, 0);
}

TEST_F(KestrelStandIns, SonicVelocityOfAnIdealGasOverTheCallersList) {
    EQL_COMPONENTLISTNAME list;
    const double air = std::sqrt(1.4 * 8314.462618 * 298.15 / 28.97);
    struct Case {
        std::vector<double> z;
        double mw, velocity;
    };
    const double gamma2 = (1.4 + 1.4 / 1.05) / 2.0;
    const Case cases[] = {
        {{1.0}, 28.97, air},
        {{0.5, 0.5}, 28.97, std::sqrt(gamma2 * 8314.462618 * 298.15 / 28.97)},
        {{2.0, 2.0}, 10.0, std::sqrt(gamma2 * 8314.462618 * 298.15 / 10.0)},  // fractions are normalised
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.z.size());
        SCOPED_TRACE(n);
        // By temperature (25 C), by enthalpy (0 at 25 C), and with polymer attributes over no segments.
        ArgList byT, byH, polymer;
        byT.Real(25.0).Real(1.0).Reals({n}, c.z).Real(c.mw).Int(1).Real(0.0);
        byH.Real(0.0).Real(1.0).Reals({n}, c.z).Real(c.mw).Int(1).Real(0.0);
        polymer.Real(0.0).Real(1.0).Reals({n}, c.z).Real(c.mw).Int(1).Real(0.3).Reals({0}, {}).Real(0.1).Real(0.0);
        Bound<EQLProc_PPSONIC> t(new EQLProc_PPSONIC(false, 10, &list), byT, 99, "EQL_Eqn278", 236870896);
        Bound<EQLProc_PPSONICH> h(new EQLProc_PPSONICH(false, 10, &list), byH, 29, "EQL_Eqn168", 236814576, 1);
        Bound<EQLProc_PPSONICHP> hp(new EQLProc_PPSONICHP(false, 10, &list), polymer, 46, "EQL_Eqn380", 236835056, 1);
        EXPECT_NEAR(t.Residuals()[0], -c.velocity, 1e-9);
        EXPECT_NEAR(h.Residuals()[0], -c.velocity, 1e-9);
        EXPECT_NEAR(hp.Residuals()[0], -c.velocity, 1e-9);
    }
    // Enthalpy above the reference warms the gas: H = cp (T - 25) with cp = 1e-4 GJ/(kmol K).
    ArgList hot;
    hot.Real(1e-4 * 75.0).Real(1.0).Reals({1}, {1.0}).Real(28.97).Int(1).Real(0.0);
    Bound<EQLProc_PPSONICH> h(new EQLProc_PPSONICH(false, 10, &list), hot);
    EXPECT_NEAR(h.Residuals()[0], -std::sqrt(1.4 * 8314.462618 * 373.15 / 28.97), 1e-9);
    // Another unit code, or fractions adding up to nothing, are refused.
    hot.SetInt(4, 2);
    int status = 0;
    h.Residuals(&status);
    EXPECT_EQ(status, eqx::kProcRoutineFailed);
    hot.SetInt(4, 1);
    hot.SetReal(2, 0.0);
    h.Residuals(&status);
    EXPECT_EQ(status, eqx::kProcRoutineFailed);
}

TEST_F(KestrelStandIns, ValveTableIsInterpolatedAndLimited) {
    // (NPTS, openings, values, opening, lower, upper, option)
    struct Case {
        int points;
        std::vector<double> openings, values;
        double opening, lower, upper;
        int option;
        double value;  // NaN: the routine refuses
    };
    const double refused = std::nan("");
    const std::vector<double> x = {0.0, 50.0, 100.0}, y = {0.0, 40.0, 100.0};
    const Case cases[] = {
        {3, x, y, 75.0, 0.0, 1000.0, 0, 70.0},
        {3, x, y, 120.0, 0.0, 1000.0, 0, 100.0},  // held beyond the table
        {3, x, y, -5.0, -10.0, 1000.0, 0, 0.0},
        {3, x, y, 75.0, 5.0, 60.0, 0, 60.0},         // limited
        {3, x, y, 75.0, 5.0, 60.0, 1, 70.0},         // not limited
        {1, {10.0}, {30.0}, 75.0, 0.0, 1000.0, 0, 30.0},  // a table of one point holds everywhere
        {2, x, y, 75.0, 0.0, 1000.0, 0, 40.0},       // the first two points only
        {4, x, y, 75.0, 0.0, 1000.0, 0, refused},    // more points than the tables hold
        {0, {}, {}, 75.0, 0.0, 1000.0, 0, refused},  // no table
        {3, {0.0, 50.0, 50.0}, y, 75.0, 0.0, 1000.0, 0, refused},
        {3, x, y, 75.0, 0.0, 1000.0, 2, refused},
        {3, x, y, 75.0, 60.0, 5.0, 0, refused},
        {3, x, y, 75.0, 60.0, 60.0, 0, 60.0},                          // limits that meet
        {3, x, y, 75.0, 60.0, 5.0, 1, 70.0},                           // limits the wrong way round, and not used
        {4, x, {200.0, 300.0, 400.0}, 75.0, 0.0, 1000.0, 0, refused},  // more points, whatever follows the table
        // On an inner point, that point's value itself: 0.3 + (0.9 - 0.3) would be 0.90000000000000013,
        // 0.2 + (0.9 - 0.2) 0.89999999999999991.
        {3, {0.0, 0.5, 1.0}, {0.3, 0.9, 1.0}, 0.5, 0.0, 1000.0, 0, 0.9},
        {3, {0.0, 0.5, 1.0}, {0.2, 0.9, 1.0}, 0.5, 0.0, 1000.0, 1, 0.9},
        {4, {0.0, 0.5, 0.7, 1.0}, {0.3, 0.9, 0.2, 1.0}, 0.7, 0.0, 1000.0, 0, 0.2},  // the second inner point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        const int n = static_cast<int>(c.openings.size());
        ArgList args;
        args.Int(c.points).Reals({n}, c.openings, true).Reals({n}, c.values, true).Real(c.opening);
        args.Fixed(c.lower).Fixed(c.upper).Int(c.option).Real(0.0);
        Bound<EQLProc_PUSRVAL> bound(new EQLProc_PUSRVAL(false, 0), args, 2, "EQL_Eqn13", 149238456);
        int status = 0;
        const double res = bound.Residuals(&status)[0];
        if (std::isnan(c.value)) {
            EXPECT_EQ(status, eqx::kProcRoutineFailed);
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(res, -c.value);  // every value above is exact in binary or a table point
        }
    }
}

// What the section law does not cover, each a change of one input of a section it covers; a section
// of no length has no drop.
TEST_F(KestrelStandIns, SectionPressureDropRefusesWhatTheLawDoesNotCover) {
    EQL_ProcedureEntry plain = Entry("ZQ55IF_SPPINT"), point = Entry("ZQ55IF_SPPMOM");
    // D, L, efficiency, inclination, e/D, v, P, lambda, rhoL, rhoV, surface tension, muL, muV, holdup, friction.
    const std::vector<ScalarArg> section = {0.1, 10.0, 0.5, 0.3, 1e-4, 1.0, 5.0, 0.5, 1000.0, 10.0, 0.02, 1.0, 0.01, "Slack", "Churchill"};
    ASSERT_EQ(CallDirect(plain, section, 3, 0).iFail, 0);
    struct Case {
        const char* what;
        int input;
        ScalarArg value;
    } cases[] = {
        {"a negative length", 1, -1.0},        {"a negative roughness", 4, -1e-4},     {"a negative liquid fraction", 7, -0.1},
        {"a liquid fraction above 1", 7, 1.1}, {"a negative liquid density", 8, -1.0}, {"a negative vapour density", 9, -1.0},
        {"no liquid viscosity", 11, 0.0},      {"no vapour viscosity", 12, 0.0},       {"an unknown friction correlation", 14, "Moody"},
    };
    for (const Case& c : cases) {
        std::vector<ScalarArg> changed = section;
        changed[static_cast<size_t>(c.input)] = c.value;
        EXPECT_NE(CallDirect(plain, changed, 3, 0).iFail, 0) << c.what;
    }
    std::vector<ScalarArg> empty = section;
    empty[1] = 0.0;
    const DirectCall none = CallDirect(plain, empty, 3, 0);
    EXPECT_EQ(none.iFail, 0);
    EXPECT_EQ(none.outputs[1], 0.0);
    // The point form knows the same holdup correlations.
    const std::vector<ScalarArg> flow = {0.1, 10.0,   0.5,  0.3,  1e-4, 1.0,  100.0,         0.2,        5.0,
                                         0.5, 1000.0, 10.0, 0.02, 1.0,  0.01, "Beggs-Brill", "Churchill"};
    EXPECT_NE(CallDirect(point, flow, 2, 0).iFail, 0);
}

// The sonic velocity refuses fractions that add up to nothing, no molar weight and a temperature at
// or below absolute zero, by temperature or by enthalpy.
TEST_F(KestrelStandIns, SonicVelocityRefusesWhatHasNoSpeedOfSound) {
    using A = RoutineArg;
    auto sonic = [](const char* entry, double state, std::vector<double> z, double mw) {
        return CallRoutine("Kestrel", entry, {{state, 1.0, A::Reals({static_cast<int>(z.size())}, z), mw, 1}}).iFail;
    };
    EXPECT_EQ(sonic("ZQ55IF_SPPSON", 25.0, {0.5, 0.5}, 28.97), 0);
    EXPECT_NE(sonic("ZQ55IF_SPPSON", 25.0, {0.0, 0.0}, 28.97), 0);
    EXPECT_NE(sonic("ZQ55IF_SPPSON", 25.0, {0.5, 0.5}, 0.0), 0);
    EXPECT_NE(sonic("ZQ55IF_SPPSON", -300.0, {0.5, 0.5}, 28.97), 0);
    EXPECT_EQ(sonic("ZQ55IF_SPPSONH", 0.0, {1.0}, 28.97), 0);
    EXPECT_NE(sonic("ZQ55IF_SPPSONH", -1e-4 * 300.0, {1.0}, 28.97), 0);  // 25 - 300 C
}

// The integrations' refusals and the branches of the law along the way: a subcooled liquid far
// above its saturation pressure does not choke, the liquid part above the saturation pressure is
// integrated exactly where the fit's is by Simpson's rule, the integration points are made even.
TEST_F(KestrelStandIns, IntegrationsAlongTheExpansionAtTheirBranches) {
    EQL_ProcedureEntry simpson = Entry("ZQ55IF_psimpint"), diener = Entry("ZQ55IF_pdienerint");
    const double k = 1.4, beta = 1.0 / k;
    auto simp = [&](double p0, double p1, double pOut, double alpha, double b, double points) {
        return CallDirect(simpson, {p0, p1, pOut, 0.001, alpha, b, points}, 3, 0);
    };
    auto dien = [&](double p0, double pSat, double pEnd, double alpha, double request, double points = 40.0) {
        return CallDirect(diener, {p0, pSat, pEnd, 0.001, alpha, beta, 1e-3, 0.9, 1.0, request, points}, 3, 0);
    };
    // A liquid at 20 bar, saturated at 6, expanding to 7: Bernoulli, unchoked.
    const DirectCall liquid = dien(20.0, 6.0, 7.0, 1.0, 1.0);
    ASSERT_EQ(liquid.iFail, 0);
    EXPECT_NEAR(liquid.outputs[0], std::sqrt(2e5 * 13.0 * 0.001) / 0.001, 1e-9 * liquid.outputs[0]);
    EXPECT_EQ(liquid.outputs[1], 7.0);
    // From 7 bar, saturated at 6.025, to 5 (unchoked): the liquid's work to 6.025 and the fit's from
    // there, W = V_A (p0 - ps) + V_A ps^b (ps^(1-b) - p^(1-b)) / (1 - b), over the volume at 5.
    const double ps = 6.025, p = 5.0;
    const double work =
        0.001 * (7.0 - ps) + 0.001 * std::pow(ps, beta) * (std::pow(ps, 1.0 - beta) - std::pow(p, 1.0 - beta)) / (1.0 - beta);
    const double flux = std::sqrt(2e5 * work) / (0.001 * std::pow(ps / p, beta));
    const DirectCall flashing = dien(7.0, ps, p, 1.0, 0.0);
    ASSERT_EQ(flashing.iFail, 0);
    EXPECT_NEAR(flashing.outputs[0], flux, 1e-8 * flux);
    EXPECT_EQ(flashing.outputs[2], 1.0);
    // 41 points are 42 intervals.
    const DirectCall odd = simp(10.0, 10.0, 8.0, 1.0, beta, 41.0);
    ASSERT_EQ(odd.iFail, 0);
    EXPECT_NEAR(odd.outputs[0], IsentropicFlux(k, 10.0, 0.001, 8.0), 1e-6 * odd.outputs[0]);
    EXPECT_EQ(simp(10.0, 10.0, 8.0, 1.0, beta, 100000.0).iFail, 0);
    // Below atmospheric pressure all the way, as a vacuum relief: both integrations as from 10 bar.
    const DirectCall vacuum = simp(0.8, 0.8, 0.5, 1.0, beta, 40.0);
    ASSERT_EQ(vacuum.iFail, 0);
    EXPECT_NEAR(vacuum.outputs[0], IsentropicFlux(k, 0.8, 0.001, 0.5), 1e-6 * vacuum.outputs[0]);
    EXPECT_EQ(vacuum.outputs[2], 0.0);
    const DirectCall vacuumDiener = dien(0.8, 0.8, 0.5, 1.0, 0.0);
    ASSERT_EQ(vacuumDiener.iFail, 0);
    EXPECT_NEAR(vacuumDiener.outputs[0], IsentropicFlux(k, 0.8, 0.001, 0.5), 1e-6 * vacuumDiener.outputs[0]);
    EXPECT_EQ(vacuumDiener.outputs[1], 0.5);
    struct Refusal {
        const char* what;
        DirectCall call;
    } refusals[] = {
        {"more points than the routine integrates", simp(10.0, 10.0, 8.0, 1.0, beta, 100001.0)},
        {"no fit pressure", simp(10.0, 0.0, 8.0, 0.5, beta, 40.0)},
        {"no inlet pressure", simp(0.0, 10.0, 8.0, 1.0, beta, 40.0)},
        {"an infinite fit", simp(10.0, 10.0, 8.0, INFINITY, beta, 40.0)},
        {"an infinite fit from above the inlet", simp(10.0, 20.0, 8.0, INFINITY, beta, 40.0)},
        {"a fit exponent that is not a number", simp(10.0, 10.0, 8.0, 1.0, NAN, 40.0)},
        {"no saturation pressure", dien(10.0, 0.0, 8.0, 0.5, 0.0)},
        {"an infinite fit of Diener's", dien(10.0, 10.0, 8.0, INFINITY, 0.0)},
        {"one point of Diener's", dien(10.0, 10.0, 8.0, 1.0, 0.0, 1.0)},
        {"no inlet pressure of Diener's", dien(0.0, 10.0, 8.0, 1.0, 0.0)},
        {"no end pressure of Diener's", dien(10.0, 10.0, 0.0, 1.0, 0.0)},
        {"no volume of Diener's", CallDirect(diener, {10.0, 10.0, 8.0, 0.0, 1.0, beta, 1e-3, 0.9, 1.0, 0.0, 40.0}, 3, 0)},
        // No volume is refused even where nothing would flow.
        {"no volume against the pressure", CallDirect(simpson, {10.0, 10.0, 12.0, 0.0, 1.0, beta, 40.0}, 3, 0)},
        {"no volume of Diener's against the pressure", CallDirect(diener, {10.0, 10.0, 12.0, 0.0, 1.0, beta, 1e-3, 0.9, 1.0, 0.0, 40.0}, 3, 0)},
    };
    for (const Refusal& r : refusals) EXPECT_NE(r.call.iFail, 0) << r.what;
}

// The integrations take a real count of points, rounded to the nearest whole count (halves up) and
// made even by one more interval when odd: below 1.5 points there is no Simpson sum. The expansion
// v(p) = 0.001 (10 / p)^3 from 10 to 9.5 bar does not choke, and its curvature tells 2 intervals
// from 4 by some 4e-7 in the flux.
TEST_F(KestrelStandIns, IntegrationPointsRoundToAnEvenCountOfIntervals) {
    EQL_ProcedureEntry simpson = Entry("ZQ55IF_psimpint"), diener = Entry("ZQ55IF_pdienerint");
    auto v = [](double p) { return 0.001 * std::pow(10.0 / p, 3.0); };
    // Simpson's sums of v dp over [9.5, 10] by hand, and the flux G = sqrt(2 W) / v(9.5).
    const double two = 0.25 / 3.0 * (v(9.5) + 4.0 * v(9.75) + v(10.0));
    const double four = 0.125 / 3.0 * (v(9.5) + 4.0 * v(9.625) + 2.0 * v(9.75) + 4.0 * v(9.875) + v(10.0));
    auto flux = [&](double work) { return std::sqrt(2e5 * work) / v(9.5); };
    const double refused = std::nan("");
    const struct {
        double points, flux;
    } cases[] = {
        {1.5, flux(two)},     // the fewest: 2 intervals
        {1.4999, refused},    // rounds to 1, and no count below 1.5 is taken
        {2.0, flux(two)},     // even as it is
        {2.4999, flux(two)},  // rounds down to 2
        {2.5, flux(four)},    // a half rounds up to 3, and that is made 4
        {3.0, flux(four)},    // odd: up to 4, not down to 2
        {4.0, flux(four)},    // even as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const DirectCall calls[] = {
            CallDirect(simpson, {10.0, 10.0, 9.5, 0.001, 1.0, 3.0, c.points}, 3, 0),
            // Diener's, saturated at the inlet: the same fit, to its end pressure and critically.
            CallDirect(diener, {10.0, 10.0, 9.5, 0.001, 1.0, 3.0, 1e-3, 0.9, 1.0, 0.0, c.points}, 3, 0),
            CallDirect(diener, {10.0, 10.0, 9.5, 0.001, 1.0, 3.0, 1e-3, 0.9, 1.0, 1.0, c.points}, 3, 0),
        };
        for (const DirectCall& r : calls) {
            if (std::isnan(c.flux)) {
                EXPECT_NE(r.iFail, 0);
                continue;
            }
            ASSERT_EQ(r.iFail, 0);
            EXPECT_NEAR(r.outputs[0], c.flux, 1e-12 * c.flux);
            EXPECT_EQ(r.outputs[1], 9.5);  // unchoked: the throat is the end pressure
        }
    }
}

}  // namespace kestrel_standins_test
}  // namespace pt
