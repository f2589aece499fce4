// The multi-site Ziegler-Natta polymerisation kinetics ZIEGLERNATTA4, a sub-model of a plug-flow
// polymer reactor. From the reactor's temperature "T", the liquid composition "X" and molar density
// "RHOL", the catalyst attributes "CATSCALAR" and "CATSITE", the polymer attributes "POLSITE" and
// "POLSITESEG" and the molecular weights "MWS", and from the component sets, reaction lists and rate
// parameters of the global structure that its reference "ZN" names, its equations give the rate
// constants of the 28 reaction types, the molar and mass reaction rate of every component, the
// balances of the catalyst sites, the live-chain moments and the rates of the polymer and catalyst
// attributes. It has no ports; its seven externals bind by name to the reactor's properties.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/parts/reaction_switch.h"
#include "models/polymer/zieglernatta4_lists.h"
#include "models/polymer/znglobal.h"

using EQL_MOLWEIGHTS_ZIEGLERNATTA4 = EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>;
using EQL_SITEATTRIBUTES_ZIEGLERNATTA4 = EQL_ARRAY_IS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES>;
using EQL_SEGMENTATTRIBUTES_ZIEGLERNATTA4 = EQL_ARRAY_SIS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES>;
using EQL_MASSRATES_ZIEGLERNATTA4 = EQL_ARRAY_S<EQL_REACTION_MASS, EQL_REACTION_MASS>;
using EQL_SITERATES_ZIEGLERNATTA4 = EQL_ARRAY_IS<EQL_POLATTRATES, EQL_POLATTRATES>;
using EQL_SEGMENTRATES_ZIEGLERNATTA4 = EQL_ARRAY_SIS<EQL_POLATTRATES, EQL_POLATTRATES>;

