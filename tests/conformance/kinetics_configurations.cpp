/*
 * Builds the conformance rows for the reaction-kinetics types, in two groups: one for the
 * user-kinetics types, one for the custom-reaction, power-law and LHHW types. Each row gives a
 * type, a label, the components, an empty connection list and the option values to set, as text.
 * Two helpers hold option sets that several rows share and append whatever a single row adds. The
 * rows only describe cases; nothing is built or checked here.
 */
#include "conformance/configurations.h"

namespace kinetics_configurations {

using Values = std::vector<std::pair<std::string, std::string>>;

// One reaction per concentration basis, in the order the bases are tested.
Values OneReactionPerBasis(Values extra = {}) {
    // NR has to match the highest CBASIS index below: a seventh basis needs both its own entry and
    // NR raised to 7.
    Values v = {{"NR", "6"},
                {"CBASIS(1)", "Mole fraction"},
                {"CBASIS(2)", "Mass fraction"},
                {"CBASIS(3)", "Molarity"},
                {"CBASIS(4)", "Molality"},
                {"CBASIS(5)", "Partial pressure"},
                {"CBASIS(6)", "Mass concentration"}};
    // Extras go after the shared values and replace nothing, so a name given twice stays in the
    // list twice. With {{"NTERM", "2"}} the result has eight entries, NTERM last.
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
}

// Two reactions: the first with its rate referred to the reference temperature, in the vapour, with
// the heat of reaction from the component enthalpies; the second without, in the liquid, with the
// user's heat of reaction.
const Values kTemperatureTermsAndEnthalpies = {{"NR", "2"},        {"KBASE", "1"},        {"TOTERM(1)", "Yes"},
                                               {"RPHASE(1)", "V"}, {"USERHOR(2)", "Yes"}, {"CBASIS(2)", "molarity"}};

// Each entry yields two rows in UserKineticsRows, one per user-kinetics type, and its text serves
// both as the VALIDPHASES value and in the label.
const char* const kPhases[] = {
    "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Liquid-Liquid", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};

// Two reactions and value vectors of differing lengths.
Values UserKinetics(Values extra = {}) {
    // NINT is 0 while NBINT is 2, and NREL is 3 while NBREL is 1, so an empty vector and a filled
    // one occur in the same row.
    Values v = {{"NR", "2"}, {"NBINT", "2"}, {"NBREL", "1"}, {"NINT", "0"}, {"NREL", "3"}};
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
}

// Gives 24 rows: 14 from the phase sets, three from the holdup bases and seven written singly.
std::vector<kt::Configuration> UserKineticsRows() {
    std::vector<kt::Configuration> rows;
    for (const char* phases : kPhases) {
        // The std::string wrapper is needed because two character pointers cannot be joined with
        // +.
        rows.push_back({"USERREACTION", std::string("stirred tank, ") + phases, {"A", "B"}, {}, UserKinetics({{"VALIDPHASES", phases}})});
        rows.push_back({"ZVENNA_USERREACTION", phases, {"A", "B"}, {}, UserKinetics({{"VALIDPHASES", phases}})});
    }
    rows.push_back({"USERREACTION", "stirred tank, flash", {"A", "B"}, {}, UserKinetics({{"DOFLASH", "true"}})});
    rows.push_back({"USERREACTION", "plug-flow element", {"A", "B", "C"}, {}, UserKinetics({{"MODTYPE", "ZVENNA"}})});
    // Both holdup options take the same basis, so this makes three rows, not the nine of a full
    // cross.
    for (const char* basis : {"1", "2", "3"}) {
        // Held in a local because inStage is set after the braces; the other rows are pushed
        // directly and keep its default.
        kt::Configuration stage{"USERREACTION",
                                std::string("column stage, holdup basis ") + basis,
                                {"A", "B"},
                                {},
                                UserKinetics({{"MODTYPE", "QEVTORN"}, {"DISTI_IHLBAS", basis}, {"DISTI_IHVBAS", basis}})};
        stage.inStage = true;
        rows.push_back(stage);
    }
    // Only reaction 2 gets USERHOR, so one row covers a reaction with a user's heat and one
    // without.
    rows.push_back({"USERREACTION",
                    "property enthalpies, one heat given",
                    {"A", "B"},
                    {},
                    UserKinetics({{"KBASE", "1"}, {"RPHASE(1)", "V"}, {"USERHOR(2)", "Yes"}})});
    rows.push_back({"USERREACTION", "exported steady-state model", {"A", "B"}, {}, UserKinetics({{"ISEXPORTEDSSMODEL", "Yes"}})});
    // Bypasses UserKinetics, so NR and the four vector lengths are left unset, not set to zero.
    rows.push_back(
        {"USERREACTION", "no reactions, model type in lower case", {"A", "B"}, {}, {{"DOFLASH", "false"}, {"MODTYPE", "vakto"}}});
    rows.push_back({"ZVENNA_USERREACTION", "flash", {"A", "B"}, {}, UserKinetics({{"DOFLASH", "true"}})});
    rows.push_back({"ZVENNA_USERREACTION", "no reactions, empty vectors", {"A"}, {}, {}});
    return rows;
}

KT_CONFIGURATIONS(user_kinetics) { return UserKineticsRows(); }

// CUSTOMREACTION takes a single CBASIS, while POWERLAW and LHHW index it by reaction, as in
// CBASIS(1). The rows that run through the bases include Water because one of their reactions is
// on molality; separate rows repeat molality without Water. In the LHHW row with differing terms,
// NTERM is 3 and only reaction 2 sets its own count, NTERMS(2) = 1.
KT_CONFIGURATIONS(kinetics) {
    return {
        // Custom-reaction frame: one basis for all reactions.
        {"CUSTOMREACTION", "mole fraction", {"A", "B"}, {}, {{"NR", "2"}, {"CBASIS", "Mole fraction"}}},
        {"CUSTOMREACTION", "mass fraction", {"A", "B"}, {}, {{"NR", "2"}, {"CBASIS", "Mass fraction"}}},
        {"CUSTOMREACTION", "molarity", {"A", "B"}, {}, {{"NR", "1"}}},
        {"CUSTOMREACTION", "molality", {"A", "Water"}, {}, {{"NR", "2"}, {"CBASIS", "Molality"}}},
        {"CUSTOMREACTION", "molality without water", {"A", "B"}, {}, {{"NR", "2"}, {"CBASIS", "Molality"}}},
        {"CUSTOMREACTION", "partial pressure", {"A", "B"}, {}, {{"NR", "2"}, {"CBASIS", "Partial pressure"}}},
        {"CUSTOMREACTION", "mass concentration", {"A", "B"}, {}, {{"NR", "2"}, {"CBASIS", "Mass concentration"}}},
        {"CUSTOMREACTION", "no reactions", {"A", "B"}, {}, {}},
        // Power law: a basis per reaction.
        {"POWERLAW", "one reaction per basis", {"A", "B", "Water"}, {}, OneReactionPerBasis()},
        {"POWERLAW", "molality without water", {"A", "B"}, {}, {{"NR", "1"}, {"CBASIS(1)", "Molality"}}},
        {"POWERLAW", "temperature terms and property enthalpies", {"A", "B"}, {}, kTemperatureTermsAndEnthalpies},
        {"POWERLAW", "no reactions", {"A", "B"}, {}, {}},
        {"POWERLAW", "no reactions, property enthalpies", {"A", "B"}, {}, {{"KBASE", "1"}}},
        // LHHW: adsorption terms, a basis per reaction.
        {"LHHW", "one reaction per basis, two adsorption terms", {"A", "B", "Water"}, {}, OneReactionPerBasis({{"NTERM", "2"}})},
        {"LHHW", "one reaction per basis, no adsorption terms", {"A", "B", "Water"}, {}, OneReactionPerBasis()},
        {"LHHW", "temperature terms and property enthalpies", {"A", "B"}, {}, kTemperatureTermsAndEnthalpies},
        {"LHHW", "terms used differ per reaction", {"A", "B"}, {}, {{"NR", "2"}, {"NTERM", "3"}, {"NTERMS(2)", "1"}}},
        {"LHHW", "molality without water", {"A", "B"}, {}, {{"NR", "1"}, {"CBASIS(1)", "Molality"}}},
        {"LHHW", "no reactions", {"A", "B"}, {}, {{"NTERM", "2"}}},
    };
}

}  // namespace kinetics_configurations
