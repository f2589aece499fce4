// The material port with polymer and catalyst attributes: what a fresh port registers, which of its
// variables its assignments fix (by which statement) for given attribute sets, and the operations
// through which the host reaches the ports of its multiports.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "models/common/materialportrp_si.h"
#include "support/library_fixture.h"

namespace materialportrp_si_test {

// A port as the host makes one (a virtual's default), top-level in a flowsheet of components A and B.
kt::Built MadePort() {
    EQL_Type* port = EQL_Virtual<EQL_MATERIALPORTRP_SI>().NewDefaultVirtual();
    // Counts a reference on the new port before the raw pointer is handed on; the multiport test
    // does the same before Adopt.
    port->AddRef();
    return kt::Built(port, "", {"A", "B"});
}

// One expected entry of the port's property list. std::type_index is used because std::type_info
// itself cannot be copied into a table.
struct Registration {
    const char* name;
    const char* description;
    std::type_index type;
};

// T is the concrete class expected behind the entry. Leaving out the description means the entry
// must have an empty one, which is then checked like any other.
template <class T>
Registration R(const char* name, const char* description = "") {
    return {name, description, std::type_index(typeid(T))};
}

TEST(MaterialPortRP, AFreshPortRegistersItsMembersInOrderAfterTheBasesAndIsExportedAsMoleFractions) {
    kt::Built b = MadePort();
    auto& port = b.As<EQL_MATERIALPORTRP_SI>();
    using Notype = EQL_NOTYPE;
    // Order matters here: element i is compared with entry i + 1 of the port, since entry 0 is
    // ComponentList. A member registered in a new place or added between others must be moved or
    // added here too.
    const std::vector<Registration> expected = {
        R<EQL_DYNEXPORTPARAM>("EXPORTAS"),
        R<Notype>("F", "Molar flow rate"),
        R<Notype>("T", "Temperature"),
        R<Notype>("P", "Pressure"),
        R<Notype>("H", "Molar enthalpy"),
        R<Notype>("V", "Molar volume"),
        R<EQL_ARRAY_S<Notype, Notype>>("Z", "Mole fractions"),
        R<EQL_STRINGSET>("SEGMENTS"),
        R<EQL_INTEGERSET>("SITES"),
        R<EQL_STRINGSET>("ATTS"),
        R<EQL_STRINGSET>("SEGATTS"),
        R<EQL_STRINGSET>("SITEATTS"),
        R<EQL_STRINGSET>("SITESEGATTS"),
        R<EQL_STRINGSET>("CATATTS"),
        R<EQL_STRINGSET>("CATSITEATTS"),
        R<EQL_ARRAY_S<Notype, Notype>>("POLSCALAR"),
        R<EQL_ARRAY_SS<Notype, Notype>>("POLSEG"),
        R<EQL_ARRAY_IS<Notype, Notype>>("POLSITE"),
        R<EQL_ARRAY_SIS<Notype, Notype>>("POLSITESEG"),
        R<EQL_ARRAY_S<Notype, Notype>>("CATSCALAR"),
        R<EQL_ARRAY_IS<Notype, Notype>>("CATSITE"),
    };
    const auto& entries = port.Properties();
    // An ASSERT, because the loop below indexes entries by the length of expected and would read
    // past the end of a shorter list. With 21 expected members the total is 22, the figure the
    // multiport test also uses for a constructed port.
    ASSERT_EQ(entries.size(), 1 + expected.size());
    EXPECT_EQ(entries[0].name, "ComponentList");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const EQL_PropertyEntry& e = entries[i + 1];
        EXPECT_EQ(e.name, expected[i].name) << "registration " << i + 1;
        EXPECT_EQ(e.description, expected[i].description) << e.name;
        // typeid on the dereferenced object gives its dynamic type, so a class merely derived from
        // the expected one does not match.
        EXPECT_EQ(std::type_index(typeid(*e.object)), expected[i].type) << e.name;
        EXPECT_EQ(e.direction, EQL_Direction_None) << e.name;
        EXPECT_EQ(dynamic_cast<EQL_Type&>(*e.object).PortKind(), -1) << e.name;
    }
    EXPECT_EQ(port.EXPORTAS.v().ToText(), "\"MoleFractionPort\"");
    EXPECT_EQ(port.EXPORTAS.VALID().v().ToText(), EQL_StrSetValue("Ignore\"MoleFractionPort\"PolymerPort\"UnknownPort\"").ToText());
    EXPECT_STREQ(EQL_MATERIALPORTRP_SI::EQL_ContainerId(), "Port MATERIALPORTRP_SI\tV8.0");
    // The same identifier with its name in lower case must still match, so this comparison ignores
    // case.
    EXPECT_TRUE(port.ContainerDerivesFrom("port materialportrp_si\tV8.0"));
    EXPECT_TRUE(port.ContainerDerivesFrom(EQL_GENERICPORT::EQL_ContainerId()));
}

