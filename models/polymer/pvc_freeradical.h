// The PVC free-radical kinetics holder PVC_FREERADICAL, element 1 of the suspension PVC reactor's
// "FR_M" (the monomer-rich phase) and "FR_P" (the swollen polymer phase). It receives the state of
// its phase and the reactor's component and attribute sets through externals bound by name in the
// reactor, owns the reaction catalogue (the reaction types with their switches, codes and reaction
// sets, and the four rate parameters of every type), the gel-effect settings and factors, and embeds
// the PVC mechanism as "FRM", whose externals bind by equal name to its properties. Its own equations
// give the absolute temperature and the gel-effect factor of every reaction class: 1, an empirical
// correlation, or the free-volume factors of termination and of propagation and transfer to monomer,
// which read the mechanism's propagation constant and concentration of vinyl chloride back.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/gelcorrelation.h"
#include "models/polymer/parts/free_radical_mechanism.h"
#include "models/polymer/parts/kinetics_holder.h"
#include "models/polymer/pvc_freeradical_lists.h"
#include "models/polymer/pvc_frmech.h"

using EQL_SEGMENTFLOWS_PVC_FREERADICAL = EQL_ARRAY_S<EQL_SEG_MASS, EQL_SEG_MASS>;

// The state of the phase and the reactor's sets. "CHI" is a scalar here and an array in the
// reactor: the holder and its mechanism never read it, so it is bound and nothing more.
#define KESTREL_PVC_HOLDER_EXTERNALS(ROW) \
    ROW(EXTERNAL, AGSET, EQL_STRINGSET) \
    ROW(EXTERNAL, ATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, CATSET, EQL_STRINGSET) \
    ROW(EXTERNAL, CHI, EQL_POS_LARGE) \
    ROW(EXTERNAL, CINISET, EQL_STRINGSET) \
    ROW(EXTERNAL, CONVERSION, EQL_PERCENT) \
    ROW(EXTERNAL, INHSET, EQL_STRINGSET) \
    ROW(EXTERNAL, INISET, EQL_STRINGSET) \
    ROW(EXTERNAL, KTC, EQL_POS_LARGE) \
    ROW(EXTERNAL, LF1, EQL_LIQFRACTION) \
    ROW(EXTERNAL, MLP, EQL_HOLDUP_MOL_LIQ) \
    ROW(EXTERNAL, MONSET, EQL_STRINGSET) \
    ROW(EXTERNAL, MWS, EQL_MOLWEIGHTS_FRMECH) \
    ROW(EXTERNAL, P, EQL_PRESSURE) \
    ROW(EXTERNAL, PHIP, EQL_FRACTION) \
    ROW(EXTERNAL, PHIPC, EQL_FRACTION) \
    ROW(EXTERNAL, POLYATTSEL, EQL_STRINGSET) \
    ROW(EXTERNAL, POLYMER, EQL_STRINGSET) \
    ROW(EXTERNAL, RHOL, EQL_DENS_MOL_LIQ) \
    ROW(EXTERNAL, RHOP, EQL_DENS_MOL) \
    ROW(EXTERNAL, SEGATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, SEGMENTS, EQL_STRINGSET) \
    ROW(EXTERNAL, SEGMON, EQL_SEGMENTNAMES_PVC_FRMECH) \
    ROW(EXTERNAL, SFLOWC, EQL_SEGMENTFLOWS_PVC_FREERADICAL) \
    ROW(EXTERNAL, SMOMC, EQL_SMOM_MASS) \
    ROW(EXTERNAL, SOLSET, EQL_STRINGSET) \
    ROW(EXTERNAL, T, EQL_TEMPERATURE) \
    ROW(EXTERNAL, VP, EQL_VOLUME) \
    ROW(EXTERNAL, X, EQL_FRACTIONS_FRMECH) \
    ROW(EXTERNAL, ZMOMC, EQL_ZMOM_MASS)

// The reaction types with their codes and switches, the codes in use and the reaction set of each
// type, which holds its code while the type is in use; the initiators' data.
#define KESTREL_PVC_HOLDER_CATALOGUE(ROW) \
    ROW(MEMBER, AMON, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, ALLREACTIONS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, RXNCODE, S, EQL_STRINGPARAMETER, nullptr, ALLREACTIONS) \
    ROW(ARRAY, REACTION, S, EQL_YESNOHIDE, nullptr, ALLREACTIONS) \
    ROW(ARRAY, RXNARRAY, S, EQL_STRINGPARAMETER, nullptr, ALLREACTIONS) \
    ROW(MEMBER, RXNSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, IDSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTMSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTASET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CXSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, TCSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, TDSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, IDCSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTSSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, BSSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SCBSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, NRAD, S, EQL_INTEGERPARAMETER, "Number of radicals formed by initiator", *INISET) \
    ROW(ARRAY, EFF, S, EQL_FRACTION, "Efficiency factor for initiator decomposition", *INISET)