// The rate constants K_<code> have the reaction code as their first key, over their own set of that
// one code; the equations take the code from the reaction's list in the structure, which holds it
// while the reaction is in the scheme.
#define EQL_ZIEGLERNATTA4_MEMBERS(ROW) \
    ROW(GLOBAL, CATATTSET, EQL_STRINGSET, 1) \
    ROW(GLOBAL, CATSITEATTSET, EQL_STRINGSET, 2) \
    ROW(GLOBAL, CDSFLOW_SCALE, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, CISFLOW_SCALE, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, CPSFLOW_SCALE, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, CVSFLOW_SCALE, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 7) \
    ROW(GLOBAL, GLOBALMAX_SITES, EQL_NOTYPE, 8, 9) \
    ROW(GLOBAL, LCB_SCALE, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, LEFLOW_SCALE, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, LSFLOW_SCALE, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, LSMOM_SCALE, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, SATFLOW_SCALE, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, SCB_SCALE, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, SFLOW_SCALE, EQL_REALPARAMETER, 16) \
    ROW(GLOBAL, SITEATTSET, EQL_STRINGSET, 17) \
    ROW(GLOBAL, SITESEGATTSET, EQL_STRINGSET, 18) \
    ROW(GLOBAL, SMOM_SCALE, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 21) \
    ROW(GLOBAL, TMOM_SCALE, EQL_REALPARAMETER, 22) \
    ROW(GLOBAL, ZMOM_SCALE, EQL_REALPARAMETER, 23) \
    ROW(EXTERNAL, MWS, EQL_MOLWEIGHTS_ZIEGLERNATTA4) \
    ROW(EXTERNAL, POLSITE, EQL_SITEATTRIBUTES_ZIEGLERNATTA4) \
    ROW(EXTERNAL, POLSITESEG, EQL_SEGMENTATTRIBUTES_ZIEGLERNATTA4) \
    ROW(EXTERNAL, RI, EQL_MASSRATES_ZIEGLERNATTA4) \
    ROW(EXTERNAL, RSITE, EQL_SITERATES_ZIEGLERNATTA4) \
    ROW(EXTERNAL, RSITESEG, EQL_SEGMENTRATES_ZIEGLERNATTA4) \
    ROW(EXTERNAL, T, EQL_TEMPERATURE) \
    ROW(STRUCTURE, ZN, EQL_ZNGLOBAL, nullptr) \
    ROW(MEMBER, NSITES, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, SITES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, POLYATTSEL, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATATTSEL, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGLIST, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITEATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITESEGATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATSITEATTS, EQL_STRINGSET, nullptr) \
    ROW(NAMED, POLSCALES, S, EQL_REALPARAMETER, nullptr, 1, EQL_POLSCALES_SET1) \
    ROW(MEMBER, RMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, TK, EQL_TEMPERATURE_ABS, nullptr) \
    ROW(MEMBER, RGAS, EQL_REALPARAMETER, nullptr) \
    ROW(ARRAY, RATES, S, EQL_REACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, CONC, S, EQL_CONC_MOLE, nullptr, COMPONENTS) \
    ROW(ARRAY, RCATSCALAR, SS, EQL_POLATTRATES, nullptr, (*ZN).CATSET, CATATTS) \
    ROW(ARRAY, RCATSITE, SIS, EQL_POLATTRATES, nullptr, (*ZN).CATSET, SITES, CATSITEATTS) \
    ROW(ARRAY, CATSCALAR, SS, EQL_POLATTRIBUTES, nullptr, (*ZN).CATSET, CATATTS) \
    ROW(ARRAY, CATSITE, SIS, EQL_POLATTRIBUTES, nullptr, (*ZN).CATSET, SITES, CATSITEATTS) \
    ROW(NAMED, K_SSA, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SSA_SET1, SITES, (*ZN).CATSET) \
    ROW(NAMED, K_SAC, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_SAC_SET1, SITES, (*ZN).CATSET, (*ZN).COCATSET) \
    ROW(NAMED, K_SAE, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_SAE_SET1, SITES, (*ZN).CATSET, (*ZN).DONSET) \
    ROW(NAMED, K_SAH, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_SAH_SET1, SITES, (*ZN).CATSET, (*ZN).H2SET) \
    ROW(NAMED, K_SAM, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_SAM_SET1, SITES, (*ZN).CATSET, (*ZN).MONSET) \
    ROW(NAMED, K_CI, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_CI_SET1, SITES, (*ZN).MONSET) \
    ROW(NAMED, K_CP, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CP_SET1, SITES, (*ZN).MONSET, (*ZN).MONSET) \
    ROW(NAMED, K_CTM, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CTM_SET1, SITES, (*ZN).MONSET, (*ZN).MONSET) \
    ROW(NAMED, K_CTA, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CTA_SET1, SITES, (*ZN).MONSET, (*ZN).AGSET) \
    ROW(NAMED, K_CTS, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CTS_SET1, SITES, (*ZN).MONSET, (*ZN).SOLSET) \
    ROW(NAMED, K_CTC, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CTC_SET1, SITES, (*ZN).MONSET, (*ZN).COCATSET) \
    ROW(NAMED, K_CTH, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CTH_SET1, SITES, (*ZN).MONSET, (*ZN).H2SET) \
    ROW(NAMED, K_CTE, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_CTE_SET1, SITES, (*ZN).MONSET, (*ZN).DONSET) \
    ROW(NAMED, K_SCT, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SCT_SET1, SITES, (*ZN).MONSET) \
    ROW(NAMED, K_SDP, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SDP_SET1, SITES, (*ZN).POISET) \
    ROW(NAMED, K_SDC, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SDC_SET1, SITES, (*ZN).COCATSET) \
    ROW(NAMED, K_SDM, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SDM_SET1, SITES, (*ZN).MONSET) \
    ROW(NAMED, K_SDE, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SDE_SET1, SITES, (*ZN).DONSET) \
    ROW(NAMED, K_SDH, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SDH_SET1, SITES, (*ZN).H2SET) \
    ROW(NAMED, K_SSD, SI, EQL_POS_LARGE, nullptr, 1, EQL_K_SSD_SET1, SITES) \
    ROW(NAMED, K_CCP, SSS, EQL_POS_LARGE, nullptr, 1, EQL_K_CCP_SET1, (*ZN).COCATSET, (*ZN).POISET) \
    ROW(NAMED, K_SIH, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SIH_SET1, SITES, (*ZN).H2SET) \
    ROW(NAMED, K_SRH, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SRH_SET1, SITES, (*ZN).H2SET) \
    ROW(NAMED, K_SIP, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SIP_SET1, SITES, (*ZN).POISET) \
    ROW(NAMED, K_SRP, SIS, EQL_POS_LARGE, nullptr, 1, EQL_K_SRP_SET1, SITES, (*ZN).POISET) \
    ROW(NAMED, K_TDB, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_TDB_SET1, SITES, (*ZN).MONSET, (*ZN).TDBSEG) \
    ROW(NAMED, K_ATA, SISS, EQL_POS_LARGE, nullptr, 1, EQL_K_ATA_SET1, SITES, (*ZN).MONSET, (*ZN).MONSET) \
    ROW(NAMED, K_ACC, SSS, EQL_POS_LARGE, nullptr, 1, EQL_K_ACC_SET1, (*ZN).PRECATSET, (*ZN).CATSET) \
    ROW(ARRAY, MU0, SI, EQL_POS_LARGE, nullptr, (*ZN).MONSET, SITES) \
    ROW(ARRAY, RMU0, SI, EQL_POLATTRATES, nullptr, (*ZN).MONSET, SITES) \
    ROW(ARRAY, MU1, SI, EQL_POS_LARGE, nullptr, (*ZN).MONSET, SITES) \
    ROW(ARRAY, RMU1, SI, EQL_POLATTRATES, nullptr, (*ZN).MONSET, SITES) \
    ROW(ARRAY, CPS, S, EQL_POS_LARGE, nullptr, (*ZN).CATSET) \
    ROW(ARRAY, RTCPS, S, EQL_POS_LARGE, nullptr, (*ZN).CATSET) \
    ROW(ARRAY, CVS, SI, EQL_POS_LARGE, nullptr, (*ZN).CATSET, SITES) \
    ROW(ARRAY, FRACCVS, SI, EQL_FRACTION, nullptr, (*ZN).CATSET, SITES) \
    ROW(ARRAY, SUMCVS, I, EQL_POS_LARGE, nullptr, SITES) \
    ROW(ARRAY, CAS, I, EQL_POS_LARGE, nullptr, SITES) \
    ROW(ARRAY, RTCVS, SI, EQL_POLATTRATES, nullptr, (*ZN).CATSET, SITES) \
    ROW(ARRAY, CIS, SI, EQL_POS_LARGE, nullptr, (*ZN).CATSET, SITES) \
    ROW(ARRAY, FRACCIS, SI, EQL_FRACTION, nullptr, (*ZN).CATSET, SITES) \
    ROW(ARRAY, SUMCIS, I, EQL_POS_LARGE, nullptr, SITES) \
    ROW(ARRAY, RTCIS, SI, EQL_POLATTRATES, nullptr, (*ZN).CATSET, SITES) \
    ROW(ARRAY, CDS, S, EQL_POS_LARGE, nullptr, (*ZN).CATSET) \
    ROW(ARRAY, RTCDS, S, EQL_POLATTRATES, nullptr, (*ZN).CATSET) \
    ROW(MEMBER, RPOLY, EQL_REACTION_MASS, nullptr) \
    ROW(MEMBER, CORR, EQL_REACTION_MASS, nullptr) \
    ROW(ARRAY, ALPHA, SI, EQL_POS_LARGE, nullptr, (*ZN).MONSET, SITES) \
    ROW(ARRAY, FEG, SI, EQL_MOLEFRACTION, nullptr, (*ZN).MONSET, SITES) \
    ROW(MEMBER, FTDBS, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, MAX_SITES, EQL_NOTYPE, "Moles of catalytic sites per unit mass of catalyst") \
    ROW(ARRAY, TAU, I, EQL_POS_LARGE, nullptr, SITES)

