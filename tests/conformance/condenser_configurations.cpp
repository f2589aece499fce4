#include "conformance/configurations.h"

KT_CONFIGURATIONS(condensers) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows = {
        // The column stream: unconnected (no equations), either port or both, and each flow
        // specification.
        {"MATERIALSTREAMQEV", "unconnected", ab, {}, {}},
        {"MATERIALSTREAMQEV", "inlet only", ab, {{"IN_F", {"S1"}}}, {}},
        {"MATERIALSTREAMQEV", "outlet only", ab, {{"OUT_P", {"S2"}}}, {}},
        {"MATERIALSTREAMQEV", "both ports", ab, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, {}},
        {"MATERIALSTREAMQEV", "both ports, molar flow fixed", ab, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, {{"FR.SPEC", "Fixed"}}},
        {"MATERIALSTREAMQEV", "both ports, mass flow fixed", ab, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, {{"FMR.SPEC", "Fixed"}}},
    };
    return rows;
}