// The pre-exponential factor, activation energy, activation volume and reference temperature of each
// reaction type over its reaction set and co-reactants; the exponents and radiation of initiation by
// radiation ("INIT-SP").
#define KESTREL_PVC_HOLDER_RATE_PARAMETERS(ROW) \
    ROW(ARRAY, K0_ID, SS, EQL_POS_LARGE, "ID pre-exp", IDSET, *INISET) \
    ROW(ARRAY, AE_ID, SS, EQL_ENERGY_ACT, "ID Act energy", IDSET, *INISET) \
    ROW(ARRAY, AV_ID, SS, EQL_VOL_ACT, "ID Act volume", IDSET, *INISET) \
    ROW(ARRAY, TR_ID, SS, EQL_REFTEMP, "ID Tref", IDSET, *INISET) \
    ROW(ARRAY, K0_SI, SSS, EQL_POS_LARGE, "SI pre-exp", SISET, *MONSET, *CINISET) \
    ROW(ARRAY, AE_SI, SSS, EQL_ENERGY_ACT, "SI Act energy", SISET, *MONSET, *CINISET) \
    ROW(ARRAY, AV_SI, SSS, EQL_VOL_ACT, "SI Act volume", SISET, *MONSET, *CINISET) \
    ROW(ARRAY, TR_SI, SSS, EQL_REFTEMP, "SI Tref", SISET, *MONSET, *CINISET) \
    ROW(MEMBER, A_SI, EQL_REALPARAMETER, "SI cini exponent") \
    ROW(MEMBER, B_SI, EQL_REALPARAMETER, "SI mon exponent") \
    ROW(MEMBER, C_SI, EQL_REALPARAMETER, "SI hnu exponent") \
    ROW(MEMBER, HNU_SI, EQL_POS_LARGE, "SI radiation") \
    ROW(ARRAY, K0_CI, SS, EQL_POS_LARGE, "CI pre-exp", CISET, *MONSET) \
    ROW(ARRAY, AE_CI, SS, EQL_ENERGY_ACT, "CI Act energy", CISET, *MONSET) \
    ROW(ARRAY, AV_CI, SS, EQL_VOL_ACT, "CI Act volume", CISET, *MONSET) \
    ROW(ARRAY, TR_CI, SS, EQL_REFTEMP, "CI Tref", CISET, *MONSET) \
    ROW(ARRAY, K0_CP, SSS, EQL_POS_LARGE, "CP pre-exp, 1st dimension is active segment", CPSET, *MONSET, *MONSET) \
    ROW(ARRAY, AE_CP, SSS, EQL_ENERGY_ACT, "CP Act energy, 1st dimension is active segment", CPSET, *MONSET, *MONSET) \
    ROW(ARRAY, AV_CP, SSS, EQL_VOL_ACT, "CP Act volume", CPSET, *MONSET, *MONSET) \
    ROW(ARRAY, TR_CP, SSS, EQL_REFTEMP, "CP Tref", CPSET, *MONSET, *MONSET) \
    ROW(ARRAY, K0_CTM, SSS, EQL_POS_LARGE, "CTM pre-exp, 1st dimension is active segment", CTMSET, *MONSET, *MONSET) \
    ROW(ARRAY, AE_CTM, SSS, EQL_ENERGY_ACT, "CTM Act energy, 1st dimension is active segment", CTMSET, *MONSET, *MONSET) \
    ROW(ARRAY, AV_CTM, SSS, EQL_VOL_ACT, "CTM Act volume", CTMSET, *MONSET, *MONSET) \
    ROW(ARRAY, TR_CTM, SSS, EQL_REFTEMP, "CTM Tref", CTMSET, *MONSET, *MONSET) \
    ROW(ARRAY, K0_TC, SSS, EQL_POS_LARGE, "TC pre-exp, 1st dimension is active segment", TCSET, *MONSET, *MONSET) \
    ROW(ARRAY, AE_TC, SSS, EQL_ENERGY_ACT, "TC Act energy, 1st dimension is active segment", TCSET, *MONSET, *MONSET) \
    ROW(ARRAY, AV_TC, SSS, EQL_VOL_ACT, "TC Act volume", TCSET, *MONSET, *MONSET) \
    ROW(ARRAY, TR_TC, SSS, EQL_REFTEMP, "TC Tref", TCSET, *MONSET, *MONSET) \
    ROW(ARRAY, K0_TD, SSS, EQL_POS_LARGE, "TD pre-exp, 1st dimension is active segment", TDSET, *MONSET, *MONSET) \
    ROW(ARRAY, AE_TD, SSS, EQL_ENERGY_ACT, "TD Act energy, 1st dimension is active segment", TDSET, *MONSET, *MONSET) \
    ROW(ARRAY, AV_TD, SSS, EQL_VOL_ACT, "TD Act volume", TDSET, *MONSET, *MONSET) \
    ROW(ARRAY, TR_TD, SSS, EQL_REFTEMP, "TD Tref", TDSET, *MONSET, *MONSET) \
    ROW(ARRAY, K0_CTA, SSS, EQL_POS_LARGE, "CTA pre-exp, 1st dimension is active segment", CTASET, *MONSET, *AGSET) \
    ROW(ARRAY, AE_CTA, SSS, EQL_ENERGY_ACT, "CTA Act energy, 1st dimension is active segment", CTASET, *MONSET, *AGSET) \
    ROW(ARRAY, AV_CTA, SSS, EQL_VOL_ACT, "CTA Act volume", CTASET, *MONSET, *AGSET) \
    ROW(ARRAY, TR_CTA, SSS, EQL_REFTEMP, "CTA Tref", CTASET, *MONSET, *AGSET) \
    ROW(ARRAY, K0_CX, SSS, EQL_POS_LARGE, "Inhibition pre-exp, 1st dimension is active segment", CXSET, *MONSET, *INHSET) \
    ROW(ARRAY, AE_CX, SSS, EQL_ENERGY_ACT, "Inhibition Act energy, 1st dimension is active segment", CXSET, *MONSET, *INHSET) \
    ROW(ARRAY, AV_CX, SSS, EQL_VOL_ACT, "Inhibition Act volume", CXSET, *MONSET, *INHSET) \
    ROW(ARRAY, TR_CX, SSS, EQL_REFTEMP, "Inhibition Tref", CXSET, *MONSET, *INHSET) \
    ROW(ARRAY, K0_IDC, SSS, EQL_POS_LARGE, "Catalyzed initiation pre-exp, 1st dimension is active segment", IDCSET, *INISET, *CATSET) \
    ROW(ARRAY, AE_IDC, SSS, EQL_ENERGY_ACT, "Catalyzed initiation Act energy, 1st dimension is active segment", IDCSET, *INISET, *CATSET) \
    ROW(ARRAY, AV_IDC, SSS, EQL_VOL_ACT, "Catalyzed initiation Act volume", IDCSET, *INISET, *CATSET) \
    ROW(ARRAY, TR_IDC, SSS, EQL_REFTEMP, "Catalyzed initiation Tref", IDCSET, *INISET, *CATSET) \
    ROW(ARRAY, K0_CTP, SSS, EQL_POS_LARGE, "CTP pre-exp, 1st dimension is active segment", CTPSET, *MONSET, *MONSET) \
    ROW(ARRAY, AE_CTP, SSS, EQL_ENERGY_ACT, "CTP Act energy, 1st dimension is active segment", CTPSET, *MONSET, *MONSET) \
    ROW(ARRAY, AV_CTP, SSS, EQL_VOL_ACT, "CTP Act volume", CTPSET, *MONSET, *MONSET) \
    ROW(ARRAY, TR_CTP, SSS, EQL_REFTEMP, "CTP Tref", CTPSET, *MONSET, *MONSET) \
    ROW(ARRAY, K0_CTS, SSS, EQL_POS_LARGE, "CTS pre-exp, 1st dimension is active segment", CTSSET, *MONSET, *SOLSET) \
    ROW(ARRAY, AE_CTS, SSS, EQL_ENERGY_ACT, "CTS Act energy, 1st dimension is active segment", CTSSET, *MONSET, *SOLSET) \
    ROW(ARRAY, AV_CTS, SSS, EQL_VOL_ACT, "CTS Act volume", CTSSET, *MONSET, *SOLSET) \
    ROW(ARRAY, TR_CTS, SSS, EQL_REFTEMP, "CTS Tref", CTSSET, *MONSET, *SOLSET) \
    ROW(ARRAY, K0_BS, SS, EQL_POS_LARGE, "Beta Scission pre-exp", BSSET, *MONSET) \
    ROW(ARRAY, AE_BS, SS, EQL_ENERGY_ACT, "Beta Scission Act energy", BSSET, *MONSET) \
    ROW(ARRAY, AV_BS, SS, EQL_VOL_ACT, "Beta Scission Act volume", BSSET, *MONSET) \
    ROW(ARRAY, TR_BS, SS, EQL_REFTEMP, "Beta Scission Tref", BSSET, *MONSET) \
    ROW(ARRAY, K0_SCB, SSS, EQL_POS_LARGE, "Short Chain Branching pre-exp, 1st dimension is active segment", SCBSET, *MONSET, *MONSET) \
    ROW(ARRAY, AE_SCB, SSS, EQL_ENERGY_ACT, "Short Chain Branching Act energy, 1st dimension is active segment", SCBSET, *MONSET, *MONSET) \
    ROW(ARRAY, AV_SCB, SSS, EQL_VOL_ACT, "Short Chain Branching Act volume", SCBSET, *MONSET, *MONSET) \
    ROW(ARRAY, TR_SCB, SSS, EQL_REFTEMP, "Short Chain Branching Tref", SCBSET, *MONSET, *MONSET)

