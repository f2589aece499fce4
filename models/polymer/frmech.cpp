// The free-radical mechanism: its assignment pass, and the generated rest and exports. The equations
// are the walk of frmech_walk.h.
#include "models/polymer/frmech.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/free_radical_starts.h"

namespace {

// Statements 30 to 81: the bound of the monomer fractions, the starting values and scales of the rate
// constants, the moments, the radicals and the distribution ratios.
constexpr kestrel::polymer::MechanismStartStatements kStarts = {
    .F = 30,
    .K_ID = 31,
    .K_SI = {.value = 32, .scale = 33},
    .K_CI = {.value = 34, .scale = 35},
    .K_CP = {.value = 36, .scale = 37},
    .K_CTM = {.value = 38, .scale = 39},
    .K_TC = {.value = 40, .scale = 41},
    .K_TD = {.value = 42, .scale = 43},
    .K_CTA = {.value = 44, .scale = 45},
    .K_CX = {.value = 46, .scale = 47},
    .K_CTP = {.value = 48, .scale = 49},
    .K_CTS = {.value = 50, .scale = 51},
    .K_BS = {.value = 52, .scale = 53},
    .K_SCB = {.value = 54, .scale = 55},
    .MU0 = {.value = 56, .scale = 57},
    .MU0_ = {.value = 58, .scale = 59},
    .MU1 = {.value = 60, .scale = 61},
    .SMU1 = {.value = 62, .scale = 63},
    .LAM2 = {.value = 64, .scale = 65},
    .LAM3 = {.value = 66, .scale = 67},
    .CONR = {.value = 68, .scale = 69},
    .RPOLY = {.value = 70, .scale = 71},
    .ALPHA = {.value = 72, .scale = 73},
    .A = {.value = 74, .scale = 75},
    .SMU0 = {.value = 76, .scale = 77},
    .TAU = {.value = 78, .scale = 79},
    .BETA = {.value = 80, .scale = 81},
};

}  // namespace

int EQL_FRMECH::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::polymer::MechanismSettings(assign, *this);
    assign(RGAS, 8.31439e-6, 29);
    kestrel::polymer::MechanismStarts(assign, *this, kStarts);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_FRMECH, EQL_GENERICMODEL, "Model FRMECH\tV8.0")
KESTREL_EXPORT_TYPE(FRMECH, EQL_FRMECH)
KESTREL_HOLDERS(EQL_FRMECH)
