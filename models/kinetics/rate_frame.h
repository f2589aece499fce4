// What the built-in reaction-rate submodels share: the six concentration bases (one basis for the
// whole model, or one per reaction), component rates and duty from the reaction rates, and the
// heat-of-reaction block of the per-reaction form with its component enthalpies at standard
// conditions.
//
// A rate submodel has no ports: its holder ties the inputs (temperature, pressure, composition,
// densities, molar weights, volume) to its own state with equations of its own and reads the
// component rates "RATE" and the duty "QTOT".
#pragma once

#include "frame/model/protocol.h"
#include "procedures/properties.h"

// ---- member runs ----
// The rows of the member tables that the power-law and LHHW models have alike, in order.

// The unit conversions, limits and standard conditions both link.
#define KESTREL_RATE_LAW_GLOBALS(ROW)             \
    ROW(GLOBAL, BAR_TO_N_M2, EQL_REALPARAMETER)   \
    ROW(GLOBAL, C_TO_K, EQL_REALPARAMETER)        \
    ROW(GLOBAL, HR_TO_S, EQL_REALPARAMETER)       \
    ROW(GLOBAL, KMOLE_TO_MOLE, EQL_REALPARAMETER) \
    ROW(GLOBAL, P_STD, EQL_REALPARAMETER)         \
    ROW(GLOBAL, R, EQL_REALPARAMETER)             \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER)         \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER)         \
    ROW(GLOBAL, T_STD, EQL_REALPARAMETER)         \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER)

// Per reaction: phase, reference-temperature switch, user heat of reaction, the tolerance, the
// Arrhenius constants ("PRE_EXP" described as PRE_EXP_TEXT), stoichiometry, temperature exponent and
// reference temperature.
#define KESTREL_RATE_LAW_CONSTANTS(ROW, PRE_EXP_TEXT)                                     \
    ROW(ARRAY, RPHASE, I, EQL_RPHASEVAL, "Reaction phase", REACTIONS)                     \
    ROW(ARRAY, TOTERM, I, EQL_YESNO, "Reference temperature switch", REACTIONS)           \
    ROW(ARRAY, USERHOR, I, EQL_YESNO, "Heat of reaction defined by user", REACTIONS)      \
    ROW(MEMBER, RTOL, EQL_REALPARAMETER, nullptr)                                         \
    ROW(ARRAY, ACT_ENERGY, I, EQL_ENERGY_ACT, "Activation energy", REACTIONS)             \
    ROW(ARRAY, PRE_EXP, I, EQL_NOTYPE, PRE_EXP_TEXT, REACTIONS)                           \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Stoichiometric coefficient", COMPONENTS, REACTIONS) \
    ROW(ARRAY, TEMP_EXP, I, EQL_CONSTANT, "Temperature exponent", REACTIONS)              \
    ROW(ARRAY, TO, I, EQL_TEMPERATURE, "Reference temperature", REACTIONS)

// The composition per reaction, pressure and temperature.
#define KESTREL_RATE_LAW_STATE(ROW)                                     \
    ROW(ARRAY, Z, SI, EQL_MOLEFRACTION, nullptr, COMPONENTS, REACTIONS) \
    ROW(MEMBER, P, EQL_PRESSURE, nullptr)                               \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr)

// Molar weights, the heat-of-reaction block, the enthalpy basis and the component enthalpies.
#define KESTREL_RATE_LAW_HEATS(ROW)                                 \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS)          \
    ROW(ARRAY, MW, I, EQL_MOLWEIGHT, nullptr, REACTIONS)            \
    ROW(ARRAY, QH, I, EQL_ENTH_MOL, nullptr, REACTIONS)             \
    ROW(ARRAY, QHR, I, EQL_ENTH_MOL, "Heat of reaction", REACTIONS) \
    ROW(ARRAY, QPROP, I, EQL_ENTH_MOL, nullptr, REACTIONS)          \
    ROW(MEMBER, QTOT, EQL_ENTHFLOW, "Duty from heats of reaction")  \
    ROW(MEMBER, KBASE, EQL_INTEGERPARAMETER, nullptr)               \
    ROW(ARRAY, HL, S, EQL_ENTH_MOL, nullptr, COMPONENTS)            \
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

