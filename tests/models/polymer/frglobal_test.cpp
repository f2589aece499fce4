// The free-radical global structures: what the assignment pass derives from the counts, names and
// switches in both versions (each case a table of values with the statements that assign them),
// each version's gel-effect group, the first pass on a new structure, the shared list helpers, the
// references that refuse the other version, the values refused, the gel-effect correlation types,
// and the inspector showing both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/polymer/frglobal.h"
#include "models/polymer/frglobal2.h"
#include "support/built_model.h"
#include "support/tool_run.h"

namespace frglobal_test {

using kt::Assigned;
using kt::ElementKeys;
using kt::Settings;

// The order matters: the defaults in the first test expect the set at index i from statement 52 +
// i, so IDSET is 52, CPSET (index 3) 55, TDSET (index 8) 60 and SCBSET (index 13) 65. Moving or
// inserting a name shifts the expected number of every later one.
const char* const kCodeSets[] = {"IDSET", "SISET", "CISET",  "CPSET",  "CTMSET", "CTASET", "CXSET",
                                 "TCSET", "TDSET", "IDCSET", "CTPSET", "CTSSET", "BSSET",  "SCBSET"};

// Gives each caller a structure of its own over the components A, B and C, with the values already
// run. Those three names are what INITIATOR(1).VALID is expected to list.
std::unique_ptr<kt::Built> Structure(const std::string& type, const Settings& values) {
    auto b = std::make_unique<kt::Built>(type, kt::Names{"A", "B", "C"});
    b->Run(values);
    return b;
}

// One row of a table that Check runs against a named type. Each expected entry holds a path, its
// value as text and the number of the statement that assigned it; 0 stands beside values such as
// GELCORR's "Correlation 2", which is its type's default.
struct Case {
    const char* label;
    Settings values;
    std::vector<Assigned> expected;
    std::vector<std::pair<std::string, kt::Names>> elements;  // array, the keys of its elements
    // The empty default lets a row that checks no specifications leave out its last braces.
    std::vector<kt::Specified> fixed{};
};

// Builds a new structure for the row, then compares values, element keys and specifications in
// turn. The type and label go into the trace because the same row may run for both versions.
void Check(const std::string& type, const Case& c) {
    SCOPED_TRACE(type + ": " + c.label);
    auto b = Structure(type, c.values);
    for (const Assigned& a : c.expected) kt::ExpectAssigned(*b, a, c.label);
    // The whole key list is compared, so a missing, extra or reordered element fails. An empty
    // list in the row demands that the array has no elements at all, which is how the tables show
    // that a switched-off reaction makes none.
    for (const auto& [array, keys] : c.elements) EXPECT_EQ(ElementKeys(*b, array), keys) << array;
    for (const auto& s : c.fixed) kt::ExpectSpec(*b, s, c.label);
}

// One code times two monomers times two monomers gives 1 * 2 * 2 = 4 keys. The pairs are ordered:
// (CP,A,B) and (CP,B,A) are separate elements.
const kt::Names kPairs = {"(CP,A,A)", "(CP,A,B)", "(CP,B,A)", "(CP,B,B)"};
const Settings kTwoMonomers = {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}};

