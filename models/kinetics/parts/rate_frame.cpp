/*
 * Holds the parts that rate submodels share: choosing a concentration basis, writing
 * concentrations per reaction, and relating the heats of reaction to component enthalpies. For the
 * heats, the start call fixes QHR and reads KBASE, the finish call then sets which variables are
 * free, and HeatOfReaction writes the matching equations. Those last two must take the same
 * branches on KBASE and USERHOR, or the number of equations no longer fits the number of free
 * variables.
 */
#include "models/kinetics/parts/rate_frame.h"

namespace kestrel::kinetics {

namespace {

// The operands of the per-reaction form for reaction r.
class ReactionBasisOperands {
public:
    ReactionBasisOperands(const ReactionBases& m, int r) : m_(m), r_(r) {}
    auto& Conc(const char* c) const { return m_.CONC(c, r_); }
    auto& Z(const char* c) const { return m_.Z(c, r_); }
    // Molecular weights depend on the component alone, so r_ is not used here, nor for the
    // pressure.
    auto& MWC(const char* c) const { return m_.MWS(c); }
    auto& MW() const { return m_.MW(r_); }
    auto& RHO() const { return m_.RHO(r_); }
    auto& P() const { return m_.P; }
    auto& PressureFactor() const { return m_.BAR_TO_N_M2; }
    auto MolalityNumerator(const char* c) const { return m_.Z(c, r_) * m_.KMOLE_TO_MOLE; }
    const char* Water() const { return m_.WATERID.String(); }

private:
    // Held by reference, so the bases must outlive this object.
    const ReactionBases& m_;
    int r_;
};

// The component molar enthalpies of one phase (0 liquid, 1 vapour) at "T_STD" and "P_STD", one
// equation per component.
void ComponentEnthalpies(Walk& w, const HeatsOfReaction& m, const char* name, int site, int phase,
                         EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL>& enthalpies) {
    w.Call<EQLProc_PENTH_MOLAR>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(m.T_STD);
            b.Argument(m.P_STD);
            b.Argument(phase);
            b.Argument();
            // The size is taken from the same component list that the loop below runs over, so it
            // matches the number of elements passed.
            b.SetDimensionSize(Size(m.components.Contents()));
            for (const char* c : Each(m.components)) b.Element(enthalpies(c));
        },
        0, &m.components);
}

}  // namespace

Basis ChooseBasis(const char* option, const ZQValue& components, const char* water) {
    static constexpr OptionText<Basis> kBases[] = {{"Mole fraction", Basis::MoleFraction},
                                                   {"Mass fraction", Basis::MassFraction},
                                                   {"Molarity", Basis::Molarity},
                                                   {"Molality", Basis::Molality},
                                                   {"Partial pressure", Basis::PartialPressure},
                                                   {"Mass concentration", Basis::MassConcentration}};
    // The option is compared with these texts, with Basis::None given as the fallback.
    const Basis basis = Choose(option, kBases, Basis::None);
    // Molality divides by the water of the mixture: without a water component it is no basis.
    if (basis == Basis::Molality && !(water != nullptr && In(water, components))) return Basis::None;
    return basis;
}

Basis ReactionBasis(const ReactionBases& m, int r) {
    return ChooseBasis(m.CBASIS(r).String(), m.components.Contents(), m.WATERID.String());
}

void ReactionConcentrations(Walk& w, const ReactionBases& m) {
    // The basis is chosen anew for each reaction, so reactions in one model may differ in it.
    for (int r : Each(m.REACTIONS)) ConcentrationEquations(w, ReactionBasis(m, r), m.components, ReactionBasisOperands(m, r));
}

int EnthalpyBasis(EQL_COMPONENTLISTNAME& components) {
    EQL_ComponentListOptionArray options(components);
    return IntegerOf(options("KBASE").v());
}

