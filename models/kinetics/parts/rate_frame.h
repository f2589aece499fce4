// What the built-in reaction-rate submodels share: the six concentration bases (one basis for the
// whole model, or one per reaction), component rates and duty from the reaction rates, and the
// heat-of-reaction block of the per-reaction form with its component enthalpies at standard
// conditions. The concentration equations are named alike in the reaction frame, the power-law and
// the LHHW kinetics (customreaction.cpp, powerlaw.cpp, lhhw.cpp), and written here once.
//
// A rate submodel has no ports: its holder ties the inputs (temperature, pressure, composition,
// densities, molar weights, volume) to its own state with equations of its own and reads the
// component rates "RATE" and the duty "QTOT".
#pragma once

#include "frame/model/protocol.h"
#include "models/common/reaction_phase.h"
#include "models/common/yes_no.h"
#include "procedures/properties.h"

// ---- member runs ----
// The rows of the member tables that the power-law and LHHW models have alike, in order.

// The flowsheet globals, each with the statement that assigns it.
#define KESTREL_RATE_LAW_GLOBALS(ROW) \
    ROW(GLOBAL, BAR_TO_N_M2, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, C_TO_K, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, HR_TO_S, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, KMOLE_TO_MOLE, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, P_STD, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, R, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, T_STD, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER, 10)

// Per reaction: phase, reference-temperature switch, user heat of reaction, the tolerance, the
// Arrhenius constants ("PRE_EXP" described as PRE_EXP_TEXT), stoichiometry, temperature exponent and
// reference temperature.
#define KESTREL_RATE_LAW_CONSTANTS(ROW, PRE_EXP_TEXT) \
    ROW(ARRAY, RPHASE, I, EQL_RPHASEVAL, "Reaction phase", REACTIONS) \
    ROW(ARRAY, TOTERM, I, EQL_YESNO, "Reference temperature switch", REACTIONS) \
    ROW(ARRAY, USERHOR, I, EQL_YESNO, "Heat of reaction defined by user", REACTIONS) \
    ROW(MEMBER, RTOL, EQL_REALPARAMETER, nullptr) \
    ROW(ARRAY, ACT_ENERGY, I, EQL_ENERGY_ACT, "Activation energy", REACTIONS) \
    ROW(ARRAY, PRE_EXP, I, EQL_NOTYPE, PRE_EXP_TEXT, REACTIONS) \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Stoichiometric coefficient", COMPONENTS, REACTIONS) \
    ROW(ARRAY, TEMP_EXP, I, EQL_CONSTANT, "Temperature exponent", REACTIONS) \
    ROW(ARRAY, TO, I, EQL_TEMPERATURE, "Reference temperature", REACTIONS)

// The composition per reaction, pressure and temperature.
#define KESTREL_RATE_LAW_STATE(ROW) \
    ROW(ARRAY, Z, SI, EQL_MOLEFRACTION, nullptr, COMPONENTS, REACTIONS) \
    ROW(MEMBER, P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr)

// Molar weights, the heat-of-reaction block, the enthalpy basis and the component enthalpies.
#define KESTREL_RATE_LAW_HEATS(ROW) \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(ARRAY, MW, I, EQL_MOLWEIGHT, nullptr, REACTIONS) \
    ROW(ARRAY, QH, I, EQL_ENTH_MOL, nullptr, REACTIONS) \
    ROW(ARRAY, QHR, I, EQL_ENTH_MOL, "Heat of reaction", REACTIONS) \
    ROW(ARRAY, QPROP, I, EQL_ENTH_MOL, nullptr, REACTIONS) \
    ROW(MEMBER, QTOT, EQL_ENTHFLOW, "Duty from heats of reaction") \
    ROW(MEMBER, KBASE, EQL_INTEGERPARAMETER, nullptr) \
    ROW(ARRAY, HL, S, EQL_ENTH_MOL, nullptr, COMPONENTS) \
    ROW(ARRAY, HV, S, EQL_ENTH_MOL, nullptr, COMPONENTS)

