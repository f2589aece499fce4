// The relief device: a relief valve or rupture device that takes a material stream in at its feed
// "IN_F" and discharges it at its product "OUT_P". The fluid is evaluated at its static inlet state
// (only when "INLETSTAGPRESSURE" is "No"), its stagnation state and its outlet state by property
// sub-models of the base library, element 1 of the conditional arrays that "VALIDPHASES" and
// "TRUECOMPS" choose (the electrolyte flashes "PE..." on true components); a nitrogen purge has a
// vapour model of its own ("PPURGE"). The mass flux is handed to one of the flow methods that
// "FLOW_CALC" chooses, element 1 of its array; "FHEMS_STAG" is a second homogeneous-equilibrium
// method that gives the two-phase stagnation pressure. Polymer and catalyst attributes and the
// molecular-weight distribution pass from the feed to the product.
//
// Every conditional array is declared before its index set "EQL_<NAME>_SET1" and registered after
// it (RANGED rows).
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/polymer_members.h"
#include "models/relief/psv_base_lists.h"
#include "models/relief/psv_diener.h"
#include "models/relief/psv_hemd.h"
#include "models/relief/psv_hems.h"
#include "models/relief/psv_hff.h"
#include "models/relief/psv_simple.h"
#include "models/relief/psv_subcooled.h"
#include "models/relief/psv_sw.h"
#include "models/relief/psv_vap.h"

namespace kestrel::relief {

// "FLOW_CALC": the flow method that computes the mass flux; Other for a text that names none.
enum class FlowMethod { Compressible, Diener, HenryFauske, HemDiers, HemSimpson, Incompressible, LeungGrolmes, SchmidtWestphal, Other };

// "FLASH_CALC": the outlet flash at the inlet's enthalpy or at its entropy.
enum class FlashMethod { ConstantEnthalpy, ConstantEntropy, Other };

// "FLOW_CONNECTED": whether the feed's flow is the device's to determine.
enum class FlowConnection { Connected, Disconnected, Other };

// "STAGCALC": the two-phase stagnation pressure by the homogeneous-equilibrium method or by the
// shortcut dynamic head.
enum class StagnationMethod { HemSimpson, Shortcut, Other };

}  // namespace kestrel::relief

// Each row ties a text that "FLOW_CALC" can hold to its enumerator, and Other has no row because
// it stands for a text outside this table. The eight rows face eight of the nine arrays in the
// flow-method list further down; the ninth, FHEMS_STAG, serves the stagnation pressure and is not
// chosen here. A new method therefore needs an enumerator, a row here and a conditional array with
// its index set. The text in front of the enum's name repeats one of the rows, so rewording that
// row means changing both. The names are fully qualified because the table stands outside the
// namespace.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLOWMETHODS_PSV_BASE, "Incompressible Fluid", kestrel::relief::FlowMethod,
                          {{"Compressible Fluid", kestrel::relief::FlowMethod::Compressible},
                           {"Diener", kestrel::relief::FlowMethod::Diener},
                           {"Henry-Fauske Frozen", kestrel::relief::FlowMethod::HenryFauske},
                           {"Ideal HEM (DIERS)", kestrel::relief::FlowMethod::HemDiers},
                           {"Ideal HEM (Simpson)", kestrel::relief::FlowMethod::HemSimpson},
                           {"Incompressible Fluid", kestrel::relief::FlowMethod::Incompressible},
                           {"Leung-Grolmes", kestrel::relief::FlowMethod::LeungGrolmes},
                           {"Schmidt-Westphal", kestrel::relief::FlowMethod::SchmidtWestphal}});

