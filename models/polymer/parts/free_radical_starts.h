// The assignments that both free-radical moment mechanisms (frmech.cpp, frmech2.cpp) make alike:
// statements 13 to 26, the polymer, the segments and the attributes the component list selects and
// the scales of the selected attributes; and the helpers of their starting values and scales.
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

// A scalar variable at `value`, then its scale.
template <class Variable>
void ScalarStart(const Assignments& assign, Variable& v, double value, const StartStatements& n) {
    assign(v, value, n.value);
    assign(v.SCALE(), value, n.scale);
}

}  // namespace kestrel::polymer