// The gel effect by reaction class, the kinetic results of the mechanism, the polymer attributes, the
// gel-effect factors, the absolute temperature and the mechanism.
#define KESTREL_PVC_HOLDER_GEL_EFFECT(ROW) \
    ROW(MEMBER, ALLGELSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, GELPARAMSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, GELEFFECT, S, EQL_YESNOHIDE, "Diffusion limited reaction?", ALLGELSET) \
    ROW(ARRAY, GELARRAY, S, EQL_STRINGPARAMETER, nullptr, ALLGELSET) \
    ROW(MEMBER, GELSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, GELCORR, S, EQL_GELCORRELATION, "Correlation type for Gel effect", GELSET) \
    ROW(ARRAY, GELPARAMS, SS, EQL_NOTYPE, "Gel effect parameter", GELSET, GELPARAMSET) \
    ROW(MEMBER, XP, EQL_MASSFRACTION, nullptr) \
    ROW(MEMBER, TAU, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, BETA, EQL_POS_LARGE, nullptr) \
    ROW(ARRAY, RATES, S, EQL_REACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, RSCALAR, S, EQL_POLATTRATES, nullptr, *ATTS) \
    ROW(ARRAY, RSEG, SS, EQL_POLATTRATES, nullptr, *SEGMENTS, *SEGATTS) \
    ROW(ARRAY, POLSCALAR, S, EQL_POLATTRIBUTES, nullptr, *ATTS) \
    ROW(ARRAY, POLSEG, SS, EQL_POLATTRIBUTES, nullptr, *SEGMENTS, *SEGATTS) \
    ROW(ARRAY, GF, S, EQL_FRACTION, "Gel effect factor", ALLGELSET) \
    ROW(MEMBER, GFCALC, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, TK, EQL_TEMPERATURE_ABS, nullptr) \
    ROW(MEMBER, FRM, EQL_PVC_FRMECH, nullptr)

