// The lumped pipe's links at a point where every operand has a value of its own: each property
// model's ties to the pipe, the pipe's own one-to-one equations and the ties of its two
// pressure-drop elements, each residual the difference of its two members; and what each of its
// procedure calls reads, in argument order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/pipe/pipe_cdp.h"
#include "models/pipe/pipe_links.h"
#include "support/built_model.h"

namespace pipe_cdp_links_test {

using kt::pipe::Link;

// Gives each case a freshly built model, so that no setting or value carries over from one phase
// choice to the next. The extra settings default to none, which leaves the phases as the only
// setting passed.
std::unique_ptr<kt::Built> Pipe(const char* phases, const kt::Settings& more = {}) {
    // The phase setting decides which property models the pipe holds, so a link can only be looked
    // up on a pipe built with the phases it belongs to: PVAPI(1) goes with Vapor-Only, PFLASH2I(1)
    // with Vapor-Liquid. Both ports are connected, since the links name variables of IN_F and
    // OUT_P.
    auto b = kt::Make("PIPE_CDP", kt::With({{"VALIDPHASES", phases}}, more), kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}});
    // This has to follow the build, which creates the variables to be filled. Distinct values are
    // what give the link checks their force: if HL_IN and HV_IN were both 5, a residual reading
    // PFLASH2I(1).HL - HV_IN would equal the expected PFLASH2I(1).HL - HL_IN, and the wrong tie
    // would pass. The point is not a solution of the pipe, so the residuals are compared with
    // differences, not with zero.
    kt::pipe::DistinctValues(*b);
    // The caller owns the model and must keep it alive for as long as it uses anything inside it.
    return b;
}

