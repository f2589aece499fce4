#include "conformance/configurations.h"

// The two-phase holdup correlation, built alone over stand-ins of its two switch widths: the uphill
// and horizontal set of inclination corrections, and the downhill one.
KT_CONFIGURATIONS(bbh) {
    std::vector<kt::Configuration> rows;
    for (const auto& [label, theta] : {std::pair{"horizontal", "0"}, std::pair{"uphill", "0.2"}, std::pair{"downhill", "-0.1"}}) {
        kt::Configuration row{"BBH", label, {"A", "B"}, {}, {{"LAMDA_BW", "0.001"}, {"NFR_BW", "0.01"}, {"THETA", theta}}};
        row.standIns = true;
        rows.push_back(std::move(row));
    }
    return rows;
}
