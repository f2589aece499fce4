// The column stage's property blocks: subcooling and decanter links, the stage volume, phase
// properties and mass fractions, the liquid head, the outlet ports and the flooding links.
#include "conformance/configurations.h"
#include "support/settings.h"

namespace stage_properties_configurations {

using Values = kt::Settings;
using kt::With;

KT_CONFIGURATIONS(stage_properties) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows;
    auto add = [&](const std::string& label, const Values& values) { rows.push_back({"STAGE", label, ab, {}, values}); };

    // Each subcooling option with each valid-phases option, on apparent and on true components, with
    // mass fractions evaluated.
    const char* phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
    for (const char* scopt : {"Reflux", "Reflux-and-Distillate"})
        for (const char* p : phases)
            for (const char* trueComps : {"No", "Yes"})
                add(std::string("subcooling ") + scopt + ", " + p + ", true components " + trueComps,
                    {{"SCOPT", scopt}, {"VALIDPHASES", p}, {"TRUECOMPS", trueComps}, {"EVALUATEMASSFRACTIONS", "Yes"}});

    // The decanter of a top stage with each valid-phases option, its vessel volume given or not.
    for (const char* p : phases) {
        add(std::string("decanter, ") + p, {{"DECONE", "1"}, {"VALIDPHASES", p}});
        add(std::string("decanter, volume given, ") + p, {{"DECONE", "1"}, {"VALIDPHASES", p}, {"V.SPEC", "Fixed"}});
    }

    // The liquid head on an end stage and on a middle one, and the phase factor of a rating
    // procedure's pressure difference.
    const Values middle = {{"STAGENUMBER", "2"}, {"NSTAGE", "3"}};
    add("first stage with the liquid head", {{"LIQUIDHEAD", "Yes"}});
    add("last stage with the liquid head", {{"LIQUIDHEAD", "Yes"}, {"STAGENUMBER", "3"}, {"NSTAGE", "3"}});
    add("middle stage", With(middle, {{"LIQUIDHEAD", "Yes"}}));
    add("rating procedure, phase factor", With(middle, {{"NHYPASS", "3"}}));

    // The flooding submodels of a simple tray and of packing, with each valid-phases option.
    for (const char* p : phases) {
        add(std::string("tray flooding, ") + p, With(middle, {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "0"}, {"VALIDPHASES", p}}));
        add(std::string("packing flooding, ") + p, With(middle, {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"VALIDPHASES", p}}));
    }
    return rows;
}

}  // namespace stage_properties_configurations
