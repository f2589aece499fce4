// Models whose ports or sub-models list other components than the model: each equation that runs
// over the components two or three lists share is built at those components alone, in the order of
// the list the loop starts from, and the model still builds. The lists differ wherever that tells
// the loops apart: a list lacks a component the model holds or holds one the model lacks, and the
// orders differ, so that a loop over the wrong list, or over one list too few, either reads an
// element that does not exist or builds its equations at other components or in another order.
// The rows of the other families, each naming the loops it covers, are in component_lists_*_test.cpp
// (built from the conformance configurations, see support/component_lists.h).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/component_lists.h"
#include "support/library_fixture.h"
#include "support/settings.h"

namespace component_lists_test {

using Names = std::vector<std::string>;
using Lists = std::vector<std::pair<std::string, Names>>;
using kt::Settings;

Lists With(Lists lists, const Lists& more) {
    lists.insert(lists.end(), more.begin(), more.end());
    return lists;
}

// The equations of one name and the components they are built at, read from the member's key.
struct Keyed {
    const char* equation;
    const char* member;
    Names keys;
};

struct Case {
    const char* label;
    const char* type;
    Names components;
    Lists connections;
    Settings listOptions;  // of the flowsheet's list
    Settings values;
    Lists lists;  // the ports' and sub-models' own lists
    std::vector<Keyed> expected;
};

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// The cooler of A, B, C and D: the vapour outlet lists D, A, B, the knock-out D, A, C, and the
// electrolyte flash C, B, E, A. Its outlets' balances and links run over the outlet's list within
// the cooler's, in the outlet's order, the balances on true components over the cooler's list
// within the outlets', in the cooler's order; the flash is fed the vapour outlet's composition.
const Names kCooler = {"A", "B", "C", "D"};
const Lists kCoolerLists = {{"OUT_P", {"D", "A", "B"}}, {"OUT_LK", {"D", "A", "C"}}, {"PEFLASH2(1)", {"C", "B", "E", "A"}}};
const Lists kCoolerOneOutletLists = {{"OUT_P", {"D", "A", "B"}}, {"PEFLASH2(1)", {"C", "B", "E", "A"}}};
const Lists kCoolerPorts = {{"IN_F", {"S1"}}, {"OUT_P", {"V1"}}, {"OUT_LK", {"L1"}}};
const Lists kCoolerOneOutlet = {{"IN_F", {"S1"}}, {"OUT_P", {"V1"}}};

// The distributed pipe of A, B and C fed by a port of C, A and D, its outlet listing C, D and B: the
// single-phase inlet models tie to the feed over their own list within the feed's, the flashes to
// the pipe over their own list within the pipe's.
const Names kPipe = {"A", "B", "C"};
const Lists kPipePorts = {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}};
const Lists kPipePortLists = {{"IN_F", {"C", "A", "D"}}, {"OUT_P", {"C", "D", "B"}}};

// The relief device of A, B, C and D on true components, fed by a port of E, D, B and A, its flow
// method (and the stagnation method) listing A, E, C and D: the true flow's composition runs over
// the feed's list within the method's and the device's, in the feed's order.
const Names kDevice = {"A", "B", "C", "D"};
const Lists kDevicePorts = {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}};
const Names kDeviceFeed = {"E", "D", "B", "A"};
const Names kDeviceMethod = {"A", "E", "C", "D"};

