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
    // The distributed coolant over its default domain of ten intervals: each phase state with each
    // direction, each driving force, the user's routine and the user's pressure profile.
    const std::vector<std::string> abc = {"A", "B", "C"};
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
        for (const char* flow : {"Co-Cool", "Counter-Cool"})
            rows.push_back({"ZVENNA_COOLANT1", std::string(phases) + ", " + flow, abc, {}, {{"CVALIDPHASES", phases}, {"CTYPE", flow}}});
    for (const char* difference : {"LMTD", "Approximate-LMTD"})
        rows.push_back(
            {"ZVENNA_COOLANT1", std::string(difference) + ", Co-Cool", abc, {}, {{"TEMPDIFFMODEL", difference}, {"CTYPE", "Co-Cool"}}});
    rows.push_back({"ZVENNA_COOLANT1", "user flux, Counter-Cool", abc, {}, {{"USERQ_FLUX", "Yes"}, {"CTYPE", "Counter-Cool"}}});
    rows.push_back({"ZVENNA_COOLANT1", "user pressure profile, Co-Cool", abc, {}, {{"PRESOPT", "User"}, {"CTYPE", "Co-Cool"}}});
    rows.push_back({"ZVENNA_COOLANT1", "default", abc, {}, {}});
    // Its profile types alone, the distributions over a stand-in domain of the base library.
    for (const char* profile : {"EQL_VXLEN_ZVENNA_COOLANT1", "EQL_VSECTION", "EQL_VP_ZVENNA_COOLANT1", "EQL_VH_ZVENNA_COOLANT1",
                                "EQL_VFH_ZVENNA_COOLANT1", "EQL_VFC_ZVENNA_COOLANT1"})
        rows.push_back({profile, "default", ab, {}, {}});
    return rows;
}