void AssignHeatOfReactionStart(const Assignments& assign, const HeatsOfReaction& m, HeatStartStatements statements) {
    FixAt(assign, PerReaction(m.REACTIONS, m.QHR), 0, {.fix = statements.fix, .value = statements.value});
    // KBASE is copied from the component list's options into the model, where the finish call and
    // HeatOfReaction test it.
    assign(m.KBASE, EnthalpyBasis(m.components), statements.basis);
}

void AssignHeatOfReactionFinish(const Assignments& assign, const HeatsOfReaction& m, HeatFinishStatements statements) {
    // For any other KBASE, QHR stays fixed as the start call left it.
    if (m.KBASE.Integer() == 1) {
        for (int r : Each(m.REACTIONS)) {
            switch (ChooseYesNo(m.USERHOR(r))) {
                // Freed because HeatOfReaction holds QH at zero for this answer, which leaves QHR
                // to follow from QPROP.
                case YesNo::No: assign(m.QHR(r).SPEC(), EQL_SpecType_Free, statements.freed); break;
                case YesNo::Yes:
                case YesNo::Other: assign(m.QHR(r).SPEC(), EQL_SpecType_Fixed, statements.kept); break;  // any answer but "No"
            }
        }
    }
    // QH is free in each case, since an equation always determines it.
    for (int r : Each(m.REACTIONS)) assign(m.QH(r).SPEC(), EQL_SpecType_Free, statements.free);
}

ReactionHeatOptions ReactionHeatOptions::Of(const HeatsOfReaction& m, int r) {
    return {.phase = ChooseReactionPhase(m.RPHASE(r)), .byUser = ChooseYesNo(m.USERHOR(r))};
}

void HeatOfReaction(Walk& w, const HeatsOfReaction& m, const HeatOfReactionNames& names) {
    // On this path the heat given in QHR is used whole as QH, and no equations are written for HL,
    // HV or QPROP.
    if (m.KBASE.Integer() != 1) {
        for (int r : Each(m.REACTIONS)) w.Equation(names.byUser, m.QHR(r), m.QH(r));
        return;
    }
    // Both phases are calculated whatever the reactions ask for, because RPHASE is chosen per
    // reaction further down.
    ComponentEnthalpies(w, m, names.liquidEnthalpies, names.liquidSite, 0, m.HL);
    ComponentEnthalpies(w, m, names.vapourEnthalpies, names.vapourSite, 1, m.HV);
    for (int r : Each(m.REACTIONS)) {
        auto fromEnthalpies = [&, r](const char* name, EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL>& h) {
            // Products count positive and reactants negative: with coefficients -1 and 2 and
            // enthalpies 10 and 4, QPROP is -10 + 8 = -2.
            w.Equation(name, m.QPROP(r), Sigma(m.components, [&, r](const char* c) { return h(c) * m.COEF(c, r); }));
        };
        const ReactionHeatOptions o = ReactionHeatOptions::Of(m, r);
        switch (o.phase) {
            case ReactionPhase::Vapour: fromEnthalpies(names.vapourReaction, m.HV); break;
            case ReactionPhase::Liquid:
            case ReactionPhase::Liquid1:
            case ReactionPhase::Liquid2:
            case ReactionPhase::Other: fromEnthalpies(names.liquidReaction, m.HL); break;  // any phase but "V" is a liquid
        }
        switch (o.byUser) {
            // Closes the system for the QHR freed in the finish call: with QH at zero, QHR equals
            // QPROP.
            case YesNo::No: w.Equation(names.notByUser, m.QH(r)); break;
            case YesNo::Yes:
            case YesNo::Other: break;  // given by the user: "QH" takes the difference
        }
    }
    // Written for both answers. With a given QHR of -50 and a QPROP of -45 it yields QH = -5, and
    // with QH held at zero it yields QHR instead.
    for (int r : Each(m.REACTIONS)) w.Equation(names.fromProperties, m.QHR(r), m.QPROP(r) + m.QH(r));
}

}  // namespace kestrel::kinetics