// The property models' members, then the pipe's: both ends take the inlet's composition with one
// phase, each end its own port's with a flash.
TEST(PipeCdpLinks, EachPropertyModelIsTiedToItsEndOfThePipe) {
    // The equation numbers run on from case to case without a gap: 1 to 10, 11 to 20, 21 to 47 and
    // 48 to 84. A number missing from these lists is therefore a tie that has lost its check.
    const struct {
        const char* phases;
        // A link holds the equation's name, the element within it counted from 0, and the two
        // members in the order of the subtraction. A scalar equation uses element 0. An equation
        // over the components is sampled at one of them, and the index must agree with the name:
        // element 1 goes with Z(B), element 0 with Z(A).
        std::vector<Link> links;
    } cases[] = {
        {"Vapor-Only",
         {{"EQL_Eqn1", 0, "PVAPI(1).T", "IN_F.T"},
          {"EQL_Eqn2", 0, "PVAPI(1).P", "IN_F.P"},
          {"EQL_Eqn3", 1, "PVAPI(1).Z(B)", "IN_F.Z(B)"},
          {"EQL_Eqn4", 0, "PVAPI(1).RHOV", "RHOV_IN"},
          {"EQL_Eqn5", 0, "PVAPI(1).MWV", "MWV"},
          {"EQL_Eqn6", 0, "PVAPO(1).T", "OUT_P.T"},
          {"EQL_Eqn7", 0, "PVAPO(1).P", "OUT_P.P"},
          {"EQL_Eqn8", 0, "PVAPO(1).Z(A)", "IN_F.Z(A)"},
          {"EQL_Eqn9", 0, "PVAPO(1).HV", "OUT_P.H"},
          {"EQL_Eqn10", 0, "PVAPO(1).RHOV", "RHOV_OUT"}}},
        {"Liquid-Only",
         {{"EQL_Eqn11", 0, "PLIQI(1).T", "IN_F.T"},
          {"EQL_Eqn12", 0, "PLIQI(1).P", "IN_F.P"},
          {"EQL_Eqn13", 0, "PLIQI(1).Z(A)", "IN_F.Z(A)"},
          {"EQL_Eqn14", 0, "PLIQI(1).RHOL", "RHOL_IN"},
          {"EQL_Eqn15", 0, "PLIQI(1).MWL", "MWL"},
          {"EQL_Eqn16", 0, "PLIQO(1).T", "OUT_P.T"},
          {"EQL_Eqn17", 0, "PLIQO(1).P", "OUT_P.P"},
          {"EQL_Eqn18", 1, "PLIQO(1).Z(B)", "IN_F.Z(B)"},
          {"EQL_Eqn19", 0, "PLIQO(1).HL", "OUT_P.H"},
          {"EQL_Eqn20", 0, "PLIQO(1).RHOL", "RHOL_OUT"}}},
        {"Vapor-Liquid", {{"EQL_Eqn21", 0, "PFLASH2I(1).T", "IN_F.T"},       {"EQL_Eqn22", 0, "PFLASH2I(1).P", "IN_F.P"},
                          {"EQL_Eqn23", 0, "PFLASH2I(1).Z(A)", "IN_F.Z(A)"}, {"EQL_Eqn24", 1, "PFLASH2I(1).X(B)", "X_IN(B)"},
                          {"EQL_Eqn25", 0, "PFLASH2I(1).Y(A)", "Y_IN(A)"},   {"EQL_Eqn26", 0, "PFLASH2I(1).LF", "LF_IN"},
                          {"EQL_Eqn27", 0, "PFLASH2I(1).VF", "VF_IN"},       {"EQL_Eqn28", 0, "PFLASH2I(1).HL", "HL_IN"},
                          {"EQL_Eqn29", 0, "PFLASH2I(1).HV", "HV_IN"},       {"EQL_Eqn30", 0, "PFLASH2I(1).RHOL", "RHOL_IN"},
                          {"EQL_Eqn31", 0, "PFLASH2I(1).RHOV", "RHOV_IN"},   {"EQL_Eqn32", 0, "PFLASH2I(1).MWL", "MWL"},
                          {"EQL_Eqn33", 0, "PFLASH2I(1).MWV", "MWV"},        {"EQL_Eqn34", 0, "PFLASH2O(1).T", "OUT_P.T"},
                          {"EQL_Eqn35", 0, "PFLASH2O(1).P", "OUT_P.P"},      {"EQL_Eqn36", 1, "PFLASH2O(1).Z(B)", "OUT_P.Z(B)"},
                          {"EQL_Eqn37", 0, "PFLASH2O(1).X(A)", "X_OUT(A)"},  {"EQL_Eqn38", 1, "PFLASH2O(1).Y(B)", "Y_OUT(B)"},
                          {"EQL_Eqn39", 0, "PFLASH2O(1).LF", "LF_OUT"},      {"EQL_Eqn40", 0, "PFLASH2O(1).VF", "VF_OUT"},
                          {"EQL_Eqn41", 0, "PFLASH2O(1).H", "OUT_P.H"},      {"EQL_Eqn42", 0, "PFLASH2O(1).HL", "HL_OUT"},
                          {"EQL_Eqn43", 0, "PFLASH2O(1).HV", "HV_OUT"},      {"EQL_Eqn44", 0, "PFLASH2O(1).RHOL", "RHOL_OUT"},
                          {"EQL_Eqn45", 0, "PFLASH2O(1).RHOV", "RHOV_OUT"},  {"EQL_Eqn46", 0, "PFLASH2O(1).MWL", "MWL_OUT"},
                          {"EQL_Eqn47", 0, "PFLASH2O(1).MWV", "MWV_OUT"}}},
        {"Vapor-Liquid-Liquid", {{"EQL_Eqn48", 0, "PFLASH3I(1).T", "IN_F.T"},        {"EQL_Eqn49", 0, "PFLASH3I(1).P", "IN_F.P"},
                                 {"EQL_Eqn50", 1, "PFLASH3I(1).Z(B)", "IN_F.Z(B)"},  {"EQL_Eqn51", 0, "PFLASH3I(1).X1(A)", "X1_IN(A)"},
                                 {"EQL_Eqn52", 0, "PFLASH3I(1).X2(A)", "X2_IN(A)"},  {"EQL_Eqn53", 1, "PFLASH3I(1).Y(B)", "Y_IN(B)"},
                                 {"EQL_Eqn54", 0, "PFLASH3I(1).LF1", "LF1_IN"},      {"EQL_Eqn55", 0, "PFLASH3I(1).LF2", "LF2_IN"},
                                 {"EQL_Eqn56", 0, "PFLASH3I(1).VF", "VF_IN"},        {"EQL_Eqn57", 0, "PFLASH3I(1).HL1", "HL1_IN"},
                                 {"EQL_Eqn58", 0, "PFLASH3I(1).HL2", "HL2_IN"},      {"EQL_Eqn59", 0, "PFLASH3I(1).HV", "HV_IN"},
                                 {"EQL_Eqn60", 0, "PFLASH3I(1).RHOL1", "RHOL1_IN"},  {"EQL_Eqn61", 0, "PFLASH3I(1).RHOL2", "RHOL2_IN"},
                                 {"EQL_Eqn62", 0, "PFLASH3I(1).RHOV", "RHOV_IN"},    {"EQL_Eqn63", 0, "PFLASH3I(1).MWV", "MWV"},
                                 {"EQL_Eqn64", 0, "PFLASH3I(1).MWL1", "MWL1"},       {"EQL_Eqn65", 0, "PFLASH3I(1).MWL2", "MWL2"},
                                 {"EQL_Eqn66", 0, "PFLASH3O(1).T", "OUT_P.T"},       {"EQL_Eqn67", 0, "PFLASH3O(1).P", "OUT_P.P"},
                                 {"EQL_Eqn68", 0, "PFLASH3O(1).Z(A)", "OUT_P.Z(A)"}, {"EQL_Eqn69", 1, "PFLASH3O(1).X1(B)", "X1_OUT(B)"},
                                 {"EQL_Eqn70", 0, "PFLASH3O(1).X2(A)", "X2_OUT(A)"}, {"EQL_Eqn71", 0, "PFLASH3O(1).Y(A)", "Y_OUT(A)"},
                                 {"EQL_Eqn72", 0, "PFLASH3O(1).LF1", "LF1_OUT"},     {"EQL_Eqn73", 0, "PFLASH3O(1).LF2", "LF2_OUT"},
                                 {"EQL_Eqn74", 0, "PFLASH3O(1).VF", "VF_OUT"},       {"EQL_Eqn75", 0, "PFLASH3O(1).H", "OUT_P.H"},
                                 {"EQL_Eqn76", 0, "PFLASH3O(1).HL1", "HL1_OUT"},     {"EQL_Eqn77", 0, "PFLASH3O(1).HL2", "HL2_OUT"},
                                 {"EQL_Eqn78", 0, "PFLASH3O(1).HV", "HV_OUT"},       {"EQL_Eqn79", 0, "PFLASH3O(1).RHOL1", "RHOL1_OUT"},
                                 {"EQL_Eqn80", 0, "PFLASH3O(1).RHOL2", "RHOL2_OUT"}, {"EQL_Eqn81", 0, "PFLASH3O(1).RHOV", "RHOV_OUT"},
                                 {"EQL_Eqn82", 0, "PFLASH3O(1).MWV", "MWV_OUT"},     {"EQL_Eqn83", 0, "PFLASH3O(1).MWL1", "MWL1_OUT"},
                                 {"EQL_Eqn84", 0, "PFLASH3O(1).MWL2", "MWL2_OUT"}}},
    };
    // Taken by reference, as a case carries a whole vector of links.
    for (const auto& c : cases) {
        auto b = Pipe(c.phases);
        {
            // The failures arise inside the helper, which is given no phase setting, so the trace
            // adds it to their messages. It lasts until the closing brace.
            SCOPED_TRACE(c.phases);
            kt::ExpectLinks(*b, c.links);
        }
    }
}

