#include "conformance/configurations.h"

KT_CONFIGURATIONS(coolant) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows = {
        {"ZVENNA_TCOOL1", "default", ab, {}, {}},
        {"ZVENNA_TCOOL1", "TCool-Spec, one point", ab, {}, {{"CTYPE", "TCool-Spec"}}},
        {"ZVENNA_TCOOL1", "TCool-Spec, four points", ab, {}, {{"CTYPE", "TCool-Spec"}, {"NPTS", "3"}}},
        {"ZVENNA_TCOOL1", "TCool-Prof, four points", ab, {}, {{"CTYPE", "TCool-Prof"}, {"NPTS", "3"}}},
        {"ZVENNA_TCOOL", "one cell", ab, {}, {{"NPTS", "1"}}},
        {"ZVENNA_TCOOL", "four cells", ab, {}, {{"NPTS", "4"}}},
    };
    // The celled coolant: each phase state with each arrangement and temperature difference.
    const std::vector<std::pair<std::string, std::vector<std::string>>> streams = {{"IN_C", {"S1"}}, {"OUT_C", {"S2"}}};
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
        for (const char* flow : {"Co-Cool", "Counter-Cool"})
            for (const char* difference : {"Point", "LMTD"})
                rows.push_back({"ZVENNA_COOLANT",
                                std::string(phases) + ", " + flow + ", " + difference,
                                ab,
                                {},
                                {{"NPTS", "3"}, {"CVALIDPHASES", phases}, {"CTYPE", flow}, {"TEMPDIFFMODEL", difference}}});
    // No exchange, and a single cell with the ports connected.
    rows.push_back({"ZVENNA_COOLANT", "Adiabatic", ab, {}, {{"NPTS", "2"}}});
    rows.push_back({"ZVENNA_COOLANT", "one cell, ports connected", ab, streams, {{"NPTS", "1"}, {"CTYPE", "Counter-Cool"}}});
    return rows;
}
