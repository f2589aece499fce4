// The members that both free-radical global structures (frglobal.h, frglobal2.h) declare alike, in
// the same order: seven categories of components (a count, the names at positions 1 to the count,
// the positions' index set and the set of the names given), the monomer-to-segment map, the fourteen
// reaction types with the monomer "AMON", their switches, codes and one-code sets, the initiator
// data, the monomers of special initiation with their exponents, and the four rate parameter arrays
// of every reaction type; and the switches of the gel-effect categories, which both declare alike
// within their gel-effect groups. The PVC kinetics holder (pvc_freeradical.h) declares the reaction
// types, the initiator data and the rate parameters after co-initiation alike over its reactor's
// sets, and the gel effect by class as the first structure does.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/model/members.h"

// A set of the scheme's own, as the scheme's blocks name it; a holder that takes the sets from its
// reactor names them through its externals (models/polymer/pvc_freeradical.h).
#define KESTREL_FR_OWN_SET(SET) SET
#define KESTREL_FR_EXTERNAL_SET(SET) *SET

// The fourteen reaction types with their codes and switches, the codes in use and the one-code set of
// each type, which holds its code while the type is in use.
#define KESTREL_FR_REACTION_CATALOGUE_MEMBERS(ROW) \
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
    ROW(MEMBER, SCBSET, EQL_STRINGSET, nullptr)

// The initiators' data, and the four rate parameters of their decomposition over its codes and the
// initiators, `SET(INISET)`.
#define KESTREL_FR_INITIATOR_MEMBERS(ROW, SET) \
    ROW(ARRAY, NRAD, S, EQL_INTEGERPARAMETER, "Number of radicals formed by initiator", SET(INISET)) \
    ROW(ARRAY, EFF, S, EQL_FRACTION, "Efficiency factor for initiator decomposition", SET(INISET)) \
    ROW(ARRAY, K0_ID, SS, EQL_POS_LARGE, "ID pre-exp", IDSET, SET(INISET)) \
    ROW(ARRAY, AE_ID, SS, EQL_ENERGY_ACT, "ID Act energy", IDSET, SET(INISET)) \
    ROW(ARRAY, AV_ID, SS, EQL_VOL_ACT, "ID Act volume", IDSET, SET(INISET)) \
    ROW(ARRAY, TR_ID, SS, EQL_REFTEMP, "ID Tref", IDSET, SET(INISET))