// The rows carry one set of statement numbers for both types, so a statement inserted in one
// version alone, ahead of those listed here, breaks this test for that version. What differs
// between the versions belongs in the gel-effect test below.
TEST(FreeRadicalStructures, BothVersionsDeriveTheSchemeAlike) {
    // Not const, because the loop below appends the expectation of each code set.
    std::vector<Assigned> defaults = {{"NINI", "1", 9},
                                      {"EQL_INITIATOR_SET1", "{1}", 1},
                                      {"INITIATOR(1)", "\"\"", 0},
                                      {"INISET", "{}", 11},
                                      {"NMON", "0", 21},
                                      {"EQL_MONOMER_SET1", "{}", 5},
                                      {"MONSET", "{}", 23},
                                      {"N_SI", "0", 75},
                                      {"MONSISET", "{}", 77},
                                      {"AMON", "\"\"", 0},
                                      {"RXNSET", "{}", 51},
                                      {"RXNCODE(CHAIN-INI)", "\"CI\"", 34},
                                      {"RXNCODE(SC-BRANCH)", "\"SCB\"", 47},
                                      {"REACTION(INIT-DEC)", "\"No\"", 48},
                                      {"HNU_SI", "0", 87}};
    // The bound 14 is the length of kCodeSets and has to change with it. With no reaction on,
    // every one of these sets is empty.
    for (int i = 0; i < 14; ++i) defaults.push_back({kCodeSets[i], "{}", 52 + i});
    // Declared after the loop because a Case copies its expectations: appended later, the code
    // sets would not reach the first row. For sets built from names, the rows fix order and
    // duplicates: the positions B, B, empty, A give MONSET {B, A}, in order of first appearance,
    // while EQL_MONOMER_SET1 still counts all four positions.
    const Case cases[] = {
        {"nothing overridden",
         {},
         defaults,
         {{"INITIATOR", {"(1)"}}, {"NRAD", {}}, {"EFF", {}}, {"K0_ID", {}}, {"K0_CP", {}}, {"GELPARAMS", {}}},
         {{"HNU_SI", EQL_SpecType_Fixed, 88}}},
        {"initiator data",
         {{"INITIATOR(1)", "A"}},
         {{"INISET", "{A}", 11}, {"NRAD(A)", "2", 66}, {"EFF(A)", "1", 68}, {"INITIATOR(1).VALID", "{A, B, C}", 10}},
         {{"K0_ID", {}}},
         {{"EFF(A)", EQL_SpecType_Fixed, 67}}},
        {"propagation on with two monomers",
         kt::With(kTwoMonomers, {{"REACTION(PROPAGATION)", "Yes"}}),
         {{"RXNARRAY(PROPAGATION)", "\"CP\"", 50},
          {"RXNSET", "{CP}", 51},
          {"CPSET", "{CP}", 55},
          {"CTMSET", "{}", 56},
          {"K0_CP(CP,A,B)", "0", 95},
          {"AE_CP(CP,B,A)", "0", 97},
          {"AV_CP(CP,B,B)", "0", 0},
          {"TR_CP(CP,A,A)", "298.15", 0}},
         {{"K0_CP", kPairs}, {"AE_CP", kPairs}, {"AV_CP", kPairs}, {"TR_CP", kPairs}, {"K0_TC", {}}},
         {{"K0_CP(CP,B,B)", EQL_SpecType_Fixed, 96},
          {"AE_CP(CP,A,A)", EQL_SpecType_Fixed, 98},
          {"AV_CP(CP,A,B)", EQL_SpecType_Fixed, 99},
          {"TR_CP(CP,B,A)", EQL_SpecType_Fixed, 100}}},
        {"Hide counts as on, no in any case as off",
         {{"REACTION(INIT-DEC)", "Hide"}, {"REACTION(SC-BRANCH)", "hide"}, {"REACTION(PROPAGATION)", "NO"}, {"REACTION(TERM-DIS)", "nO"}},
         {{"RXNSET", "{ID, SCB}", 51}, {"IDSET", "{ID}", 52}, {"SCBSET", "{SCB}", 65}, {"CPSET", "{}", 55}, {"TDSET", "{}", 60}},
         {}},
        {"a name twice, one position empty",
         {{"NMON", "4"}, {"MONOMER(1)", "B"}, {"MONOMER(2)", "B"}, {"MONOMER(4)", "A"}},
         {{"EQL_MONOMER_SET1", "{1, 2, 3, 4}", 5}, {"MONSET", "{B, A}", 23}},
         {{"SEGMON", {"(B)", "(A)"}}}},
        {"the last of three monomers is AMON",
         {{"NMON", "3"}, {"MONOMER(1)", "C"}, {"MONOMER(2)", "A"}, {"MONOMER(3)", "B"}},
         {{"MONSET", "{C, A, B}", 23}, {"AMON", "\"B\"", 32}},
         {}},
        {"special initiation",
         kt::With(kTwoMonomers, {{"N_SI", "1"}, {"MONSI(1)", "B"}, {"NCINI", "1"}, {"COINITIATOR(1)", "C"}, {"REACTION(INIT-SP)", "Yes"}}),
         {{"MONSI(1).VALID", "{A, B}", 76},
          {"MONSISET", "{B}", 77},
          {"CINISET", "{C}", 20},
          {"K0_SI(SI,B,C)", "0", 78},
          {"A_SI(B)", "0", 84},
          {"B_SI(B)", "1", 85},
          {"C_SI(B)", "0", 86}},
         {{"K0_SI", {"(SI,B,C)"}}},
         {{"TR_SI(SI,B,C)", EQL_SpecType_Fixed, 83}}},
    };
    // Every row runs for both types, each time on a new structure, so no setting of one row can
    // reach the next.
    for (const char* type : {"FRGLOBAL", "FRGLOBAL2"})
        for (const Case& c : cases) Check(type, c);
}

