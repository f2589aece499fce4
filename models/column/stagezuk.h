// One stage of a petroleum column: a dynamic equilibrium stage (vapour-liquid, or vapour-liquid with
// free water) with an optional vapour or liquid thermal efficiency (non-equilibrium outlets and the
// bypass flows they imply), feeds from above that are flashed as they enter, side feeds that enter as
// liquid, as vapour or flashed, vapour, liquid and free-water draws, relief outlets, a heat input and
// output with three heat-transfer options, heat loss to the environment, equipment heat capacity,
// tray and packing hydraulics through an external rating routine, and optional tray-flooding and
// packing-flooding submodels. The side stripper holds an array of these stages.
//
// The members are listed below in declaration order, one row each. "REVERSEFLOW" is bound to the
// enclosing model's member of that name. The conditional sub-models are arrays over an integer set
// EQL_<X>_SET1 that the assignments fill with {} or {1} (RANGED rows: the set is declared after its
// array and registered before it); so are the four work vectors. The arrays of the feeds from above
// run over "ABOVES", those of the flashed side feeds over "ONS"; arrays of two keys are indexed
// (component, feed).
#pragma once

#include "frame/model/protocol.h"
#include "models/column/pack_flood.h"
#include "models/column/stagezuk_lists.h"
#include "models/column/tray_flood.h"