// The four rate parameters of each reaction type after co-initiation over its codes and its
// co-reactants, each set of those as `SET` names it.
#define KESTREL_FR_ARRHENIUS_PARAMETERS(ROW, SET) \
    ROW(ARRAY, K0_CI, SS, EQL_POS_LARGE, "CI pre-exp", CISET, SET(MONSET)) \
    ROW(ARRAY, AE_CI, SS, EQL_ENERGY_ACT, "CI Act energy", CISET, SET(MONSET)) \
    ROW(ARRAY, AV_CI, SS, EQL_VOL_ACT, "CI Act volume", CISET, SET(MONSET)) \
    ROW(ARRAY, TR_CI, SS, EQL_REFTEMP, "CI Tref", CISET, SET(MONSET)) \
    ROW(ARRAY, K0_CP, SSS, EQL_POS_LARGE, "CP pre-exp, 1st dimension is active segment", CPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AE_CP, SSS, EQL_ENERGY_ACT, "CP Act energy, 1st dimension is active segment", CPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AV_CP, SSS, EQL_VOL_ACT, "CP Act volume", CPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, TR_CP, SSS, EQL_REFTEMP, "CP Tref", CPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, K0_CTM, SSS, EQL_POS_LARGE, "CTM pre-exp, 1st dimension is active segment", CTMSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AE_CTM, SSS, EQL_ENERGY_ACT, "CTM Act energy, 1st dimension is active segment", CTMSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AV_CTM, SSS, EQL_VOL_ACT, "CTM Act volume", CTMSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, TR_CTM, SSS, EQL_REFTEMP, "CTM Tref", CTMSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, K0_TC, SSS, EQL_POS_LARGE, "TC pre-exp, 1st dimension is active segment", TCSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AE_TC, SSS, EQL_ENERGY_ACT, "TC Act energy, 1st dimension is active segment", TCSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AV_TC, SSS, EQL_VOL_ACT, "TC Act volume", TCSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, TR_TC, SSS, EQL_REFTEMP, "TC Tref", TCSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, K0_TD, SSS, EQL_POS_LARGE, "TD pre-exp, 1st dimension is active segment", TDSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AE_TD, SSS, EQL_ENERGY_ACT, "TD Act energy, 1st dimension is active segment", TDSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AV_TD, SSS, EQL_VOL_ACT, "TD Act volume", TDSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, TR_TD, SSS, EQL_REFTEMP, "TD Tref", TDSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, K0_CTA, SSS, EQL_POS_LARGE, "CTA pre-exp, 1st dimension is active segment", CTASET, SET(MONSET), SET(AGSET)) \
    ROW(ARRAY, AE_CTA, SSS, EQL_ENERGY_ACT, "CTA Act energy, 1st dimension is active segment", CTASET, SET(MONSET), SET(AGSET)) \
    ROW(ARRAY, AV_CTA, SSS, EQL_VOL_ACT, "CTA Act volume", CTASET, SET(MONSET), SET(AGSET)) \
    ROW(ARRAY, TR_CTA, SSS, EQL_REFTEMP, "CTA Tref", CTASET, SET(MONSET), SET(AGSET)) \
    ROW(ARRAY, K0_CX, SSS, EQL_POS_LARGE, "Inhibition pre-exp, 1st dimension is active segment", CXSET, SET(MONSET), SET(INHSET)) \
    ROW(ARRAY, AE_CX, SSS, EQL_ENERGY_ACT, "Inhibition Act energy, 1st dimension is active segment", CXSET, SET(MONSET), SET(INHSET)) \
    ROW(ARRAY, AV_CX, SSS, EQL_VOL_ACT, "Inhibition Act volume", CXSET, SET(MONSET), SET(INHSET)) \
    ROW(ARRAY, TR_CX, SSS, EQL_REFTEMP, "Inhibition Tref", CXSET, SET(MONSET), SET(INHSET)) \
    ROW(ARRAY, K0_IDC, SSS, EQL_POS_LARGE, "Catalyzed initiation pre-exp, 1st dimension is active segment", IDCSET, SET(INISET), \
        SET(CATSET)) \
    ROW(ARRAY, AE_IDC, SSS, EQL_ENERGY_ACT, "Catalyzed initiation Act energy, 1st dimension is active segment", IDCSET, SET(INISET), \
        SET(CATSET)) \
    ROW(ARRAY, AV_IDC, SSS, EQL_VOL_ACT, "Catalyzed initiation Act volume", IDCSET, SET(INISET), SET(CATSET)) \
    ROW(ARRAY, TR_IDC, SSS, EQL_REFTEMP, "Catalyzed initiation Tref", IDCSET, SET(INISET), SET(CATSET)) \
    ROW(ARRAY, K0_CTP, SSS, EQL_POS_LARGE, "CTP pre-exp, 1st dimension is active segment", CTPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AE_CTP, SSS, EQL_ENERGY_ACT, "CTP Act energy, 1st dimension is active segment", CTPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, AV_CTP, SSS, EQL_VOL_ACT, "CTP Act volume", CTPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, TR_CTP, SSS, EQL_REFTEMP, "CTP Tref", CTPSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, K0_CTS, SSS, EQL_POS_LARGE, "CTS pre-exp, 1st dimension is active segment", CTSSET, SET(MONSET), SET(SOLSET)) \
    ROW(ARRAY, AE_CTS, SSS, EQL_ENERGY_ACT, "CTS Act energy, 1st dimension is active segment", CTSSET, SET(MONSET), SET(SOLSET)) \
    ROW(ARRAY, AV_CTS, SSS, EQL_VOL_ACT, "CTS Act volume", CTSSET, SET(MONSET), SET(SOLSET)) \
    ROW(ARRAY, TR_CTS, SSS, EQL_REFTEMP, "CTS Tref", CTSSET, SET(MONSET), SET(SOLSET)) \
    ROW(ARRAY, K0_BS, SS, EQL_POS_LARGE, "Beta Scission pre-exp", BSSET, SET(MONSET)) \
    ROW(ARRAY, AE_BS, SS, EQL_ENERGY_ACT, "Beta Scission Act energy", BSSET, SET(MONSET)) \
    ROW(ARRAY, AV_BS, SS, EQL_VOL_ACT, "Beta Scission Act volume", BSSET, SET(MONSET)) \
    ROW(ARRAY, TR_BS, SS, EQL_REFTEMP, "Beta Scission Tref", BSSET, SET(MONSET)) \
    ROW(ARRAY, K0_SCB, SSS, EQL_POS_LARGE, "Short Chain Branching pre-exp, 1st dimension is active segment", SCBSET, SET(MONSET), \
        SET(MONSET)) \
    ROW(ARRAY, AE_SCB, SSS, EQL_ENERGY_ACT, "Short Chain Branching Act energy, 1st dimension is active segment", SCBSET, SET(MONSET), \
        SET(MONSET)) \
    ROW(ARRAY, AV_SCB, SSS, EQL_VOL_ACT, "Short Chain Branching Act volume", SCBSET, SET(MONSET), SET(MONSET)) \
    ROW(ARRAY, TR_SCB, SSS, EQL_REFTEMP, "Short Chain Branching Tref", SCBSET, SET(MONSET), SET(MONSET))

