// The table of flowsheet globals and the order in which models register their links and externals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/model/protocol.h"
#include "frame_probes.h"

namespace flowsheet_globals_test {

using kestrel::GlobalType;

TEST(RegistrationOrder, NamesCompareWithoutCaseWithTheUnderscoreBeforeTheLetters) {
    const char* before[][2] = {
        {"DEL_PL", "DELTA_T"}, {"T_MAX", "TAMB"}, {"UCF1", "UCF12"}, {"UCF12", "UCF2"},
        {"A_SI", "AE_BS"},     {"F_IN", "FV_IN"}, {"eps", "F_MAX"},  {"x9", "X_"},
    };
    for (const auto& p : before) {
        EXPECT_TRUE(kestrel::RegistrationNameBefore(p[0], p[1])) << p[0] << " < " << p[1];
        EXPECT_FALSE(kestrel::RegistrationNameBefore(p[1], p[0])) << p[1] << " !< " << p[0];
    }
    EXPECT_EQ(kestrel::CompareRegistrationNames("Eps", "EPS"), 0);
    // A missing name is the empty one.
    EXPECT_LT(kestrel::CompareRegistrationNames(nullptr, "A"), 0);
    EXPECT_GT(kestrel::CompareRegistrationNames("A", nullptr), 0);
    EXPECT_EQ(kestrel::CompareRegistrationNames(nullptr, ""), 0);
    EXPECT_EQ(kestrel::SortedForRegistration({"UCF2", "TAMB", "UCF12", "T_MAX", "UCF1"}),
              (std::vector<std::string>{"T_MAX", "TAMB", "UCF1", "UCF12", "UCF2"}));
}

TEST(RegistrationOrder, AModelsLinksComeFirstThenItsExternalsEachInNameOrder) {
    auto entry = [](const char* name, EQL_PropertyEntry::Kind kind) {
        EQL_PropertyEntry e;
        e.name = name;
        e.kind = kind;
        return e;
    };
    const auto G = EQL_PropertyEntry::Global, X = EQL_PropertyEntry::External, M = EQL_PropertyEntry::Member;
    std::vector<EQL_PropertyEntry> good = {entry("ComponentList", M), entry("DEL_PL", G), entry("DELTA_T", G),
                                           entry("A_SI", X),          entry("AE_BS", X),  entry("NC", M)};
    EXPECT_EQ(kestrel::RegistrationOrderProblem(good, 1), "");
    EXPECT_NE(kestrel::RegistrationOrderProblem(good), "");  // the base's member before the links

    std::vector<EQL_PropertyEntry> unsorted = {entry("DELTA_T", G), entry("DEL_PL", G)};
    EXPECT_NE(kestrel::RegistrationOrderProblem(unsorted), "");
    std::vector<EQL_PropertyEntry> linkAfterExternal = {entry("EPS", G), entry("MWS", X), entry("PI", G)};
    EXPECT_EQ(kestrel::RegistrationOrderProblem(linkAfterExternal), "global link 'PI' is registered after 'MWS'");
    std::vector<EQL_PropertyEntry> externalAfterMember = {entry("EPS", G), entry("NC", M), entry("MWS", X)};
    EXPECT_EQ(kestrel::RegistrationOrderProblem(externalAfterMember), "external 'MWS' is registered after 'NC'");
    // The members after them keep the order of the model's declarations, whatever their names.
    std::vector<EQL_PropertyEntry> members = {entry("EPS", G), entry("MWS", X), entry("NC", M), entry("A", M)};
    EXPECT_EQ(kestrel::RegistrationOrderProblem(members), "");
    // The entries looked at end with the table.
    EXPECT_EQ(kestrel::RegistrationOrderProblem(good, 1, 99), "");
    // A derived model's own run starts after its base's registrations.
    std::vector<EQL_PropertyEntry> derived = {entry("EPS", G), entry("NC", M), entry("DELTA_T", G), entry("X", X)};
    EXPECT_EQ(kestrel::RegistrationOrderProblem(derived, 0, 2), "");
    EXPECT_EQ(kestrel::RegistrationOrderProblem(derived, 2), "");
}

TEST(FlowsheetGlobals, TheTableIsInRegistrationOrderAndFoundWithoutRegardToCase) {
    auto all = kestrel::FlowsheetGlobals();
    ASSERT_FALSE(all.empty());
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_TRUE(kestrel::RegistrationNameBefore(all[i - 1].name, all[i].name)) << all[i - 1].name << " / " << all[i].name;
    for (const auto& g : all) EXPECT_EQ(kestrel::FindFlowsheetGlobal(g.name), &g);
    EXPECT_EQ(kestrel::FindFlowsheetGlobal("del_pl"), kestrel::FindFlowsheetGlobal("DEL_PL"));
    EXPECT_EQ(kestrel::FindFlowsheetGlobal("NOSUCHGLOBAL"), nullptr);
    EXPECT_EQ(kestrel::FindFlowsheetGlobal("ZZZ"), nullptr);  // past the last
    EXPECT_EQ(kestrel::FindFlowsheetGlobal(""), nullptr);
    EXPECT_EQ(kestrel::FindFlowsheetGlobal(nullptr), nullptr);
    // Asked for by a name it does not link, the table says which.
    for (const char* name : {"NOSUCHGLOBAL", static_cast<const char*>(nullptr)}) {
        try {
            kestrel::FlowsheetGlobalOf(name);
            ADD_FAILURE() << "found";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("the library links no flowsheet global named '") + (name ? name : "") + "'");
        }
    }
}