#define EQL_STAGEZUK_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER) \
    ROW(GLOBAL, F_MIN, EQL_REALPARAMETER) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER) \
    ROW(GLOBAL, UCF2, EQL_REALPARAMETER) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER) \
    ROW(GLOBAL, UEC4, EQL_REALPARAMETER) \
    ROW(GLOBAL, UEC6, EQL_REALPARAMETER) \
    ROW(GLOBAL, UEC7, EQL_REALPARAMETER) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER) \
    ROW(EXTERNAL, REVERSEFLOW, EQL_LOGICALPARAMETER) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)") \
    ROW(MEMBER, STAGENUMBER, EQL_INTEGERPARAMETER, "Stage number") \
    ROW(MEMBER, ICOL, EQL_INTEGERPARAMETER, "Column number") \
    ROW(MEMBER, NSTAGE, EQL_INTEGERPARAMETER, "Number of stages in column") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, FEEDVALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases for feed flash") \
    ROW(MEMBER, HEATOPT, EQL_HEATOPTTYPE, "Heat transfer option") \
    ROW(MEMBER, LMTDFLOWDIR, EQL_LMTDFLOWDIRTYPE, "Flow direction for LMTD calculation") \
    ROW(MEMBER, ORIENTATION, EQL_VESSTYPE, "Vessel Type") \
    ROW(MEMBER, H_TYPE, EQL_HEADTYPE, "Head type") \
    ROW(MEMBER, LIQUIDHEAD, EQL_YESNO, "Liquid outlet pressure includes hydrostatic head") \
    ROW(MEMBER, BLOCKID, EQL_STRINGPARAMETER, "Name of block") \
    ROW(MEMBER, SECT, EQL_INTEGERPARAMETER, "Section number in column") \
    ROW(MEMBER, TPTYPE, EQL_INTEGERPARAMETER, "JOLVA option type") \
    ROW(MEMBER, NINT, EQL_INTEGERPARAMETER, "Size of integer workspace vector") \
    ROW(MEMBER, NREAL, EQL_INTEGERPARAMETER, "Size of real workspace vector") \
    ROW(MEMBER, NINTB, EQL_INTEGERPARAMETER, "Size of block integer workspace vector") \
    ROW(MEMBER, NREALB, EQL_INTEGERPARAMETER, "Size of block real workspace vector") \
    ROW(MEMBER, NINTW, EQL_INTEGERPARAMETER, "Size of integer work vector") \
    ROW(MEMBER, NREALW, EQL_INTEGERPARAMETER, "Size of real work vector") \
    ROW(MEMBER, ONEDUM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NHYPASS, EQL_INTEGERPARAMETER, "JOLVA Hydraulics Option") \
    ROW(MEMBER, HYPASS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, EFFTYPE, EQL_EFFICTYPE, "Efficiency type") \
    ROW(MEMBER, THERMALEFFTYPE, EQL_THERMALEFFICTYPE, "Thermal efficiency type") \
    ROW(MEMBER, COMPJOLVA, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, COMPSUB, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, EQHEATCAP, EQL_YESNO, "Model equipment heat capacity") \
    ROW(MEMBER, ENVHTTRANS, EQL_YESNO, "Model heat transfer with environment") \
    ROW(MEMBER, EVALUATEMASSFRACTIONS, EQL_YESNO, "Evaluate mass fractions") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Outlet stream elevation change") \
    ROW(MEMBER, TOTALLIQDRAW, EQL_YESNO, "Total liquid draw from stage") \
    ROW(PORT, VAPDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, RELIEF, EQL_EQL_MOMATERIALPORTR, nullptr, Output, Material) \
    ROW(ARRAY, FL_OVER, S, EQL_FLOW_MOL, "Liquid draw overflow rate", LIQDRAW.ConnectionSet()) \
    ROW(ARRAY, FV_OVER, S, EQL_FLOW_MOL, "Vapor draw overflow rate", VAPDRAW.ConnectionSet()) \
    ROW(MEMBER, WD_OVER, EQL_FLOW_MOL, "Water draw overflow rate") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, T_STAGE, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, T_EQ, EQL_TEMPERATURE, "Equilibrium temperature") \
    ROW(MEMBER, TV_OUT, EQL_TEMPERATURE, "Non-equilibrium vapor temperature") \
    ROW(MEMBER, TL_OUT, EQL_TEMPERATURE, "Non-equilibrium liquid temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, M, EQL_HOLDUP_MOL, "Overall molar holdup") \
    ROW(MEMBER, MV, EQL_HOLDUP_MOL_VAP, "Vapor molar holdup") \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL_LIQ, "Liquid molar holdup") \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS) \
    ROW(MEMBER, RHO_OUT_VAP, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHOV_EQ, EQL_DENS_MOL_VAP, "Equilibrium vapor molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL1_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOL2_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 2 molar density") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, RHOML_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid mass density") \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, "Liquid 1 mass density") \
    ROW(MEMBER, RHOML1_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid 1 mass density") \
    ROW(MEMBER, RHOML2, EQL_DENS_MASS_LIQ, "Liquid 2 mass density") \
    ROW(MEMBER, RHOML2_EQ, EQL_DENS_MASS_LIQ, "Equilibrium liquid 2 mass density") \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, "Component molecular weight", COMPONENTS) \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molecular weight") \
    ROW(MEMBER, MW_OUT_VAP, EQL_MOLWEIGHT, "Outlet vapor molecular weight") \
    ROW(MEMBER, MWV_EQ, EQL_MOLWEIGHT, "Equilibrium vapor molecular weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molecular weight") \
    ROW(MEMBER, MWL_EQ, EQL_MOLWEIGHT, "Equilibrium liquid molecular weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, MWL1_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 1 molecular weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight") \
    ROW(MEMBER, MWL2_EQ, EQL_MOLWEIGHT, "Equilibrium Liquid 2 molecular weight") \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction") \
    ROW(MEMBER, VF_EQ, EQL_VAPFRACTION, "Equilibrium vapor fraction") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction") \
    ROW(MEMBER, LF_EQ, EQL_LIQFRACTION, "Equilibrium liquid fraction") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF1_EQ, EQL_LIQFRACTION, "Equilibrium liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    ROW(MEMBER, LF2_EQ, EQL_LIQFRACTION, "Equilibrium liquid 2 fraction") \
    ROW(MEMBER, P_DIFF, EQL_PRESS_DIFF, "Pressure difference") \
    ROW(MEMBER, RHOVIN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, MWVIN, EQL_MOLWEIGHT, "Inlet vapor molecular weight") \
    ROW(MEMBER, FV_INP, EQL_FLOW_MOL_REV, "Inlet vapor flow rate") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Heating medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Heat transfer coefficient") \
    ROW(MEMBER, TMED_IN, EQL_TEMPERATURE, "Inlet medium temperature") \
    ROW(MEMBER, TMED_OUT, EQL_TEMPERATURE, "Outlet medium temperature") \
    ROW(MEMBER, LMTD, EQL_TEMP_DIFF, "Log mean temperature difference") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS_LIQ, "Medium specific heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Medium flow rate") \
    ROW(MEMBER, LEVELL1, EQL_LENGTH, "Liquid 1 level") \
    ROW(MEMBER, LEVELL2, EQL_LENGTH, "Liquid 2 level") \
    ROW(MEMBER, STAGEAREA, EQL_AREA, "Active area") \
    ROW(MEMBER, HOLE_AREA, EQL_AREA, "Hole area") \
    ROW(MEMBER, HOLE_DIA, EQL_LENGTH, "Hole diameter") \
    ROW(MEMBER, QL_OUT, EQL_FLOW_VOL, "Volumetric flow") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, FL_WEEP, EQL_FLOW_MOL, "Drain liquid flow rate") \
    ROW(MEMBER, DP_RHO, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RATIO_FV_INX, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RATIO_FV_IN, EQL_RATIO_, nullptr) \
    ROW(MEMBER, RATIO_P_DIFFVX, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RATIO_P_DIFFV, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, P_DIFFV_NORM, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, COF_WEEP_PT, EQL_RATIO_, "Onset coefficient for draining") \
    ROW(MEMBER, COF_WEEP_RATE, EQL_POS_LARGE, "Coefficient for drain rate") \
    ROW(MEMBER, FV_IN_NORM, EQL_FLOW_MOL, "Normal vapor inlet flow rate") \
    ROW(MEMBER, HT_WEIR, EQL_LENGTH, "Weir height") \
    ROW(MEMBER, L_WEIR, EQL_LENGTH, "Weir length") \
    ROW(MEMBER, FLOOD_CALC, EQL_YESNO, "Perform flooding calculations for simple trays") \
    ROW(MEMBER, PACK_FLOOD_CALC_METH, EQL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
    ROW(MEMBER, TRAY_FLOOD_CALC_METH, EQL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
    ROW(MEMBER, HT_BACKUP, EQL_LENGTH, "Liquid backup in downcomer") \
    ROW(MEMBER, HT_BACKUP_FRAC, EQL_FRACTION, "Liquid backup in downcomer as fraction of tray spacing") \
    ROW(MEMBER, HT_DOWNCOMER, EQL_LENGTH, "Liquid head loss in downcomer") \
    ROW(MEMBER, FLOOD_FAC, EQL_REALVARIABLE, "Flooding factor") \
    ROW(MEMBER, DCE_AREA, EQL_AREA, "Downcomer escape area") \
    ROW(MEMBER, K_PACK, EQL_POS_LARGE, "Packing hydraulic constant") \
    ROW(MEMBER, PACK_FAC, EQL_PACKINGFACTOR, "Packing factor for simple packing calculations") \
    ROW(MEMBER, SYS_FOAM_FAC, EQL_REALVARIABLE, "System foaming factor") \
    ROW(ARRAY, HT_WEIRM, I, EQL_LENGTH, "Weir height", HYPASS) \
    ROW(ARRAY, A_ACTFRACM, I, EQL_FRACTION, "Active area per panel", HYPASS) \
    ROW(ARRAY, L_WEIRM, I, EQL_LENGTH, "Weir length", HYPASS) \
    ROW(ARRAY, DCE_AREAM, I, EQL_AREA, "Downcomer escape area", HYPASS) \
    ROW(MEMBER, EFFO, EQL_FRACTION, "Overall VLE efficiency") \
    ROW(ARRAY, LEVELPM, I, EQL_LENGTH, "Liquid level", HYPASS) \
    ROW(ARRAY, LEVELPM0, I, EQL_LENGTH, "Liquid level at time 0", HYPASS) \
    ROW(ARRAY, QL_OUTM, I, EQL_FLOW_VOL, "Liquid volumetric flow rate per panel", HYPASS) \
    ROW(ARRAY, VLP, I, EQL_VOLUME, "Volume of liquid per panel", HYPASS) \
    ROW(ARRAY, HT_BACKUPM, I, EQL_LENGTH, "Liquid backup in downcomer", HYPASS) \
    ROW(ARRAY, HT_BACKUP_FRACM, I, EQL_REALVARIABLE, "Liquid backup in downcomer as fraction of tray spacing", HYPASS) \
    ROW(ARRAY, HT_DOWNCOMERM, I, EQL_LENGTH, "Liquid head loss in downcomer", HYPASS) \
    ROW(ARRAY, FLOOD_FACM, I, EQL_REALVARIABLE, "Flooding factor", HYPASS) \
    ROW(MEMBER, FLOOD_FACA, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FACB, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FACC, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FACD, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, HT_BACKUPA, EQL_LENGTH, nullptr) \
    ROW(MEMBER, HT_BACKUPB, EQL_LENGTH, nullptr) \
    ROW(MEMBER, HT_BACKUPC, EQL_LENGTH, nullptr) \
    ROW(MEMBER, HT_BACKUPD, EQL_LENGTH, nullptr) \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Diameter of vessel") \
    ROW(MEMBER, HT, EQL_LENGTH, "Height of vessel") \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Orifice coefficient") \
    ROW(MEMBER, REV_COF, EQL_POS_LARGE, "C0 Multiplier for reverse flow") \
    ROW(MEMBER, C1, EQL_PRESS_DROP_COEFF2, "Switch for delPL") \
    ROW(MEMBER, P_DIFFV, EQL_PRESS_DIFF, "Pressure drop due to vapor") \
    ROW(MEMBER, P_DIFFVP, EQL_PRESS_DROP, "Positive P_diffv") \
    ROW(MEMBER, FL_HYT, EQL_FLOW_MOL_LIQ, "Liquid flow for JOLVA calculation") \
    ROW(MEMBER, FFACTOR, EQL_POS_LARGE, "Reduced F Factor") \
    ROW(MEMBER, FLOWPARAM, EQL_POS_LARGE, "Hydraulic flow parameter") \
    ROW(MEMBER, VL_HYD, EQL_VOLUME, "Liquid volume from JOLVA calculation") \
    ROW(MEMBER, VISCL, EQL_VISC_LIQ, "Liquid viscosity") \
    ROW(MEMBER, VISCVHYT, EQL_VISC_VAP, "Vapor viscosity") \
    ROW(MEMBER, SURFL, EQL_SURF_TENS, "Liquid surface tension") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Liquid split fraction") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_EQ, S, EQL_MOLEFRACTION, "Equilibrium vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, YM, S, EQL_MASSFRACTION, "Vapor mass fraction", COMPONENTS) \
    ROW(ARRAY, XM, S, EQL_MASSFRACTION, "Liquid mass fraction", COMPONENTS) \
    ROW(ARRAY, XM1, S, EQL_MASSFRACTION, "Liquid 1 mass fraction", COMPONENTS) \
    ROW(ARRAY, XM2, S, EQL_MASSFRACTION, "Liquid 2 mass fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid Molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL1_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HL2_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, HV_EQ, EQL_ENTH_MOL_VAP, "Equilibrium vapor molar enthalpy") \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL_LIQ, "Total molar flow of liquid leaving the stage") \
    ROW(MEMBER, FML_OUT, EQL_FLOW_MASS_LIQ, "Total mass flow of liquid leaving the stage") \
    ROW(MEMBER, FL_OUT_EQ, EQL_FLOW_MOL_LIQ, "Flow of equilibrium liquid from stage") \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, F_OUT, EQL_FLOW_MOL, "Total mole flow") \
    ROW(RANGED, INTV, I, EQL_NOTYPE, "Integer vector", 1, EQL_INTV_SET1) \
    ROW(RANGED, REALV, I, EQL_NOTYPE, "Real vector", 1, EQL_REALV_SET1) \
    ROW(RANGED, INTBV, I, EQL_NOTYPE, "Block integer vector", 1, EQL_INTBV_SET1) \
    ROW(RANGED, REALBV, I, EQL_NOTYPE, "Block real vector", 1, EQL_REALBV_SET1) \
    ROW(PORT, FAB, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ABOVES, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_AB, S, EQL_FLOW_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, X_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X1_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X2_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HL_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, HL1_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, HL2_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, FV_AB, S, EQL_FLOW_MOL_VAP, nullptr, ABOVES) \
    ROW(ARRAY, Y_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HV_AB, S, EQL_ENTH_MOL_VAP, nullptr, ABOVES) \
    ROW(ARRAY, VFAB, S, EQL_VAPFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, LFAB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, LF1AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, LF2AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, BETAAB, S, EQL_FRACTION, nullptr, ABOVES) \
    ROW(ARRAY, H_ABC, S, EQL_ENTH_MOL, nullptr, ABOVES) \
    ROW(ARRAY, T_ABC, S, EQL_TEMPERATURE, nullptr, ABOVES) \
    ROW(ARRAY, P_ABC, S, EQL_PRESSURE, nullptr, ABOVES) \
    ROW(ARRAY, P_RATAB, S, EQL_POS_LARGE, nullptr, ABOVES) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ONS_TOT, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ONS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ONSVAP, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_ON, S, EQL_FLOW_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, X_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, X1_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, X2_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, HL_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, HL1_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, HL2_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, FV_ON, S, EQL_FLOW_MOL_VAP, nullptr, ONS) \
    ROW(ARRAY, Y_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, HV_ON, S, EQL_ENTH_MOL_VAP, nullptr, ONS) \
    ROW(ARRAY, VFON, S, EQL_VAPFRACTION, nullptr, ONS) \
    ROW(ARRAY, LFON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, LF1ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, LF2ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, BETAON, S, EQL_FRACTION, nullptr, ONS) \
    ROW(ARRAY, H_ONC, S, EQL_ENTH_MOL, nullptr, ONS) \
    ROW(ARRAY, T_ONC, S, EQL_TEMPERATURE, nullptr, ONS) \
    ROW(ARRAY, P_RATON, S, EQL_POS_LARGE, nullptr, ONS) \
    ROW(ARRAY, P_ONC, S, EQL_PRESSURE, nullptr, ONS) \
    ROW(MEMBER, FV_HYT, EQL_FLOW_MOL_VAP, nullptr) \
    ROW(ARRAY, Y_HYT, S, EQL_MOLEFRACTION, nullptr, COMPJOLVA) \
    ROW(MEMBER, TV_HYT, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, PV_HYT, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, HV_HYT, EQL_ENTH_MOL_VAP, nullptr) \
    ROW(MEMBER, RHOVHYT, EQL_DENS_MOL_VAP, nullptr) \
    ROW(MEMBER, MWVHYT, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, ZFACTOR, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, F_FAC, EQL_PHASEFACTOR, nullptr) \
    ROW(ARRAY, FML, S, EQL_CONSTANT, nullptr, LIQDRAW.ConnectionSet()) \
    ROW(MEMBER, FV_OUT, EQL_FLOW_MOL_REV, "Total molar flow rate of vapor leaving the stage") \
    ROW(MEMBER, FMV_OUT, EQL_FLOW_MASS_, "Total mass flow rate of vapor leaving the stage") \
    ROW(MEMBER, FV_OUT_EQ, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, EFF_THERMAL_VAP, EQL_FRACTION, "Vapor thermal efficiency") \
    ROW(MEMBER, EFF_THERMAL_LIQ, EQL_FRACTION, "Liquid thermal efficiency") \
    ROW(MEMBER, FV_BYPASS, EQL_FLOW_MOL_VAP, nullptr) \
    ROW(MEMBER, FL_BYPASS, EQL_FLOW_MOL_LIQ, nullptr) \
    ROW(MEMBER, EQUIPMASS, EQL_MASS, "Mass of stage") \
    ROW(MEMBER, EQUIPCP, EQL_CP_MASS, "Specific heat capacity of stage") \
    ROW(MEMBER, QENV, EQL_ENTHFLOW, "Rate of heat transfer to environment") \
    ROW(MEMBER, UENV, EQL_HEAT_TRANS_COEFF, "Heat trans. coeff. for heat transfer to environment") \
    ROW(MEMBER, AENV, EQL_AREA, "Area for heat transfer to environment") \
    ROW(PORT, IN_LIQ, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_LIQ, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_WD, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, IN_VAP, EQL_MATERIALPORTREV, nullptr, Input, Material) \
    ROW(PORT, OUT_VAP, EQL_MATERIALPORTREV, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_EXT, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH2EQ, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2EQ_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W_EXT, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(RANGED, PFLASH2WEQ, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WEQ_SET1) \
    ROW(RANGED, PVAPOUT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT_SET1) \
    ROW(RANGED, PVAPOUT2, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT2_SET1) \
    ROW(RANGED, PLIQOUT, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQOUT_SET1) \
    ROW(RANGED, TRAY_FLOOD, I, EQL_TRAY_FLOOD, nullptr, 1, EQL_TRAY_FLOOD_SET1) \
    ROW(RANGED, PACK_FLOOD, I, EQL_PACK_FLOOD, nullptr, 1, EQL_PACK_FLOOD_SET1) \
    ROW(RANGED, PVAPHYT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPHYT_SET1) \
    ROW(RANGED, PFLASH2AB, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2AB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2WAB, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WAB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2ON, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2ON_SET1, ONS) \
    ROW(RANGED, PFLASH2WON, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WON_SET1, ONS)

class KESTREL_API EQL_STAGEZUK : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_STAGEZUK)
    EQL_STAGEZUK_LIST_DECLARATIONS
};

// The side stripper's array of stages.
KESTREL_DECLARE_ARRAY(I, EQL_STAGEZUK)
KESTREL_DECLARE_HOLDERS(EQL_STAGEZUK)
