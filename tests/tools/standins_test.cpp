// The stand-ins the inspector gives the externals of the object it builds, with a type of the tests
// that reads an external of a model type and one of a value type.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/model/protocol.h"
#include "models/mixing/inletmixerfwd.h"
#include "report.h"
#include "standins.h"
#include "support/library_fixture.h"

// Builds a small model with two externals, lets MakeStandIns supply objects for them, and checks
// the values that result, the report text and the choices that are refused. Reader puts the model
// into a flowsheet as B1 and runs the assignments once, so a test can read values as soon as it is
// constructed; after setting a value it must run ExecuteAssignments again. Refusal turns a
// construction that throws into its message. The last test needs no flowsheet and gives
// UnboundExternal plain strings.
#define EQL_MIXERREADER_MEMBERS(ROW)                        \
    ROW(EXTERNAL, MIXER, EQL_INLETMIXERFWD)                 \
    ROW(EXTERNAL, FLAG, EQL_LOGICALPARAMETER)               \
    ROW(MEMBER, SEEN, EQL_REALPARAMETER, "The mixer's FIN") \
    ROW(MEMBER, FLAGGED, EQL_INTEGERPARAMETER, nullptr)

// Copies the flow of the mixer it refers to; reads its flag only when the flag is bound.
class EQL_MIXERREADER : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_MIXERREADER)
};

int EQL_MIXERREADER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign(SEEN, (*MIXER).FIN.v().Real(), 1);
    // Enclosed() is asked before FLAG is dereferenced. With FLAG unbound the statement is skipped
    // and FLAGGED keeps its initial 0.
    if (FLAG.Enclosed()) assign(FLAGGED, (*FLAG).v().Logical() ? 1 : 0, 2);
    return status;
}
void EQL_MIXERREADER::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_MIXERREADER, EQL_GENERICMODEL, "Model MIXERREADER\tV8.0")

namespace standins_test {

using Choices = std::vector<inspect::ExternalChoice>;

// The library's types by name, and the reader of the tests.
EQL_Type* Make(const std::string& type) {
    // The reader type is made here directly; other names go to the library's factories. An unknown
    // name gives null.
    if (type == "MIXERREADER") return kestrel::Manufacture<EQL_MIXERREADER>();
    kt::Factory f = kt::FactoryOf(type);
    return f ? f() : nullptr;
}

struct Reader {
    eqx::Flowsheet fs;
    std::vector<std::string> standIns;

