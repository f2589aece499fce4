// The petroleum-column stage in the configurations its liquid holdup, hydraulics, heat transfer,
// draws, relief and feeds tell apart: each hydraulics option on an inner stage, with and without
// flooding; the last stage and a total liquid draw; each heat option with its
// heat ports; heat loss with each head type; every draw kind with and without free water; the feeds
// with each feed-flash option.
#include "conformance/configurations.h"
#include "support/settings.h"

namespace stagezuk_hydraulics_configurations {

using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

KT_CONFIGURATIONS(stagezuk_hydraulics) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows;
    auto add = [&](const std::string& label, const Values& values, const Connections& connections = {}) {
        rows.push_back({"STAGEZUK", label, ab, connections, values});
    };
    const Values last = {{"STAGENUMBER", "3"}, {"NSTAGE", "3"}};
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    for (int passes = 1; passes <= 7; ++passes) {
        const Values v = {{"NHYPASS", std::to_string(passes)}};
        add("hydraulics option " + std::to_string(passes), v);
        add("hydraulics option " + std::to_string(passes) + ", flooding", With(v, {{"FLOOD_CALC", "Yes"}}));
        add("hydraulics option " + std::to_string(passes) + ", last stage", With(v, With(last, {{"FLOOD_CALC", "Yes"}})));
    }
    add("tray flooding, free water", With(freeWater, {{"FLOOD_CALC", "Yes"}}));
    add("last stage", last);
    add("last stage, free water", With(last, freeWater));
    add("total liquid draw", {{"TOTALLIQDRAW", "Yes"}});
    add("packing, Murphree", {{"NHYPASS", "7"}, {"EFFTYPE", "Murphree"}});
    add("hydraulics vapour from feeds", {{"NHYPASS", "2"}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}}, {{"FON", {"F1", "F2"}}});

    add("constant duty, heat in", {}, {{"IN_HS", {"H1", "H2"}}});
    add("constant duty, heat in and out", {}, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}});
    for (const char* option : {"Constant temperature", "LMTD"}) {
        add(std::string(option), {{"HEATOPT", option}});
        add(std::string(option) + ", heat in and out", {{"HEATOPT", option}}, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}});
    }
    add("heat loss", {{"ENVHTTRANS", "Yes"}});
    for (const char* head : {"Flat", "Elliptical", "Hemispherical"})
        add(std::string("heat loss, last stage, head ") + head, With(last, {{"ENVHTTRANS", "Yes"}, {"H_TYPE", head}}));

    const Connections draws = {{"LIQDRAW", {"D1", "D2"}}, {"VAPDRAW", {"V1"}}, {"RELIEF", {"R1", "R2"}}};
    Connections drawsAndWater = draws;
    drawsAndWater.push_back({"OUT_WD", {"W1"}});
    for (const char* thermal : {"None", "Liquid", "Vapor"}) {
        add(std::string("draws, thermal efficiency ") + thermal, {{"THERMALEFFTYPE", thermal}}, draws);
        add(std::string("draws, free water drawn, thermal efficiency ") + thermal, With(freeWater, {{"THERMALEFFTYPE", thermal}}),
            drawsAndWater);
    }
    add("draws, free water kept", freeWater, draws);

    const Connections feeds = {{"FAB", {"S1", "S2"}}, {"FON", {"F1", "F2"}}};
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"})
        add(std::string("feeds, feed flash ") + phases, {{"FEEDVALIDPHASES", phases}, {"ONS", "{F1,F2}"}}, feeds);
    return rows;
}

}  // namespace stagezuk_hydraulics_configurations