// The gel effect: by category in both versions, under numbers of each version's own, and the second
// version's gel-effect terms and numbered correlations.
TEST(FreeRadicalStructures, EachVersionMakesItsGelEffectGroup) {
    // Propagation is switched on twice over: as a reaction, which gives the CP elements, and as a
    // gel-effect category, which gives the GELPARAMS and GELCORR elements.
    const Settings on = kt::With(kTwoMonomers, {{"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(PROPAGATION)", "Yes"}});
    // The keys are in text order, not numeric order, so a10 comes directly after a1 and before a2.
    // The set text below follows the same order.
    const kt::Names parameters = {"(PROPAGATION,a1)", "(PROPAGATION,a10)", "(PROPAGATION,a2)", "(PROPAGATION,a3)", "(PROPAGATION,a4)",
                                  "(PROPAGATION,a5)", "(PROPAGATION,a6)",  "(PROPAGATION,a7)", "(PROPAGATION,a8)", "(PROPAGATION,a9)"};
    const std::string parameterNames = "{a1, a10, a2, a3, a4, a5, a6, a7, a8, a9}";
    const std::string categories = "{CHAT-AGENT, CHAT-MON, CHAT-POL, CHAT-SOL, INIT-EFF, INITIATION, PROPAGATION, TERMINATION}";
    // With every category off, GELSET is empty and neither array has an element. The two versions
    // differ here only in the statement number, 166 against 184.
    Check("FRGLOBAL", {"every category off", {}, {{"GELSET", "{}", 166}}, {{"GELPARAMS", {}}, {"GELCORR", {}}}});
    Check("FRGLOBAL2", {"every category off", {}, {{"GELSET", "{}", 184}}, {{"GELPARAMS", {}}, {"GELCORR", {}}}});
    Check("FRGLOBAL", {"by category",
                       on,
                       {{"ALLGELSET", categories, 161},
                        {"GELPARAMSET", parameterNames, 162},
                        {"GELEFFECT(TERMINATION)", "\"No\"", 163},
                        {"GELARRAY(PROPAGATION)", "\"PROPAGATION\"", 165},
                        {"GELSET", "{PROPAGATION}", 166},
                        {"GELCORR(PROPAGATION)", "\"Correlation 2\"", 0},
                        {"GELPARAMS(PROPAGATION,a10)", "0", 167}},
                       {{"GELPARAMS", parameters}, {"GELCORR", {"(PROPAGATION)"}}},
                       {{"GELPARAMS(PROPAGATION,a9)", EQL_SpecType_Fixed, 168}}});
    // The second version has two independent sources of elements. The category gives GELPARAMS, as
    // in the first version; the reaction gives the GEL_CP terms, one for each of the four pairs,
    // while GEL_TC stays empty because no reaction with that code is on. NGEL 0 leaves the
    // numbered arrays GELPARAMETERS and GELCORRELATION empty.
    Check("FRGLOBAL2", {"by category, terms, no numbered correlation",
                        on,
                        {{"GELPARAMSET", parameterNames, 177},
                         {"ALLGELSET", categories, 180},
                         {"GELEFFECT(TERMINATION)", "\"No\"", 181},
                         {"GELARRAY(PROPAGATION)", "\"PROPAGATION\"", 183},
                         {"GELSET", "{PROPAGATION}", 184},
                         {"GELCORR(PROPAGATION)", "\"Correlation 2\"", 0},
                         {"GELPARAMS(PROPAGATION,a10)", "0", 185},
                         {"GEL_CP(CP,B,A)", "0", 165},
                         {"NGEL", "0", 0},
                         {"GELIDSET", "{}", 176},
                         {"GELEFFECTS", "\"No\"", 0}},
                        {{"GELPARAMS", parameters}, {"GEL_CP", kPairs}, {"GEL_TC", {}}, {"GELPARAMETERS", {}}, {"GELCORRELATION", {}}},
                        {{"GELPARAMS(PROPAGATION,a9)", EQL_SpecType_Fixed, 186}}});
    // Here no category is on. NGEL 2 makes the numbered correlations 1 and 2, and decomposition of
    // the one initiator A makes a single element (ID,A) in both GEL_EFF and GEL_ID.
    Check("FRGLOBAL2", {"two numbered correlations, every term of the reaction types on",
                        {{"NINI", "1"}, {"INITIATOR(1)", "A"}, {"REACTION(INIT-DEC)", "Yes"}, {"NGEL", "2"}},
                        {{"GELIDSET", "{1, 2}", 176},
                         {"GELCORRELATION(2)", "\"Correlation 2\"", 0},
                         {"GELPARAMETERS(2,a10)", "0", 178},
                         {"GEL_EFF(ID,A)", "0", 161},
                         {"GEL_ID(ID,A)", "0", 162}},
                        {{"GELCORRELATION", {"(1)", "(2)"}}, {"GEL_EFF", {"(ID,A)"}}, {"GEL_ID", {"(ID,A)"}}},
                        {{"GELPARAMETERS(1,a1)", EQL_SpecType_Fixed, 179}}});
}