// The outlet carries the inlet's material; with one phase the mixture takes the phase's density,
// molar weight and viscosities (the liquid's outlet density the inlet's), and the other phase's
// viscosities are the same.
TEST(PipeCdpLinks, OneToOneEquationsOfThePipe) {
    // Several of these ties form chains, and the distinct values keep the steps apart. For vapour,
    // MW is tied to MWV and MW_OUT to MW. At a solved point all three are equal, so an equation
    // reading MW_OUT - MWV would be zero as well; here it differs from the expected MW_OUT - MW
    // and fails.
    const struct {
        const char* phases;
        // The two lists are not mirror images. The outlet density comes from RHOV_OUT for vapour
        // but from RHOL_IN for liquid, so one list can't be made from the other by swapping the
        // phase letters. The four port equations, 88 to 91, stand in the vapour list only.
        std::vector<Link> links;
    } cases[] = {
        {"Vapor-Only",
         {{"EQL_Eqn88", 0, "OUT_P.FRAC", "IN_F.FRAC"},
          {"EQL_Eqn89", 0, "OUT_P.AUX", "IN_F.AUX"},
          {"EQL_Eqn90", 0, "OUT_P.F", "IN_F.F"},
          {"EQL_Eqn91", 1, "OUT_P.Z(B)", "IN_F.Z(B)"},
          {"EQL_Eqn101", 0, "RHO_IN", "RHOV_IN"},
          {"EQL_Eqn102", 0, "RHO_OUT", "RHOV_OUT"},
          {"EQL_Eqn103", 0, "MW", "MWV"},
          {"EQL_Eqn104", 0, "MW_OUT", "MW"},
          {"EQL_Eqn141", 0, "VISMX_IN", "VISG_IN"},
          {"EQL_Eqn142", 0, "VISL_IN", "VISG_IN"},
          {"EQL_Eqn143", 0, "VISMX", "VISG"},
          {"EQL_Eqn144", 0, "VISL", "VISG"}}},
        {"Liquid-Only",
         {{"EQL_Eqn105", 0, "RHO_IN", "RHOL_IN"},
          {"EQL_Eqn106", 0, "RHO_OUT", "RHOL_IN"},
          {"EQL_Eqn107", 0, "MW", "MWL"},
          {"EQL_Eqn108", 0, "MW_OUT", "MW"},
          {"EQL_Eqn147", 0, "VISMX_IN", "VISL_IN"},
          {"EQL_Eqn148", 0, "VISG_IN", "VISL_IN"},
          {"EQL_Eqn149", 0, "VISMX", "VISL"},
          {"EQL_Eqn150", 0, "VISG", "VISL"}}},
    };
    for (const auto& c : cases) {
        // The pipe lives for one pass of the loop, longer than the check that borrows it.
        auto b = Pipe(c.phases);
        {
            SCOPED_TRACE(c.phases);
            kt::ExpectLinks(*b, c.links);
        }
    }
}

