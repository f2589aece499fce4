// The multistage-compressor cooler's calculated drop for a liquid, which a holder may still choose
// by widening the valid phases: C0 RHOL MWL FVOL_OUT (FVOL_OUT + EPS).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace pump_floors_test {

using kt::Settings;

constexpr double kEps = 1e-5;  // the flowsheet's EPS

std::unique_ptr<kt::Built> Cooler(const Settings& values) { return kt::Make("BRAXOLCOOLER", values, kt::Ports{{"OUT_P", {"S1"}}}); }

TEST(PumpFloors, CoolerLiquidDropCarriesEps) {
    kt::ExpectResiduals(Cooler,
                        {
                            {"liquid",
                             {{"VALIDPHASES.VALID", "{Liquid-Only,Vapor-Only}"},
                              {"VALIDPHASES", "Liquid-Only"},
                              {"PRESOPT", "Calculated"},
                              {"PDROP", "0.1"},
                              {"C0", "0.003"},
                              {"RHOL", "40"},
                              {"MWL", "30"},
                              {"FVOL_OUT", "0.4"}},
                             "EQL_Eqn102",
                             0.1 - 0.003 * 40 * (30 * 0.4 * (0.4 + kEps))},
                        },
                        1e-12);
}

}  // namespace pump_floors_test
