// The Ziegler-Natta kinetics as the tests build it: beside a global structure ZN1 that its reference
// names before the phases, over a component list with one component of every category of the scheme
// (the second catalyst and monomer when asked for), a polymer POL and an inert component INERT.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "conformance/configurations.h"
#include "support/settings.h"

namespace kt {

// The 28 reaction names of the Ziegler-Natta scheme.
inline const std::vector<std::string>& ZieglerNattaReactions() {
    static const std::vector<std::string> names = {
        "ACT-SPON",     "ACT-COCAT",   "ACT-EDONOR",   "ACT-H2",       "ACT-MON",  "CHAIN-INI",   "PROPAGATION",
        "CHAT-MON",     "CHAT-AGENT",  "CHAT-SOL",     "CHAT-COCAT",   "CHAT-H2",  "CHAT-EDONOR", "CHAT-SPON",
        "DEACT-POISON", "DEACT-COCAT", "DEACT-MON",    "DEACT-EDONOR", "DEACT-H2", "DEACT-SPON",  "COCAT-POISON",
        "FSINH-H2",     "RSINH-H2",    "FSINH-POISON", "RSINH-POISON", "TDB-POLY", "ATACT-PROP",  "CAT-ACTIVATE"};
    return names;
}

// Every reaction switch of ZN1 at `value`.
inline Settings EveryReaction(const std::string& value) {
    Settings out;
    for (const auto& r : ZieglerNattaReactions()) out.emplace_back("ZN1.REACTION(" + r + ")", value);
    return out;
}

struct ZieglerNattaShape {
    int sites = 1;
    bool twoCatalystsAndMonomers = false;
    bool twoByproducts = false;
    // The component list's options "CATA-ATT" and "POLY-ATT", string-set literals.
    std::string catalystAttributes = "CDSFLOW\"CPSFLOW\"CVSFLOW\"";
    std::string polymerAttributes = "LSEFLOW\"LSSFLOW\"SSFLOW\"SSMOM\"SZMOM\"";
};

// The kinetics with the reaction switches and values `values` (after the scheme's own), in the shape
// asked for. The segments: SEG of MON, SEG2 of MON2, the terminal-double-bond segment TSEG and FREE,
// which no monomer forms.
inline Configuration ZieglerNatta(const std::string& label, const Settings& values, const ZieglerNattaShape& shape = {}) {
    Configuration c{"ZIEGLERNATTA4",
                    label,
                    {"CAT", "CAT2", "COC", "MON", "MON2", "H2", "POI", "PRE", "SOL", "AG", "DON", "BYP", "BYP2", "POL", "INERT"},
                    {},
                    {}};
    c.standIns = true;
    c.structures = {{"ZN1", "ZNGLOBAL"}};
    c.given = {{"ZN", "ZN1"},     {"ZN1.NCOCAT", "1"},  {"ZN1.NH2", "1"},
               {"ZN1.NPOI", "1"}, {"ZN1.NPRECAT", "1"}, {"ZN1.NSOL", "1"},
               {"ZN1.NAG", "1"},  {"ZN1.NDONOR", "1"},  {"ZN1.NBYP", shape.twoByproducts ? "2" : "1"}};
    c.listOptions = {{"SITES", std::to_string(shape.sites) + "\""},
                     {"POLYMER", "POL\""},
                     {"SEGMENTS", "SEG\"SEG2\"TSEG\"FREE\""},
                     {"CATA-ATT", shape.catalystAttributes},
                     {"POLY-ATT", shape.polymerAttributes}};
    c.values = {{"ZN1.CATALYST(1)", "CAT"}, {"ZN1.MONOMER(1)", "MON"},     {"ZN1.COCATALYST(1)", "COC"}, {"ZN1.HYDROGEN(1)", "H2"},
                {"ZN1.POISON(1)", "POI"},   {"ZN1.PRECATALYST(1)", "PRE"}, {"ZN1.SOLVENT(1)", "SOL"},    {"ZN1.AGENT(1)", "AG"},
                {"ZN1.DONOR(1)", "DON"},    {"ZN1.BYPRODUCT(1)", "BYP"},   {"ZN1.TDB", "TSEG"},          {"ZN1.SEGMON(MON)", "SEG"}};
    if (shape.twoCatalystsAndMonomers) {
        c.given.insert(c.given.end(), {{"ZN1.NCAT", "2"}, {"ZN1.NMON", "2"}});
        c.values.insert(c.values.end(), {{"ZN1.CATALYST(2)", "CAT2"}, {"ZN1.MONOMER(2)", "MON2"}, {"ZN1.SEGMON(MON2)", "SEG2"}});
    }
    if (shape.twoByproducts) c.values.emplace_back("ZN1.BYPRODUCT(2)", "BYP2");
    c.values.insert(c.values.end(), values.begin(), values.end());
    return c;
}

}  // namespace kt
