// The Ziegler-Natta global structure: what its assignment pass derives from the counts, the names,
// the switches and the component list's options (each case a table of values and the statements that
// assign them), the rate parameters of every reaction type at their defaults and fixed, the values it
// refuses, a model that reads the structure through its reference, and the inspector showing it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/polymer/parts/rate_parameters.h"
#include "models/polymer/znglobal.h"
#include "support/built_model.h"
#include "support/tool_run.h"

namespace znglobal_test {

using kt::Assigned;
using kt::ElementKeys;
using kt::Settings;

// The 28 reaction names of the scheme with their codes.
const std::vector<std::pair<std::string, std::string>> kReactions = {
    {"ACT-SPON", "SSA"},     {"ACT-COCAT", "SAC"},  {"ACT-EDONOR", "SAE"},   {"ACT-H2", "SAH"},       {"ACT-MON", "SAM"},
    {"CHAIN-INI", "CI"},     {"PROPAGATION", "CP"}, {"CHAT-MON", "CTM"},     {"CHAT-AGENT", "CTA"},   {"CHAT-SOL", "CTS"},
    {"CHAT-COCAT", "CTC"},   {"CHAT-H2", "CTH"},    {"CHAT-EDONOR", "CTE"},  {"CHAT-SPON", "SCT"},    {"DEACT-POISON", "SDP"},
    {"DEACT-COCAT", "SDC"},  {"DEACT-MON", "SDM"},  {"DEACT-EDONOR", "SDE"}, {"DEACT-H2", "SDH"},     {"DEACT-SPON", "SSD"},
    {"COCAT-POISON", "CCP"}, {"FSINH-H2", "SIH"},   {"RSINH-H2", "SRH"},     {"FSINH-POISON", "SIP"}, {"RSINH-POISON", "SRP"},
    {"TDB-POLY", "TDB"},     {"ATACT-PROP", "ATA"}, {"CAT-ACTIVATE", "ACC"}};

// Two monomers A and B, chain propagation on.
const Settings kTwoMonomerPropagation = {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}};

// A structure "B1" over A, B and C, with the component list's options, run with the values.
std::unique_ptr<kt::Built> Structure(const Settings& values, const std::vector<std::pair<std::string, ZQValue>>& options = {}) {
    // The options go in before Run because the assignment pass reads them: SITES and SEGMENTS set
    // afterwards would leave the sets already derived without them. An exception from the pass
    // leaves this function uncaught, which the refusal test relies on.
    auto b = std::make_unique<kt::Built>("ZNGLOBAL", kt::Names{"A", "B", "C"});
    for (const auto& [option, value] : options) b->fs.SetComponentListOption("Default", option, value);
    b->Run(values);
    return b;
}

// Builds a string-set value for an option. It shares its name with the type kt::Names, so inside
// this namespace the kt:: qualifier is what tells the type from this function.
ZQValue Names(const std::vector<std::string>& names) { return ZQValue::StringSetOf(names); }

// One row of the table below: a structure is built from the values and options, then checked
// against the expected assignments and the element keys. Only what a row lists is checked, so a
// row can be short and name just what its input changes.
struct Case {
    const char* label;
    Settings values;
    std::vector<std::pair<std::string, ZQValue>> options;
    // Each entry is a property, its value as text and the number of the statement that assigned
    // it. The number 0 stands for a value no statement assigned, such as MONOMER(1), which keeps
    // its empty text until a name is given.
    std::vector<Assigned> expected;
    std::vector<std::pair<std::string, kt::Names>> elements;  // array, the keys of its elements
};

