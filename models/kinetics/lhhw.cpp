/*
 * Prepares the sets, defaults and scales of the rate law and then writes its equations. The
 * assignment pass fills the reaction and term sets first, because the loops that fix the constants
 * run over them, and works out the scales near the end from the constants then in place. The
 * equation pass goes, for each reaction, from adsorption terms to adsorption expression, driving
 * force and RATEL, and RateOutcomes turns the RATEL values into component rates, heats and duty.
 * Both passes share DRVSCALE and ADSSCALE, which divide the two solved quantities and are taken
 * out again in the rate equation.
 */
#include "models/kinetics/lhhw.h"

#include <cmath>
#include <utility>

#include "frame/model/assignment_helpers.h"
#include "models/kinetics/parts/rate_frame.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;

namespace {
// A temperature-dependent constant's logarithm from its four coefficients (index 1 to 4 of the last
// key): (A + B / Tk) + (C ln Tk + D Tk).
template <class K, class Tk>
auto LogConstant(const K& coefficient, const Tk& tk) {
    // The temperature must be in kelvin and above zero, for the division and the logarithm.
    // Coefficients of 2, 0, 0 and 0 give ln K = 2 at any temperature.
    return (coefficient(1) + coefficient(2) / tk) + (coefficient(3) * Ln(tk) + coefficient(4) * tk);
}

// The range of the terms reaction r uses: 1 to "NTERMS"(r).
IntegerRange TermsOf(EQL_LHHW& m, int r) { return Integers(EQL_IntSetValue(1, m.NTERMS(r).Integer())); }

const char* const kCoefficientRange = "1\":4\"";  // the range 1 to 4 of the coefficient index
}  // namespace

