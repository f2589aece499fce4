// The second free-radical mechanism: its assignment pass, and the generated rest and exports. The
// equations are the walk of frmech2_walk.h.
#include "models/polymer/frmech2.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/free_radical_starts.h"

using kestrel::expr::Each;
using kestrel::polymer::ScalarStart;
using kestrel::polymer::StartAndScale;

namespace {

using M = EQL_FRMECH2;

// Statements 31 to 82: the bound of the monomer fractions, the starting values and scales of the rate
// constants, the moments, the radicals and the distribution ratios.
void Starts(const kestrel::Assignments& assign, M& m) {
    EQL_FRGLOBAL2& fr = *m.FR;
    for (const char* n : Each(fr.MONSET)) assign(m.F(n).UPPER(), 10, 31);
    for (const char* i : Each(fr.IDSET))
        for (const char* j : Each(fr.INISET)) assign(m.K_ID(i, j), 10, 32);
    StartAndScale(assign, m.K_SI, 1.0e-6, {.value = 33, .scale = 34});
    StartAndScale(assign, m.K_CI, 1.0e6, {.value = 35, .scale = 36});
    StartAndScale(assign, m.K_CP, 1.0e6, {.value = 37, .scale = 38});
    StartAndScale(assign, m.K_CTM, 1000.0, {.value = 39, .scale = 40});
    StartAndScale(assign, m.K_TC, 1.0e10, {.value = 41, .scale = 42});
    StartAndScale(assign, m.K_TD, 1.0e10, {.value = 43, .scale = 44});
    StartAndScale(assign, m.K_CTA, 1000.0, {.value = 45, .scale = 46});
    StartAndScale(assign, m.K_CX, 1000.0, {.value = 47, .scale = 48});
    StartAndScale(assign, m.K_CTP, 1000.0, {.value = 49, .scale = 50});
    StartAndScale(assign, m.K_CTS, 1000.0, {.value = 51, .scale = 52});
    StartAndScale(assign, m.K_BS, 1.0e6, {.value = 53, .scale = 54});
    StartAndScale(assign, m.K_SCB, 1.0e6, {.value = 55, .scale = 56});
    StartAndScale(assign, m.MU0, 1.0e-9, {.value = 57, .scale = 58});
    StartAndScale(assign, m.MU0_, 1.0e-9, {.value = 59, .scale = 60});
    StartAndScale(assign, m.MU1, 0.001, {.value = 61, .scale = 62});
    ScalarStart(assign, m.SMU1, 0.001, {.value = 63, .scale = 64});
    ScalarStart(assign, m.LAM2, 1000.0, {.value = 65, .scale = 66});
    ScalarStart(assign, m.LAM3, 1.0e6, {.value = 67, .scale = 68});
    ScalarStart(assign, m.CONR, 1.0e-12, {.value = 69, .scale = 70});
    ScalarStart(assign, m.RPOLY, 1.0e6, {.value = 71, .scale = 72});
    StartAndScale(assign, m.ALPHA, 1.0e6, {.value = 73, .scale = 74});
    ScalarStart(assign, m.A, 1.0e12, {.value = 75, .scale = 76});
    ScalarStart(assign, m.SMU0, 1.0e-9, {.value = 77, .scale = 78});
    ScalarStart(assign, *m.TAU, 1.0e-4, {.value = 79, .scale = 80});
    ScalarStart(assign, *m.BETA, 1.0e-4, {.value = 81, .scale = 82});
}

}  // namespace

int EQL_FRMECH2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::polymer::MechanismSelections(assign, *this);
    kestrel::polymer::SelectedAttributeScales(assign, *this);
    assign(RMIN, 1.0e-5, 27);
    assign(EPS, 1.0e-30, 28);
    assign(EPSMON, 1.0e-5, 29);
    assign(RGAS, 8.31439e-6, 30);
    Starts(assign, *this);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_FRMECH2, EQL_GENERICMODEL, "Model FRMECH2\tV8.0")
KESTREL_EXPORT_TYPE(FRMECH2, EQL_FRMECH2)
KESTREL_HOLDERS(EQL_FRMECH2)