// Every variable of `owner` (array elements included) whose specification a model's statement set,
// with that statement's number.
void CollectSpecified(EQL_Containable& owner, std::map<EQL_Variable*, int>& out) {
    // A variable ends the descent: its own specification is examined and nothing beneath it is
    // visited.
    if (auto* v = dynamic_cast<EQL_Variable*>(&owner)) {
        // The filter on Model leaves out specifications that got their state from another source,
        // so the map holds just the work of the assignments.
        if (v->SPEC().Provenance().kind == eqx::Provenance::Model) out[v] = v->SPEC().Provenance().statement;
        return;
    }
    // The array and container checks do not exclude each other. An object that is both may be
    // walked twice, which does no harm because the map is keyed by address and the second visit
    // writes the same number.
    if (auto* a = dynamic_cast<EQL_ArrayBase*>(&owner))
        for (int i = 0; i < a->ElementCount(); ++i) CollectSpecified(*a->ElementAt(i), out);
    if (auto* c = dynamic_cast<EQL_Container*>(&owner))
        for (const auto& e : c->Properties()) CollectSpecified(*e.object, out);
}

struct FixingCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::pair<std::string, int>> fixed;  // every variable the assignments fix, by statement
};

// Statement 7 fixes Z for each component, so both of its elements carry the same number.
const std::vector<std::pair<std::string, int>> kStreamFixed = {{"F", 2}, {"T", 3}, {"P", 4}, {"H", 5}, {"V", 6}, {"Z(A)", 7}, {"Z(B)", 7}};

// Takes its argument by value and puts the seven stream entries in front. The order has no effect
// on the result, as the test moves the pairs into a map keyed by variable.
std::vector<std::pair<std::string, int>> StreamAnd(std::vector<std::pair<std::string, int>> more) {
    more.insert(more.begin(), kStreamFixed.begin(), kStreamFixed.end());
    return more;
}

