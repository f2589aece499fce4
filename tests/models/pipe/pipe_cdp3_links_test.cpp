// The third lumped pipe's links at a point where every operand has a value of its own: each
// property model's ties to the pipe's end values, plain and on a chemistry's true components, the
// ties of its pressure-drop elements and of the polymer attributes, each residual the difference of
// its two members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/pipe/pipe_cdp3.h"
#include "models/pipe/pipe_links.h"
#include "support/built_model.h"

namespace pipe_cdp3_links_test {

using kt::Names;
using kt::pipe::Link;
using kt::pipe::ModelTies;

// The pipe over A and B, on a chemistry's true components when `electrolytes`, with the polymer
// segments `segments` and the polymers `polymers`.
std::unique_ptr<kt::Built> Pipe(const kt::Settings& values, bool electrolytes = false, const Names& segments = {},
                                const Names& polymers = {}) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP3", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (electrolytes) {
        b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("C1\""));
    }
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    if (!polymers.empty()) b->fs.SetComponentListOption("Default", "POLYMER", ZQValue::StringSetOf(polymers));
    b->Run(values);
    kt::pipe::DistinctValues(*b);
    return b;
}

// Each model's ties, its member first, from the equation of its first tie on; the electrolyte
// outlet flash through its mixture composition, both electrolyte models with their generation rates.
TEST(PipeCdp3Links, EachPropertyModelIsTiedToItsEndOfThePipe) {
    const struct {
        const char* phases;
        bool electrolytes;
        const char* model;
        int first;
        const char* pairs;
    } cases[] = {
        {"Vapor-Only", false, "PVAPI(1)", 1, "T=T_IN P=P_IN Z(A)=Z_IN(A) RHOV=RHOV_IN MWV=MWV"},
        {"Vapor-Only", false, "PVAPO(1)", 6, "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) HV=H_OUT RHOV=RHOV_OUT"},
        {"Liquid-Only", false, "PLIQI(1)", 11, "T=T_IN P=P_IN Z(A)=Z_IN(A) RHOL=RHOL_IN MWL=MWL"},
        {"Liquid-Only", true, "PELIQI(1)", 16, "T=T_IN P=P_IN Z(A)=Z_IN(A) RHOL=RHOL_IN MWL=MWL"},
        {"Liquid-Only", false, "PLIQO(1)", 21, "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) HL=H_OUT RHOL=RHOL_OUT"},
        {"Liquid-Only", true, "PELIQO(1)", 26, "T=T_OUT P=P_OUT X(A)=Z_OUT(A) HL=H_OUT RHOL=RHOL_OUT GEN(A)=GEN(A)"},
        {"Liquid-FreeWater", false, "PLIQWI(1)", 32,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X1(A)=X1_IN(A) X2(A)=X2_IN(A) LF1=LF1_IN LF2=LF2_IN HL1=HL1_IN HL2=HL2_IN RHOL1=RHOL1_IN "
         "RHOL2=RHOL2_IN MWL1=MWL1 MWL2=MWL2"},
        {"Liquid-FreeWater", false, "PLIQWO(1)", 45,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X1(A)=X1_OUT(A) X2(A)=X2_OUT(A) LF1=LF1_OUT LF2=LF2_OUT H=H_OUT HL1=HL1_OUT HL2=HL2_OUT "
         "RHOL1=RHOL1_OUT RHOL2=RHOL2_OUT MWL1=MWL1_OUT MWL2=MWL2_OUT"},
        {"Vapor-Liquid", false, "PFLASH2I(1)", 59,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X(A)=X_IN(A) Y(A)=Y_IN(A) LF=LF_IN VF=VF_IN HL=HL_IN HV=HV_IN RHOL=RHOL_IN RHOV=RHOV_IN MWL=MWL "
         "MWV=MWV"},
        {"Vapor-Liquid", true, "PEFLASH2I(1)", 72,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X(A)=X_IN(A) Y(A)=Y_IN(A) LF=LF_IN VF=VF_IN HL=HL_IN HV=HV_IN RHOL=RHOL_IN RHOV=RHOV_IN MWL=MWL "
         "MWV=MWV"},
        {"Vapor-Liquid", false, "PFLASH2O(1)", 85,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X(A)=X_OUT(A) Y(A)=Y_OUT(A) LF=LF_OUT VF=VF_OUT H=H_OUT HL=HL_OUT HV=HV_OUT RHOL=RHOL_OUT "
         "RHOV=RHOV_OUT MWL=MWL_OUT MWV=MWV_OUT"},
        {"Vapor-Liquid", true, "PEFLASH2O(1)", 99,
         "T=T_OUT P=P_OUT ZT(A)=Z_OUT(A) X(A)=X_OUT(A) Y(A)=Y_OUT(A) LF=LF_OUT VF=VF_OUT H=H_OUT HL=HL_OUT HV=HV_OUT RHOL=RHOL_OUT "
         "RHOV=RHOV_OUT MWL=MWL_OUT MWV=MWV_OUT GEN(A)=GEN(A)"},
        {"Vapor-Liquid-FreeWater", false, "PFLASH2WI(1)", 114,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X1(A)=X1_IN(A) X2(A)=X2_IN(A) Y(A)=Y_IN(A) LF1=LF1_IN LF2=LF2_IN VF=VF_IN HL1=HL1_IN HL2=HL2_IN "
         "HV=HV_IN RHOL1=RHOL1_IN RHOL2=RHOL2_IN RHOV=RHOV_IN MWV=MWV MWL1=MWL1 MWL2=MWL2"},
        {"Vapor-Liquid-FreeWater", false, "PFLASH2WO(1)", 132,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X1(A)=X1_OUT(A) X2(A)=X2_OUT(A) Y(A)=Y_OUT(A) LF1=LF1_OUT LF2=LF2_OUT VF=VF_OUT H=H_OUT "
         "HL1=HL1_OUT HL2=HL2_OUT HV=HV_OUT RHOL1=RHOL1_OUT RHOL2=RHOL2_OUT RHOV=RHOV_OUT MWV=MWV_OUT MWL1=MWL1_OUT MWL2=MWL2_OUT"},
        {"Vapor-Liquid-Liquid", false, "PFLASH3I(1)", 151,
         "T=T_IN P=P_IN Z(A)=Z_IN(A) X1(A)=X1_IN(A) X2(A)=X2_IN(A) Y(A)=Y_IN(A) LF1=LF1_IN LF2=LF2_IN VF=VF_IN HL1=HL1_IN HL2=HL2_IN "
         "HV=HV_IN RHOL1=RHOL1_IN RHOL2=RHOL2_IN RHOV=RHOV_IN MWV=MWV MWL1=MWL1 MWL2=MWL2"},
        {"Vapor-Liquid-Liquid", false, "PFLASH3O(1)", 169,
         "T=T_OUT P=P_OUT Z(A)=Z_OUT(A) X1(A)=X1_OUT(A) X2(A)=X2_OUT(A) Y(A)=Y_OUT(A) LF1=LF1_OUT LF2=LF2_OUT VF=VF_OUT H=H_OUT "
         "HL1=HL1_OUT HL2=HL2_OUT HV=HV_OUT RHOL1=RHOL1_OUT RHOL2=RHOL2_OUT RHOV=RHOV_OUT MWV=MWV_OUT MWL1=MWL1_OUT MWL2=MWL2_OUT"},
    };
    for (const auto& c : cases) {
        auto b = Pipe({{"VALIDPHASES", c.phases}}, c.electrolytes);
        {
            SCOPED_TRACE(std::string(c.phases) + " " + c.model);
            kt::ExpectLinks(*b, ModelTies(c.model, c.first, c.pairs));
        }
    }
}