namespace kestrel::kinetics {

using namespace kestrel::expr;

// ---- concentration bases ----

// In the order the option is tested; None when the option names no basis the models know, or names
// "Molality" while the water component is not in the component set.
enum class Basis { MoleFraction, MassFraction, Molarity, Molality, PartialPressure, MassConcentration, None };

// The basis that `option` chooses (compared without regard to case). `water` names the solvent of
// the molality basis; `components` is the model's component set.
Basis ChooseBasis(const char* option, const ZQValue& components, const char* water);

// The concentration equations of one basis, one per component of `components`, each basis's under
// a name of its own. `s` gives the operands of one family: Conc(c), Z(c), MWC(c) (component molar weight), MW()
// (mean molar weight), RHO(), P(), PressureFactor() (bar to N/m2), MolalityNumerator(c), and
// Water(), the name of the water component.
template <class Operands>
void ConcentrationEquations(Walk& w, Basis basis, EQL_COMPONENTLISTNAME& components, const Operands& s) {
    if (basis == Basis::None) return;
    for (const char* c : Each(components)) {
        switch (basis) {
            case Basis::MoleFraction: w.Equation("EQL_Eqn1", s.Conc(c), s.Z(c)); break;
            case Basis::MassFraction: w.Equation("EQL_Eqn2", s.Conc(c), (s.Z(c) * s.MWC(c)) / s.MW()); break;
            case Basis::Molarity: w.Equation("EQL_Eqn3", s.Conc(c), s.Z(c) * s.RHO()); break;
            case Basis::Molality: w.Equation("EQL_Eqn4", s.Conc(c), s.MolalityNumerator(c) / (s.Z(s.Water()) * s.MWC(s.Water()))); break;
            case Basis::PartialPressure: w.Equation("EQL_Eqn5", s.Conc(c), (s.Z(c) * s.P()) * s.PressureFactor()); break;
            case Basis::MassConcentration: w.Equation("EQL_Eqn6", s.Conc(c), (s.Z(c) * s.RHO()) * s.MWC(c)); break;
            case Basis::None: break;
        }
    }
}

// What the concentrations of the per-reaction form read: per reaction its basis "CBASIS"(r),
// "CONC"(c, r), "Z"(c, r), "MW"(r) and "RHO"(r); "MWS"(c), "P", and the links "BAR_TO_N_M2",
// "KMOLE_TO_MOLE" (molality per kg of water) and "WATERID".
struct ReactionBases {
    EQL_INTEGERSET& REACTIONS;
    EQL_COMPONENTLISTNAME& components;
    EQL_ARRAY_I<EQL_CBASEVAL, EQL_CBASEVAL>& CBASIS;
    EQL_ARRAY_SI<EQL_POS_LARGE, EQL_POS_LARGE>& CONC;
    EQL_ARRAY_SI<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& Z;
    EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>& MWS;
    EQL_ARRAY_I<EQL_MOLWEIGHT, EQL_MOLWEIGHT>& MW;
    EQL_ARRAY_I<EQL_DENS_MOL, EQL_DENS_MOL>& RHO;
    EQL_PRESSURE& P;
    EQL_REALPARAMETER& BAR_TO_N_M2;
    EQL_REALPARAMETER& KMOLE_TO_MOLE;
    EQL_STRINGPARAMETER& WATERID;

    template <class M>
    static ReactionBases Of(M& m) {
        return {.REACTIONS = m.REACTIONS,
                .components = *m.ComponentList(),
                .CBASIS = m.CBASIS,
                .CONC = m.CONC,
                .Z = m.Z,
                .MWS = m.MWS,
                .MW = m.MW,
                .RHO = m.RHO,
                .P = m.P,
                .BAR_TO_N_M2 = *m.BAR_TO_N_M2,
                .KMOLE_TO_MOLE = *m.KMOLE_TO_MOLE,
                .WATERID = *m.WATERID};
    }
};

// The basis of reaction r ("CBASIS"(r)), read once per reaction.
Basis ReactionBasis(const ReactionBases& m, int r);

// Group 1 of the per-reaction form: for each reaction, the concentrations by its own basis.
void ReactionConcentrations(Walk& w, const ReactionBases& m);

// ---- Arrhenius terms ----
// Temperatures are in degrees Celsius made absolute (tk, tok), the activation energy is scaled by
// 1e6 before it is divided by the gas constant.

// The exponent of the Arrhenius term referred to the reference temperature tok.
template <class E, class G, class Tk, class Tok>
auto ReferredArrheniusExponent(E& energy, G& gasConstant, const Tk& tk, const Tok& tok) {
    return -(((1000000.0 * energy) / gasConstant) * ((1 / tk) - (1 / tok)));
}

// The exponent of the plain Arrhenius term.
template <class E, class G, class Tk>
auto ArrheniusExponent(E& energy, G& gasConstant, const Tk& tk) {
    return -((1000000.0 * energy) / (gasConstant * tk));
}

// ---- component rates and duty ----

// What the rates of the reactions become: the component rates "RATE"(c) and the duty "QTOT" from
// the heats "QH"(r).
struct RateTotals {
    EQL_INTEGERSET& REACTIONS;
    EQL_COMPONENTLISTNAME& components;
    EQL_ARRAY_S<EQL_FLOW_MOL_, EQL_FLOW_MOL_>& RATE;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL>& QH;
    EQL_ENTHFLOW& QTOT;