// The first assignment pass on a new structure reaches every position of a count's new value and
// ends as a second pass ends.
TEST(FreeRadicalStructures, TheFirstPassOnANewStructureEndsAsASecondDoes) {
    for (const char* type : {"FRGLOBAL", "FRGLOBAL2"}) {
        SCOPED_TRACE(type);
        // Built directly and not through Structure, so that the test itself makes the passes and
        // can look at the state between the first and the second.
        kt::Built b(type, {"A", "B"});
        b.fs.SetDims();
        // This pass has to reach a position that its own new count opens: INITIATOR(1) belongs to
        // NINI's value 1, and its valid list {A, B} is expected already now.
        b.fs.ExecuteAssignments();
        // Checked after each pass with the same statement numbers, so a value that only settles in
        // the second pass, or that another statement then overwrites, fails.
        const std::vector<Assigned> after = {
            {"EQL_INITIATOR_SET1", "{1}", 1}, {"INITIATOR(1).VALID", "{A, B}", 10}, {"INISET", "{}", 11}, {"RXNSET", "{}", 51}};
        for (const Assigned& a : after) kt::ExpectAssigned(b, a, "first pass");
        b.fs.ExecuteAssignments();
        for (const Assigned& a : after) kt::ExpectAssigned(b, a, "second pass");
    }
}

