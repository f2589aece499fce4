// The PVC free-radical mechanism as the tests build it: alone, over stand-ins of its externals that
// hold what its kinetics holder binds them to. By default one initiator I, one monomer M and the
// polymer P, every attribute scale selected; the sets and values `given` come after these, the
// reaction sets among them.
#pragma once

#include <string>
#include <vector>

#include "conformance/configurations.h"
#include "support/settings.h"

namespace kt {

// The attributes of the polymer that the mechanism keeps a scale for, as a set value.
inline const char* PvcEveryAttribute() { return "{ZMOM, SFLOW, SMOM, TMOM, LCB, SCB, LSFLOW, LEFLOW, LSMOM}"; }

inline Configuration PvcMechanism(const std::string& label, const Settings& given, const Settings& values = {},
                                  const std::vector<std::string>& components = {"I", "M", "P"}) {
    Configuration c{"PVC_FRMECH", label, components, {}, values};
    c.standIns = true;
    c.namedStandIns = {"GF", "POLSCALAR", "RSCALAR", "REACTION"};
    c.given = With({{"INISET", "{I}"}, {"MONSET", "{M}"}, {"POLYMER", "{P}"}, {"POLYATTSEL", PvcEveryAttribute()}}, given);
    return c;
}

// One reaction of each type, "R" plus its code, in its reaction set.
inline Settings PvcEveryReaction() {
    Settings out;
    for (const char* code : {"ID", "SI", "CI", "CP", "CTM", "CTA", "CX", "TC", "TD", "IDC", "CTP", "CTS", "BS", "SCB"})
        out.emplace_back(std::string(code) + "SET", std::string("{R") + code + "}");
    return out;
}

// Every species set filled over the components I, C, M, A, H, S, K (catalyst) and P, with N inert.
inline std::vector<std::string> PvcEverySpecies() { return {"I", "C", "M", "A", "H", "S", "K", "P", "N"}; }
inline Settings PvcSpeciesSets() { return {{"CINISET", "{C}"}, {"AGSET", "{A}"}, {"INHSET", "{H}"}, {"SOLSET", "{S}"}, {"CATSET", "{K}"}}; }

}  // namespace kt