// The free-volume model of the gel effect: the free volumes of the phase and at their critical
// values, the glass-transition temperatures and expansion coefficients, the factors of termination
// (diffusion-controlled and by reaction diffusion) and of propagation. Those no equation names are
// registered and nothing more.
#define KESTREL_PVC_HOLDER_FREE_VOLUME(ROW) \
    ROW(MEMBER, PHIPMAX, EQL_FRACTION, nullptr) \
    ROW(MEMBER, PHIPMIN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, PHIPLIM, EQL_FRACTION, nullptr) \
    ROW(MEMBER, AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VFMAX, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VFP_, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VFBW, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PI, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, TGM, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, TGP, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, GF1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, GF2, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, GF3, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, GFD, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, GFRD, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VPP, EQL_VOLUME, nullptr) \
    ROW(MEMBER, ALPHA_M, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, ALPHA_P, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, ASTAR, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, BSTAR, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VFM, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VFP, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VFCT, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VFCP, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, EPS, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, XCALC, EQL_MOLEFRACTION, nullptr) \
    ROW(MEMBER, A_RD, EQL_REALPARAMETER, nullptr)

#define EQL_PVC_FREERADICAL_MEMBERS(ROW) \
    ROW(GLOBAL, XPC, EQL_REALPARAMETER, 1) \
    KESTREL_PVC_HOLDER_EXTERNALS(ROW) \
    KESTREL_PVC_HOLDER_CATALOGUE(ROW) \
    KESTREL_PVC_HOLDER_RATE_PARAMETERS(ROW) \
    KESTREL_PVC_HOLDER_GEL_EFFECT(ROW) \
    KESTREL_PVC_HOLDER_FREE_VOLUME(ROW)

class KESTREL_API EQL_PVC_FREERADICAL : public EQL_GENERICMODEL {
public:
    // List helpers (pvc_freeradical_lists.h).
    EQL_PVC_FREERADICAL_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PVC_FREERADICAL)
};

// The suspension PVC reactor's conditional arrays of the holder, "FR_M" and "FR_P".
KESTREL_DECLARE_ARRAY(I, EQL_PVC_FREERADICAL)
KESTREL_DECLARE_HOLDERS(EQL_PVC_FREERADICAL)
