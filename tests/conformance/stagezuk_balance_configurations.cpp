// The petroleum-column stage's holdups, balances, outlets and pressures: each valid-phases option
// with the mass fractions, the equipment's heat capacity, each flow variant on an inner stage with
// and without feeds above (with reverse flow under each kind of hydraulics), the bottom stage with
// and without the liquid head, the free-water draw, and the thermal efficiencies with feeds of each
// kind on the stage.
#include "conformance/configurations.h"
#include "support/settings.h"
#include "support/stripper_holder.h"

namespace stagezuk_balance_configurations {

using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

KT_CONFIGURATIONS(stagezuk_balances) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows;
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"})
        rows.push_back({"STAGEZUK",
                        std::string("mass fractions, ") + phases,
                        ab,
                        {},
                        Values{{"EVALUATEMASSFRACTIONS", "Yes"}, {"VALIDPHASES", phases}}});
    rows.push_back({"STAGEZUK", "equipment heat capacity", ab, {}, Values{{"EQHEATCAP", "Yes"}}});

    // An inner stage with a side feed, a relief outlet and a vapour draw, with and without a feed
    // above.
    const Connections streams = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}, {"VAPDRAW", {"V1"}}, {"LIQDRAW", {"D1"}}};
    Connections streamsAndAbove = streams;
    streamsAndAbove.push_back({"FAB", {"S1"}});
    const Values inner = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
    const Values& reverse = inner;
    struct Flow {
        const char* label;
        Connections connections;
        Values values;
    } flows[] = {
        {"forward flow, inner stage", streams, inner},
        {"forward flow, inner stage, feed above", streamsAndAbove, inner},
        {"reverse flow, inner stage", streams, reverse},
        {"reverse flow, inner stage, feed above", streamsAndAbove, reverse},
        {"reverse flow, inner stage, feed above, rated trays", streamsAndAbove, With(reverse, {{"NHYPASS", "3"}})},
        {"reverse flow, inner stage, feed above, packing", streamsAndAbove, With(reverse, {{"NHYPASS", "7"}})},
    };
    for (const auto& f : flows) rows.push_back({"STAGEZUK", f.label, ab, f.connections, f.values});
    // Reverse flow is the column's: those stages stand in a stand-in of the side stripper.
    for (auto& row : rows)
        if (row.label.find("reverse flow") == 0) {
            row.make = [] { return static_cast<EQL_Type*>(new kt::StripperHolder(true)); };
            row.member = "STAGE";
        }

    const Values last = {{"STAGENUMBER", "3"}, {"NSTAGE", "3"}};
    rows.push_back({"STAGEZUK", "bottom stage", ab, {}, last});
    rows.push_back({"STAGEZUK", "bottom stage, liquid head", ab, {}, With(last, {{"LIQUIDHEAD", "Yes"}})});
    rows.push_back({"STAGEZUK", "tray flooding, bottom stage", ab, {}, With(last, {{"FLOOD_CALC", "Yes"}})});

    rows.push_back(
        {"STAGEZUK", "free-water draw", ab, {{"OUT_WD", {"W1"}}, {"LIQDRAW", {"D1"}}}, Values{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}});

    // A flashed feed, a vapour feed and a liquid feed on the stage, and a feed above.
    const Connections feeds = {{"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}};
    for (const char* thermal : {"Vapor", "Liquid"})
        rows.push_back({"STAGEZUK", std::string("thermal efficiency ") + thermal + ", feeds of each kind", ab, feeds,
                        With(inner, {{"THERMALEFFTYPE", thermal}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}})});
    return rows;
}

}  // namespace stagezuk_balance_configurations
