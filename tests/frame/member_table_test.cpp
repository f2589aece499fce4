// A model's member table: one probe model with a row of every kind, checked for what the table
// declares, registers (order, names, descriptions, directions, port kinds, exports, renames) and
// sizes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "frame/model/submodels.h"
#include "models/kinetics/powerlaw.h"
#include "models/kinetics/userreaction.h"

// Defines two probe models from X-macro tables, in which one list of rows is expanded with
// whatever macro is passed as ROW, and tests what comes out of it. Some tests construct a probe
// directly and compare its property list with literal rows. Those that need dimensions, globals or
// views have a flowsheet adopt the probe under the name B1, set its index sets by path and call
// SetDims before touching array elements. Row order is part of what is tested: moving a row here
// changes the expected registrations, and the numbers in GLOBAL rows are the statement numbers
// that the assignment test expects.
#define EQL_TABLEPROBE_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE, 2, 3) /* a variable: its value, then its specification */ \
    ROW(GLOBAL, STRAVAIL, EQL_STRINGSET, 4) \
    ROW(EXTERNAL, ML, EQL_HOLDUP_MOL_LIQ) \
    ROW(MEMBER, N, EQL_INTEGERPARAMETER, "Count") \
    ROW(MEMBER, ITEMS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, X, EQL_FLOW_MOL, nullptr) /* named like the classic table parameter */ \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Composition", COMPONENTS) \
    ROW(ARRAY, AV, S, EQL_FRACTION, nullptr, *STRAVAIL) \
    ROW(ARRAY, K, SI, EQL_NOTYPE, nullptr, COMPONENTS, ITEMS) \
    ROW(RANGED, W, II, EQL_NOTYPE, "Work values", 2, ITEMS, EQL_W_SET2) \
    ROW(PORT, IN_F, EQL_EQL_MIAPPORT, "Feed", Input, MaterialPolymer) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, "Heat out", Output, Heat) \
    ROW(SIGNAL, INPUTSIGNAL2, EQL_CONTROLPORT, nullptr, Input) \
    ROW(MAPPED, USR, EQL_USERREACTION, "Kinetics", "ML\0HOLDUP\0MV\0VHOLD\0") \
    ROW(MAPPED_ARRAY, POW, I, EQL_POWERLAW, "Rate laws", "T\0TSTAGE\0", ITEMS) \
    ROW(MAPPED_RANGED, PW, I, EQL_POWERLAW, "Ranged rate laws", "P\0PSTAGE\0", 1, EQL_PW_SET1) \
    ROW(STRUCTURE, CHEM, EQL_CHEMISTRY, "Chemistry")

class EQL_TABLEPROBE : public EQL_GENERICMODEL {
public:
    // The members the tests reach, such as probe.N and probe.POW, and the two methods defined
    // below have no other declaration in this class body, so they come from this macro.
    KESTREL_GENERATED(EQL_TABLEPROBE)
};

int EQL_TABLEPROBE::ExecuteAssignments0(int level, int source, int status) {
    // The incoming status is overwritten by the base model's result, and the base is called one
    // level lower than this method was.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    return status;
}
void EQL_TABLEPROBE::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_TABLEPROBE, EQL_GENERICMODEL, "Model TABLEPROBE\tV8.0")

// A model whose table holds a block that a view takes.
#define KESTREL_VIEWPROBE_BLOCK(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(MEMBER, N, EQL_INTEGERPARAMETER, "Count") \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Composition", COMPONENTS) \
    ROW(RANGED, W, I, EQL_NOTYPE, "Work values", 1, EQL_W_SET1) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, "Heat out", Output, Heat)

#define EQL_VIEWPROBE_MEMBERS(ROW) ROW(MEMBER, FIRST, EQL_INTEGERPARAMETER, nullptr) KESTREL_VIEWPROBE_BLOCK(ROW)

class EQL_VIEWPROBE : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_VIEWPROBE)
};

int EQL_VIEWPROBE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    return status;
}
void EQL_VIEWPROBE::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_VIEWPROBE, EQL_GENERICMODEL, "Model VIEWPROBE\tV8.0")

