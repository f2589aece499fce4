// The second free-radical mechanism over two polymer components and over none (one table): every
// equation that runs over the polymer components comes once per component, each copy for the same
// quantity, monomer by monomer where it runs over the monomers too; with none, only the equations that
// do not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/polymer/frmech2.h"
#include "support/built_model.h"
#include "support/free_radical.h"

namespace frmech2_polymers_test {

using kt::Cat;
using kt::Eq;
using kt::Names;

// Each copy of that name as its first operand and the first operand after it that is a polymer
// component's ("B1.LAM1(MON) B1.CONC(POL2)"), in emission order.
Names FirstAndPolymer(kt::Built& b, const std::string& name) {
    Names out;
    const eqx::EquationSet set = b.Equations();
    for (int e : set.FindAll(name)) {
        std::string first, polymer;
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens) {
            if (t.kind != eqx::Token::Var) continue;
            const std::string path = t.var->Path();
            const bool ofPolymer =
                path.size() > 5 && (path.compare(path.size() - 5, 5, "(POL)") == 0 || path.compare(path.size() - 6, 6, "(POL2)") == 0);
            if (first.empty()) {
                first = path;
            } else if (ofPolymer && polymer.empty()) {
                polymer = path;
            }
        }
        out.push_back(first + " " + polymer);
    }
    return out;
}

TEST(NumberedGelPolymers, EachEquationOverThePolymerComponentsComesOncePerComponent) {
    using Copies = std::vector<std::pair<const char*, Names>>;
    const struct {
        const char* label;
        const char* polymers;  // the component list's option "POLYMER"
        Names expected;        // groups 20 and 23 to 26
        Copies copies;         // of the equations over the polymer components
    } cases[] = {
        {"two polymer components",
         "POL\"POL2\"",
         Cat({Eq(42, 20, 2), Eq(45, 23, 4), Eq(46, 23, 2), Eq(47, 23, 2), Eq(48, 23, 2), Eq(50, 24, 2), Eq(51, 24), Eq(50, 24, 2),
              Eq(51, 24), Eq(52, 24, 2), Eq(58, 25, 2), Eq(59, 25), Eq(58, 25, 2), Eq(59, 25), Eq(60, 25), Eq(65, 26, 2), Eq(66, 26)}),
         {{"EQL_Eqn42", {"RATES(POL) MWS(POL)", "RATES(POL2) MWS(POL2)"}},
          {"EQL_Eqn45",
           {"B1.LAM1(MON) B1.CONC(POL)", "B1.LAM1(MON) B1.CONC(POL2)", "B1.LAM1(MON2) B1.CONC(POL)", "B1.LAM1(MON2) B1.CONC(POL2)"}},
          {"EQL_Eqn46", {"B1.LAM2 B1.CONC(POL)", "B1.LAM2 B1.CONC(POL2)"}},
          {"EQL_Eqn47", {"B1.LAM3 B1.CONC(POL)", "B1.LAM3 B1.CONC(POL2)"}},
          {"EQL_Eqn50",
           {"B1.MU0(MON) B1.CONC(POL)", "B1.MU0(MON) B1.CONC(POL2)", "B1.MU0(MON2) B1.CONC(POL)", "B1.MU0(MON2) B1.CONC(POL2)"}},
          {"EQL_Eqn58",
           {"B1.MU1(MON) B1.CONC(POL)", "B1.MU1(MON) B1.CONC(POL2)", "B1.MU1(MON2) B1.CONC(POL)", "B1.MU1(MON2) B1.CONC(POL2)"}},
          {"EQL_Eqn65", {"B1.MU2 B1.CONC(POL)", "B1.MU2 B1.CONC(POL2)"}}}},
        {"none: the live ends' and segments' rates, the fractions and sums, the second moment's rate",
         "",
         Cat({Eq(48, 23, 2), Eq(51, 24, 2), Eq(52, 24, 2), Eq(59, 25, 2), Eq(60, 25), Eq(66, 26)}),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kt::Configuration config = kt::FreeRadical(
            "polymers", kt::EveryFreeRadicalReaction("Yes"),
            {.secondVersion = true, .twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LSMOM\"LEFLOW\"LSFLOW\""});
        config.components.push_back("POL2");
        for (auto& [option, value] : config.listOptions)
            if (option == "POLYMER") value = c.polymers;
        auto b = kt::Build(config);
        Names shown = kt::EquationsAndGroups<EQL_FRMECH2>(*b, 20, 20);
        const Names moments = kt::EquationsAndGroups<EQL_FRMECH2>(*b, 23, 26);
        shown.insert(shown.end(), moments.begin(), moments.end());
        EXPECT_EQ(shown, c.expected);
        for (const auto& [name, copies] : c.copies) EXPECT_EQ(FirstAndPolymer(*b, name), copies) << name;
    }
}

}  // namespace frmech2_polymers_test
