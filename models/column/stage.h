// One equilibrium stage of a rigorous dynamic distillation column: its holdups and energy, two- or
// three-phase equilibrium with an optional efficiency, vapour and liquid draws with overflow, a relief
// outlet, feeds above the stage and on it, subcooling of the reflux (or of reflux and distillate), a
// decanter and an external condenser's distillate ports, tray and packing hydraulics with optional
// flooding submodels, reactions by power-law kinetics or user routines, electrolyte chemistry, and
// heat transfer to a medium and to the environment.
//
// The members are listed below in declaration order, one row each, runs shared with other column
// models as the blocks of models/column/column_members.h. The conditional sub-models are
// arrays over an integer set EQL_<X>_SET1 that the assignments fill with {} or {1} (RANGED rows: the
// set is declared after its array and registered before it); so are the four work vectors. The
// externals of the electrolyte flash "PEFLASH2" bind to stage members of other names.
//
// The header is large: sources that need only the stage's option types include
// models/column/stage_types.h.
#pragma once

#include "frame/model/protocol.h"
#include "models/column/pack_flood.h"
#include "models/column/parts/column_members.h"
#include "models/column/stage_lists.h"
#include "models/column/stage_types.h"
#include "models/column/tray_flood.h"
#include "models/kinetics/powerlaw.h"
#include "models/kinetics/userreaction.h"

