// The second free-radical mechanism: its assignment pass, and the generated rest and exports. The
// equations are the walk of frmech2_walk.h.
#include "models/polymer/frmech2.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/free_radical_starts.h"

namespace {

// Statements 31 to 82: the bound of the monomer fractions, the starting values and scales of the rate
// constants, the moments, the radicals and the distribution ratios.
constexpr kestrel::polymer::MechanismStartStatements kStarts = {
    .F = 31,
    .K_ID = 32,
    .K_SI = {.value = 33, .scale = 34},
    .K_CI = {.value = 35, .scale = 36},
    .K_CP = {.value = 37, .scale = 38},
    .K_CTM = {.value = 39, .scale = 40},
    .K_TC = {.value = 41, .scale = 42},
    .K_TD = {.value = 43, .scale = 44},
    .K_CTA = {.value = 45, .scale = 46},
    .K_CX = {.value = 47, .scale = 48},
    .K_CTP = {.value = 49, .scale = 50},
    .K_CTS = {.value = 51, .scale = 52},
    .K_BS = {.value = 53, .scale = 54},
    .K_SCB = {.value = 55, .scale = 56},
    .MU0 = {.value = 57, .scale = 58},
    .MU0_ = {.value = 59, .scale = 60},
    .MU1 = {.value = 61, .scale = 62},
    .SMU1 = {.value = 63, .scale = 64},
    .LAM2 = {.value = 65, .scale = 66},
    .LAM3 = {.value = 67, .scale = 68},
    .CONR = {.value = 69, .scale = 70},
    .RPOLY = {.value = 71, .scale = 72},
    .ALPHA = {.value = 73, .scale = 74},
    .A = {.value = 75, .scale = 76},
    .SMU0 = {.value = 77, .scale = 78},
    .TAU = {.value = 79, .scale = 80},
    .BETA = {.value = 81, .scale = 82},
};

}  // namespace

int EQL_FRMECH2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::polymer::MechanismSettings(assign, *this);
    assign(EPSMON, 1.0e-5, 29);
    assign(RGAS, 8.31439e-6, 30);
    kestrel::polymer::MechanismStarts(assign, *this, kStarts);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_FRMECH2, EQL_GENERICMODEL, "Model FRMECH2\tV8.0")
KESTREL_EXPORT_TYPE(FRMECH2, EQL_FRMECH2)
KESTREL_HOLDERS(EQL_FRMECH2)
