/*
 * Sets up the starting values and writes the equations of a power-law rate model with several
 * reactions. The assignments build the reaction set first, because the later loops and
 * per-reaction arrays run over it, and then give defaults to constants, exponents and heats. The
 * equations form a chain through shared model variables: CONC feeds the adjusted CONCA, CONCA
 * feeds the reaction rate RATEP, and RATEP feeds the component rates and the duty.
 */
#include "models/kinetics/powerlaw.h"

#include "frame/model/assignment_helpers.h"
#include "models/kinetics/parts/rate_frame.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;

// The base class runs first, one level lower, and its status is returned unchanged. The integers
// passed along are statement numbers, rising from 11 to 35 in execution order.
int EQL_POWERLAW::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    assign(REACTIONS, kestrel::Range(1, kestrel::CountWithin(NR, "the number of reactions")), 11);
    kinetics::AssignRateConstants(assign, *this,
                                  {.referenceTerm = 12,
                                   .userHeat = 13,
                                   .tolerance = 14,
                                   .activationEnergies = 15,
                                   .preExponentials = 16,
                                   .coefficients = {.fix = 17, .value = 18},
                                   .temperatureExponents = {.fix = 19, .value = 20},
                                   .referenceTemperatures = {.fix = 21, .value = 22},
                                   .upper = 23,
                                   .lower = 24});
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    // With the default order 0 a component leaves the rate unchanged, since its factor is a power
    // of zero and equals 1.
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(components, REACTIONS, EXPONENT), 0, {.fix = 25, .value = 26});
    kestrel::TemperatureRange(assign, *this, T, {.upper = 27, .lower = 28});
    const auto heats = kinetics::HeatsOfReaction::Of(*this);
    kinetics::AssignHeatOfReactionStart(assign, heats, {.fix = 29, .value = 30, .basis = 31});
    // The shifted concentrations start where the concentrations stand.
    for (int r : Each(REACTIONS))
        for (const char* c : Each(components)) assign(CONCA(c, r), CONC(c, r).Real(), 32);
    kinetics::AssignHeatOfReactionFinish(assign, heats, {.freed = 33, .kept = 34, .free = 35});
    return status;
}

void EQL_POWERLAW::Equations(Walk& w) {
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    w.Group(1);
    kinetics::ReactionConcentrations(w, kinetics::ReactionBases::Of(*this));

    w.Group(2);
    // Both branches of the If define the same CONCA(c, r), so the equation count does not depend
    // on the exponents. The threshold is RTOL itself, so a positive order no larger than RTOL also
    // takes the shifted form.
    for (int r : Each(REACTIONS)) {
        // A component with a positive order enters with its concentration; one of order zero or
        // below with the concentration shifted by RTOL, so that a zero concentration stays finite.
        for (const char* c : Each(components))
            w.If(
                "EQL_If7", EXPONENT(c, r) > RTOL, [&] { w.Equation("EQL_Eqn7", CONCA(c, r), CONC(c, r)); },
                [&] { w.Equation("EQL_Eqn8", CONCA(c, r), CONC(c, r) + RTOL); });

        const auto tk = T + *C_TO_K;
        // The floor of 1e-35 keeps the base positive, as fractional and negative powers require.
        // Concentrations 3 and 2 with orders 1 and 2 give 3 * 4 = 12.
        const auto concentrations = Product(components, [&, r](const char* c) { return Pow(Max(CONCA(c, r), 1e-35), EXPONENT(c, r)); });
        switch (kinetics::ReferenceTemperatureTerm(*this, r)) {
            case kestrel::YesNo::Yes: {
                // Arrhenius term and temperature power referred to the reference temperature TO.
                const auto tok = TO(r) + *C_TO_K;
                // At T equal to TO the temperature ratio is 1 and the exponent 0, so PRE_EXP is
                // the rate constant at TO.
                w.Equation("EQL_Eqn9", RATEP(r),
                           (*HR_TO_S * V(r)) * ((PRE_EXP(r) * Pow(tk / tok, TEMP_EXP(r))) *
                                                (Exp(kinetics::ReferredArrheniusExponent(ACT_ENERGY(r), *R, tk, tok)) * concentrations)));
                break;
            }
            case kestrel::YesNo::No:
            case kestrel::YesNo::Other:  // any answer but "Yes": the plain term
                // Here PRE_EXP multiplies the absolute temperature power directly: TEMP_EXP 0.5 at
                // tk 400 contributes a factor of 20. A value fitted for one branch therefore does
                // not carry over to the other.
                w.Equation("EQL_Eqn10", RATEP(r),
                           (*HR_TO_S * V(r)) * ((PRE_EXP(r) * Pow(tk, TEMP_EXP(r))) *
                                                (Exp(kinetics::ArrheniusExponent(ACT_ENERGY(r), *R, tk)) * concentrations)));
                break;
        }
    }

    constexpr int kLiquidEnthalpiesSite = 144917400;
    constexpr int kVapourEnthalpiesSite = 144917528;
    // The first callback gives one reaction's contribution to a component, so RATEP 5 with COEF -2
    // yields -10. The second returns a reference, handing over the RATEP variable itself.
    kinetics::RateOutcomes(
        w, *this, [&](const char* c, int r) { return RATEP(r) * COEF(c, r); }, [&](int r) -> auto& { return RATEP(r); },
        {.componentRates = "EQL_Eqn11",
         .heats = {.liquidEnthalpies = "EQL_Eqn12",
                   .liquidSite = kLiquidEnthalpiesSite,
                   .vapourEnthalpies = "EQL_Eqn13",
                   .vapourSite = kVapourEnthalpiesSite,
                   .vapourReaction = "EQL_Eqn14",
                   .liquidReaction = "EQL_Eqn15",
                   .notByUser = "EQL_Eqn16",
                   .fromProperties = "EQL_Eqn17",
                   .byUser = "EQL_Eqn18"},
         .duty = "EQL_Eqn19"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_POWERLAW, EQL_GENERICMODEL, "Model POWERLAW\tV8.0")
KESTREL_EXPORT_TYPE(POWERLAW, EQL_POWERLAW)
KESTREL_HOLDERS(EQL_POWERLAW)
KESTREL_ARRAY(I, EQL_POWERLAW)