// A row's kind decides how its remaining arguments are read, so their count varies. GLOBAL rows
// carry numbers running 1 to 35 without a gap; TAMB takes both 20 and 21, so TOL_MCP follows with
// 22. The numbers belong to this list alone: DEL_VL is 4 here but 1 in the reflux drum. The string
// sets in these rows (LIQDRAWS, ABOVES, ONS) stand before the arrays indexed over them. PEFLASH2's
// literal holds NUL-separated name pairs, such as GEN with RATEELEC and HLS with HL. Each row but
// the last ends in a backslash, so a // comment inside would swallow the rows after it.
#define EQL_STAGE_MEMBERS(ROW) \
    ROW(GLOBAL, KSVERSION, EQL_STRINGPARAMETER, 1) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, F_MIN, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, GLOBALLIQHEAD, EQL_YESNO, 10) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 11) \
    ROW(GLOBAL, KTC, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 16) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 18) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE, 20, 21) \
    ROW(GLOBAL, TOL_MCP, EQL_REALPARAMETER, 22) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 23) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 24) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 25) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 26) \
    ROW(GLOBAL, UCF2, EQL_REALPARAMETER, 27) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 28) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 29) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER, 30) \
    ROW(GLOBAL, UEC4, EQL_REALPARAMETER, 31) \
    ROW(GLOBAL, UEC6, EQL_REALPARAMETER, 32) \
    ROW(GLOBAL, UEC7, EQL_REALPARAMETER, 33) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER, 34) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 35) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, LATESTVERSION, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, STAGENUMBER, EQL_INTEGERPARAMETER, "Stage number") \
    ROW(MEMBER, NSTAGE, EQL_INTEGERPARAMETER, "Number of stages in column") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, STAGETYPE, EQL_INTEGERPARAMETER, "Type of stage") \
    ROW(MEMBER, PUMPAB, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SCOPT, EQL_SCOPTTYPE_STAGE, "Subcooling option") \
    ROW(MEMBER, DECONE, EQL_INTEGERPARAMETER, "Top stage and decanter") \
    ROW(MEMBER, RTYPE, EQL_REACVAL_STAGE, "Reaction type") \
    ROW(MEMBER, FLOWOPT, EQL_FLOWOPTTYPE_STAGE, "Flow option in stream vector passed to USER reaction") \
    KESTREL_COLUMN_STAGE_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, RCTID, EQL_STRINGPARAMETER, "Reaction ID") \
    KESTREL_COLUMN_WORKSPACE_SIZES_MEMBERS(ROW) \
    ROW(MEMBER, LHOLDBASIS, EQL_HOLDUPBASIS_STAGE, nullptr) \
    ROW(MEMBER, VHOLDBASIS, EQL_HOLDUPBASIS_STAGE, nullptr) \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions") \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, MODTYPE, EQL_STRINGPARAMETER, "Model type") \
    ROW(MEMBER, NHYPASS, EQL_INTEGERPARAMETER, "JOLVA Hydraulics Option") \
    ROW(MEMBER, HYPASS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, EFFTYPE, EQL_EFFICTYPE, "Efficiency type") \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)") \
    ROW(MEMBER, COMP3PHASE, EQL_STRINGSET, nullptr) \
    KESTREL_COLUMN_COMPONENT_SUBSETS_HEAT_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, REVERSEFLOW, EQL_LOGICALPARAMETER, "Allow reverse flow in column - set in parent") \
    ROW(MEMBER, EVALUATEMASSFRACTIONS, EQL_YESNO, "Evaluate mass fractions") \
    ROW(PORT, VAPDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQ1DRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQ2DRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, RELIEF, EQL_EQL_MOMATERIALPORTR, nullptr, Output, Material) \
    ROW(MEMBER, LIQDRAWS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, VAPDRAWS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, LIQ1DRAWS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, LIQ2DRAWS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_OVER, S, EQL_FLOW_MOL, "Liquid draw overflow rate", LIQDRAWS) \
    ROW(ARRAY, FV_OVER, S, EQL_FLOW_MOL, "Vapor draw overflow rate", VAPDRAWS) \
    ROW(ARRAY, FL1_OVER, S, EQL_FLOW_MOL, "Liquid 1 draw overflow rate", LIQ1DRAWS) \
    ROW(ARRAY, FL2_OVER, S, EQL_FLOW_MOL, "Liquid 2 draw overflow rate", LIQ2DRAWS) \
    KESTREL_COLUMN_VESSEL_STATE_MEMBERS(ROW) \
    KESTREL_COLUMN_MOLAR_HOLDUPS_MEMBERS(ROW) \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, "Component molecular weight", COMPONENTS) \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molecular weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molecular weight") \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    ROW(MEMBER, V_, EQL_VOLUME, "Total volume before overall efficiency is applied") \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction") \
    ROW(MEMBER, P_DIFF, EQL_PRESS_DIFF, "Pressure difference") \
    ROW(MEMBER, RHOVIN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, MWVIN, EQL_MOLWEIGHT, "Inlet vapor molecular weight") \
    ROW(MEMBER, FV_INP, EQL_FLOW_MOL_REV, "Inlet vapor flow rate") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, QRT, EQL_ENTHFLOW, "Q after limiting T") \
    ROW(MEMBER, QHT, EQL_ENTHFLOW, "Heat transfered from condensing/evaporating medium") \
    ROW(MEMBER, QL, EQL_ENTHFLOW, "Heat transfered from medium assuming complete condensation/evaporation") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Heating medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Overall heat transfer coefficient x area") \
    KESTREL_COLUMN_HEAT_MEDIUM_MEMBERS(ROW) \
    ROW(MEMBER, MASS_MED, EQL_MASS, "Medium mass holdup") \
    ROW(MEMBER, LAMBDA_HEAT, EQL_ENTH_MASS, "Latent heat of heating/cooling medium") \
    KESTREL_COLUMN_TRAY_HOLES_MEMBERS(ROW) \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level on model stage. Used for holdup calculation") \
    ROW(MEMBER, LEVEL_TRAY, EQL_LENGTH, "Liquid level on real tray. Used for flow calculation") \
    ROW(MEMBER, FML_OUT, EQL_FLOW_MASS, "Liquid mass flow") \
    ROW(MEMBER, FMV_OUT, EQL_FLOW_MASS_, "Vapor mass flow") \
    KESTREL_COLUMN_WEEPING_MEMBERS(ROW) \
    ROW(MEMBER, FLOOD_CALC, EQL_YESNO, "Perform flooding calculations for simple trays/packing") \
    ROW(MEMBER, PACK_FLOOD_CALC_METH, EQL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
    ROW(MEMBER, TRAY_FLOOD_CALC_METH, EQL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
    ROW(MEMBER, HT_BACKUP, EQL_LENGTH, "Liquid backup in downcomer") \
    ROW(MEMBER, HT_BACKUP_FRAC, EQL_REALVARIABLE, "Liquid backup in downcomer as fraction of tray spacing") \
    ROW(MEMBER, HT_DOWNCOMER, EQL_LENGTH, "Liquid head loss in downcomer") \
    ROW(MEMBER, DCE_AREA, EQL_AREA, "Downcomer escape area") \
    ROW(MEMBER, K_PACK, EQL_POS_LARGE, "Packing hydraulic constant") \
    ROW(MEMBER, PACK_FAC, EQL_PACKINGFACTOR, "Packing factor") \
    ROW(MEMBER, SYS_FOAM_FAC, EQL_REALVARIABLE, "System foaming factor") \
    ROW(MEMBER, FLOOD_FAC, EQL_REALVARIABLE, "Flooding factor") \
    KESTREL_COLUMN_TRAY_PANELS_MEMBERS(ROW) \
    KESTREL_COLUMN_PANEL_FLOODING_MEMBERS(ROW) \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Stage/reflux drum/sump diameter") \
    ROW(MEMBER, HT, EQL_LENGTH, "Stage spacing or reflux drum/sump length") \
    KESTREL_COLUMN_TRAY_PRESSURE_DROP_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Liquid split fraction") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, YM, S, EQL_MASSFRACTION, "Vapor mass fraction", COMPONENTS) \
    ROW(ARRAY, XM, S, EQL_MASSFRACTION, "Liquid mass fraction", COMPONENTS) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Overall mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMP3PHASE) \
    ROW(ARRAY, XM1, S, EQL_MASSFRACTION, "Liquid 1 mass fraction", COMP3PHASE) \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL, "Liquid 1 molar holdup") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, "Liquid 1 mass density") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMP3PHASE) \
    ROW(ARRAY, XM2, S, EQL_MASSFRACTION, "Liquid 2 mass fraction", COMP3PHASE) \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOML2, EQL_DENS_MASS_LIQ, "Liquid 2 mass density") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    ROW(ARRAY, CBASIS, I, EQL_CBASEVAL, "Power law concentration basis", REACTIONS) \
    ROW(ARRAY, RPHASE, I, EQL_RPHASEVAL, "Reaction phase type", REACTIONS) \
    ROW(ARRAY, EXPONENT, SI, EQL_CONSTANT, "Exponent", COMPONENTS, REACTIONS) \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Stoiciometric coefficient", COMPONENTS, REACTIONS) \
    ROW(ARRAY, PRE_EXP, I, EQL_CONSTANT, "Pre-exponential factor", REACTIONS) \
    ROW(ARRAY, ACT_ENERGY, I, EQL_ENERGY_ACT, "Activation Energy", REACTIONS) \
    ROW(ARRAY, TEMP_EXP, I, EQL_CONSTANT, "Temperature exponent", REACTIONS) \
    ROW(ARRAY, RATE, S, EQL_FLOW_MOL_, "Reaction rates", COMPONENTS) \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, RESTIMEL, EQL_TIME_, "Liquid residence time") \
    ROW(MEMBER, RESTIMEV, EQL_TIME_, "Vapor residence time") \
    ROW(MEMBER, F_OUT, EQL_FLOW_MOL, "Total mole flow") \
    KESTREL_COLUMN_WORK_VECTORS_MEMBERS(ROW) \
    ROW(MEMBER, MR, EQL_HOLDUP_MOL, "Reactive molar holdup") \
    ROW(MEMBER, MLR, EQL_HOLDUP_MOL_LIQ, "Liquid reactive molar holdup") \
    ROW(MEMBER, MVR, EQL_HOLDUP_MOL_VAP, "Vapor reactive molar holdup") \
    ROW(MEMBER, LHOLD_RAT, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, VHOLD_RAT, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, LIQREACHOLDUP, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, VAPREACHOLDUP, EQL_NOTYPE, nullptr) \
    ROW(PORT, FAB, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ABOVES, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_AB, S, EQL_FLOW_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, X_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HL_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    KESTREL_COLUMN_ABOVE_FEED_VAPOUR_MEMBERS(ROW) \
    KESTREL_COLUMN_ABOVE_FEED_STATE_MEMBERS(ROW) \
    ROW(ARRAY, X1_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, LF1AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, HL1_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, X2_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, LF2AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, HL2_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, FT_AB, S, EQL_FLOW_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, GEN_AB, SS, EQL_FLOW_MOL_, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, ZT_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ONS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NONS, EQL_INTEGERPARAMETER, nullptr) \
    ROW(ARRAY, FL_ON, S, EQL_FLOW_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, X_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, HL_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    KESTREL_COLUMN_ON_FEED_VAPOUR_MEMBERS(ROW) \
    KESTREL_COLUMN_ON_FEED_STATE_MEMBERS(ROW) \
    ROW(ARRAY, X1_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, LF1ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, HL1_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, X2_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, LF2ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, HL2_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, FT_ON, S, EQL_FLOW_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, GEN_ON, SS, EQL_FLOW_MOL_, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, ZT_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    KESTREL_COLUMN_HYDRAULIC_VAPOUR_MEMBERS(ROW) \
    ROW(MEMBER, DELTA_T_SUB, EQL_TEMP_DIFF, "Subcooling temperature change") \
    ROW(MEMBER, TL_SUB, EQL_TEMPERATURE, "Subcooled temperature") \
    ROW(MEMBER, HL_SUB, EQL_ENTH_MOL_LIQ, "Subcooled liquid molar enthalpy") \
    ROW(MEMBER, RHOLS, EQL_DENS_MOL_LIQ, "Subcooled liquid molar density") \
    ROW(ARRAY, X1S, S, EQL_MOLEFRACTION, "Subcooled liquid 1 mole fraction", COMPSUB) \
    ROW(ARRAY, X2S, S, EQL_MOLEFRACTION, "Subcooled liquid 2 mole fraction", COMPSUB) \
    ROW(MEMBER, HL1S, EQL_ENTH_MOL_LIQ, "Subcooled liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2S, EQL_ENTH_MOL_LIQ, "Subcooled liquid 2 molar enthalpy") \
    ROW(MEMBER, RHOL1S, EQL_DENS_MOL_LIQ, "Subcooled liquid 1 molar density") \
    ROW(MEMBER, RHOL2S, EQL_DENS_MOL_LIQ, "Subcooled liquid 2 molar density") \
    ROW(MEMBER, LF1S, EQL_LIQFRACTION, "Subcooled liquid 1 fraction") \
    ROW(MEMBER, LF2S, EQL_LIQFRACTION, "Subcooled liquid 2 fraction") \
    ROW(MEMBER, FIN_SUB, EQL_FLOW_MOL, nullptr) \
    ROW(ARRAY, GEN_SUB, S, EQL_FLOW_MOL_, nullptr, COMPONENTS) \
    ROW(ARRAY, X_SUB, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, FL1DIST_DRWR, EQL_FLOW_MOL_LIQ, "Specified liquid 1 distillate flow rate") \
    ROW(MEMBER, FL2DIST_DRWR, EQL_FLOW_MOL_LIQ, "Specified liquid 2 distillate flow rate") \
    ROW(MEMBER, FL1DIST_DRW, EQL_FLOW_MOL_LIQ, "Liquid 1 distillate flow rate") \
    ROW(MEMBER, FL2DIST_DRW, EQL_FLOW_MOL_LIQ, "Liquid 2 distillate flow rate") \
    ROW(MEMBER, FML1DIST_DRWR, EQL_FLOW_MASS, "Specified liquid 1 mass distillate flow rate") \
    ROW(MEMBER, FML2DIST_DRWR, EQL_FLOW_MASS, "Specified liquid 2 mass distillate flow rate") \
    ROW(MEMBER, FML1DIST_DRW, EQL_FLOW_MASS, "Liquid 1 distillate mass flow rate") \
    ROW(MEMBER, FML2DIST_DRW, EQL_FLOW_MASS, "Liquid 2 distillate mass flow rate") \
    ROW(MEMBER, FL1DIST_OVER, EQL_FLOW_MOL_LIQ, "Liquid 1 distillate overflow rate") \
    ROW(MEMBER, FL2DIST_OVER, EQL_FLOW_MOL_LIQ, "Liquid 2 distillate overflow rate") \
    ROW(ARRAY, FML, S, EQL_CONSTANT, nullptr, LIQDRAWS) \
    ROW(MEMBER, FV_OUT, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, MW_VAPOUT, EQL_MOLWEIGHT, "Combined molecular wt of outlet vapor and vapor from above-stage feed") \
    ROW(MEMBER, RHO_VAPOUT, EQL_DENS_MOL_VAP, "Combined molar density of outlet vapor and vapor from above-stage feed") \
    ROW(ARRAY, X1D, S, EQL_MOLEFRACTION, "Decanter liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2D, S, EQL_MOLEFRACTION, "Decanter liquid 2 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL1D, EQL_ENTH_MOL_LIQ, "Decanter liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2D, EQL_ENTH_MOL_LIQ, "Decanter liquid 2 molar enthalpy") \
    ROW(MEMBER, RHOL1D, EQL_DENS_MOL_LIQ, "Decanter liquid 1 molar density") \
    ROW(MEMBER, RHOL2D, EQL_DENS_MOL_LIQ, "Decanter liquid 2 molar density") \
    KESTREL_COLUMN_EQUIPMENT_HEAT_MEMBERS(ROW) \
    ROW(PORT, LIQIN, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, LIQOUT, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, VAPIN, EQL_MATERIALPORTREV_EXT, nullptr, Input, Material) \
    ROW(PORT, VAPOUT, EQL_MATERIALPORTREV, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(ARRAY, RATEELEC, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(ARRAY, RATEU, S, EQL_FLOW_MOL_, "Reaction rates", COMPONENTS) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, MCP, S, EQL_NOTYPE, "Component molar holdup", COMPONENTS) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(MEMBER, ISEXTERNAL, EQL_LOGICALPARAMETER, "True for ExternalCondenser option in QevTorn") \
    ROW(PORT, OUT_LD, EQL_MATERIALPORT, "Liquid Distillate (Required if no vapor distillate)", Output, Material) \
    ROW(PORT, OUT_VD, EQL_MATERIALPORT, "Vapor Distillate (Required if no liquid distillate)", Output, Material) \
    ROW(MEMBER, DISTL_NAME, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, REFLUX_NAME, EQL_STRINGPARAMETER, nullptr) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_EXT, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(MAPPED_RANGED, PEFLASH2, I, EQL_PROPS_EFLASH_EXT, nullptr, "GEN\0RATEELEC\0HLS\0HL\0LSF\0LF\0XS\0X\0", 1, EQL_PEFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3_EXT, nullptr, 1, EQL_PFLASH3_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W_EXT, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(RANGED, PLIQSUB, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQSUB_SET1) \
    ROW(RANGED, PELIQSUB, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQSUB_SET1) \
    ROW(RANGED, PLLESUB, I, EQL_PROPS_LLE, nullptr, 1, EQL_PLLESUB_SET1) \
    ROW(RANGED, PLWESUB, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLWESUB_SET1) \
    ROW(RANGED, PLLEDEC, I, EQL_PROPS_LLE, nullptr, 1, EQL_PLLEDEC_SET1) \
    ROW(RANGED, PLWEDEC, I, EQL_PROPS_LLE, nullptr, 1, EQL_PLWEDEC_SET1) \
    ROW(RANGED, TRAY_FLOOD, I, EQL_TRAY_FLOOD, nullptr, 1, EQL_TRAY_FLOOD_SET1) \
    ROW(RANGED, PACK_FLOOD, I, EQL_PACK_FLOOD, nullptr, 1, EQL_PACK_FLOOD_SET1) \
    ROW(RANGED, PVAPHYT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPHYT_SET1) \
    ROW(RANGED, POW, I, EQL_POWERLAW, nullptr, 1, EQL_POW_SET1) \
    ROW(RANGED, USR, I, EQL_USERREACTION, nullptr, 1, EQL_USR_SET1) \
    ROW(RANGED, PFLASH2AB, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2AB_SET1, ABOVES) \
    ROW(RANGED, PEFLASH2AB, IS, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2AB_SET1, ABOVES) \
    ROW(RANGED, PFLASH3AB, IS, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3AB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2WAB, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WAB_SET1, ABOVES) \
    ROW(RANGED, PVAPOUT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT_SET1) \
    ROW(RANGED, PFLASH2ON, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2ON_SET1, ONS) \
    ROW(RANGED, PEFLASH2ON, IS, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2ON_SET1, ONS) \
    ROW(RANGED, PFLASH3ON, IS, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3ON_SET1, ONS) \
    ROW(RANGED, PFLASH2WON, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WON_SET1, ONS) \
    ROW(MEMBER, DISTV, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, DISTL, EQL_CONNECTION, nullptr)

// The class body has no handwritten members or logic: its data comes from the row list above, its
// list helpers from stage_lists.h, and its behaviour from the assignment pass and the equation
// statements, kept in stage_assignments.cpp and stage_equations.cpp. A new variable therefore
// starts as a row in the list. Sub-models such as TRAY_FLOOD, PACK_FLOOD, POW and USR are arrays
// over a set that is {} or {1}, so an option that is off leaves its array without elements, and
// code must not reach for element 1 unless the set holds it. Those indexed over ABOVES or ONS too
// have one element per feed when switched on.
class KESTREL_API EQL_STAGE : public EQL_GENERICMODEL {
public:
    // Only the class name is passed here, not the row list, whose name is the class name with
    // _MEMBERS added; the reflux drum follows the same pattern, so keep the two names in step. The
    // same class name goes to KESTREL_GENERATED_DEFINITIONS in stage.cpp, together with the base
    // class EQL_GENERICMODEL and the model's title. A rename or a change of base has to be made in
    // both places, and in the export and holder lines of stage.cpp as well.
    KESTREL_GENERATED(EQL_STAGE)
    EQL_STAGE_LIST_MEMBERS(KESTREL_LIST_DECLARATION)
};

// Placed after the closing brace, where EQL_STAGE is a complete type. Its counterpart is
// KESTREL_HOLDERS(EQL_STAGE) in stage.cpp: the declaration is seen by each source that includes
// this header, while the other line stands in that one source file, so the two are added, renamed
// or removed together.
KESTREL_DECLARE_HOLDERS(EQL_STAGE)