namespace member_table_test {

// The view is built from the shared block alone, so FIRST, which the model lists ahead of the
// block, is not part of it.
KESTREL_MEMBER_VIEW(ProbeView, KESTREL_VIEWPROBE_BLOCK);

// A flat copy of one property entry holding plain values, so that whole tables of two different
// probes can be compared with ==; object addresses would differ between them.
struct Registered {
    std::string name, description;
    int direction, portKind;
    bool exported;
    bool operator==(const Registered&) const = default;
};

std::vector<Registered> RegistrationsOf(EQL_TABLEPROBE& probe) {
    std::vector<Registered> out;
    for (const auto& e : probe.Properties()) {
        // The cast gives null for an entry whose object is not an EQL_Type. Such an entry is
        // recorded with port kind -9 and as not exported, which keeps it apart from the -1
        // expected for ordinary members.
        auto* t = dynamic_cast<EQL_Type*>(e.object);
        out.push_back(
            {e.name, e.description, static_cast<int>(e.direction), t != nullptr ? t->PortKind() : -9, t != nullptr && t->IsToBeExported()});
    }
    return out;
}

TEST(MemberTable, RegistersEveryRowInOrderWithItsDescriptionDirectionAndPortKind) {
    EQL_TABLEPROBE probe(true);
    // ComponentList has no row in the table yet comes first, so the table's own rows start at
    // index 1. The inline sets EQL_W_SET2 and EQL_PW_SET1 add entries too: 18 rows, 2 sets and
    // ComponentList make 21.
    const std::vector<Registered> expected{
        {"ComponentList", "Components of the model", 0, -1, true},
        {"EPS", "", 0, -9, false},
        {"TAMB", "Ambient Temperature", 0, -9, false},
        {"STRAVAIL", "", 0, -9, false},
        {"ML", "", 0, -9, false},
        {"N", "Count", 0, -1, true},
        {"ITEMS", "", 0, -1, true},
        {"X", "", 0, -1, true},
        {"Z", "Composition", 0, -1, true},
        {"AV", "", 0, -1, true},
        {"K", "", 0, -1, true},
        {"EQL_W_SET2", "", 0, -1, true},  // an inline range's set comes before its array
        {"W", "Work values", 0, -1, true},
        {"IN_F", "Feed", EQL_Direction_Input, EQL_HostPortType_MaterialPolymer, true},
        {"OUT_HS", "Heat out", EQL_Direction_Output, EQL_HostPortType_Heat, true},
        {"INPUTSIGNAL2", "", EQL_Direction_Input, -1, false},
        {"USR", "Kinetics", 0, -1, true},
        {"POW", "Rate laws", 0, -1, true},
        {"EQL_PW_SET1", "", 0, -1, true},  // likewise with a rename list
        {"PW", "Ranged rate laws", 0, -1, true},
        {"CHEM", "Chemistry", 0, -1, true},
    };
    // Indexes 1 to 4 are EPS, TAMB, STRAVAIL and ML. The loop below overwrites their port kind and
    // export flag with the expected values, so these indexes must move if a row is added before
    // them.
    std::vector<Registered> got = RegistrationsOf(probe);
    // Links and externals are not host types of their own; only their order and names matter here.
    for (auto* r : {&got[1], &got[2], &got[3], &got[4]}) r->exported = false, r->portKind = -9;
    EXPECT_EQ(got, expected);
}

TEST(MemberTable, ConstructingWithFalseRegistersNothingUntilConstruct) {
    EQL_TABLEPROBE later(false);
    // Even ComponentList is absent at this point, so the base model's own registration waits for
    // Construct as well.
    EXPECT_TRUE(later.Properties().empty());
    later.Construct();
    EQL_TABLEPROBE now(true);
    EXPECT_EQ(RegistrationsOf(later), RegistrationsOf(now));
}

TEST(MemberTable, AnotherMemberUnderATakenNameIsRefusedAndTheTableStaysAsItWas) {
    EQL_TABLEPROBE probe(true);
    const std::vector<Registered> before = RegistrationsOf(probe);
    EQL_REALPARAMETER other(true);
    try {
        // The lower-case n collides with the member N. Reaching the next line means that no
        // exception was thrown, which is reported as a failure.
        other.AddProperty(&probe, "n", nullptr, EQL_Direction_None, false);  // names compare without regard to case
        ADD_FAILURE() << "registered";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("already has a property named n"), std::string::npos) << e.what();
    }
    ASSERT_EQ(probe.Properties().size(), before.size());
    EXPECT_EQ(RegistrationsOf(probe), before);
    // The name still leads to the original member and not to the refused one.
    EXPECT_EQ(probe.FindProperty("N"), &probe.N);
    // The same member registered again keeps its one entry.
    probe.N.AddProperty(&probe, "N", "Count", EQL_Direction_None, false);
    ASSERT_EQ(probe.Properties().size(), before.size());
    EXPECT_EQ(RegistrationsOf(probe), before);
}

