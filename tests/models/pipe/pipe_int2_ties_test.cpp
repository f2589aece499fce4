// The second distributed pipe's ties to its points' property models, for each phase set: each member
// of the model of point 0 and of point 2, moved a step, moves its own tie by that step and nothing
// else of the pipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/pipe/pipe_int2_fixture.h"
#include "support/moves.h"

namespace pipe_int2_ties_test {

const kt::Names kComponents = {"A", "B", "C"};

TEST(PipeInt2Ties, EachPhaseSetsPropertyModels) {
    using Members = std::vector<std::pair<std::string, int>>;
    const struct {
        const char* phases;
        const char* model;  // the array of the points' models
        Members members;
    } cases[] = {
        {"Vapor-Only", "PVAP_", {{"T", 194}, {"P", 195}, {"HV", 196}, {"RHOV", 197}, {"MWV", 198}, {"Z", 199}}},
        {"Liquid-Only", "PLIQ_", {{"T", 200}, {"P", 201}, {"HL", 202}, {"RHOL", 203}, {"MWL", 204}, {"Z", 205}}},
        {"Liquid-FreeWater",
         "PLIQW_",
         {{"T", 206},
          {"P", 207},
          {"HL1", 208},
          {"HL2", 209},
          {"H", 210},
          {"LF1", 211},
          {"LF2", 212},
          {"RHOL1", 213},
          {"RHOL2", 214},
          {"MWL1", 215},
          {"MWL2", 216},
          {"Z", 217},
          {"X1", 218},
          {"X2", 219}}},
        {"Vapor-Liquid",
         "PFLASH2_",
         {{"T", 220},
          {"P", 221},
          {"LF", 222},
          {"VF", 223},
          {"H", 224},
          {"HL", 225},
          {"HV", 226},
          {"RHOL", 227},
          {"RHOV", 228},
          {"MWL", 229},
          {"MWV", 230},
          {"Z", 231},
          {"X", 232},
          {"Y", 233}}},
        {"Vapor-Liquid-Liquid",
         "PFLASH3_",
         {{"T", 234},
          {"P", 235},
          {"LF1", 236},
          {"LF2", 237},
          {"VF", 238},
          {"H", 239},
          {"HL1", 240},
          {"HL2", 241},
          {"HV", 242},
          {"RHOL1", 243},
          {"RHOL2", 244},
          {"RHOV", 245},
          {"MWL1", 246},
          {"MWL2", 247},
          {"MWV", 248},
          {"Z", 249},
          {"X1", 250},
          {"X2", 251},
          {"Y", 252}}},
        {"Vapor-Liquid-FreeWater",
         "PFLASH2W_",
         {{"T", 253},
          {"P", 254},
          {"LF1", 255},
          {"LF2", 256},
          {"VF", 257},
          {"H", 258},
          {"HL1", 259},
          {"HL2", 260},
          {"HV", 261},
          {"RHOL1", 262},
          {"RHOL2", 263},
          {"RHOV", 264},
          {"MWL1", 265},
          {"MWL2", 266},
          {"MWV", 267},
          {"Z", 268},
          {"X1", 269},
          {"X2", 270},
          {"Y", 271}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = kt::pipe_int2::Pipe({{"VALIDPHASES", c.phases}});
        for (int at : {0, 2})
            kt::ExpectEachTieMovesAlone(*b,
                                        kt::MemberTies(std::string(c.model) + "(" + std::to_string(at) + ")", c.members, at, kComponents));
    }
}

// With polymer properties (polymers A and B, segments S1 and S2): each point's polymer attributes
// handed to its property model, the zeroth moment, each segment's flow and the second moment.
TEST(PipeInt2Ties, EachPhaseSetsPolymerAttributes) {
    const struct {
        const char* phases;
        const char* model;
        int first;  // the zeroth moment's tie; the segments' and the second moment's follow
    } cases[] = {{"Liquid-Only", "PLIQ_", 381},
                 {"Liquid-FreeWater", "PLIQW_", 384},
                 {"Vapor-Liquid", "PFLASH2_", 387},
                 {"Vapor-Liquid-FreeWater", "PFLASH2W_", 390},
                 {"Vapor-Liquid-Liquid", "PFLASH3_", 393}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = kt::pipe_int2::Pipe({{"VALIDPHASES", c.phases}, {"POLYMERPROP", "Yes"}}, 4, kComponents, {"A", "B"}, {"S1", "S2"});
        for (int at : {0, 2}) {
            const std::string model = std::string(c.model) + "(" + std::to_string(at) + ").";
            auto name = [&](int k, int nth) { return "EQL_Eqn" + std::to_string(c.first + k) + "#" + std::to_string(nth); };
            kt::ExpectEachTieMovesAlone(*b, {{model + "ZMOM", name(0, at)},
                                             {model + "SFLOW(S1)", name(1, 2 * at)},
                                             {model + "SFLOW(S2)", name(1, 2 * at + 1)},
                                             {model + "SMOM", name(2, at)}});
        }
    }
}

}  // namespace pipe_int2_ties_test
