// The column stage in the configurations that choose its level, weir and hydraulics statements, its
// reaction statements and its heat-transfer statements.
#include "conformance/configurations.h"
#include "support/settings.h"

namespace stage_hydraulics_configurations {

using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

KT_CONFIGURATIONS(stage_hydraulics) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows;
    auto add = [&](const std::string& label, const Values& values, const Connections& connections = {}) {
        rows.push_back({"STAGE", label, ab, connections, values});
    };
    const Values middle = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
    const Connections feedAndPumparound = {{"FON", {"F1", "P1"}}, {"LIQDRAW", {"D1"}}};
    const Values feedOn = {{"ONS", "{F1}"}, {"PUMPAB", "{P1}"}};

    // Levels, weirs and hydraulics: every hydraulics option on a tray, with and without weeping, on
    // a middle and on the first stage, with and without a feed on the stage, with two liquids.
    for (const char* type : {"0", "2"})
        for (const char* passes : {"0", "1", "2", "3", "4", "5", "6", "7", "8"}) {
            const Values v = With(middle, {{"STAGETYPE", type}, {"NHYPASS", passes}});
            const std::string label = std::string("hydraulics ") + passes + ", stage type " + type;
            add(label, v);
            add(label + ", flooding", With(v, {{"FLOOD_CALC", "Yes"}}));
            add(label + ", feed on the stage", With(v, feedOn), feedAndPumparound);
        }
    for (const char* passes : {"0", "2", "5", "7"}) {
        add(std::string("hydraulics ") + passes + ", first stage", {{"NHYPASS", passes}, {"FLOOD_CALC", "Yes"}});
        add(std::string("hydraulics ") + passes + ", two liquids",
            With(middle, {{"NHYPASS", passes}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}));
    }
    add("simple tray, feed on the stage, Murphree", With(middle, With(feedOn, {{"EFFTYPE", "Murphree"}})), feedAndPumparound);
    add("simple tray, older version", With(middle, {{"LATESTVERSION", "11"}}));
    add("simple tray, reverse flow", With(middle, {{"REVERSEFLOW", "true"}}));
    add("simple tray, reverse flow, backflow draw", With(middle, {{"REVERSEFLOW", "true"}}), {{"VAPDRAW", {"Backflow"}}});
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"}) {
        add(std::string("vessel, ") + phases, {{"STAGETYPE", "1"}, {"VALIDPHASES", phases}});
        add(std::string("vessel rated with three passes, ") + phases, {{"STAGETYPE", "1"}, {"NHYPASS", "3"}, {"VALIDPHASES", phases}},
            {{"LIQDRAW", {"D1"}}});
    }
    add("no vapour inflow", {{"STAGETYPE", "3"}, {"NHYPASS", "2"}});

    // Reactions: none, each kind with each phase set and true components, each holdup basis.
    add("no reactions", {});
    for (const char* basis : {"1", "2", "3"}) {
        add(std::string("power law, vapour and liquid, basis ") + basis,
            {{"NR", "2"}, {"RTYPE", "POWERLAW"}, {"RPHASE(1)", "V"}, {"RPHASE(2)", "L"}, {"VHOLDBASIS", basis}, {"LHOLDBASIS", basis}});
        add(std::string("power law, liquid 1 and 2, basis ") + basis, {{"NR", "2"},
                                                                       {"RTYPE", "POWERLAW"},
                                                                       {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                                                       {"RPHASE(1)", "L1"},
                                                                       {"RPHASE(2)", "L2"},
                                                                       {"LHOLDBASIS", basis}});
        add(std::string("user routine, basis ") + basis, {{"NR", "1"}, {"RTYPE", "USER"}, {"LHOLDBASIS", basis}, {"VHOLDBASIS", basis}});
    }
    add("power law, true components", {{"NR", "1"}, {"RTYPE", "POWERLAW"}, {"TRUECOMPS", "Yes"}});
    add("user routine, true components", {{"NR", "1"}, {"RTYPE", "USER"}, {"TRUECOMPS", "Yes"}});
    add("user reaction, true components", {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"TRUECOMPS", "Yes"}});
    for (const char* phases : {"Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"}) {
        add(std::string("user routine, ") + phases, {{"NR", "1"}, {"RTYPE", "USER"}, {"VALIDPHASES", phases}});
        add(std::string("user reaction, ") + phases, {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"VALIDPHASES", phases}});
    }
    for (const char* flow : {"Adjacent", "Total"})
        add(std::string("user reaction, ") + flow + " flow", {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"FLOWOPT", flow}},
            {{"LIQDRAW", {"D1"}}, {"VAPDRAW", {"V1"}}, {"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}});

    // Heat transfer: every option on a middle stage with the heat ports unconnected, with heat in
    // only and with heat in and out; constant duty on the last stage; heat loss of the drum and the
    // sump with each head type, and of a tray.
    for (const char* option : {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"}) {
        const Values v = With(middle, {{"HEATOPT", option}});
        add(std::string(option) + ", ports unconnected", v);
        add(std::string(option) + ", heat in", v, {{"IN_HS", {"H1", "H2"}}});
        add(std::string(option) + ", heat in and out", v, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}});
    }
    add("Constant duty, last stage", {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}});
    for (const char* head : {"Flat", "Elliptical", "Hemispherical"}) {
        add(std::string("heat loss, drum, ") + head, {{"ENVHTTRANS", "Yes"}, {"STAGETYPE", "1"}, {"H_TYPE", head}});
        add(std::string("heat loss, sump, ") + head,
            {{"ENVHTTRANS", "Yes"}, {"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"}, {"H_TYPE", head}});
    }
    add("heat loss, tray", With(middle, {{"ENVHTTRANS", "Yes"}}));
    return rows;
}

}  // namespace stage_hydraulics_configurations