// "PCALC"(1) at the inlet and "PCALC"(2) at the outlet, the velocities and Reynolds numbers as
// magnitudes: with one phase both phases of an element take the end's mixture density and the
// inlet's molar weight, otherwise each phase its own.
TEST(PipeCdp3Links, ThePressureDropElementsAreTiedToTheirEnds) {
    const std::vector<Link> both = {{"EQL_Eqn340", 0, "PCALC(1).P_OUT", "P_IN"},        {"EQL_Eqn341", 0, "PCALC(1).VEL", "VEL_IN_ABS"},
                                    {"EQL_Eqn346", 0, "PCALC(1).VISL", "VISL_IN"},      {"EQL_Eqn351", 0, "PCALC(1).VISG", "VISG_IN"},
                                    {"EQL_Eqn352", 0, "PCALC(1).SIGMA1", "SIGMA1_IN"},  {"EQL_Eqn353", 0, "PCALC(1).REYNO", "REYNO_IN_ABS"},
                                    {"EQL_Eqn354", 0, "PCALC(1).FTP", "FTP_IN"},        {"EQL_Eqn355", 0, "PCALC(1).LFVOL", "LFVOL_IN"},
                                    {"EQL_Eqn356", 0, "PCALC(1).DP_FR", "DP_FR_IN"},    {"EQL_Eqn357", 0, "PCALC(1).DP_ELV", "DP_ELV_IN"},
                                    {"EQL_Eqn358", 0, "PCALC(1).DP_ACC", "DP_ACC_IN"},  {"EQL_Eqn359", 0, "PCALC(2).P_OUT", "P_OUT"},
                                    {"EQL_Eqn360", 0, "PCALC(2).VEL", "VEL_ABS"},       {"EQL_Eqn365", 0, "PCALC(2).VISL", "VISL"},
                                    {"EQL_Eqn370", 0, "PCALC(2).VISG", "VISG"},         {"EQL_Eqn371", 0, "PCALC(2).SIGMA1", "SIGMA1"},
                                    {"EQL_Eqn372", 0, "PCALC(2).REYNO", "REYNO_ABS"},   {"EQL_Eqn373", 0, "PCALC(2).FTP", "FTP"},
                                    {"EQL_Eqn374", 0, "PCALC(2).LFVOL", "LFVOL"},       {"EQL_Eqn375", 0, "PCALC(2).DP_FR", "DP_FR_OUT"},
                                    {"EQL_Eqn376", 0, "PCALC(2).DP_ELV", "DP_ELV_OUT"}, {"EQL_Eqn377", 0, "PCALC(2).DP_ACC", "DP_ACC_OUT"}};
    const struct {
        const char* phases;
        std::vector<Link> links;
    } cases[] = {
        {"Vapor-Only",
         {{"EQL_Eqn342", 0, "PCALC(1).MWL", "MW"},
          {"EQL_Eqn343", 0, "PCALC(1).RHOL", "RHO_IN"},
          {"EQL_Eqn347", 0, "PCALC(1).MWV", "MW"},
          {"EQL_Eqn348", 0, "PCALC(1).RHOV", "RHO_IN"},
          {"EQL_Eqn361", 0, "PCALC(2).MWL", "MW"},
          {"EQL_Eqn362", 0, "PCALC(2).RHOL", "RHO_OUT"},
          {"EQL_Eqn366", 0, "PCALC(2).MWV", "MW"},
          {"EQL_Eqn367", 0, "PCALC(2).RHOV", "RHO_OUT"}}},
        {"Liquid-FreeWater", {}},
        {"Vapor-Liquid",
         {{"EQL_Eqn344", 0, "PCALC(1).MWL", "MWL"},
          {"EQL_Eqn345", 0, "PCALC(1).RHOL", "RHOL_IN"},
          {"EQL_Eqn349", 0, "PCALC(1).MWV", "MWV"},
          {"EQL_Eqn350", 0, "PCALC(1).RHOV", "RHOV_IN"},
          {"EQL_Eqn363", 0, "PCALC(2).MWL", "MWL_OUT"},
          {"EQL_Eqn364", 0, "PCALC(2).RHOL", "RHOL_OUT"},
          {"EQL_Eqn368", 0, "PCALC(2).MWV", "MWV_OUT"},
          {"EQL_Eqn369", 0, "PCALC(2).RHOV", "RHOV_OUT"}}},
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
TEST(PipeCdp3Links, ThePolymerAttributesOfTheChosenModelsAreTied) {
    kt::pipe::ExpectPolymerAttributeTies(
        [](const kt::Settings& values) {
            return Pipe(values, false, {"S1", "S2"}, {"B"});
        },
        {451, 457, 463, 469, 475});
}

// The polymer liquid's calls read each end's temperature, pressure, composition (the mixture's in a
// liquid pipe, the liquid's otherwise) and polymer attributes in argument order, the non-polymer
// liquid's surface tension its composition with the polymer left out, the pure polymer's density
// the pure polymer's composition; the stand-in laws leave the pressure out, so only its place shows
// it.
TEST(PipeCdp3Links, ThePolymerLiquidsCallsReadTheirEndsValuesInOrder) {
    using kt::pipe::AtEnd;
    const struct {
        const char* phases;
        const char* output;
        std::vector<std::string> inputs;
    } cases[] = {
        {"Liquid-Only", "EQL_Eqn419[1]", AtEnd("_IN", "Z_IN", true)},  {"Liquid-Only", "EQL_Eqn420[1]", AtEnd("_OUT", "Z_OUT", true)},
        {"Liquid-Only", "EQL_Eqn421[1]", AtEnd("_IN", "X_NP_IN")},     {"Liquid-Only", "EQL_Eqn422[1]", AtEnd("_IN", "X_P_", true)},
        {"Liquid-Only", "EQL_Eqn428[1]", AtEnd("_OUT", "X_NP_OUT")},   {"Liquid-Only", "EQL_Eqn429[1]", AtEnd("_OUT", "X_P_", true)},
        {"Vapor-Liquid", "EQL_Eqn435[1]", AtEnd("_IN", "X_IN", true)}, {"Vapor-Liquid", "EQL_Eqn436[1]", AtEnd("_OUT", "X_OUT", true)},
        {"Vapor-Liquid", "EQL_Eqn437[1]", AtEnd("_IN", "X_NP_IN")},    {"Vapor-Liquid", "EQL_Eqn438[1]", AtEnd("_IN", "X_P_", true)},
        {"Vapor-Liquid", "EQL_Eqn444[1]", AtEnd("_OUT", "X_NP_OUT")},  {"Vapor-Liquid", "EQL_Eqn445[1]", AtEnd("_OUT", "X_P_", true)},
    };
    for (const auto& c : cases) {
        auto b = Pipe({{"VALIDPHASES", c.phases}, {"POLYMERPROP", "Yes"}}, false, {"S1", "S2"}, {"B"});
        EXPECT_EQ(kt::pipe::CallInputs(*b, c.output), c.inputs) << c.phases << " " << c.output;
    }
}

}  // namespace pipe_cdp3_links_test