    template <class M>
    static RateTotals Of(M& m) {
        return {.REACTIONS = m.REACTIONS, .components = *m.ComponentList(), .RATE = m.RATE, .QH = m.QH, .QTOT = m.QTOT};
    }
};

// "RATE"(c) = sigma(r in "REACTIONS": term(c, r)), one equation per component; term(c, r) is the
// product of the reaction rate and the coefficient in the order the model writes it.
template <class Term>
void ComponentRates(Walk& w, const RateTotals& m, const char* name, const Term& term) {
    for (const char* c : Each(m.components)) w.Equation(name, m.RATE(c), Sigma(m.REACTIONS, [&, c](int r) { return term(c, r); }));
}

// "QTOT" = sigma(r in "REACTIONS": "QH"(r) * rate(r)).
template <class Rate>
void Duty(Walk& w, const RateTotals& m, const char* name, const Rate& rate) {
    w.Equation(name, m.QTOT, Sigma(m.REACTIONS, [&](int r) { return m.QH(r) * rate(r); }));
}

// ---- assignments ----

// The component list's option "KBASE" as an integer.
int EnthalpyBasis(EQL_COMPONENTLISTNAME& components);

// Visits every element of a per-reaction array, reactions from 1 upwards.
template <class A>
auto PerReaction(EQL_INTEGERSET& reactions, A& array) {
    return [&reactions, &array](auto&& f) {
        for (int r : Each(reactions)) f(array(r));
    };
}

// Visits every element of a (component, reaction) array, components outermost.
template <class A>
auto PerComponentAndReaction(EQL_COMPONENTLISTNAME& components, EQL_INTEGERSET& reactions, A& array) {
    return [&components, &reactions, &array](auto&& f) {
        for (const char* c : Each(components))
            for (int r : Each(reactions)) f(array(c, r));
    };
}

// The statements of FixAt.
struct FixStatements {
    int fix;    // each variable fixed
    int value;  // each given the value
};

// Fixes every variable that `each` visits, then gives each `value`.
template <class Each, class V>
void FixAt(const Assignments& assign, const Each& each, V value, FixStatements statements) {
    each([&](EQL_Variable& x) { assign(x.SPEC(), EQL_SpecType_Fixed, statements.fix); });
    each([&](EQL_Variable& x) { assign(x, value, statements.value); });
}

// The statements of AssignRateConstants, in their order.
struct RateConstantStatements {
    int referenceTerm;                    // every "TOTERM" "No"
    int userHeat;                         // every "USERHOR" "No"
    int tolerance;                        // "RTOL"
    int activationEnergies;               // every "ACT_ENERGY" fixed
    int preExponentials;                  // every "PRE_EXP" fixed
    FixStatements coefficients;           // every "COEF" fixed at 0
    FixStatements temperatureExponents;   // every "TEMP_EXP" fixed at 0
    FixStatements referenceTemperatures;  // every "TO" fixed at 0
    int upper;                            // every "TO" below "T_MAX"
    int lower;                            // and above "T_MIN"
};

// The per-reaction constants of the power-law and LHHW models (KESTREL_RATE_LAW_CONSTANTS): no
// reference temperature and no heat of reaction of the user's; the kinetic constants the user's,
// fixed at their given values; the coefficients, temperature exponents and reference temperatures
// fixed at 0, the reference temperatures within the flowsheet's limits.
template <class M>
void AssignRateConstants(const Assignments& assign, M& m, const RateConstantStatements& n) {
    for (int r : Each(m.REACTIONS)) assign(m.TOTERM(r), "No", n.referenceTerm);
    for (int r : Each(m.REACTIONS)) assign(m.USERHOR(r), "No", n.userHeat);
    assign(m.RTOL, 1e-09, n.tolerance);
    for (int r : Each(m.REACTIONS)) assign(m.ACT_ENERGY(r).SPEC(), EQL_SpecType_Fixed, n.activationEnergies);
    for (int r : Each(m.REACTIONS)) assign(m.PRE_EXP(r).SPEC(), EQL_SpecType_Fixed, n.preExponentials);
    FixAt(assign, PerComponentAndReaction(*m.ComponentList(), m.REACTIONS, m.COEF), 0, n.coefficients);
    FixAt(assign, PerReaction(m.REACTIONS, m.TEMP_EXP), 0, n.temperatureExponents);
    FixAt(assign, PerReaction(m.REACTIONS, m.TO), 0, n.referenceTemperatures);
    for (int r : Each(m.REACTIONS)) assign(m.TO(r).UPPER(), (*m.T_MAX).Real(), n.upper);
    for (int r : Each(m.REACTIONS)) assign(m.TO(r).LOWER(), (*m.T_MIN).Real(), n.lower);
}

// ---- heat of reaction, per-reaction form ----

// What the heat-of-reaction block reads and writes: the links "T_STD" and "P_STD", "KBASE", per
// reaction "RPHASE"(r), "USERHOR"(r), "QHR"(r), "QH"(r) and "QPROP"(r), "COEF"(c, r), and the
// component enthalpies "HL"(c) and "HV"(c).
struct HeatsOfReaction {
    EQL_REALPARAMETER& T_STD;
    EQL_REALPARAMETER& P_STD;
    EQL_INTEGERSET& REACTIONS;
    EQL_COMPONENTLISTNAME& components;
    EQL_INTEGERPARAMETER& KBASE;
    EQL_ARRAY_I<EQL_RPHASEVAL, EQL_RPHASEVAL>& RPHASE;
    EQL_ARRAY_I<EQL_YESNO, EQL_YESNO>& USERHOR;
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE>& COEF;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL>& QHR;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL>& QH;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL>& QPROP;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL>& HL;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL>& HV;

