// The second lumped pipe's links at a point where every operand has a value of its own: each
// property model's ties to the pipe's end values, the end conditions forward and in reverse-flow mode
// under either sign of the inlet flow, the ties of its pressure-drop elements and of the polymer
// attributes, each residual the difference of its two members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/pipe/pipe_cdp2.h"
#include "models/pipe/pipe_links.h"
#include "support/built_model.h"

namespace pipe_cdp2_links_test {

using kt::Names;
using kt::pipe::Link;
using kt::pipe::ModelTies;

std::unique_ptr<kt::Built> Pipe(const kt::Settings& values, const Names& segments = {}, const Names& polymers = {}) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP2", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    if (!polymers.empty()) b->fs.SetComponentListOption("Default", "POLYMER", ZQValue::StringSetOf(polymers));
    b->Run(values);
    kt::pipe::DistinctValues(*b);
    return b;
}

// Each model's ties, its member first, from the equation of its first tie on.
TEST(PipeCdp2Links, EachPropertyModelIsTiedToItsEndOfThePipe) {
    const struct {
        const char* phases;
        const char* model;
        int first;
        const char* pairs;
    } cases[] = {
        {"Vapor-Only", "PVAPI(1)", 1, "T=T_IN P=P_IN Z(A)=Z_IN(A) RHOV=RHOV_IN MWV=MWV"},
        {"Vapor-Only", "PVAPO(1)", 6, "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) HV=H_OUT RHOV=RHOV_OUT"},
        {"Liquid-Only", "PLIQI(1)", 11, "T=T_IN P=P_IN Z(A)=Z_IN(A) RHOL=RHOL_IN MWL=MWL"},
        {"Liquid-Only", "PLIQO(1)", 16, "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) HL=H_OUT RHOL=RHOL_OUT"},
        {"Liquid-FreeWater", "PLIQWI(1)", 21,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X1(A)=X1_IN(A) X2(A)=X2_IN(A) LF1=LF1_IN LF2=LF2_IN HL1=HL1_IN HL2=HL2_IN RHOL1=RHOL1_IN "
         "RHOL2=RHOL2_IN MWL1=MWL1 MWL2=MWL2"},
        {"Liquid-FreeWater", "PLIQWO(1)", 34,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X1(A)=X1_OUT(A) X2(A)=X2_OUT(A) LF1=LF1_OUT LF2=LF2_OUT H=H_OUT HL1=HL1_OUT HL2=HL2_OUT "
         "RHOL1=RHOL1_OUT RHOL2=RHOL2_OUT MWL1=MWL1_OUT MWL2=MWL2_OUT"},
        {"Vapor-Liquid", "PFLASH2I(1)", 48,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X(A)=X_IN(A) Y(A)=Y_IN(A) LF=LF_IN VF=VF_IN HL=HL_IN HV=HV_IN RHOL=RHOL_IN RHOV=RHOV_IN MWL=MWL "
         "MWV=MWV"},
        {"Vapor-Liquid", "PFLASH2O(1)", 61,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X(A)=X_OUT(A) Y(A)=Y_OUT(A) LF=LF_OUT VF=VF_OUT H=H_OUT HL=HL_OUT HV=HV_OUT RHOL=RHOL_OUT "
         "RHOV=RHOV_OUT MWL=MWL_OUT MWV=MWV_OUT"},
        {"Vapor-Liquid-FreeWater", "PFLASH2WI(1)", 75,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X1(A)=X1_IN(A) X2(A)=X2_IN(A) Y(A)=Y_IN(A) LF1=LF1_IN LF2=LF2_IN VF=VF_IN HL1=HL1_IN HL2=HL2_IN "
         "HV=HV_IN RHOL1=RHOL1_IN RHOL2=RHOL2_IN RHOV=RHOV_IN MWV=MWV MWL1=MWL1 MWL2=MWL2"},
        {"Vapor-Liquid-FreeWater", "PFLASH2WO(1)", 93,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X1(A)=X1_OUT(A) X2(A)=X2_OUT(A) Y(A)=Y_OUT(A) LF1=LF1_OUT LF2=LF2_OUT VF=VF_OUT H=H_OUT "
         "HL1=HL1_OUT HL2=HL2_OUT HV=HV_OUT RHOL1=RHOL1_OUT RHOL2=RHOL2_OUT RHOV=RHOV_OUT MWV=MWV_OUT MWL1=MWL1_OUT MWL2=MWL2_OUT"},
        {"Vapor-Liquid-Liquid", "PFLASH3I(1)", 112,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X1(A)=X1_IN(A) X2(A)=X2_IN(A) Y(A)=Y_IN(A) LF1=LF1_IN LF2=LF2_IN VF=VF_IN HL1=HL1_IN HL2=HL2_IN "
         "HV=HV_IN RHOL1=RHOL1_IN RHOL2=RHOL2_IN RHOV=RHOV_IN MWV=MWV MWL1=MWL1 MWL2=MWL2"},
        {"Vapor-Liquid-Liquid", "PFLASH3O(1)", 130,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X1(A)=X1_OUT(A) X2(A)=X2_OUT(A) Y(A)=Y_OUT(A) LF1=LF1_OUT LF2=LF2_OUT VF=VF_OUT H=H_OUT "
         "HL1=HL1_OUT HL2=HL2_OUT HV=HV_OUT RHOL1=RHOL1_OUT RHOL2=RHOL2_OUT RHOV=RHOV_OUT MWV=MWV_OUT MWL1=MWL1_OUT MWL2=MWL2_OUT"},
    };
    for (const auto& c : cases) {
        auto b = Pipe({{"VALIDPHASES", c.phases}});
        {
            SCOPED_TRACE(std::string(c.phases) + " " + c.model);
            kt::ExpectLinks(*b, ModelTies(c.model, c.first, c.pairs));
        }
    }
}

