// The exchanger side's property models, inlet and outlet, for each phase set and chemistry: every
// tie between a model's member and the side's own, checked at values of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/links.h"

namespace ondrixside_ties_test {

using kt::Settings;
using kt::TieRow;

// Each value is a string-set literal in which a closing quote ends every element, so "C1\"" is a
// set of one and the segment list "S1\"S2\"S3\"" further down is a set of three. Dropping the
// trailing quote would change the literal that EQL_StrSetValue reads.
const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// Builds and runs one side and hands it to the caller, so each case starts from a fresh one and
// nothing carries over between phase sets. Settings in more go to the side itself, while
// listOptions go to the component list named Default; an option placed in the wrong argument would
// be set on the wrong object.
std::unique_ptr<kt::Built> Side(const char* phases, bool chemistry, const Settings& more = {}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("ONDRIXSIDE", std::vector<std::string>{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    // Works on a copy so that the chemistry pair can be added to the caller's own list options. A
    // side asked for with neither leaves this list empty, and the loop then sets nothing.
    Settings options = listOptions;
    if (chemistry) options.insert(options.end(), kChemistry.begin(), kChemistry.end());
    for (const auto& [option, literal] : options) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    // A calculated drop reads the inlet's phases: the inlet models exist too.
    Settings values = {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}};
    values.insert(values.end(), more.begin(), more.end());
    // The component list options are set before this call, so that the run sees the chemistry and
    // the segments when it settles which models and ties exist.
    b->Run(values);
    return b;
}

// The runs of the models, in the side's order: the inlet model's members tie to the inlet's, the
// outlet model's to the side's state.
struct Block {
    const char* phases;
    bool chemistry;
    // The prefix keeps its trailing dot because a row holds only the bare member name:
    // "PVAP_IN(1)." with the row "P" gives PVAP_IN(1).P. Ties between the side's own members and
    // its ports use an empty prefix instead.
    const char* model;
    // Number of the equation for the first row; the rows after it take the following numbers in
    // turn. A row marked true still takes a single number, being one equation indexed over the
    // components, or over the segments where those are passed.
    int first;
    std::vector<TieRow> ties;
};

// The runs two models share: a two-phase inlet's with and without the chemistry, and the vapour and
// two liquids' of the free-water and the three-phase flashes, inlet and outlet.
const std::vector<TieRow> kTwoPhaseInlet = {{"P", "P_IN"},     {"Y", "Y_IN", true}, {"X", "X_IN", true}, {"Z", "Z_IN", true},
                                            {"H", "H_IN"},     {"LF", "LF_IN"},     {"VF", "VF_IN"},     {"RHOL", "RHOL_IN"},
                                            {"MWL", "MWL_IN"}, {"RHOV", "RHOV_IN"}, {"MWV", "MWV_IN"}};
// Fifteen rows, so the free-water inlet starting at 54 ends at 68 and the three-phase inlet starts
// at 69. Row order is part of the check: swapping two rows would look for each tie under the
// other's number.
const std::vector<TieRow> kTwoLiquidInlet = {{"P", "P_IN"},       {"Y", "Y_IN", true},   {"X1", "X1_IN", true}, {"X2", "X2_IN", true},
                                             {"Z", "Z_IN", true}, {"H", "H_IN"},         {"LF1", "LF1_IN"},     {"LF2", "LF2_IN"},
                                             {"VF", "VF_IN"},     {"RHOL1", "RHOL1_IN"}, {"MWL1", "MWL1_IN"},   {"RHOL2", "RHOL2_IN"},
                                             {"MWL2", "MWL2_IN"}, {"RHOV", "RHOV_IN"},   {"MWV", "MWV_IN"}};
// Thirteen rows, taking 140 to 152 for one model and 153 to 165 for the other. Unlike the inlet
// list it has a temperature row and no phase compositions; the free-water model's compositions are
// tied only when the water is drawn, and are checked in a test of their own.
const std::vector<TieRow> kTwoLiquidOutlet = {{"T", "T"},     {"P", "P"},       {"Z", "Z", true}, {"H", "H"},         {"VF", "VF"},
                                              {"LF1", "LF1"}, {"LF2", "LF2"},   {"RHOV", "RHOV"}, {"RHOL1", "RHOL1"}, {"RHOL2", "RHOL2"},
                                              {"MWV", "MWV"}, {"MWL1", "MWL1"}, {"MWL2", "MWL2"}};

TEST(OndrixSideTies, EveryPropertyModelTiesItsMembersToTheSides) {
    // The numbers run on without a gap across the whole table, whichever phases are active: a
    // vapour-only side uses 6 to 10 although 1 to 5 belong to the solid model. Each start is the
    // previous start plus its row count, as in 16 + 5 = 21 and 21 + 11 = 32, so an added row moves
    // every later start. Member names differ between models too: with chemistry, the side's Z ties
    // to X in the liquid model and to ZT in the flash.
    const Block blocks[] = {
        {"Solid-Only", false, "PSOL_IN(1).", 1, {{"P", "P_IN"}, {"Z", "Z_IN", true}, {"HS", "H_IN"}, {"RHOS", "RHO_IN"}, {"MW", "MW_IN"}}},
        {"Vapor-Only",
         false,
         "PVAP_IN(1).",
         6,
         {{"P", "P_IN"}, {"Z", "Z_IN", true}, {"HV", "H_IN"}, {"RHOV", "RHOV_IN"}, {"MWV", "MWV_IN"}}},
        {"Liquid-Only",
         false,
         "PLIQ_IN(1).",
         11,
         {{"P", "P_IN"}, {"Z", "Z_IN", true}, {"HL", "H_IN"}, {"RHOL", "RHOL_IN"}, {"MWL", "MWL_IN"}}},
        {"Liquid-Only",
         true,
         "PELIQ_IN(1).",
         16,
         {{"P", "P_IN"}, {"Z", "Z_IN", true}, {"H", "H_IN"}, {"RHOL", "RHOL_IN"}, {"MWL", "MWL_IN"}}},
        {"Liquid-FreeWater",
         false,
         "PLIQW_IN(1).",
         21,
         {{"P", "P_IN"},
          {"X1", "X1_IN", true},
          {"X2", "X2_IN", true},
          {"Z", "Z_IN", true},
          {"H", "H_IN"},
          {"LF1", "LF1_IN"},
          {"LF2", "LF2_IN"},
          {"RHOL1", "RHOL1_IN"},
          {"MWL1", "MWL1_IN"},
          {"RHOL2", "RHOL2_IN"},
          {"MWL2", "MWL2_IN"}}},
        {"Vapor-Liquid", false, "PFLASH2_IN(1).", 32, kTwoPhaseInlet},
        {"Vapor-Liquid", true, "PEFLASH2_IN(1).", 43, kTwoPhaseInlet},
        {"Vapor-Liquid-FreeWater", false, "PFLASH2W_IN(1).", 54, kTwoLiquidInlet},
        {"Vapor-Liquid-Liquid", false, "PFLASH3_IN(1).", 69, kTwoLiquidInlet},
        {"Solid-Only", false, "PSOL(1).", 84, {{"T", "T"}, {"P", "P"}, {"Z", "Z", true}, {"HS", "H"}, {"RHOS", "RHO"}, {"MW", "MW"}}},
        {"Vapor-Only", false, "PVAP(1).", 90, {{"T", "T"}, {"P", "P"}, {"Z", "Z", true}, {"HV", "H"}, {"RHOV", "RHOV"}, {"MWV", "MWV"}}},
        {"Liquid-Only", false, "PLIQ(1).", 96, {{"T", "T"}, {"P", "P"}, {"Z", "Z", true}, {"HL", "H"}, {"RHOL", "RHOL"}, {"MWL", "MWL"}}},
        {"Liquid-Only",
         true,
         "PELIQ(1).",
         102,
         {{"T", "T"}, {"P", "P"}, {"X", "Z", true}, {"HL", "H"}, {"RHOL", "RHOL"}, {"MWL", "MWL"}, {"GEN", "GEN", true}}},
        {"Liquid-FreeWater",
         false,
         "PLIQW(1).",
         109,
         {{"T", "T"},
          {"P", "P"},
          {"Z", "Z", true},
          {"H", "H"},
          {"LF1", "LF1"},
          {"LF2", "LF2"},
          {"RHOL1", "RHOL1"},
          {"RHOL2", "RHOL2"},
          {"MWL1", "MWL1"},
          {"MWL2", "MWL2"}}},
        {"Vapor-Liquid",
         false,
         "PFLASH2(1).",
         119,
         {{"T", "T"},
          {"P", "P"},
          {"Z", "Z", true},
          {"H", "H"},
          {"VF", "VF"},
          {"LF", "LF"},
          {"RHOV", "RHOV"},
          {"RHOL", "RHOL"},
          {"MWV", "MWV"},
          {"MWL", "MWL"}}},
        {"Vapor-Liquid",
         true,
         "PEFLASH2(1).",
         129,
         {{"T", "T"},
          {"P", "P"},
          {"ZT", "Z", true},
          {"HM", "H"},
          {"VF", "VF"},
          {"LF", "LF"},
          {"RHOV", "RHOV"},
          {"RHOL", "RHOL"},
          {"MWV", "MWV"},
          {"MWL", "MWL"},
          {"GEN", "GEN", true}}},
        {"Vapor-Liquid-FreeWater", false, "PFLASH2W(1).", 140, kTwoLiquidOutlet},
        {"Vapor-Liquid-Liquid", false, "PFLASH3(1).", 153, kTwoLiquidOutlet},
    };
    for (const Block& block : blocks) {
        // The same phase set appears with and without chemistry and for inlet and outlet, so the
        // trace needs all three parts to tell a failing block apart.
        SCOPED_TRACE(std::string(block.model) + " " + block.phases + (block.chemistry ? ", true components" : ""));
        auto b = Side(block.phases, block.chemistry);
        kt::ExpectLinks(*b, kt::Ties(block.model, block.first, block.ties));
    }
}

// With polymer attributes, the outlet model's moments and segment flows are the side's, and so are
// the inlet model's where the drop is calculated (a one-phase inlet's under reverse flow only):
// three per model, the segment flows one a segment.
TEST(OndrixSideTies, ThePolymerAttributesOfEachPhaseSetsModels) {
    const struct {
        const char* phases;
        const char* outlet;
        const char* inlet;
        // Number of the outlet model's first tie. Each case spans six numbers, three for the
        // outlet and then three for the inlet: vapour takes 275 to 277 and 278 to 280, and liquid
        // starts at 281.
        int first;
    } cases[] = {
        {"Vapor-Only", "PVAP(1).", "PVAP_IN(1).", 275},
        {"Liquid-Only", "PLIQ(1).", "PLIQ_IN(1).", 281},
        {"Liquid-FreeWater", "PLIQW(1).", "PLIQW_IN(1).", 287},
        {"Vapor-Liquid", "PFLASH2(1).", "PFLASH2_IN(1).", 293},
        {"Vapor-Liquid-FreeWater", "PFLASH2W(1).", "PFLASH2W_IN(1).", 299},
        {"Vapor-Liquid-Liquid", "PFLASH3(1).", "PFLASH3_IN(1).", 305},
    };
    const std::vector<std::string> segments = {"S1", "S2", "S3"};
    // Only the segment flow is marked as indexed, and the segments passed to Ties below make that
    // index run over S1 to S3 rather than over the components.
    const std::vector<TieRow> attributes = {{"ZMOM", "ZMOMC"}, {"SFLOW", "SFLOWC", true}, {"SMOM", "SMOMC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        // The test is for the text "Vapor-Liquid", so all three flashes count as having more than
        // one phase, while "Liquid-FreeWater" counts as one phase here despite its two liquids and
        // gets the reverse-flow settings its inlet ties need.
        const bool onePhase = std::string(c.phases).find("Vapor-Liquid") == std::string::npos;
        Settings values = {{"POLYMERPROP", "true"}};
        if (onePhase) values.insert(values.end(), {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
        auto b = Side(c.phases, false, values, {{"SEGMENTS", "S1\"S2\"S3\""}});
        kt::ExpectLinks(*b, kt::Ties(c.outlet, c.first, attributes, kt::TieOrder::SubFirst, segments));
        // The inlet's three ties follow straight after the outlet's, hence the offset of 3; it has
        // to grow with the attribute list.
        kt::ExpectLinks(*b, kt::Ties(c.inlet, c.first + 3, attributes, kt::TieOrder::SubFirst, segments));
    }
}

// With the free water drawn, the side's phase compositions and enthalpies are its free-water model's.
TEST(OndrixSideTies, TheDrawnFreeWaterTakesItsModelsPhases) {
    // Four ties at 166 to 169 for the two liquids. The flash below has a vapour as well, so it
    // adds Y and HV and takes 170 to 175.
    auto liquid = Side("Liquid-FreeWater", false, {{"DECANT", "true"}});
    kt::ExpectLinks(*liquid, kt::Ties("PLIQW(1).", 166, {{"X1", "X1", true}, {"X2", "X2", true}, {"HL1", "HL1"}, {"HL2", "HL2"}},
                                      kt::TieOrder::OwnFirst));
    auto flash = Side("Vapor-Liquid-FreeWater", false, {{"DECANT", "true"}});
    kt::ExpectLinks(*flash,
                    kt::Ties("PFLASH2W(1).", 170,
                             {{"Y", "Y", true}, {"X1", "X1", true}, {"X2", "X2", true}, {"HV", "HV"}, {"HL1", "HL1"}, {"HL2", "HL2"}},
                             kt::TieOrder::OwnFirst));
}

// The inlet, the product and the draw carry the side's state: forward, the inlet's state enters and
// the side's leaves; under reverse flow (F below zero) the ends change places.
TEST(OndrixSideTies, TheStreamsCarryTheSidesStateEachWayOfTheFlow) {
    // Shared by the three runs that follow, which differ only in the value of F, so any change in
    // the active ties comes from the sign of the flow.
    const Settings reverse = {{"DECANT", "true"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
    auto forward = Side("Liquid-FreeWater", false, kt::With(reverse, {{"F", "2"}}));
    // Numbers 176 to 186. The feed's REV members take the same inlet values as its forward ones,
    // so TIN appears in both IN_F_T and IN_F_TREV.
    kt::ExpectLinks(*forward, kt::Ties("", 176,
                                       {{"IN_F_P", "P_IN"},
                                        {"IN_F_Z", "Z_IN", true},
                                        {"IN_F_H", "H_IN"},
                                        {"IN_F_T", "TIN"},
                                        {"OUT_P_P", "P"},
                                        {"OUT_P_T", "T"},
                                        {"OUT_P_Z", "Z", true},
                                        {"OUT_P_H", "H"},
                                        {"IN_F_TREV", "TIN"},
                                        {"IN_F_HREV", "H_IN"},
                                        {"IN_F_ZREV", "Z_IN", true}}));
    // Numbers 187 to 197, the other branch of the same condition. The product port now carries the
    // inlet's state in both its plain and its REV members, and the feed port takes the side's P,
    // T, Z and H.
    auto backward = Side("Liquid-FreeWater", false, kt::With(reverse, {{"F", "-2"}}));
    kt::ExpectLinks(*backward, kt::Ties("", 187,
                                        {{"OUT_P_P", "P_IN"},
                                         {"OUT_P_ZREV", "Z_IN", true},
                                         {"OUT_P_HREV", "H_IN"},
                                         {"OUT_P_TREV", "TIN"},
                                         {"IN_F_P", "P"},
                                         {"IN_F_TREV", "T"},
                                         {"IN_F_ZREV", "Z", true},
                                         {"IN_F_HREV", "H"},
                                         {"OUT_P_T", "TIN"},
                                         {"OUT_P_H", "H_IN"},
                                         {"OUT_P_Z", "Z_IN", true}}));
    // No flow is forward flow.
    auto still = Side("Liquid-FreeWater", false, kt::With(reverse, {{"F", "0"}}));
    // One equation stands for each branch: 176 is the first of the forward ties and must exist at
    // zero flow, while 187 is the first of the reverse ties and asking for it must throw.
    EXPECT_NO_THROW(still->ResidualOf("EQL_Eqn176"));
    EXPECT_THROW(still->ResidualOf("EQL_Eqn187"), EQL_HostError);
    // Forward only, the draw at the side's pressure and temperature with the second liquid.
    auto drawn = Side("Vapor-Liquid-FreeWater", false, {{"DECANT", "true"}});
    // Without the reverse-flow settings the forward ties have a separate run of numbers from 198,
    // and no REV members are among them.
    kt::ExpectLinks(
        *drawn,
        kt::Ties(
            "", 198,
            {{"IN_F_P", "P_IN"}, {"IN_F_Z", "Z_IN", true}, {"IN_F_H", "H_IN"}, {"IN_F_T", "TIN"}, {"OUT_P_P", "P"}, {"OUT_P_T", "T"}}));
    // The draw's composition and enthalpy come from the second liquid, X2 and HL2, not from the
    // side's overall Z and H.
    kt::ExpectLinks(*drawn, kt::Ties("", 208, {{"OUT_WD_P", "P"}, {"OUT_WD_T", "T"}, {"OUT_WD_Z", "X2", true}, {"OUT_WD_H", "HL2"}}));
    // The feed's flow is the side's F, and the inlet and side compositions are equal component by
    // component.
    kt::ExpectLinks(*drawn, kt::Ties("", 217, {{"IN_F_F", "F"}, {"Z_IN", "Z", true}}));
}

}  // namespace ondrixside_ties_test