    template <class M>
    static HeatsOfReaction Of(M& m) {
        return {.T_STD = *m.T_STD,
                .P_STD = *m.P_STD,
                .REACTIONS = m.REACTIONS,
                .components = *m.ComponentList(),
                .KBASE = m.KBASE,
                .RPHASE = m.RPHASE,
                .USERHOR = m.USERHOR,
                .COEF = m.COEF,
                .QHR = m.QHR,
                .QH = m.QH,
                .QPROP = m.QPROP,
                .HL = m.HL,
                .HV = m.HV};
    }
};

// Whether the rate constant of reaction r is referred to its reference temperature "TO"(r)
// ("TOTERM"(r)), read once per reaction.
template <class M>
YesNo ReferenceTemperatureTerm(M& m, int r) {
    return ChooseYesNo(m.TOTERM(r));
}

// What the heat-of-reaction block reads of reaction r's options, once per reaction.
struct ReactionHeatOptions {
    ReactionPhase phase;  // "RPHASE"(r)
    YesNo byUser;         // "USERHOR"(r): the user gives the heat of reaction

    static ReactionHeatOptions Of(const HeatsOfReaction& m, int r);
};

// The statements of AssignHeatOfReactionStart.
struct HeatStartStatements {
    int fix;    // every "QHR" fixed
    int value;  // every "QHR" 0
    int basis;  // "KBASE" from the component list
};

// "QHR" fixed at 0, then "KBASE" from the component list.
void AssignHeatOfReactionStart(const Assignments& assign, const HeatsOfReaction& m, HeatStartStatements statements);

// The statements of AssignHeatOfReactionFinish.
struct HeatFinishStatements {
    int freed;  // "QHR" of a reaction whose heat the user does not give, freed
    int kept;   // "QHR" of any other reaction, fixed
    int free;   // every "QH" freed
};

// With enthalpies from the property system ("KBASE" 1), a heat of reaction the user does not give is
// freed and any other stays fixed; "QH" is free in every case.
void AssignHeatOfReactionFinish(const Assignments& assign, const HeatsOfReaction& m, HeatFinishStatements statements);

struct HeatOfReactionNames {
    const char* liquidEnthalpies;  // the enthalpy call for "HL"
    int liquidSite;                // its call-site identifier
    const char* vapourEnthalpies;  // the enthalpy call for "HV"
    int vapourSite;
    const char* vapourReaction;  // "QPROP" from "HV"
    const char* liquidReaction;  // "QPROP" from "HL"
    const char* notByUser;       // "QH" = 0
    const char* fromProperties;  // "QHR" = "QPROP" + "QH"
    const char* byUser;          // "QHR" = "QH", without property enthalpies
};

// The heat-of-reaction statement (one group). With "KBASE" 1 the heat of reaction of a reaction not
// given by the user is the stoichiometric sum of the component enthalpies of its phase ("QH" then
// 0); one given by the user stays as given and "QH" takes the difference. Otherwise "QH" is the
// user's "QHR".
void HeatOfReaction(Walk& w, const HeatsOfReaction& m, const HeatOfReactionNames& names);

// ---- what the rates of the power-law and LHHW models become ----

struct RateOutcomeNames {
    const char* componentRates;
    HeatOfReactionNames heats;
    const char* duty;
};

// Group 3 the component rates, term(c, r) the product of reaction r's rate and its coefficient in
// the order the model writes it; group 4 the heats of reaction; group 5 the duty from the heats and
// rate(r), the rate of reaction r.
template <class M, class Term, class Rate>
void RateOutcomes(Walk& w, M& m, const Term& term, const Rate& rate, const RateOutcomeNames& n) {
    const RateTotals totals = RateTotals::Of(m);
    w.Group(3);
    ComponentRates(w, totals, n.componentRates, term);
    w.Group(4);
    HeatOfReaction(w, HeatsOfReaction::Of(m), n.heats);
    w.Group(5);
    Duty(w, totals, n.duty, rate);
}

}  // namespace kestrel::kinetics