// The choice decides which balance closes the outlet state in group 198. ConstantEntropy relates
// S_OUT to S_IN; any other value, Other included, falls into the enthalpy branch, so an unmatched
// text behaves there like "Constant Enthalpy". With a purge the balance is weighted by flow: in
// reverse-flow mode a feed of 9 at enthalpy 100 and a purge of 1 at 50 leave as 10 at (900 + 50) /
// 10 = 95. Without a purge and off true components the inlet value simply equals the outlet value.
// A third method would need its own branch in both PurgeBalances and Balances, or it would
// silently be solved as constant enthalpy.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLASHMETHODS_PSV_BASE, "Constant Enthalpy", kestrel::relief::FlashMethod,
                          {{"Constant Enthalpy", kestrel::relief::FlashMethod::ConstantEnthalpy},
                           {"Constant Entropy", kestrel::relief::FlashMethod::ConstantEntropy}});

// The port balances of group 198 do not read this choice: they tie the product's flow to the
// feed's in either setting, adding the purge or allowing for the chemistry's generation. On true
// components, for example, an outlet flow of 100 with generation rates summing to 0.05 goes with a
// feed of 95. The device's own mass flow FM enters groups 193 to 198 only through the Reynolds
// number of the viscosity correction, so connecting or disconnecting must be settled where FM
// meets the feed's flow, not in those balances.
KESTREL_OPTION_TYPE_TEXTS(EQL_CONNECTED_PSV_BASE, "Connected", kestrel::relief::FlowConnection,
                          {{"Connected", kestrel::relief::FlowConnection::Connected},
                           {"Disconnected", kestrel::relief::FlowConnection::Disconnected}});

// "Ideal HEM (Simpson)" is also a text of the flow-method table, but here it maps to a different
// enum and the two options are independent: FHEMS computes the mass flux, FHEMS_STAG the
// stagnation pressure, and each has its own index set. The choice reaches beyond the pressure
// itself, because Viscosity evaluates the phase viscosity routines at P0 rather than at the static
// pressure P. With the correction on, a different stagnation pressure can thus shift VISMX, then
// RE and the factor KV; a viscosity from the user's fit or fixed value does not depend on it.
KESTREL_OPTION_TYPE_TEXTS(EQL_STAGCALCTYPE_PSV_BASE, "Shortcut", kestrel::relief::StagnationMethod,
                          {{"Ideal HEM (Simpson)", kestrel::relief::StagnationMethod::HemSimpson},
                           {"Shortcut", kestrel::relief::StagnationMethod::Shortcut}});

// These four lines name the option types introduced by the tables just above, so they have to
// follow them, and they come before the device class, whose rows FLOW_CALC, FLASH_CALC,
// FLOW_CONNECTED and STAGCALC use the types as members. The member lists in between are
// preprocessor text only: a type named in a row is looked up where the list is expanded, not where
// it is defined. A misspelt or undeclared type in a row therefore shows up as an error at the
// class, not at the row. A further option type needs its table and its line here.
KESTREL_DECLARE_HOLDERS(EQL_FLOWMETHODS_PSV_BASE)
KESTREL_DECLARE_HOLDERS(EQL_FLASHMETHODS_PSV_BASE)
KESTREL_DECLARE_HOLDERS(EQL_CONNECTED_PSV_BASE)
KESTREL_DECLARE_HOLDERS(EQL_STAGCALCTYPE_PSV_BASE)