TEST(MaterialPortRP, TheAssignmentsFixTheStreamAndEveryAttributeOfTheSetsGiven) {
    // An array over several sets has one element per combination, so a single empty set leaves it
    // with nothing to fix. With two segments, two sites and one attribute, POLSITESEG has 2 x 2 x
    // 1 = 4 elements; the full case adds 12 variables to the seven of the stream.
    const std::vector<FixingCase> cases = {
        {"no attribute sets", {}, kStreamFixed},
        {"segments and sites without attributes", {{"SEGMENTS", "S1\"S2\""}, {"SITES", "1\"2\""}}, kStreamFixed},
        {"attributes without segments or sites",
         {{"SEGATTS", "SFRAC\""}, {"SITEATTS", "LSZMOM\""}, {"SITESEGATTS", "SSFRAC\""}, {"CATSITEATTS", "CVSFLOW\""}},
         kStreamFixed},
        {"every set",
         {{"SEGMENTS", "S1\"S2\""},
          {"SITES", "1\"2\""},
          {"ATTS", "MWN\""},
          {"SEGATTS", "SFRAC\""},
          {"SITEATTS", "LSZMOM\""},
          {"SITESEGATTS", "SSFRAC\""},
          {"CATATTS", "CPSFLOW\""},
          {"CATSITEATTS", "CVSFLOW\""}},
         StreamAnd({{"POLSCALAR(MWN)", 8},
                    {"POLSEG(S1,SFRAC)", 9},
                    {"POLSEG(S2,SFRAC)", 9},
                    {"POLSITE(1,LSZMOM)", 10},
                    {"POLSITE(2,LSZMOM)", 10},
                    {"POLSITESEG(S1,1,SSFRAC)", 11},
                    {"POLSITESEG(S1,2,SSFRAC)", 11},
                    {"POLSITESEG(S2,1,SSFRAC)", 11},
                    {"POLSITESEG(S2,2,SSFRAC)", 11},
                    {"CATSCALAR(CPSFLOW)", 12},
                    {"CATSITE(1,CVSFLOW)", 13},
                    {"CATSITE(2,CVSFLOW)", 13}})},
    };
    for (const auto& c : cases) {
        kt::Built b = MadePort();
        b.Run(c.sets);
        std::map<EQL_Variable*, int> actual;
        CollectSpecified(*b.object, actual);
        std::map<EQL_Variable*, int> expected;
        for (const auto& [path, statement] : c.fixed) {
            auto& v = dynamic_cast<EQL_Variable&>(b.fs.Resolve("B1." + path));
            // The maps hold only statement numbers, so the specification itself has to be checked
            // here.
            EXPECT_EQ(v.CurrSpec(), EQL_SpecType_Fixed) << c.label << ": " << path;
            expected[&v] = statement;
        }
        // Equality works both ways: it fails for a listed variable left unfixed and for a fixed
        // variable that is not listed.
        EXPECT_EQ(actual, expected) << c.label;
        // A mismatch above prints bare addresses. This loop gives the path and statement of each
        // unexpected variable.
        for (const auto& [v, statement] : actual)
            if (expected.count(v) == 0) ADD_FAILURE() << c.label << ": " << v->Path() << " fixed by statement " << statement;
        auto& port = b.As<EQL_MATERIALPORTRP_SI>();
        EXPECT_EQ(port.EXPORTAS.Provenance().statement, 1) << c.label;
        EXPECT_EQ(port.m_localEqnCount, 0) << c.label;
    }
}

using Multiport = EQL_MULTIPORT<EQL_MATERIALPORTRP_SI>;

// Pairs a label with a factory, so that one test body can run over classes that share the
// Multiport base.
struct MultiportClass {
    const char* name;
    std::function<Multiport*()> make;
};

// The lambda captures nothing, since T is settled at compile time. Its pointer converts to the
// base that make returns.
template <class T>
MultiportClass Class(const char* name) {
    return {name, [] { return kestrel::Create<T>(); }};
}

