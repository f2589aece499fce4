#include "conformance/configurations.h"

// The control-valve characteristic, built alone over stand-ins of its factors: each curve, and each
// version and flag pair with the user table and without.
KT_CONFIGURATIONS(valtype) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        kt::Configuration row{"VALTYPE", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    for (const char* curve : {"LINEAR", "PARABOLIC", "HYPERBOLIC", "SQUARE-ROOT", "QUICK-OPENING", "EQUAL-PERCENTAGE", "NONE"})
        add(curve, {{"CHAR_EQN", curve}});
    add("version 13, user table of 3 points", {{"CHAR_EQN", "USRTAB"}, {"NPTS", "3"}});
    add("version 13, user table without points", {{"CHAR_EQN", "USRTAB"}});
    const struct {
        const char* fl;
        const char* xt;
    } flags[] = {{"No", "No"}, {"No", "Yes"}, {"Yes", "No"}, {"Yes", "Yes"}};
    for (const auto& f : flags)
        for (const char* curve : {"LINEAR", "USRTAB"})
            add(std::string("version 20, FL data ") + f.fl + ", XT data " + f.xt + ", " + curve,
                {{"BLOCKVERSION", "20"}, {"FL_DAT", f.fl}, {"XT_DAT", f.xt}, {"CHAR_EQN", curve}, {"NPTS", "2"}});
    return rows;
}
