// The dynamic holdup volume of one side of a heat exchanger: the component, energy and phase holdups
// of a fluid that is vapour, liquid, two liquids or liquid with free water, whose properties come
// from one conditional property sub-model chosen by "VALIDPHASES" and "TRUECOMPS" (element 1 of one
// of "PSOL" ... "PFLASH3"); optional NC solids (mass basis, with the analyses PROXANAL, ULTANAL,
// SULFANAL and GENANAL) and CI solids (molar basis, with ten user attributes), each with a size
// distribution; electrolyte true components; polymer and catalyst attributes with a chain-length
// distribution; and the heat capacity of the equipment.
//
// The volume has no ports and no externals: the model that holds it exchanges the streams through
// plain variables, IN_F_ for the feed, OUT_P_ for the product and OUT_WD_ for the free-water draw,
// feed and product each with the reverse-flow twins (TREV, HREV, ZREV, AVREV) of the stream that
// passes the other way when the flow reverses. The solids, catalyst-site, chain-length and
// attribute sets and the inflow terms (the arrays named SIGMAF...) are given from outside; no
// assignment of the volume sets them.
#pragma once

#include "frame/model/protocol.h"
#include "models/common/polymer_members.h"
#include "models/common/property_model_members.h"
#include "models/common/solids_members.h"
#include "models/exchanger_volume/ondrixdynvol_lists.h"

// The type of the total volume "V": a volume that starts at 1 and is bounded below by 1e-06; every
// other default is the volume's. (The host takes a real variable's lower bound from DefaultLower.)
class KESTREL_API EQL_VOLUME_HX_ONDRIXDYNVOL : public EQL_VOLUME {
public:
    explicit EQL_VOLUME_HX_ONDRIXDYNVOL(bool init = true);
    EQL_VOLUME_HX_ONDRIXDYNVOL& operator*() { return *this; }
    const EQL_Value* EQL_DefaultVALUE() const override;
    double DefaultLower() const override;
};