int EQL_LHHW::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    // The coefficient index of KAD, KDR1 and KDR2 runs from 1 to 4: once before the body, once after.
    auto coefficientRanges = [&](int pass) {
        // Each entry pairs a coefficient set with its own statement number, which stays the same
        // in both passes.
        const std::pair<EQL_INTEGERSET*, int> ranges[] = {{&EQL_KAD_SET3, 11}, {&EQL_KDR1_SET2, 12}, {&EQL_KDR2_SET2, 13}};
        for (const auto& [set, statement] : ranges) {
            kestrel::InitialiseIndexSet(assign, *this, *set, EQL_IntSetValue(kCoefficientRange), statement, pass);
        }
    };
    // The loops over KAD, KDR1 and KDR2 below run over these sets, so this pass comes before them.
    coefficientRanges(0);

    assign(REACTIONS, kestrel::Range(1, kestrel::CountWithin(NR, "the number of reactions")), 14);
    // This one count bounds NTERMS(r) and sizes NOTERMS, so a reaction cannot use a term that has
    // no constants.
    const int terms = kestrel::CountWithin(NTERM, "the number of terms the constants are given for");
    // NTERM is the starting value for each reaction; the check that follows also accepts 0, which
    // selects the equation without adsorption terms.
    for (int r : Each(REACTIONS)) assign(NTERMS(r), terms, 15);
    // A reaction's terms are among those the constants are given for.
    for (int r : Each(REACTIONS))
        kestrel::IntegerWithin(NTERMS(r), 0, terms, "the terms of a reaction, from 0 to NTERM, the terms of the constants");
    assign(NOTERMS, kestrel::Range(1, terms), 16);
    kinetics::AssignRateConstants(assign, *this,
                                  {.referenceTerm = 17,
                                   .userHeat = 18,
                                   .tolerance = 19,
                                   .activationEnergies = 20,
                                   .preExponentials = 21,
                                   .coefficients = {.fix = 22, .value = 23},
                                   .temperatureExponents = {.fix = 24, .value = 25},
                                   .referenceTemperatures = {.fix = 26, .value = 27},
                                   .upper = 28,
                                   .lower = 29});
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    // Hands each coefficient to f, over all of NOTERMS and not just the terms a reaction uses.
    // With 3 reactions, 2 terms and 4 coefficients f is called 24 times.
    auto eachKAD = [&](auto&& f) {
        for (int r : Each(REACTIONS))
            for (int n : Each(NOTERMS))
                for (int k : Each(EQL_KAD_SET3)) f(KAD(r, n, k));
    };
    // Four zero coefficients mean ln K = 0, so a constant that is not given stands at 1, not at 0.
    kinetics::FixAt(assign, eachKAD, 0, {.fix = 30, .value = 31});
    auto eachOf = [&](auto& constants, EQL_INTEGERSET& coefficients) {
        return [&](auto&& f) {
            for (int r : Each(REACTIONS))
                for (int k : Each(coefficients)) f(constants(r, k));
        };
    };
    kinetics::FixAt(assign, eachOf(KDR1, EQL_KDR1_SET2), 0, {.fix = 32, .value = 33});
    // With KDR2 and DR_EXP2 at their defaults the reverse constant and the reverse product are
    // both 1, so the reverse half subtracts 1 before scaling. A large negative first coefficient
    // makes that half negligible.
    kinetics::FixAt(assign, eachOf(KDR2, EQL_KDR2_SET2), 0, {.fix = 34, .value = 35});
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, KDR1_SCALE), 1.0, {.fix = 36, .value = 37});
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, KDR2_SCALE), 1.0, {.fix = 38, .value = 39});
    // A power of 0 turns a positive sum of terms into 1, so adsorption has no effect until a power
    // is given.
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, ADS_POW), 0, {.fix = 40, .value = 41});
    auto eachAD_EXP = [&](auto&& f) {
        for (const char* c : Each(components))
            for (int r : Each(REACTIONS))
                for (int n : Each(NOTERMS)) f(AD_EXP(c, r, n));
    };
    kinetics::FixAt(assign, eachAD_EXP, 0, {.fix = 42, .value = 43});
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(components, REACTIONS, DR_EXP1), 0, {.fix = 44, .value = 45});
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(components, REACTIONS, DR_EXP2), 0, {.fix = 46, .value = 47});
    for (int r : Each(REACTIONS))
        for (int n : Each(NOTERMS)) assign(KADTERM1(r, n), 0, 48);
    for (int r : Each(REACTIONS)) assign(ADEXPRESS(r), 0, 49);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 50, .lower = 51});
    const auto heats = kinetics::HeatsOfReaction::Of(*this);
    kinetics::AssignHeatOfReactionStart(assign, heats, {.fix = 52, .value = 53, .basis = 54});
    // A scale of 1 leaves the equations as they are; only reactions on partial pressure get other
    // values below.
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, DRVSCALE), 1.0, {.fix = 55, .value = 56});
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, ADSSCALE), 1.0, {.fix = 57, .value = 58});
    auto eachKADTERMSCALE = [&](auto&& f) {
        for (int r : Each(REACTIONS))
            for (int n : Each(NOTERMS)) f(KADTERMSCALE(r, n));
    };
    kinetics::FixAt(assign, eachKADTERMSCALE, 1.0, {.fix = 59, .value = 60});

    // Concentrations in N/m2 are large: reactions on the partial-pressure basis scale their driving
    // force and adsorption expression by estimates at the present temperature. The scales cancel in
    // the rate.
    auto onPartialPressure = [&](int r) {
        // Uses the same ChooseBasis as the concentration equations, so text that names no usable
        // basis is not scaled either.
        return kinetics::ChooseBasis(CBASIS(r).String(), components.Contents(), (*WATERID).String()) == kinetics::Basis::PartialPressure;
    };
    // The forward exponents add up to the power of the conversion factor: exponents 1 and 0.5 give
    // BAR_TO_N_M2 to the power 1.5. The reverse exponents play no part, although the scale divides
    // both halves.
    for (auto r : Each(REACTIONS))
        if (onPartialPressure(r)) assign(DRVSCALE(r), std::pow((*BAR_TO_N_M2).Real(), Sigma127492192(r.Iter())), 61);
    for (auto r : Each(REACTIONS)) {
        if (!onPartialPressure(r)) continue;
        // The scales use the value T has during this pass. They are plain numbers and do not
        // follow the temperature while the equations are solved.
        const double tk = (*C_TO_K).Real() + T.Real();
        for (int n : TermsOf(*this, r)) {
            // Here a and b are parts of the logarithm that LogConstant builds, in numbers instead
            // of expressions; a change to the form of ln K belongs in both places.
            const double a = KAD(r, n, 2).Real() / tk + KAD(r, n, 1).Real();
            const double b = std::log(tk) * KAD(r, n, 3).Real();
            assign(KADTERMSCALE(r, n), std::exp(tk * KAD(r, n, 4).Real() + b + a), 62);
        }
        // The sum called here reads KADTERMSCALE for each term of the reaction, so the loop above
        // must have finished. The lower bound of 1 matches the one in the adsorption equation: a
        // sum of 50 with power 2 gives 2500, a sum of 0.1 gives 1.
        assign(ADSSCALE(r), Max(1.0, std::pow(Sigma127495592(r.Iter()), ADS_POW(r).Real())), 63);
    }
    // Must follow the start call, which sets the KBASE tested here and fixes the QHR that this
    // call may free.
    kinetics::AssignHeatOfReactionFinish(assign, heats, {.freed = 64, .kept = 65, .free = 66});
    coefficientRanges(1);
    return status;
}

