#include "conformance/configurations.h"

// The pump curve, built alone over stand-ins of the pump's variables: every flow variable with every
// performance quantity and efficiency option, over tables and polynomials, with and without the
// affinity laws, flow driven and pressure driven.
KT_CONFIGURATIONS(pump) {
    std::vector<kt::Configuration> rows;
    for (const char* flow : {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coef"})
        for (const char* performance : {"Head", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "Head-Coef", "None"})
            for (const char* efficiency : {"Calculated", "None"})
                for (const char* format : {"Tabular data", "Polynomials"})
                    for (const char* extrapolate : {"Yes", "No"})
                        for (const char* driven : {"false", "true"}) {
                            kt::Configuration row{"PUMPPERFCURVE",
                                                  std::string(flow) + ", " + performance + ", efficiency " + efficiency + ", " + format +
                                                      ", affinity laws " + extrapolate +
                                                      (std::string(driven) == "true" ? ", pressure driven" : ", flow driven"),
                                                  {"A", "B"},
                                                  {},
                                                  {{"FLOWVAR", flow},
                                                   {"PERFVAR", performance},
                                                   {"EFFVAR", efficiency},
                                                   {"CURVEFORMAT", format},
                                                   {"EXTRAPOLATEAFFL", extrapolate},
                                                   {"PDRIVEN", driven}}};
                            row.standIns = true;
                            rows.push_back(std::move(row));
                        }
    return rows;
}

// The compressor curve, built alone: its defaults, each curve format, each flow basis and both
// compression paths, and a flowsheet of version 12. It makes no equations yet.
KT_CONFIGURATIONS(compressor) {
    const struct {
        const char* label;
        std::vector<std::pair<std::string, std::string>> values;
    } cases[] = {
        {"defaults", {}},
        {"polynomials, three curves", {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}}},
        {"extended polynomials", {{"CURVEFORMAT", "Extended Polynomials"}}},
        {"mass flow, power, operating speed", {{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Power"}, {"EXTRAPOLATEFANL", "No"}}},
        {"flow per speed, no efficiency", {{"FLOWVAR", "Vol-Flow/N"}, {"EFFVAR", "None"}}},
        {"flow coefficient, polytropic", {{"FLOWVAR", "Flow-Coeff"}, {"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}}},
        {"polytropic default curve, version 12", {{"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}, {"KSVERSION", "12.1"}}},
    };
    std::vector<kt::Configuration> rows;
    for (const auto& c : cases) {
        kt::Configuration row{"COMPRPERFCURVE", c.label, {"A", "B"}, {}, c.values};
        row.standIns = true;
        rows.push_back(std::move(row));
    }
    return rows;
}