#define KESTREL_FR_SCHEME_MEMBERS(ROW) \
    ROW(MEMBER, NINI, EQL_INTEGERPARAMETER, "Number of initiators") \
    ROW(RANGED, INITIATOR, I, EQL_COMPONENTS, "Initiator Name", 1, EQL_INITIATOR_SET1) \
    ROW(MEMBER, INISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NAG, EQL_INTEGERPARAMETER, "Number of Agents") \
    ROW(RANGED, AGENT, I, EQL_COMPONENTS, "Agent Name", 1, EQL_AGENT_SET1) \
    ROW(MEMBER, AGSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NINH, EQL_INTEGERPARAMETER, "Number of Inhibitors") \
    ROW(RANGED, INHIBITOR, I, EQL_COMPONENTS, "Inhibitor Name", 1, EQL_INHIBITOR_SET1) \
    ROW(MEMBER, INHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NCINI, EQL_INTEGERPARAMETER, "Number of co-initiators") \
    ROW(RANGED, COINITIATOR, I, EQL_COMPONENTS, "Co-initiator Name", 1, EQL_COINITIATOR_SET1) \
    ROW(MEMBER, CINISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NMON, EQL_INTEGERPARAMETER, "Number of Monomers") \
    ROW(RANGED, MONOMER, I, EQL_COMPONENTS, "Monomer Name", 1, EQL_MONOMER_SET1) \
    ROW(MEMBER, MONSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NCAT, EQL_INTEGERPARAMETER, "Number of Catalysts") \
    ROW(RANGED, CATALYST, I, EQL_COMPONENTS, "Catalyst Name", 1, EQL_CATALYST_SET1) \
    ROW(MEMBER, CATSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NSOL, EQL_INTEGERPARAMETER, "Number of Solvents") \
    ROW(RANGED, SOLVENT, I, EQL_COMPONENTS, "Solvent Name", 1, EQL_SOLVENT_SET1) \
    ROW(MEMBER, SOLSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, SEGMON, S, EQL_COMPONENTS, "Monomer-Segment mapping", MONSET) \
    KESTREL_FR_REACTION_CATALOGUE_MEMBERS(ROW) \
    KESTREL_FR_INITIATOR_MEMBERS(ROW, KESTREL_FR_OWN_SET) \
    ROW(MEMBER, N_SI, EQL_INTEGERPARAMETER, "Number of special initiation reactions") \
    ROW(RANGED, MONSI, I, EQL_COMPONENTS, "Monomer Name", 1, EQL_MONSI_SET1) \
    ROW(MEMBER, MONSISET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, K0_SI, SSS, EQL_POS_LARGE, "SI pre-exp", SISET, MONSISET, CINISET) \
    ROW(ARRAY, AE_SI, SSS, EQL_ENERGY_ACT, "SI Act energy", SISET, MONSISET, CINISET) \
    ROW(ARRAY, AV_SI, SSS, EQL_VOL_ACT, "SI Act volume", SISET, MONSISET, CINISET) \
    ROW(ARRAY, TR_SI, SSS, EQL_REFTEMP, "SI Tref", SISET, MONSISET, CINISET) \
    ROW(ARRAY, A_SI, S, EQL_REALPARAMETER, "SI cini exponent", MONSISET) \
    ROW(ARRAY, B_SI, S, EQL_REALPARAMETER, "SI mon exponent", MONSISET) \
    ROW(ARRAY, C_SI, S, EQL_REALPARAMETER, "SI hnu exponent", MONSISET) \
    ROW(MEMBER, HNU_SI, EQL_POS_LARGE, "SI radiation") \
    KESTREL_FR_ARRHENIUS_PARAMETERS(ROW, KESTREL_FR_OWN_SET)

#define KESTREL_FR_GEL_SWITCH_MEMBERS(ROW) \
    ROW(ARRAY, GELEFFECT, S, EQL_YESNOHIDE, "Diffusion limited reaction?", ALLGELSET) \
    ROW(ARRAY, GELARRAY, S, EQL_STRINGPARAMETER, nullptr, ALLGELSET) \
    ROW(MEMBER, GELSET, EQL_STRINGSET, nullptr)

// The gel effect by reaction class of the first structure, which the PVC holder declares alike: the
// classes and the correlations' parameters, the classes' switches, and the correlation and ten
// parameters of each class switched on.
#define KESTREL_FR_GEL_CLASS_MEMBERS(ROW) \
    ROW(MEMBER, ALLGELSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, GELPARAMSET, EQL_STRINGSET, nullptr) \
    KESTREL_FR_GEL_SWITCH_MEMBERS(ROW) \
    ROW(ARRAY, GELCORR, S, EQL_GELCORRELATION, "Correlation type for Gel effect", GELSET) \
    ROW(ARRAY, GELPARAMS, SS, EQL_NOTYPE, "Gel effect parameter", GELSET, GELPARAMSET)