// Both the derived value and the number of the deriving statement are checked, so inserting or
// reordering a statement in the structure's pass shifts the numbers expected here, even when every
// value stays right.
TEST(ZieglerNattaStructure, TheAssignmentPassDerivesItsSetsFromCountsNamesSwitchesAndOptions) {
    std::vector<Assigned> defaults = {{"NCAT", "1", 11},
                                      {"EQL_CATALYST_SET1", "{1}", 1},
                                      {"CATSET", "{}", 13},
                                      {"NMON", "1", 17},
                                      {"EQL_MONOMER_SET1", "{1}", 3},
                                      {"MONSET", "{}", 19},
                                      {"MONOMER(1)", "\"\"", 0},
                                      {"NCOCAT", "0", 14},
                                      {"EQL_COCATALYST_SET1", "{}", 2},
                                      {"COCATSET", "{}", 16},
                                      {"H2SET", "{}", 22},
                                      {"POISET", "{}", 25},
                                      {"PRECATSET", "{}", 28},
                                      {"SOLSET", "{}", 31},
                                      {"AGSET", "{}", 34},
                                      {"DONSET", "{}", 37},
                                      {"BYPSET", "{}", 40},
                                      {"NBYP", "0", 38},
                                      {"NSITES", "0", 45},
                                      {"SITES", "{}", 46},
                                      {"SEGMENTS", "{}", 0},
                                      {"TDBSEG", "{}", 44},
                                      {"RXNSET", "{}", 79},
                                      {"RXNARRAY(PROPAGATION)", "\"\"", 0},
                                      {"NH2", "0", 20},
                                      {"NPOI", "0", 23},
                                      {"NPRECAT", "0", 26},
                                      {"NSOL", "0", 29},
                                      {"NAG", "0", 32},
                                      {"NDONOR", "0", 35},
                                      {"EQL_HYDROGEN_SET1", "{}", 4},
                                      {"EQL_POISON_SET1", "{}", 5},
                                      {"EQL_PRECATALYST_SET1", "{}", 6},
                                      {"EQL_SOLVENT_SET1", "{}", 7},
                                      {"EQL_AGENT_SET1", "{}", 8},
                                      {"EQL_DONOR_SET1", "{}", 9},
                                      {"EQL_BYPRODUCT_SET1", "{}", 10},
                                      // The reaction names in the order of their set literal.
                                      {"ALLZNREACTIONS",
                                       "{ACT-COCAT, ACT-EDONOR, ACT-H2, ACT-MON, ACT-SPON, ATACT-PROP, CAT-ACTIVATE, CHAIN-INI, "
                                       "CHAT-AGENT, CHAT-COCAT, CHAT-EDONOR, CHAT-H2, CHAT-MON, CHAT-SOL, CHAT-SPON, COCAT-POISON, "
                                       "DEACT-COCAT, DEACT-EDONOR, DEACT-H2, DEACT-MON, DEACT-POISON, DEACT-SPON, FSINH-H2, "
                                       "FSINH-POISON, PROPAGATION, RSINH-H2, RSINH-POISON, TDB-POLY}",
                                       47}};
    // The position in kReactions gives the statement number, so the order of that table matters.
    // PROPAGATION is at index 6: its code CP is assigned by statement 48 + 6 = 54 and CPSET by 80
    // + 6 = 86. The last entry, CAT-ACTIVATE at index 27, puts ACCSET at 107.
    for (size_t r = 0; r < kReactions.size(); ++r) {
        const auto& [name, code] = kReactions[r];
        // The switches share the one statement number 76, whereas the code and the set of each
        // reaction type have a number of their own.
        defaults.push_back({"REACTION(" + name + ")", "\"No\"", 76});
        defaults.push_back({"RXNCODE(" + name + ")", "\"" + code + "\"", 48 + static_cast<int>(r)});
        defaults.push_back({code + "SET", "{}", 80 + static_cast<int>(r)});
    }
    // Index sets follow the count, name sets follow the names. With NMON 4 and the names B, B,
    // none, A, EQL_MONOMER_SET1 is {1, 2, 3, 4}, but MONSET is {B, A}: duplicates and the empty
    // position drop out and the order of first appearance stays. RXNSET instead keeps the order of
    // the reaction scheme: CAT-ACTIVATE is switched on ahead of ACT-SPON in its row, yet the set
    // reads {SSA, ACC}.
    const Case cases[] = {
        {"nothing overridden", {}, {}, defaults, {{"CATALYST", {"(1)"}}, {"MONOMER", {"(1)"}}, {"COCATALYST", {}}, {"K0_CP", {}}}},
        {"no monomer", {{"NMON", "0"}}, {}, {{"EQL_MONOMER_SET1", "{}", 3}, {"MONSET", "{}", 19}}, {{"MONOMER", {}}, {"SEGMON", {}}}},
        {"one name of each category, each named from the components",
         {{"NCOCAT", "1"}, {"NH2", "1"}, {"NPOI", "1"}, {"NPRECAT", "1"}, {"NSOL", "1"}, {"NAG", "1"}, {"NDONOR", "1"}, {"NBYP", "1"}},
         {},
         {{"CATALYST(1).VALID", "{A, B, C}", 12},
          {"COCATALYST(1).VALID", "{A, B, C}", 15},
          {"HYDROGEN(1).VALID", "{A, B, C}", 21},
          {"POISON(1).VALID", "{A, B, C}", 24},
          {"PRECATALYST(1).VALID", "{A, B, C}", 27},
          {"SOLVENT(1).VALID", "{A, B, C}", 30},
          {"AGENT(1).VALID", "{A, B, C}", 33},
          {"DONOR(1).VALID", "{A, B, C}", 36},
          {"BYPRODUCT(1).VALID", "{A, B, C}", 39},
          {"EQL_COCATALYST_SET1", "{1}", 2},
          {"EQL_HYDROGEN_SET1", "{1}", 4},
          {"EQL_POISON_SET1", "{1}", 5},
          {"EQL_PRECATALYST_SET1", "{1}", 6},
          {"EQL_SOLVENT_SET1", "{1}", 7},
          {"EQL_AGENT_SET1", "{1}", 8},
          {"EQL_DONOR_SET1", "{1}", 9},
          {"EQL_BYPRODUCT_SET1", "{1}", 10}},
         {{"BYPRODUCT", {"(1)"}}, {"AGENT", {"(1)"}}}},
        {"a name twice, one position empty",
         {{"NMON", "4"}, {"MONOMER(1)", "B"}, {"MONOMER(2)", "B"}, {"MONOMER(4)", "A"}},
         {},
         {{"EQL_MONOMER_SET1", "{1, 2, 3, 4}", 3}, {"MONSET", "{B, A}", 19}},
         {{"SEGMON", {"(B)", "(A)"}}}},
        {"Yes switches a type on",
         {{"REACTION(PROPAGATION)", "Yes"}},
         {},
         {{"RXNARRAY(PROPAGATION)", "\"CP\"", 78}, {"RXNSET", "{CP}", 79}, {"CPSET", "{CP}", 86}, {"CTMSET", "{}", 87}},
         {}},
        {"Hide keeps it on",
         {{"REACTION(CAT-ACTIVATE)", "Hide"}, {"REACTION(ACT-SPON)", "hide"}},
         {},
         {{"RXNSET", "{SSA, ACC}", 79}, {"SSASET", "{SSA}", 80}, {"ACCSET", "{ACC}", 107}, {"CPSET", "{}", 86}},
         {}},
        {"no in any case keeps it off",
         {{"REACTION(PROPAGATION)", "NO"}, {"REACTION(TDB-POLY)", "nO"}},
         {},
         {{"RXNARRAY(PROPAGATION)", "\"\"", 0}, {"RXNSET", "{}", 79}, {"CPSET", "{}", 86}, {"TDBSET", "{}", 105}},
         {}},
        {"sites from a text", {}, {{"SITES", ZQValue("3")}}, {{"NSITES", "3", 45}, {"SITES", "{1, 2, 3}", 46}}, {}},
        {"sites from a set's first element", {}, {{"SITES", Names({"2", "5"})}}, {{"NSITES", "2", 45}, {"SITES", "{1, 2}", 46}}, {}},
        {"sites from a text that is no number", {}, {{"SITES", ZQValue("two")}}, {{"NSITES", "0", 45}, {"SITES", "{}", 46}}, {}},
        {"sites from an empty set", {}, {{"SITES", Names({})}}, {{"NSITES", "0", 45}}, {}},
        {"segments and the terminal double bond",
         {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"TDB", "SB"}},
         {{"SEGMENTS", Names({"SA", "SB"})}},
         {{"SEGMENTS", "{SA, SB}", 41},
          {"SEGMON(B).VALID", "{SA, SB}", 42},
          {"TDB.VALID", "{SA, SB}", 43},
          {"TDBSEG", "{SB}", 44},
          {"MONOMER(2).VALID", "{A, B, C}", 18}},
         {{"SEGMON", {"(A)", "(B)"}}}},
        {"two monomers, one site, propagation on",
         kTwoMonomerPropagation,
         {{"SITES", Names({"1"})}},
         {{"K0_CP(CP,1,A,A)", "0", 144},
          {"K0_CP(CP,1,A,B)", "0", 144},
          {"K0_CP(CP,1,B,A)", "0", 144},
          {"K0_CP(CP,1,B,B)", "0", 144},
          {"AE_CP(CP,1,B,A)", "0", 146},
          {"ORD_CP(CP,1,B,A)", "1", 0},
          {"TR_CP(CP,1,A,B)", "298.15", 0}},
         {{"K0_CP", {"(CP,1,A,A)", "(CP,1,A,B)", "(CP,1,B,A)", "(CP,1,B,B)"}}, {"K0_CTM", {}}}},
    };
    // The SITES rows show how the option becomes a count: the text "3" gives three sites, the set
    // {2, 5} counts only its first element and gives sites 1 and 2, and a text that is no number
    // or an empty set gives 0. In the propagation row, one code, one site and two monomers on
    // either side make 1 x 1 x 2 x 2 = 4 elements of K0_CP, while K0_CTM has none because its
    // reaction type is off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets a structure of its own, so no value or option carries over from the row
        // before.
        auto b = Structure(c.values, c.options);
        for (const Assigned& a : c.expected) kt::ExpectAssigned(*b, a, c.label);
        // The comparison is exact, order included. An empty key list therefore demands that the
        // array has no elements; it does not mean that the check is skipped.
        for (const auto& [array, keys] : c.elements) EXPECT_EQ(ElementKeys(*b, array), keys) << array;
    }
}

