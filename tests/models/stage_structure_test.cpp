// The column stage with its own flash is square in its unknowns: a middle tray (liquid from above,
// vapour from below, both outlets connected) in each phase configuration of its flash. The stage
// writes the balances, holdups, volumes and the links of the liquid properties; its flash ties the
// phase state the stage leaves open (the vapour to the liquid, the phase fractions, the phase
// enthalpies, the vapour's density and molecular weight). Every equation in force of the stage and
// its flash then gets an unknown of its own, and no unknown that an equation holds is left over.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/library_fixture.h"

namespace {

// What the stage's surroundings give it: the liquid from above, the vapour from below (its state,
// and its flow and density, which the stage's pressure drop takes), and the vapour flow leaving
// upwards, which the stage above takes by its own pressure drop.
const std::set<std::string> kGiven = {"LIQIN.F", "LIQIN.H", "LIQIN.Z", "VAPIN.F", "VAPIN.H", "VAPIN.P", "VAPIN.Z", "RHOVIN", "VAPOUT.F"};

// A variable's name below the stage, without the component index.
std::string Local(const std::string& path) {
    std::string name = path.substr(path.find('.') + 1);
    return name.substr(0, name.find('('));
}

struct Structure {
    int equations = 0;
    int unknowns = 0;
    int matched = 0;  // equations matched to an unknown of their own
};

// The equations in force of every object of `b` with the unknowns each holds, and a maximum
// matching between them. The unknowns are the variables not fixed and not given, the states' time
// derivatives in place of the states.
Structure Analyse(kt::Built& b) {
    std::vector<std::vector<const EQL_VarParam*>> incidence;
    std::set<const EQL_VarParam*> unknowns;
    for (EQL_ModelType* object : b.fs.ModelObjects()) {
        eqx::EquationSet set(*object);
        for (int e : eqx::InForce(set)) {
            const auto& view = set.Equations()[static_cast<size_t>(e)];
            std::vector<const EQL_VarParam*> holds;
            auto add = [&](const eqx::Token& t) {
                if (t.kind != eqx::Token::Var) return;
                if (dynamic_cast<EQL_Derivative*>(t.var) == nullptr) {
                    auto* v = dynamic_cast<EQL_Variable*>(t.var);
                    if (v == nullptr || v->CurrSpec() == EQL_SpecType_Fixed || kGiven.count(Local(v->Path())) != 0) return;
                }
                holds.push_back(t.var);
                unknowns.insert(t.var);
            };
            for (const auto& t : view.program.tokens) add(t);
            for (const auto& t : view.procTerms) add(t);
            incidence.push_back(holds);
        }
    }
    // A state is known once its derivative is an operand.
    for (const auto& holds : incidence)
        for (const EQL_VarParam* v : holds)
            if (auto* d = dynamic_cast<const EQL_Derivative*>(v)) unknowns.erase(d->Of());
    std::map<const EQL_VarParam*, int> owner;
    std::function<bool(int, std::set<const EQL_VarParam*>&)> augment = [&](int e, std::set<const EQL_VarParam*>& seen) {
        for (const EQL_VarParam* v : incidence[static_cast<size_t>(e)]) {
            if (unknowns.count(v) == 0 || !seen.insert(v).second) continue;
            auto it = owner.find(v);
            if (it == owner.end() || augment(it->second, seen)) {
                owner[v] = e;
                return true;
            }
        }
        return false;
    };
    Structure s;
    s.equations = static_cast<int>(incidence.size());
    s.unknowns = static_cast<int>(unknowns.size());
    for (int e = 0; e < s.equations; ++e) {
        std::set<const EQL_VarParam*> seen;
        if (augment(e, seen)) ++s.matched;
    }
    return s;
}

TEST(StageStructure, TheStageWithItsFlashHasAnUnknownForEveryEquationAndNoneLeftOver) {
    const struct {
        const char* label;
        std::vector<std::pair<std::string, std::string>> options;
    } cases[] = {
        {"vapour-liquid", {{"VALIDPHASES", "Vapor-Liquid"}}},
        {"vapour-liquid, Murphree efficiency", {{"VALIDPHASES", "Vapor-Liquid"}, {"EFFTYPE", "Murphree"}}},
        {"vapour-liquid on true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}},
        {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
        // What reads the phase state besides: the subcooled reflux, the reactions (the user
        // routines take the vapour fraction), the mass fractions (the vapour's molecular weight).
        {"subcooled reflux", {{"SCOPT", "Reflux"}}},
        {"power-law reaction", {{"NR", "1"}}},
        {"user reaction", {{"NR", "1"}, {"RTYPE", "USERREACTION"}}},
        {"mass fractions", {{"EVALUATEMASSFRACTIONS", "Yes"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kt::Built b("STAGE", {"A", "B", "WATER"});
        b.Connect("LIQIN", {"L1"}).Connect("VAPIN", {"V1"}).Connect("LIQOUT", {"L2"}).Connect("VAPOUT", {"V2"});
        auto options = c.options;
        options.insert(options.begin(), {{"STAGENUMBER", "2"}, {"NSTAGE", "3"}});
        b.Run(options);
        const Structure s = Analyse(b);
        EXPECT_EQ(s.matched, s.equations);
        EXPECT_EQ(s.unknowns, s.equations);
    }
}

}  // namespace