// "PCALC"(1) at the inlet, "PCALC"(2) at the outlet: with one phase both phases of an element take
// the end's mixture density and the inlet's molar weight, otherwise each phase its own.
TEST(PipeCdpLinks, ThePressureDropElementsAreTiedToTheirEnds) {
    // These ties hold under either phase setting below, so they are written once and checked
    // against both pipes. An equation of PCALC(2) has the number of its PCALC(1) counterpart plus
    // 19: the pressure tie is 167 at the inlet and 167 + 19 = 186 at the outlet. The element's
    // P_OUT is the pressure at its own end, which for PCALC(1) is the pipe's inlet pressure.
    const std::vector<Link> both = {{"EQL_Eqn167", 0, "PCALC(1).P_OUT", "IN_F.P"},
                                    {"EQL_Eqn168", 0, "PCALC(1).VEL", "VEL_IN"},
                                    {"EQL_Eqn173", 0, "PCALC(1).VISL", "VISL_IN"},
                                    {"EQL_Eqn178", 0, "PCALC(1).VISG", "VISG_IN"},
                                    {"EQL_Eqn179", 0, "PCALC(1).SIGMA1", "SIGMA1_IN"},
                                    {"EQL_Eqn180", 0, "PCALC(1).REYNO", "REYNO_IN"},
                                    {"EQL_Eqn181", 0, "PCALC(1).FTP", "FTP_IN"},
                                    {"EQL_Eqn182", 0, "PCALC(1).LFVOL", "LFVOL_IN"},
                                    {"EQL_Eqn183", 0, "PCALC(1).DP_FRIC_C", "DP_FR_IN"},
                                    {"EQL_Eqn184", 0, "PCALC(1).DP_ELV", "DP_ELV_IN"},
                                    {"EQL_Eqn185", 0, "PCALC(1).DP_ACC", "DP_ACC_IN"},
                                    {"EQL_Eqn186", 0, "PCALC(2).P_OUT", "OUT_P.P"},
                                    {"EQL_Eqn187", 0, "PCALC(2).VEL", "VEL"},
                                    {"EQL_Eqn192", 0, "PCALC(2).VISL", "VISL"},
                                    {"EQL_Eqn197", 0, "PCALC(2).VISG", "VISG"},
                                    {"EQL_Eqn198", 0, "PCALC(2).SIGMA1", "SIGMA1"},
                                    {"EQL_Eqn199", 0, "PCALC(2).REYNO", "REYNO"},
                                    {"EQL_Eqn200", 0, "PCALC(2).FTP", "FTP"},
                                    {"EQL_Eqn201", 0, "PCALC(2).LFVOL", "LFVOL"},
                                    {"EQL_Eqn202", 0, "PCALC(2).DP_FRIC_C", "DP_FR"},
                                    {"EQL_Eqn203", 0, "PCALC(2).DP_ELV", "DP_ELV"},
                                    {"EQL_Eqn204", 0, "PCALC(2).DP_ACC", "DP_ACC"}};
    // Only the molar weights and densities depend on the phases: four ties for each element. With
    // the 22 common ties, the two lists of eight account for all the numbers from 167 to 204, as
    // 22 + 8 + 8 = 38.
    const struct {
        const char* phases;
        // Take care with the suffixes, which run opposite ways. Plain MWL is the inlet's molar
        // weight and MWL_OUT the outlet's, whereas plain VISL is the outlet's viscosity and
        // VISL_IN the inlet's. In the vapour list PCALC(2) reads MW, not MW_OUT; the two have
        // different values at this point, so exchanging them would show.
        std::vector<Link> links;
    } cases[] = {
        {"Vapor-Only",
         {{"EQL_Eqn169", 0, "PCALC(1).MWL", "MW"},
          {"EQL_Eqn170", 0, "PCALC(1).RHOL", "RHO_IN"},
          {"EQL_Eqn174", 0, "PCALC(1).MWV", "MW"},
          {"EQL_Eqn175", 0, "PCALC(1).RHOV", "RHO_IN"},
          {"EQL_Eqn188", 0, "PCALC(2).MWL", "MW"},
          {"EQL_Eqn189", 0, "PCALC(2).RHOL", "RHO_OUT"},
          {"EQL_Eqn193", 0, "PCALC(2).MWV", "MW"},
          {"EQL_Eqn194", 0, "PCALC(2).RHOV", "RHO_OUT"}}},
        {"Vapor-Liquid",
         {{"EQL_Eqn171", 0, "PCALC(1).MWL", "MWL"},
          {"EQL_Eqn172", 0, "PCALC(1).RHOL", "RHOL_IN"},
          {"EQL_Eqn176", 0, "PCALC(1).MWV", "MWV"},
          {"EQL_Eqn177", 0, "PCALC(1).RHOV", "RHOV_IN"},
          {"EQL_Eqn190", 0, "PCALC(2).MWL", "MWL_OUT"},
          {"EQL_Eqn191", 0, "PCALC(2).RHOL", "RHOL_OUT"},
          {"EQL_Eqn195", 0, "PCALC(2).MWV", "MWV_OUT"},
          {"EQL_Eqn196", 0, "PCALC(2).RHOV", "RHOV_OUT"}}},
    };
    for (const auto& c : cases) {
        // One pipe serves both checks below, so the common ties are tested on the same model and
        // at the same values as the ones that depend on the phases.
        auto b = Pipe(c.phases);
        {
            SCOPED_TRACE(c.phases);
            kt::ExpectLinks(*b, c.links);
        }
        {
            // The first trace ended with its own block, so the common ties need one again.
            SCOPED_TRACE(c.phases);
            kt::ExpectLinks(*b, both);
        }
    }
}