// The concentration equations of one basis, one per component of `components`: "EQL_Eqn1" (mole
// fraction) to "EQL_Eqn6" (mass concentration), named after the basis. `s` gives the operands of
// one family: Conc(c), Z(c), MWC(c) (component molar weight), MW() (mean molar weight), RHO(),
// P(), PressureFactor() (bar to N/m2), MolalityNumerator(c), and Water(), the name of the water
// component.
template <class Operands>
void ConcentrationEquations(Walk& w, Basis basis, EQL_COMPONENTLISTNAME& components, const Operands& s) {
    if (basis == Basis::None) return;
    for (const char* c : Each(components)) {
        switch (basis) {
            case Basis::MoleFraction: w.Equation("EQL_Eqn1", s.Conc(c), s.Z(c)); break;
            case Basis::MassFraction: w.Equation("EQL_Eqn2", s.Conc(c), (s.Z(c) * s.MWC(c)) / s.MW()); break;
            case Basis::Molarity: w.Equation("EQL_Eqn3", s.Conc(c), s.Z(c) * s.RHO()); break;
            case Basis::Molality:
                w.Equation("EQL_Eqn4", s.Conc(c), s.MolalityNumerator(c) / (s.Z(s.Water()) * s.MWC(s.Water())));
                break;
            case Basis::PartialPressure: w.Equation("EQL_Eqn5", s.Conc(c), (s.Z(c) * s.P()) * s.PressureFactor()); break;
            case Basis::MassConcentration: w.Equation("EQL_Eqn6", s.Conc(c), (s.Z(c) * s.RHO()) * s.MWC(c)); break;
            case Basis::None: break;
        }
    }
}

// The operands of the per-reaction form for reaction r: "Z"(c, r), "MWS"(c), "MW"(r), "RHO"(r),
// and "KMOLE_TO_MOLE" for molality per kg of water.
template <class M>
class ReactionBasisOperands {
public:
    ReactionBasisOperands(M& m, int r) : m_(m), r_(r) {}
    auto& Conc(const char* c) const { return m_.CONC(c, r_); }
    auto& Z(const char* c) const { return m_.Z(c, r_); }
    auto& MWC(const char* c) const { return m_.MWS(c); }
    auto& MW() const { return m_.MW(r_); }
    auto& RHO() const { return m_.RHO(r_); }
    auto& P() const { return m_.P; }
    auto& PressureFactor() const { return *m_.BAR_TO_N_M2; }
    auto MolalityNumerator(const char* c) const { return m_.Z(c, r_) * *m_.KMOLE_TO_MOLE; }
    const char* Water() const { return (*m_.WATERID).String(); }

private:
    M& m_;
    int r_;
};

// Group 1 of the per-reaction form: for each reaction, the concentrations by its own basis.
template <class M>
void ReactionConcentrations(Walk& w, M& m) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    for (int r : Each(m.REACTIONS)) {
        const Basis basis = ChooseBasis(m.CBASIS(r).String(), components.Contents(), (*m.WATERID).String());
        ConcentrationEquations(w, basis, components, ReactionBasisOperands<M>(m, r));
    }
}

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

// "RATE"(c) = sigma(r in "REACTIONS": term(c, r)), one equation per component; term(c, r) is the
// product of the reaction rate and the coefficient in the order the model writes it.
template <class M, class Term>
void ComponentRates(Walk& w, M& m, const char* name, const Term& term) {
    for (const char* c : Each(*m.ComponentList())) w.Equation(name, m.RATE(c), Sigma(m.REACTIONS, [&, c](int r) { return term(c, r); }));
}

// "QTOT" = sigma(r in "REACTIONS": "QH"(r) * rate(r)).
template <class M, class Rate>
void Duty(Walk& w, M& m, const char* name, const Rate& rate) {
    w.Equation(name, m.QTOT, Sigma(m.REACTIONS, [&](int r) { return m.QH(r) * rate(r); }));
}

// ---- assignments ----

// The component list's option "KBASE" as an integer.
int EnthalpyBasis(EQL_COMPONENTLISTNAME& components);

// Visits every element of a per-reaction array, reactions from 1 upwards.
template <class M, class A>
auto PerReaction(M& m, A& array) {
    return [&m, &array](auto&& f) {
        for (int r : Each(m.REACTIONS)) f(array(r));
    };
}

// Visits every element of a (component, reaction) array, components outermost.
template <class M, class A>
auto PerComponentAndReaction(M& m, A& array) {
    return [&m, &array](auto&& f) {
        for (const char* c : Each(*m.ComponentList()))
            for (int r : Each(m.REACTIONS)) f(array(c, r));
    };
}