// The property sub-models of the three states, in the families of the inlet static state, the
// stagnation state and the outlet state (vapour, liquid, electrolyte liquid, vapour-liquid,
// electrolyte vapour-liquid, vapour and two liquids), then the purge's vapour.
#define KESTREL_PSV_BASE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PVAPIN, I, EQL_PROPS_VAP_ENTR, nullptr, 1, EQL_PVAPIN_SET1) \
    ROW(RANGED, PLIQIN, I, EQL_PROPS_LIQ_ENTR, nullptr, 1, EQL_PLIQIN_SET1) \
    ROW(RANGED, PELIQIN, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQIN_SET1) \
    ROW(RANGED, PFLASH2IN, I, EQL_PROPS_FLASH2_ENTR, nullptr, 1, EQL_PFLASH2IN_SET1) \
    ROW(RANGED, PEFLASH2IN, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2IN_SET1) \
    ROW(RANGED, PFLASH3IN, I, EQL_PROPS_FLASH3_ENTR, nullptr, 1, EQL_PFLASH3IN_SET1) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAP_ENTR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQ_ENTR, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PELIQ, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQ_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_ENTR, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PEFLASH2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3_ENTR, nullptr, 1, EQL_PFLASH3_SET1) \
    ROW(RANGED, PVAPO, I, EQL_PROPS_VAP_ENTR, nullptr, 1, EQL_PVAPO_SET1) \
    ROW(RANGED, PLIQO, I, EQL_PROPS_LIQ_ENTR, nullptr, 1, EQL_PLIQO_SET1) \
    ROW(RANGED, PELIQO, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQO_SET1) \
    ROW(RANGED, PFLASH2O, I, EQL_PROPS_FLASH2_ENTR, nullptr, 1, EQL_PFLASH2O_SET1) \
    ROW(RANGED, PEFLASH2O, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2O_SET1) \
    ROW(RANGED, PFLASH3O, I, EQL_PROPS_FLASH3_ENTR, nullptr, 1, EQL_PFLASH3O_SET1) \
    ROW(RANGED, PPURGE, I, EQL_PROPS_VAP_ENTR, nullptr, 1, EQL_PPURGE_SET1)

// The flow methods, element 1 of the one "FLOW_CALC" names, and the method of the two-phase
// stagnation pressure.
#define KESTREL_PSV_BASE_FLOW_METHODS_MEMBERS(ROW) \
    ROW(RANGED, FSIMPLE, I, EQL_PSV_SIMPLE, nullptr, 1, EQL_FSIMPLE_SET1) \
    ROW(RANGED, FVAP, I, EQL_PSV_VAP, nullptr, 1, EQL_FVAP_SET1) \
    ROW(RANGED, FSW, I, EQL_PSV_SW, nullptr, 1, EQL_FSW_SET1) \
    ROW(RANGED, FHFF, I, EQL_PSV_HFF, nullptr, 1, EQL_FHFF_SET1) \
    ROW(RANGED, FHEMD, I, EQL_PSV_HEMD, nullptr, 1, EQL_FHEMD_SET1) \
    ROW(RANGED, FHEMS, I, EQL_PSV_HEMS, nullptr, 1, EQL_FHEMS_SET1) \
    ROW(RANGED, FDIENER, I, EQL_PSV_DIENER, nullptr, 1, EQL_FDIENER_SET1) \
    ROW(RANGED, FSC, I, EQL_PSV_SUBCOOLED, nullptr, 1, EQL_FSC_SET1) \
    ROW(RANGED, FHEMS_STAG, I, EQL_PSV_HEMS, nullptr, 1, EQL_FHEMS_STAG_SET1)

