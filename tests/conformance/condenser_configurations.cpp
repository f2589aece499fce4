/*
 * Supplies the conformance rows for two types: a column stream tried with each mix of connected
 * ports and flow specification, and an external condenser tried option by option. The stream rows
 * fill the list directly, and the condenser rows are then appended through one helper that fixes
 * the type and components. Each row only describes a case: the connections and option values in it
 * take effect when the row is built. An option that a row does not name keeps the model's own
 * default, so many labels describe a default as well as a setting.
 */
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

    // The external condenser: each flash, the balances with and without feeds on apparent and true
    // components, the heat streams, the external-condenser forms, each duty law and each law of the
    // coefficient.
    using Values = std::vector<std::pair<std::string, std::string>>;
    using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // Appends to rows by reference, so rows has to be declared first and returned only after the
    // last call. Labels should stay distinct within the type, because rows are sorted by type and
    // label.
    const auto condenser = [&](const char* label, Connections connections, Values values) {
        rows.push_back({"CONDENSER", label, ab, std::move(connections), std::move(values)});
    };
    condenser("default", {}, {});
    condenser("Vapor-Liquid-Liquid", {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    condenser("Vapor-Liquid-FreeWater", {}, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
    condenser("true components", {}, {{"TRUECOMPS", "Yes"}});
    condenser("feed", {{"FON", {"F1", "F2"}}}, {});
    condenser("feed, true components", {{"FON", {"F1"}}}, {{"TRUECOMPS", "Yes"}});
    condenser("heat stream in", {{"IN_HS", {"H1"}}}, {});
    condenser("heat streams in and out", {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {});
    condenser("external", {}, {{"ISEXTERNAL", "true"}});
    condenser("external, column heat stream", {{"OUT_CHS", {"H3"}}}, {{"ISEXTERNAL", "true"}});
    condenser("external, pressure driven, feed", {{"FON", {"F1"}}}, {{"ISEXTERNAL", "true"}, {"GLOBALPDRIVEN", "true"}});
    condenser("constant temperature", {}, {{"HEATOPT", "Constant temperature"}});
    condenser("LMTD", {}, {{"HEATOPT", "LMTD"}});
    condenser("evaporating", {}, {{"HEATOPT", "Evaporating"}});
    condenser("power law process, mole", {}, {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}});
    // Sets no HTCBASIS, unlike the mole row above: the label holds only while the model's default
    // basis is mass.
    condenser("power law process, mass", {}, {{"HTCOPT", "Power-Law Process"}});
    condenser("power law medium, LMTD", {}, {{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "LMTD"}});
    condenser("film, LMTD, mole, tube side", {},
              {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"HTCBASIS", "Mole"}, {"CALCTYPE", "Process on tube-side"}});
    condenser("film, LMTD, mass, shell side", {}, {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}});
    // HEATOPT is left out here, so the constant duty of the label is the default duty law.
    condenser("film, constant duty", {}, {{"HTCOPT", "Film Coefficient"}});
    return rows;
}