// Fixes every variable that `each` visits (statement n), then gives each `value` (statement n + 1).
template <class Each, class V>
void FixAt(const Assignments& assign, const Each& each, V value, int n) {
    each([&](EQL_Variable& x) { assign(x.SPEC(), EQL_SpecType_Fixed, n); });
    each([&](EQL_Variable& x) { assign(x, value, n + 1); });
}

// ---- heat of reaction, per-reaction form ----
// Members: "KBASE", "USERHOR"(r), "RPHASE"(r), "QHR"(r), "QH"(r), "QPROP"(r), "HL"(c), "HV"(c),
// "COEF"(c, r) and the links "T_STD" and "P_STD".

// "QHR" fixed at 0 (statements n and n + 1), then "KBASE" from the component list (n + 2).
template <class M>
void AssignHeatOfReactionStart(const Assignments& assign, M& m, int n) {
    FixAt(assign, PerReaction(m, m.QHR), 0, n);
    assign(m.KBASE, EnthalpyBasis(*m.ComponentList()), n + 2);
}

// With enthalpies from the property system ("KBASE" 1), a heat of reaction the user does not give is
// freed (statement n) and any other stays fixed (n + 1); "QH" is free in every case (n + 2).
template <class M>
void AssignHeatOfReactionFinish(const Assignments& assign, M& m, int n) {
    if (m.KBASE.Integer() == 1) {
        for (int r : Each(m.REACTIONS)) {
            if (ZQValue::CompareCI("No", m.USERHOR(r).String()) == 0) {
                assign(m.QHR(r).SPEC(), EQL_SpecType_Free, n);
            } else {
                assign(m.QHR(r).SPEC(), EQL_SpecType_Fixed, n + 1);
            }
        }
    }
    for (int r : Each(m.REACTIONS)) assign(m.QH(r).SPEC(), EQL_SpecType_Free, n + 2);
}

struct HeatOfReactionNames {
    const char* liquidEnthalpies;  // the enthalpy call for "HL"
    int liquidSite;                // its call-site identifier
    const char* vapourEnthalpies;  // the enthalpy call for "HV"
    int vapourSite;
    const char* vapourReaction;    // "QPROP" from "HV"
    const char* liquidReaction;    // "QPROP" from "HL"
    const char* notByUser;         // "QH" = 0
    const char* fromProperties;    // "QHR" = "QPROP" + "QH"
    const char* byUser;            // "QHR" = "QH", without property enthalpies
};

// The component molar enthalpies of one phase (0 liquid, 1 vapour) at "T_STD" and "P_STD", one
// equation per component.
template <class M, class H>
void ComponentEnthalpies(Walk& w, M& m, const char* name, int site, int phase, H& enthalpies) {
    EQL_COMPONENTLISTNAME* components = m.ComponentList();
    w.Call<EQLProc_PENTH_MOLAR>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(*m.T_STD);
            b.Argument(*m.P_STD);
            b.Argument(phase);
            b.Argument();
            b.SetDimensionSize(Size(components->Contents()));
            for (const char* c : Each(*components)) b.Element(enthalpies(c));
        },
        0, components);
}

// The heat-of-reaction statement (one group). With "KBASE" 1 the heat of reaction of a reaction not
// given by the user is the stoichiometric sum of the component enthalpies of its phase ("QH" then
// 0); one given by the user stays as given and "QH" takes the difference. Otherwise "QH" is the
// user's "QHR".
template <class M>
void HeatOfReaction(Walk& w, M& m, const HeatOfReactionNames& names) {
    if (m.KBASE.Integer() != 1) {
        for (int r : Each(m.REACTIONS)) w.Equation(names.byUser, m.QHR(r), m.QH(r));
        return;
    }
    ComponentEnthalpies(w, m, names.liquidEnthalpies, names.liquidSite, 0, m.HL);
    ComponentEnthalpies(w, m, names.vapourEnthalpies, names.vapourSite, 1, m.HV);
    for (int r : Each(m.REACTIONS)) {
        const bool vapour = ZQValue::CompareCI("V", m.RPHASE(r).String()) == 0;
        auto& h = vapour ? m.HV : m.HL;
        w.Equation(vapour ? names.vapourReaction : names.liquidReaction, m.QPROP(r),
                   Sigma(*m.ComponentList(), [&, r](const char* c) { return h(c) * m.COEF(c, r); }));
        if (ZQValue::CompareCI("No", m.USERHOR(r).String()) == 0) w.Equation(names.notByUser, m.QH(r));
    }
    for (int r : Each(m.REACTIONS)) w.Equation(names.fromProperties, m.QHR(r), m.QPROP(r) + m.QH(r));
}

}  // namespace kestrel::kinetics
