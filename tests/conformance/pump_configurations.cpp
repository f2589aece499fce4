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
// compression paths, and a flowsheet of version 12; then every flow basis with every performance
// quantity (each head kind for a head and a head coefficient) and every efficiency, at the reference
// and at the operating shaft speed.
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
        {"flow coefficient, head coefficient, isentropic, extended polynomials",
         {{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Isentropic"}, {"CURVEFORMAT", "Extended Polynomials"}}},
        {"mass flow, polynomials, three curves, operating speed",
         {{"FLOWVAR", "Mass-Flow"}, {"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}, {"EXTRAPOLATEFANL", "No"}}},
    };
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        kt::Configuration row{"COMPRPERFCURVE", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        rows.push_back(std::move(row));
    };
    for (const auto& c : cases) add(c.label, c.values);
    for (const char* flow : {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coeff"})
        for (const char* performance : {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"}) {
            const bool head = std::string(performance).starts_with("Head");
            for (const char* headKind : {"Polytropic", "Isentropic", "None"}) {
                if (!head && std::string(headKind) != "Polytropic") continue;
                for (const char* efficiency : {"Polytropic", "Isentropic", "None"})
                    for (const char* fanLaws : {"Yes", "No"})
                        add(std::string(flow) + ", " + performance + (head ? std::string(" ") + headKind : std::string()) +
                                ", efficiency " + efficiency + ", fan laws " + fanLaws,
                            {{"FLOWVAR", flow},
                             {"PERFVAR", performance},
                             {"HEADCALC", headKind},
                             {"EFFVAR", efficiency},
                             {"EXTRAPOLATEFANL", fanLaws}});
            }
        }
    return rows;
}

// The compression path, built alone over stand-ins of the compressor's variables with three
// components: each valid-phase set and a text that names none, both pressure steps and both head
// methods, and a path of one interval.
KT_CONFIGURATIONS(compression) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, const char* phases, std::vector<std::pair<std::string, std::string>> values) {
        kt::Configuration row{"COMPRINTEGRATION", std::move(label), {"A", "B", "C"}, {}, std::move(values)};
        row.standIns = true;
        row.given = {{"VALIDPHASES", phases}};
        rows.push_back(std::move(row));
    };
    for (const char* phases : {"Vapor-Only", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Liquid-Only"})
        for (const char* step : {"Equal DelP", "Equal PRatio"})
            for (const char* method : {"Direct Method", "N Method"})
                add(std::string(phases) + ", " + step + ", " + method, phases, {{"INTEGRATIONSTEP", step}, {"INTEGRATIONMETHOD", method}});
    add("Vapor-Only, one interval", "Vapor-Only", {{"NINTERVALS", "1"}});
    add("Vapor-Liquid-Liquid, one interval, Equal PRatio", "Vapor-Liquid-Liquid",
        {{"NINTERVALS", "1"}, {"INTEGRATIONSTEP", "Equal PRatio"}});
    return rows;
}

// The multistage-compressor cooler with two feeds and three components: every phase set, with and
// without the knock-out, each pressure-drop option; the electrolyte flashes that the component
// list's chemistry chooses; the heat streams.
KT_CONFIGURATIONS(cooler) {
    using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    const std::vector<std::string> abc = {"A", "B", "C"};
    const Connections plain = {{"IN_F", {"S1", "S2"}}, {"OUT_P", {"V1"}}};
    const Connections knockOut = {{"IN_F", {"S1", "S2"}}, {"OUT_P", {"V1"}}, {"OUT_LK", {"L1"}}};
    std::vector<kt::Configuration> rows;
    for (const char* phases : {"Vapor-Liquid", "Vapor-Only", "Vapor-Liquid-Liquid"})
        for (const char* pressure : {"Fixed", "Calculated"})
            for (bool lk : {false, true})
                rows.push_back({"BRAXOLCOOLER",
                                std::string(phases) + ", " + pressure + (lk ? ", knock-out" : ", one outlet"),
                                abc,
                                lk ? knockOut : plain,
                                {{"VALIDPHASES", phases}, {"PRESOPT", pressure}}});
    const std::vector<std::pair<std::string, std::string>> chemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
    for (const char* phases : {"Vapor-Liquid", "Vapor-Only"})
        for (bool lk : {false, true}) {
            Connections ports = lk ? knockOut : plain;
            ports.push_back({"IN_HS", {"H1"}});
            kt::Configuration row{"BRAXOLCOOLER",
                                  std::string(phases) + ", electrolyte, heat stream in" + (lk ? ", knock-out" : ""),
                                  abc,
                                  ports,
                                  {{"VALIDPHASES", phases}}};
            row.listOptions = chemistry;
            rows.push_back(std::move(row));
        }
    Connections heat = plain;
    heat.push_back({"IN_HS", {"H1", "H2"}});
    heat.push_back({"OUT_HS", {"H3"}});
    rows.push_back({"BRAXOLCOOLER", "heat streams in and out", abc, heat, {}});
    rows.push_back({"BRAXOLCOOLER", "no feed", abc, {}, {}});
    return rows;
}