// The list helpers return one set per helper and type, shared by every structure of the type: each
// call holds the union of the structure it was called for.
TEST(FreeRadicalStructures, TwoStructuresListHelpersGiveEachItsOwnSet) {
    // The two structures get different monomers, A and B, so that a set left over from the other
    // one shows.
    kt::Built b("FRGLOBAL", {"A", "B"});
    b.Structure("FR1", "FRGLOBAL").Structure("FR2", "FRGLOBAL");
    b.Run({{"FR1.NMON", "1"}, {"FR2.NMON", "1"}, {"FR1.MONOMER(1)", "A"}, {"FR2.MONOMER(1)", "B"}});
    // A cast to a reference throws if the object is of another type, so a wrong type ends the test
    // here.
    auto& first = dynamic_cast<EQL_FRGLOBAL&>(b.fs.Object("FR1"));
    auto& second = dynamic_cast<EQL_FRGLOBAL&>(b.fs.Object("FR2"));
    EXPECT_EQ(first.MONSET.Contents().ToText(), "{A}");
    EXPECT_EQ(second.MONSET.Contents().ToText(), "{B}");
    // A reference into the shared set, not a copy. It has to be read before the helper is called
    // for the second structure, since that call refills the same object.
    const EQL_SetValue& ofFirst = first.UnionFn105934232();
    EXPECT_EQ(ofFirst.ToText(), "{A}");
    const EQL_SetValue& ofSecond = second.UnionFn105934232();
    // The same address proves the sharing. From here on ofFirst also reads {B}; code that needs
    // both sets at once must copy the first.
    EXPECT_EQ(&ofFirst, &ofSecond);
    EXPECT_EQ(ofSecond.ToText(), "{B}");
}

TEST(FreeRadicalStructures, AReferenceTakesOnlyAStructureOfItsOwnVersion) {
    EQL_FRGLOBAL first(true);
    EQL_FRGLOBAL2 second(true);
    EQL_GLOBALSTRUCTUREREFNAME<EQL_FRGLOBAL> toFirst;
    EQL_GLOBALSTRUCTUREREFNAME<EQL_FRGLOBAL2> toSecond;
    EXPECT_TRUE(toFirst.CheckCompatibleStructureType(&first));
    EXPECT_FALSE(toFirst.CheckCompatibleStructureType(&second));
    EXPECT_TRUE(toSecond.CheckCompatibleStructureType(&second));
    EXPECT_FALSE(toSecond.CheckCompatibleStructureType(&first));
    // The type name matches in any letter case and with a tab before the version. The second
    // version does not pass as the first, although both names begin alike.
    EXPECT_TRUE(first.ContainerDerivesFrom("structure frglobal\tv8.0"));
    EXPECT_FALSE(second.ContainerDerivesFrom("Structure FRGLOBAL\tV8.0"));
}

