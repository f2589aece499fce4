// The suspension PVC reactor PVC: a stirred batch or semi-batch vessel with a vapour phase, a
// monomer-rich liquid (liquid 1), an aqueous liquid (liquid 2) and a swollen polymer phase. Feeds
// enter through "IN_F", vapour and slurry leave through "OUT_V" and "OUT_L", and the cooling jacket
// connects through "IN_J" and "OUT_J". The kinetics run in two holders, "FR_M" for the monomer phase
// and "FR_P" for the polymer phase, whose externals bind to the reactor's properties of the same name
// but for the three that each renames to its own phase's; side reactions come from the base
// library's reaction configurations ("SIDERXN", "IRXNCFGMODEL", "IRXNMODEL", one element each per
// side reaction), and the property model "PFLASH4" exists while the reactor is not in its
// initialisation mode.
//
// Each internal index set EQL_<X>_SET1 follows its array and is registered right before it.
#pragma once

#include "Keel51/Keel51.h"
#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/pvc_freeradical.h"
#include "models/pvc_reactor/pvc_lists.h"
#include "models/pvc_reactor/pvc_types.h"

// Lists the reactor's members as rows for a macro passed in as ROW, so one table can serve several
// expansions. The first argument picks the row's form; index sets close an ARRAY row, and those
// other than COMPONENTS have their own rows higher up, an order to keep when adding arrays. Notes
// between rows must stay block comments, since a line comment would swallow the continued rows. In
// FR_M and FR_P the string holds null-terminated pairs, holder name then reactor name: RHOL pairs
// with RHOL1 in FR_M but RHOLP in FR_P. A name beginning with an octal digit would merge into the
// preceding \0 escape.
#define EQL_PVC_MEMBERS(ROW) \
    /* links to the flowsheet globals */ \
    ROW(GLOBAL, ATTSET, EQL_STRINGSET, 1) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 2) \
    ROW(GLOBAL, GPC, EQL_ONOFF, 3) \
    ROW(GLOBAL, KW_TO_GJ_HR, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, NPOINTS, EQL_INTEGERPARAMETER, 5) \
    ROW(GLOBAL, SEGATTSET, EQL_STRINGSET, 6) \
    ROW(GLOBAL, SFLOW_SCALE, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, SMOM_SCALE, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE, 9, 10) \
    ROW(GLOBAL, UPPER, EQL_INTEGERPARAMETER, 11) \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER, 12) \
    ROW(GLOBAL, ZMOM_SCALE, EQL_REALPARAMETER, 13) \
    /* component lists */ \
    ROW(LIST, POLYNRTL, nullptr) \
    ROW(LIST, COOLING, "Component list for cooling water") \
    ROW(LIST, DRYPOL, nullptr) \
    /* constants and polymer species sets */ \
    ROW(MEMBER, EPS, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PI, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NSEGS, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, POLYATTSEL, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGATTS, EQL_STRINGSET, nullptr) \
    /* initiators, agents, inhibitors and monomers */ \
    ROW(MEMBER, NINI, EQL_INTEGERPARAMETER, "Number of initiators") \
    ROW(RANGED, INITIATOR, I, EQL_VALIDSTRING, "Initiator Name", 1, EQL_INITIATOR_SET1) \
    ROW(MEMBER, INISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NAG, EQL_INTEGERPARAMETER, "Number of Agents") \
    ROW(RANGED, AGENT, I, EQL_VALIDSTRING, "Agent Name", 1, EQL_AGENT_SET1) \
    ROW(MEMBER, AGSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NINH, EQL_INTEGERPARAMETER, "Number of Inhibitors") \
    ROW(RANGED, INHIBITOR, I, EQL_VALIDSTRING, "Inhibitor Name", 1, EQL_INHIBITOR_SET1) \
    ROW(MEMBER, INHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NMON, EQL_INTEGERPARAMETER, "Number of monomers") \
    ROW(RANGED, MONOMER, I, EQL_VALIDSTRING, "Monomer Name", 1, EQL_MONOMER_SET1) \
    ROW(MEMBER, MONSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CINISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SOLSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, SEGMON, S, EQL_VALIDSTRING, "Segment Name", MONSET) \
    ROW(ARRAY, SC_MC, S, EQL_REALPARAMETER, nullptr, COMPONENTS) \
    ROW(ARRAY, POLSCALES, S, EQL_REALPARAMETER, nullptr, POLYATTSEL) \
    /* vessel, duty and pressure-drop options */ \
    ROW(MEMBER, ORIENTATION, EQL_VESSTYPE, "Vessel Type") \
    ROW(MEMBER, H_TYPE, EQL_HEADTYPE, "Head type") \
    ROW(MEMBER, LMTDFLOWDIR, EQL_LMTDFLOWDIRTYPE, "Flow direction for LMTD calculation") \
    ROW(MEMBER, EQHEATCAP, EQL_YESNO, "Model equipment heat capacity") \
    ROW(MEMBER, ENVHTTRANS, EQL_YESNO, "Model heat transfer to environment") \
    ROW(MEMBER, COMPONENT, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, FRAC_MIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PDROPR, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, PDROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, QMAX, EQL_DUTY_PARAM_PVC, "Maximum duty for optimization") \
    ROW(MEMBER, QTOL, EQL_REALPARAMETER, "Duty path constraint tolerance") \
    ROW(MEMBER, DATA, EQL_NOTYPE, "Data") \
    ROW(MEMBER, DUMMY, EQL_NOTYPE, "Data") \
    ROW(MEMBER, Q_J, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, Q_B, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, QACT, EQL_ENTHFLOW, "Actual duty") \
    /* reactor state, phase split and partitioning */ \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, HDIFF, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, HOUT, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, CV, EQL_POSITIVE, "Gas valve Cv") \
    ROW(MEMBER, AVIN, EQL_FRACTION, nullptr) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Mixture mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, XP, S, EQL_MOLEFRACTION, "Polymer phase mole fraction", COMPONENTS) \
    ROW(ARRAY, XP2, S, EQL_MOLEFRACTION, "Polymer phase mole fraction", COMPONENTS) \
    ROW(MEMBER, VOLFRAC, EQL_FRACTION, "Volume fraction of polymer") \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction in the flash") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction in the flash") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction in the flash") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction in the flash") \
    ROW(MEMBER, LFP, EQL_LIQFRACTION, "Polymer fraction in the flash") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Moles liquid 1 / total moles liquid") \
    ROW(ARRAY, XMP, S, EQL_MASSFRACTION, "Mass fractions in polymer phase", COMPONENTS) \
    ROW(ARRAY, XMM, S, EQL_MASSFRACTION, "Mass fractions in monomer phase", COMPONENTS) \
    ROW(ARRAY, XMA, S, EQL_MASSFRACTION, "Mass fractions in aqueous phase", COMPONENTS) \
    ROW(ARRAY, CHI, S, EQL_POS_LARGE, "Flory Huggins interaction parameter", MONSET) \
    ROW(MEMBER, PHIP, EQL_FRACTION, "Polymer volume fraction in polymer phase") \
    ROW(MEMBER, PHIPC, EQL_FRACTION, nullptr) \
    ROW(ARRAY, PSAT, S, EQL_PRESSURE, nullptr, COMPONENTS) \
    ROW(MEMBER, ALPHA_C, EQL_POS_LARGE, "Activity => phipc") \
    ROW(MEMBER, ALPHA, EQL_VALIDSTRING_PVC, "Used only if phiCrit == Calculated") \
    ROW(MEMBER, PHICRIT, EQL_VALIDSTRING_PVC, "Method for propagation critical volfrac") \
    /* phase enthalpies and densities */ \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HLP, EQL_ENTH_MOL_LIQ, "Polymer phase molar enthalpy") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOLP, EQL_DENS_MOL_LIQ, "Polymer phase molar density") \
    ROW(MEMBER, RHOP, EQL_DENS_MOL_LIQ, "Dry polymer molar density") \
    ROW(ARRAY, XPOL, S, EQL_MOLEFRACTION, nullptr, POLYMER) \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, nullptr) \
    /* holdups */ \
    ROW(MEMBER, M, EQL_HOLDUP_MOL, "Total molar holdup") \
    ROW(MEMBER, MV, EQL_HOLDUP_MOL_VAP, "Vapor molar holdup") \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL_LIQ, "Liquid molar holdup") \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(MEMBER, MLP, EQL_HOLDUP_MOL_LIQ, "Polymer phase molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdup", COMPONENTS) \
    ROW(ARRAY, MMC, S, EQL_HOLDUP_MASS, "Component charge", COMPONENTS) \
    ROW(NAMED, PHM, S, EQL_PERCENT, "Parts per 100 monomer", 1, EQL_PHM_SET1) \
    ROW(ARRAY, MCV, S, EQL_HOLDUP_MOL, "Component holdup in vapor", COMPONENTS) \
    ROW(ARRAY, MCM, S, EQL_HOLDUP_MOL, "Component holdup in monomer", COMPONENTS) \
    ROW(ARRAY, MCP, S, EQL_HOLDUP_MOL, "Component holdup in polymer", COMPONENTS) \
    ROW(ARRAY, MCA, S, EQL_HOLDUP_MOL, "Component holdup in aqueous", COMPONENTS) \
    ROW(ARRAY, K1, S, EQL_K_VALUE, nullptr, COMPONENTS) \
    ROW(ARRAY, K2, S, EQL_K_VALUE, nullptr, COMPONENTS) \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, E_J, EQL_HOLDUP_HEAT, "Jacket Internal energy") \
    /* volumes, level, vent and overflow, heating medium and environment */ \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    ROW(MEMBER, VSLURRY, EQL_VOLUME, "Liquid+Polymer volume") \
    ROW(MEMBER, VLIQFRAC, EQL_FRACTION, "Total liquid volume fraction") \
    ROW(MEMBER, VP, EQL_VOLUME, "Polymer phase volume") \
    ROW(MEMBER, VPDRY, EQL_VOLUME, "unswolen polymer volume") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, FV_VENT, EQL_FLOW_MOL_VAP, "Vapor vent flow rate") \
    ROW(MEMBER, FL_OVER, EQL_FLOW_MOL_LIQ, "Liquid overflow rate") \
    ROW(MEMBER, LMTD, EQL_TEMP_DIFF, "Log mean temperature difference") \
    ROW(MEMBER, T_MED, EQL_TEMPERATURE, "Heating/cooling medium temperature") \
    ROW(MEMBER, T_MED_IN, EQL_TEMPERATURE, "Heating/cooling medium inlet temperature") \
    ROW(MEMBER, T_MED_OUT, EQL_TEMPERATURE, "Heating/cooling medium outlet temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Overall heat transfer coefficient x area") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS, "Heating/cooling medium mass heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Heating/cooling medium mass flow rate") \
    ROW(MEMBER, QCUM, EQL_HOLDUP_HEAT, "Cumulative heating duty") \
    ROW(MEMBER, FL_MEDCUM, EQL_HOLDUP_MASS, "Cumulative heating medium flow") \
    ROW(MEMBER, EQUIPMASS, EQL_MASS, "Mass of vessel") \
    ROW(MEMBER, EQUIPCP, EQL_CP_MASS, "Specific heat capacity of vessel") \
    ROW(MEMBER, QENV, EQL_ENTHFLOW, "Rate of heat transfer to environment") \
    ROW(MEMBER, UENV, EQL_HEAT_TRANS_COEFF, "Heat trans. coeff. for heat transfer to environment") \
    ROW(MEMBER, AENV, EQL_AREA, "Area for heat transfer to environment") \
    /* reactions, rates and polymer attribute rates */ \
    ROW(RANGED, RXNSP, I, EQL_STRINGPARAMETER, "Polymer phase reactions", 1, EQL_RXNSP_SET1) \
    ROW(RANGED, RXNSM, I, EQL_STRINGPARAMETER, "Monomer phase reactions", 1, EQL_RXNSM_SET1) \
    ROW(ARRAY, FIXRATES, S, EQL_FLOW_MOL_, nullptr, COMPONENTS) \
    ROW(ARRAY, RATES, S, EQL_FLOW_MOL_, nullptr, COMPONENTS) \
    ROW(ARRAY, RSC, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, RSG, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, FIXRSC, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, FIXRSG, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    ROW(MEMBER, MASS_POL_MON, EQL_HOLDUP_MASS, "Polymer generated in monomer phase") \
    ROW(MEMBER, MASS_POL_POL, EQL_HOLDUP_MASS, "Polymer generated in polymer phase") \
    ROW(ARRAY, RIP, S, EQL_REACTION_MASS, nullptr, COMPONENTS) \
    ROW(ARRAY, RIM, S, EQL_REACTION_MASS, nullptr, COMPONENTS) \
    ROW(ARRAY, RIA, S, EQL_REACTION_MASS, nullptr, COMPONENTS) \
    ROW(ARRAY, RIP_, S, EQL_REACTION_MASS, nullptr, COMPONENTS) \
    ROW(ARRAY, RIM_, S, EQL_REACTION_MASS, nullptr, COMPONENTS) \
    ROW(ARRAY, RATESP, S, EQL_REACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, RATESM, S, EQL_REACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, RATESA, S, EQL_REACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, MSC, S, EQL_POLATTRIBUTES, nullptr, ATTS) \
    ROW(ARRAY, RSCP, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, RSCM, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, RSCA, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, RSCP_, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, RSCM_, S, EQL_POLATTRATES, nullptr, ATTS) \
    ROW(ARRAY, MSG, SS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, RSGP, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, RSGM, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, RSGA, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, RSGP_, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, RSGM_, SS, EQL_POLATTRATES, nullptr, SEGMENTS, SEGATTS) \
    /* polymer attributes, averages and distribution */ \
    ROW(MEMBER, ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(ARRAY, SFRAC, S, EQL_MOLEFRACTION, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr) \
    ROW(MEMBER, TMOMC, EQL_TMOM_MASS, nullptr) \
    ROW(MEMBER, DPN, EQL_POSITIVE, "Av degree of polymerization") \
    ROW(MEMBER, DPW, EQL_POSITIVE, "Av degree of polymerization") \
    ROW(MEMBER, DPZ, EQL_POSITIVE, "Av degree of polymerization") \
    ROW(MEMBER, MWN, EQL_MOLWEIGHT, "Average distribution MW") \
    ROW(MEMBER, MWW, EQL_MOLWEIGHT, "Average distribution MW") \
    ROW(MEMBER, MWZ, EQL_MOLWEIGHT, "Average distribution MW") \
    ROW(MEMBER, PDI, EQL_POSITIVE, "Polydispersity Index") \
    ROW(MEMBER, FLCB, EQL_POSITIVE, nullptr) \
    ROW(MEMBER, IV, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, KPRIME, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, APRIME, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, RSET, EQL_INTEGERSET, nullptr) \
    ROW(RANGED, RARRAY, I, EQL_INTEGERPARAMETER, nullptr, 1, EQL_RARRAY_SET1) \
    ROW(ARRAY, N, I, EQL_REALPARAMETER, nullptr, RSET) \
    ROW(ARRAY, LOGN, I, EQL_REALPARAMETER, nullptr, RSET) \
    ROW(ARRAY, W, I, EQL_POS_LARGE, nullptr, RSET) \
    ROW(ARRAY, WM, I, EQL_POS_LARGE, nullptr, RSET) \
    ROW(ARRAY, WC_INST, I, EQL_POS_LARGE, nullptr, RSET) \
    ROW(ARRAY, WINST_M, I, EQL_POS_LARGE, nullptr, RSET) \
    ROW(ARRAY, WINST_P, I, EQL_POS_LARGE, nullptr, RSET) \
    ROW(MEMBER, ITAU, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, IBETA, EQL_REALPARAMETER, nullptr) \
    ROW(ARRAY, MWSEGS, S, EQL_MOLWEIGHT, "Segment molweights", SEGMENTS) \
    ROW(MEMBER, INSTMONFRAC, EQL_FRACTION, nullptr) \
    /* ports */ \
    ROW(PORT, IN_F, EQL_EQL_MIMATERIALPORT, "Feed (Zero or more)", Input, Material) \
    ROW(PORT, OUT_V, EQL_MATERIALPORT, "Vapor (Zero or one)", Output, Material) \
    ROW(PORT, OUT_L, EQL_MATERIALPORTRP, "Slurry (Zero or one)", Output, MaterialPolymer) \
    ROW(PORT, IN_J, EQL_MAINPORT, "Jacket (Zero or one)", Input, Main) \
    ROW(PORT, OUT_J, EQL_MAINPORT, "Jacket outlet (Zero or one)", Output, Main) \
    ROW(SIGNAL, OUTPUTSIGNAL2, EQL_CONTROLPORT, nullptr, Output) \
    /* molecular weights, operating options and charge */ \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, MWP, EQL_MOLWEIGHT, nullptr) \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(ARRAY, MWSG, S, EQL_MOLWEIGHT, nullptr, SEGMENTS) \
    ROW(MEMBER, MWSEG, EQL_MOLWEIGHT, "Average segment MW") \
    ROW(MEMBER, RIGOR, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, INIT_MODE, EQL_YESNO, "Initialize mode?") \
    ROW(MEMBER, INIT_POLYMER, EQL_YESNO, "Polymer present at time 0?") \
    ROW(MEMBER, LEVEL_CALC, EQL_YESNO, "Use vessel geometry to calulate level?") \
    ROW(MEMBER, REVERSE_VENT, EQL_YESNO, "Allow reverse flow in vent to regulate pressure?") \
    ROW(MEMBER, VENT_VALVE, EQL_YESNO, "Use a valve for vent?") \
    ROW(MEMBER, INSTANTANEOUSPROPS, EQL_YESNO, "Calculate Instantaneous Props?") \
    ROW(MEMBER, TARGET, EQL_REALPARAMETER, "Conversion Target") \
    ROW(MEMBER, CONVERSION, EQL_PERCENT, nullptr) \
    ROW(MEMBER, PARTITION, EQL_YESNO, "Use partition coeff for polymer phase?") \
    ROW(MEMBER, FLORYCHI, EQL_VALIDSTRING_PVC, "Flory-Huggins Chi method") \
    ROW(MEMBER, EBAL, EQL_YESNO, "Energy Balance?") \
    ROW(ARRAY, ZM, S, EQL_MASSFRACTION, "Mass fraction", COMPONENTS) \
    ROW(ARRAY, ZMR, S, EQL_MASSFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, MM, EQL_HOLDUP_MASS, "Total charge") \
    ROW(NAMED, KP, S, EQL_K_VALUE, "k-value L1 basis", 1, EQL_KP_SET1) \
    ROW(NAMED, KP2, S, EQL_K_VALUE, "k-value L2 basis", 1, EQL_KP2_SET1) \
    ROW(ARRAY, GAM_P, S, EQL_ACT_COEFF_LIQ, nullptr, COMPONENTS) \
    ROW(ARRAY, GAM_A, S, EQL_ACT_COEFF_LIQ, nullptr, COMPONENTS) \
    ROW(MEMBER, TAU_KPY, EQL_REALPARAMETER, "Kvalue time constant") \
    ROW(MEMBER, NC, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, NSEG, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, KTC, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, CHARGESPEC, EQL_VALIDSTRING_PVC, "Charge basis: holdups or composition") \
    /* property model and kinetics sub-models */ \
    ROW(RANGED, PFLASH4, I, EQL_PROPS_FLASH4, nullptr, 1, EQL_PFLASH4_SET1) \
    ROW(MEMBER, PROPMETHOD, EQL_VALIDSTRING_PVC, "Method to calculate properties") \
    ROW(MEMBER, POLMETHOD, EQL_POLKINETICSMETHOD, "Vornex PROCEDURE or open EQUATION kinetics?") \
    /* the holders' externals bind to the reactor's properties of the same name, but "MWS", "RHOL" and \
       "X", which each holder renames to those of its own phase; the holder's scalar "CHI" binds to the \
       reactor's array over the monomers, which neither the holder nor its mechanism reads */ \
    ROW(MAPPED_RANGED, FR_M, I, EQL_PVC_FREERADICAL, nullptr, "MWS\0MWC\0RHOL\0RHOL1\0X\0X1\0", 1, EQL_FR_M_SET1) \
    ROW(MAPPED_RANGED, FR_P, I, EQL_PVC_FREERADICAL, nullptr, "MWS\0MWC\0RHOL\0RHOLP\0X\0XP\0", 1, EQL_FR_P_SET1) \
    ROW(MEMBER, RADICALEFFICIENCY, EQL_FRACTION, "Radical efficiency of all initiators") \
    /* initiator database */ \
    ROW(MEMBER, DBNINI, EQL_INTEGERPARAMETER, "Number of database initiators") \
    ROW(RANGED, DBINITIATOR, I, EQL_STRINGPARAMETER, "Initiator Name", 1, EQL_DBINITIATOR_SET1) \
    ROW(MEMBER, INITIATORSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, DBAINI, S, EQL_REALPARAMETER, "Decomposition pre-expontial rate constant", INITIATORSET) \
    ROW(ARRAY, DBEINI, S, EQL_ACT_PARAM, "Decomposition activation energy", INITIATORSET) \
    ROW(ARRAY, INITYPE, S, EQL_VALIDSTRING, "Initiator Type", INISET) \
    ROW(MEMBER, INITIATORPARTITION, EQL_VALIDSTRING_PVC, "Method for initiator partitioning") \
    /* reactor size and impeller data */ \
    ROW(MEMBER, IMPELLERSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, REACTORSIZESET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, REACTORSIZE, EQL_VALIDSTRING_PVC, "Reactor Size") \
    ROW(ARRAY, DBVSTD, S, EQL_VOLUME_PARAM, "Reactor total volume", REACTORSIZESET) \
    ROW(ARRAY, DBDSTD, S, EQL_LENGTH_PARAM, "Tank Diameter", REACTORSIZESET) \
    ROW(ARRAY, DBHSTD, S, EQL_LENGTH_PARAM, "Tank height T/T", REACTORSIZESET) \
    ROW(ARRAY, DBRPM, S, EQL_RPM_PARAM, "Rotation speed", REACTORSIZESET) \
    ROW(ARRAY, DBDIMP, S, EQL_LENGTH_PARAM, "Impeller diameter", REACTORSIZESET) \
    ROW(MEMBER, V, EQL_VOLUME, "Reactor total volume") \
    ROW(MEMBER, D, EQL_LENGTH, "Tank Diameter") \
    ROW(MEMBER, H, EQL_LENGTH, "Tank height T/T") \
    ROW(MEMBER, L_TANK, EQL_LENGTH, "Vessel length") \
    ROW(MEMBER, RPM, EQL_VEL_ANGULAR, "Rotation speed") \
    ROW(MEMBER, DIMP, EQL_LENGTH, "Impeller diameter") \
    ROW(MEMBER, AMAX_J, EQL_AREA, "Max. jacket heat transfer area") \
    ROW(MEMBER, IMPELLERTYPE, EQL_VALIDSTRING_PVC, "Impeller Type") \
    ROW(ARRAY, DBFIMP, S, EQL_REALPARAMETER, "F coefficient for Nusselt equation", IMPELLERSET) \
    ROW(ARRAY, DBAIMP, S, EQL_REALPARAMETER, "a coefficient for Nusselt equation", IMPELLERSET) \
    ROW(ARRAY, DBBIMP, S, EQL_REALPARAMETER, "b coefficient for Nusselt equation", IMPELLERSET) \
    ROW(MEMBER, FIMP, EQL_NOTYPE, "F coefficient for Nusselt equation") \
    ROW(MEMBER, AIMP, EQL_NOTYPE, "a coefficient for Nusselt equation") \
    ROW(MEMBER, BIMP, EQL_NOTYPE, "b coefficient for Nusselt equation") \
    /* heat-transfer options and reactor-side coefficients */ \
    ROW(MEMBER, HEATTRANSFERMODEL, EQL_VALIDSTRING_PVC, "Choose heat transfer model") \
    ROW(MEMBER, BAFFLES, EQL_YESNO, "Cooling baffles present?") \
    ROW(MEMBER, JACKETMODEL, EQL_VALIDSTRING_PVC, "Choose jacket model") \
    ROW(MEMBER, GAL_TO_M3, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, FT_TO_M, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, JAREA, EQL_AREA_PARAM_PVC, nullptr) \
    ROW(MEMBER, TCOLD, EQL_TEMPERATURE, "Cold water temperature") \
    ROW(MEMBER, TAPPROACH, EQL_TEMPERATURE, "Temperature approach") \
    ROW(MEMBER, FMIN, EQL_FLOW_MASS, "Minimum cooling water flow rate") \
    ROW(MEMBER, MW_WATER, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, DENS_MIX, EQL_DENS_MASS_LIQ, nullptr) \
    ROW(MEMBER, VIS_MIX, EQL_VISC_LIQ, nullptr) \
    ROW(MEMBER, VIS_WATER, EQL_VISC_LIQ, nullptr) \
    ROW(MEMBER, VIS_WATER2, EQL_VISC_LIQ, nullptr) \
    ROW(MEMBER, PHI, EQL_FRACTION, nullptr) \
    ROW(MEMBER, MSLURRY, EQL_HOLDUP_MASS, nullptr) \
    ROW(MEMBER, RE_R, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, K_MIX, EQL_COND_LIQ, "Thermal conductivity of the mixture") \
    ROW(MEMBER, K_W, EQL_COND_LIQ, "Thermal conductivity of water") \
    ROW(MEMBER, K_W2, EQL_COND_LIQ, "Thermal conductivity of water") \
    ROW(MEMBER, K_PVC, EQL_COND_LIQ, "Thermal conductivity of PVC") \
    ROW(MEMBER, PR_R, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, CPP, EQL_CP_MASS, "Heat capacity") \
    ROW(MEMBER, CPP2, EQL_CP_MASS, "Heat capacity") \
    ROW(MEMBER, CPM, EQL_CP_MOL, "Heat capacity") \
    ROW(MEMBER, CPW, EQL_CP_MOL, "Heat capacity") \
    ROW(MEMBER, CP_MIX, EQL_CP_MOL, "Heat capacity") \
    ROW(MEMBER, MWMIX, EQL_MOLWEIGHT, nullptr) \
    ROW(ARRAY, XMIX, S, EQL_MASSFRACTION, "Mass fractions in polymer phase", COMPONENTS) \
    ROW(MEMBER, NU_R, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, H_R, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    /* jacket */ \
    ROW(MEMBER, T_J, EQL_TEMPERATURE, "Jacket outlet temperature") \
    ROW(MEMBER, DPIPE_J, EQL_LENGTH, "Jacket pipe diameter => vel => Re") \
    ROW(MEMBER, DEQ_J, EQL_LENGTH, nullptr) \
    ROW(MEMBER, LPIPE_J, EQL_LENGTH, "Jacket pipe Length => Gz => h") \
    ROW(MEMBER, PR_J, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, RE_J, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, RE_, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, NU_J, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, NUT_J, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, NUL_J, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, GZ_J, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, H_J, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, U_J, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, KW_J, EQL_COND_LIQ, "Thermal conductivity jacket water") \
    ROW(MEMBER, CP_J, EQL_CP_MOL, "Heat capacity") \
    ROW(MEMBER, VIS_J, EQL_VISC_LIQ, "Mixture viscosity") \
    ROW(MEMBER, DENS_J, EQL_DENS_MASS, "water density(jacket)") \
    ROW(MEMBER, VEL_J, EQL_VELOCITY, "Velocity Jacket Side") \
    ROW(MEMBER, NJACKETS, EQL_REALPARAMETER, "# of jacket sections => vel => Re") \
    ROW(MEMBER, H_METALR, EQL_COND_LIQ, "Thermal conductivity of the reactor wall") \
    ROW(MEMBER, H_FR, EQL_HEAT_TRANS_COEFF, "Reactor Fouling") \
    ROW(MEMBER, H_FJ, EQL_HEAT_TRANS_COEFF, "Jacket Fouling") \
    ROW(MEMBER, K_J, EQL_CONDUCTIVITY, "Thermal conductivity jacket wall") \
    ROW(MEMBER, L_PVC, EQL_LENGTH, "Reactor fouling: thickness of PVC film") \
    ROW(MEMBER, L_J, EQL_LENGTH, "Jacket wall thickness") \
    ROW(MEMBER, VOL_J, EQL_VOLUME, "Jacket volume => thermal inertia") \
    ROW(MEMBER, RE_MIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, RE_MAX, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, AV, EQL_FRACTION, nullptr) \
    /* cooling baffles */ \
    ROW(MEMBER, T_B, EQL_TEMPERATURE, "Jacket temperature") \
    ROW(MEMBER, P_B, EQL_PRESSURE, "Jacket pressure") \
    ROW(ARRAY, Z_B, S, EQL_MOLEFRACTION, nullptr, COOLING) \
    ROW(MEMBER, DPIPE_B, EQL_LENGTH, "Jacket pipe diameter") \
    ROW(MEMBER, DEQ_B, EQL_LENGTH, nullptr) \
    ROW(MEMBER, LPIPE_B, EQL_LENGTH, "Jacket pipe Length") \
    ROW(MEMBER, PR_B, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, RE_B, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, NU_B, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, GZ_B, EQL_POS_LARGE, "Parameters") \
    ROW(MEMBER, H_B, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, U_B, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, A_B, EQL_AREA, "Baffle heat transfer area") \
    ROW(MEMBER, K_B, EQL_COND_LIQ, "Thermal conductivity of the mixture") \
    ROW(MEMBER, CP_B, EQL_CP_MOL, "Heat capacity") \
    ROW(MEMBER, VIS_B, EQL_VISCOSITY, "Mixture viscosity") \
    ROW(MEMBER, DENS_B, EQL_DENS_MASS, "water density(jacket)") \
    ROW(MEMBER, VEL_B, EQL_VELOCITY, "Velocity Jacket Side") \
    ROW(MEMBER, NBAFFLES, EQL_REALPARAMETER, "Number of sections in baffles") \
    ROW(MEMBER, H_FB, EQL_HEAT_TRANS_COEFF, "Baffle Fouling:Heat transfer coefficient") \
    /* side reactions */ \
    ROW(MEMBER, NSIDERXNS, EQL_INTEGERPARAMETER, "number of side reactions") \
    ROW(ARRAY, RATEQOB, S, EQL_FLOW_MOL_, "QOB component reaction rates", COMPONENTS) \
    ROW(RANGED_OF, SIDERXN, I, EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>, EQL_QOBRXNCFG, nullptr, 1, EQL_SIDERXN_SET1) \
    ROW(RANGED, IRXNCFGMODEL, I, EQL_QOBRXNCFGMODEL, nullptr, 1, EQL_IRXNCFGMODEL_SET1) \
    ROW(RANGED, IRXNMODEL, I, EQL_QOBRXNMODEL, nullptr, 1, EQL_IRXNMODEL_SET1)

class KESTREL_API EQL_PVC : public EQL_GENERICMODEL {
public:
    // List helpers (pvc_lists.h).
    EQL_PVC_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PVC)
};

// Stays at file scope below the class body, where EQL_PVC is already a complete type; above the
// class the name would not be declared yet. No semicolon follows, so the macro's expansion has to
// end its own declarations.
KESTREL_DECLARE_HOLDERS(EQL_PVC)
