// The suspension PVC reactor's charge in parts per hundred of monomer where no monomer is charged:
// the reactor's own EPS, 1e-10, is then the whole divisor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/pvc_reactor.h"
#include "support/residual_cases.h"

namespace pvc_floors_test {

using kt::Names;
using kt::Settings;

// The reactor over vinyl chloride, water, an initiator and the polymer, as the reactor's tests build
// it: the attributes "ZMOM", "SFLOW" and "SMOM", the polymer PVC of the segment SEGVCM.
std::unique_ptr<kt::Built> Reactor(const Settings& values) {
    const Names components = {"VCM", "W", "INI", "PVC"};
    auto b = std::make_unique<kt::Built>("PVC", components);
    b->fs.SetComponentListOption("Default", "POLY-ATT", EQL_StrSetValue("ZMOM\"SFLOW\"SMOM\""));
    b->fs.SetComponentListOption("Default", "SEGMENTS", EQL_StrSetValue("SEGVCM\""));
    b->fs.SetComponentListOption("Default", "POLYMER", EQL_StrSetValue("PVC\""));
    for (const auto& [name, list] : kt::PvcReactorLists(components)) b->fs.SetComponents(list, name);
    b->Connect("IN_J", {"J1"}).Connect("OUT_J", {"J2"});
    b->Run(kt::WithMonomerSegments(kt::PvcKinetics(kt::With({{"INITIATOR(1)", "INI"}}, values))));
    return b;
}

// 0.5 kg of initiator over no monomer: 100 0.5 / 1e-10.
TEST(PvcFloors, ChargeOverNoMonomer) {
    kt::ExpectResiduals(
        Reactor,
        {
            {"no monomer charged", {{"PHM(INI)", "2"}, {"MMC(INI)", "0.5"}, {"MMC(VCM)", "0"}}, "EQL_Eqn76", 2 - 50 / 1e-10},
        },
        1e-12);
}

}  // namespace pvc_floors_test