// With every category holding one component, one site and every reaction type on, every rate
// parameter array has elements: the pre-exponential factors, activation energies and
// terminal-double-bond fractions at 0, the orders and reference temperatures at their types'
// defaults, all fixed, each statement numbered as the reaction type's row gives it.
TEST(ZieglerNattaStructure, EveryRateParameterEndsFixedAtItsDefault) {
    // TDB has to be one of the names in SEGMENTS, which is why the option further down holds SA
    // too. Together they make TDBSEG non-empty.
    Settings values = {{"TDB", "SA"}};
    for (const char* count : {"NCAT", "NCOCAT", "NMON", "NH2", "NPOI", "NPRECAT", "NSOL", "NAG", "NDONOR", "NBYP"})
        values.push_back({count, "1"});
    // NBYP is 1 above, but BYPRODUCT(1) is left unnamed here. Every rate array is still expected
    // to have an element, so none of them may come to depend on a by-product's name without this
    // list growing. One shared component, A, is enough for the other categories.
    for (const char* array : {"CATALYST", "COCATALYST", "MONOMER", "HYDROGEN", "POISON", "PRECATALYST", "SOLVENT", "AGENT", "DONOR"})
        values.push_back({std::string(array) + "(1)", "A"});
    for (const auto& [name, code] : kReactions) values.push_back({"REACTION(" + name + ")", "Yes"});
    auto b = Structure(values, {{"SITES", Names({"1"})}, {"SEGMENTS", Names({"SA"})}});
    // The statements of the first element of each kind, by array: value (0 for none) and fixing.
    const struct {
        const char* array;
        const char* value;
        // This is 0 where the array keeps its type's default, as the orders (1) and reference
        // temperatures (298.15) do: the pass gives those no value and only fixes them.
        int valueStatement;
        int fixStatement;
    } rows[] = {{"K0_SSA", "0", 108, 109},   {"AE_SSA", "0", 110, 111},   {"ORD_SSA", "1", 0, 112},     {"TR_SSA", "298.15", 0, 113},
                {"ORD_SAC", "1", 0, 118},    {"TR_CI", "298.15", 0, 143}, {"TDBF_CTM", "0", 156, 157},  {"TR_CTM", "298.15", 0, 155},
                {"TDBF_SCT", "0", 204, 205}, {"K0_SSD", "0", 236, 237},   {"AE_SSD", "0", 238, 239},    {"TR_SSD", "298.15", 0, 240},
                {"K0_CCP", "0", 241, 242},   {"ORD_CCP", "1", 0, 245},    {"TR_TDB", "298.15", 0, 276}, {"K0_ACC", "0", 283, 284},
                {"TR_ACC", "298.15", 0, 288}};
    // These numbers are written out by hand as a sample across the reaction types, so they hold
    // independently of the running count that the loop over all properties uses further down.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.array);
        const kt::Names keys = ElementKeys(*b, r.array);
        // The check has to stop the test on failure, since the next lines index keys[0]. A key
        // carries its own parentheses, so the array name and the key joined give the full element
        // name, as in K0_CP(CP,1,A,B).
        ASSERT_EQ(keys.size(), 1u);
        kt::ExpectAssigned(*b, {r.array + keys[0], r.value, r.valueStatement});
        kt::ExpectSpec(*b, {r.array + keys[0], EQL_SpecType_Fixed, r.fixStatement});
    }
    // Each reaction type's first and last statement, as its row numbers them: member by member in
    // their order, a value statement (the pre-exponential factors, activation energies and
    // double-bond fractions) and then the fixing.
    const std::map<std::string, std::pair<int, int>> statements = {
        {"SSA", {108, 113}}, {"SAC", {114, 119}}, {"SAE", {120, 125}}, {"SAH", {126, 131}}, {"SAM", {132, 137}}, {"CI", {138, 143}},
        {"CP", {144, 149}},  {"CTM", {150, 157}}, {"CTA", {158, 165}}, {"CTS", {166, 173}}, {"CTC", {174, 181}}, {"CTH", {182, 189}},
        {"CTE", {190, 197}}, {"SCT", {198, 205}}, {"SDP", {206, 211}}, {"SDC", {212, 217}}, {"SDM", {218, 223}}, {"SDE", {224, 229}},
        {"SDH", {230, 235}}, {"SSD", {236, 240}}, {"CCP", {241, 246}}, {"SIH", {247, 252}}, {"SRH", {253, 258}}, {"SIP", {259, 264}},
        {"SRP", {265, 270}}, {"TDB", {271, 276}}, {"ATA", {277, 282}}, {"ACC", {283, 288}}};
    // The count is kept per code because it has to carry over from one array of a reaction type to
    // the next. CTM starts at 150: K0 takes 150 and 151, AE 152 and 153, ORD 154, TR 155 and TDBF
    // 156 and 157. This works only while Properties() lists the arrays of a type in the order of
    // their statements.
    std::map<std::string, int> next;  // by code, the number its next statement takes
    // Every array of the structure: one element each (the indices of a reaction type are one code,
    // one site and one name), at 0 or at its type's default, fixed.
    int arrays = 0;
    for (const auto& e : b->Model().Properties()) {
        const std::string name = e.name;
        // A name without an underscore, such as NCAT, comes back whole, because substr takes the
        // rest of the string when find returns npos. The filter below then passes over it, as it
        // does the EQL_ sets.
        const std::string kind = name.substr(0, name.find('_'));
        if (kind != "K0" && kind != "AE" && kind != "ORD" && kind != "TR" && kind != "TDBF") continue;
        ++arrays;
        SCOPED_TRACE(name);
        const kt::Names keys = ElementKeys(*b, name);
        ASSERT_EQ(keys.size(), 1u);
        auto& v = dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1." + name + keys[0]));
        EXPECT_EQ(v.CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(v.Real(), kind == "ORD" ? 1.0 : kind == "TR" ? 298.15 : 0.0);
        const std::string code = name.substr(name.find('_') + 1);
        // An array whose code is missing from the statement table stops the test here, before at()
        // on the next line would throw.
        ASSERT_EQ(statements.count(code), 1u);
        // try_emplace stores the first statement number only when the code is new and otherwise
        // returns the entry already there. The reference lets the increments below update the
        // count in the map itself.
        int& n = next.try_emplace(code, statements.at(code).first).first->second;
        // The order of these two checks is part of what is tested: the value statement takes the
        // lower number and the fixing the one after it. Orders and reference temperatures have no
        // value statement and use up one number only.
        if (kind == "K0" || kind == "AE" || kind == "TDBF") kt::ExpectAssigned(*b, {name + keys[0], "0", n++});
        kt::ExpectSpec(*b, {name + keys[0], EQL_SpecType_Fixed, n++});
    }
    // The total is 20 reaction types with four arrays (80), the seven chain transfer types with
    // TDBF as a fifth (35), and SSD with three, as it has no order: 80 + 35 + 3 = 118.
    EXPECT_EQ(arrays, 118);
    // After its last array a type's count must stand one past its last statement, for SSA at 114.
    // A type with no arrays at all fails as well, since next[code] then creates an entry of 0.
    for (const auto& [code, range] : statements) EXPECT_EQ(next[code], range.second + 1) << code;
    // A reference temperature is absolute: in kelvin, bounded below by 0 K, 298.15 K unless given.
    auto& tr = dynamic_cast<EQL_REALVARIABLE&>(b->fs.Resolve("B1.TR_ACC" + ElementKeys(*b, "TR_ACC").at(0)));
    EXPECT_STREQ(tr.Units(), "K");
    EXPECT_EQ(tr.EQL_LOWERValue(), 0.0);
    // Only the relation to the default is checked, so the upper bound may change as long as 298.15
    // K stays inside it.
    EXPECT_GT(tr.EQL_UPPERValue(), 298.15);
}

