// The column stages, the decanter and the tank reactors read a port's connected flag as it stands when the equations
// are built, the same way for every equation that depends on it: a flag set by hand on an unconnected
// port gives the equations of a connected one, and a flag cleared by hand on a connected port those
// of an unconnected one, never a mix of the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"

namespace port_flags_test {

using kt::Names;
using kt::Ports;

struct Case {
    const char* type;
    const char* port;                        // the port whose flag is set by hand
    Ports others;                            // connected in every build
    std::vector<std::pair<int, int>> spans;  // the numbers of the equations that depend on the flag
    const char* connectedOnly;               // one of them, made only with the flag set
    kt::Settings settings = {};              // set in every build
};

// The names of the equations within the spans, in emission order, for the port connected or not and
// its flag left as the connection sets it or set by hand to `flag`.
Names Affected(const Case& c, bool connected, const char* flag) {
    Ports ports = c.others;
    if (connected) ports[c.port] = {"W1"};
    kt::Settings values = c.settings;
    if (flag != nullptr) values.emplace_back(std::string(c.port) + ".ISCONNECTED", flag);
    auto b = kt::Make(c.type, values, ports);
    return kt::EquationNames(*b, [&](int n) {
        for (const auto& [first, last] : c.spans)
            if (n >= first && n <= last) return true;
        return false;
    });
}

TEST(PortFlags, AFlagSetByHandGivesOneConsistentSetOfEquations) {
    const Case cases[] = {
        {"STAGEZUK", "OUT_WD", {{"LIQDRAW", {"D1"}}}, {{147, 154}, {311, 322}}, "EQL_Eqn322"},
        {"STAGEZUK", "OUT_HS", {{"IN_HS", {"H1"}}}, {{285, 288}}, "EQL_Eqn288"},
        {"REBOILERZUK", "OUT_WD", {{"LIQDRAW", {"D1"}}}, {{123, 130}, {183, 207}}, "EQL_Eqn123"},
        {"REBOILERZUK", "OUT_HS", {{"IN_HS", {"H1"}}}, {{153, 156}}, "EQL_Eqn156"},
        {"STAGE", "OUT_HS", {{"IN_HS", {"H1"}}}, {{367, 367}}, nullptr},
        {"DECANTERQEV", "LIQDRAW", {}, {{45, 54}}, "EQL_Eqn45"},
        {"REACTORBASE", "OUT_HS", {{"IN_HS", {"H1"}}}, {{79, 79}}, nullptr},
        {"REACTORBASE2", "OUT_WD", {}, {{320, 350}}, "EQL_Eqn334", {{"VALIDPHASES", "Liquid-FreeWater"}}},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.type) + " " + c.port;
        const Names connected = Affected(c, true, nullptr);
        const Names unconnected = Affected(c, false, nullptr);
        ASSERT_NE(connected, unconnected) << label;
        if (c.connectedOnly != nullptr) {
            EXPECT_NE(std::find(connected.begin(), connected.end(), c.connectedOnly), connected.end()) << label;
            EXPECT_EQ(std::find(unconnected.begin(), unconnected.end(), c.connectedOnly), unconnected.end()) << label;
        }
        EXPECT_EQ(Affected(c, false, "true"), connected) << label << ": the flag set on the unconnected port";
        EXPECT_EQ(Affected(c, true, "false"), unconnected) << label << ": the flag cleared on the connected port";
    }
}

}  // namespace port_flags_test
