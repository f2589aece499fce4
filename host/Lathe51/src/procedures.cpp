#include "Lathe51/procedures.h"

// Type codes: 2 integer, 4 real, 5 text. nDims: the dimensions of each argument, outputs last.
//                    binding           entry               library  bIsVar           iTypes              nDims
EQL_PROCEDURE_DEFINE(EQLProc_PSOLMODE, "ZQ55IF_spsolmode", "Lathe", (), (4), ())
EQL_PROCEDURE_DEFINE(EQLProc_PLMTD, "ZQ55IF_splmtd", "Lathe", (1, 1, 1, 1, 1), (4, 4, 4, 4, 5, 4), ())
EQL_PROCEDURE_DEFINE(EQLProc_PPHASEFAC, "ZQ55IF_spphfac", "Lathe", (1, 1), (4, 4, 4), ())
EQL_PROCEDURE_DEFINE(EQLProc_PLIMIT, "ZQ55IF_splimit", "Lathe", (1, 1, 1), (4, 4, 4, 4), ())

//                         binding                 entry              library  bIsVar        iTypes           nDims
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PMOLWEIGHTS, "ZQ55IF_spmolwts", "Lathe", (), (4), (1))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PMOLWEIGHT, "ZQ55IF_spmolwt", "Lathe", (1), (4, 4), (1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PVISC_LIQ, "ZQ55IF_spviscl", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PVISC_VAP, "ZQ55IF_spviscv", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PSURF_TENS, "ZQ55IF_spsig", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PSURF_TENSY, "ZQ55IF_spsigy", "Lathe", (1, 1, 1, 1), (4, 4, 4, 4, 4), (0, 0, 1, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PDENS_MASS_LIQ, "ZQ55IF_sprhoml", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PENTH_MOL_CISOL, "ZQ55IF_spcihm", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PDENS_MOL_CISOL, "ZQ55IF_spcirho", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCP_MOL_VAP, "ZQ55IF_spcpv", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCV_MOL_VAP, "ZQ55IF_spcvv", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCP_MOL_LIQ, "ZQ55IF_spcpl", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))

// T, P, the NC mass fractions (a vector), then the four analyses (matrices: components, attributes).
//                         binding                     entry             library  bIsVar                 iTypes                    nDims
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PENTH_MASS_NCSOLID, "ZQ55IF_spnchm", "Lathe", (1, 1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4, 4, 4),
                          (0, 0, 1, 2, 2, 2, 2, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PDENS_MASS_NCSOLID, "ZQ55IF_spncrho", "Lathe", (1, 1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4, 4, 4),
                          (0, 0, 1, 2, 2, 2, 2, 0))

// T, P, the mole fractions (a vector over the list), the zeroth moment, the segment flows (a vector
// over the caller's segments), the second moment.
//                         binding                 entry             library  bIsVar              iTypes                 nDims
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PVISC_MOL_LIQP, "ZQ55IF_spviscp", "Lathe", (1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4, 4),
                          (0, 0, 1, 0, 1, 0, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PDENS_MOL_LIQP, "ZQ55IF_sprhop", "Lathe", (1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4, 4),
                          (0, 0, 1, 0, 1, 0, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCP_MOL_LIQP, "ZQ55IF_spcplp", "Lathe", (1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4, 4), (0, 0, 1, 0, 1, 0, 0))
// T, P, the mole fractions, the attribute arrays, the reaction texts; one rate array per input array.
//                         binding                  entry              library  bIsVar
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PREACTIONP_MOL, "ZQ55IF_spreacp", "Lathe", (1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 5, 4, 4, 4),
                          (0, 0, 1, 1, 2, 1, 1, 1, 2))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PREACTIONPZN_MOL, "ZQ55IF_spreacpzn", "Lathe", (1, 1, 1, 1, 1, 1, 1, 1),
                          (4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4), (0, 0, 1, 2, 3, 1, 2, 1, 1, 2, 3, 1, 2))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PREACTIONPIO_MOL, "ZQ55IF_spreacpio", "Lathe", (1, 1, 1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4),
                          (0, 0, 1, 2, 3, 2, 1, 1, 2, 3, 2))
//                    binding          entry             library  bIsVar  iTypes  nDims
EQL_PROCEDURE_DEFINE(EQLProc_PCOPY1, "ZQ55IF_spcopy1", "Lathe", (1), (4, 4), ())
