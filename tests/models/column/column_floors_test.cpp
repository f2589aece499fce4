// The column's floors and small constants at points near them, where moving the constant or dropping
// its guard moves the residual: the flooding correlations' flow parameter, logarithm and friction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace column_floors_test {

using kt::Settings;
using kt::With;

constexpr double kEps = 1e-5;  // the flowsheet's EPS

auto Built(const char* type, const Settings& options) {
    return [type, options](const Settings& values) { return kt::Make(type, With(options, values)); };
}

// Eckert's flow parameter divides by the vapour flow held at 1e-07 kg/hr: no vapour and a liquid of
// 2e-07 give 2 (1 / 4)^0.5. Kister-Gill's orifice relation P_DROP_FLOOD RHOV_IN =
// FV_IN_FLOOD (FV_IN_FLOOD + EPS) C0. Leva's dry friction reads the flood velocity times itself held
// at 1e-05: 5e-06 m/s against a coefficient of 1e6 over 10 kg/m3.
TEST(ColumnFloors, PackingFloodingNearItsFloors) {
    kt::ExpectResiduals(Built("PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}}),
                        {
                            {"no vapour",
                             {{"FMV_IN", "0"}, {"FML", "2e-07"}, {"RHOMV_IN", "1"}, {"RHOML", "4"}, {"FLOW_PARAM", "0.3"}},
                             "EQL_Eqn8",
                             0.3 - 2e-07 / 1e-07 * 0.5},
                        },
                        1e-12);
    kt::ExpectResiduals(
        Built("PACK_FLOOD", {{"FLOOD_CALC_METH", "Kister-Gill"}}),
        {
            {"orifice relation",
             {{"PRESSFLOW", "KS"}, {"P_DROP_FLOOD", "0.5"}, {"RHOV_IN", "2"}, {"FV_IN_FLOOD", "3"}, {"C0", "0.1"}},
             "EQL_Eqn17",
             1 - 3 * (3 + kEps) * 0.1},
            {"Leva near the floor",
             {{"PRESSFLOW", "Leva"}, {"P_DROP_FLOOD", "0"}, {"HT", "1"}, {"UGFLOOD", "5e-06"}, {"C2LEVA", "1e6"}, {"RHOMV_IN", "10"}},
             "EQL_Eqn18",
             -0.6719691166759927 * (1e6 * 10 * (5e-06 * 1e-05))},
        },
        1e-12);
}

// Fair's chart: the logarithm of the flow parameter held at 1e-30, (AUX1 - C2) / C1 = (1 - 0.5) / 2.
TEST(ColumnFloors, TrayFloodingLogarithmOfNoLiquid) {
    kt::ExpectResiduals(
        Built("TRAY_FLOOD", {{"FLOOD_CALC_METH", "Fair"}}),
        {
            {"no flow parameter", {{"FLOW_PARAM", "0"}, {"AUX1", "1"}, {"C2", "0.5"}, {"C1", "2"}}, "EQL_Eqn6", std::log(1e-30) - 0.25},
        },
        1e-12);
}

std::unique_ptr<kt::Built> Stage(const Settings& values) { return kt::Make("STAGE", values, kt::Ports{{"FON", {"F1"}}}); }

// Below version 12 the vapour's orifice law P_DIFFVP RHOVIN = FV_INP (FV_INP + EPS) C0 on an inner
// stage.
TEST(ColumnFloors, StageOlderOrificeLaw) {
    kt::ExpectResiduals(Stage,
                        {
                            {"orifice law, older form",
                             {{"STAGENUMBER", "2"},
                              {"NSTAGE", "5"},
                              {"LATESTVERSION", "11"},
                              {"P_DIFFVP", "0.01"},
                              {"RHOVIN", "0.04"},
                              {"FV_INP", "2"},
                              {"C0", "1"}},
                             "EQL_Eqn249",
                             0.01 * 0.04 - 2 * (2 + kEps) * 1},
                        },
                        1e-12);
}

// The first liquid's share 1 + (-1 + LF2 / (1e-10 + LF1 + LF2)) with both liquids at 1e-10, where
// the offset is a third of the divisor: 0.25 - 2 / 3 in each form, the stage's holdup and its
// three-phase feed, the condenser stage's subcooled, equilibrium and mixed liquid and its free-water
// feed.
TEST(ColumnFloors, LiquidSharesAtAlmostNoLiquid) {
    const double share = 0.25 + (-1.0 + 1e-10 / (1e-10 + 2e-10));
    kt::ExpectResiduals(Stage,
                        {
                            {"three-phase feed on the stage",
                             {{"ONS", "{F1}"},
                              {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                              {"BETAON(F1)", "0.25"},
                              {"PFLASH3ON(1,F1).LF1", "1e-10"},
                              {"PFLASH3ON(1,F1).LF2", "1e-10"}},
                             "EQL_Eqn573",
                             share},
                            {"stage holdup",
                             {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETA", "0.25"}, {"LF1", "1e-10"}, {"LF2", "1e-10"}},
                             "EQL_Eqn122",
                             share},
                        },
                        1e-12);
    const Settings freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    kt::ExpectResiduals(
        [](const Settings& values) {
            return kt::Make("CONDENSERZUK", values, kt::Ports{{"FON", {"F1", "F2"}}});
        },
        {
            {"subcooled liquid", With(freeWater, {{"SUBCOOLED", "Yes"}, {"BETA_SUB", "0.25"}, {"LF1_SUB", "1e-10"}, {"LF2_SUB", "1e-10"}}),
             "EQL_Eqn76", share},
            {"equilibrium liquid",
             With(freeWater, {{"THERMALEFFTYPE", "Vapor"}, {"BETA", "0.25"}, {"LF1_EQ", "1e-10"}, {"LF2_EQ", "1e-10"}}), "EQL_Eqn82",
             share},
            {"mixed liquid", With(freeWater, {{"BETA", "0.25"}, {"LF1", "1e-10"}, {"LF2", "1e-10"}}), "EQL_Eqn81", share},
            {"free-water feed",
             With(freeWater, {{"ONS", "{F1}"},
                              {"ONSVAP", "{F2}"},
                              {"BETAON(F1)", "0.25"},
                              {"PFLASH2WON(1,F1).LF1", "1e-10"},
                              {"PFLASH2WON(1,F1).LF2", "1e-10"}}),
             "EQL_Eqn151", share},
        },
        1e-12);
}

}  // namespace column_floors_test
