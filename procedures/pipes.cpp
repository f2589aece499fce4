/*
 * Binds each pipe class to a named entry in the Kestrel library and describes its argument list.
 * The first tuple holds one flag per input, the second one type code per argument with the inputs
 * before the outputs, and the third one dimension count per argument, left empty when all are
 * scalars. The tuple lengths must agree with the counts in the class declaration, the extern line
 * and the instance line, so a changed signature has to be edited in all of them.
 * EQLProc_PPSONICHP, for instance, has 8 flags, 9 types and 9 dimension counts summing to 2, which
 * gives 8, 1, 2.
 */
#include "procedures/pipes.h"

// Every input of the pipe routines is a variable input.
#define PIPE_VAR10 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
// Five consecutive reals for the type tuples, where 4 marks a real, 2 an integer and 5 a string.
// EQLProc_PPIPMOM uses it three times for 15 reals, then two strings make 17 inputs and two more
// reals are the outputs, 19 codes in all.
#define PIPE_REAL5 4, 4, 4, 4, 4

//                         binding           entry              library    bIsVar           iTypes              nDims
EQL_PROCEDURE_DEFINE(     EQLProc_PPIPCBR,   "ZQ55IF_SPPCBR",   "Kestrel", (1, 1),          (4, 4, 4),          ())
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PPSONIC,   "ZQ55IF_SPPSON",   "Kestrel", (1, 1, 1, 1, 1), (4, 4, 4, 4, 2, 4), (0, 0, 1, 0, 0, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PPSONICH,  "ZQ55IF_SPPSONH",  "Kestrel", (1, 1, 1, 1, 1), (4, 4, 4, 4, 2, 4), (0, 0, 1, 0, 0, 0))
// The enthalpy form with three polymer attributes after the unit code.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PPSONICHP, "ZQ55IF_SPPSONHP", "Kestrel",
                          (1, 1, 1, 1, 1, 1, 1, 1),
                          (4, 4, 4, 4, 2, 4, 4, 4,  4),
                          (0, 0, 1, 0, 0, 0, 1, 0,  0))

// Reals, then the two correlation names, then the real outputs.
EQL_PROCEDURE_DEFINE(EQLProc_PPIPINT, "ZQ55IF_SPPINT", "Kestrel",
                     (PIPE_VAR10, 1, 1, 1, 1, 1),
                     (PIPE_REAL5, PIPE_REAL5, 4, 4, 4,  5, 5,  4, 4, 4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PPIPINT3, "ZQ55IF_SPPINT3", "Kestrel",
                     (PIPE_VAR10, 1, 1, 1, 1, 1, 1, 1, 1),
                     (PIPE_REAL5, PIPE_REAL5, PIPE_REAL5, 4,  5, 5,  4, 4, 4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PPIPMOM, "ZQ55IF_SPPMOM", "Kestrel",
                     (PIPE_VAR10, 1, 1, 1, 1, 1, 1, 1),
                     (PIPE_REAL5, PIPE_REAL5, PIPE_REAL5,  5, 5,  4, 4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PHLD, "ZQ55IF_SPHLD", "Kestrel",
                     (PIPE_VAR10, 1, 1, 1),
                     (PIPE_REAL5, PIPE_REAL5, 4, 4,  5,  4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PDPCONST, "ZQ55IF_SPDPCONST", "Kestrel",
                     (PIPE_VAR10, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (PIPE_REAL5, PIPE_REAL5, PIPE_REAL5, 4, 4,  5, 5,  4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PDPDZFR, "ZQ55IF_SPDPDZFR", "Kestrel",
                     (PIPE_VAR10, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (PIPE_REAL5, PIPE_REAL5, PIPE_REAL5, 4, 4,  5, 5,  4),
                     ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PPIPCBR, 2, 1, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PPSONIC, 5, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PPSONICH, 5, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PPSONICHP, 8, 1, 2, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PPIPINT, 15, 3, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PPIPINT3, 18, 3, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PPIPMOM, 17, 2, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PHLD, 13, 1, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PDPCONST, 19, 1, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PDPDZFR, 19, 1, 0, EQL_ProcedureType_F, 2)

