// The column stage's members: what a fresh stage registers, in order, with descriptions, directions
// and host port kinds; its one rename list; registration only through Construct; copying; identity;
// and the sizing of its arrays over their sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "models/column/stage.h"
#include "support/member_rows.h"

namespace {

using kt::RegistrationsOf;

// The stage's members in registration order: name, description (null for none), direction, host port
// kind (-1 for a member that is no port). Each conditional sub-model's set and each work vector's set
// stands before its array.
using Row = kt::MemberRow;
const Row kStage[] = {
    {"KSVERSION", nullptr, 0, -1},
    {"DEL_PL", nullptr, 0, -1},
    {"DEL_PU", nullptr, 0, -1},
    {"DEL_VL", nullptr, 0, -1},
    {"DEL_VU", nullptr, 0, -1},
    {"DELTA_T", nullptr, 0, -1},
    {"EPS", nullptr, 0, -1},
    {"F_MAX", "Flow rate upper limit (kmol/hr)", 0, -1},
    {"F_MIN", nullptr, 0, -1},
    {"GLOBALLIQHEAD", "Liquid outlet pressure includes hydrostatic head", 0, -1},
    {"GLOBALTIMESCALER", "Seconds per model time unit", 0, -1},
    {"KTC", "TrueComps tuning parameter for fictitious controller", 0, -1},
    {"LARGE", nullptr, 0, -1},
    {"ONE", nullptr, 0, -1},
    {"P_MAX", "Pressure upper limit (bar)", 0, -1},
    {"P_MIN", "Pressure lower limit (bar)", 0, -1},
    {"PI", nullptr, 0, -1},
    {"T_MAX", "Temperature upper limit (C)", 0, -1},
    {"T_MIN", "Temperature lower limit (C)", 0, -1},
    {"TAMB", "Ambient Temperature", 0, -1},
    {"TOL_MCP", "TrueComps tolerance to prevent singularity when Mcp = 0", 0, -1},
    {"UCF1", nullptr, 0, -1},
    {"UCF12", nullptr, 0, -1},
    {"UCF13", nullptr, 0, -1},
    {"UCF18", nullptr, 0, -1},
    {"UCF2", nullptr, 0, -1},
    {"UCF6", nullptr, 0, -1},
    {"UCF8", nullptr, 0, -1},
    {"UEC1", nullptr, 0, -1},
    {"UEC4", nullptr, 0, -1},
    {"UEC6", nullptr, 0, -1},
    {"UEC7", nullptr, 0, -1},
    {"V_HEEL", nullptr, 0, -1},
    {"ZERO", nullptr, 0, -1},
    {"TIMESCALER", nullptr, 0, -1},
    {"BLOCKVERSION", nullptr, 0, -1},
    {"LATESTVERSION", nullptr, 0, -1},
    {"MJ_TO_GJ", nullptr, 0, -1},
    {"STAGENUMBER", "Stage number", 0, -1},
    {"NSTAGE", "Number of stages in column", 0, -1},
    {"VALIDPHASES", "Valid phases", 0, -1},
    {"STAGETYPE", "Type of stage", 0, -1},
    {"PUMPAB", nullptr, 0, -1},
    {"SCOPT", "Subcooling option", 0, -1},
    {"DECONE", "Top stage and decanter", 0, -1},
    {"RTYPE", "Reaction type", 0, -1},
    {"FLOWOPT", "Flow option in stream vector passed to USER reaction", 0, -1},
    {"HEATOPT", "Heat transfer option", 0, -1},
    {"LMTDFLOWDIR", "Flow direction for LMTD calculation", 0, -1},
    {"ORIENTATION", "Vessel Type", 0, -1},
    {"H_TYPE", "Head type", 0, -1},
    {"LIQUIDHEAD", "Liquid outlet pressure includes hydrostatic head", 0, -1},
    {"BLOCKID", "Name of block", 0, -1},
    {"SECT", "Section number in column", 0, -1},
    {"TPTYPE", "JOLVA option type", 0, -1},
    {"RCTID", "Reaction ID", 0, -1},
    {"NINT", "Size of integer workspace vector", 0, -1},
    {"NREAL", "Size of real workspace vector", 0, -1},
    {"NINTB", "Size of block integer workspace vector", 0, -1},
    {"NREALB", "Size of block real workspace vector", 0, -1},
    {"NINTW", "Size of integer work vector", 0, -1},
    {"NREALW", "Size of real work vector", 0, -1},
    {"LHOLDBASIS", nullptr, 0, -1},
    {"VHOLDBASIS", nullptr, 0, -1},
    {"NR", "Number of reactions", 0, -1},
    {"REACTIONS", nullptr, 0, -1},
    {"MODTYPE", "Model type", 0, -1},
    {"NHYPASS", "JOLVA Hydraulics Option", 0, -1},
    {"HYPASS", nullptr, 0, -1},
    {"EFFTYPE", "Efficiency type", 0, -1},
    {"DEL_VL1", "Lower liquid 1 volume limit (fraction of range)", 0, -1},
    {"DEL_VL2", "Lower liquid 2 volume limit (fraction of range)", 0, -1},
    {"COMP3PHASE", nullptr, 0, -1},
    {"COMPJOLVA", nullptr, 0, -1},
    {"COMPSUB", nullptr, 0, -1},
    {"EQHEATCAP", "Model equipment heat capacity", 0, -1},
    {"ENVHTTRANS", "Model heat transfer with environment", 0, -1},
    {"REVERSEFLOW", "Allow reverse flow in column - set in parent", 0, -1},
    {"EVALUATEMASSFRACTIONS", "Evaluate mass fractions", 0, -1},
    {"VAPDRAW", nullptr, 8, 0},
    {"LIQDRAW", nullptr, 8, 0},
    {"LIQ1DRAW", nullptr, 8, 0},
    {"LIQ2DRAW", nullptr, 8, 0},
    {"RELIEF", nullptr, 8, 0},
    {"LIQDRAWS", nullptr, 0, -1},
    {"VAPDRAWS", nullptr, 0, -1},
    {"LIQ1DRAWS", nullptr, 0, -1},
    {"LIQ2DRAWS", nullptr, 0, -1},
    {"FL_OVER", "Liquid draw overflow rate", 0, -1},
    {"FV_OVER", "Vapor draw overflow rate", 0, -1},
    {"FL1_OVER", "Liquid 1 draw overflow rate", 0, -1},
    {"FL2_OVER", "Liquid 2 draw overflow rate", 0, -1},
    {"Q", "Actual duty ", 0, -1},
    {"E", "Internal energy", 0, -1},
    {"T", "Temperature", 0, -1},
    {"P", "Pressure", 0, -1},
    {"PHEAD", "Liquid head pressure", 0, -1},
    {"VESHEAD", "Outlet stream elevation change", 0, -1},
    {"M", "Overall molar holdup", 0, -1},
    {"MV", "Vapor molar holdup", 0, -1},
    {"ML", "Liquid molar holdup", 0, -1},
    {"MC", "Component molar holdups", 0, -1},
    {"RHOV", "Vapor molar density", 0, -1},
    {"RHOL", "Liquid molar density", 0, -1},
    {"RHOML", "Liquid mass density", 0, -1},
    {"MWC", "Component molecular weight", 0, -1},
    {"MWV", "Vapor molecular weight", 0, -1},
    {"MWL", "Liquid molecular weight", 0, -1},
    {"V", "Total volume", 0, -1},
    {"V_", "Total volume before overall efficiency is applied", 0, -1},
    {"VV", "Vapor volume", 0, -1},
    {"VL", "Liquid volume", 0, -1},
    {"VF", "Vapor fraction", 0, -1},
    {"LF", "Liquid fraction", 0, -1},
    {"P_DIFF", "Pressure difference", 0, -1},
    {"RHOVIN", "Inlet vapor molar density", 0, -1},
    {"MWVIN", "Inlet vapor molecular weight", 0, -1},
    {"FV_INP", "Inlet vapor flow rate", 0, -1},
    {"QR", "Specified duty", 0, -1},
    {"QRT", "Q after limiting T", 0, -1},
    {"QHT", "Heat transfered from condensing/evaporating medium", 0, -1},
    {"QL", "Heat transfered from medium assuming complete condensation/evaporation", 0, -1},
    {"TMED", "Heating medium temperature", 0, -1},
    {"UA", "Overall heat transfer coefficient x area", 0, -1},
    {"TMED_IN", "Inlet medium temperature", 0, -1},
    {"TMED_OUT", "Outlet medium temperature", 0, -1},
    {"LMTD", "Log mean temperature difference", 0, -1},
    {"HEATCP", "Medium specific heat capacity", 0, -1},
    {"FL_MED", "Medium flow rate", 0, -1},
    {"MASS_MED", "Medium mass holdup", 0, -1},
    {"LAMBDA_HEAT", "Latent heat of heating/cooling medium", 0, -1},
    {"LEVELL2", "Liquid 2 level", 0, -1},
    {"STAGEAREA", "Active area", 0, -1},
    {"HOLE_AREA", "Hole area", 0, -1},
    {"HOLE_DIA", "Hole diameter", 0, -1},
    {"QL_OUT", "Volumetric flow", 0, -1},
    {"LEVEL", "Liquid level on model stage. Used for holdup calculation", 0, -1},
    {"LEVEL_TRAY", "Liquid level on real tray. Used for flow calculation", 0, -1},
    {"FML_OUT", "Liquid mass flow", 0, -1},
    {"FMV_OUT", "Vapor mass flow", 0, -1},
    {"FL_WEEP", "Drain liquid flow rate", 0, -1},
    {"DP_RHO", nullptr, 0, -1},
    {"RATIO_FV_INX", nullptr, 0, -1},
    {"RATIO_FV_IN", nullptr, 0, -1},
    {"RATIO_P_DIFFVX", nullptr, 0, -1},
    {"RATIO_P_DIFFV", nullptr, 0, -1},
    {"P_DIFFV_NORM", nullptr, 0, -1},
    {"COF_WEEP_PT", "Onset coefficient for draining", 0, -1},
    {"COF_WEEP_RATE", "Coefficient for drain rate", 0, -1},
    {"FV_IN_NORM", "Normal vapor inlet flow rate", 0, -1},
    {"HT_WEIR", "Weir height", 0, -1},
    {"L_WEIR", "Weir length", 0, -1},
    {"FLOOD_CALC", "Perform flooding calculations for simple trays/packing", 0, -1},
    {"PACK_FLOOD_CALC_METH", "Flooding calculation method for packed stages", 0, -1},
    {"TRAY_FLOOD_CALC_METH", "Flooding calculation method for simple trays", 0, -1},
    {"HT_BACKUP", "Liquid backup in downcomer", 0, -1},
    {"HT_BACKUP_FRAC", "Liquid backup in downcomer as fraction of tray spacing", 0, -1},
    {"HT_DOWNCOMER", "Liquid head loss in downcomer", 0, -1},
    {"DCE_AREA", "Downcomer escape area", 0, -1},
    {"K_PACK", "Packing hydraulic constant", 0, -1},
    {"PACK_FAC", "Packing factor", 0, -1},
    {"SYS_FOAM_FAC", "System foaming factor", 0, -1},
    {"FLOOD_FAC", "Flooding factor", 0, -1},
    {"HT_WEIRM", "Weir height", 0, -1},
    {"A_ACTFRACM", "Active area per panel", 0, -1},
    {"L_WEIRM", "Weir length", 0, -1},
    {"DCE_AREAM", "Downcomer escape area", 0, -1},
    {"EFFO", "Overall VLE efficiency", 0, -1},
    {"LEVELPM", "Liquid level", 0, -1},
    {"LEVELPM0", "Liquid level at time 0", 0, -1},
    {"QL_OUTM", "Liquid volumetric flow rate per panel", 0, -1},
    {"VLP", "Volume of liquid per panel", 0, -1},
    {"HT_BACKUPM", "Liquid backup in downcomer", 0, -1},
    {"HT_BACKUP_FRACM", "Liquid backup in downcomer as fraction of tray spacing", 0, -1},
    {"HT_DOWNCOMERM", "Liquid head loss in downcomer", 0, -1},
    {"FLOOD_FACM", "Flooding factor", 0, -1},
    {"FLOOD_FACA", nullptr, 0, -1},
    {"FLOOD_FACB", nullptr, 0, -1},
    {"FLOOD_FACC", nullptr, 0, -1},
    {"FLOOD_FACD", nullptr, 0, -1},
    {"HT_BACKUPA", nullptr, 0, -1},
    {"HT_BACKUPB", nullptr, 0, -1},
    {"HT_BACKUPC", nullptr, 0, -1},
    {"HT_BACKUPD", nullptr, 0, -1},
    {"DIAM", "Stage/reflux drum/sump diameter", 0, -1},
    {"HT", "Stage spacing or reflux drum/sump length", 0, -1},
    {"C0", "Orifice coefficient", 0, -1},
    {"REV_COF", "C0 Multiplier for reverse flow", 0, -1},
    {"C1", "Switch for delPL", 0, -1},
    {"P_DIFFV", "Pressure drop due to vapor", 0, -1},
    {"P_DIFFVP", "Positive P_diffv", 0, -1},
    {"FL_HYT", "Liquid flow for JOLVA calculation", 0, -1},
    {"FFACTOR", "Reduced F Factor", 0, -1},
    {"FLOWPARAM", "Hydraulic flow parameter", 0, -1},
    {"VL_HYD", "Liquid volume from JOLVA calculation", 0, -1},
    {"VISCL", "Liquid viscosity", 0, -1},
    {"VISCVHYT", "Vapor viscosity", 0, -1},
    {"SURFL", "Liquid surface tension", 0, -1},
    {"BETA", "Liquid split fraction", 0, -1},
    {"Y", "Vapor mole fraction", 0, -1},
    {"X", "Liquid mole fraction", 0, -1},
    {"YM", "Vapor mass fraction", 0, -1},
    {"XM", "Liquid mass fraction", 0, -1},
    {"Z", "Overall mole fraction", 0, -1},
    {"HL", "Liquid molar enthalpy", 0, -1},
    {"HV", "Vapor molar enthalpy", 0, -1},
    {"X1", "Liquid 1 mole fraction", 0, -1},
    {"XM1", "Liquid 1 mass fraction", 0, -1},
    {"ML1", "Liquid 1 molar holdup", 0, -1},
    {"RHOL1", "Liquid 1 molar density", 0, -1},
    {"RHOML1", "Liquid 1 mass density", 0, -1},
    {"MWL1", "Liquid 1 molecular weight", 0, -1},
    {"HL1", "Liquid 1 molar enthalpy", 0, -1},
    {"VL1", "Liquid 1 volume", 0, -1},
    {"LF1", "Liquid 1 fraction", 0, -1},
    {"X2", "Liquid 2 mole fraction", 0, -1},
    {"XM2", "Liquid 2 mass fraction", 0, -1},
    {"ML2", "Liquid 2 molar holdup", 0, -1},
    {"RHOL2", "Liquid 2 molar density", 0, -1},
    {"RHOML2", "Liquid 2 mass density", 0, -1},
    {"MWL2", "Liquid 2 molecular weight", 0, -1},
    {"HL2", "Liquid 2 molar enthalpy", 0, -1},
    {"VL2", "Liquid 2 volume", 0, -1},
    {"LF2", "Liquid 2 fraction", 0, -1},
    {"CBASIS", "Power law concentration basis", 0, -1},
    {"RPHASE", "Reaction phase type", 0, -1},
    {"EXPONENT", "Exponent", 0, -1},
    {"COEF", "Stoiciometric coefficient", 0, -1},
    {"PRE_EXP", "Pre-exponential factor", 0, -1},
    {"ACT_ENERGY", "Activation Energy", 0, -1},
    {"TEMP_EXP", "Temperature exponent", 0, -1},
    {"RATE", "Reaction rates", 0, -1},
    {"MWS", nullptr, 0, -1},
    {"RESTIMEL", "Liquid residence time", 0, -1},
    {"RESTIMEV", "Vapor residence time", 0, -1},
    {"F_OUT", "Total mole flow", 0, -1},
    {"EQL_INTV_SET1", nullptr, 0, -1},
    {"INTV", "Integer vector", 0, -1},
    {"EQL_REALV_SET1", nullptr, 0, -1},
    {"REALV", "Real vector", 0, -1},
    {"EQL_INTBV_SET1", nullptr, 0, -1},
    {"INTBV", "Block integer vector", 0, -1},
    {"EQL_REALBV_SET1", nullptr, 0, -1},
    {"REALBV", "Block real vector", 0, -1},
    {"MR", "Reactive molar holdup", 0, -1},
    {"MLR", "Liquid reactive molar holdup", 0, -1},
    {"MVR", "Vapor reactive molar holdup", 0, -1},
    {"LHOLD_RAT", nullptr, 0, -1},
    {"VHOLD_RAT", nullptr, 0, -1},
    {"LIQREACHOLDUP", nullptr, 0, -1},
    {"VAPREACHOLDUP", nullptr, 0, -1},
    {"FAB", nullptr, 4, 0},
    {"ABOVES", nullptr, 0, -1},
    {"FL_AB", nullptr, 0, -1},
    {"X_AB", nullptr, 0, -1},
    {"HL_AB", nullptr, 0, -1},
    {"FV_AB", nullptr, 0, -1},
    {"Y_AB", nullptr, 0, -1},
    {"HV_AB", nullptr, 0, -1},
    {"VFAB", nullptr, 0, -1},
    {"LFAB", nullptr, 0, -1},
    {"BETAAB", nullptr, 0, -1},
    {"H_ABC", nullptr, 0, -1},
    {"T_ABC", nullptr, 0, -1},
    {"P_ABC", nullptr, 0, -1},
    {"P_RATAB", nullptr, 0, -1},
    {"X1_AB", nullptr, 0, -1},
    {"LF1AB", nullptr, 0, -1},
    {"HL1_AB", nullptr, 0, -1},
    {"X2_AB", nullptr, 0, -1},
    {"LF2AB", nullptr, 0, -1},
    {"HL2_AB", nullptr, 0, -1},
    {"FT_AB", nullptr, 0, -1},
    {"GEN_AB", nullptr, 0, -1},
    {"ZT_AB", nullptr, 0, -1},
    {"FON", nullptr, 4, 0},
    {"ONS", nullptr, 0, -1},
    {"NONS", nullptr, 0, -1},
    {"FL_ON", nullptr, 0, -1},
    {"X_ON", nullptr, 0, -1},
    {"HL_ON", nullptr, 0, -1},
    {"FV_ON", nullptr, 0, -1},
    {"Y_ON", nullptr, 0, -1},
    {"HV_ON", nullptr, 0, -1},
    {"VFON", nullptr, 0, -1},
    {"LFON", nullptr, 0, -1},
    {"BETAON", nullptr, 0, -1},
    {"H_ONC", nullptr, 0, -1},
    {"T_ONC", nullptr, 0, -1},
    {"P_RATON", nullptr, 0, -1},
    {"P_ONC", nullptr, 0, -1},
    {"X1_ON", nullptr, 0, -1},
    {"LF1ON", nullptr, 0, -1},
    {"HL1_ON", nullptr, 0, -1},
    {"X2_ON", nullptr, 0, -1},
    {"LF2ON", nullptr, 0, -1},
    {"HL2_ON", nullptr, 0, -1},
    {"FT_ON", nullptr, 0, -1},
    {"GEN_ON", nullptr, 0, -1},
    {"ZT_ON", nullptr, 0, -1},
    {"FV_HYT", nullptr, 0, -1},
    {"Y_HYT", nullptr, 0, -1},
    {"TV_HYT", nullptr, 0, -1},
    {"PV_HYT", nullptr, 0, -1},
    {"HV_HYT", nullptr, 0, -1},
    {"RHOVHYT", nullptr, 0, -1},
    {"MWVHYT", nullptr, 0, -1},
    {"ZFACTOR", nullptr, 0, -1},
    {"F_FAC", nullptr, 0, -1},
    {"DELTA_T_SUB", "Subcooling temperature change", 0, -1},
    {"TL_SUB", "Subcooled temperature", 0, -1},
    {"HL_SUB", "Subcooled liquid molar enthalpy", 0, -1},
    {"RHOLS", "Subcooled liquid molar density", 0, -1},
    {"X1S", "Subcooled liquid 1 mole fraction", 0, -1},
    {"X2S", "Subcooled liquid 2 mole fraction", 0, -1},
    {"HL1S", "Subcooled liquid 1 molar enthalpy", 0, -1},
    {"HL2S", "Subcooled liquid 2 molar enthalpy", 0, -1},
    {"RHOL1S", "Subcooled liquid 1 molar density", 0, -1},
    {"RHOL2S", "Subcooled liquid 2 molar density", 0, -1},
    {"LF1S", "Subcooled liquid 1 fraction", 0, -1},
    {"LF2S", "Subcooled liquid 2 fraction", 0, -1},
    {"FIN_SUB", nullptr, 0, -1},
    {"GEN_SUB", nullptr, 0, -1},
    {"X_SUB", nullptr, 0, -1},
    {"FL1DIST_DRWR", "Specified liquid 1 distillate flow rate", 0, -1},
    {"FL2DIST_DRWR", "Specified liquid 2 distillate flow rate", 0, -1},
    {"FL1DIST_DRW", "Liquid 1 distillate flow rate", 0, -1},
    {"FL2DIST_DRW", "Liquid 2 distillate flow rate", 0, -1},
    {"FML1DIST_DRWR", "Specified liquid 1 mass distillate flow rate", 0, -1},
    {"FML2DIST_DRWR", "Specified liquid 2 mass distillate flow rate", 0, -1},
    {"FML1DIST_DRW", "Liquid 1 distillate mass flow rate", 0, -1},
    {"FML2DIST_DRW", "Liquid 2 distillate mass flow rate", 0, -1},
    {"FL1DIST_OVER", "Liquid 1 distillate overflow rate", 0, -1},
    {"FL2DIST_OVER", "Liquid 2 distillate overflow rate", 0, -1},
    {"FML", nullptr, 0, -1},
    {"FV_OUT", nullptr, 0, -1},
    {"MW_VAPOUT", "Combined molecular wt of outlet vapor and vapor from above-stage feed", 0, -1},
    {"RHO_VAPOUT", "Combined molar density of outlet vapor and vapor from above-stage feed", 0, -1},
    {"X1D", "Decanter liquid 1 mole fraction", 0, -1},
    {"X2D", "Decanter liquid 2 mole fraction", 0, -1},
    {"HL1D", "Decanter liquid 1 molar enthalpy", 0, -1},
    {"HL2D", "Decanter liquid 2 molar enthalpy", 0, -1},
    {"RHOL1D", "Decanter liquid 1 molar density", 0, -1},
    {"RHOL2D", "Decanter liquid 2 molar density", 0, -1},
    {"EQUIPMASS", "Mass of stage", 0, -1},
    {"EQUIPCP", "Specific heat capacity of stage", 0, -1},
    {"QENV", "Rate of heat transfer to environment", 0, -1},
    {"UENV", "Heat trans. coeff. for heat transfer to environment", 0, -1},
    {"AENV", "Area for heat transfer to environment", 0, -1},
    {"LIQIN", nullptr, 4, 0},
    {"LIQOUT", nullptr, 8, 0},
    {"VAPIN", nullptr, 4, 0},
    {"VAPOUT", nullptr, 8, 0},
    {"IN_HS", nullptr, 4, 2},
    {"OUT_HS", nullptr, 8, 2},
    {"TRUECOMPS", "Flash uses True Components", 0, -1},
    {"RATEELEC", "Electrolyte chemistry component generation rate", 0, -1},
    {"RATEU", "Reaction rates", 0, -1},
    {"CHEMID", nullptr, 0, -1},
    {"GLOBALCHEM", nullptr, 0, -1},
    {"MCP", "Component molar holdup", 0, -1},
    {"SIMAPP", "Simulation approach", 0, -1},
    {"SSIMAPP", nullptr, 0, -1},
    {"CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information", 0, -1},
    {"ISEXTERNAL", "True for ExternalCondenser option in QevTorn", 0, -1},
    {"OUT_LD", "Liquid Distillate (Required if no vapor distillate)", 8, 0},
    {"OUT_VD", "Vapor Distillate (Required if no liquid distillate)", 8, 0},
    {"DISTL_NAME", nullptr, 0, -1},
    {"REFLUX_NAME", nullptr, 0, -1},
    {"EQL_PFLASH2_SET1", nullptr, 0, -1},
    {"PFLASH2", nullptr, 0, -1},
    {"EQL_PEFLASH2_SET1", nullptr, 0, -1},
    {"PEFLASH2", nullptr, 0, -1},
    {"EQL_PFLASH3_SET1", nullptr, 0, -1},
    {"PFLASH3", nullptr, 0, -1},
    {"EQL_PFLASH2W_SET1", nullptr, 0, -1},
    {"PFLASH2W", nullptr, 0, -1},
    {"EQL_PLIQSUB_SET1", nullptr, 0, -1},
    {"PLIQSUB", nullptr, 0, -1},
    {"EQL_PELIQSUB_SET1", nullptr, 0, -1},
    {"PELIQSUB", nullptr, 0, -1},
    {"EQL_PLLESUB_SET1", nullptr, 0, -1},
    {"PLLESUB", nullptr, 0, -1},
    {"EQL_PLWESUB_SET1", nullptr, 0, -1},
    {"PLWESUB", nullptr, 0, -1},
    {"EQL_PLLEDEC_SET1", nullptr, 0, -1},
    {"PLLEDEC", nullptr, 0, -1},
    {"EQL_PLWEDEC_SET1", nullptr, 0, -1},
    {"PLWEDEC", nullptr, 0, -1},
    {"EQL_TRAY_FLOOD_SET1", nullptr, 0, -1},
    {"TRAY_FLOOD", nullptr, 0, -1},
    {"EQL_PACK_FLOOD_SET1", nullptr, 0, -1},
    {"PACK_FLOOD", nullptr, 0, -1},
    {"EQL_PVAPHYT_SET1", nullptr, 0, -1},
    {"PVAPHYT", nullptr, 0, -1},
    {"EQL_POW_SET1", nullptr, 0, -1},
    {"POW", nullptr, 0, -1},
    {"EQL_USR_SET1", nullptr, 0, -1},
    {"USR", nullptr, 0, -1},
    {"EQL_PFLASH2AB_SET1", nullptr, 0, -1},
    {"PFLASH2AB", nullptr, 0, -1},
    {"EQL_PEFLASH2AB_SET1", nullptr, 0, -1},
    {"PEFLASH2AB", nullptr, 0, -1},
    {"EQL_PFLASH3AB_SET1", nullptr, 0, -1},
    {"PFLASH3AB", nullptr, 0, -1},
    {"EQL_PFLASH2WAB_SET1", nullptr, 0, -1},
    {"PFLASH2WAB", nullptr, 0, -1},
    {"EQL_PVAPOUT_SET1", nullptr, 0, -1},
    {"PVAPOUT", nullptr, 0, -1},
    {"EQL_PFLASH2ON_SET1", nullptr, 0, -1},
    {"PFLASH2ON", nullptr, 0, -1},
    {"EQL_PEFLASH2ON_SET1", nullptr, 0, -1},
    {"PEFLASH2ON", nullptr, 0, -1},
    {"EQL_PFLASH3ON_SET1", nullptr, 0, -1},
    {"PFLASH3ON", nullptr, 0, -1},
    {"EQL_PFLASH2WON_SET1", nullptr, 0, -1},
    {"PFLASH2WON", nullptr, 0, -1},
    {"DISTV", nullptr, 0, -1},
    {"DISTL", nullptr, 0, -1},
};

TEST(StageMembers, AFreshStageRegistersItsMembersInOrder) {
    EQL_STAGE stage(true);
    // The 34 flowsheet links first; "CHEMISTRYNAME" the one global-structure reference.
    kt::ExpectRegistrations(stage, EQL_GENERICMODEL(true).Properties().size(), kStage, kt::LinksFirst(34));
}

TEST(StageMembers, OnlyTheElectrolyteFlashCarriesARenameList) {
    EQL_STAGE stage(true);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(stage.PEFLASH2.ExternalRenames(), (Pairs{{"GEN", "RATEELEC"}, {"HLS", "HL"}, {"LSF", "LF"}, {"XS", "X"}}));
    int checked = 0;
    for (const auto& e : stage.Properties()) {
        auto* t = dynamic_cast<EQL_Type*>(e.object);
        if (t == nullptr || e.name == "PEFLASH2") continue;
        EXPECT_TRUE(t->ExternalRenames().empty()) << e.name;
        ++checked;
    }
    EXPECT_GT(checked, 380);
}

TEST(StageMembers, ADefaultStageIsConstructedWithItsProperties) {
    EQL_STAGE stage;
    EXPECT_EQ(RegistrationsOf(stage), RegistrationsOf(EQL_STAGE(true)));
}

TEST(StageMembers, ConstructingWithFalseRegistersNothingUntilConstruct) {
    EQL_STAGE later(false);
    EXPECT_EQ(RegistrationsOf(later), RegistrationsOf(EQL_GENERICMODEL(false)));
    later.Construct();
    EXPECT_EQ(RegistrationsOf(later), RegistrationsOf(EQL_STAGE(true)));
}

TEST(StageMembers, AssignmentCopiesTheBookkeepingIntegers) {
    EQL_STAGE source(true), copy(true);
    source.m_groupBase = 17;
    source.m_localEqnCount = 5;
    source.m_localNzCount = 42;
    source.STAGENUMBER.SetCurrentValue(7);
    EXPECT_EQ(&(copy = source), &copy);
    EXPECT_EQ(copy.m_groupBase, 17);
    EXPECT_EQ(copy.m_localEqnCount, 5);
    EXPECT_EQ(copy.m_localNzCount, 42);
    EXPECT_EQ(copy.STAGENUMBER.Integer(), 7);
}

TEST(StageMembers, IdentityIgnoresCaseAndDefersOtherIdsToTheBase) {
    EQL_STAGE stage(false);
    EQL_GENERICMODEL base(false);
    EXPECT_STREQ(EQL_STAGE::EQL_ContainerId(), "Model STAGE\tV8.0");
    EXPECT_STREQ(stage.EQL_DefaultDESCRIPTION(), "Model STAGE\tV8.0");
    for (const char* id : {"Model STAGE\tV8.0", "model stage\tv8.0", "MODEL STAGE\tV8.0"})
        EXPECT_TRUE(stage.ContainerDerivesFrom(id)) << id;
    for (const char* id : {"STAGE", "Model STAGE V8.0", "Model STAGEZUK\tV8.0", "", EQL_GENERICMODEL::EQL_ContainerId()})
        EXPECT_EQ(stage.ContainerDerivesFrom(id), base.ContainerDerivesFrom(id)) << id;
    EXPECT_TRUE(stage.ContainerDerivesFrom(EQL_GENERICMODEL::EQL_ContainerId()));
}

TEST(StageMembers, SetDimsSizesEachArrayOverItsSets) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* made = kestrel::Create<EQL_STAGE>();
    ASSERT_NE(made, nullptr);
    made->AddRef();
    auto& stage = dynamic_cast<EQL_STAGE&>(fs.Adopt(made, "S1"));
    fs.SetValue("S1.HYPASS", "1\":2\"");
    fs.SetValue("S1.REACTIONS", "1\":3\"");
    fs.SetValue("S1.ONS", "F1\"F2\"");
    fs.SetValue("S1.COMPSUB", "B\"");
    fs.SetValue("S1.EQL_INTV_SET1", "1\":4\"");
    fs.SetValue("S1.EQL_TRAY_FLOOD_SET1", "1\"");
    fs.SetValue("S1.EQL_PFLASH2ON_SET1", "1\"");
    fs.SetDims();
    EXPECT_NO_THROW(stage.HT_WEIRM(2));
    EXPECT_THROW(stage.FLOOD_FACM(3), EQL_HostError);
    EXPECT_NO_THROW(stage.EXPONENT("B", 3));
    EXPECT_THROW(stage.COEF("C", 1), EQL_HostError);
    EXPECT_NO_THROW(stage.GEN_ON("A", "F2"));
    EXPECT_THROW(stage.X_AB("A", "F1"), EQL_HostError);  // nothing connected above the stage
    EXPECT_NO_THROW(stage.X1S("B"));
    EXPECT_THROW(stage.X1S("A"), EQL_HostError);
    EXPECT_NO_THROW(stage.INTV(4));
    EXPECT_THROW(stage.REALV(1), EQL_HostError);
    EXPECT_NO_THROW(stage.TRAY_FLOOD(1));
    EXPECT_THROW(stage.PACK_FLOOD(1), EQL_HostError);
    EXPECT_NO_THROW(stage.PFLASH2ON(1, "F1"));
    EXPECT_NO_THROW(stage.PFLASH2ON(1, "F2"));
    EXPECT_THROW(stage.PEFLASH2ON(1, "F1"), EQL_HostError);
    EXPECT_NO_THROW(stage.MC("B"));
}

}  // namespace