// Each multiport class, top-level in a flowsheet as "M", its ports made by the host's operations.
TEST(MaterialPortRPMultiports, HoldOnePortPerConnectionAndCountThemselvesFirst) {
    const std::vector<MultiportClass> classes = {Class<EQL_EQL_MIMATERIALPORTRP_SI>("inlets"),
                                                 Class<EQL_EQL_MOMATERIALPORTRP_SI>("outlets"),
                                                 Class<EQL_EQL_MIOMATERIALPORTRP_SI>("either way")};
    for (const auto& c : classes) {
        eqx::Flowsheet fs;
        fs.SetComponents({"A", "B"});
        Multiport* made = c.make();
        // A null here ends the whole test, so the classes after it are not tried.
        ASSERT_NE(made, nullptr) << c.name;
        made->AddRef();
        auto& m = dynamic_cast<Multiport&>(fs.Adopt(made, "M"));
        ASSERT_EQ(m.Properties().size(), 1u) << c.name;
        EXPECT_EQ(m.Properties()[0].name, "CONNECTION") << c.name;
        EXPECT_EQ(m.Properties()[0].description, "Active Multiport connections") << c.name;
        EXPECT_EQ(m.Properties()[0].object, &m.CONNECTION) << c.name;

        // Alone, the multiport is its only port: index 0 names it.
        EXPECT_EQ(m.PortCount(false), 1) << c.name;
        // GetPort takes the index by reference and leaves -1 in it once the port is found, so the
        // variable has to be set again before each lookup.
        int index = 0;
        EXPECT_EQ(m.GetPort(index, false), &m) << c.name;
        EXPECT_EQ(index, -1) << c.name;

        // A connection takes the multiport's direction and host port kind.
        m.SetDirection(EQL_Direction_Input);
        // Both settings are made before the first connection; the checks after
        // CreateConnectionPort read them back from CONNECTION.
        m.HostPortType(EQL_HostPortType_MaterialPolymer);
        EQL_Type* s1 = m.CreateConnectionPort("S1", 7);
        ASSERT_NE(s1, nullptr) << c.name;
        EXPECT_EQ(s1, &m.CONNECTION("S1")) << c.name;
        // The 7 passed to CreateConnectionPort is a source number, and the connection set must
        // record it as its provenance.
        EXPECT_EQ(m.ConnectionSet().Provenance().source, 7u) << c.name;
        EXPECT_EQ(m.CONNECTION.Direction(), EQL_Direction_Input) << c.name;
        EXPECT_EQ(m.CONNECTION.PortKind(), EQL_HostPortType_MaterialPolymer) << c.name;
        EXPECT_EQ(dynamic_cast<EQL_MATERIALPORTRP_SI&>(*s1).Properties().size(), 22u) << c.name << ": a constructed port";

        // The host's connection makes the second port and marks it connected.
        EQL_Type& s2 = fs.Connect("M", "S2");
        EXPECT_EQ(&s2, &m.CONNECTION("S2")) << c.name;
        EXPECT_TRUE(s2.IsConnected()) << c.name;
        EXPECT_EQ(&fs.Resolve("M(S2)"), &s2) << c.name;

        // With false the multiport counts itself along with its connections, 1 + 2 = 3; the
        // default argument gives the two connections alone.
        EXPECT_EQ(m.PortCount(false), m.CONNECTION.PortCount(false) + 1) << c.name;
        EXPECT_EQ(m.PortCount(false), 3) << c.name;
        EXPECT_EQ(m.PortCount(), 2) << c.name << ": the connections";
        for (auto [at, port] : std::vector<std::pair<int, EQL_Type*>>{{0, &m}, {1, s1}, {2, &s2}}) {
            index = at;
            EXPECT_EQ(m.GetPort(index, false), port) << c.name << ": index " << at;
            EXPECT_EQ(index, -1) << c.name << ": index " << at;
        }
        // Three ports occupy indices 0 to 2, so 3 is the first index past the end and yields null.
        index = 3;
        EXPECT_EQ(m.GetPort(index, false), nullptr) << c.name;
        // PortAt numbers the connections alone from zero, so its 1 is the port that GetPort finds
        // at 2.
        EXPECT_EQ(&m.PortAt(1), &s2) << c.name;

        // A name already held: the same set again and the same port.
        EXPECT_EQ(m.CreateConnectionPort("S1", eqx::kUserSource), s1) << c.name;
        // Asking again for S1 must not add a second element to the set.
        EXPECT_EQ(m.ConnectionSet().Contents().ToText(), EQL_StrSetValue("S1\"S2\"").ToText()) << c.name;
        EXPECT_EQ(m.FindConnectionPort("S1"), s1) << c.name;
        EXPECT_EQ(m.TryPort("S3"), nullptr) << c.name;
        EXPECT_EQ(m.DumpStructure(), "M (multiport)\n  " + s1->Path() + "\n  " + s2.Path() + "\n") << c.name;

        // Not exported: neither are its connections.
        m.UnsetIsToBeExported();
        // The new connection comes after the flag is cleared, because the check that follows reads
        // the flag from CONNECTION once a port has been made.
        m.CreateConnectionPort("S3", eqx::kUserSource);
        EXPECT_FALSE(m.CONNECTION.IsToBeExported()) << c.name;

        m.Disconnect("S2");
        // The total is again 3, but of different ports: S3 was added and S2 removed, which leaves
        // the multiport, S1 and S3.
        EXPECT_EQ(m.PortCount(false), 3) << c.name;
        EXPECT_EQ(m.TryPort("S2"), nullptr) << c.name;
        // Disconnecting a name that is no longer held is an error, unlike TryPort, which answers
        // null for it.
        EXPECT_THROW(m.Disconnect("S2"), EQL_HostError) << c.name;
    }
}

}  // namespace materialportrp_si_test