// Each call's inputs in argument order: with one phase the viscosity and surface tension of the
// feed's composition, the outlet's at the outlet port's temperature and pressure; with a flash each
// phase's composition at its end; the splits, the enthalpy step, the duty limit, the friction
// factors and the pressure-drop ramp.
TEST(PipeCdpLinks, EachCallReadsItsEndsValuesInOrder) {
    using Inputs = std::vector<std::string>;
    // A row names a call by its equation and an index in brackets, with the phase setting under
    // which that call is in force. The viscosity calls show why the setting matters: a vapour pipe
    // has 145 and 146, a liquid pipe 151 and 152, and a flashing pipe 155 to 158.
    const struct {
        const char* phases;
        const char* output;
        // A composition argument is spelled out as one name per component, A before B, so a call
        // taking temperature, pressure and composition lists four names.
        Inputs inputs;
    } cases[] = {
        {"Vapor-Only", "EQL_Eqn145[1]", {"IN_F.T", "IN_F.P", "IN_F.Z(A)", "IN_F.Z(B)"}},
        {"Vapor-Only", "EQL_Eqn146[1]", {"OUT_P.T", "OUT_P.P", "IN_F.Z(A)", "IN_F.Z(B)"}},
        {"Liquid-Only", "EQL_Eqn151[1]", {"IN_F.T", "IN_F.P", "IN_F.Z(A)", "IN_F.Z(B)"}},
        {"Liquid-Only", "EQL_Eqn152[1]", {"OUT_P.T", "OUT_P.P", "IN_F.Z(A)", "IN_F.Z(B)"}},
        {"Vapor-Only", "EQL_Eqn159[1]", {"IN_F.T", "IN_F.P", "IN_F.Z(A)", "IN_F.Z(B)"}},
        {"Vapor-Only", "EQL_Eqn160[1]", {"OUT_P.T", "OUT_P.P", "IN_F.Z(A)", "IN_F.Z(B)"}},
        {"Vapor-Liquid", "EQL_Eqn155[1]", {"IN_F.T", "IN_F.P", "X_IN(A)", "X_IN(B)"}},
        {"Vapor-Liquid", "EQL_Eqn156[1]", {"IN_F.T", "IN_F.P", "Y_IN(A)", "Y_IN(B)"}},
        {"Vapor-Liquid", "EQL_Eqn157[1]", {"OUT_P.T", "OUT_P.P", "X_OUT(A)", "X_OUT(B)"}},
        {"Vapor-Liquid", "EQL_Eqn158[1]", {"OUT_P.T", "OUT_P.P", "Y_OUT(A)", "Y_OUT(B)"}},
        {"Vapor-Liquid", "EQL_Eqn161[1]", {"IN_F.T", "IN_F.P", "X_IN(A)", "X_IN(B)"}},
        {"Vapor-Liquid", "EQL_Eqn162[1]", {"OUT_P.T", "OUT_P.P", "X_OUT(A)", "X_OUT(B)"}},
        {"Vapor-Liquid-Liquid", "EQL_Eqn125[1]", {"LF1_IN", "LF_IN"}},
        {"Vapor-Liquid-Liquid", "EQL_Eqn126[1]", {"LF1_OUT", "LF_OUT"}},
        {"Vapor-Liquid", "EQL_Eqn128[1]", {"Q", "IN_F.F"}},
        {"Vapor-Liquid", "EQL_Eqn129[1]", {"QR", "OUT_P.T", "T_MIN", "T_MAX", "DELTA_T"}},
        {"Vapor-Liquid", "EQL_Eqn165[1]", {"REYNO_IN", "RELRUF"}},
        {"Vapor-Liquid", "EQL_Eqn166[1]", {"REYNO", "RELRUF"}},
        {"Vapor-Liquid", "EQL_Eqn209[1]", {"P_DROPR", "OUT_P.P", "P_MIN"}},
    };
    for (const auto& c : cases) {
        // Neighbouring rows may share a phase setting, yet each builds its own pipe, so rows can
        // be added, removed or reordered freely.
        auto b = Pipe(c.phases);
        // The vectors are compared element by element, so an extra, missing or swapped argument
        // fails: IN_F.P before IN_F.T is an error even though the same names are read. A failed
        // row doesn't stop the loop, and since all rows share this line, the message adds the
        // phases and the call to tell them apart.
        EXPECT_EQ(kt::pipe::CallInputs(*b, c.output), c.inputs) << c.phases << " " << c.output;
    }
}

}  // namespace pipe_cdp_links_test
