#include "Lathe51/procedures.h"

#include <type_traits>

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
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PDENS_MOL_LIQ, "ZQ55IF_sprhol", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PDENS_MOL_VAP, "ZQ55IF_sprhov", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PENTH_MOL_LIQ, "ZQ55IF_sphl", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCOND_LIQ, "ZQ55IF_spcondl", "Lathe", (1, 1, 1), (4, 4, 4, 4), (0, 0, 1, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PMOLWEIGHTS_SEG, "ZQ55IF_spmwseg", "Lathe", (), (4), (1))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PVAP_PRESSURES, "ZQ55IF_sppsat", "Lathe", (1), (4, 4), (0, 1))
// T, the vapour fraction, the overall mole fractions, the rigour text; then P, Y, X1, X2, LF2, HV,
// HL1, HL2.
//                         binding            entry              library  bIsVar        iTypes
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PFLASH3TV, "ZQ55IF_spfl3tv", "Lathe", (1, 1, 1, 1), (4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4),
                          (0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0))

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

// The instances the header declares, each checked against the binding's own base.
#define LATHE51_BINDING_INSTANCE(P, ...) \
    static_assert(std::is_base_of_v<EQL_ProcedureTemplate<P, __VA_ARGS__>, P>, #P ": its instance names another base"); \
    template class EQL_ProcedureTemplate<P, __VA_ARGS__>;
LATHE51_BINDING_INSTANCE(EQLProc_PSOLMODE, 0, 1, 0, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PLMTD, 5, 1, 0, EQL_ProcedureType_F, 1)
LATHE51_BINDING_INSTANCE(EQLProc_PMOLWEIGHTS, 0, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PMOLWEIGHT, 1, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PPHASEFAC, 2, 1, 0, EQL_ProcedureType_F, 1)
LATHE51_BINDING_INSTANCE(EQLProc_PLIMIT, 3, 1, 0, EQL_ProcedureType_F, 1)
LATHE51_BINDING_INSTANCE(EQLProc_PVISC_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PVISC_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PSURF_TENS, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PSURF_TENSY, 4, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PDENS_MASS_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PDENS_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PDENS_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PENTH_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PCOND_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PMOLWEIGHTS_SEG, 0, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PVAP_PRESSURES, 1, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PFLASH3TV, 4, 8, 4, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PENTH_MASS_NCSOLID, 7, 1, 9, EQL_ProcedureType_F, 4)
LATHE51_BINDING_INSTANCE(EQLProc_PDENS_MASS_NCSOLID, 7, 1, 9, EQL_ProcedureType_F, 4)
LATHE51_BINDING_INSTANCE(EQLProc_PENTH_MOL_CISOL, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PDENS_MOL_CISOL, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PVISC_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PDENS_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PCP_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PCV_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PCP_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PCP_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PREACTIONP_MOL, 6, 3, 9, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PREACTIONPZN_MOL, 8, 5, 19, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PREACTIONPIO_MOL, 7, 4, 17, EQL_ProcedureType_F, 2)
LATHE51_BINDING_INSTANCE(EQLProc_PCOPY1, 1, 1, 0, EQL_ProcedureType_F, 1)