TEST(ZieglerNattaStructure, ValuesItCannotMeanAreRefusedInOneLine) {
    const struct {
        const char* label;
        Settings values;
        std::vector<std::pair<std::string, ZQValue>> options;
        // A part of the message that must appear in it. The two counts below 0 name the property,
        // its value and its meaning; the other two rows check only the wording shared by values
        // outside a valid list. D fails because the components are A, B and C.
        const char* error;
    } cases[] = {
        {"a count below 0", {{"NMON", "-1"}}, {}, "'B1.NMON' is -1, below 0: the number of monomers"},
        {"sites below 0", {}, {{"SITES", ZQValue("-2")}}, "'B1.NSITES' is -2, below 0: the number of catalyst site types, 0 for none"},
        {"a switch that is none of its answers", {{"REACTION(PROPAGATION)", "Maybe"}}, {}, "is not one of the valid values"},
        {"a name that is no component", {{"MONOMER(1)", "D"}}, {}, "is not one of the valid values"},
    };
    // The text "-2" does parse as a number, so it is refused, whereas the text "two" in the
    // earlier table quietly counts as 0 sites.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            Structure(c.values, c.options);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test through the test framework.
            ADD_FAILURE() << "not refused";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.error), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

// A reference temperature that a rate law would divide by is read as it stands when above 0 K; at 0
// or below it is refused in one line naming the element.
TEST(ZieglerNattaStructure, AReferenceTemperatureNotAbove0KIsRefusedWhereARateLawReadsIt) {
    // One structure serves all the cases, and the element (CP,1,B,A) exists only because there are
    // two monomers, one site and propagation switched on.
    auto b = Structure(kTwoMonomerPropagation, {{"SITES", Names({"1"})}});
    const struct {
        const char* value;
        double read;  // 0: refused
    } cases[] = {{nullptr, 298.15}, {"350", 350.0}, {"1e-3", 1e-3}, {"0", 0.0}, {"-20", 0.0}};
    // The order matters: the row without a value must come first, since it expects the default and
    // each Set below stays in force for the rows that follow.
    for (const auto& c : cases) {
        if (c.value != nullptr) b->Set("TR_CP(CP,1,B,A)", c.value);
        auto& tr = kt::Property(*b, "TR_CP(CP,1,B,A)");
        if (c.read > 0.0) {
            // An exact comparison is right here because the temperature has to come back
            // unchanged. The row 1e-3 shows that a value barely above 0 K is neither refused nor
            // raised.
            EXPECT_EQ(kestrel::polymer::ReferenceTemperature(tr), c.read);
            continue;
        }
        try {
            kestrel::polymer::ReferenceTemperature(tr);
            ADD_FAILURE() << c.value << " not refused";
        } catch (const EQL_HostError& e) {
            // The whole message is compared, so the number must be printed just as the row spells
            // it, "0" or "-20". The value is not null at this point: the one row without a value
            // expects 298.15 and has gone on to the next case.
            EXPECT_EQ(std::string(e.what()), std::string("'B1.TR_CP(CP,1,B,A)' is ") + c.value +
                                                 ", not above 0 K: the reference temperature of a rate law, which it divides by");
        }
    }
}

