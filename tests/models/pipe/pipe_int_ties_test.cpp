// The distributed pipe's ties to its property models and its pressure-drop elements, for each phase
// set: each member of the inlet point's model, of point 1's model and of the elements at points 0
// and 1, moved a step, moves its own tie by that step and nothing else of the pipe; the pipe's
// quantity it is tied to (the inlet's, or that of the point's own place in the profile), moved a
// step, moves the tie back by the step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/moves.h"

namespace pipe_int_ties_test {

using Tied = kt::MemberTie;

// Builds a pipe that differs from test to test by its phase set alone. The other settings fix the
// names used below: with "NPTS" 3 the tests reach the outlet at place 3, as in "P_(3)" and
// "PCALC_(3)", and the components A and B are the ones ModelQuantities writes in place of "%".
// Change the points or the components here and those paths must change with them.
std::unique_ptr<kt::Built> Pipe(const char* phases) {
    return kt::Make("PIPE_INT", {{"VALIDPHASES", phases}, {"HTOPT", "Adiabatic"}, {"NPTS", "3"}},
                    kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, {"A", "B"});
}

// The elements of point 0 and of point 1 (and the outlet point's pressure): the outlet pressure and
// velocity, the six phase values in the order the phase set passes them (its ties numbered from
// `first` at point 0, from `point` at point 1), then the surface tension, Reynolds number, friction
// factor, liquid volume fraction and the three drops.
using Order = std::vector<std::string>;
// The position in the list decides the equation number, so the order carries meaning: with `first`
// 219, "MWL" is expected in EQL_Eqn219, "VISL" in 221 and "MWV" in 222. The liquid pipe uses this
// order; the vapour and vapour-liquid pipes use the one below, with the two triples exchanged.
const Order kLiquidFirst = {"MWL", "RHOL", "VISL", "MWV", "RHOV", "VISG"};
const Order kVapourFirst = {"MWV", "RHOV", "VISG", "MWL", "RHOL", "VISL"};

// Pairs each element member with its tie. The numbers common to the phase sets are written in; the
// six phase values sit in a block that depends on the set. At point 0 the blocks start at 219, 225
// and 231, filling the gap between 218 and 237; at point 1 they start at 247, 253 and 259, between
// 246 and 265. A wrong start would therefore name ties of another phase set.
std::vector<Tied> Elements(const Order& phase, int first, int point) {
    const char* common[] = {"SIGMA1", "REYNO", "FTP", "LFVOL", "DP_FRIC_C", "DP_ELV", "DP_ACC"};
    std::vector<Tied> out = {{"PCALC_(0).P_OUT", "EQL_Eqn217#0"}, {"PCALC_(0).VEL", "EQL_Eqn218#0"}};
    for (int k = 0; k < 6; ++k) out.push_back({"PCALC_(0)." + phase[k], "EQL_Eqn" + std::to_string(first + k) + "#0"});
    // Seven consecutive ties, from "SIGMA1" in EQL_Eqn237 to "DP_ACC" in EQL_Eqn243.
    // ElementQuantities keeps its own list of seven in the same order; the two must be changed
    // together, or a member and its quantity would be checked against different equations.
    for (int k = 0; k < 7; ++k) out.push_back({std::string("PCALC_(0).") + common[k], "EQL_Eqn" + std::to_string(237 + k) + "#0"});
    out.push_back({"PCALC_(1).P_OUT", "EQL_Eqn244#0"});
    // The velocity of point 1 is 246 and not 245, because 245 belongs to the outlet element's
    // pressure, added at the end of the list.
    out.push_back({"PCALC_(1).VEL", "EQL_Eqn246#0"});
    for (int k = 0; k < 6; ++k) out.push_back({"PCALC_(1)." + phase[k], "EQL_Eqn" + std::to_string(point + k) + "#0"});
    for (int k = 0; k < 7; ++k) out.push_back({std::string("PCALC_(1).") + common[k], "EQL_Eqn" + std::to_string(265 + k) + "#0"});
    out.push_back({"PCALC_(3).P_OUT", "EQL_Eqn245#0"});
    return out;
}

// The pipe's quantity each tie reads, by tie ("EQL_Eqn3#1"): moved a step, the tie moves back by it.
using Quantities = std::vector<std::pair<std::string, std::string>>;
// A tie's residual is the member less the pipe's quantity, so raising the quantity by `step` must
// lower the residual by `step`. One named tie is looked at for each entry, which lets a quantity
// that feeds two ties appear twice, once with each. Other ties that the quantity moves go
// unnoticed here.
void ExpectEachQuantityMovesItsTie(kt::Built& b, const Quantities& ties, double step = 0.125) {
    for (const auto& [tie, quantity] : ties) {
        SCOPED_TRACE(quantity);
        // Splits "EQL_Eqn138#1" into the name "EQL_Eqn138" and the index 1, which picks among
        // equations of the same name, one for each component. The "#" is required: without it the
        // whole text would go to std::stoi, which throws on a name that starts with letters.
        const std::string name = tie.substr(0, tie.find('#'));
        const int nth = std::stoi(tie.substr(tie.find('#') + 1));
        // Both readings come before the change: the residual as the base of the comparison, the
        // value so that it can be put back.
        const double before = b.ResidualOf(name, nth);
        const double was = kt::Read(b, quantity);
        b.Set(quantity, kt::Num(was + step));
        // This is an EXPECT and not an ASSERT, so a tie that fails still lets the next line
        // restore its quantity, and the rest of the list is checked from the same starting point.
        // The default step of 0.125 is a power of two, which keeps rounding small against the 1e-9
        // tolerance.
        EXPECT_NEAR(b.ResidualOf(name, nth), before - step, 1e-9) << tie;
        // Without this the steps would add up in quantities listed more than once, and later
        // checks on the same pipe would start from a moved point.
        b.Set(quantity, kt::Num(was));
    }
}

// A property model's ties numbered from `first` in the order of `quantities` (the pipe's, each a
// path with "@" for the point and, for one per component, "%" for the component), the model at
// `point`.
Quantities ModelQuantities(int first, int point, const std::vector<std::string>& quantities) {
    Quantities out;
    for (size_t k = 0; k < quantities.size(); ++k) {
        std::string q = quantities[k];
        // Replaces the first "@" and no later one. It comes before the search for "%", so that the
        // position found there is still right if the point's number has more than one digit.
        if (const auto at = q.find('@'); at != std::string::npos) q.replace(at, 1, std::to_string(point));
        const std::string name = "EQL_Eqn" + std::to_string(first + static_cast<int>(k)) + "#";
        if (const auto c = q.find('%'); c != std::string::npos) {
            int n = 0;
            // The component is put into a copy of `q`, which keeps its "%" for the next component.
            // The index runs with the component order, A as 0 and B as 1, matching the order in
            // which Pipe passes them.
            for (const char* component : {"A", "B"}) out.push_back({name + std::to_string(n++), std::string(q).replace(c, 1, component)});
        } else {
            out.push_back({name + "0", q});
        }
    }
    return out;
}

// The elements' quantities at points 0 and 1, as Elements lists their ties: the six phase values
// `phase` of the pipe (their profiles' names, "@" for the point).
Quantities ElementQuantities(const std::vector<std::string>& phase, int first, int point) {
    const char* common[] = {"SIGMA1_", "REYNO_", "FTP_", "LFVOL_", "DP_FR_", "DP_ELV_", "DP_ACC_"};
    // An element's outlet pressure is the pressure of the next point, while its velocity is that
    // of its own: the element at 0 is tied to "P_(1)" and "VEL_(0)", the one at 1 to "P_(2)" and
    // "VEL_(1)".
    Quantities out = {{"EQL_Eqn217#0", "P_(1)"}, {"EQL_Eqn218#0", "VEL_(0)"}};
    for (int k = 0; k < 6; ++k) out.push_back({"EQL_Eqn" + std::to_string(first + k) + "#0", phase[k] + "(0)"});
    for (int k = 0; k < 7; ++k) out.push_back({"EQL_Eqn" + std::to_string(237 + k) + "#0", std::string(common[k]) + "(0)"});
    out.push_back({"EQL_Eqn244#0", "P_(2)"});
    out.push_back({"EQL_Eqn246#0", "VEL_(1)"});
    for (int k = 0; k < 6; ++k) out.push_back({"EQL_Eqn" + std::to_string(point + k) + "#0", phase[k] + "(1)"});
    for (int k = 0; k < 7; ++k) out.push_back({"EQL_Eqn" + std::to_string(265 + k) + "#0", std::string(common[k]) + "(1)"});
    // The last point has no next one, so its element's outlet pressure is tied to the pressure at
    // its own place, 3.
    out.push_back({"EQL_Eqn245#0", "P_(3)"});
    return out;
}

// The models' ties for this set are 1 to 6 at the inlet and 136 to 141 at point 1. The members are
// checked first and the pipe's quantities after, with the same starting numbers in both halves.
TEST(PipeIntTies, AVapourPipesModelsAndElements) {
    auto b = Pipe("Vapor-Only");
    kt::ExpectEachTieMovesAlone(*b, kt::MemberTies("PVAPI(1)", {{"T", 1}, {"P", 2}, {"Z", 3}, {"HV", 4}, {"RHOV", 5}, {"MWV", 6}}));
    kt::ExpectEachTieMovesAlone(*b,
                                kt::MemberTies("PVAP_(1)", {{"T", 136}, {"P", 137}, {"Z", 138}, {"HV", 139}, {"RHOV", 140}, {"MWV", 141}}));
    // A vapour pipe passes its vapour as the element's liquid too.
    kt::ExpectEachTieMovesAlone(*b, Elements(kVapourFirst, 225, 253));
    // The inlet takes its pressure and composition from the port but its temperature from the
    // profile at place 0. The model's "HV" is tied to the pipe's single enthalpy "H_", as there is
    // one phase.
    ExpectEachQuantityMovesItsTie(*b, ModelQuantities(1, 0, {"T_(0)", "IN_F.P", "IN_F.Z(%)", "H_(0)", "RHOV_(0)", "MWV_(0)"}));
    ExpectEachQuantityMovesItsTie(*b, ModelQuantities(136, 1, {"T_(@)", "P_(@)", "Z_(@,%)", "H_(@)", "RHOV_(@)", "MWV_(@)"}));
    // The vapour names stand twice, so "MW_(0)" is moved once against EQL_Eqn225 and once against
    // EQL_Eqn228, the tie of the element's liquid value.
    ExpectEachQuantityMovesItsTie(*b, ElementQuantities({"MW_", "RHOV_", "VISG_", "MW_", "RHOV_", "VISG_"}, 225, 253));
}

// The inlet model has five ties, 7 to 11, and none for an enthalpy; the model at point 1 has six,
// with "HL" as EQL_Eqn145. The two lists therefore cannot share one set of members.
TEST(PipeIntTies, ALiquidPipesModelsAndElements) {
    auto b = Pipe("Liquid-Only");
    // The inlet model reads the port's temperature.
    kt::ExpectEachTieMovesAlone(*b, kt::MemberTies("PLIQI(1)", {{"T", 7}, {"P", 8}, {"Z", 9}, {"RHOL", 10}, {"MWL", 11}}));
    kt::ExpectEachTieMovesAlone(*b,
                                kt::MemberTies("PLIQ_(1)", {{"T", 142}, {"P", 143}, {"Z", 144}, {"HL", 145}, {"RHOL", 146}, {"MWL", 147}}));
    kt::ExpectEachTieMovesAlone(*b, Elements(kLiquidFirst, 219, 247));
    ExpectEachQuantityMovesItsTie(*b, ModelQuantities(7, 0, {"IN_F.T", "IN_F.P", "IN_F.Z(%)", "RHOL_(0)", "MWL_(0)"}));
    ExpectEachQuantityMovesItsTie(*b, ModelQuantities(142, 1, {"T_(@)", "P_(@)", "Z_(@,%)", "H_(@)", "RHOL_(@)", "MWL_(@)"}));
    // The mirror of the vapour pipe: the liquid values are also passed in the vapour places, so
    // "RHOL_(0)" feeds both EQL_Eqn220 and EQL_Eqn223.
    ExpectEachQuantityMovesItsTie(*b, ElementQuantities({"MW_", "RHOL_", "VISL_", "MW_", "RHOL_", "VISL_"}, 219, 247));
}

// Fourteen members take the numbers 12 to 25 at the inlet and 148 to 161 at point 1. Three of them
// are compositions, so the matching quantity lists expand to 17 ties.
TEST(PipeIntTies, AVapourLiquidPipesModelsAndElements) {
    auto b = Pipe("Vapor-Liquid");
    kt::ExpectEachTieMovesAlone(*b, kt::MemberTies("PFLASH2I(1)", {{"T", 12},
                                                                   {"P", 13},
                                                                   {"Z", 14},
                                                                   {"X", 15},
                                                                   {"Y", 16},
                                                                   {"LF", 17},
                                                                   {"VF", 18},
                                                                   {"H", 19},
                                                                   {"HL", 20},
                                                                   {"HV", 21},
                                                                   {"RHOL", 22},
                                                                   {"RHOV", 23},
                                                                   {"MWL", 24},
                                                                   {"MWV", 25}}));
    kt::ExpectEachTieMovesAlone(*b, kt::MemberTies("PFLASH2_(1)", {{"T", 148},
                                                                   {"P", 149},
                                                                   {"Z", 150},
                                                                   {"X", 151},
                                                                   {"Y", 152},
                                                                   {"LF", 153},
                                                                   {"VF", 154},
                                                                   {"H", 155},
                                                                   {"HL", 156},
                                                                   {"HV", 157},
                                                                   {"RHOL", 158},
                                                                   {"RHOV", 159},
                                                                   {"MWL", 160},
                                                                   {"MWV", 161}}));
    // Each phase its own values.
    kt::ExpectEachTieMovesAlone(*b, Elements(kVapourFirst, 231, 259));
    ExpectEachQuantityMovesItsTie(*b, ModelQuantities(12, 0,
                                                      {"T_(0)", "IN_F.P", "Z_IN(%)", "X_IN(%)", "Y_IN(%)", "LF_(0)", "VF_(0)", "H_(0)",
                                                       "HL_(0)", "HV_(0)", "RHOL_(0)", "RHOV_(0)", "MWL_(0)", "MWV_(0)"}));
    ExpectEachQuantityMovesItsTie(*b, ModelQuantities(148, 1,
                                                      {"T_(@)", "P_(@)", "Z_(@,%)", "X_(@,%)", "Y_(@,%)", "LF_(@)", "VF_(@)", "H_(@)",
                                                       "HL_(@)", "HV_(@)", "RHOL_(@)", "RHOV_(@)", "MWL_(@)", "MWV_(@)"}));
    ExpectEachQuantityMovesItsTie(*b, ElementQuantities({"MWV_", "RHOV_", "VISG_", "MWL_", "RHOL_", "VISL_"}, 231, 259));
}

// Nineteen members take the numbers 26 to 44 and 162 to 180; with four compositions the quantity
// lists expand to 23 ties. Unlike the vapour-liquid pipe, the inlet pressure is read from the
// profile, "P_(0)", and not from the port.
TEST(PipeIntTies, AThreePhasePipesModels) {
    auto b = Pipe("Vapor-Liquid-Liquid");
    kt::ExpectEachTieMovesAlone(*b, kt::MemberTies("PFLASH3I(1)", {{"T", 26},
                                                                   {"P", 27},
                                                                   {"Z", 28},
                                                                   {"X1", 29},
                                                                   {"X2", 30},
                                                                   {"Y", 31},
                                                                   {"LF1", 32},
                                                                   {"LF2", 33},
                                                                   {"VF", 34},
                                                                   {"H", 35},
                                                                   {"HL1", 36},
                                                                   {"HL2", 37},
                                                                   {"HV", 38},
                                                                   {"RHOL1", 39},
                                                                   {"RHOL2", 40},
                                                                   {"RHOV", 41},
                                                                   {"MWL1", 42},
                                                                   {"MWL2", 43},
                                                                   {"MWV", 44}}));
    kt::ExpectEachTieMovesAlone(*b, kt::MemberTies("PFLASH3_(1)", {{"T", 162},
                                                                   {"P", 163},
                                                                   {"Z", 164},
                                                                   {"X1", 165},
                                                                   {"X2", 166},
                                                                   {"Y", 167},
                                                                   {"LF1", 168},
                                                                   {"LF2", 169},
                                                                   {"VF", 170},
                                                                   {"H", 171},
                                                                   {"HL1", 172},
                                                                   {"HL2", 173},
                                                                   {"HV", 174},
                                                                   {"RHOL1", 175},
                                                                   {"RHOL2", 176},
                                                                   {"RHOV", 177},
                                                                   {"MWL1", 178},
                                                                   {"MWL2", 179},
                                                                   {"MWV", 180}}));
    ExpectEachQuantityMovesItsTie(
        *b, ModelQuantities(26, 0,
                            {"T_(0)", "P_(0)", "Z_IN(%)", "X1_IN(%)", "X2_IN(%)", "Y_IN(%)", "LF1_(0)", "LF2_(0)", "VF_(0)", "H_(0)",
                             "HL1_(0)", "HL2_(0)", "HV_(0)", "RHOL1_(0)", "RHOL2_(0)", "RHOV_(0)", "MWL1_(0)", "MWL2_(0)", "MWV_(0)"}));
    ExpectEachQuantityMovesItsTie(
        *b, ModelQuantities(162, 1,
                            {"T_(@)", "P_(@)", "Z_(@,%)", "X1_(@,%)", "X2_(@,%)", "Y_(@,%)", "LF1_(@)", "LF2_(@)", "VF_(@)", "H_(@)",
                             "HL1_(@)", "HL2_(@)", "HV_(@)", "RHOL1_(@)", "RHOL2_(@)", "RHOV_(@)", "MWL1_(@)", "MWL2_(@)", "MWV_(@)"}));
    // The elements use the vapour-liquid blocks 231 and 259 again, and their liquid values come
    // from the single "MWL_", "RHOL_" and "VISL_", not from the separate values of the two
    // liquids.
    ExpectEachQuantityMovesItsTie(*b, ElementQuantities({"MWV_", "RHOV_", "VISG_", "MWL_", "RHOL_", "VISL_"}, 231, 259));
}

}  // namespace pipe_int_ties_test
