// The tank reactor with solids and electrolytes: the stirred-tank base of the reactors that carry a
// nonconventional (NC) and a conventional-inert (CI) solids substream with size distributions and
// component attributes, true components with generation rates, a free-water decant outlet, a
// product port with attributes, heat-transfer options and a vessel of given geometry. It is fed
// through the forward-flow inlet mixer it derives from and continues its equation numbering.
//
// "RTYPE" chooses the idealisation ("CSTR", "Instantaneous" or "PFR"), "VALIDPHASES" and
// "TRUECOMPS" the property sub-models of the outlet (and, for a plug flow with two or more feeds,
// of the inlet), "SOLIDSPRESENT" and "STREAMCLASS" the solids. Some variables of the holdup and of
// the solids outlets get no equation here: they are left to the reactor built on this base.
#pragma once

#include "frame/model/option_type.h"
#include "models/common/property_model_members.h"
#include "models/common/solids_members.h"
#include "models/mixing/inletmixerfwd.h"
#include "models/reactor/parts/tank_reactor.h"
#include "models/reactor/parts/tank_reactor_members.h"
#include "models/reactor/reactorbase2_lists.h"

namespace kestrel::reactor {
struct TankOptions;
}  // namespace kestrel::reactor

// The reactor idealisation: "CSTR", "Instantaneous" (the default) or "PFR", the texts both tank
// reactors read.
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_REACTORTYPE_REACTORBASE2, "Instantaneous", kestrel::reactor::kIdealisations);