// A stream's variables: flow (of the type FLOW), pressure, temperature, composition, molar enthalpy
// and AV fraction, named PORT##F ... PORT##AV.
#define EQL_ONDRIXDYNVOL_STREAM_MEMBERS(ROW, PORT, FLOW) \
    ROW(MEMBER, PORT##F, FLOW, nullptr) \
    ROW(MEMBER, PORT##P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, PORT##T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, PORT##Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, PORT##H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, PORT##AV, EQL_FRACTION, nullptr)

// The reverse-flow twins of a stream: the temperature, molar enthalpy, composition and AV fraction
// of the flow that passes the other way.
#define EQL_ONDRIXDYNVOL_REVERSE_TWIN_MEMBERS(ROW, PORT) \
    ROW(MEMBER, PORT##TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, PORT##HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, PORT##ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, PORT##AVREV, EQL_FRACTION, nullptr)

// A stream's polymer and catalyst attributes (scalar, per segment, per site, per site and segment;
// scalar and per site of the catalyst) and its chain-length distribution.
#define EQL_ONDRIXDYNVOL_ATTRIBUTE_STREAM_MEMBERS(ROW, PORT) \
    ROW(ARRAY, PORT##POLSCALAR, S, EQL_POLATTRIBUTES, nullptr, ATTS) \
    ROW(ARRAY, PORT##POLSEG, SS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, PORT##POLSITE, IS, EQL_POLATTRIBUTES, nullptr, SITES, SITEATTS) \
    ROW(ARRAY, PORT##POLSITESEG, SIS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SITES, SITESEGATTS) \
    ROW(ARRAY, PORT##CATSCALAR, S, EQL_POLATTRIBUTES, nullptr, CATATTS) \
    ROW(ARRAY, PORT##CATSITE, IS, EQL_POLATTRIBUTES, nullptr, SITES, CATSITEATTS) \
    ROW(ARRAY, PORT##W, I, EQL_POS_LARGE, nullptr, RSET)

// Per NC analysis (KESTREL_NC_ANALYSES): the product's values and the inflow terms of its holdup.
#define EQL_ONDRIXDYNVOL_NC_ANALYSIS_OUTLET(ROW, ANALYSIS, SHORT, HOLDUP) \
    ROW(ARRAY, OUT_P_##ANALYSIS, SS, EQL_COMPONENTATTRIBUTE, nullptr, *ANALYSIS##COMPS, *ANALYSIS##ATTS)
#define EQL_ONDRIXDYNVOL_NC_ANALYSIS_INFLOW(ROW, ANALYSIS, SHORT, HOLDUP) \
    ROW(ARRAY, SIGMAFMZM_NC_##SHORT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *ANALYSIS##COMPS, *ANALYSIS##ATTS)

// Per CI user attribute (KESTREL_CI_USER_ATTRIBUTES): the product's values, the inflow terms and the
// molar holdup.
#define EQL_ONDRIXDYNVOL_CI_ATTRIBUTE_OUTLET(ROW, K) \
    ROW(ARRAY, OUT_P_CAUSR##K, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSR##K##COMPS, *CAUSRATTS)
#define EQL_ONDRIXDYNVOL_CI_ATTRIBUTE_INFLOW(ROW, K) \
    ROW(ARRAY, SIGMAFZ_CI_CAUSR##K, SS, EQL_FLOW_MOL, nullptr, *CAUSR##K##COMPS, *CAUSRATTS)
#define EQL_ONDRIXDYNVOL_CI_ATTRIBUTE_HOLDUP(ROW, K) \
    ROW(ARRAY, MCAUSR##K, SS, EQL_HOLDUP_MOL, "User attribute holdup", *CAUSR##K##COMPS, *CAUSRATTS)

// The conditional property sub-models are arrays over the sets EQL_<X>_SET1, which the assignments
// fill with {} or {1}; the size-interval arrays are over sets of 1 to the number of intervals.
#define EQL_ONDRIXDYNVOL_MEMBERS(ROW) \
    KESTREL_CI_USER_ATTRIBUTE_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 12) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, F_MIN, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, GENANALATTS, EQL_STRINGSET, 15) \
    ROW(GLOBAL, GENANALCOMPS, EQL_STRINGSET, 16) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 17) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 18) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 19) \
    ROW(GLOBAL, KTC, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, NINTERVALSCI, EQL_INTEGERPARAMETER, 21) \
    ROW(GLOBAL, NINTERVALSNC, EQL_INTEGERPARAMETER, 22) \
    ROW(GLOBAL, NPTSMWD, EQL_INTEGERPARAMETER, 23) \
    ROW(GLOBAL, PROXANALATTS, EQL_STRINGSET, 24) \
    ROW(GLOBAL, PROXANALCOMPS, EQL_STRINGSET, 25) \
    ROW(GLOBAL, SULFANALATTS, EQL_STRINGSET, 26) \
    ROW(GLOBAL, SULFANALCOMPS, EQL_STRINGSET, 27) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 28) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 29) \
    ROW(GLOBAL, TOL_MCP, EQL_REALPARAMETER, 30) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 31) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 32) \
    ROW(GLOBAL, ULTANALATTS, EQL_STRINGSET, 33) \
    ROW(GLOBAL, ULTANALCOMPS, EQL_STRINGSET, 34) \
    ROW(GLOBAL, UPPER, EQL_INTEGERPARAMETER, 35) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, EQHEATCAP, EQL_YESNO, "Model equipment heat capacity") \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Simulation is pressure driven") \
    ROW(MEMBER, DECANT, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, FRAC_MIN, EQL_REALPARAMETER, "Minimum liquid/vapor fractions for ramping") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, F_OUTR, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, FL1_OUTR, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, FL2_OUTR, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, FV_OUTR, EQL_FLOW_MOL_VAP_REV, nullptr) \
    ROW(MEMBER, FVL1_OUTR, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL_LIQ_REV, nullptr) \
    ROW(MEMBER, FL1_OUT, EQL_FLOW_MOL_LIQ_REV, nullptr) \
    ROW(MEMBER, FL2_OUT, EQL_FLOW_MOL_LIQ_REV, nullptr) \
    ROW(MEMBER, FV_OUT, EQL_FLOW_MOL_VAP_REV, nullptr) \
    ROW(MEMBER, FVL1_OUT, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, H, EQL_ENTH_MOL, "Mixture molar enthalpy") \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, LF, EQL_FRACTION, "Molar liquid fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Molar liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Molar liquid 2 fraction") \
    ROW(MEMBER, M, EQL_HOLDUP_MOL, "Total molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdup", COMPONENTS) \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL, "Liquid molar holdup") \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL, "Liquid 2 molar holdup") \
    ROW(MEMBER, MV, EQL_HOLDUP_MOL, "Vapor molar holdup") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Outlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Outlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Outlet vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, V, EQL_VOLUME_HX_ONDRIXDYNVOL, "Total volume") \
    ROW(MEMBER, VF, EQL_FRACTION, "Molar vapor fraction") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    ROW(MEMBER, VL1F, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VOL, EQL_VOLUME, "Volume") \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    ROW(MEMBER, V_GAIN, EQL_POSITIVE, nullptr) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Mixture mole fraction", COMPONENTS) \
    ROW(MEMBER, EQUIPMASS, EQL_MASS, "Mass of vessel") \
    ROW(MEMBER, EQUIPCP, EQL_CP_MASS, "Specific heat capacity of vessel") \
    EQL_ONDRIXDYNVOL_STREAM_MEMBERS(ROW, IN_F_, EQL_FLOW_MOL_REV) \
    EQL_ONDRIXDYNVOL_REVERSE_TWIN_MEMBERS(ROW, IN_F_) \
    EQL_ONDRIXDYNVOL_STREAM_MEMBERS(ROW, OUT_P_, EQL_FLOW_MOL_REV) \
    ROW(MEMBER, OUT_P_V, EQL_VOL_MOL, nullptr) \
    EQL_ONDRIXDYNVOL_REVERSE_TWIN_MEMBERS(ROW, OUT_P_) \
    EQL_ONDRIXDYNVOL_STREAM_MEMBERS(ROW, OUT_WD_, EQL_FLOW_MOL) \
    ROW(MEMBER, OUT_WD_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, SOLIDSPRESENT, EQL_YESNO, "NC or CI solids present?") \
    ROW(MEMBER, NCSOLID, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CISOLID, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, VSOLID, EQL_VOLUME, "Volume occupied by solids") \
    ROW(ARRAY, SIGMAFMHM_NC, I, EQL_ENTHFLOW, nullptr, NCSOLID) \
    ROW(ARRAY, SIGMAFH_CI, I, EQL_ENTHFLOW, nullptr, CISOLID) \
    ROW(ARRAY, OUT_P_FM_NC, I, EQL_FLOW_MASS_REV, nullptr, NCSOLID) \
    ROW(ARRAY, OUT_P_HM_NC, I, EQL_ENTH_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, OUT_P_F_CI, I, EQL_FLOW_MOL_REV, nullptr, CISOLID) \
    ROW(ARRAY, OUT_P_H_CI, I, EQL_ENTH_MOL, nullptr, CISOLID) \
    ROW(MEMBER, SUM_NC, EQL_HOLDUP_MASS, "Total NC solids holdup") \
    ROW(MEMBER, SUM_CI, EQL_HOLDUP_MOL, "Total CI solids holdup") \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, F_T, EQL_FLOW_MOL_REV, "True total mole flow") \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, H_T, EQL_ENTH_MOL, "True stream molar enthalpy") \
    ROW(ARRAY, MCP, S, EQL_NOTYPE, "Component molar holdup", COMPONENTS) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(ARRAY, Z_T, S, EQL_MOLEFRACTION_WIDE, "True components molefraction", COMPONENTS) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    KESTREL_PHASE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATALYST, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, POLYMERPROP, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, CATALYSTPROP, EQL_LOGICALPARAMETER, nullptr) \
    KESTREL_POLYMER_ATTRIBUTE_SETS_MEMBERS(ROW) \
    ROW(ARRAY, MSCALAR, S, EQL_POLATTRIBUTES, nullptr, ATTS) \
    ROW(ARRAY, MSEG, SS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, MSITE, IS, EQL_POLATTRIBUTES, nullptr, SITES, SITEATTS) \
    ROW(ARRAY, MSITESEG, SIS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SITES, SITESEGATTS) \
    ROW(ARRAY, MCATSCALAR, S, EQL_POLATTRIBUTES, nullptr, CATATTS) \
    ROW(ARRAY, MCATSITE, IS, EQL_POLATTRIBUTES, nullptr, SITES, CATSITEATTS) \
    ROW(MEMBER, ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr) \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, RSET, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, ITAU, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, IBETA, EQL_REALPARAMETER, nullptr) \
    EQL_ONDRIXDYNVOL_ATTRIBUTE_STREAM_MEMBERS(ROW, IN_F_) \
    EQL_ONDRIXDYNVOL_ATTRIBUTE_STREAM_MEMBERS(ROW, OUT_P_) \
    ROW(MEMBER, VCI, EQL_VOLUME, "Volume occupied by CI solids") \
    ROW(MEMBER, VNC, EQL_VOLUME, "Volume occupied by NC solids") \
    ROW(MEMBER, PSDCI, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, PSDNC, EQL_INTEGERPARAMETER, nullptr) \
    ROW(LIST, NCSOLIDS, "Componentlist name of NC substream") \
    ROW(LIST, CISOLIDS, "Componentlist name of CI substream") \
    ROW(ARRAY, MW_CI, I, EQL_MOLWEIGHT, nullptr, CISOLID) \
    ROW(ARRAY, MWS_CI, S, EQL_MOLWEIGHT, nullptr, CISOLIDS) \
    ROW(MEMBER, RHOM_NC, EQL_POS_SMALL, nullptr) \
    ROW(MEMBER, RHO_CI, EQL_DENS_MOL, nullptr) \
    ROW(ARRAY, M_NC, S, EQL_HOLDUP_MASS, "NC Solid holdup", NCSOLIDS) \
    ROW(RANGED, WM_NC, I, EQL_POS_LARGE, nullptr, 1, EQL_WM_NC_SET1) \
    ROW(ARRAY, OUT_P_ZM_NC, S, EQL_MASSFRACTION, nullptr, NCSOLIDS) \
    ROW(RANGED, OUT_P_PSD_NC, I, EQL_MASSFRACTION, nullptr, 1, EQL_OUT_P_PSD_NC_SET1) \
    KESTREL_NC_ANALYSES(EQL_ONDRIXDYNVOL_NC_ANALYSIS_OUTLET, ROW) \
    ROW(ARRAY, SIGMAFMZM_NC, S, EQL_FLOW_MASS, nullptr, NCSOLIDS) \
    ROW(RANGED, SIGMAFMPSD_NC, I, EQL_FLOW_MASS, nullptr, 1, EQL_SIGMAFMPSD_NC_SET1) \
    KESTREL_NC_ANALYSES(EQL_ONDRIXDYNVOL_NC_ANALYSIS_INFLOW, ROW) \
    KESTREL_NC_ANALYSIS_HOLDUPS_MEMBERS(ROW) \
    ROW(ARRAY, M_CI, S, EQL_HOLDUP_MOL, "CI Solid holdup", CISOLIDS) \
    ROW(RANGED, WM_CI, I, EQL_POS_LARGE, nullptr, 1, EQL_WM_CI_SET1) \
    ROW(ARRAY, OUT_P_Z_CI, S, EQL_MOLEFRACTION, nullptr, CISOLIDS) \
    ROW(RANGED, OUT_P_PSD_CI, I, EQL_MOLEFRACTION, nullptr, 1, EQL_OUT_P_PSD_CI_SET1) \
    KESTREL_CI_USER_ATTRIBUTES(EQL_ONDRIXDYNVOL_CI_ATTRIBUTE_OUTLET, ROW) \
    ROW(ARRAY, SIGMAFZ_CI, S, EQL_FLOW_MOL, nullptr, CISOLIDS) \
    ROW(RANGED, SIGMAFPSD_CI, I, EQL_FLOW_MOL, nullptr, 1, EQL_SIGMAFPSD_CI_SET1) \
    KESTREL_CI_USER_ATTRIBUTES(EQL_ONDRIXDYNVOL_CI_ATTRIBUTE_INFLOW, ROW) \
    KESTREL_CI_USER_ATTRIBUTES(EQL_ONDRIXDYNVOL_CI_ATTRIBUTE_HOLDUP, ROW)

class KESTREL_API EQL_ONDRIXDYNVOL : public EQL_GENERICMODEL {
public:
    // List helpers (ondrixdynvol_lists.h).
    EQL_ONDRIXDYNVOL_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ONDRIXDYNVOL)
};

KESTREL_DECLARE_HOLDERS(EQL_ONDRIXDYNVOL)
KESTREL_DECLARE_HOLDERS(EQL_VOLUME_HX_ONDRIXDYNVOL)