// Forward the ports take the end values; in reverse-flow mode, flowing forward (an inlet flow of at
// least 0) the same and the reverse values at the inlet port, flowing backwards the outlet port
// carries the inlet's values and the inlet port the outlet's.
TEST(PipeCdp2Links, TheEndConditionsForwardAndInReverseFlowMode) {
    const std::vector<Link> always = {
        {"EQL_Eqn182", 0, "OUT_P_AV", "IN_F_AV"}, {"EQL_Eqn184", 0, "OUT_P_SLIP", "IN_F_SLIP"}, {"EQL_Eqn185", 0, "IN_F_F", "OUT_P_F"}};
    const std::vector<Link> forward = {{"EQL_Eqn174", 0, "IN_F_P", "P_IN"},         {"EQL_Eqn175", 0, "IN_F_T", "T_IN"},
                                       {"EQL_Eqn176", 1, "IN_F_Z(B)", "Z_IN(B)"},   {"EQL_Eqn177", 0, "IN_F_H", "H_IN"},
                                       {"EQL_Eqn178", 0, "OUT_P_P", "P_OUT"},       {"EQL_Eqn179", 0, "OUT_P_T", "T_OUT"},
                                       {"EQL_Eqn180", 0, "OUT_P_Z(A)", "Z_OUT(A)"}, {"EQL_Eqn181", 0, "OUT_P_H", "H_OUT"}};
    const std::vector<Link> reverseForward = {{"EQL_Eqn152", 0, "IN_F_P", "P_IN"},          {"EQL_Eqn153", 0, "IN_F_T", "T_IN"},
                                              {"EQL_Eqn154", 1, "IN_F_Z(B)", "Z_IN(B)"},    {"EQL_Eqn155", 0, "IN_F_H", "H_IN"},
                                              {"EQL_Eqn156", 0, "OUT_P_P", "P_OUT"},        {"EQL_Eqn157", 0, "OUT_P_T", "T_OUT"},
                                              {"EQL_Eqn158", 0, "OUT_P_Z(A)", "Z_OUT(A)"},  {"EQL_Eqn159", 0, "OUT_P_H", "H_OUT"},
                                              {"EQL_Eqn160", 0, "IN_F_TREV", "T_IN"},       {"EQL_Eqn161", 0, "IN_F_HREV", "H_IN"},
                                              {"EQL_Eqn162", 1, "IN_F_ZREV(B)", "Z_IN(B)"}, {"EQL_Eqn183", 0, "IN_F_AVREV", "OUT_P_AVREV"}};
    const std::vector<Link> reverseBackward = {{"EQL_Eqn163", 0, "OUT_P_P", "P_IN"},          {"EQL_Eqn164", 0, "OUT_P_TREV", "T_IN"},
                                               {"EQL_Eqn165", 0, "OUT_P_ZREV(A)", "Z_IN(A)"}, {"EQL_Eqn166", 0, "OUT_P_HREV", "H_IN"},
                                               {"EQL_Eqn167", 0, "IN_F_P", "P_OUT"},          {"EQL_Eqn168", 0, "IN_F_TREV", "T_OUT"},
                                               {"EQL_Eqn169", 1, "IN_F_ZREV(B)", "Z_OUT(B)"}, {"EQL_Eqn170", 0, "IN_F_HREV", "H_OUT"},
                                               {"EQL_Eqn171", 0, "OUT_P_T", "T_IN"},          {"EQL_Eqn172", 0, "OUT_P_H", "H_IN"},
                                               {"EQL_Eqn173", 0, "OUT_P_Z(A)", "Z_IN(A)"}};
    auto plain = Pipe({});
    {
        SCOPED_TRACE("forward");
        kt::ExpectLinks(*plain, forward);
    }
    {
        SCOPED_TRACE("forward");
        kt::ExpectLinks(*plain, always);
    }
    auto reverse = Pipe({{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    {
        SCOPED_TRACE("reverse, flowing forward");
        kt::ExpectLinks(*reverse, reverseForward);
    }
    {
        SCOPED_TRACE("reverse, flowing forward");
        kt::ExpectLinks(*reverse, always);
    }
    kt::Property(*reverse, "IN_F_F").SetCurrentValue(-1.5);
    {
        SCOPED_TRACE("reverse, flowing backwards");
        kt::ExpectLinks(*reverse, reverseBackward);
    }
}

// "PCALC"(1) at the inlet and "PCALC"(2) at the outlet, the velocities and Reynolds numbers as
// magnitudes: with one phase both phases of an element take the end's mixture density and the
// inlet's molar weight, otherwise each phase its own.
TEST(PipeCdp2Links, ThePressureDropElementsAreTiedToTheirEnds) {
    const std::vector<Link> both = {{"EQL_Eqn296", 0, "PCALC(1).P_OUT", "P_IN"},        {"EQL_Eqn297", 0, "PCALC(1).VEL", "VEL_IN_ABS"},
                                    {"EQL_Eqn302", 0, "PCALC(1).VISL", "VISL_IN"},      {"EQL_Eqn307", 0, "PCALC(1).VISG", "VISG_IN"},
                                    {"EQL_Eqn308", 0, "PCALC(1).SIGMA1", "SIGMA1_IN"},  {"EQL_Eqn309", 0, "PCALC(1).REYNO", "REYNO_IN_ABS"},
                                    {"EQL_Eqn310", 0, "PCALC(1).FTP", "FTP_IN"},        {"EQL_Eqn311", 0, "PCALC(1).LFVOL", "LFVOL_IN"},
                                    {"EQL_Eqn312", 0, "PCALC(1).DP_FR", "DP_FR_IN"},    {"EQL_Eqn313", 0, "PCALC(1).DP_ELV", "DP_ELV_IN"},
                                    {"EQL_Eqn314", 0, "PCALC(1).DP_ACC", "DP_ACC_IN"},  {"EQL_Eqn315", 0, "PCALC(2).P_OUT", "P_OUT"},
                                    {"EQL_Eqn316", 0, "PCALC(2).VEL", "VEL_ABS"},       {"EQL_Eqn321", 0, "PCALC(2).VISL", "VISL"},
                                    {"EQL_Eqn326", 0, "PCALC(2).VISG", "VISG"},         {"EQL_Eqn327", 0, "PCALC(2).SIGMA1", "SIGMA1"},
                                    {"EQL_Eqn328", 0, "PCALC(2).REYNO", "REYNO_ABS"},   {"EQL_Eqn329", 0, "PCALC(2).FTP", "FTP"},
                                    {"EQL_Eqn330", 0, "PCALC(2).LFVOL", "LFVOL"},       {"EQL_Eqn331", 0, "PCALC(2).DP_FR", "DP_FR_OUT"},
                                    {"EQL_Eqn332", 0, "PCALC(2).DP_ELV", "DP_ELV_OUT"}, {"EQL_Eqn333", 0, "PCALC(2).DP_ACC", "DP_ACC_OUT"}};
    const struct {
        const char* phases;
        std::vector<Link> links;
    } cases[] = {
        {"Vapor-Only",
         {{"EQL_Eqn298", 0, "PCALC(1).MWL", "MW"},
          {"EQL_Eqn299", 0, "PCALC(1).RHOL", "RHO_IN"},
          {"EQL_Eqn303", 0, "PCALC(1).MWV", "MW"},
          {"EQL_Eqn304", 0, "PCALC(1).RHOV", "RHO_IN"},
          {"EQL_Eqn317", 0, "PCALC(2).MWL", "MW"},
          {"EQL_Eqn318", 0, "PCALC(2).RHOL", "RHO_OUT"},
          {"EQL_Eqn322", 0, "PCALC(2).MWV", "MW"},
          {"EQL_Eqn323", 0, "PCALC(2).RHOV", "RHO_OUT"}}},
        {"Liquid-FreeWater", {}},
        {"Vapor-Liquid",
         {{"EQL_Eqn300", 0, "PCALC(1).MWL", "MWL"},
          {"EQL_Eqn301", 0, "PCALC(1).RHOL", "RHOL_IN"},
          {"EQL_Eqn305", 0, "PCALC(1).MWV", "MWV"},
          {"EQL_Eqn306", 0, "PCALC(1).RHOV", "RHOV_IN"},
          {"EQL_Eqn319", 0, "PCALC(2).MWL", "MWL_OUT"},
          {"EQL_Eqn320", 0, "PCALC(2).RHOL", "RHOL_OUT"},
          {"EQL_Eqn324", 0, "PCALC(2).MWV", "MWV_OUT"},
          {"EQL_Eqn325", 0, "PCALC(2).RHOV", "RHOV_OUT"}}},
    };
    for (const auto& c : cases) {
        auto b = Pipe({{"VALIDPHASES", c.phases}});
        {
            SCOPED_TRACE(c.phases);
            kt::ExpectLinks(*b, c.links);
        }
        {
            SCOPED_TRACE(c.phases);
            kt::ExpectLinks(*b, both);
        }
    }
}

// With polymer properties the chosen inlet and outlet models' attributes are tied to the pipe's, the
// segment flows over the segments both hold.
TEST(PipeCdp2Links, ThePolymerAttributesOfTheChosenModelsAreTied) {
    kt::pipe::ExpectPolymerAttributeTies(
        [](const kt::Settings& values) {
            return Pipe(values, {"S1", "S2"}, {"B"});
        },
        {407, 413, 419, 425, 431});
}

// Each call's inputs in argument order (the stand-in routines' laws leave the pressure out, so only
// its place shows it): each end's viscosities and surface tension at its own temperature and
// pressure, of the feed's composition with one phase and of each phase's with two; the liquid
// splits; with polymer the polymer liquid's of the mixture (a liquid pipe) or of the liquid, the
// non-polymer liquid's surface tension and the pure polymer's density; the enthalpy step, the duty
// limit and the friction factors.
TEST(PipeCdp2Links, EachCallReadsItsEndsValuesInOrder) {
    using Inputs = std::vector<std::string>;
    const struct {
        const char* phases;
        bool polymer;
        const char* output;
        Inputs inputs;
    } cases[] = {
        {"Vapor-Only", false, "EQL_Eqn274[1]", kt::pipe::AtEnd("_IN", "Z_IN")},
        {"Vapor-Only", false, "EQL_Eqn275[1]", kt::pipe::AtEnd("_OUT", "Z_OUT")},
        {"Liquid-Only", false, "EQL_Eqn280[1]", kt::pipe::AtEnd("_IN", "Z_IN")},
        {"Liquid-Only", false, "EQL_Eqn281[1]", kt::pipe::AtEnd("_OUT", "Z_OUT")},
        {"Liquid-Only", false, "EQL_Eqn288[1]", kt::pipe::AtEnd("_IN", "Z_IN")},
        {"Liquid-Only", false, "EQL_Eqn289[1]", kt::pipe::AtEnd("_OUT", "Z_OUT")},
        {"Vapor-Liquid", false, "EQL_Eqn284[1]", kt::pipe::AtEnd("_IN", "Y_IN")},
        {"Vapor-Liquid", false, "EQL_Eqn285[1]", kt::pipe::AtEnd("_OUT", "Y_OUT")},
        {"Vapor-Liquid", false, "EQL_Eqn286[1]", kt::pipe::AtEnd("_IN", "X_IN")},
        {"Vapor-Liquid", false, "EQL_Eqn287[1]", kt::pipe::AtEnd("_OUT", "X_OUT")},
        {"Vapor-Liquid", false, "EQL_Eqn290[1]", kt::pipe::AtEnd("_IN", "X_IN")},
        {"Vapor-Liquid", false, "EQL_Eqn291[1]", kt::pipe::AtEnd("_OUT", "X_OUT")},
        {"Vapor-Liquid-FreeWater", false, "EQL_Eqn253[1]", {"LF1_IN", "LF_IN"}},
        {"Vapor-Liquid-Liquid", false, "EQL_Eqn254[1]", {"LF1_OUT", "LF_OUT"}},
        {"Vapor-Liquid", false, "EQL_Eqn257[1]", {"Q", "IN_F_F"}},
        {"Vapor-Liquid", false, "EQL_Eqn258[1]", {"QR", "T_OUT", "T_MIN", "T_MAX", "DELTA_T"}},
        {"Vapor-Liquid", false, "EQL_Eqn294[1]", {"REYNO_IN_ABS", "RELRUF"}},
        {"Vapor-Liquid", false, "EQL_Eqn295[1]", {"REYNO_ABS", "RELRUF"}},
        {"Liquid-Only", true, "EQL_Eqn375[1]", kt::pipe::AtEnd("_IN", "Z_IN", true)},
        {"Liquid-Only", true, "EQL_Eqn376[1]", kt::pipe::AtEnd("_OUT", "Z_OUT", true)},
        {"Liquid-Only", true, "EQL_Eqn377[1]", kt::pipe::AtEnd("_IN", "X_NP_IN")},
        {"Liquid-Only", true, "EQL_Eqn378[1]", kt::pipe::AtEnd("_IN", "X_P_", true)},
        {"Liquid-Only", true, "EQL_Eqn384[1]", kt::pipe::AtEnd("_OUT", "X_NP_OUT")},
        {"Liquid-Only", true, "EQL_Eqn385[1]", kt::pipe::AtEnd("_OUT", "X_P_", true)},
        {"Vapor-Liquid", true, "EQL_Eqn391[1]", kt::pipe::AtEnd("_IN", "X_IN", true)},
        {"Vapor-Liquid", true, "EQL_Eqn392[1]", kt::pipe::AtEnd("_OUT", "X_OUT", true)},
        {"Vapor-Liquid", true, "EQL_Eqn393[1]", kt::pipe::AtEnd("_IN", "X_NP_IN")},
        {"Vapor-Liquid", true, "EQL_Eqn394[1]", kt::pipe::AtEnd("_IN", "X_P_", true)},
        {"Vapor-Liquid", true, "EQL_Eqn400[1]", kt::pipe::AtEnd("_OUT", "X_NP_OUT")},
        {"Vapor-Liquid", true, "EQL_Eqn401[1]", kt::pipe::AtEnd("_OUT", "X_P_", true)},
    };
    for (const auto& c : cases) {
        auto b =
            c.polymer ? Pipe({{"VALIDPHASES", c.phases}, {"POLYMERPROP", "Yes"}}, {"S1", "S2"}, {"B"}) : Pipe({{"VALIDPHASES", c.phases}});
        EXPECT_EQ(kt::pipe::CallInputs(*b, c.output), c.inputs) << c.phases << " " << c.output;
    }
}

}  // namespace pipe_cdp2_links_test
