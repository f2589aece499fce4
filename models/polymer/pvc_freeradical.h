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
#include "models/polymer/parts/free_radical_members.h"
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
// type, which holds its code while the type is in use; the initiators' data and the rate parameters
// of their decomposition, over the reactor's initiators.
#define KESTREL_PVC_HOLDER_CATALOGUE(ROW) \
    KESTREL_FR_REACTION_CATALOGUE_MEMBERS(ROW) \
    KESTREL_FR_INITIATOR_MEMBERS(ROW, KESTREL_FR_EXTERNAL_SET)

// The pre-exponential factor, activation energy, activation volume and reference temperature of
// initiation by radiation ("INIT-SP") over every monomer with its exponents and radiation, and of each
// reaction type after it over its reaction set and the reactor's sets of its co-reactants.
#define KESTREL_PVC_HOLDER_RATE_PARAMETERS(ROW) \
    ROW(ARRAY, K0_SI, SSS, EQL_POS_LARGE, "SI pre-exp", SISET, *MONSET, *CINISET) \
    ROW(ARRAY, AE_SI, SSS, EQL_ENERGY_ACT, "SI Act energy", SISET, *MONSET, *CINISET) \
    ROW(ARRAY, AV_SI, SSS, EQL_VOL_ACT, "SI Act volume", SISET, *MONSET, *CINISET) \
    ROW(ARRAY, TR_SI, SSS, EQL_REFTEMP, "SI Tref", SISET, *MONSET, *CINISET) \
    ROW(MEMBER, A_SI, EQL_REALPARAMETER, "SI cini exponent") \
    ROW(MEMBER, B_SI, EQL_REALPARAMETER, "SI mon exponent") \
    ROW(MEMBER, C_SI, EQL_REALPARAMETER, "SI hnu exponent") \
    ROW(MEMBER, HNU_SI, EQL_POS_LARGE, "SI radiation") \
    KESTREL_FR_ARRHENIUS_PARAMETERS(ROW, KESTREL_FR_EXTERNAL_SET)

// The gel effect by reaction class, the kinetic results of the mechanism, the polymer attributes, the
// gel-effect factors, the absolute temperature and the mechanism.
#define KESTREL_PVC_HOLDER_GEL_EFFECT(ROW) \
    KESTREL_FR_GEL_CLASS_MEMBERS(ROW) \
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