TEST(MemberTable, SubModelsGetTheirRenameLists) {
    EQL_TABLEPROBE probe(true);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The row's text is a run of NUL-terminated strings read in pairs: ML, HOLDUP, MV, VHOLD gives
    // ML to HOLDUP and MV to VHOLD.
    EXPECT_EQ(probe.USR.ExternalRenames(), (Pairs{{"ML", "HOLDUP"}, {"MV", "VHOLD"}}));
    EXPECT_EQ(probe.POW.ExternalRenames(), (Pairs{{"T", "TSTAGE"}}));
    EXPECT_EQ(probe.PW.ExternalRenames(), (Pairs{{"P", "PSTAGE"}}));
    EXPECT_TRUE(probe.Z.ExternalRenames().empty());
    // The rename list belongs to the PW array and is not handed to the set created for its range.
    EXPECT_TRUE(probe.EQL_PW_SET1.ExternalRenames().empty());
}

TEST(MemberTable, AStructureRowIsRegisteredAsAGlobalStructureReference) {
    EQL_TABLEPROBE probe(true);
    const auto& entries = probe.Properties();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().name, "CHEM");
    EXPECT_EQ(entries.back().kind, EQL_PropertyEntry::GlobalStructureRef);
    EXPECT_EQ(entries.back().object, &probe.CHEM);
    // Writing the bound as i + 1 < size leaves out the last entry, which is CHEM, and cannot wrap
    // around on an empty list as size - 1 would.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        EXPECT_NE(entries[i].kind, EQL_PropertyEntry::GlobalStructureRef) << entries[i].name;
}

TEST(MemberTable, SetDimsSizesEveryArrayOverItsSetsInKeyOrder) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B", "C"});
    auto* made = kestrel::Create<EQL_TABLEPROBE>();
    // Create can return null, so the test stops here before the pointer is used.
    ASSERT_NE(made, nullptr);
    made->AddRef();
    auto& probe = dynamic_cast<EQL_TABLEPROBE&>(fs.Adopt(made, "B1"));
    // Set literals end each item with a quote, and a colon before an item makes a range: 1":2"
    // holds 1 and 2, while 2" holds 2 alone.
    fs.SetValue("B1.ITEMS", "1\":2\"");
    fs.SetValue("B1.EQL_W_SET2", "1\":3\"");
    fs.SetValue("B1.EQL_PW_SET1", "1\":2\"");
    // The sets must have their contents before this call, since the arrays are sized over them.
    fs.SetDims();
    EXPECT_NO_THROW(probe.Z("C"));
    EXPECT_NO_THROW(probe.K("B", 2));
    // W runs over ITEMS and then over its inline set, so (2, 3) is the upper corner of 1..2 by
    // 1..3, and (1, 4) below fails on the second index alone.
    EXPECT_NO_THROW(probe.W(2, 3));
    EXPECT_NO_THROW(probe.POW(1));
    EXPECT_NO_THROW(probe.PW(2));
    EXPECT_THROW(probe.K("D", 1), EQL_HostError);
    EXPECT_THROW(probe.W(1, 4), EQL_HostError);
    EXPECT_THROW(probe.POW(3), EQL_HostError);
    EXPECT_THROW(probe.PW(3), EQL_HostError);
}