// A model that names the structure through its reference "ZN" and copies what it reads: the
// structure's phases run first, so a single pass reads what the structure's own pass derived.
class Reader : public EQL_GENERICMODEL {
public:
    Reader() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        // The names registered here are the ones the test uses to set the reference and to read
        // the two copies back.
        ZN.AddProperty(this, "ZN", nullptr, EQL_Direction_None, false);
        SEGMENT.AddProperty(this, "SEGMENT", nullptr, EQL_Direction_None, false);
        SITES.AddProperty(this, "SITES", nullptr, EQL_Direction_None, false);
    }
    // The base class's pass runs first, one level lower, and its status is what is returned; the
    // two copies then follow at this model's own level.
    int ExecuteAssignments(int level, int source) override {
        const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
        // The reference is followed during the pass, so ZN has to name a structure before
        // ExecuteAssignments is called.
        EQL_ZNGLOBAL& zn = *ZN;
        // The copy is stamped with the source and level of this pass and with statement number 1;
        // the copy of SITES below takes number 2.
        EQL_Value segment(zn.TDBSEG.Contents(), static_cast<unsigned>(source), static_cast<unsigned>(level), 1);
        SEGMENT.Assign(&segment);
        EQL_Value sites(zn.SITES.Contents(), static_cast<unsigned>(source), static_cast<unsigned>(level), 2);
        SITES.Assign(&sites);
        return status;
    }
    EQL_GLOBALSTRUCTUREREFNAME<EQL_ZNGLOBAL> ZN;
    EQL_STRINGSET SEGMENT{true};
    EQL_INTEGERSET SITES{true};
};

