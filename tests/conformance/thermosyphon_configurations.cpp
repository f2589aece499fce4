#include "conformance/configurations.h"

KT_CONFIGURATIONS(thermosyphon) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows;
    // The thermosyphon reboiler: each flash, the heat streams, each duty law and each law of the
    // coefficient.
    using Values = std::vector<std::pair<std::string, std::string>>;
    using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    const auto reboiler = [&](const char* label, Connections connections, Values values) {
        rows.push_back({"THERMOSYPHON", label, ab, std::move(connections), std::move(values)});
    };
    reboiler("default", {}, {});
    reboiler("Vapor-Liquid-Liquid", {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    reboiler("Vapor-Liquid-FreeWater", {}, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
    reboiler("true components", {}, {{"TRUECOMPS", "Yes"}});
    reboiler("heat stream in", {{"IN_HS", {"H1"}}}, {});
    reboiler("heat streams in and out", {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {});
    reboiler("heat stream out", {{"OUT_HS", {"H2"}}}, {});
    reboiler("evaporating, not a way of this reboiler", {}, {{"HEATOPT", "Evaporating"}});
    reboiler("Vapor-Liquid-FreeWater, true components", {}, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"}});
    reboiler("constant temperature", {}, {{"HEATOPT", "Constant temperature"}});
    reboiler("LMTD", {}, {{"HEATOPT", "LMTD"}});
    reboiler("condensing", {}, {{"HEATOPT", "Condensing"}});
    reboiler("dynamic", {}, {{"HEATOPT", "Dynamic"}});
    reboiler("power law process, mole", {}, {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}});
    reboiler("power law process, mass", {}, {{"HTCOPT", "Power-Law Process"}});
    reboiler("power law medium, LMTD", {}, {{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "LMTD"}});
    reboiler("film, mole, LMTD", {}, {{"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}, {"HEATOPT", "LMTD"}});
    reboiler("film, mass, LMTD", {}, {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}});
    reboiler("power law medium, dynamic", {}, {{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "Dynamic"}});
    reboiler("film, condensing", {}, {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "Condensing"}});
    reboiler("LMTD in lower case", {}, {{"HEATOPT", "lmtd"}});
    return rows;
}