// The generated AssignGlobals assigns the globals' defaults in row order, each as its row's
// statement, a variable's value and then its specification as its row's two.
TEST(MemberTable, AssignGlobalsAssignsEachGlobalInRowOrderAsItsRowsStatements) {
    eqx::Flowsheet fs;
    auto* made = kestrel::Create<EQL_TABLEPROBE>();
    ASSERT_NE(made, nullptr);
    made->AddRef();
    auto& probe = dynamic_cast<EQL_TABLEPROBE&>(fs.Adopt(made, "B1"));
    using Heard = std::vector<std::pair<const EQL_VarParamProp*, int>>;  // target, statement
    Heard heard;
    // The listener takes a plain context pointer, so the lambda captures nothing and reaches the
    // vector by casting that pointer back.
    eqx::SetAssignmentListener([](void* context, const EQL_VarParamProp& target, const EQL_Value& value,
                                  EQL_AssignStatus) { static_cast<Heard*>(context)->emplace_back(&target, value.Statement()); },
                               &heard);
    probe.AssignGlobals(kestrel::Assignments(1, static_cast<int>(probe.Serial())));
    // The listener holds the address of a local vector, so it is removed before the vector goes
    // out of scope.
    eqx::SetAssignmentListener(nullptr, nullptr);
    // The statement numbers run 5, 2, 3, 4, so an implementation that sorted by statement would
    // fail. TAMB appears as two targets, the variable itself and its SPEC.
    const Heard expected{{&*probe.EPS, 5}, {&*probe.TAMB, 2}, {&(*probe.TAMB).SPEC(), 3}, {&*probe.STRAVAIL, 4}};
    EXPECT_EQ(heard, expected);
}

// A view of a block refers to the model's own members, a global to what its link is bound to.
TEST(MemberTable, AViewOfABlockRefersToTheModelsMembers) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* made = kestrel::Create<EQL_VIEWPROBE>();
    ASSERT_NE(made, nullptr);
    made->AddRef();
    auto& probe = dynamic_cast<EQL_VIEWPROBE&>(fs.Adopt(made, "B1"));
    fs.SetDims();
    const ProbeView view = ProbeView::Of(probe);
    // EPS is a link in the model, so it is dereferenced to get the object it is bound to; the
    // other members are compared by their own addresses.
    EXPECT_EQ(&view.EPS, &*probe.EPS);
    EXPECT_EQ(&view.N, &probe.N);
    EXPECT_EQ(&view.Z, &probe.Z);
    EXPECT_EQ(&view.W, &probe.W);
    EXPECT_EQ(&view.OUT_HS, &probe.OUT_HS);
    // The element lookup goes through the view as well, which shows that it reaches the same sized
    // array and not a copy.
    EXPECT_EQ(&view.Z("B"), &probe.Z("B"));
}

// Element 1 of a conditional sub-model array is described only while its index set holds 1 (and the
// options still select it).
TEST(MemberTable, Element1OfAConditionalSubModelArrayOnlyWhileItsSetHoldsIt) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A"});
    auto* made = kestrel::Create<EQL_TABLEPROBE>();
    ASSERT_NE(made, nullptr);
    made->AddRef();
    auto& probe = dynamic_cast<EQL_TABLEPROBE&>(fs.Adopt(made, "B1"));
    fs.SetValue("B1.ITEMS", "2\"");
    fs.SetDims();
    int described = 0;
    auto count = [&](EQL_POWERLAW& element) {
        // Checks that the callback is given the array's own element 1, besides counting the calls.
        EXPECT_EQ(&element, &probe.POW(1));
        ++described;
    };
    kestrel::WithElement1(probe.POW, probe.ITEMS, count);  // the set holds 2 only
    EXPECT_EQ(described, 0);
    // Widening the set to 1..2 takes effect on the array through the SetDims that follows, so
    // element 1 exists before it is asked for.
    fs.SetValue("B1.ITEMS", "1\":2\"");
    fs.SetDims();
    kestrel::WithElement1(probe.POW, probe.ITEMS, count);
    kestrel::WithElement1(probe.POW, probe.ITEMS, false, count);
    // Of the two calls above, the one without a selection flag describes the element and the one
    // passed false does not, so the count rises from 0 to 1.
    EXPECT_EQ(described, 1);
    kestrel::WithElement1(probe.POW, probe.ITEMS, true, count);
    EXPECT_EQ(described, 2);
}

}  // namespace member_table_test
