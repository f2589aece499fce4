#include "conformance/configurations.h"
#include "support/settings.h"

namespace column_configurations {

using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

KT_CONFIGURATIONS(column) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows = {
        // The stage as constructed, before any option is chosen.
        {"STAGE", "default", ab, {}, {}},
        {"TRAY_FLOOD", "default", ab, {}, {}},
        {"PACK_FLOOD", "default", ab, {}, {}},
        // Each flooding method, and each option that changes a method's equations.
        {"TRAY_FLOOD", "Fair", ab, {}, {{"FLOOD_CALC_METH", "Fair"}}},
        {"TRAY_FLOOD", "clear liquid height", ab, {}, {{"FLOOD_CALC_METH", "Clear-Liquid-Height"}}},
        {"TRAY_FLOOD", "none", ab, {}, {{"FLOOD_CALC_METH", "None"}}},
        {"PACK_FLOOD", "Eckert", ab, {}, {{"FLOOD_CALC_METH", "Eckert"}}},
        {"PACK_FLOOD", "Eckert, rigorous water density", {"A", "Water"}, {}, {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}},
        {"PACK_FLOOD", "Kister-Gill, KS", ab, {}, {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "KS"}}},
        {"PACK_FLOOD", "Kister-Gill, Leva", ab, {}, {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}}},
        {"PACK_FLOOD", "none", ab, {}, {{"FLOOD_CALC_METH", "None"}}},
    };

    // The balances of each flow variant with every valid-phases option, on a stage with a feed on
    // it and a draw on every outlet multiport (the feed above only where the variant has one).
    const Connections draws = {{"FON", {"F1"}},      {"LIQDRAW", {"D1"}},  {"VAPDRAW", {"V1"}},
                               {"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}, {"RELIEF", {"R1"}}};
    Connections drawsAndAbove = draws;
    drawsAndAbove.push_back({"FAB", {"S1"}});
    const Values feedOn = {{"ONS", "{F1}"}};
    const Values reverse = With(feedOn, {{"REVERSEFLOW", "true"}});
    struct Flow {
        const char* label;
        Connections connections;
        Values values;
    } flows[] = {
        {"forward flow", drawsAndAbove, feedOn},
        {"reverse flow with feeds above", drawsAndAbove, reverse},
        {"reverse flow without feeds above", draws, reverse},
    };
    const char* phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
    for (const auto& f : flows) {
        for (const char* p : phases)
            rows.push_back({"STAGE", std::string(f.label) + ", " + p, ab, f.connections, With(f.values, {{"VALIDPHASES", p}})});
        // Subcooled reflux and distillate on a decanter stage: the lumped energy balance.
        rows.push_back({"STAGE", std::string(f.label) + ", subcooled distillate", ab, f.connections,
                        With(f.values, {{"DECONE", "1"}, {"SCOPT", "Reflux-and-Distillate"}})});
        // True components, with the equipment's heat capacity.
        rows.push_back({"STAGE", std::string(f.label) + ", true components", ab, f.connections,
                        With(f.values, {{"TRUECOMPS", "Yes"}, {"EQHEATCAP", "Yes"}})});
    }

    // The Murphree flash feed: on the last stage from its feeds (one, or two with the run-time
    // choice between the weighted and the plain mean), on another stage from the vapour inlet or
    // the hydraulics vapour.
    const Values murphree = {{"EFFTYPE", "Murphree"}};
    const Values lastStage = With(murphree, {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}});
    const Connections twoFeeds = {{"FON", {"F1", "F2"}}};
    for (const char* p : phases) {
        rows.push_back({"STAGE", std::string("Murphree, last stage, two feeds, ") + p, ab, twoFeeds,
                        With(lastStage, {{"ONS", "{F1,F2}"}, {"VALIDPHASES", p}})});
        rows.push_back({"STAGE",
                        std::string("Murphree, last stage, one feed, ") + p,
                        ab,
                        {{"FON", {"F1"}}},
                        With(lastStage, {{"ONS", "{F1}"}, {"VALIDPHASES", p}})});
        rows.push_back({"STAGE", std::string("Murphree, vapour inlet, ") + p, ab, {}, With(murphree, {{"VALIDPHASES", p}})});
        rows.push_back({"STAGE",
                        std::string("Murphree, hydraulics vapour, ") + p,
                        ab,
                        {{"FON", {"F1"}}},
                        With(murphree, {{"ONS", "{F1}"}, {"VALIDPHASES", p}})});
    }
    rows.push_back({"STAGE", "Murphree, last stage, two feeds, true components", ab, twoFeeds,
                    With(lastStage, {{"ONS", "{F1,F2}"}, {"TRUECOMPS", "Yes"}})});
    rows.push_back({"STAGE",
                    "Murphree, hydraulics vapour, true components",
                    ab,
                    {{"FON", {"F1"}}},
                    With(murphree, {{"ONS", "{F1}"}, {"TRUECOMPS", "Yes"}})});
    return rows;
}

}  // namespace column_configurations
