#include "procedures/plugflow.h"

// Every input of these routines is a variable input.
#define PLUGFLOW_VAR10 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
#define PLUGFLOW_REAL5 4, 4, 4, 4, 4
#define PLUGFLOW_SCALAR5 0, 0, 0, 0, 0

// Heat flux. Rows: name and coolant code; geometry (3 to 13); process state at point 0 (14 to 21,
// mole fractions at 16); process state at the point (22 to 29, mole fractions at 24); coolant inlet
// (30 to 37, mole fractions at 32); coolant at the point (38 to 42); user constants (43, 44); work
// lengths (45, 46); outputs.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVQFLUX_USER, "ZQ55IF_spzvqflux_user", "Kestrel",
                          (PLUGFLOW_VAR10, PLUGFLOW_VAR10, PLUGFLOW_VAR10, PLUGFLOW_VAR10, 1, 1, 1, 1, 1, 1),
                          (5, 2,
                           PLUGFLOW_REAL5, PLUGFLOW_REAL5, 4,
                           4, 4, 4, 4, 4, 4, 4, 4,
                           4, 4, 4, 4, 4, 4, 4, 4,
                           4, 4, 4, 4, 4, 4, 4, 4,
                           PLUGFLOW_REAL5,
                           4, 4,
                           2, 2,
                           4, 4),
                          (0, 0,
                           PLUGFLOW_SCALAR5, PLUGFLOW_SCALAR5, 0,
                           0, 0, 1, 0, 0, 0, 0, 0,
                           0, 0, 1, 0, 0, 0, 0, 0,
                           0, 0, 1, 0, 0, 0, 0, 0,
                           PLUGFLOW_SCALAR5,
                           1, 1,
                           0, 0,
                           0, 1))

// Pressure gradient. Rows: 1 to 3; 4 to 15; 16 to 23; 24 to 31; 32 to 43; 44, 45; 46, 47; outputs.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVDPDZ_USER, "ZQ55IF_spzvdpdz_user", "Kestrel",
                          (PLUGFLOW_VAR10, PLUGFLOW_VAR10, PLUGFLOW_VAR10, PLUGFLOW_VAR10, 1, 1, 1, 1, 1, 1, 1),
                          (5, 2, 2,
                           PLUGFLOW_REAL5, PLUGFLOW_REAL5, 4, 4,
                           4, 4, 4, 4, 4, 4, 4, 4,
                           4, 4, 4, 4, 4, 4, 4, 4,
                           4, PLUGFLOW_REAL5, PLUGFLOW_REAL5, 4,
                           4, 4,
                           2, 2,
                           4, 4, 4),
                          (0, 0, 0,
                           PLUGFLOW_SCALAR5, PLUGFLOW_SCALAR5, 0, 0,
                           1, 0, 0, 0, 0, 0, 0, 0,
                           1, 0, 0, 0, 0, 0, 0, 0,
                           1, PLUGFLOW_SCALAR5, PLUGFLOW_SCALAR5, 0,
                           1, 1,
                           0, 0,
                           0, 0, 1))

// Holdup. Rows: 1; 2 to 9; 10 to 21; 22, 23; 24, 25; output.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVHLD_USER, "ZQ55IF_spzvhld_user", "Kestrel",
                          (PLUGFLOW_VAR10, PLUGFLOW_VAR10, 1, 1, 1, 1, 1),
                          (5,
                           4, 4, 4, 4, 4, 4, 4, 4,
                           PLUGFLOW_REAL5, PLUGFLOW_REAL5, 4, 4,
                           4, 4,
                           2, 2,
                           4),
                          (0,
                           0, 0, 0, 0, 0, 0, 0, 1,
                           PLUGFLOW_SCALAR5, PLUGFLOW_SCALAR5, 0, 0,
                           1, 1,
                           0, 0,
                           0))

EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVPROFILE, "ZQ55IF_spZVProfile", "kestrel", (1, 1, 1), (4, 4, 4, 4), (0, 1, 1, 0))

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PZVQFLUX_USER, 46, 2, 6, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PZVDPDZ_USER, 47, 3, 6, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PZVHLD_USER, 25, 1, 3, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PZVPROFILE, 3, 1, 2, EQL_ProcedureType_F, 2)