TEST(FlowsheetGlobals, RowsOfEachKind) {
    struct Row {
        const char* name;
        GlobalType type;
        double number;
        const char* text;
        const char* description;
    } rows[] = {
        {"T_MIN", GlobalType::Real, -253.15, nullptr, "Temperature lower limit (C)"},
        {"EPS", GlobalType::Real, 1e-5, nullptr, nullptr},
        {"UEC6", GlobalType::Real, 1.2747e-8, nullptr, nullptr},
        {"LARGE", GlobalType::Real, 1e30, nullptr, nullptr},
        {"GLOBALTIMESCALER", GlobalType::TimeScaler, 3600, nullptr, "Seconds per model time unit"},
        {"GLOBALRFLOW", GlobalType::Logical, 0, nullptr, "Simulation supports reverse flow"},
        {"UPPER", GlobalType::Integer, 100000, nullptr, "Upper limit on distribution"},
        {"GPC", GlobalType::OnOff, 0, "On", "GPC distribution calculation mode"},
        {"KSVERSION", GlobalType::String, 0, "10.2", nullptr},
        {"GLOBALLIQHEAD", GlobalType::YesNo, 0, "No", "Liquid outlet pressure includes hydrostatic head"},
        {"GLOBALSTREAMCLASS", GlobalType::Components, 0, "CONVEN", "Global Stream Class"},
        {"STRAVAIL", GlobalType::StringSet, 0, "Liquid\"Solid\"Vapor\"", nullptr},
        {"CAUSR1COMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSR1 attribute"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto& g = kestrel::FlowsheetGlobalOf(r.name);
        EXPECT_EQ(g.type, r.type);
        EXPECT_EQ(g.number, r.number);
        EXPECT_STREQ(g.text, r.text);
        EXPECT_STREQ(g.description, r.description);
    }
    EXPECT_EQ(kestrel::FlowsheetGlobalOf("TAMB").spec, EQL_SpecType_Fixed);
    EXPECT_EQ(kestrel::FlowsheetGlobalOf("GLOBALMAX_SITES").spec, EQL_SpecType_Free);
}

// A model that links one global of each kind and assigns their defaults from statement 1.
class Linker : public EQL_GENERICMODEL {
public:
    Linker() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        kestrel::RegisterGlobal(CAUSR1COMPS, this, "CAUSR1COMPS");
        kestrel::RegisterGlobal(GLOBALMAX_SITES, this, "GLOBALMAX_SITES");
        kestrel::RegisterGlobal(GLOBALRFLOW, this, "GLOBALRFLOW");
        kestrel::RegisterGlobal(GPC, this, "GPC");
        kestrel::RegisterGlobal(NPTSMWD, this, "NPTSMWD");
        kestrel::RegisterGlobal(STRAVAIL, this, "STRAVAIL");
        kestrel::RegisterGlobal(T_MAX, this, "T_MAX");
        kestrel::RegisterGlobal(TAMB, this, "TAMB");
        kestrel::RegisterGlobal(WATERID, this, "WATERID");
    }
    int ExecuteAssignments(int level, int source) override {
        int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
        auto s = static_cast<unsigned>(source);
        auto l = static_cast<unsigned>(level);
        kestrel::AssignGlobalDefault(CAUSR1COMPS, s, l, 1);
        kestrel::AssignGlobalDefault(GLOBALMAX_SITES, s, l, kestrel::VariableGlobalStatements{.value = 2, .spec = 3});
        kestrel::AssignGlobalDefault(GLOBALRFLOW, s, l, 4);
        kestrel::AssignGlobalDefault(GPC, s, l, 5);
        kestrel::AssignGlobalDefault(NPTSMWD, s, l, 6);
        kestrel::AssignGlobalDefault(STRAVAIL, s, l, 7);
        kestrel::AssignGlobalDefault(T_MAX, s, l, 8);
        kestrel::AssignGlobalDefault(TAMB, s, l, kestrel::VariableGlobalStatements{.value = 9, .spec = 10});
        kestrel::AssignGlobalDefault(WATERID, s, l, 11);
        return status;
    }
    EQL_Global<EQL_STRINGSET> CAUSR1COMPS;
    EQL_Global<EQL_NOTYPE> GLOBALMAX_SITES;
    EQL_Global<EQL_LOGICALPARAMETER> GLOBALRFLOW;
    EQL_Global<EQL_ONOFF> GPC;
    EQL_Global<EQL_INTEGERPARAMETER> NPTSMWD;
    EQL_Global<EQL_STRINGSET> STRAVAIL;
    EQL_Global<EQL_REALPARAMETER> T_MAX;
    EQL_Global<EQL_TEMPERATURE> TAMB;
    EQL_Global<EQL_STRINGPARAMETER> WATERID;
};

