// The PVC free-radical kinetics holder as the tests build it: alone, over stand-ins of its externals
// that hold what the suspension PVC reactor binds them to. One initiator INI, the monomer VCM and the
// polymer PVC; the values `given` come after these, before its first assignments, and `values`
// after them.
#pragma once

#include <string>
#include <vector>

#include "conformance/configurations.h"
#include "support/settings.h"

namespace kt {

inline Configuration PvcHolder(const std::string& label, const Settings& given, const Settings& values = {}) {
    Configuration c{"PVC_FREERADICAL", label, {"INI", "VCM", "PVC"}, {}, values};
    c.standIns = true;
    c.given = With({{"INISET", "{INI}"}, {"MONSET", "{VCM}"}, {"POLYMER", "{PVC}"}}, given);
    return c;
}

// A gel effect switched on for every class with the correlation `correlation` (the user's by
// default), after the switches `values`.
inline Settings EveryGelEffect(const std::string& correlation = "User Correlation") {
    Settings out;
    for (const char* g : {"CHAT-AGENT", "CHAT-MON", "CHAT-POL", "CHAT-SOL", "INIT-EFF", "INITIATION", "PROPAGATION", "TERMINATION"}) {
        out.emplace_back(std::string("GELEFFECT(") + g + ")", "Yes");
        out.emplace_back(std::string("GELCORR(") + g + ")", correlation);
    }
    return out;
}

}  // namespace kt