#define EQL_PSV_BASE_MEMBERS(ROW) \
    ROW(GLOBAL, ATTSET, EQL_STRINGSET, 1) \
    ROW(GLOBAL, C_TO_K, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, CATATTSET, EQL_STRINGSET, 3) \
    ROW(GLOBAL, CATSITEATTSET, EQL_STRINGSET, 4) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 5) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 9) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 10) \
    ROW(GLOBAL, HR_TO_S, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, NPTSMWD, EQL_INTEGERPARAMETER, 13) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, SEGATTSET, EQL_STRINGSET, 16) \
    ROW(GLOBAL, SFLOW_SCALE, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, SITEATTSET, EQL_STRINGSET, 18) \
    ROW(GLOBAL, SITESEGATTSET, EQL_STRINGSET, 19) \
    ROW(GLOBAL, SMOM_SCALE, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 21) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 22) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 23) \
    ROW(GLOBAL, UPPER, EQL_INTEGERPARAMETER, 24) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 25) \
    ROW(GLOBAL, ZMOM_SCALE, EQL_REALPARAMETER, 26) \
    /* options and parameters */ \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    ROW(MEMBER, POLYMER_IN_FEED, EQL_YESNO, "Yes if feed stream contains any polymer") \
    ROW(MEMBER, FLOW_CALC, EQL_FLOWMETHODS_PSV_BASE, "Flow calculation method") \
    ROW(MEMBER, FLASH_CALC, EQL_FLASHMETHODS_PSV_BASE, "Flash calculation method") \
    ROW(MEMBER, VISCCORR, EQL_YESNO, "Apply API viscosity correction to flow") \
    ROW(MEMBER, FLOW_CONNECTED, EQL_CONNECTED_PSV_BASE, "Disconnect if convergence difficult") \
    ROW(MEMBER, PROPUSER_LIQVISC, EQL_YESNO, "Use user expression for liquid viscosity") \
    ROW(MEMBER, PROPUSER_VAPVISC, EQL_YESNO, "Use user value for vapor viscosity") \
    ROW(MEMBER, CONSTANTSIGMA, EQL_YESNO, "Constant area ratio") \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, INLETSTAGPRESSURE, EQL_YESNO, "Inlet pressure is stagnation pressure?") \
    ROW(MEMBER, STAGCALC, EQL_STAGCALCTYPE_PSV_BASE, "Two-phase stagnation pressure calculation method") \
    ROW(MEMBER, FLOWPHASE, EQL_STRINGPARAMETER, nullptr) \
    /* the stagnation state, the flow and the throat */ \
    ROW(MEMBER, H0, EQL_ENTH_MOL, "Stagnation enthalpy") \
    ROW(MEMBER, T0, EQL_TEMPERATURE, "Stagnation temperature") \
    ROW(MEMBER, P0, EQL_PRESSURE, "Inlet stagnation pressure") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Static pressure drop") \
    ROW(MEMBER, ETA_A, EQL_NOTYPE, "Exit pressure ratio") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, "Mass flux") \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, FM, EQL_FLOW_MASS_REV, "Mass flow") \
    ROW(MEMBER, D0, EQL_LENGTH, "Throat diameter") \
    ROW(MEMBER, DI, EQL_LENGTH, "Inlet diameter") \
    ROW(MEMBER, D_O, EQL_LENGTH, "Outlet diameter") \
    ROW(MEMBER, DF, EQL_LENGTH, nullptr) \
    ROW(MEMBER, A0, EQL_AREA, "Cross sectional area") \
    ROW(MEMBER, AREA_RATIO, EQL_CONSTANT, "Area ratio") \
    ROW(MEMBER, CD, EQL_CONSTANT, "Discharge coefficient") \
    ROW(MEMBER, E0, EQL_FRACTION, "Inlet vapor volume fraction") \
    ROW(MEMBER, HEM_ETA, EQL_NOTYPE, "HEM pressure ratio") \
    ROW(MEMBER, ALPHA_V, EQL_CONSTANT, "Vapor flow factor") \
    ROW(MEMBER, ALPHA_L, EQL_CONSTANT, "Liquid flow factor") \
    ROW(MEMBER, C_DIENER, EQL_NOTYPE, "Diener constant") \
    ROW(MEMBER, KV_DIENER, EQL_NOTYPE, "Flow coefficient") \
    ROW(MEMBER, INTEGRATION_POINTS, EQL_NOTYPE, "Initial No. of integration points") \
    /* the inlet and the outlet */ \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Inlet temperature") \
    ROW(MEMBER, H, EQL_ENTH_MOL, "Inlet mixture enthalpy") \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Inlet mixture mole fraction", COMPONENTS) \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet static pressure") \
    ROW(MEMBER, T_OUT, EQL_TEMPERATURE, "Outlet temperature") \
    ROW(MEMBER, H_OUT, EQL_ENTH_MOL, "Outlet mixture enthalpy") \
    /* "Outler", as the host has always shown it */ \
    ROW(ARRAY, Z_OUT, S, EQL_MOLEFRACTION, "Outler mixture mole fraction", COMPONENTS) \
    ROW(MEMBER, P_OUT, EQL_PRESSURE, "Outlet static pressure") \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Molar weight") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Molar density") \
    ROW(MEMBER, RHO_O, EQL_DENS_MOL, "Outlet molar density") \
    ROW(MEMBER, VISCA, EQL_NOTYPE, "Viscosity fitting constant") \
    ROW(MEMBER, VISCB, EQL_NOTYPE, "Viscosity fitting constant") \
    ROW(MEMBER, VAPVISC, EQL_VISC_VAP, "Fixed vapor viscosity") \
    ROW(MEMBER, VISG, EQL_VISC_VAP, "Gas viscosity") \
    ROW(MEMBER, VISL, EQL_VISC_LIQ, "Liquid viscosity") \
    ROW(MEMBER, VISMX, EQL_VISC_LIQ, nullptr) \
    ROW(MEMBER, KV, EQL_FRACTION, "Viscosity correction factor") \
    ROW(MEMBER, RE, EQL_CONSTANT, "Reynolds number") \
    ROW(MEMBER, LF, EQL_FRACTION, "Inlet liquid fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Inlet liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Inlet liquid 2 fraction") \
    ROW(MEMBER, VF, EQL_FRACTION, "Inlet vapor fraction") \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Inlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Inlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Inlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Inlet vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, VFACTOR, EQL_PHASEFACTOR, nullptr) \
    ROW(MEMBER, LFACTOR, EQL_PHASEFACTOR, nullptr) \
    /* the purge */ \
    ROW(MEMBER, F_PURGE, EQL_FLOW_MOL, "Purge flow") \
    ROW(MEMBER, T_PURGE, EQL_TEMPERATURE, "Purge temperature") \
    ROW(MEMBER, P_PURGE, EQL_PRESSURE, nullptr) \
    ROW(ARRAY, Z_PURGE, S, EQL_MOLEFRACTION, "Purge mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_TRACE, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, S_PURGE, EQL_ENTR_MOL_VAP, "Entropy of purge") \
    ROW(MEMBER, H_PURGE, EQL_ENTH_MOL_VAP, "Enthalpy of purge") \
    ROW(MEMBER, P_DROPABS, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, FLUXABS, EQL_FLUX_MASS, nullptr) \
    ROW(MEMBER, SOLMODE, EQL_NOTYPE, nullptr) \
    /* the phases at the inlet */ \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Enthalpy of liquid") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Enthalpy of liquid 1") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Enthalpy of liquid 2") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Enthalpy of vapor") \
    ROW(MEMBER, S_IN, EQL_ENTR_MOL, "Inlet entropy") \
    ROW(MEMBER, SV_IN, EQL_ENTR_MOL, "Inlet vapor entropy") \
    ROW(MEMBER, SL_IN, EQL_ENTR_MOL, "Inlet liquid entropy") \
    ROW(MEMBER, SL1_IN, EQL_ENTR_MOL, "Inlet liquid1 entropy") \
    ROW(MEMBER, SL2_IN, EQL_ENTR_MOL, "Inlet liquid2 entropy") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid density") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 density") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Molar ratio of first liquid phase to total liquid") \
    ROW(MEMBER, L1FACTOR, EQL_PHASEFACTOR, "Liquid 1 phase factor") \
    ROW(MEMBER, L2FACTOR, EQL_PHASEFACTOR, "Liquid 2 phase factor") \
    /* the phases at the outlet */ \
    ROW(MEMBER, LFO, EQL_FRACTION, "Outlet liquid fraction") \
    ROW(MEMBER, LF1O, EQL_FRACTION, "Outlet liquid 1 fraction") \
    ROW(MEMBER, LF2O, EQL_FRACTION, "Outlet liquid 2 fraction") \
    ROW(MEMBER, VFO, EQL_FRACTION, "Outlet vapor fraction") \
    ROW(MEMBER, RHOVO, EQL_DENS_MOL_VAP, "Outlet vapor density") \
    ROW(MEMBER, RHOLO, EQL_DENS_MOL_LIQ, "Outlet liquid density") \
    ROW(MEMBER, MWVO, EQL_MOLWEIGHT, "Outlet vapor molar weight") \
    ROW(MEMBER, MWLO, EQL_MOLWEIGHT, "Outlet liquid molar weight") \
    ROW(MEMBER, RHOL1O, EQL_DENS_MOL_LIQ, "Outlet liquid 1 density") \
    ROW(MEMBER, RHOL2O, EQL_DENS_MOL_LIQ, "Outlet liquid 2 density") \
    ROW(MEMBER, MWL1O, EQL_MOLWEIGHT, "Outlet liquid 1 molar weight") \
    ROW(MEMBER, MWL2O, EQL_MOLWEIGHT, "Outlet liquid 2 molar weight") \
    ROW(MEMBER, BETAO, EQL_FRACTION, "Outlet molar ratio of first liquid phase to total liquid") \
    ROW(MEMBER, S_OUT, EQL_ENTR_MOL, "Outlet entropy") \
    /* the isentropic vapour stagnation and the shortcut's mixture */ \
    ROW(MEMBER, CP_V, EQL_CP_MOL, "Molar vapor heat capacity, con P") \
    ROW(MEMBER, CV_V, EQL_CV_MOL, "Molar vapor heat capacity, con V") \
    ROW(MEMBER, K, EQL_POSITIVE, "Isentropic exponent") \
    ROW(MEMBER, GM1, EQL_POSITIVE, nullptr) \
    ROW(MEMBER, A, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, B, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, C, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RHOS, EQL_DENS_MOL, nullptr) \
    ROW(MEMBER, RHOVS, EQL_DENS_MOL_VAP, nullptr) \
    ROW(MEMBER, RHOLS, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, RHOL1S, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, RHOL2S, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, LFS, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF1S, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF2S, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VFS, EQL_FRACTION, nullptr) \
    ROW(MEMBER, FIN, EQL_FLUX_MASS, nullptr) \
    ROW(PORT, IN_F, EQL_MATERIALPORTRPREV, "Feed (Required)", Input, MaterialPolymer) \
    ROW(PORT, OUT_P, EQL_MATERIALPORTRPREV, "Product (Required)", Output, MaterialPolymer) \
    /* electrolyte chemistry */ \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, FTVC, EQL_FLOW_MOL, "Internal true flow") \
    ROW(MEMBER, FTVCS, EQL_FLOW_MOL, "Internal true flow") \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(ARRAY, GENVC, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(ARRAY, GENVCS, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    /* the conditional sub-models */ \
    KESTREL_PSV_BASE_PROPERTY_MODELS_MEMBERS(ROW) \
    KESTREL_PSV_BASE_FLOW_METHODS_MEMBERS(ROW) \
    /* polymer and catalyst */ \
    ROW(MEMBER, CATALYST_IN_FEED, EQL_YESNO, "Yes if feed stream contains any ZN catalyst") \
    KESTREL_POLYMER_SELECTION_MEMBERS(ROW) \
    ROW(MEMBER, RSET, EQL_INTEGERSET, nullptr) \
    ROW(RANGED, RARRAY, I, EQL_INTEGERPARAMETER, nullptr, 1, EQL_RARRAY_SET1)

class KESTREL_API EQL_PSV_BASE : public EQL_GENERICMODEL {
public:
    // List helpers (psv_base_lists.h).
    EQL_PSV_BASE_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PSV_BASE)
};

// The class body names no data member; its members come from the rows of EQL_PSV_BASE_MEMBERS, and
// the equation code uses them directly by name. PortsAndBalances takes the device by reference,
// owns nothing of it, and links the ports to P, H and Z, then derives densities, E0, the viscosity
// correction and the balances from them. Renaming or removing a row therefore breaks those
// equations although nothing in the class shows the dependence. Which members get an equation
// varies with the options: CD, for instance, is computed from ALPHA_V, ALPHA_L and E0 only when
// the inlet is neither pure vapour nor pure liquid.
KESTREL_DECLARE_HOLDERS(EQL_PSV_BASE)
