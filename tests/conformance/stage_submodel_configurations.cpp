// The column stage in the configurations that give it different conditional sub-models (flashes of
// the stage and of its feeds, subcooled-liquid and decanter property models, flooding, hydraulics
// vapour, reaction models) and in the external-condenser configuration that joins its draws.
#include "conformance/configurations.h"
#include "support/settings.h"

namespace stage_submodel_configurations {

using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

KT_CONFIGURATIONS(stage_submodels) {
    const std::vector<std::string> abc = {"A", "B", "C"};
    // One feed above the stage and one on it, each through its multiport.
    const Connections feeds = {{"FAB", {"S1"}}, {"FON", {"F1"}}};
    const Values feedOn = {{"ONS", "{F1}"}};
    const Values twoLiquids = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    return {
        {"STAGE", "two phases, feeds above and on", abc, feeds, feedOn},
        {"STAGE", "two liquids, feeds above and on", abc, feeds, With(feedOn, twoLiquids)},
        {"STAGE", "free water, feeds above and on", abc, feeds, With(feedOn, freeWater)},
        {"STAGE", "subcooled reflux", abc, {}, {{"SCOPT", "Reflux"}}},
        {"STAGE", "two liquids, subcooled reflux", abc, {}, With(twoLiquids, {{"SCOPT", "Reflux"}})},
        {"STAGE", "free water, subcooled reflux and distillate", abc, {}, With(freeWater, {{"SCOPT", "Reflux-and-Distillate"}})},
        {"STAGE", "two liquids, decanter", abc, {}, With(twoLiquids, {{"DECONE", "1"}})},
        {"STAGE", "free water, decanter", abc, {}, With(freeWater, {{"DECONE", "1"}})},
        {"STAGE", "true components, subcooled reflux, feeds above and on", abc, feeds,
         With(feedOn, {{"TRUECOMPS", "Yes"}, {"SCOPT", "Reflux"}})},
        {"STAGE", "tray flooding, feed on", abc, {{"FON", {"F1"}}}, With(feedOn, {{"FLOOD_CALC", "Yes"}})},
        {"STAGE", "packing flooding, feed on", abc, {{"FON", {"F1"}}}, With(feedOn, {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}})},
        {"STAGE", "rating on three panels, feed on", abc, {{"FON", {"F1"}}}, With(feedOn, {{"NHYPASS", "3"}})},
        {"STAGE", "power law, two reactions", abc, {}, {{"NR", "2"}}},
        {"STAGE", "user reaction, two liquids", abc, {}, With(twoLiquids, {{"NR", "1"}, {"RTYPE", "USERREACTION"}})},
        {"STAGE", "external condenser, both distillates", abc, {{"OUT_VD", {"VD"}}, {"OUT_LD", {"LD"}}}, {{"ISEXTERNAL", "true"}}},
    };
}

}  // namespace stage_submodel_configurations
