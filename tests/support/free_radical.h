// The free-radical mechanism, or its kinetics holder, as the tests build it: beside a global structure FR1 that its reference
// names before the phases, over a component list with one component of every category of the scheme
// (a second monomer or co-initiator when asked for), a polymer POL and an inert component INERT.
#pragma once

#include <string>
#include <vector>

#include "conformance/configurations.h"
#include "support/settings.h"

namespace kt {

// The 14 reaction names of the free-radical scheme.
inline const std::vector<std::string>& FreeRadicalReactions() {
    static const std::vector<std::string> names = {"INIT-DEC",   "INIT-SP",    "CHAIN-INI",  "PROPAGATION", "CHAT-MON",
                                                   "CHAT-AGENT", "INHIBITION", "TERM-COMB",  "TERM-DIS",    "INIT-CAT",
                                                   "CHAT-POL",   "CHAT-SOL",   "B-SCISSION", "SC-BRANCH"};
    return names;
}

// Every reaction switch of FR1 at `value`.
inline Settings EveryFreeRadicalReaction(const std::string& value) {
    Settings out;
    for (const auto& r : FreeRadicalReactions()) out.emplace_back("FR1.REACTION(" + r + ")", value);
    return out;
}

struct FreeRadicalShape {
    bool twoMonomers = false;
    bool twoCoInitiators = false;  // a second co-initiator CINI2
    // The component list's option "POLY-ATT", a string-set literal.
    std::string polymerAttributes = "ZMOM\"SFLOW\"SMOM\"";
    // The mechanism itself, or the holder that embeds it ("FREERADICAL").
    std::string type = "FRMECH";
};

// The mechanism with the reaction switches and values `values` (after the scheme's own), in the shape
// asked for: one initiator INI, co-initiator CINI, monomer MON (of segment SEG), agent AG, inhibitor
// INH, solvent SOL and catalyst CAT; MON is also the monomer of special initiation.
inline Configuration FreeRadical(const std::string& label, const Settings& values, const FreeRadicalShape& shape = {}) {
    Configuration c{shape.type, label, {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"}, {}, {}};
    c.standIns = true;
    // The holder owns the gel-effect factors that the mechanism reaches as an external.
    if (shape.type == "FRMECH")
        c.namedStandIns = {"GF", "POLSCALAR", "RSCALAR"};
    else
        c.namedStandIns = {"POLSCALAR", "RSCALAR"};
    c.structures = {{"FR1", "FRGLOBAL"}};
    c.given = {{"FR", "FR1"},     {"FR1.NINI", "1"}, {"FR1.NCINI", shape.twoCoInitiators ? "2" : "1"},
               {"FR1.NAG", "1"},  {"FR1.NINH", "1"}, {"FR1.NSOL", "1"},
               {"FR1.NCAT", "1"}, {"FR1.N_SI", "1"}, {"FR1.NMON", shape.twoMonomers ? "2" : "1"}};
    c.listOptions = {{"POLYMER", "POL\""}, {"SEGMENTS", "SEG\"SEG2\""}, {"POLY-ATT", shape.polymerAttributes}};
    c.values = {{"FR1.INITIATOR(1)", "INI"}, {"FR1.COINITIATOR(1)", "CINI"}, {"FR1.MONOMER(1)", "MON"},
                {"FR1.AGENT(1)", "AG"},      {"FR1.INHIBITOR(1)", "INH"},    {"FR1.SOLVENT(1)", "SOL"},
                {"FR1.CATALYST(1)", "CAT"},  {"FR1.MONSI(1)", "MON"},        {"FR1.SEGMON(MON)", "SEG"}};
    if (shape.twoMonomers) c.values.insert(c.values.end(), {{"FR1.MONOMER(2)", "MON2"}, {"FR1.SEGMON(MON2)", "SEG2"}});
    if (shape.twoCoInitiators) c.values.emplace_back("FR1.COINITIATOR(2)", "CINI2");
    c.values.insert(c.values.end(), values.begin(), values.end());
    return c;
}

}  // namespace kt