TEST(ZieglerNattaStructure, AModelReadsTheStructureItsReferenceNames) {
    kt::Built b(new Reader, "", {"A", "B"});
    b.Structure("ZN1", "ZNGLOBAL");
    // The option belongs to the component list, not to the structure, so the ZNGLOBAL structure
    // picks it up without being named here.
    b.fs.SetComponentListOption("Default", "SITES", ZQValue("2"));
    // The structure was created as ZN1 and is referred to as zn1: the lookup ignores case.
    b.Set("ZN", "zn1").Set("ZN1.TDB", "A");
    b.fs.SetDims();
    // One pass only. If the reader ran ahead of the structure, it would copy TDBSEG and SITES
    // before they were derived, and the two checks below would fail.
    b.fs.ExecuteAssignments();
    EXPECT_EQ(kt::Property(b, "SEGMENT").v().ToText(), "{A}");
    EXPECT_EQ(kt::Property(b, "SITES").v().ToText(), "{1, 2}");
    // A reference to the structure refuses a structure of another type.
    EQL_GLOBALSTRUCTUREREFNAME<EQL_ZNGLOBAL> reference;
    EXPECT_TRUE(reference.CheckCompatibleStructureType(&dynamic_cast<EQL_ModelType&>(b.fs.Object("ZN1"))));
    // The model is the Reader itself, which is no ZNGLOBAL.
    EXPECT_FALSE(reference.CheckCompatibleStructureType(&b.Model()));
}

