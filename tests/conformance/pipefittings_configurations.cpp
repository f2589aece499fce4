#include "conformance/configurations.h"

// The pipe fittings, built alone over stand-ins of their counts and connection type: each connection
// type with factors of its own, and one without.
KT_CONFIGURATIONS(pipefittings) {
    std::vector<kt::Configuration> rows;
    for (const char* connection : {"Flanged-Welded", "Screwed", ""}) {
        kt::Configuration row{"PIPEFITTINGS", std::string("connection '") + connection + "'", {"A", "B"}, {}, {{"FITCONNECT", connection}}};
        row.standIns = true;
        rows.push_back(std::move(row));
    }
    return rows;
}
