#include "procedures/kinetics.h"

// Every input of the kinetics routines is a variable input.
#define KINETICS_VAR10 1, 1, 1, 1, 1, 1, 1, 1, 1, 1

// The kinetics core that the tank, plug-flow and QevTorn stage routines share: molar flow, the
// coefficient matrix, block integer and real values, three work-space sizes, reaction integer and
// real values, two work-space sizes, reactor phase type, BETA, VF, LF.
#define KINETICS_CORE_TYPES 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4
#define KINETICS_CORE_DIMS  0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0
// The tank and plug-flow routines follow it with VV, VL, the unit code and the rate vector.
#define KINETICS_TAIL_TYPES KINETICS_CORE_TYPES, 4, 4, 2,  4
#define KINETICS_TAIL_DIMS  KINETICS_CORE_DIMS,  0, 0, 0,  1

// The column-stage tail: coefficients, liquid holdup basis, holdup and residence time, the same for
// the vapour, four workspace vectors, two work sizes, then the rate vector.
#define STAGE_TAIL_TYPES 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2, 2,  4
#define STAGE_TAIL_DIMS  2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0,  1

// Tank: block name, reaction id, [phase code, PROPCALC,] V, V_REAC_FR, T, P, compositions, tail.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PRKUSR, "ZQ55IF_sprkusr", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1, 1),
                          (5, 5,        4, 4, 4, 4, 4,           KINETICS_TAIL_TYPES),
                          (0, 0,        0, 0, 0, 0, 1,           KINETICS_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PRKUSR1, "ZQ55IF_sprkusr1", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1, 1, 1, 1),
                          (5, 5, 2, 4,  4, 4, 4, 4, 4,           KINETICS_TAIL_TYPES),
                          (0, 0, 0, 0,  0, 0, 0, 0, 1,           KINETICS_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PRKUSR2, "ZQ55IF_sprkusr2", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                          (5, 5, 2, 4,  4, 4, 4, 4, 4, 4, 4,     KINETICS_TAIL_TYPES),
                          (0, 0, 0, 0,  0, 0, 0, 0, 1, 1, 1,     KINETICS_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PRKUSR3, "ZQ55IF_sprkusr3", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, KINETICS_VAR10),
                          (5, 5, 2, 4,  4, 4, 4, 4, 4, 4, 4, 4,  KINETICS_TAIL_TYPES),
                          (0, 0, 0, 0,  0, 0, 0, 0, 1, 1, 1, 1,  KINETICS_TAIL_DIMS))

// QevTorn stage: stage number, block name, reaction id, V, T, P, Z, the core, then the holdup bases,
// holdups and residence times.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PQEVKUSER, "ZQ55IF_spqevkuser", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1, 1, 1, 1, 1),
                          (2, 5, 5, 4, 4, 4, 4,  KINETICS_CORE_TYPES,  2, 2, 4, 4, 4, 4,  4),
                          (0, 0, 0, 0, 0, 0, 1,  KINETICS_CORE_DIMS,   0, 0, 0, 0, 0, 0,  1))

// Column stages: reaction id, stage number, T, P, VF, [LF1, LF2,] F_OUT, compositions, stage tail.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PQVKUSR, "ZQ55IF_spqvkusr", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1),
                          (5, 2, 4, 4, 4,        4, 4, 4,     STAGE_TAIL_TYPES),
                          (0, 0, 0, 0, 0,        0, 1, 1,     STAGE_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PQVKUS3, "ZQ55IF_SPQVKUS3", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1),
                          (5, 2, 4, 4, 4, 4, 4,  4, 4, 4, 4,  STAGE_TAIL_TYPES),
                          (0, 0, 0, 0, 0, 0, 0,  0, 1, 1, 1,  STAGE_TAIL_DIMS))

// Plug flow: block name, reaction id, [phase code, PROPCALC,] cooling type, NTUBE, length, element
// length, distance, diameter, T, P, compositions, tail.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVUSR, "ZQ55IF_spzvusr", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                          (5, 5,        2, 4, 4, 4, 4, 4, 4, 4,  4,           KINETICS_TAIL_TYPES),
                          (0, 0,        0, 0, 0, 0, 0, 0, 0, 0,  1,           KINETICS_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVUSR1, "ZQ55IF_spzvusr1", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, KINETICS_VAR10, 1),
                          (5, 5, 2, 4,  2, 4, 4, 4, 4, 4, 4, 4,  4,           KINETICS_TAIL_TYPES),
                          (0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,  1,           KINETICS_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVUSR2, "ZQ55IF_spzvusr2", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1),
                          (5, 5, 2, 4,  2, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4,     KINETICS_TAIL_TYPES),
                          (0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,  1, 1, 1,     KINETICS_TAIL_DIMS))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZVUSR3, "ZQ55IF_spzvusr3", "Kestrel",
                          (KINETICS_VAR10, KINETICS_VAR10, KINETICS_VAR10, 1, 1, 1, 1),
                          (5, 5, 2, 4,  2, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4, 4,  KINETICS_TAIL_TYPES),
                          (0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,  1, 1, 1, 1,  KINETICS_TAIL_DIMS))

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PRKUSR, 25, 1, 8, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PRKUSR1, 27, 1, 8, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PRKUSR2, 29, 1, 10, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PRKUSR3, 30, 1, 11, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PQEVKUSER, 28, 1, 8, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PQVKUSR, 21, 1, 9, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PQVKUS3, 24, 1, 10, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PZVUSR, 29, 1, 8, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PZVUSR1, 31, 1, 8, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PZVUSR2, 33, 1, 10, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PZVUSR3, 34, 1, 11, EQL_ProcedureType_F, 2)