TEST(ZieglerNattaStructure, TheInspectorShowsTheStructureAloneAndBesideAModel) {
    {
        const kt::Inspected r = kt::RunInspector("ZNGLOBAL");
        ASSERT_EQ(r.status, 0) << r.out;
        // The blank at the end of each expected text closes the value, so that "NCAT = 1 " cannot
        // match a line that shows 10 or 1.5.
        for (const char* line :
             {"NCAT = 1 ", "NMON = 1 ", "MONSET = {} ", "NSITES = 0 ", "RXNSET = {} ", "REACTION(PROPAGATION) = \"No\" "})
            EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
    {
        // MONOMER(1) stays unnamed, so MONSET holds B alone and B is the only monomer in the keys
        // of K0_CP. The element checked is the one for site 2, the last of the two that the option
        // asks for. The switch is shown as Hide although the reaction type counts as on.
        const kt::Inspected r =
            kt::RunInspector("ZNGLOBAL --component-option SITES=2 --set NMON=2 --set 'MONOMER(2)=B' --set 'REACTION(PROPAGATION)=Hide'");
        ASSERT_EQ(r.status, 0) << r.out;
        for (const char* line : {"NMON = 2 ", "MONSET = {B} ", "NSITES = 2 ", "SITES = {1, 2} ", "REACTION(PROPAGATION) = \"Hide\" ",
                                 "RXNSET = {CP} ", "CPSET = {CP} ", "K0_CP(CP,2,B,B) = 0 "})
            EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
    {
        const kt::Inspected r = kt::RunInspector("INLETMIXER --structure ZN1=ZNGLOBAL --set ZN1.NMON=2 --set 'ZN1.MONOMER(2)=A'");
        ASSERT_EQ(r.status, 0) << r.out;
        // This position is not asserted by itself: if the heading is missing, find returns npos,
        // the largest size_t, and the comparison with the structure's position below fails.
        const size_t model = r.out.find("Model INLETMIXER V8.0 as B1");
        const size_t structure = r.out.find("Structure ZNGLOBAL V8.0 as ZN1 (global structure of the flowsheet)");
        // The test has to stop here on failure, as the position is the starting point of the last
        // search. Starting there ensures that the MONSET found comes after the structure's
        // heading, not from the model's part of the output.
        ASSERT_NE(structure, std::string::npos) << r.out;
        EXPECT_LT(model, structure);
        EXPECT_NE(r.out.find("MONSET = {A} ", structure), std::string::npos);
    }
    const struct {
        const char* arguments;
        const char* error;
    } refused[] = {
        {"INLETMIXER --structure ZN1=NOSUCHTYPE", "--structure ZN1=NOSUCHTYPE: unknown type NOSUCHTYPE"},
        {"INLETMIXER --structure ZN1=INLETMIXER", "--structure ZN1=INLETMIXER: a INLETMIXER is no global structure"},
        {"INLETMIXER --structure ZN1=ZNGLOBAL --structure zn1=ZNGLOBAL", "--structure zn1: the structure is given twice"},
    };
    // Bad arguments must end with status 2 and a message that quotes them. In the last row zn1
    // counts as a repeat of ZN1, so structure names are compared without regard to case, and the
    // message quotes the second spelling.
    for (const auto& c : refused) {
        const kt::Inspected r = kt::RunInspector(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
    }
}

}  // namespace znglobal_test
