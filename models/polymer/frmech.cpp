// The free-radical mechanism: its assignment pass, the reading of its options, and the generated rest
// and exports. The equations are the walk of frmech_walk.h.
#include "models/polymer/frmech.h"

#include "frame/model/assignment_helpers.h"
#include "models/common/yes_no.h"

using kestrel::expr::Each;
using kestrel::polymer::FreeRadicalOptions;

namespace {

using M = EQL_FRMECH;

// An attribute's scale: the element of "POLSCALES" and the global it copies.
struct Scale {
    const char* attribute;
    EQL_Global<EQL_REALPARAMETER> M::*global;
    int statement;
};

const Scale kScales[] = {
    {"ZMOM", &M::ZMOM_SCALE, 18},     {"SFLOW", &M::SFLOW_SCALE, 19},   {"SMOM", &M::SMOM_SCALE, 20},
    {"TMOM", &M::TMOM_SCALE, 21},     {"LCB", &M::LCB_SCALE, 22},       {"SCB", &M::SCB_SCALE, 23},
    {"LSFLOW", &M::LSFLOW_SCALE, 24}, {"LEFLOW", &M::LEFLOW_SCALE, 25}, {"LSMOM", &M::LSMOM_SCALE, 26},
};

// Statements 13 to 17: the polymer, the segments and the selected attributes from the options of the
// model's component list, and the selected attributes this mechanism computes.
void Selections(const kestrel::Assignments& assign, M& m) {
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

struct StartStatements {
    int value;  // the starting value of every element
    int scale;  // then, with the same constant, the scale of every element
};

// Every element of `array`, which is sized over the loops of its statements, at `value`, then its
// scale at the same constant.
template <class Array>
void StartAndScale(const kestrel::Assignments& assign, Array& array, double value, const StartStatements& n) {
    for (int i = 0; i < array.ElementCount(); ++i) assign(static_cast<EQL_VarParam&>(*array.ElementAt(i)), value, n.value);
    for (int i = 0; i < array.ElementCount(); ++i) assign(static_cast<EQL_REALVARIABLE&>(*array.ElementAt(i)).SCALE(), value, n.scale);
}

// A scalar variable at `value`, then its scale.
template <class Variable>
void Scalar(const kestrel::Assignments& assign, Variable& v, double value, const StartStatements& n) {
    assign(v, value, n.value);
    assign(v.SCALE(), value, n.scale);
}

// Statements 30 to 81: the bound of the monomer fractions, the starting values and scales of the rate
// constants, the moments, the radicals and the distribution ratios.
void Starts(const kestrel::Assignments& assign, M& m) {
    EQL_FRGLOBAL& fr = *m.FR;
    for (const char* n : Each(fr.MONSET)) assign(m.F(n).UPPER(), 10, 30);
    for (const char* i : Each(fr.IDSET))
        for (const char* j : Each(fr.INISET)) assign(m.K_ID(i, j), 10, 31);
    StartAndScale(assign, m.K_SI, 1.0e-6, {.value = 32, .scale = 33});
    StartAndScale(assign, m.K_CI, 1.0e6, {.value = 34, .scale = 35});
    StartAndScale(assign, m.K_CP, 1.0e6, {.value = 36, .scale = 37});
    StartAndScale(assign, m.K_CTM, 1000.0, {.value = 38, .scale = 39});
    StartAndScale(assign, m.K_TC, 1.0e10, {.value = 40, .scale = 41});
    StartAndScale(assign, m.K_TD, 1.0e10, {.value = 42, .scale = 43});
    StartAndScale(assign, m.K_CTA, 1000.0, {.value = 44, .scale = 45});
    StartAndScale(assign, m.K_CX, 1000.0, {.value = 46, .scale = 47});
    StartAndScale(assign, m.K_CTP, 1000.0, {.value = 48, .scale = 49});
    StartAndScale(assign, m.K_CTS, 1000.0, {.value = 50, .scale = 51});
    StartAndScale(assign, m.K_BS, 1.0e6, {.value = 52, .scale = 53});
    StartAndScale(assign, m.K_SCB, 1.0e6, {.value = 54, .scale = 55});
    StartAndScale(assign, m.MU0, 1.0e-9, {.value = 56, .scale = 57});
    StartAndScale(assign, m.MU0_, 1.0e-9, {.value = 58, .scale = 59});
    StartAndScale(assign, m.MU1, 0.001, {.value = 60, .scale = 61});
    Scalar(assign, m.SMU1, 0.001, {.value = 62, .scale = 63});
    Scalar(assign, m.LAM2, 1000.0, {.value = 64, .scale = 65});
    Scalar(assign, m.LAM3, 1.0e6, {.value = 66, .scale = 67});
    Scalar(assign, m.CONR, 1.0e-12, {.value = 68, .scale = 69});
    Scalar(assign, m.RPOLY, 1.0e6, {.value = 70, .scale = 71});
    StartAndScale(assign, m.ALPHA, 1.0e6, {.value = 72, .scale = 73});
    Scalar(assign, m.A, 1.0e12, {.value = 74, .scale = 75});
    Scalar(assign, m.SMU0, 1.0e-9, {.value = 76, .scale = 77});
    Scalar(assign, *m.TAU, 1.0e-4, {.value = 78, .scale = 79});
    Scalar(assign, *m.BETA, 1.0e-4, {.value = 80, .scale = 81});
}

}  // namespace

int EQL_FRMECH::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    Selections(assign, *this);
    // "POLSCALES" has an element per selected attribute only: the scale of an attribute the component
    // list does not select is left out, never made.
    for (const auto& s : kScales)
        if (In(s.attribute, POLYATTSEL.Contents())) assign(POLSCALES(s.attribute), (*(this->*s.global)).Real(), s.statement);
    assign(RMIN, 1.0e-5, 27);
    assign(EPS, 1.0e-30, 28);
    assign(RGAS, 8.31439e-6, 29);
    Starts(assign, *this);
    return status;
}

FreeRadicalOptions FreeRadicalOptions::Of(EQL_FRMECH& m) {
    return {.reactions = kestrel::polymer::SwitchesOf(*m.FR), .distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On};
}

KESTREL_GENERATED_DEFINITIONS(EQL_FRMECH, EQL_GENERICMODEL, "Model FRMECH\tV8.0")
KESTREL_EXPORT_TYPE(FRMECH, EQL_FRMECH)
KESTREL_HOLDERS(EQL_FRMECH)
