// The plug-flow polymer kinetics holder as the tests build it, with stand-ins for its externals. On
// the free-radical equations it stands beside the free-radical mechanism's structure FR1 and over its
// components (support/free_radical.h), on the Ziegler-Natta equations beside ZN1 and over the
// Ziegler-Natta components (support/ziegler_natta.h), with the parent's sets as those kinetics read
// them; on a procedure over the Ziegler-Natta components with the parent's sets as given.
#pragma once

#include <string>
#include <utility>

#include "conformance/configurations.h"
#include "eqxexp/values.h"
#include "support/free_radical.h"
#include "support/settings.h"
#include "support/ziegler_natta.h"

namespace kt {

struct PlugKineticsShape {
    std::string method = "Equation";        // "POLMETHOD"
    std::string kinetics = "Free-Radical";  // "POLKINETICS"
    bool twoCatalysts = false;              // the Ziegler-Natta kinetics of two catalysts and monomers
    // On a procedure: the parent's sites and catalyst attributes, set literals ("{1}").
    std::string sites = "{}";
    std::string catalystAttributes = "{}";
};

// The holder with the values `values` (after its structure's own), in the shape asked for.
inline Configuration PlugKinetics(const std::string& label, const Settings& values, const PlugKineticsShape& shape = {}) {
    const bool procedure = ZQValue::CompareCI(shape.method.c_str(), "Procedure") == 0;
    const bool freeRadical = !procedure && shape.kinetics == "Free-Radical";
    Configuration c = freeRadical ? FreeRadical(label, {}) : ZieglerNatta(label, {}, {.twoCatalystsAndMonomers = shape.twoCatalysts});
    c.type = "POLPLUG";
    c.namedStandIns.clear();
    c.given.erase(c.given.begin());  // the kinetics' own reference: the holder names the structure
    c.given.insert(c.given.end(), {{"POLMETHOD", shape.method}, {"POLKINETICS", shape.kinetics}, {"REACTIONSET", "{1,2}"}});
    if (freeRadical) {
        c.given.insert(
            c.given.end(),
            {{"OPENFR", "FR1"}, {"ATTS", "{ZMOM,SMOM}"}, {"SEGMENTS", "{SEG,SEG2}"}, {"SEGATTS", "{SFLOW}"}, {"POLYMER", "{POL}"}});
    } else if (!procedure) {
        c.given.insert(c.given.end(), {{"OPENZN", "ZN1"},
                                       {"CATALYST", shape.twoCatalysts ? "{CAT,CAT2}" : "{CAT}"},
                                       {"SITES", "{1}"},
                                       {"SITEATTS", "{SSMOM,SZMOM}"},
                                       {"SEGMENTS", "{SEG,SEG2,TSEG,FREE}"},
                                       {"SITESEGATTS", "{LSEFLOW,LSSFLOW,SSFLOW}"},
                                       {"CATATTS", "{CDSFLOW,CPSFLOW}"},
                                       {"CATSITEATTS", "{CVSFLOW}"},
                                       {"POLYMER", "{POL}"}});
    } else {
        c.structures.clear();
        c.given = {{"POLMETHOD", shape.method},  {"POLKINETICS", shape.kinetics},
                   {"REACTIONSET", "{1,2}"},     {"ATTS", "{SZMOM,SSMOM}"},
                   {"SEGMENTS", "{SEG,SEG2}"},   {"SEGATTS", "{SSFLOW}"},
                   {"SITES", shape.sites},       {"SITEATTS", "{SSMOM,SZMOM}"},
                   {"SITESEGATTS", "{LSSFLOW}"}, {"CATATTS", shape.catalystAttributes},
                   {"CATSITEATTS", "{CVSFLOW}"}, {"POLYMER", "{POL}"}};
        c.values.clear();
    }
    c.values.insert(c.values.end(), values.begin(), values.end());
    return c;
}

}  // namespace kt
