// The assignments that both free-radical moment mechanisms (frmech.cpp, frmech2.cpp) make alike:
// statements 13 to 28, the polymer, the segments and the attributes the component list selects, the
// scales of the selected attributes and two constants of the equations; and the sequence of their
// starting values and scales, each mechanism giving the statements of its own
// (MechanismStartStatements).
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"

namespace kestrel::polymer {

// Statements 13 to 17: the polymer, the segments and the selected attributes from the options of the
// model's component list, and the selected attributes this mechanism computes.
template <class M>
void MechanismSelections(const Assignments& assign, M& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), 13);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 14);
    assign(m.POLYATTSEL, options("POLY-ATT").v(), 15);
    const auto selectedOf = [&m](EQL_STRINGSET& carried) {
        EQL_StrSetValue both(m.POLYATTSEL.Contents());
        both *= carried.Contents();
        return both;
    };
    assign(m.ATTS, selectedOf(*m.ATTSET), 16);
    assign(m.SEGATTS, selectedOf(*m.SEGATTSET), 17);
}

// An attribute's scale: the element of "POLSCALES" and the global it copies.
template <class M>
struct AttributeScale {
    const char* attribute;
    EQL_Global<EQL_REALPARAMETER> M::*global;
    int statement;
};

// Statements 18 to 26. "POLSCALES" has an element per selected attribute only: the scale of an
// attribute the component list does not select is left out, never made.
template <class M>
void SelectedAttributeScales(const Assignments& assign, M& m) {
    static constexpr AttributeScale<M> kScales[] = {
        {"ZMOM", &M::ZMOM_SCALE, 18},     {"SFLOW", &M::SFLOW_SCALE, 19},   {"SMOM", &M::SMOM_SCALE, 20},
        {"TMOM", &M::TMOM_SCALE, 21},     {"LCB", &M::LCB_SCALE, 22},       {"SCB", &M::SCB_SCALE, 23},
        {"LSFLOW", &M::LSFLOW_SCALE, 24}, {"LEFLOW", &M::LEFLOW_SCALE, 25}, {"LSMOM", &M::LSMOM_SCALE, 26},
    };
    for (const auto& s : kScales)
        if (In(s.attribute, m.POLYATTSEL.Contents())) assign(m.POLSCALES(s.attribute), (*(m.*s.global)).Real(), s.statement);
}

struct StartStatements {
    int value;  // the starting value of every element
    int scale;  // then, with the same constant, the scale of every element
};

// Every element of `array`, which is sized over the loops of its statements, at `value`, then its
// scale at the same constant.
template <class Array>
void StartAndScale(const Assignments& assign, Array& array, double value, const StartStatements& n) {
    for (int i = 0; i < array.ElementCount(); ++i) assign(static_cast<EQL_VarParam&>(*array.ElementAt(i)), value, n.value);
    for (int i = 0; i < array.ElementCount(); ++i) assign(static_cast<EQL_REALVARIABLE&>(*array.ElementAt(i)).SCALE(), value, n.scale);
}

// Statements 13 to 28: the selections and the scales of the selected attributes, then the threshold
// of the co-initiation exponents and the offset inside powers and roots.
template <class M>
void MechanismSettings(const Assignments& assign, M& m) {
    MechanismSelections(assign, m);
    SelectedAttributeScales(assign, m);
    assign(m.RMIN, 1.0e-5, 27);
    assign(m.EPS, 1.0e-30, 28);
}

// A scalar variable at `value`, then its scale.
template <class Variable>
void ScalarStart(const Assignments& assign, Variable& v, double value, const StartStatements& n) {
    assign(v, value, n.value);
    assign(v.SCALE(), value, n.scale);
}

// The statements of a mechanism's starting values, by the member each one starts, in the order
// they are made.
struct MechanismStartStatements {
    int F;     // the upper bound 10 of every monomer fraction
    int K_ID;  // every decomposition constant at 10
    StartStatements K_SI, K_CI, K_CP, K_CTM, K_TC, K_TD, K_CTA, K_CX, K_CTP, K_CTS, K_BS, K_SCB;  // the rate constants
    StartStatements MU0, MU0_, MU1, SMU1, LAM2, LAM3, CONR, RPOLY;                                // the moments and the radicals
    StartStatements ALPHA, A, SMU0, TAU, BETA;                                                    // the distribution ratios
};

// The bound of the monomer fractions, the starting values and scales of the rate constants, the
// moments, the radicals and the distribution ratios of the mechanism `m`, as the statements `n`.
template <class M>
void MechanismStarts(const Assignments& assign, M& m, const MechanismStartStatements& n) {
    auto& fr = *m.FR;
    for (const char* c : expr::Each(fr.MONSET)) assign(m.F(c).UPPER(), 10, n.F);
    for (const char* i : expr::Each(fr.IDSET))
        for (const char* j : expr::Each(fr.INISET)) assign(m.K_ID(i, j), 10, n.K_ID);
    StartAndScale(assign, m.K_SI, 1.0e-6, n.K_SI);
    StartAndScale(assign, m.K_CI, 1.0e6, n.K_CI);
    StartAndScale(assign, m.K_CP, 1.0e6, n.K_CP);
    StartAndScale(assign, m.K_CTM, 1000.0, n.K_CTM);
    StartAndScale(assign, m.K_TC, 1.0e10, n.K_TC);
    StartAndScale(assign, m.K_TD, 1.0e10, n.K_TD);
    StartAndScale(assign, m.K_CTA, 1000.0, n.K_CTA);
    StartAndScale(assign, m.K_CX, 1000.0, n.K_CX);
    StartAndScale(assign, m.K_CTP, 1000.0, n.K_CTP);
    StartAndScale(assign, m.K_CTS, 1000.0, n.K_CTS);
    StartAndScale(assign, m.K_BS, 1.0e6, n.K_BS);
    StartAndScale(assign, m.K_SCB, 1.0e6, n.K_SCB);
    StartAndScale(assign, m.MU0, 1.0e-9, n.MU0);
    StartAndScale(assign, m.MU0_, 1.0e-9, n.MU0_);
    StartAndScale(assign, m.MU1, 0.001, n.MU1);
    ScalarStart(assign, m.SMU1, 0.001, n.SMU1);
    ScalarStart(assign, m.LAM2, 1000.0, n.LAM2);
    ScalarStart(assign, m.LAM3, 1.0e6, n.LAM3);
    ScalarStart(assign, m.CONR, 1.0e-12, n.CONR);
    ScalarStart(assign, m.RPOLY, 1.0e6, n.RPOLY);
    StartAndScale(assign, m.ALPHA, 1.0e6, n.ALPHA);
    ScalarStart(assign, m.A, 1.0e12, n.A);
    ScalarStart(assign, m.SMU0, 1.0e-9, n.SMU0);
    ScalarStart(assign, *m.TAU, 1.0e-4, n.TAU);
    ScalarStart(assign, *m.BETA, 1.0e-4, n.BETA);
}

}  // namespace kestrel::polymer