// The conditional property sub-models are arrays over the sets EQL_<X>_SET1, which the assignments
// fill with {} or {1}; the size-distribution and holdup-interval arrays are over 1..intervals.
#define EQL_REACTORBASE2_MEMBERS(ROW) \
    KESTREL_CI_USER_ATTRIBUTE_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, GENANALATTS, EQL_STRINGSET, 16) \
    ROW(GLOBAL, GENANALCOMPS, EQL_STRINGSET, 17) \
    ROW(GLOBAL, GLOBALSTREAMCLASS, EQL_COMPONENTS, 18) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 19) \
    ROW(GLOBAL, KTC, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, NINTERVALSCI, EQL_INTEGERPARAMETER, 21) \
    ROW(GLOBAL, NINTERVALSNC, EQL_INTEGERPARAMETER, 22) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 23) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 24) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 25) \
    ROW(GLOBAL, PROXANALATTS, EQL_STRINGSET, 26) \
    ROW(GLOBAL, PROXANALCOMPS, EQL_STRINGSET, 27) \
    ROW(GLOBAL, STRAVAIL, EQL_STRINGSET, 28) \
    ROW(GLOBAL, STREAMCLASSSET, EQL_STRINGSET, 29) \
    ROW(GLOBAL, SULFANALATTS, EQL_STRINGSET, 30) \
    ROW(GLOBAL, SULFANALCOMPS, EQL_STRINGSET, 31) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 32) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 33) \
    ROW(GLOBAL, TOL_MCP, EQL_REALPARAMETER, 34) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 35) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 36) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 37) \
    ROW(GLOBAL, ULTANALATTS, EQL_STRINGSET, 38) \
    ROW(GLOBAL, ULTANALCOMPS, EQL_STRINGSET, 39) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER, 40) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, RTYPE, EQL_REACTORTYPE_REACTORBASE2, "Reactor type") \
    KESTREL_TANK_REACTOR_VESSEL_HEAT_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, PFLAG, EQL_LOGICALPARAMETER, "Pressure setting") \
    KESTREL_TANK_REACTOR_COMPOSITIONS_MEMBERS(ROW) \
    KESTREL_TANK_REACTOR_FLOWS_MEMBERS(ROW) \
    ROW(ARRAY, ZOUT, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_TANK_REACTOR_LIQUID_OUTLET_MEMBERS(ROW) \
    ROW(MEMBER, FS_OUT, EQL_FLOW_MOL, "Solid flow rate") \
    ROW(MEMBER, FS_OUTR, EQL_FLOW_MOL, "Specified solid flow rate") \
    ROW(MEMBER, FMS_OUTR, EQL_FLOW_MASS, "Specified solid mass flow rate") \
    ROW(MEMBER, FS_OVERFLOW, EQL_FLOW_MOL, "Solid overflow flow rate") \
    KESTREL_TANK_REACTOR_HOLDUP_MEMBERS(ROW) \
    ROW(MEMBER, VSLURRY, EQL_VOLUME, "Volume occupied by solid + liquid phases") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    ROW(MEMBER, VS, EQL_VOLUME, "Solid volume") \
    KESTREL_TANK_REACTOR_MEDIUM_DENSITY_MEMBERS(ROW) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Outlet molar density") \
    ROW(MEMBER, H, EQL_ENTH_MOL_LIQ, "Total molar enthalpy") \
    KESTREL_TANK_REACTOR_PHASE_GEOMETRY_MEMBERS(ROW) \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level (solid level when solid-Only)") \
    ROW(MEMBER, LEVEL2, EQL_LENGTH, "Liquid interface level (solid interface level when solid-Only)") \
    ROW(MEMBER, SOLMODE, EQL_NOTYPE, nullptr) \
    ROW(PORT, OUT_P, EQL_APPORT, "Product (Required)", Output, MaterialPolymer) \
    ROW(PORT, OUT_WD, EQL_MATERIALPORT, "Water Decant For Free-Water Only", Output, Material) \
    KESTREL_TANK_REACTOR_HEAT_STREAM_MEMBERS(ROW) \
    ROW(MEMBER, NS, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, VSOLID, EQL_VOLUME, "Volume occupied by solids") \
    ROW(MEMBER, SOLIDSPRESENT, EQL_YESNO, "NC or CI solids present?") \
    ROW(MEMBER, NCSOLID, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CISOLID, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, SUM_NC, EQL_HOLDUP_MASS, "Total NC solids holdup") \
    ROW(MEMBER, SUM_CI, EQL_HOLDUP_MOL, "Total CI solids holdup") \
    ROW(MEMBER, NCCONS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CICONS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, NCARRAY, S, EQL_STRINGPARAMETER, nullptr, IN_F.ConnectionSet()) \
    ROW(ARRAY, CIARRAY, S, EQL_STRINGPARAMETER, nullptr, IN_F.ConnectionSet()) \
    ROW(ARRAY, NC_IN_FEED, S, EQL_YESNO, "Yes if feed stream contains any NC solid", IN_F.ConnectionSet()) \
    ROW(ARRAY, CI_IN_FEED, S, EQL_YESNO, "Yes if feed stream contains any CI solid", IN_F.ConnectionSet()) \
    ROW(MEMBER, BLKNCATTR, EQL_STRINGSET, "NC components with attributes specified in the block") \
    ROW(ARRAY, FM_NCIN, I, EQL_FLOW_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, HM_NCDELAY, I, EQL_ENTH_MASS, nullptr, NCSOLID) \
    ROW(ARRAY, F_CIIN, I, EQL_FLOW_MOL, nullptr, CISOLID) \
    ROW(ARRAY, H_CIDELAY, I, EQL_ENTH_MOL, nullptr, CISOLID) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, F_T, EQL_FLOW_MOL_REV, "True total mole flow") \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, MCP, S, EQL_NOTYPE, "Component molar holdup", COMPONENTS) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(RANGED, PSOLI, I, EQL_PROPS_SOLID, nullptr, 1, EQL_PSOLI_SET1) \
    ROW(RANGED, PVAPI, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPI_SET1) \
    ROW(RANGED, PLIQI, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQI_SET1) \
    ROW(RANGED, PELIQI, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQI_SET1) \
    ROW(RANGED, PLIQWI, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQWI_SET1) \
    ROW(RANGED, PFLASH2I, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2I_SET1) \
    ROW(RANGED, PEFLASH2I, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2I_SET1) \
    ROW(RANGED, PFLASH3I, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3I_SET1) \
    ROW(RANGED, PFLASH2WI, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WI_SET1) \
    KESTREL_ONE_AND_TWO_PHASE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(MEMBER, STREAMCLASS, EQL_COMPONENTS, "Local stream class") \
    ROW(MEMBER, PSDCI, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, PSDNC, EQL_INTEGERPARAMETER, nullptr) \
    ROW(LIST, NCSOLIDS, "Componentlist name of NC substream") \
    ROW(LIST, CISOLIDS, "Componentlist name of CI substream") \
    ROW(MEMBER, HM_NCIN, EQL_ENTH_MASS, nullptr) \
    ROW(ARRAY, ZM_NCIN, S, EQL_MASSFRACTION, nullptr, NCSOLIDS) \
    ROW(ARRAY, ZM_NCDELAY, S, EQL_MASSFRACTION, nullptr, NCSOLIDS) \
    ROW(MEMBER, FM_NCOUT, EQL_FLOW_MASS, nullptr) \
    ROW(ARRAY, ZM_NCOUT, S, EQL_MASSFRACTION, nullptr, NCSOLIDS) \
    ROW(RANGED, PSD_NCOUT, I, EQL_MASSFRACTION, nullptr, 1, EQL_PSD_NCOUT_SET1) \
    ROW(ARRAY, PROXANAL_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *PROXANALCOMPS, *PROXANALATTS) \
    ROW(ARRAY, ULTANAL_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *ULTANALCOMPS, *ULTANALATTS) \
    ROW(ARRAY, SULFANAL_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *SULFANALCOMPS, *SULFANALATTS) \
    ROW(ARRAY, GENANAL_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *GENANALCOMPS, *GENANALATTS) \
    ROW(MEMBER, H_CIIN, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, Z_CIIN, S, EQL_MOLEFRACTION, nullptr, CISOLIDS) \
    ROW(ARRAY, Z_CIDELAY, S, EQL_MASSFRACTION, nullptr, CISOLIDS) \
    ROW(MEMBER, F_CIOUT, EQL_FLOW_MOL, nullptr) \
    ROW(ARRAY, Z_CIOUT, S, EQL_MOLEFRACTION, nullptr, CISOLIDS) \
    ROW(RANGED, PSD_CIOUT, I, EQL_MOLEFRACTION, nullptr, 1, EQL_PSD_CIOUT_SET1) \
    ROW(ARRAY, CAUSR1_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSR1COMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSR2_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSR2COMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSR3_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSR3COMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSR4_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSR4COMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSR5_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSR5COMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSRA_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSRACOMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSRB_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSRBCOMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSRC_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSRCCOMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSRD_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSRDCOMPS, *CAUSRATTS) \
    ROW(ARRAY, CAUSRE_OUT, SS, EQL_COMPONENTATTRIBUTE, nullptr, *CAUSRECOMPS, *CAUSRATTS) \
    ROW(MEMBER, RHOM_NC, EQL_POS_SMALL, nullptr) \
    ROW(MEMBER, RHO_CI, EQL_DENS_MOL, nullptr) \
    ROW(ARRAY, MW_CI, I, EQL_MOLWEIGHT, nullptr, CISOLID) \
    ROW(ARRAY, MWIN_CI, S, EQL_MOLWEIGHT, nullptr, CICONS) \
    ROW(ARRAY, MWS_CI, S, EQL_MOLWEIGHT, nullptr, CISOLIDS) \
    ROW(MEMBER, VCI, EQL_VOLUME, "Volume occupied by CI solids") \
    ROW(MEMBER, VNC, EQL_VOLUME, "Volume occupied by NC solids") \
    ROW(ARRAY, M_NC, S, EQL_HOLDUP_MASS, "NC Solid holdup", NCSOLIDS) \
    ROW(RANGED, WM_NC, I, EQL_POS_LARGE, nullptr, 1, EQL_WM_NC_SET1) \
    KESTREL_NC_ANALYSIS_HOLDUPS_MEMBERS(ROW) \
    ROW(ARRAY, M_CI, S, EQL_HOLDUP_MOL, "CI Solid holdup", CISOLIDS) \
    ROW(RANGED, WM_CI, I, EQL_POS_LARGE, nullptr, 1, EQL_WM_CI_SET1) \
    ROW(ARRAY, MCAUSR1, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSR1COMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSR2, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSR2COMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSR3, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSR3COMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSR4, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSR4COMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSR5, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSR5COMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSRA, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSRACOMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSRB, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSRBCOMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSRC, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSRCCOMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSRD, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSRDCOMPS, *CAUSRATTS) \
    ROW(ARRAY, MCAUSRE, SS, EQL_HOLDUP_MASS, "User attribute holdup", *CAUSRECOMPS, *CAUSRATTS)

