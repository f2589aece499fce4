// The PVC free-radical mechanism: its assignment pass, the reading of its options, and the generated
// rest and exports. The equations are the walk of pvc_frmech_walk.h.
#include "models/polymer/pvc_frmech.h"

#include "models/common/yes_no.h"
#include "models/polymer/parts/reaction_switch.h"

using kestrel::expr::Each;
using kestrel::polymer::PvcMechanismOptions;

namespace {

using M = EQL_PVC_FRMECH;

// An attribute's scale: the element of "POLSCALES" and the global it copies.
struct Scale {
    const char* attribute;
    EQL_Global<EQL_REALPARAMETER> M::*global;
    int statement;
};

const Scale kScales[] = {
    {"ZMOM", &M::ZMOM_SCALE, 11},     {"SFLOW", &M::SFLOW_SCALE, 12},   {"SMOM", &M::SMOM_SCALE, 13},
    {"TMOM", &M::TMOM_SCALE, 14},     {"LCB", &M::LCB_SCALE, 15},       {"SCB", &M::SCB_SCALE, 16},
    {"LSFLOW", &M::LSFLOW_SCALE, 17}, {"LEFLOW", &M::LEFLOW_SCALE, 18}, {"LSMOM", &M::LSMOM_SCALE, 19},
};

// Statements 11 to 19: a copy of each attribute's scale global in "POLSCALES", which the holder sizes
// over the attributes its component list selects ("POLYATTSEL"): the scale of an attribute the list
// does not select is left out, never made.
void AttributeScales(const kestrel::Assignments& assign, M& m) {
    for (const auto& s : kScales)
        if (In(s.attribute, (*m.POLYATTSEL).Contents())) assign(m.POLSCALES(s.attribute), (*(m.*s.global)).Real(), s.statement);
}

struct StartStatements {
    int value;  // the starting value of every element
    int scale;  // then, with the same constant, the scale of every element
};

// Every element of the rate constant `k` of `m`, which is sized over the loops of its statements, at
// `value`, then its scale at the same constant.
template <class Array>
void StartConstants(const kestrel::Assignments& assign, M&, Array& k, double value, const StartStatements& n) {
    for (int i = 0; i < k.ElementCount(); ++i) assign(static_cast<EQL_VarParam&>(*k.ElementAt(i)), value, n.value);
    for (int i = 0; i < k.ElementCount(); ++i) assign(static_cast<EQL_REALVARIABLE&>(*k.ElementAt(i)).SCALE(), value, n.scale);
}

// A variable of `m` (or one its holder binds) at `value`, then its scale.
void StartScalar(const kestrel::Assignments& assign, M&, EQL_REALVARIABLE& v, double value, const StartStatements& n) {
    assign(v, value, n.value);
    assign(v.SCALE(), value, n.scale);
}

// Statements 22 to 75: the bound of the monomer fractions, the starting values and scales of the rate
// constants, the moments and the radicals, and those of the holder's distribution parameters.
void Starts(const kestrel::Assignments& assign, M& m) {
    for (const char* i : Each(*m.MONSET)) assign(m.F(i).UPPER(), 10, 22);
    for (const char* r : Each(*m.IDSET))
        for (const char* n : Each(*m.INISET)) assign(m.K_ID(r, n), 10, 23);
    StartConstants(assign, m, m.K_SI, 1.0e-6, {.value = 24, .scale = 25});
    StartConstants(assign, m, m.K_CI, 1.0e6, {.value = 26, .scale = 27});
    StartConstants(assign, m, m.K_CP, 1.0e6, {.value = 28, .scale = 29});
    StartConstants(assign, m, m.K_CTM, 1000.0, {.value = 30, .scale = 31});
    StartConstants(assign, m, m.K_TC, 1.0e10, {.value = 32, .scale = 33});
    StartConstants(assign, m, m.K_TD, 1.0e10, {.value = 34, .scale = 35});
    StartConstants(assign, m, m.K_CTA, 1000.0, {.value = 36, .scale = 37});
    StartConstants(assign, m, m.K_CX, 1000.0, {.value = 38, .scale = 39});
    StartConstants(assign, m, m.K_CTP, 1000.0, {.value = 40, .scale = 41});
    StartConstants(assign, m, m.K_CTS, 1000.0, {.value = 42, .scale = 43});
    StartConstants(assign, m, m.K_BS, 1.0e6, {.value = 44, .scale = 45});
    StartConstants(assign, m, m.K_SCB, 1.0e6, {.value = 46, .scale = 47});
    StartConstants(assign, m, m.MU0, 1.0e-9, {.value = 48, .scale = 49});
    StartConstants(assign, m, m.MU0_, 1.0e-9, {.value = 50, .scale = 51});
    StartConstants(assign, m, m.MU1, 0.001, {.value = 52, .scale = 53});
    StartScalar(assign, m, m.SMU1, 0.001, {.value = 54, .scale = 55});
    StartScalar(assign, m, m.LAM2, 1000.0, {.value = 56, .scale = 57});
    StartScalar(assign, m, m.LAM3, 1.0e6, {.value = 58, .scale = 59});
    StartScalar(assign, m, m.CONR, 1.0e-12, {.value = 60, .scale = 61});
    StartScalar(assign, m, m.RPOLY, 1.0e6, {.value = 62, .scale = 63});
    StartConstants(assign, m, m.ALPHA, 1.0e6, {.value = 64, .scale = 65});
    StartScalar(assign, m, m.A, 1.0e12, {.value = 66, .scale = 67});
    StartScalar(assign, m, m.SMU0, 1.0e-9, {.value = 68, .scale = 69});
    StartScalar(assign, m, m.SMU0_, 1.0e-9, {.value = 70, .scale = 71});
    StartScalar(assign, m, *m.TAU, 1.0e-4, {.value = 72, .scale = 73});
    StartScalar(assign, m, *m.BETA, 1.0e-4, {.value = 74, .scale = 75});
}

}  // namespace

int EQL_PVC_FRMECH::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    AttributeScales(assign, *this);
    assign(RMIN, 1.0e-5, 20);
    assign(RGAS, 8.31439e-6, 21);
    Starts(assign, *this);
    return status;
}

PvcMechanismOptions PvcMechanismOptions::Of(EQL_PVC_FRMECH& m) {
    auto scheme = PvcScheme::Of(m);
    return {.reactions = SwitchesOf(scheme), .distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On};
}

KESTREL_GENERATED_DEFINITIONS(EQL_PVC_FRMECH, EQL_GENERICMODEL, "Model PVC_FRMECH\tV8.0")
KESTREL_EXPORT_TYPE(PVC_FRMECH, EQL_PVC_FRMECH)
KESTREL_HOLDERS(EQL_PVC_FRMECH)