class KESTREL_API EQL_ZIEGLERNATTA4 : public EQL_GENERICMODEL {
public:
    // List helpers (zieglernatta4_lists.h).
    EQL_ZIEGLERNATTA4_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ZIEGLERNATTA4)
};

namespace kestrel::polymer {

// The switches of the 28 reaction types in the structure that "ZN" names and the flowsheet's
// "DISTRIBUTION", read once before the walk.
struct ZieglerNattaOptions {
    ReactionSwitch ssa, sac, sae, sah, sam, ci, cp, ctm, cta, cts, ctc, cth, cte, sct, sdp, sdc, sdm, sde, sdh, ssd, ccp, sih, srh, sip,
        srp, tdb, ata, acc;
    bool distribution;  // "DISTRIBUTION" is "On": the chain-stopping ratio "TAU" of each site
    static ZieglerNattaOptions Of(EQL_ZIEGLERNATTA4& m);
};

// The segment that the monomer `monomer` forms, as the structure's "SEGMON" names it: the first key
// of the reactor's segment attributes and their rates.
const char* MonomerSegment(EQL_ZNGLOBAL& zn, const char* monomer);

}  // namespace kestrel::polymer

// The plug-flow polymer kinetics holders' conditional array of the kinetics (polplug.h).
KESTREL_DECLARE_ARRAY(I, EQL_ZIEGLERNATTA4)
