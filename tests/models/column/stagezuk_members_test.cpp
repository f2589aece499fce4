// The petroleum-column stage's members: what a fresh stage registers, in order, with descriptions,
// directions and host port kinds; how many of each kind; identity, copying, and the sizing of its
// arrays over their sets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "models/column/stagezuk.h"
#include "support/member_rows.h"

namespace {

// The stage's own registrations, after those of its base.
std::vector<EQL_PropertyEntry> OwnEntries(const EQL_STAGEZUK& stage) {
    const std::size_t host = EQL_GENERICMODEL(true).Properties().size();
    const auto& all = stage.Properties();
    return {all.begin() + static_cast<std::ptrdiff_t>(host), all.end()};
}

// Registration order: name, description (null for none), direction (0 none, 4 input, 8 output),
// host port kind (-1 for a member that is no port, 0 material, 2 heat). Each conditional sub-model's
// set and each work vector's set stands before its array.
using Row = kt::MemberRow;
const Row kStage[] = {
    {"DEL_PL", nullptr, 0, -1},
    {"DEL_PU", nullptr, 0, -1},
    {"DEL_VL", nullptr, 0, -1},
    {"DEL_VU", nullptr, 0, -1},
    {"DELTA_T", nullptr, 0, -1},
    {"EPS", nullptr, 0, -1},
    {"F_MAX", "Flow rate upper limit (kmol/hr)", 0, -1},
    {"F_MIN", nullptr, 0, -1},
    {"GLOBALTIMESCALER", "Seconds per model time unit", 0, -1},
    {"LARGE", nullptr, 0, -1},
    {"ONE", nullptr, 0, -1},
    {"P_MAX", "Pressure upper limit (bar)", 0, -1},
    {"P_MIN", "Pressure lower limit (bar)", 0, -1},
    {"PI", nullptr, 0, -1},
    {"T_MAX", "Temperature upper limit (C)", 0, -1},
    {"T_MIN", "Temperature lower limit (C)", 0, -1},
    {"TAMB", "Ambient Temperature", 0, -1},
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
    {"REVERSEFLOW", nullptr, 0, -1},
    {"TIMESCALER", nullptr, 0, -1},
    {"DEL_VL1", "Lower liquid 1 volume limit (fraction of range)", 0, -1},
    {"DEL_VL2", "Lower liquid 2 volume limit (fraction of range)", 0, -1},
    {"STAGENUMBER", "Stage number", 0, -1},
    {"ICOL", "Column number", 0, -1},
    {"NSTAGE", "Number of stages in column", 0, -1},
    {"VALIDPHASES", "Valid phases", 0, -1},
    {"FEEDVALIDPHASES", "Valid phases for feed flash", 0, -1},
    {"HEATOPT", "Heat transfer option", 0, -1},
    {"LMTDFLOWDIR", "Flow direction for LMTD calculation", 0, -1},
    {"ORIENTATION", "Vessel Type", 0, -1},
    {"H_TYPE", "Head type", 0, -1},
    {"LIQUIDHEAD", "Liquid outlet pressure includes hydrostatic head", 0, -1},
    {"BLOCKID", "Name of block", 0, -1},
    {"SECT", "Section number in column", 0, -1},
    {"TPTYPE", "JOLVA option type", 0, -1},
    {"NINT", "Size of integer workspace vector", 0, -1},
    {"NREAL", "Size of real workspace vector", 0, -1},
    {"NINTB", "Size of block integer workspace vector", 0, -1},
    {"NREALB", "Size of block real workspace vector", 0, -1},
    {"NINTW", "Size of integer work vector", 0, -1},
    {"NREALW", "Size of real work vector", 0, -1},
    {"ONEDUM", nullptr, 0, -1},
    {"NHYPASS", "JOLVA Hydraulics Option", 0, -1},
    {"HYPASS", nullptr, 0, -1},
    {"EFFTYPE", "Efficiency type", 0, -1},
    {"THERMALEFFTYPE", "Thermal efficiency type", 0, -1},
    {"COMPJOLVA", nullptr, 0, -1},
    {"COMPSUB", nullptr, 0, -1},
    {"EQHEATCAP", "Model equipment heat capacity", 0, -1},
    {"ENVHTTRANS", "Model heat transfer with environment", 0, -1},
    {"EVALUATEMASSFRACTIONS", "Evaluate mass fractions", 0, -1},
    {"PHEAD", "Liquid head pressure", 0, -1},
    {"VESHEAD", "Outlet stream elevation change", 0, -1},
    {"TOTALLIQDRAW", "Total liquid draw from stage", 0, -1},
    {"VAPDRAW", nullptr, 8, 0},
    {"LIQDRAW", nullptr, 8, 0},
    {"RELIEF", nullptr, 8, 0},
    {"FL_OVER", "Liquid draw overflow rate", 0, -1},
    {"FV_OVER", "Vapor draw overflow rate", 0, -1},
    {"WD_OVER", "Water draw overflow rate", 0, -1},
    {"Q", "Actual duty ", 0, -1},
    {"E", "Internal energy", 0, -1},
    {"T", "Temperature", 0, -1},
    {"T_STAGE", "Temperature", 0, -1},
    {"T_EQ", "Equilibrium temperature", 0, -1},
    {"TV_OUT", "Non-equilibrium vapor temperature", 0, -1},
    {"TL_OUT", "Non-equilibrium liquid temperature", 0, -1},
    {"P", "Pressure", 0, -1},
    {"M", "Overall molar holdup", 0, -1},
    {"MV", "Vapor molar holdup", 0, -1},
    {"ML", "Liquid molar holdup", 0, -1},
    {"ML1", "Liquid 1 molar holdup", 0, -1},
    {"ML2", "Liquid 2 molar holdup", 0, -1},
    {"MC", "Component molar holdups", 0, -1},
    {"RHO_OUT_VAP", "Outlet vapor molar density", 0, -1},
    {"RHOV", "Vapor molar density", 0, -1},
    {"RHOV_EQ", "Equilibrium vapor molar density", 0, -1},
    {"RHOL", "Liquid molar density", 0, -1},
    {"RHOL_EQ", "Equilibrium liquid molar density", 0, -1},
    {"RHOL1", "Liquid 1 molar density", 0, -1},
    {"RHOL1_EQ", "Equilibrium liquid 1 molar density", 0, -1},
    {"RHOL2", "Liquid 2 molar density", 0, -1},
    {"RHOL2_EQ", "Equilibrium liquid 2 molar density", 0, -1},
    {"RHOML", "Liquid mass density", 0, -1},
    {"RHOML_EQ", "Equilibrium liquid mass density", 0, -1},
    {"RHOML1", "Liquid 1 mass density", 0, -1},
    {"RHOML1_EQ", "Equilibrium liquid 1 mass density", 0, -1},
    {"RHOML2", "Liquid 2 mass density", 0, -1},
    {"RHOML2_EQ", "Equilibrium liquid 2 mass density", 0, -1},
    {"MWC", "Component molecular weight", 0, -1},
    {"MWV", "Vapor molecular weight", 0, -1},
    {"MW_OUT_VAP", "Outlet vapor molecular weight", 0, -1},
    {"MWV_EQ", "Equilibrium vapor molecular weight", 0, -1},
    {"MWL", "Liquid molecular weight", 0, -1},
    {"MWL_EQ", "Equilibrium liquid molecular weight", 0, -1},
    {"MWL1", "Liquid 1 molecular weight", 0, -1},
    {"MWL1_EQ", "Equilibrium liquid 1 molecular weight", 0, -1},
    {"MWL2", "Liquid 2 molecular weight", 0, -1},
    {"MWL2_EQ", "Equilibrium Liquid 2 molecular weight", 0, -1},
    {"V", "Total volume", 0, -1},
    {"VV", "Vapor volume", 0, -1},
    {"VL", "Liquid volume", 0, -1},
    {"VL1", "Liquid 1 volume", 0, -1},
    {"VL2", "Liquid 2 volume", 0, -1},
    {"VF", "Vapor fraction", 0, -1},
    {"VF_EQ", "Equilibrium vapor fraction", 0, -1},
    {"LF", "Liquid fraction", 0, -1},
    {"LF_EQ", "Equilibrium liquid fraction", 0, -1},
    {"LF1", "Liquid 1 fraction", 0, -1},
    {"LF1_EQ", "Equilibrium liquid 1 fraction", 0, -1},
    {"LF2", "Liquid 2 fraction", 0, -1},
    {"LF2_EQ", "Equilibrium liquid 2 fraction", 0, -1},
    {"P_DIFF", "Pressure difference", 0, -1},
    {"RHOVIN", "Inlet vapor molar density", 0, -1},
    {"MWVIN", "Inlet vapor molecular weight", 0, -1},
    {"FV_INP", "Inlet vapor flow rate", 0, -1},
    {"QR", "Specified duty", 0, -1},
    {"TMED", "Heating medium temperature", 0, -1},
    {"UA", "Heat transfer coefficient", 0, -1},
    {"TMED_IN", "Inlet medium temperature", 0, -1},
    {"TMED_OUT", "Outlet medium temperature", 0, -1},
    {"LMTD", "Log mean temperature difference", 0, -1},
    {"HEATCP", "Medium specific heat capacity", 0, -1},
    {"FL_MED", "Medium flow rate", 0, -1},
    {"LEVELL1", "Liquid 1 level", 0, -1},
    {"LEVELL2", "Liquid 2 level", 0, -1},
    {"STAGEAREA", "Active area", 0, -1},
    {"HOLE_AREA", "Hole area", 0, -1},
    {"HOLE_DIA", "Hole diameter", 0, -1},
    {"QL_OUT", "Volumetric flow", 0, -1},
    {"LEVEL", "Liquid level", 0, -1},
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
    {"FLOOD_CALC", "Perform flooding calculations for simple trays", 0, -1},
    {"PACK_FLOOD_CALC_METH", "Flooding calculation method for packed stages", 0, -1},
    {"TRAY_FLOOD_CALC_METH", "Flooding calculation method for simple trays", 0, -1},
    {"HT_BACKUP", "Liquid backup in downcomer", 0, -1},
    {"HT_BACKUP_FRAC", "Liquid backup in downcomer as fraction of tray spacing", 0, -1},
    {"HT_DOWNCOMER", "Liquid head loss in downcomer", 0, -1},
    {"FLOOD_FAC", "Flooding factor", 0, -1},
    {"DCE_AREA", "Downcomer escape area", 0, -1},
    {"K_PACK", "Packing hydraulic constant", 0, -1},
    {"PACK_FAC", "Packing factor for simple packing calculations", 0, -1},
    {"SYS_FOAM_FAC", "System foaming factor", 0, -1},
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
    {"DIAM", "Diameter of vessel", 0, -1},
    {"HT", "Height of vessel", 0, -1},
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
    {"Y_EQ", "Equilibrium vapor mole fraction", 0, -1},
    {"X", "Liquid mole fraction", 0, -1},
    {"X_EQ", "Equilibrium liquid mole fraction", 0, -1},
    {"X1", "Liquid 1 mole fraction", 0, -1},
    {"X1_EQ", "Equilibrium liquid 1 mole fraction", 0, -1},
    {"X2", "Liquid 2 mole fraction", 0, -1},
    {"X2_EQ", "Equilibrium liquid 2 mole fraction", 0, -1},
    {"YM", "Vapor mass fraction", 0, -1},
    {"XM", "Liquid mass fraction", 0, -1},
    {"XM1", "Liquid 1 mass fraction", 0, -1},
    {"XM2", "Liquid 2 mass fraction", 0, -1},
    {"HL", "Liquid molar enthalpy", 0, -1},
    {"HL_EQ", "Equilibrium liquid Molar enthalpy", 0, -1},
    {"HL1", "Liquid 1 molar enthalpy", 0, -1},
    {"HL1_EQ", "Equilibrium liquid 1 molar enthalpy", 0, -1},
    {"HL2", "Liquid 2 molar enthalpy", 0, -1},
    {"HL2_EQ", "Equilibrium liquid 2 molar enthalpy", 0, -1},
    {"HV", "Vapor molar enthalpy", 0, -1},
    {"HV_EQ", "Equilibrium vapor molar enthalpy", 0, -1},
    {"FL_OUT", "Total molar flow of liquid leaving the stage", 0, -1},
    {"FML_OUT", "Total mass flow of liquid leaving the stage", 0, -1},
    {"FL_OUT_EQ", "Flow of equilibrium liquid from stage", 0, -1},
    {"MWS", nullptr, 0, -1},
    {"F_OUT", "Total mole flow", 0, -1},
    {"EQL_INTV_SET1", nullptr, 0, -1},
    {"INTV", "Integer vector", 0, -1},
    {"EQL_REALV_SET1", nullptr, 0, -1},
    {"REALV", "Real vector", 0, -1},
    {"EQL_INTBV_SET1", nullptr, 0, -1},
    {"INTBV", "Block integer vector", 0, -1},
    {"EQL_REALBV_SET1", nullptr, 0, -1},
    {"REALBV", "Block real vector", 0, -1},
    {"FAB", nullptr, 4, 0},
    {"ABOVES", nullptr, 0, -1},
    {"FL_AB", nullptr, 0, -1},
    {"X_AB", nullptr, 0, -1},
    {"X1_AB", nullptr, 0, -1},
    {"X2_AB", nullptr, 0, -1},
    {"HL_AB", nullptr, 0, -1},
    {"HL1_AB", nullptr, 0, -1},
    {"HL2_AB", nullptr, 0, -1},
    {"FV_AB", nullptr, 0, -1},
    {"Y_AB", nullptr, 0, -1},
    {"HV_AB", nullptr, 0, -1},
    {"VFAB", nullptr, 0, -1},
    {"LFAB", nullptr, 0, -1},
    {"LF1AB", nullptr, 0, -1},
    {"LF2AB", nullptr, 0, -1},
    {"BETAAB", nullptr, 0, -1},
    {"H_ABC", nullptr, 0, -1},
    {"T_ABC", nullptr, 0, -1},
    {"P_ABC", nullptr, 0, -1},
    {"P_RATAB", nullptr, 0, -1},
    {"FON", nullptr, 4, 0},
    {"ONS_TOT", nullptr, 0, -1},
    {"ONS", nullptr, 0, -1},
    {"ONSVAP", nullptr, 0, -1},
    {"FL_ON", nullptr, 0, -1},
    {"X_ON", nullptr, 0, -1},
    {"X1_ON", nullptr, 0, -1},
    {"X2_ON", nullptr, 0, -1},
    {"HL_ON", nullptr, 0, -1},
    {"HL1_ON", nullptr, 0, -1},
    {"HL2_ON", nullptr, 0, -1},
    {"FV_ON", nullptr, 0, -1},
    {"Y_ON", nullptr, 0, -1},
    {"HV_ON", nullptr, 0, -1},
    {"VFON", nullptr, 0, -1},
    {"LFON", nullptr, 0, -1},
    {"LF1ON", nullptr, 0, -1},
    {"LF2ON", nullptr, 0, -1},
    {"BETAON", nullptr, 0, -1},
    {"H_ONC", nullptr, 0, -1},
    {"T_ONC", nullptr, 0, -1},
    {"P_RATON", nullptr, 0, -1},
    {"P_ONC", nullptr, 0, -1},
    {"FV_HYT", nullptr, 0, -1},
    {"Y_HYT", nullptr, 0, -1},
    {"TV_HYT", nullptr, 0, -1},
    {"PV_HYT", nullptr, 0, -1},
    {"HV_HYT", nullptr, 0, -1},
    {"RHOVHYT", nullptr, 0, -1},
    {"MWVHYT", nullptr, 0, -1},
    {"ZFACTOR", nullptr, 0, -1},
    {"F_FAC", nullptr, 0, -1},
    {"FML", nullptr, 0, -1},
    {"FV_OUT", "Total molar flow rate of vapor leaving the stage", 0, -1},
    {"FMV_OUT", "Total mass flow rate of vapor leaving the stage", 0, -1},
    {"FV_OUT_EQ", nullptr, 0, -1},
    {"EFF_THERMAL_VAP", "Vapor thermal efficiency", 0, -1},
    {"EFF_THERMAL_LIQ", "Liquid thermal efficiency", 0, -1},
    {"FV_BYPASS", nullptr, 0, -1},
    {"FL_BYPASS", nullptr, 0, -1},
    {"EQUIPMASS", "Mass of stage", 0, -1},
    {"EQUIPCP", "Specific heat capacity of stage", 0, -1},
    {"QENV", "Rate of heat transfer to environment", 0, -1},
    {"UENV", "Heat trans. coeff. for heat transfer to environment", 0, -1},
    {"AENV", "Area for heat transfer to environment", 0, -1},
    {"IN_LIQ", nullptr, 4, 0},
    {"OUT_LIQ", nullptr, 8, 0},
    {"OUT_WD", nullptr, 8, 0},
    {"IN_VAP", nullptr, 4, 0},
    {"OUT_VAP", nullptr, 8, 0},
    {"IN_HS", nullptr, 4, 2},
    {"OUT_HS", nullptr, 8, 2},
    {"EQL_PFLASH2_SET1", nullptr, 0, -1},
    {"PFLASH2", nullptr, 0, -1},
    {"EQL_PFLASH2EQ_SET1", nullptr, 0, -1},
    {"PFLASH2EQ", nullptr, 0, -1},
    {"EQL_PFLASH2W_SET1", nullptr, 0, -1},
    {"PFLASH2W", nullptr, 0, -1},
    {"EQL_PFLASH2WEQ_SET1", nullptr, 0, -1},
    {"PFLASH2WEQ", nullptr, 0, -1},
    {"EQL_PVAPOUT_SET1", nullptr, 0, -1},
    {"PVAPOUT", nullptr, 0, -1},
    {"EQL_PVAPOUT2_SET1", nullptr, 0, -1},
    {"PVAPOUT2", nullptr, 0, -1},
    {"EQL_PLIQOUT_SET1", nullptr, 0, -1},
    {"PLIQOUT", nullptr, 0, -1},
    {"EQL_TRAY_FLOOD_SET1", nullptr, 0, -1},
    {"TRAY_FLOOD", nullptr, 0, -1},
    {"EQL_PACK_FLOOD_SET1", nullptr, 0, -1},
    {"PACK_FLOOD", nullptr, 0, -1},
    {"EQL_PVAPHYT_SET1", nullptr, 0, -1},
    {"PVAPHYT", nullptr, 0, -1},
    {"EQL_PFLASH2AB_SET1", nullptr, 0, -1},
    {"PFLASH2AB", nullptr, 0, -1},
    {"EQL_PFLASH2WAB_SET1", nullptr, 0, -1},
    {"PFLASH2WAB", nullptr, 0, -1},
    {"EQL_PFLASH2ON_SET1", nullptr, 0, -1},
    {"PFLASH2ON", nullptr, 0, -1},
    {"EQL_PFLASH2WON_SET1", nullptr, 0, -1},
    {"PFLASH2WON", nullptr, 0, -1},
};

TEST(StagezukMembers, AFreshStageRegistersItsMembersInOrder) {
    EQL_STAGEZUK stage(true);
    // The 30 flowsheet links first, then the external "REVERSEFLOW"; every other row a member.
    kt::ExpectRegistrations(stage, EQL_GENERICMODEL(true).Properties().size(), kStage, [](std::size_t i, const Row&) {
        return i < 30 ? EQL_PropertyEntry::Global : i == 30 ? EQL_PropertyEntry::External : EQL_PropertyEntry::Member;
    });
}

TEST(StagezukMembers, KindsOfRegistration) {
    EQL_STAGEZUK stage(true);
    std::map<EQL_PropertyEntry::Kind, int> kinds;
    int described = 0;
    for (const auto& e : OwnEntries(stage)) {
        ++kinds[e.kind];
        described += e.description.empty() ? 0 : 1;
    }
    // 30 links to flowsheet globals, the one external "REVERSEFLOW", every other member its own.
    EXPECT_EQ(kinds, (std::map<EQL_PropertyEntry::Kind, int>{
                         {EQL_PropertyEntry::Global, 30}, {EQL_PropertyEntry::External, 1}, {EQL_PropertyEntry::Member, 305}}));
    EXPECT_EQ(OwnEntries(stage)[30].name, "REVERSEFLOW");
    EXPECT_EQ(OwnEntries(stage)[30].kind, EQL_PropertyEntry::External);
    EXPECT_EQ(described, 193);
}

TEST(StagezukMembers, DescriptionsAreRegisteredByteForByte) {
    EQL_STAGEZUK stage(true);
    std::map<std::string, std::string> description;
    for (const auto& e : OwnEntries(stage)) description[e.name] = e.description;
    const std::pair<const char*, const char*> spots[] = {
        {"Q", "Actual duty "},
        {"HL_EQ", "Equilibrium liquid Molar enthalpy"},
        {"MWL2_EQ", "Equilibrium Liquid 2 molecular weight"},
        {"UENV", "Heat trans. coeff. for heat transfer to environment"},
        {"T_STAGE", "Temperature"},
        {"HT", "Height of vessel"},
        {"F_MAX", "Flow rate upper limit (kmol/hr)"},
        {"TAMB", "Ambient Temperature"},
        {"FLOOD_CALC", "Perform flooding calculations for simple trays"},
        {"EPS", ""},
    };
    for (const auto& [name, text] : spots) EXPECT_EQ(description.at(name), text) << name;
}

TEST(StagezukMembers, ConstructingWithFalseRegistersNothingUntilConstruct) {
    EQL_STAGEZUK later(false);
    EXPECT_EQ(later.Properties().size(), EQL_GENERICMODEL(false).Properties().size());
    later.Construct();
    EXPECT_EQ(OwnEntries(later).size(), 336u);
}

TEST(StagezukMembers, AssignmentCopiesTheBookkeepingIntegers) {
    EQL_STAGEZUK source(true), copy(true);
    source.m_groupBase = 17;
    source.m_localEqnCount = 5;
    source.m_localNzCount = 42;
    source.NSTAGE.SetCurrentValue(7);
    EXPECT_EQ(&(copy = source), &copy);
    EXPECT_EQ(copy.m_groupBase, 17);
    EXPECT_EQ(copy.m_localEqnCount, 5);
    EXPECT_EQ(copy.m_localNzCount, 42);
    EXPECT_EQ(copy.NSTAGE.Integer(), 7);
}

TEST(StagezukMembers, IdentityIgnoresCaseAndDefersOtherIdsToTheBase) {
    EQL_STAGEZUK stage(false);
    EQL_GENERICMODEL base(false);
    EXPECT_STREQ(EQL_STAGEZUK::EQL_ContainerId(), "Model STAGEZUK\tV8.0");
    EXPECT_STREQ(stage.EQL_DefaultDESCRIPTION(), EQL_STAGEZUK::EQL_ContainerId());
    for (const char* id : {"Model STAGEZUK\tV8.0", "model stagezuk\tv8.0"}) EXPECT_TRUE(stage.ContainerDerivesFrom(id)) << id;
    for (const char* id : {"Model STAGEZUK", "Model STAGE\tV8.0", ""})
        EXPECT_EQ(stage.ContainerDerivesFrom(id), base.ContainerDerivesFrom(id)) << id;
    EXPECT_EQ(stage.Residuals(nullptr, 0, 0), 0);
    EXPECT_EQ(stage.Jacobian(nullptr, 0, 0), 0);
}

TEST(StagezukMembers, SetDimsSizesEachArrayOverItsSets) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* made = kestrel::Create<EQL_STAGEZUK>();
    ASSERT_NE(made, nullptr);
    made->AddRef();
    auto& stage = dynamic_cast<EQL_STAGEZUK&>(fs.Adopt(made, "S1"));
    fs.Connect("S1.LIQDRAW", "D1");
    fs.SetValue("S1.HYPASS", "1\":2\"");
    fs.SetValue("S1.ONS", "F1\"F2\"");
    fs.SetValue("S1.COMPJOLVA", "B\"");
    fs.SetValue("S1.EQL_INTV_SET1", "1\":4\"");
    fs.SetValue("S1.EQL_TRAY_FLOOD_SET1", "1\"");
    fs.SetValue("S1.EQL_PFLASH2WON_SET1", "1\"");
    fs.SetDims();
    EXPECT_NO_THROW(stage.HT_WEIRM(2));
    EXPECT_THROW(stage.FLOOD_FACM(3), EQL_HostError);
    EXPECT_NO_THROW(stage.X_ON("A", "F2"));
    EXPECT_THROW(stage.X_ON("F2", "A"), EQL_HostError);  // (component, feed), not the other way
    EXPECT_THROW(stage.X_AB("A", "F1"), EQL_HostError);  // nothing connected above the stage
    EXPECT_NO_THROW(stage.Y_HYT("B"));
    EXPECT_THROW(stage.Y_HYT("A"), EQL_HostError);
    EXPECT_NO_THROW(stage.FL_OVER("D1"));
    EXPECT_NO_THROW(stage.FML("D1"));
    EXPECT_THROW(stage.FV_OVER("D1"), EQL_HostError);
    EXPECT_NO_THROW(stage.INTV(4));
    EXPECT_THROW(stage.REALV(1), EQL_HostError);
    EXPECT_NO_THROW(stage.TRAY_FLOOD(1));
    EXPECT_THROW(stage.PACK_FLOOD(1), EQL_HostError);
    EXPECT_NO_THROW(stage.PFLASH2WON(1, "F2"));
    EXPECT_THROW(stage.PFLASH2ON(1, "F1"), EQL_HostError);
    EXPECT_NO_THROW(stage.MWS("B"));
}

}  // namespace
