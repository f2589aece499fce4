// Uses an installed Kestrel51: builds the forward-flow inlet mixer through its exported factory in a
// flowsheet of the installed runtime, at a consistent point of two feeds, and checks that every
// residual is zero and that counting and emission agree. Then finds a routine of a procedure library
// that the runtime opens from beside itself. Prints what failed and exits with 1, or exits with 0.
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "eqxexp/conformance.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/flowsheet.h"
#include "eqxexp/procedure.h"
#include "models/mixing/inletmixerfwd.h"

extern "C" EQL_Type* INLETMIXERFWDFactory();

namespace {

int failures = 0;

void Check(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("FAILED: %s\n", what.c_str());
    ++failures;
}

void Run() {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    fs.RegisterFactory("INLETMIXERFWD", &INLETMIXERFWDFactory);
    EQL_Type& object = fs.Create("INLETMIXERFWD", "B1");
    Check(dynamic_cast<EQL_INLETMIXERFWD*>(&object) != nullptr, "the factory makes an EQL_INLETMIXERFWD");
    fs.Connect("B1.IN_F", "S1");
    fs.Connect("B1.IN_F", "S2");
    fs.SetDims();
    fs.ExecuteAssignments();
    // Feeds of 2 and 3 mixed into 5, with the flow-weighted composition and enthalpy and the lower
    // pressure.
    const std::vector<std::pair<const char*, const char*>> values = {
        {"IN_F(S1).F", "2"},     {"IN_F(S2).F", "3"},      {"IN_F(S1).Z(A)", "0.25"}, {"IN_F(S1).Z(B)", "0.75"},
        {"IN_F(S2).Z(A)", "0.6"}, {"IN_F(S2).Z(B)", "0.4"}, {"IN_F(S1).H", "-10"},     {"IN_F(S2).H", "-20"},
        {"IN_F(S1).P", "5"},     {"IN_F(S2).P", "4"},      {"FIN", "5"},              {"ZIN(A)", "0.46"},
        {"ZIN(B)", "0.54"},      {"HIN", "-16"},           {"PIN", "4"},
    };
    for (const auto& [path, value] : values) fs.SetValue(std::string("B1.") + path, value);
    fs.ExecuteAssignments();
    fs.BuildEquations();

    const auto& model = dynamic_cast<EQL_ModelType&>(object);
    eqx::EquationSet set(model);
    const std::vector<eqx::ResidualValue> residuals = eqx::Residuals(set);
    // Total flow, the composition of each component, enthalpy and pressure.
    Check(residuals.size() == 5, "the mixer has its five balances, got " + std::to_string(residuals.size()) + " equations");
    for (const auto& r : residuals)
        Check(std::fabs(r.value) < 1e-12, "residual of " + set.Equations()[r.equation].name + " is " + std::to_string(r.value));
    for (const std::string& finding : eqx::CheckConformance(model)) Check(false, "conformance: " + finding);

    int compatibility = 0;
    Check(eqx::FindProcedure("Lathe", "ZQ55IF_spdivi", &compatibility) != nullptr,
          "the runtime finds the Lathe procedure library beside itself");
}

}  // namespace

int main() {
    try {
        Run();
    } catch (const std::exception& e) {
        std::printf("FAILED: %s\n", e.what());
        return 1;
    }
    if (failures == 0) std::printf("the installed library builds a consistent mixer\n");
    return failures == 0 ? 0 : 1;
}