    explicit Reader(const std::vector<inspect::ExternalChoice>& chosen, const std::vector<std::string>& values = {}) {
        fs.SetComponents({"A", "B"});
        EQL_Type* b1 = Make("MIXERREADER");
        try {
            // Until Adopt succeeds, b1 is still this constructor's to release. A refused choice
            // throws here, so the catch releases b1 and rethrows, which lets Refusal read the
            // message.
            standIns = inspect::MakeStandIns(fs, dynamic_cast<EQL_Container&>(*b1), "B1", Make, chosen, values);
            fs.Adopt(b1, "B1");
        } catch (...) {
            b1->Release();
            throw;
        }
        fs.SetDims();
        fs.ExecuteAssignments();
    }
    // Paths are relative to B1: "MIXER.FIN" resolves as "B1.MIXER.FIN", through the external. A
    // path to something that is not an EQL_VarParamProp throws std::bad_cast.
    std::string Value(const std::string& path) { return dynamic_cast<EQL_VarParamProp&>(fs.Resolve("B1." + path)).v().ToText(); }
    std::string Report() {
        inspect::ReportInput in;
        in.flowsheet = &fs;
        in.object = &dynamic_cast<EQL_ModelType&>(fs.Object("B1"));
        in.type = "MIXERREADER";
        for (const auto& name : standIns)
            if (auto* m = dynamic_cast<EQL_ModelType*>(&fs.Object(name))) in.standIns.push_back(m);
        std::ostringstream out;
        inspect::WriteText(out, in);
        return out.str();
    }
};

std::string Refusal(const std::vector<inspect::ExternalChoice>& chosen) {
    try {
        Reader r(chosen);
    } catch (const std::exception& e) {
        return e.what();
    }
    // Reached when nothing was thrown, so an unexpected success shows up as a mismatch with the
    // expected message.
    return "(built)";
}

TEST(InspectorStandIns, AnExternalOfAModelTypeGetsOneOfItsTypeWithItsDefaults) {
    Reader r({});
    ASSERT_EQ(r.standIns, std::vector<std::string>{"MIXER"});  // the flag of a value type is left unbound
    EXPECT_EQ(r.Value("MIXER.FIN"), "1");                      // the default of EQL_FLOW_MOL
    EXPECT_EQ(r.Value("SEEN"), "1");                           // and the reader reads the stand-in
    EXPECT_EQ(r.Value("FLAGGED"), "0");
    const std::string report = r.Report();
    EXPECT_NE(report.find("Model MIXERREADER V8.0 as B1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Model INLETMIXERFWD V8.0 as MIXER (stand-in for the external MIXER of B1)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  MIXER.FIN = 1 "), std::string::npos) << report;  // paths through the external, as --set takes them
}

TEST(InspectorStandIns, AStandInIsSetByPathThroughTheExternal) {
    Reader r({});
    r.fs.SetValue("B1.MIXER.FIN", "7");
    // SEEN still holds the 1 copied during construction; this second run brings in the 7.
    r.fs.ExecuteAssignments();
    EXPECT_EQ(r.Value("SEEN"), "7");
    // Reading the flowsheet's own MIXER shows that the path through B1 changed that same object.
    EXPECT_EQ(dynamic_cast<EQL_VarParamProp&>(r.fs.Resolve("MIXER.FIN")).v().ToText(), "7");
}

TEST(InspectorStandIns, TheUserNamesADerivedTypeOrAStandInForAValue) {
    // The lower-case "mixer" must match the external MIXER.
    Reader derived(Choices{{"mixer", "REACTORBASE"}});
    // The type's id has a tab before the version, where the report prints a space.
    EXPECT_TRUE(derived.fs.Object("MIXER").ContainerDerivesFrom("Model REACTORBASE\tV8.0"));
    EXPECT_NE(derived.Report().find("Model REACTORBASE V8.0 as MIXER (stand-in"), std::string::npos);

    Reader flagged(Choices{{"FLAG", ""}});
    flagged.fs.SetValue("B1.FLAG", "true");
    flagged.fs.ExecuteAssignments();
    EXPECT_EQ(flagged.Value("FLAGGED"), "1");
    EXPECT_NE(flagged.Report().find("  FLAG = true "), std::string::npos) << flagged.Report();  // shown with B1's values

    Reader asked({}, {"FLAG"});  // as the inspector asks when the model cannot do without it
    // The order counts too: it is that of the externals in the member list.
    EXPECT_EQ(asked.standIns, (std::vector<std::string>{"MIXER", "FLAG"}));
}

TEST(InspectorStandIns, ChoicesTheExternalsDoNotTakeAreRefusedInOneLine) {
    // The last case names the very type FLAG is declared with and is still refused, because a
    // value external takes no type at all.
    const struct {
        std::vector<inspect::ExternalChoice> chosen;
        std::string refusal;
    } cases[] = {
        {{{"MIXER", "POWERLAW"}},
         "--external MIXER=POWERLAW: POWERLAW does not derive from INLETMIXERFWD, the type MIXER is declared with"},
        {{{"MIXER", "NOSUCHTYPE"}}, "--external MIXER=NOSUCHTYPE: unknown type NOSUCHTYPE (kestrel-inspect --list shows the types)"},
        {{{"XDOMAIN", "DOMAINREV"}}, "--external XDOMAIN=DOMAINREV: B1 has no external XDOMAIN (its externals: MIXER, FLAG)"},
        {{{"FLAG", "LOGICALPARAMETER"}},
         "--external FLAG=LOGICALPARAMETER: FLAG is a LogicalParameter, and only an external of a model type takes a type of the user's "
         "choice"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.chosen), c.refusal);
}

TEST(InspectorStandIns, AnUnboundExternalIsFoundInTheHostsError) {
    // Only an external directly on the named object counts: 'B1.ML' gives "ML", while 'B1.USR.ML'
    // lies one level deeper and gives an empty string.
    EXPECT_EQ(inspect::UnboundExternal("external 'ML' of 'B1.ML' is not bound: its model has no enclosing model", "B1"), "ML");
    EXPECT_EQ(inspect::UnboundExternal("external 'ML' of 'B1.USR.ML' is not bound: its model has no enclosing model", "B1"), "");
    EXPECT_EQ(inspect::UnboundExternal("unknown type X", "B1"), "");
    EXPECT_EQ(inspect::UnboundExternal("external 'ML", "B1"), "");  // no end to the name
}

}  // namespace standins_test
