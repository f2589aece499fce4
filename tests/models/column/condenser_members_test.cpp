// What a fresh condenser and a fresh column stream register, in order: name, description, direction
// and host port kind, and the kind of each entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/column/condenser.h"
#include "models/column/materialstreamqev.h"
#include "support/member_rows.h"

namespace {

using kt::ExpectRegistrations;
using Row = kt::MemberRow;

// Each row gives name, description, direction and port kind, and the order is part of the check,
// so a new member needs its row at the exact place where it is registered. Entries that are not
// ports carry 0 and -1. The ports are VAPIN, LIQOUT, FON, IN_HS and OUT_HS in the middle and
// OUT_CHS near the end. Each flash submodel is preceded by its set: EQL_PFLASH2_SET1 comes before
// PFLASH2, and the same holds for PEFLASH2, PFLASH3 and PFLASH2W.
const Row kCondenser[] = {
    {"DELTA_T", nullptr, 0, -1},
    {"EPS", nullptr, 0, -1},
    {"GLOBALPDRIVEN", "Simulation is pressure driven", 0, -1},
    {"GLOBALTIMESCALER", "Seconds per model time unit", 0, -1},
    {"T_MAX", "Temperature upper limit (C)", 0, -1},
    {"T_MIN", "Temperature lower limit (C)", 0, -1},
    {"UCF15", nullptr, 0, -1},
    {"UCF18", nullptr, 0, -1},
    {"UCF6", nullptr, 0, -1},
    {"TIMESCALER", nullptr, 0, -1},
    {"MJ_TO_GJ", nullptr, 0, -1},
    {"VALIDPHASES", "Valid phases", 0, -1},
    {"HEATOPT", "Heat transfer option", 0, -1},
    {"LMTDFLOWDIR", "Flow direction for LMTD calculation", 0, -1},
    {"HTCOPT", "Calculation method for overall heat transfer coeff.", 0, -1},
    {"HTCBASIS", "Flow basis for HTC powerlaw", 0, -1},
    {"CALCTYPE", "Calculation type for heat exchanger", 0, -1},
    {"P_DIFF", "Actual pressure drop", 0, -1},
    {"QR", "Specified duty", 0, -1},
    {"Q", "Actual duty", 0, -1},
    {"QHT", "Heat transfered from evaporating medium", 0, -1},
    {"QL", "Heat transfered from medium assuming complete evaporation", 0, -1},
    {"TMED", "Cooling medium temperature", 0, -1},
    {"UA", "Overall heat transfer coefficient x area", 0, -1},
    {"A_EXCH", "Exchanger area", 0, -1},
    {"TMED_IN", "Condenser cooling medium inlet temperature", 0, -1},
    {"TMED_OUT", "Condenser cooling medium outlet temperature", 0, -1},
    {"LMTD", "Log mean tempemperature difference", 0, -1},
    {"HEATCP", "Medium specific heat capacity", 0, -1},
    {"FL_MED", "Medium flow rate", 0, -1},
    {"MASS_MED", "Medium mass holdup", 0, -1},
    {"LAMBDA_HEAT", "Latent heat of heating/cooling medium", 0, -1},
    {"LF", "Liquid fraction", 0, -1},
    {"LF1", "Liquid 1 fraction", 0, -1},
    {"LF2", "Liquid 2 fraction", 0, -1},
    {"BETA", "Moles liquid 1 / total moles liquid", 0, -1},
    {"VF", "Vapor fraction", 0, -1},
    {"X", "Liquid mole fraction", 0, -1},
    {"X1", "Liquid 1 mole fraction", 0, -1},
    {"X2", "Liquid 2 mole fraction", 0, -1},
    {"Y", "Vapor mole fraction", 0, -1},
    {"HL", "Liquid molar enthalpy", 0, -1},
    {"HL1", "Liquid 1 molar enthalpy", 0, -1},
    {"HL2", "Liquid 2 molar enthalpy", 0, -1},
    {"HV", "Vapor molar enthalpy", 0, -1},
    {"T", "Heater temperature", 0, -1},
    {"P", "Heater pressure", 0, -1},
    {"MW", "Mixed molar weight", 0, -1},
    {"MWV", "Vapor molar weight", 0, -1},
    {"MWL", "Liquid molar weight", 0, -1},
    {"MWL1", "Liquid 1 molar weight", 0, -1},
    {"MWL2", "Liquid 2 molar weight", 0, -1},
    {"RHO", "Molar density", 0, -1},
    {"RHOV", "Vapor molar density", 0, -1},
    {"RHOL", "Liquid molar density", 0, -1},
    {"RHOL1", "Liquid 1 molar density", 0, -1},
    {"RHOL2", "Liquid 2 molar density", 0, -1},
    {"HTC_PROC", "Process heat transfer coefficient", 0, -1},
    {"HTC_MED", "Medium heat transfer coefficient", 0, -1},
    {"UA_REF", "Reference overall heat transfer coefficient", 0, -1},
    {"HTC_PROC_REF", "Reference process heat transfer coefficient", 0, -1},
    {"HTC_MED_REF", "Reference medium heat transfer coefficient", 0, -1},
    {"F_REF", "Reference molar flow", 0, -1},
    {"F_PROC_REF", "Reference process molar flow", 0, -1},
    {"FM_REF", "Reference mass flow", 0, -1},
    {"FM_PROC_REF", "Reference process mass flow", 0, -1},
    {"FM_MED_REF", "Reference medium mass flow", 0, -1},
    {"UEXP", "HTC power-law exponent", 0, -1},
    {"UEXP_PROC", "Process power-law exponent", 0, -1},
    {"UEXP_MED", "Medium HTC power-law exponent", 0, -1},
    {"D_O", "Tube outer diameter", 0, -1},
    {"D_I", "Tube inner diameter", 0, -1},
    {"KW", "Tube thermal conductivity", 0, -1},
    {"VAPIN", nullptr, 4, 0},
    {"LIQOUT", nullptr, 8, 0},
    {"FON", nullptr, 4, 0},
    {"IN_HS", nullptr, 4, 2},
    {"OUT_HS", nullptr, 8, 2},
    {"TRUECOMPS", "Flash uses True Components", 0, -1},
    {"GEN", "Electrolyte chemistry component generation rate", 0, -1},
    {"CHEMID", nullptr, 0, -1},
    {"GLOBALCHEM", nullptr, 0, -1},
    {"SIMAPP", "Simulation approach", 0, -1},
    {"SSIMAPP", nullptr, 0, -1},
    {"CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information", 0, -1},
    {"EQL_PFLASH2_SET1", nullptr, 0, -1},
    {"PFLASH2", nullptr, 0, -1},
    {"EQL_PEFLASH2_SET1", nullptr, 0, -1},
    {"PEFLASH2", nullptr, 0, -1},
    {"EQL_PFLASH3_SET1", nullptr, 0, -1},
    {"PFLASH3", nullptr, 0, -1},
    {"EQL_PFLASH2W_SET1", nullptr, 0, -1},
    {"PFLASH2W", nullptr, 0, -1},
    {"ISEXTERNAL", "True for ExternalCondenser option in QevTorn", 0, -1},
    {"OUT_CHS", "Condenser Heat Stream (Optional)", 8, 2},
    {"HPC", nullptr, 0, -1},
};

// Laid out as the condenser's table, but much shorter. Only the last two rows are ports, and their
// descriptions show how to read the direction column: 4 goes with the input IN_F and 8 with the
// output OUT_P. NCOMP is the first row after the two temperature limits, which come from the
// flowsheet.
const Row kStream[] = {
    {"T_MAX", "Temperature upper limit (C)", 0, -1},
    {"T_MIN", "Temperature lower limit (C)", 0, -1},
    {"NCOMP", nullptr, 0, -1},
    {"FR", "Specified total mole flow", 0, -1},
    {"F", "Total mole flow", 0, -1},
    {"FMR", "Specified total mass flow", 0, -1},
    {"FM", "Total mass flow", 0, -1},
    {"T", "Temperature", 0, -1},
    {"P", "Pressure", 0, -1},
    {"MWC", "Component molar weight", 0, -1},
    {"MW", "Molar weight", 0, -1},
    {"RHO", "Molar density", 0, -1},
    {"RHOM", "Mass density", 0, -1},
    {"ZN", "Mole fraction", 0, -1},
    {"ZMN", "Mass fraction", 0, -1},
    {"IN_F", "Input, (Optional)", 4, 0},
    {"OUT_P", "Output, (Optional)", 8, 0},
};

TEST(CondenserMembers, AFreshCondenserRegistersItsMembersInOrder) {
    // Nothing is assigned or connected before the check, so the table describes what construction
    // alone registers.
    EQL_CONDENSER condenser(true);
    // The generic model's own entries come first and are skipped by their count, taken from a live
    // object so that a change in the base does not shift the table. The 9 covers the leading rows
    // DELTA_T to UCF6, which are links to flowsheet globals; TIMESCALER is the first entry of the
    // condenser itself. Adding or removing a link means changing both the rows and this number.
    ExpectRegistrations(condenser, EQL_GENERICMODEL(true).Properties().size(), kCondenser, kt::LinksFirst(9));
}

TEST(CondenserMembers, AFreshColumnStreamRegistersItsMembersInOrder) {
    // As with the condenser, the stream is examined straight after construction, with no component
    // list or connection given to it by the test.
    EQL_MATERIALSTREAMQEV stream(true);
    // The entries to skip are those of the generic stream here, not of the generic model, because
    // the count has to match the base this type builds on; a wrong base would compare the table
    // from the wrong starting entry. Two links lead, T_MAX and T_MIN.
    ExpectRegistrations(stream, EQL_GENERICSTREAM(true).Properties().size(), kStream, kt::LinksFirst(2));
}

}  // namespace