class KESTREL_API EQL_REACTORBASE2 : public EQL_INLETMIXERFWD {
public:
    // The feeds that carry NC (respectively CI) solids: the union of the names in "NCARRAY" ("CIARRAY")
    // over the feeds, an unnamed feed giving the empty name. The result is shared and rebuilt by
    // every call.
    EQL_SetValue& UnionFn172550944();
    EQL_SetValue& UnionFn172551384();

    // List helpers (reactorbase2_lists.h).
    EQL_REACTORBASE2_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_REACTORBASE2)

private:
    // The blocks of the equation walk, in emission order.
    void PropertyLinks(kestrel::expr::Walk& w);  // reactorbase2_links_equations.cpp
    void MixedLiquidAndOutletEnthalpy(kestrel::expr::Walk& w);
    void PlugFlowResidence(kestrel::expr::Walk& w);
    void MaterialBalances(kestrel::expr::Walk& w);
    void HoldupsAndVolumes(kestrel::expr::Walk& w);
    // The stirred tank's overflow control: emitted by OutletFlows in its "CSTR" branch, before the
    // phase flows.
    void OverflowControl(kestrel::expr::Walk& w);
    void OutletFlows(kestrel::expr::Walk& w);
    void EnergyBalance(kestrel::expr::Walk& w);
    void HeatTransfer(kestrel::expr::Walk& w);
    void PressureAndVessel(kestrel::expr::Walk& w);
    void ProductAndDecant(kestrel::expr::Walk& w);
    void NcTotalsAndInletSums(kestrel::expr::Walk& w);
    void NcOutletAttributes(kestrel::expr::Walk& w);
    void NcHoldupsAndDelays(kestrel::expr::Walk& w);
    void CiTotalsAndInletSums(kestrel::expr::Walk& w);
    void CiOutletAttributes(kestrel::expr::Walk& w);
    void CiHoldupsAndDelays(kestrel::expr::Walk& w);
    // The property sub-models' links of each phase set: the inlet's when `inlet` (a plug flow with
    // two or more feeds), then the outlet's.
    void SolidLinks(kestrel::expr::Walk& w, bool inlet);
    void VapourLinks(kestrel::expr::Walk& w, bool inlet);
    void LiquidLinks(kestrel::expr::Walk& w, const kestrel::reactor::TankOptions& o, bool inlet);
    void FreeWaterLiquidLinks(kestrel::expr::Walk& w, bool inlet);
    void VapourLiquidLinks(kestrel::expr::Walk& w, const kestrel::reactor::TankOptions& o, bool inlet);
    void ThreePhaseLinks(kestrel::expr::Walk& w, bool inlet);
    void FreeWaterThreePhaseLinks(kestrel::expr::Walk& w, bool inlet);
};
