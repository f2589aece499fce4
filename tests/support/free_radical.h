// The free-radical mechanisms, or their kinetics holders, as the tests build them: beside a global
// structure FR1 that the reference names before the phases, over a component list with one
// component of every category of the scheme
// (a second or third monomer or a second co-initiator when asked for), a polymer POL and an inert
// component INERT.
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
    // The second mechanism FRMECH2 over the second structure FRGLOBAL2, its gel factors by number.
    bool secondVersion = false;
    bool twoMonomers = false;
    bool threeMonomers = false;    // MON2 and a third monomer MON3 of segment SEG3
    bool twoCoInitiators = false;  // a second co-initiator CINI2
    // The component list's option "POLY-ATT", a string-set literal.
    std::string polymerAttributes = "ZMOM\"SFLOW\"SMOM\"";
    // The holder that embeds the mechanism ("FREERADICAL", "FREERADICAL2"); none for the mechanism.
    std::string holder{};
};

// The mechanism with the reaction switches and values `values` (after the scheme's own), in the shape
// asked for: one initiator INI, co-initiator CINI, monomer MON (of segment SEG), agent AG, inhibitor
// INH, solvent SOL and catalyst CAT; MON is also the monomer of co-initiation.
inline Configuration FreeRadical(const std::string& label, const Settings& values, const FreeRadicalShape& shape = {}) {
    const std::string mechanism = shape.secondVersion ? "FRMECH2" : "FRMECH";
    std::vector<std::string> components = {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"};
    if (shape.threeMonomers) components.insert(components.begin() + 5, "MON3");
    const int monomers = shape.threeMonomers ? 3 : shape.twoMonomers ? 2 : 1;
    Configuration c{shape.holder.empty() ? mechanism : shape.holder, label, components, {}, {}};
    c.standIns = true;
    // A holder owns the gel-effect factors that the mechanism reaches as an external.
    if (shape.holder.empty())
        c.namedStandIns = {"GF", "POLSCALAR", "RSCALAR"};
    else
        c.namedStandIns = {"POLSCALAR", "RSCALAR"};
    c.structures = {{"FR1", shape.secondVersion ? "FRGLOBAL2" : "FRGLOBAL"}};
    c.given = {{"FR", "FR1"},     {"FR1.NINI", "1"}, {"FR1.NCINI", shape.twoCoInitiators ? "2" : "1"},
               {"FR1.NAG", "1"},  {"FR1.NINH", "1"}, {"FR1.NSOL", "1"},
               {"FR1.NCAT", "1"}, {"FR1.N_SI", "1"}, {"FR1.NMON", std::to_string(monomers)}};
    c.listOptions = {{"POLYMER", "POL\""},
                     {"SEGMENTS", shape.threeMonomers ? "SEG\"SEG2\"SEG3\"" : "SEG\"SEG2\""},
                     {"POLY-ATT", shape.polymerAttributes}};
    c.values = {{"FR1.INITIATOR(1)", "INI"}, {"FR1.COINITIATOR(1)", "CINI"}, {"FR1.MONOMER(1)", "MON"},
                {"FR1.AGENT(1)", "AG"},      {"FR1.INHIBITOR(1)", "INH"},    {"FR1.SOLVENT(1)", "SOL"},
                {"FR1.CATALYST(1)", "CAT"},  {"FR1.MONSI(1)", "MON"},        {"FR1.SEGMON(MON)", "SEG"}};
    if (monomers > 1) c.values.insert(c.values.end(), {{"FR1.MONOMER(2)", "MON2"}, {"FR1.SEGMON(MON2)", "SEG2"}});
    if (monomers > 2) c.values.insert(c.values.end(), {{"FR1.MONOMER(3)", "MON3"}, {"FR1.SEGMON(MON3)", "SEG3"}});
    if (shape.twoCoInitiators) c.values.emplace_back("FR1.COINITIATOR(2)", "CINI2");
    c.values.insert(c.values.end(), values.begin(), values.end());
    return c;
}

}  // namespace kt
