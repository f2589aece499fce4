// The column stage's outlets and feeds: each kind of liquid draw (decanter distillate, subcooled
// reflux and distillate, plain), with and without overflow, on the first, a middle and the last
// stage; vapour and liquid-phase draws in each of their forms; relief connections; feeds above the
// stage and on it with each flash; the vapour outlet with and without feeds above, in forward and
// reverse flow.
#include "conformance/configurations.h"
#include "support/settings.h"

namespace stage_outlet_configurations {

using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

KT_CONFIGURATIONS(stage_outlets) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows;
    const Values middle = {{"STAGENUMBER", "3"}, {"NSTAGE", "5"}};
    const char* phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};

    // Liquid draws: the decanter's distillate, the reflux and a side draw, under each subcooling
    // option, on two liquids and on true components; the pressure with and without the head.
    const Connections liquidDraws = {{"LIQDRAW", {"distl", "reflux", "side"}}};
    const struct {
        const char* label;
        Values values;
    } subcooling[] = {
        {"no subcooling", {}},
        {"subcooled reflux", {{"SCOPT", "Reflux"}}},
        {"subcooled reflux and distillate", {{"SCOPT", "Reflux-and-Distillate"}}},
    };
    for (const auto& sc : subcooling) {
        for (const char* p : phases) {
            rows.push_back({"STAGE", std::string("liquid draws, decanter, ") + sc.label + ", " + p, ab, liquidDraws,
                            With(sc.values, {{"DECONE", "1"}, {"STAGENUMBER", "1"}, {"VALIDPHASES", p}})});
        }
        rows.push_back({"STAGE", std::string("liquid draws, ") + sc.label + ", middle stage", ab, liquidDraws, With(sc.values, middle)});
        rows.push_back({"STAGE", std::string("liquid draws, ") + sc.label + ", true components, last stage", ab, liquidDraws,
                        With(sc.values, {{"TRUECOMPS", "Yes"}, {"STAGENUMBER", "5"}, {"NSTAGE", "5"}})});
    }

    // Vapour draws, liquid 1 and 2 draws in their subcooled, decanter and plain forms, and relief.
    const Connections outlets = {{"VAPDRAW", {"V1", "V2"}}, {"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}, {"RELIEF", {"R1", "R2"}}};
    for (const char* p : {"Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"}) {
        rows.push_back({"STAGE", std::string("draws and relief, plain, ") + p, ab, outlets, With(middle, {{"VALIDPHASES", p}})});
        rows.push_back({"STAGE",
                        std::string("draws and relief, decanter, ") + p,
                        ab,
                        outlets,
                        {{"VALIDPHASES", p}, {"DECONE", "1"}, {"STAGENUMBER", "1"}}});
        rows.push_back({"STAGE", std::string("draws and relief, subcooled, ") + p, ab, outlets,
                        With(middle, {{"VALIDPHASES", p}, {"SCOPT", "Reflux-and-Distillate"}})});
    }
    rows.push_back({"STAGE", "draws and relief, two-phase stage", ab, outlets, middle});

    // Feeds above and on the stage with each flash; the vapour outlet with feeds above in forward
    // flow, in reverse flow with each hydraulics option that turns its balances and one that does
    // not, and on the first stage.
    const Connections feeds = {{"FAB", {"S1", "S2"}}, {"FON", {"F1", "F2"}}};
    const Values ons = {{"ONS", "{F1,F2}"}};
    for (const char* p : phases) {
        rows.push_back({"STAGE", std::string("feeds, ") + p, ab, feeds, With(With(ons, middle), {{"VALIDPHASES", p}})});
    }
    rows.push_back({"STAGE", "feeds, true components", ab, feeds, With(With(ons, middle), {{"TRUECOMPS", "Yes"}})});
    for (const char* option : {"0", "7", "5"}) {
        rows.push_back({"STAGE", std::string("feeds, reverse flow, hydraulics option ") + option, ab, feeds,
                        With(With(ons, middle), {{"REVERSEFLOW", "true"}, {"NHYPASS", option}})});
    }
    rows.push_back({"STAGE", "feeds, reverse flow, first stage", ab, feeds, With(ons, {{"REVERSEFLOW", "true"}, {"STAGENUMBER", "1"}})});
    rows.push_back({"STAGE", "vapour outlet without feeds above, reverse flow", ab, {}, With(middle, {{"REVERSEFLOW", "true"}})});
    rows.push_back({"STAGE", "vapour outlet without feeds above, first stage", ab, {}, {{"STAGENUMBER", "1"}}});
    return rows;
}

}  // namespace stage_outlet_configurations