TEST(FreeRadicalStructures, ValuesTheyCannotMeanAreRefusedInOneLine) {
    // Values given to a structure built with `values`, then a pass.
    const struct {
        const char* type;
        // These must be accepted, and they prepare the element that the refused value goes to:
        // MONSI(1) needs N_SI 1, GELCORRELATION(1) needs NGEL 1.
        Settings values;
        Settings then;
        // Only a part of the message, searched for in the whole text.
        const char* error;
    } cases[] = {
        {"FRGLOBAL", {}, {{"NMON", "-1"}}, "'B1.NMON' is -1, below 0: the number of monomers"},
        {"FRGLOBAL2", {}, {{"NGEL", "-1"}}, "'B1.NGEL' is -1, below 0: the number of gel effect correlations"},
        {"FRGLOBAL", kt::With(kTwoMonomers, {{"N_SI", "1"}}), {{"MONSI(1)", "C"}}, "is not one of the valid values"},
        {"FRGLOBAL", {{"GELEFFECT(PROPAGATION)", "Yes"}}, {{"GELCORR(PROPAGATION)", "Correlation 3"}}, "is not one of the valid values"},
        {"FRGLOBAL2", {{"NGEL", "1"}}, {{"GELCORRELATION(1)", "Correlation 3"}}, "is not one of the valid values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.then.front().first);
        // Outside the try block, so an error while preparing the structure is not mistaken for the
        // expected refusal.
        auto b = Structure(c.type, c.values);
        try {
            // The refusal may come from setting the value or from the pass after it; the test
            // accepts either.
            for (const auto& [path, value] : c.then) b->Set(path, value);
            b->fs.ExecuteAssignments();
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "not refused";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.error), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

// Both correlation types list the three correlations in order, "Correlation 2" by default, and read
// into one enumeration.
TEST(FreeRadicalStructures, TheGelCorrelationTypes) {
    using kestrel::polymer::GelCorrelation;
    EQL_GELCORRELATION byCategory(true);
    EQL_CORRTYPES numbered(true);
    // The casts give both pointers one type, which the braced list needs for the loop to deduce
    // its element type.
    for (EQL_STRINGPARAMETER* p : {static_cast<EQL_STRINGPARAMETER*>(&byCategory), static_cast<EQL_STRINGPARAMETER*>(&numbered)}) {
        EXPECT_STREQ(p->String(), "Correlation 2");
        EXPECT_EQ(p->EQL_VALIDValue().ToText(), "{Correlation 1, Correlation 2, User Correlation}");
    }
    const struct {
        const char* text;
        GelCorrelation reading;
    } readings[] = {{"Correlation 1", GelCorrelation::First},
                    {"correlation 2", GelCorrelation::Second},
                    {"USER CORRELATION", GelCorrelation::User},
                    {"Correlation 3", GelCorrelation::Other}};
    // Letter case does not matter: "correlation 2" reads as Second. A text outside the list gives
    // the fallback passed last, here Other.
    for (const auto& r : readings) EXPECT_EQ(kestrel::Choose(r.text, EQL_CORRTYPES::kTexts, GelCorrelation::Other), r.reading) << r.text;
}

TEST(FreeRadicalStructures, TheInspectorShowsBothVersions) {
    // Begins with a space because it is appended directly to the type name. "Hide" is used to show
    // that a hidden reaction still makes its code set and its elements.
    const std::string settings =
        " --components A,B --set NMON=2 --set 'MONOMER(1)=A' --set 'MONOMER(2)=B' --set 'REACTION(PROPAGATION)=Hide'";
    for (const char* type : {"FRGLOBAL", "FRGLOBAL2"}) {
        SCOPED_TRACE(type);
        const kt::Inspected defaults = kt::RunInspector(type);
        ASSERT_EQ(defaults.status, 0) << defaults.out;
        // The space that ends each text keeps a longer value from matching: "NINI = 1 " is not
        // found in "NINI = 10 ".
        for (const char* line : {"NINI = 1 ", "NMON = 0 ", "INISET = {} ", "RXNSET = {} ", "GELSET = {} "})
            EXPECT_NE(defaults.out.find(line), std::string::npos) << line;
        const kt::Inspected set = kt::RunInspector(type + settings);
        ASSERT_EQ(set.status, 0) << set.out;
        for (const char* line :
             {"MONSET = {A, B} ", "AMON = \"B\" ", "REACTION(PROPAGATION) = \"Hide\" ", "CPSET = {CP} ", "K0_CP(CP,B,A) = 0 "})
            EXPECT_NE(set.out.find(line), std::string::npos) << line;
        // Compares two truth values, so the gel-effect term has to appear for FRGLOBAL2 and has to
        // be absent for FRGLOBAL.
        EXPECT_EQ(set.out.find("GEL_CP(CP,B,A) = 0 ") != std::string::npos, std::string(type) == "FRGLOBAL2");
    }
    // A structure beside a model of another type: its settings carry the prefix FR1, and it is
    // printed under a heading of its own.
    const kt::Inspected beside = kt::RunInspector("INLETMIXER --structure FR1=FRGLOBAL --set FR1.NMON=1 --set 'FR1.MONOMER(1)=B'");
    ASSERT_EQ(beside.status, 0) << beside.out;
    const size_t structure = beside.out.find("Structure FRGLOBAL V8.0 as FR1 (global structure of the flowsheet)");
    ASSERT_NE(structure, std::string::npos) << beside.out;
    // The search starts at the structure's heading, so a MONSET line printed before it would not
    // count.
    EXPECT_NE(beside.out.find("MONSET = {B} ", structure), std::string::npos);
}

}  // namespace frglobal_test