TEST(FlowsheetGlobals, AModelRegistersItsLinksWithTheTablesDescriptionsInOrder) {
    Linker m;
    EXPECT_EQ(kestrel::RegistrationOrderProblem(m.Properties(), 1), "");
    auto* tamb = m.Properties().at(8).object;
    EXPECT_EQ(tamb, &m.TAMB);
    EXPECT_STREQ(tamb->Description(), "Ambient Temperature");
    EXPECT_STREQ(m.GLOBALMAX_SITES.Description(), "");
}

TEST(FlowsheetGlobals, DefaultsAreAssignedAsTheStatementsGivenAVariableWithItsSpecification) {
    eqx::Flowsheet fs;
    auto& m = static_cast<Linker&>(fs.Adopt(new Linker, "M1"));
    fs.ExecuteAssignments();
    EXPECT_EQ((*m.CAUSR1COMPS).v().SetSize(), 0);
    EXPECT_DOUBLE_EQ((*m.GLOBALMAX_SITES).Real(), 1.0);
    EXPECT_EQ((*m.GLOBALMAX_SITES).CurrSpec(), EQL_SpecType_Free);
    EXPECT_FALSE((*m.GLOBALRFLOW).Logical());
    EXPECT_STREQ((*m.GPC).String(), "On");
    EXPECT_EQ((*m.NPTSMWD).Integer(), 100);
    EXPECT_EQ((*m.STRAVAIL).v(), ZQValue::StringSetOf({"Liquid", "Solid", "Vapor"}));
    EXPECT_DOUBLE_EQ((*m.T_MAX).Real(), 9726.85);
    EXPECT_DOUBLE_EQ((*m.TAMB).Real(), 10.0);
    EXPECT_EQ((*m.TAMB).CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_STREQ((*m.WATERID).String(), "Water");
    // Statements 1 to 11 as given: each variable's value, then its specification.
    EXPECT_EQ((*m.CAUSR1COMPS).Provenance().statement, 1);
    EXPECT_EQ((*m.GLOBALMAX_SITES).Provenance().statement, 2);
    EXPECT_EQ((*m.GLOBALMAX_SITES).SPEC().Provenance().statement, 3);
    EXPECT_EQ((*m.TAMB).Provenance().statement, 9);
    EXPECT_EQ((*m.TAMB).SPEC().Provenance().statement, 10);
    EXPECT_EQ((*m.WATERID).Provenance().statement, 11);
}

TEST(FlowsheetGlobals, AVariableGlobalTakesTwoStatementsAndAParameterGlobalOne) {
    // A variable given one statement, or a parameter given two, is a mistake of the caller's
    // numbering: refused before anything is assigned.
    eqx::Flowsheet fs;
    auto& m = static_cast<Linker&>(fs.Adopt(new Linker, "M1"));
    const kestrel::Assignments assign(1, 1);
    EXPECT_THROW(assign.Global(m.TAMB, 9), EQL_HostError);
    EXPECT_THROW(assign.Global(m.T_MAX, 8, 9), EQL_HostError);
    EXPECT_TRUE((*m.TAMB).IsDefaultAssignment());
    EXPECT_TRUE((*m.T_MAX).IsDefaultAssignment());
}

// The default of a parameter global given two statements, and of a variable global linked to what is
// no variable, are refused by the assignment itself.
TEST(FlowsheetGlobals, TheTwoStatementDefaultIsAVariablesAlone) {
    EQL_REALPARAMETER parameter(true);
    const kestrel::VariableGlobalStatements two{.value = 1, .spec = 2};
    auto refusal = [&](const char* name) {
        try {
            kestrel::AssignGlobalDefault(parameter, kestrel::FlowsheetGlobalOf(name), 1, 1, two);
        } catch (const EQL_HostError& e) {
            return std::string(e.what());
        }
        return std::string("(assigned)");
    };
    EXPECT_EQ(refusal("T_MAX"), "flowsheet global 'T_MAX' is not a variable: its default is one statement");
    EXPECT_EQ(refusal("TAMB"), "flowsheet global 'TAMB' is linked to an object that is not a variable");
    EXPECT_TRUE(parameter.IsDefaultAssignment());
}

TEST(FlowsheetGlobals, ALinkOverTheWrongTypeOrAnUnknownGlobalIsRefused) {
    class Wrong : public EQL_GENERICMODEL {
    public:
        Wrong() : EQL_GENERICMODEL(false) {}
        EQL_Global<EQL_INTEGERPARAMETER> EPS;
        EQL_Global<EQL_REALPARAMETER> NOPE;
    } wrong;
    EXPECT_THROW(kestrel::RegisterGlobal(wrong.EPS, &wrong, "EPS"), EQL_HostError);
    EXPECT_THROW(kestrel::RegisterGlobal(wrong.NOPE, &wrong, "NOPE"), EQL_HostError);
}

}  // namespace flowsheet_globals_test