void EQL_LHHW::Equations(Walk& w) {
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    w.Group(1);
    kinetics::ReactionConcentrations(w, kinetics::ReactionBases::Of(*this));

    w.Group(2);
    const auto tk = T + *C_TO_K;
    for (int r : Each(REACTIONS)) {
        // Adsorption terms: the constant's logarithm, then the constant.
        for (int n : TermsOf(*this, r)) {
            // KADTERM1 holds the logarithm as a variable of its own, and the next equation takes
            // its exponential, so KADTERM stays positive.
            w.Equation("EQL_Eqn7", KADTERM1(r, n),
                       LogConstant(
                           [&, r, n ](int k) -> auto& { return KAD(r, n, k); }, tk));
            w.Equation("EQL_Eqn8", KADTERM(r, n), Exp(KADTERM1(r, n)));
        }
        // Concentrations enter every power shifted by RTOL, so that a zero concentration stays finite.
        // The product keeps its own copy of `exponent`: it is streamed after this function returns.
        auto powers = [&, r](auto exponent) {
            // A component with exponent 0 contributes a factor of 1, so the product can run over
            // the whole component list.
            return Product(components, [&, r, exponent](const char* c) { return Pow(CONC(c, r) + RTOL, exponent(c)); });
        };
        // Without terms there is no sum to raise to a power, and the equation fixes ADEXPRESS at
        // 1.
        if (NTERMS(r).Integer() == 0) {
            w.Equation("EQL_Eqn9", -1.0 + ADEXPRESS(r));
        } else {
            auto terms = Sigma(TermsOf(*this, r), [&, r](int n) {
                return KADTERM(r, n) * powers([&, r, n ](const char* c) -> auto& { return AD_EXP(c, r, n); });
            });
            // The bound applies before scaling, so adsorption can slow a reaction but never speed
            // it up. With power 2, a sum of 3 gives 9, while a sum of 0.4 gives 0.16 and is raised
            // to 1.
            w.Equation("EQL_Eqn10", ADEXPRESS(r), (1.0 / ADSSCALE(r)) * Max(1.0, Pow(terms, ADS_POW(r))));
        }
        w.Equation("EQL_Eqn11", KDRFOR1(r),
                   Exp(LogConstant(
                       [&, r ](int k) -> auto& { return KDR1(r, k); }, tk)));
        w.Equation("EQL_Eqn12", KDRFOR2(r),
                   Exp(LogConstant(
                       [&, r ](int k) -> auto& { return KDR2(r, k); }, tk)));
        const auto forward = powers([&, r ](const char* c) -> auto& { return DR_EXP1(c, r); });
        const auto reverse = powers([&, r ](const char* c) -> auto& { return DR_EXP2(c, r); });
        // Written as a residual: DRFORC equals forward minus reverse, both over DRVSCALE. Forward
        // 8, reverse 2 and scale 2 give 3; a larger reverse half makes DRFORC, and with it the
        // rate, negative.
        w.Equation("EQL_Eqn13", DRFORC(r) + ((1.0 / DRVSCALE(r)) * (KDRFOR2(r) * reverse) - (1.0 / DRVSCALE(r)) * (KDRFOR1(r) * forward)));

        // Multiplying by DRVSCALE and dividing by ADSSCALE undoes the scaling inside DRFORC and
        // ADEXPRESS. A scale changed in one equation must change here as well.
        const auto scaled = (DRVSCALE(r) / ADSSCALE(r)) * *HR_TO_S;
        switch (kinetics::ReferenceTemperatureTerm(*this, r)) {
            case kestrel::YesNo::Yes: {
                // Arrhenius term and temperature power referred to the reference temperature TO.
                const auto tok = TO(r) + *C_TO_K;
                // RATEL is multiplied by ADEXPRESS instead of the right side being divided by it,
                // which keeps a division by a solved variable out of the equation. At tk equal to
                // tok the temperature power is 1, whatever TEMP_EXP is.
                w.Equation(
                    "EQL_Eqn14", RATEL(r) * ADEXPRESS(r),
                    scaled * ((V(r) * DRFORC(r)) * ((PRE_EXP(r) * Exp(kinetics::ReferredArrheniusExponent(ACT_ENERGY(r), *R, tk, tok))) *
                                                    Pow(tk / tok, TEMP_EXP(r)))));
                break;
            }
            case kestrel::YesNo::No:
            case kestrel::YesNo::Other:  // any answer but "Yes": the plain term
                w.Equation("EQL_Eqn15", RATEL(r) * ADEXPRESS(r),
                           scaled * ((V(r) * DRFORC(r)) *
                                     ((PRE_EXP(r) * Exp(kinetics::ArrheniusExponent(ACT_ENERGY(r), *R, tk))) * Pow(tk, TEMP_EXP(r)))));
                break;
        }
    }

    constexpr int kLiquidEnthalpiesSite = 144926872;
    constexpr int kVapourEnthalpiesSite = 144927000;
    // COEF gives the sign: a component with coefficient -2 is consumed at twice RATEL.
    kinetics::RateOutcomes(
        w, *this, [&](const char* c, int r) { return COEF(c, r) * RATEL(r); }, [&](int r) -> auto& { return RATEL(r); },
        {.componentRates = "EQL_Eqn16",
         .heats = {.liquidEnthalpies = "EQL_Eqn17",
                   .liquidSite = kLiquidEnthalpiesSite,
                   .vapourEnthalpies = "EQL_Eqn18",
                   .vapourSite = kVapourEnthalpiesSite,
                   .vapourReaction = "EQL_Eqn19",
                   .liquidReaction = "EQL_Eqn20",
                   .notByUser = "EQL_Eqn21",
                   .fromProperties = "EQL_Eqn22",
                   .byUser = "EQL_Eqn23"},
         .duty = "EQL_Eqn24"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_LHHW, EQL_GENERICMODEL, "Model LHHW\tV8.0")
KESTREL_EXPORT_TYPE(LHHW, EQL_LHHW)
KESTREL_HOLDERS(EQL_LHHW)