// The device's links of its feed on true components, whichever method it uses.
std::vector<Keyed> DeviceFeedLinks(std::vector<Keyed> more) {
    std::vector<Keyed> out = {{"EQL_Eqn218", "IN_F.Z", {"D", "B", "A"}},
                              {"Component_balance", "IN_F.Z", {"D", "B", "A"}},
                              {"EQL_Eqn89", "PEFLASH2(1).Z", {"A", "B", "D"}}};
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

TEST(ComponentLists, EachLoopOverSharedComponentsRunsOverWhatItsListsShare) {
    const Case cases[] = {
        {"cooler, knock-out, true components",
         "BRAXOLCOOLER",
         kCooler,
         kCoolerPorts,
         kChemistry,
         {},
         kCoolerLists,
         {{"EQL_Eqn84", "OUT_LK.Z", {"A", "D"}},
          {"EQL_Eqn87", "OUT_P.Z", {"D", "A", "B"}},
          {"EQL_Eqn91", "OUT_LK.Z", {"D", "A", "C"}},
          {"EQL_Eqn37", "PEFLASH2(1).ZT", {"B", "A"}},
          {"EQL_Eqn40", "PEFLASH2(1).X", {"C", "B", "A"}},
          {"EQL_Eqn48", "PEFLASH2(1).GEN", {"C", "B", "A"}}}},
        {"cooler, one outlet, true components",
         "BRAXOLCOOLER",
         kCooler,
         kCoolerOneOutlet,
         kChemistry,
         {},
         kCoolerOneOutletLists,
         {{"EQL_Eqn70", "OUT_P.Z", {"A", "B", "D"}}, {"EQL_Eqn37", "PEFLASH2(1).ZT", {"B", "A"}}}},
        {"cooler, one outlet",
         "BRAXOLCOOLER",
         kCooler,
         kCoolerOneOutlet,
         {},
         {},
         {{"OUT_P", {"D", "A", "B"}}},
         {{"EQL_Eqn72", "OUT_P.Z", {"D", "A", "B"}}, {"EQL_Eqn70", "OUT_P.Z", {}}}},
        // The inlet vapour model lists B, D, A and C: D, which the pipe lacks, is tied to the feed.
        {"pipe, vapour",
         "PIPE_INT",
         kPipe,
         kPipePorts,
         {},
         {{"VALIDPHASES", "Vapor-Only"}},
         With(kPipePortLists, {{"PVAPI(1)", {"B", "D", "A", "C"}}}),
         {{"EQL_Eqn3", "PVAPI(1).Z", {"D", "A", "C"}}, {"EQL_Eqn52", "Z_IN", {"C", "A"}}, {"EQL_Eqn280", "OUT_P.Z", {"C", "B"}}}},
        {"pipe, liquid",
         "PIPE_INT",
         kPipe,
         kPipePorts,
         {},
         {{"VALIDPHASES", "Liquid-Only"}},
         kPipePortLists,
         {{"EQL_Eqn9", "PLIQI(1).Z", {"A", "C"}}, {"EQL_Eqn52", "Z_IN", {"C", "A"}}, {"EQL_Eqn280", "OUT_P.Z", {"C", "B"}}}},
        // The inlet flash lists B, D and A.
        {"pipe, vapour and liquid",
         "PIPE_INT",
         kPipe,
         kPipePorts,
         {},
         {{"VALIDPHASES", "Vapor-Liquid"}},
         With(kPipePortLists, {{"PFLASH2I(1)", {"B", "D", "A"}}}),
         {{"EQL_Eqn14", "PFLASH2I(1).Z", {"B", "A"}}, {"EQL_Eqn16", "PFLASH2I(1).Y", {"B", "A"}}, {"EQL_Eqn52", "Z_IN", {"C", "A"}}}},
        {"relief device, DIERS method, true components",
         "PSV_BASE",
         kDevice,
         kDevicePorts,
         kChemistry,
         {{"FLOW_CALC", "Ideal HEM (DIERS)"}},
         {{"IN_F", kDeviceFeed}, {"FHEMD(1)", kDeviceMethod}},
         DeviceFeedLinks({{"EQL_Eqn374", "FHEMD(1).Z", {"D", "A"}}, {"EQL_Eqn371", "FHEMD(1).GENVC", {"A", "C", "D"}}})},
        {"relief device, Henry-Fauske method, true components",
         "PSV_BASE",
         kDevice,
         kDevicePorts,
         kChemistry,
         {{"FLOW_CALC", "Henry-Fauske Frozen"}},
         {{"IN_F", kDeviceFeed}, {"FHFF(1)", kDeviceMethod}},
         DeviceFeedLinks({{"EQL_Eqn400", "FHFF(1).Z", {"D", "A"}}, {"EQL_Eqn397", "FHFF(1).GENVC", {"A", "C", "D"}}})},
        {"relief device, Simpson method, true components",
         "PSV_BASE",
         kDevice,
         kDevicePorts,
         kChemistry,
         {{"FLOW_CALC", "Ideal HEM (Simpson)"}},
         {{"IN_F", kDeviceFeed}, {"FHEMS(1)", kDeviceMethod}},
         DeviceFeedLinks({{"EQL_Eqn430", "FHEMS(1).Z", {"D", "A"}},
                          {"EQL_Eqn427", "FHEMS(1).GENVC", {"A", "C", "D"}},
                          {"EQL_Eqn433", "FHEMS(1).ZIN", {"A", "C", "D"}}})},
        {"relief device, Diener method, true components",
         "PSV_BASE",
         kDevice,
         kDevicePorts,
         kChemistry,
         {{"FLOW_CALC", "Diener"}},
         {{"IN_F", kDeviceFeed}, {"FDIENER(1)", kDeviceMethod}},
         DeviceFeedLinks({{"EQL_Eqn448", "FDIENER(1).Z", {"D", "A"}},
                          {"EQL_Eqn445", "FDIENER(1).GENVC", {"A", "C", "D"}},
                          {"EQL_Eqn451", "FDIENER(1).ZIN", {"A", "C", "D"}}})},
        {"relief device, stagnation by the Simpson method, true components",
         "PSV_BASE",
         kDevice,
         kDevicePorts,
         kChemistry,
         {{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}},
         {{"IN_F", kDeviceFeed}, {"FHEMS_STAG(1)", kDeviceMethod}},
         {{"EQL_Eqn294", "FHEMS_STAG(1).Z", {"D", "A"}},
          {"EQL_Eqn291", "FHEMS_STAG(1).GENVC", {"A", "C", "D"}},
          {"EQL_Eqn297", "FHEMS_STAG(1).ZIN", {"A", "C", "D"}},
          {"Component_balance", "IN_F.Z", {"D", "B", "A"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kt::Built b(c.type, c.components);
        for (const auto& [option, literal] : c.listOptions)
            b.fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
        for (const auto& [port, streams] : c.connections) b.Connect(port, streams);
        b.Run(c.values);
        for (const auto& [path, list] : c.lists) kt::ListOwnComponents(b, path, list);
        try {
            b.fs.BuildEquations();
        } catch (const EQL_HostError& e) {
            ADD_FAILURE() << "the equations do not build: " << e.what();
            continue;
        }
        EXPECT_EQ(b.Conformance(), Names{});
        for (const auto& k : c.expected) EXPECT_EQ(kt::KeysOf(b, k.equation, k.member), k.keys) << k.equation << " over " << k.member;
    }
}

}  // namespace component_lists_test
