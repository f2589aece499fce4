// The free-radical mechanism: its assignment pass, and the generated rest and exports. The equations
// are the walk of frmech_walk.h.
#include "models/polymer/frmech.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/free_radical_starts.h"

using kestrel::expr::Each;
using kestrel::polymer::ScalarStart;
using kestrel::polymer::StartAndScale;

namespace {

using M = EQL_FRMECH;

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
    ScalarStart(assign, m.SMU1, 0.001, {.value = 62, .scale = 63});
    ScalarStart(assign, m.LAM2, 1000.0, {.value = 64, .scale = 65});
    ScalarStart(assign, m.LAM3, 1.0e6, {.value = 66, .scale = 67});
    ScalarStart(assign, m.CONR, 1.0e-12, {.value = 68, .scale = 69});
    ScalarStart(assign, m.RPOLY, 1.0e6, {.value = 70, .scale = 71});
    StartAndScale(assign, m.ALPHA, 1.0e6, {.value = 72, .scale = 73});
    ScalarStart(assign, m.A, 1.0e12, {.value = 74, .scale = 75});
    ScalarStart(assign, m.SMU0, 1.0e-9, {.value = 76, .scale = 77});
    ScalarStart(assign, *m.TAU, 1.0e-4, {.value = 78, .scale = 79});
    ScalarStart(assign, *m.BETA, 1.0e-4, {.value = 80, .scale = 81});
}

}  // namespace

int EQL_FRMECH::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::polymer::MechanismSelections(assign, *this);
    kestrel::polymer::SelectedAttributeScales(assign, *this);
    assign(RMIN, 1.0e-5, 27);
    assign(EPS, 1.0e-30, 28);
    assign(RGAS, 8.31439e-6, 29);
    Starts(assign, *this);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_FRMECH, EQL_GENERICMODEL, "Model FRMECH\tV8.0")
KESTREL_EXPORT_TYPE(FRMECH, EQL_FRMECH)
KESTREL_HOLDERS(EQL_FRMECH)
