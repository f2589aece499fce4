// The flash block that the ideal HEM, the Henry-Fauske, the Simpson HEM and the Diener methods and
// the volume fit share: each tie is the chosen element's member less the holder's value, for every flash of
// the triad and the polymer links, at a point where every operand has a value of its own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/built_model.h"

namespace reference_flash_test {

using kt::Settings;

// Checks that an equation of a relief method equals a flash element's member less the variable
// that holds it. Role lists pair each member with its holder; Ties turns a list into numbered
// equation names, and a table of cases joins these to a method type, its options and an element.
// The first test sets both operands of each tie before the run and reads the residuals back. The
// second does the same for the polymer links, with equation names written out and operands set
// after the run. Role order carries the numbering, so a list and its starting number must change
// together.
struct Tie {
    std::string name;
    std::string member;  // below the element
    std::string holder;
    // Picks one equation among those that share a name: 0 for component A and 1 for B, and 0 where
    // the name has a single equation.
    int nth = 0;
};

// The ties of one flash, numbered on from `first` in the order of their roles, the compositions
// over A and B.
std::vector<Tie> Ties(int first, const std::vector<std::pair<std::string, std::string>>& roles) {
    std::vector<Tie> ties;
    // The number moves on once per role, not per tie. From first = 2, kTwoPhase gives T EQL_Eqn2,
    // P EQL_Eqn3, both Z ties EQL_Eqn4 and VF EQL_Eqn5.
    int number = first;
    for (const auto& [member, holder] : roles) {
        const std::string name = "EQL_Eqn" + std::to_string(number++);
        // Only these two members are expanded over the components, so a new member with a
        // component index must be added here. The fixed A and B must match the component list each
        // model is built with.
        if (member == "Z" || member == "GEN") {
            ties.push_back({name, member + "(A)", holder + "(A)", 0});
            ties.push_back({name, member + "(B)", holder + "(B)", 1});
        } else {
            ties.push_back({name, member, holder});
        }
    }
    return ties;
}

using Roles = std::vector<std::pair<std::string, std::string>>;
// Ten roles, whose positions fix their equation numbers: moving or inserting one renames all the
// ties after it.
const Roles kTwoPhase = {{"T", "TA"},   {"P", "PA"},       {"Z", "Z"},        {"VF", "VFA"},   {"LF", "LFA"},
                         {"S", "S_IN"}, {"RHOV", "RHOVA"}, {"RHOL", "RHOLA"}, {"MWV", "MWVA"}, {"MWL", "MWLA"}};
// Thirteen roles: the liquid fraction, density and weight each split in two, one for each liquid.
const Roles kThreePhase = {{"T", "TA"},     {"P", "PA"},       {"Z", "Z"},        {"VF", "VFA"},       {"LF1", "LF1A"},
                           {"LF2", "LF2A"}, {"S", "S_IN"},     {"RHOV", "RHOVA"}, {"RHOL1", "RHOL1A"}, {"RHOL2", "RHOL2A"},
                           {"MWV", "MWVA"}, {"MWL1", "MWL1A"}, {"MWL2", "MWL2A"}};
// The Henry-Fauske throat also ties the phase entropies after the entropy.
Roles WithEntropies(Roles roles, const Roles& entropies) {
    // The roles come in by value, so the shared constants stay as they are. A list without "S" is
    // returned unchanged.
    for (size_t i = 0; i < roles.size(); ++i)
        if (roles[i].first == "S") {
            // Inserting right behind "S" shifts the later numbers. In kTwoPhase numbered from 1, S
            // is 6, SL 7 and SV 8, and RHOV moves from 7 to 9.
            roles.insert(roles.begin() + static_cast<long>(i) + 1, entropies.begin(), entropies.end());
            break;
        }
    return roles;
}
// Generation goes last, so it takes the highest number of its flash and leaves the others in
// place.
Roles WithGeneration(Roles roles) {
    roles.push_back({"GEN", "GENVC"});
    return roles;
}
// It has no liquid roles, so the same six serve the two-phase, the electrolyte and the three-phase
// flash.
const Roles kVenaContracta = {{"T", "TA"}, {"P", "PVC"}, {"Z", "Z"}, {"VF", "VFA"}, {"MWV", "MWVA"}, {"S", "S_IN"}};
const Roles kPolymer = {{"ZMOM", "ZMOMC"}, {"SFLOW(S1)", "SFLOWC(S1)"}, {"SFLOW(S2)", "SFLOWC(S2)"}, {"SMOM", "SMOMC"}};

TEST(ReferenceFlash, EachTieIsTheElementMemberLessTheMethodsValue) {
    const Roles twoPhaseEntropies = {{"SL", "SLA"}, {"SV", "SVA"}};
    const Roles threePhaseEntropies = {{"SL1", "SL1A"}, {"SL2", "SL2A"}, {"SV", "SVA"}};
    struct Case {
        std::string type;
        Settings options;
        std::string element;
        std::vector<Tie> ties;
    };
    // Within a type the numbers run on from flash to flash: a start plus its count of roles is the
    // next start. PSV_HEMD has 10 roles from 2, then 11 from 12, then 13 from 23. A role added to
    // one list therefore moves the starts below it.
    std::vector<Case> cases = {
        {"PSV_HEMD", {}, "ENTR_A2(1)", Ties(2, kTwoPhase)},
        {"PSV_HEMD", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2(1)", Ties(12, WithGeneration(kTwoPhase))},
        {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "ENTR_A3(1)", Ties(23, kThreePhase)},
        {"PSV_HFF", {}, "ENTR_A2(1)", Ties(1, WithEntropies(kTwoPhase, twoPhaseEntropies))},
        {"PSV_HFF", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2(1)", Ties(13, WithGeneration(WithEntropies(kTwoPhase, twoPhaseEntropies)))},
        {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "ENTR_A3(1)", Ties(26, WithEntropies(kThreePhase, threePhaseEntropies))},
        // The HEM method by Simpson integration ties its vena contracta, the entropy after the
        // vapour's weight.
        {"PSV_DIENER", {}, "ENTR_A2(1)", Ties(1, kTwoPhase)},
        {"PSV_DIENER", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2(1)", Ties(11, WithGeneration(kTwoPhase))},
        {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "ENTR_A3(1)", Ties(22, kThreePhase)},
        {"PSV_HEMS", {}, "ENTR_A2(1)", Ties(1, kVenaContracta)},
        {"PSV_HEMS", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2(1)", Ties(7, WithGeneration(kVenaContracta))},
        {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "ENTR_A3(1)", Ties(14, kVenaContracta)},
    };
    // The volume fit ties each point's flash to the point's own variables, the electrolyte flash to
    // the point's true composition and entropy; point k's names are numbered on from 30 (k - 1).
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        // Each point uses e + 1 to e + 8, e + 9 to e + 17 and e + 18 to e + 27; for point 2 these
        // are 31 to 38, 39 to 47 and 48 to 57.
        const int e = 30 * (k - 1);
        cases.push_back({"PSV_SPECVOLC",
                         {},
                         "ENTR_2P" + n + "(1)",
                         Ties(e + 1, {{"T", "T" + n},
                                      {"P", "P" + n},
                                      {"Z", "Z"},
                                      {"VF", "VFE" + n},
                                      {"LF", "LFE" + n},
                                      {"S", "S_IN"},
                                      {"RHOV", "RHOVE" + n},
                                      {"RHOL", "RHOLE" + n}})});
        cases.push_back({"PSV_SPECVOLC",
                         {{"TRUECOMPS", "Yes"}},
                         "ENTR_2EP" + n + "(1)",
                         Ties(e + 9, {{"T", "T" + n},
                                      {"P", "P" + n},
                                      {"Z", "ZP" + n},
                                      {"VF", "VFE" + n},
                                      {"LF", "LFE" + n},
                                      {"S", "S_INP" + n},
                                      {"RHOV", "RHOVE" + n},
                                      {"RHOL", "RHOLE" + n},
                                      {"GEN", "GENP" + n}})});
        cases.push_back({"PSV_SPECVOLC",
                         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
                         "ENTR_3P" + n + "(1)",
                         Ties(e + 18, {{"T", "T" + n},
                                       {"P", "P" + n},
                                       {"Z", "Z"},
                                       {"VF", "VFE" + n},
                                       {"LF1", "LF1E" + n},
                                       {"LF2", "LF2E" + n},
                                       {"S", "S_IN"},
                                       {"RHOV", "RHOVE" + n},
                                       {"RHOL1", "RHOL1E" + n},
                                       {"RHOL2", "RHOL2E" + n}})});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + c.element);
        Settings point = c.options;
        // The members start at 0.3 and the holders stay below it: the longest list has 17 ties,
        // whose last holder is 0.2 + 0.0003 x 256 = 0.2768. No two operands of a case are equal,
        // so an equation that reads a wrong one shows.
        for (size_t i = 0; i < c.ties.size(); ++i) {
            point.push_back({c.element + "." + c.ties[i].member, kt::Num(0.3 + 0.007 * static_cast<double>(i))});
            point.push_back({c.ties[i].holder, kt::Num(0.2 + 0.0003 * static_cast<double>(i * i))});
        }
        kt::Built b(c.type, {"A", "B"});
        b.Run(point);
        for (size_t i = 0; i < c.ties.size(); ++i) {
            // Member less holder: at i = 5, 0.335 - 0.2075 = 0.1275. Two ties i and j would agree
            // only if i + j were 70/3, which no whole numbers give, so each tie has a residual of
            // its own.
            const double expected = 0.1 + 0.007 * static_cast<double>(i) - 0.0003 * static_cast<double>(i * i);
            EXPECT_NEAR(b.ResidualOf(c.ties[i].name, c.ties[i].nth), expected, 1e-12) << c.ties[i].name << " " << c.ties[i].member;
        }
    }
}

// The polymer links of the flash that carries the attributes, over the segments.
TEST(ReferenceFlash, EachPolymerLinkIsTheElementMemberLessTheMethodsValue) {
    struct Case {
        std::string type, phases, element;
        // Three names for four links, as the two segment flows share the middle one.
        std::string names[3];
    };
    // The names are written out because they don't follow one rule: PSV_HFF leaves out EQL_Eqn81
    // between its two flashes, while the others run on.
    std::vector<Case> cases = {
        {"PSV_HEMD", "Vapor-Liquid", "ENTR_A2(1)", {"EQL_Eqn58", "EQL_Eqn59", "EQL_Eqn60"}},
        {"PSV_HEMD", "Vapor-Liquid-Liquid", "ENTR_A3(1)", {"EQL_Eqn61", "EQL_Eqn62", "EQL_Eqn63"}},
        {"PSV_HFF", "Vapor-Liquid", "ENTR_A2(1)", {"EQL_Eqn78", "EQL_Eqn79", "EQL_Eqn80"}},
        {"PSV_HFF", "Vapor-Liquid-Liquid", "ENTR_A3(1)", {"EQL_Eqn82", "EQL_Eqn83", "EQL_Eqn84"}},
        {"PSV_DIENER", "Vapor-Liquid", "ENTR_A2(1)", {"EQL_Eqn77", "EQL_Eqn78", "EQL_Eqn79"}},
        {"PSV_DIENER", "Vapor-Liquid-Liquid", "ENTR_A3(1)", {"EQL_Eqn80", "EQL_Eqn81", "EQL_Eqn82"}},
        {"PSV_HEMS", "Vapor-Liquid", "ENTR_A2(1)", {"EQL_Eqn41", "EQL_Eqn42", "EQL_Eqn43"}},
        {"PSV_HEMS", "Vapor-Liquid-Liquid", "ENTR_A3(1)", {"EQL_Eqn44", "EQL_Eqn45", "EQL_Eqn46"}},
    };
    // The volume fit's points: names from 119 (two-phase) and 128 (three-phase), three a point.
    for (int k = 1; k <= 3; ++k) {
        // Point 2 of the two-phase flash gives 119 + 3 = 122 to 124. Three points fill 119 to 127,
        // which is why the three-phase names start at 128.
        const auto names = [&](int first) {
            return std::array<std::string, 3>{"EQL_Eqn" + std::to_string(first + 3 * (k - 1)),
                                              "EQL_Eqn" + std::to_string(first + 1 + 3 * (k - 1)),
                                              "EQL_Eqn" + std::to_string(first + 2 + 3 * (k - 1))};
        };
        const auto a2 = names(119), a3 = names(128);
        cases.push_back({"PSV_SPECVOLC", "Vapor-Liquid", "ENTR_2P" + std::to_string(k) + "(1)", {a2[0], a2[1], a2[2]}});
        cases.push_back({"PSV_SPECVOLC", "Vapor-Liquid-Liquid", "ENTR_3P" + std::to_string(k) + "(1)", {a3[0], a3[1], a3[2]}});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + c.phases);
        // The segments must include S1 and S2, the indices that kPolymer writes into its members
        // and holders.
        Settings point = {{"VALIDPHASES", c.phases}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}};
        kt::Built b(c.type, {"A", "B"});
        b.Run(point);
        for (size_t i = 0; i < kPolymer.size(); ++i) {
            b.Set(c.element + "." + kPolymer[i].first, kt::Num(3.0 + static_cast<double>(i)));
            b.Set(kPolymer[i].second, kt::Num(0.5 + 0.5 * static_cast<double>(i * i)));
        }
        // Runs parallel to kPolymer, entry by entry: the zeroth moment, the flows of S1 and S2
        // under one name told apart by 0 and 1, and the second moment. Both must keep the same
        // order and length.
        const std::pair<std::string, int> links[] = {{c.names[0], 0}, {c.names[1], 0}, {c.names[1], 1}, {c.names[2], 0}};
        // The members 3, 4, 5 and 6 less the holders 0.5, 1, 2.5 and 5 give 2.5, 3, 2.5 and 1. The
        // two segments differ, 3 against 2.5, so swapping them fails.
        for (size_t i = 0; i < kPolymer.size(); ++i)
            EXPECT_NEAR(b.ResidualOf(links[i].first, links[i].second),
                        3.0 + static_cast<double>(i) - (0.5 + 0.5 * static_cast<double>(i * i)), 1e-12)
                << links[i].first;
    }
}

}  // namespace reference_flash_test
