// The side stripper at several stage counts, with a bottom stage and with a reboiler (each heating
// option that changes what it hands the reboiler), and with every optional port connected (two
// relief ports) and pressure driven.
#include "conformance/configurations.h"

KT_CONFIGURATIONS(stripper) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    const std::vector<std::pair<std::string, std::vector<std::string>>> feed = {{"IN_SF", {"F1"}}};
    std::vector<kt::Configuration> rows = {{"STRIPPER", "default", ab, feed, {}}};
    for (const char* n : {"2", "3", "5"}) {
        rows.push_back({"STRIPPER", std::string(n) + " positions, bottom stage", ab, feed, Values{{"NSTAGE", n}}});
        rows.push_back({"STRIPPER", std::string(n) + " positions, reboiler", ab, feed, Values{{"NSTAGE", n}, {"REBOILERTYPE", "Kettle"}}});
    }
    for (const char* heating : {"Constant temperature", "LMTD", "Dynamic", "Condensing"})
        rows.push_back({"STRIPPER", std::string("reboiler heating ") + heating, ab, feed,
                        Values{{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", heating}}});
    const std::vector<std::pair<std::string, std::vector<std::string>>> every = {
        {"IN_SF", {"F1", "F2"}}, {"OUT_OVERHEAD", {"V"}}, {"OUT_RELIEF", {"R1", "R2"}}, {"IN_RHS", {"H1"}}, {"OUT_RHS", {"H2"}}};
    for (const char* reboiler : {"None", "Kettle"})
        rows.push_back({"STRIPPER", std::string("every port, pressure driven, reboiler type ") + reboiler, ab, every,
                        Values{{"NSTAGE", "4"}, {"REBOILERTYPE", reboiler}, {"PDRIVEN", "true"}}});
    return rows;
}
