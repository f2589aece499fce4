// The suspension PVC reactor's assignment pass: the distribution grid from "NPOINTS" and "UPPER",
// the attributes and scales the component list's selection gives, the defaults it specifies, the
// initiator, vessel and impeller catalogues, the kinetics holders' set-up, the specifications the
// options choose and the side reactions' links.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/pvc_reactor.h"

namespace pvc_assignments_test {

using kt::Names;
using kt::Settings;

// A reactor over A, B and C assigned with the values: its data model alone (its equations read the
// kinetics that kt::PvcKinetics gives).
std::unique_ptr<kt::Built> Reactor(const Settings& values, const std::vector<std::pair<std::string, ZQValue>>& options = {}) {
    // Both list options and component lists go in before Assign, because the assignment pass
    // builds its sets from them. The three-component polymer list is what makes A, B and C valid
    // names for the initiator and monomer slots that later tests fill.
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [name, components] : kt::PvcReactorLists({"A", "B", "C"})) b->fs.SetComponents(components, name);
    for (const auto& [option, value] : options) b->fs.SetComponentListOption("Default", option, value);
    // The caller's settings pass through kt::WithMonomerSegments first, so what the model receives
    // can hold more than the test wrote. Tests that must control the exact input build their
    // kt::Built by hand instead of calling this function.
    b->Assign(kt::WithMonomerSegments(values));
    return b;
}

std::string Text(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

// A property read from its array, its value as the host shows it, and the statement that assigned it
// (0 for none of the reactor's).
struct Element {
    // A reference into the model's own array, so an Element must not outlive the kt::Built it was
    // read from.
    EQL_VarParamProp& property;
    const char* value;
    int statement;
};
// Checks value and origin together. A right number from the wrong statement still fails, which is
// how a catalogue row is told apart from a default. With statement 0, origins other than a reactor
// statement pass.
void ExpectElement(const Element& e) {
    EXPECT_EQ(e.property.v().ToText(), e.value) << e.property.Path();
    if (e.statement != 0)
        EXPECT_EQ(e.property.Provenance().statement, e.statement) << e.property.Path();
    else
        EXPECT_NE(e.property.Provenance().kind, eqx::Provenance::Model) << e.property.Path();
}

struct GridCase {
    const char* label;
    Settings values;
    // Counts array elements, duplicates included, so it can exceed the number of set members
    // below.
    int count;                // of "RARRAY"
    // May be just a leading part of the grid: the fifty-point case lists six values, and the loop
    // compares only those listed.
    std::vector<int> points;  // "RARRAY"(1), (2), ...
    // Distinct grid values. Truncation makes short chains coincide: with fifty points up to 100000
    // the value 1 occurs three times and 3 twice, so 50 - 2 - 1 = 47 members remain.
    int members;              // of "RSET"
};

// The expected points follow UPPER^(i/NPOINTS) cut down to an integer, with UPPER 100000 unless
// set. For ten points, i = 1 gives 10^0.5 = 3.16, hence 3, and i = 3 gives 10^1.5 = 31.6, hence
// 31. The last point equals UPPER itself. With UPPER 1 each power is 1, so four elements collapse
// into one member.
TEST(PvcAssignments, TheGridSpacesItsPointsEvenlyInTheLogarithmUpToUpper) {
    // The spellings "On", "on" and "ON" are mixed on purpose of coverage: each must switch the
    // distribution on. The last case leaves DISTRIBUTION out, so NPOINTS alone must produce no
    // grid.
    const GridCase cases[] = {
        {"one point", {{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}}, 1, {100000}, 1},
        {"ten points", {{"DISTRIBUTION", "on"}, {"NPOINTS", "10"}}, 10, {3, 10, 31, 100, 316, 1000, 3162, 10000, 31622, 100000}, 10},
        {"fifty points", {{"DISTRIBUTION", "ON"}, {"NPOINTS", "50"}}, 50, {1, 1, 1, 2, 3, 3}, 47},
        {"upper 1", {{"DISTRIBUTION", "On"}, {"NPOINTS", "4"}, {"UPPER", "1"}}, 4, {1, 1, 1, 1}, 1},
        {"off", {{"NPOINTS", "10"}}, 0, {}, 0},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reactor(c.values);
        EXPECT_EQ(kt::ElementKeys(*b, "RARRAY").size(), static_cast<std::size_t>(c.count));
        // The array's keys start at 1 while the vector starts at 0, hence i + 1 in both the path
        // and the failure message.
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(kt::Property(*b, "RARRAY(" + std::to_string(i + 1) + ")").Integer(), c.points[i]) << i + 1;
        EXPECT_EQ(kt::Property(*b, "RSET").v().SetSize(), c.members);
        // LOGN runs over the set and not over the array, so its element count must match the
        // distinct members, 47 and not 50 in the fifty-point case.
        EXPECT_EQ(kt::ElementKeys(*b, "LOGN").size(), static_cast<std::size_t>(c.members));
    }
    // With one point the exponent is 1/1, so the only chain length is UPPER. Its logarithm is to
    // base 10: 100000 gives 5.
    auto one = Reactor({{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}});
    EXPECT_EQ(Text(*one, "RSET"), "{100000}");
    EXPECT_EQ(kt::Property(*one, "N(100000)").Real(), 100000.0);
    EXPECT_EQ(kt::Property(*one, "LOGN(100000)").Real(), 5.0);
    kt::ExpectSpec(*one, {"WM(100000)", EQL_SpecType_Initial, 127});
}

TEST(PvcAssignments, AnUpperBelowOneIsRefusedWhileTheDistributionIsOn) {
    try {
        // The refusal is raised while the model is being assigned, so the helper itself throws. If
        // it returned, FAIL would end the test at once; an exception of another type is not caught
        // here and fails the test too.
        Reactor({{"DISTRIBUTION", "On"}, {"NPOINTS", "2"}, {"UPPER", "0"}});
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("UPPER' is 0, below 1"), std::string::npos) << e.what();
    }
    // The same bad bound is accepted when the distribution is off, since no grid is then computed
    // from it. A check moved outside that condition would break this line.
    EXPECT_NO_THROW(Reactor({{"NPOINTS", "2"}, {"UPPER", "0"}}));
}

// The reactor names its component lists; the jacket's ports take the one "COOLING" names, the
// user's choice of another list included.
TEST(PvcAssignments, TheJacketPortsRunOverTheListThatCoolingNames) {
    struct Case {
        const char* label;
        Settings values;
        const char* list;  // the name the jacket's ports hold
        Names keys;        // of each jacket port's mole fractions
    };
    // Both cases define the same four lists and differ only in COOLING, so a change in the ports'
    // keys can come from that name alone. Water holds one component and Brine two, which makes a
    // port still sized for the default list visible.
    const Case cases[] = {{"defaults", {}, "\"Water\"", {"(W)"}},
                          {"the user's brine", {{"COOLING", "Brine"}}, "\"Brine\"", {"(S)", "(W)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
        for (const auto& [option, literal] : kt::PvcReactorListOptions())
            b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
        for (const auto& [name, components] : std::vector<std::pair<std::string, Names>>{
                 {"Polymer", {"A", "B", "C"}}, {"DryPol", {"C"}}, {"Water", {"W"}}, {"Brine", {"S", "W"}}})
            b->fs.SetComponents(components, name);
        b->Assign(c.values);
        for (const kt::Assigned& a : {kt::Assigned{"POLYNRTL", "\"Polymer\"", 31}, kt::Assigned{"DRYPOL", "\"DryPol\"", 33},
                                      kt::Assigned{"IN_J.ComponentList", c.list, 136}, kt::Assigned{"OUT_J.ComponentList", c.list, 137}})
            kt::ExpectAssigned(*b, a);
        // The property holds a list's name, and Contents resolves it to the components. The cast
        // to a reference throws if the property is of another type, so a changed declaration fails
        // here.
        EXPECT_EQ(dynamic_cast<EQL_COMPONENTLISTNAME&>(kt::Property(*b, "DRYPOL")).Contents().Strings(), Names{"C"});
        // Comparing keys, not just the stored name, shows that the ports' arrays were resized to
        // the chosen list.
        for (const char* port : {"IN_J", "OUT_J"}) EXPECT_EQ(kt::ElementKeys(*b, std::string(port) + ".Z"), c.keys) << port;
    }
}

// Splits the selection by kind: ZMOM belongs to the whole polymer and lands in ATTS, SFLOW is kept
// per segment and lands in SEGATTS. Two segments times one segment attribute give the two FIXRSG
// elements.
TEST(PvcAssignments, TheSelectedAttributesGiveTheSetsAndScalesOnTheFirstCall) {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
    b->fs.SetComponentListOption("Default", "POLY-ATT", ZQValue::StringSetOf({"ZMOM", "SFLOW"}));
    b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf({"S1", "S2"}));
    for (const auto& [name, components] : kt::PvcReactorLists({"A", "B", "C"})) b->fs.SetComponents(components, name);
    // One SetDims and one ExecuteAssignments are called directly, in place of Assign, so the sets,
    // scales and slots must be right after a single pass. Switching to Assign would no longer show
    // that.
    b->fs.SetDims();
    b->fs.ExecuteAssignments();
    EXPECT_EQ(Text(*b, "ATTS"), "{ZMOM}");
    EXPECT_EQ(Text(*b, "SEGATTS"), "{SFLOW}");
    EXPECT_EQ(Text(*b, "OUT_L.SEGATTS"), "{SFLOW}");
    EXPECT_EQ(kt::Property(*b, "NSEGS").Integer(), 2);
    // "SMOM" is not selected: it has no scale, and its statement reaches nothing.
    EXPECT_EQ(kt::ElementKeys(*b, "POLSCALES"), (Names{"(ZMOM)", "(SFLOW)"}));
    EXPECT_EQ(kt::Property(*b, "POLSCALES(ZMOM)").Provenance().statement, 56);
    EXPECT_EQ(kt::Property(*b, "POLSCALES(SFLOW)").Provenance().statement, 57);
    // The slots the counts give on this first call have their valid names already.
    kt::ExpectAssigned(*b, {"INITIATOR(1).VALID", "{A, B, C}", 43});
    kt::ExpectAssigned(*b, {"MONOMER(1).VALID", "{A, B, C}", 52});
    EXPECT_EQ(kt::ElementKeys(*b, "FIXRSG"), (Names{"(S1,SFLOW)", "(S2,SFLOW)"}));
    kt::ExpectSpec(*b, {"FIXRSG(S2,SFLOW)", EQL_SpecType_Fixed, 110});
}

TEST(PvcAssignments, DefaultsOfTheBody) {
    // B must be named as the monomer because CHI is indexed by monomer: without it there would be
    // no CHI(B) to read.
    auto b = Reactor({{"NMON", "1"}, {"MONOMER(1)", "B"}});
    // Each row gives path, value as text and number of the assigning statement. The grid sets are
    // empty because DISTRIBUTION is not switched on, while each kinetics holder set has the single
    // index 1.
    const kt::Assigned cases[] = {
        {"QMAX", "-0.0018", 66},
        {"QACT", "0", 73},
        {"CHI(B)", "0.98", 77},
        {"ALPHA", "\"Fixed\"", 82},
        {"PHICRIT", "\"from alpha\"", 84},
        {"TARGET", "72", 147},
        {"FLORYCHI", "\"Correlation\"", 150},
        {"CHARGESPEC", "\"Holdups\"", 165},
        {"KTC", "1e+10", 162},
        {"ITAU", "0.0002", 134},
        {"EQL_RARRAY_SET1", "{}", 21},
        {"RSET", "{}", 123},
        {"EQL_FR_M_SET1", "{1}", 25},
        {"EQL_FR_P_SET1", "{1}", 26},
    };
    for (const kt::Assigned& a : cases) kt::ExpectAssigned(*b, a);
    for (const kt::Specified& s : {kt::Specified{"CV", EQL_SpecType_Fixed, 75}, kt::Specified{"QCUM", EQL_SpecType_Initial, 94},
                                   kt::Specified{"UA", EQL_SpecType_Fixed, 91}, kt::Specified{"TMOMC", EQL_SpecType_Fixed, 113}})
        kt::ExpectSpec(*b, s);
    EXPECT_EQ(kt::Property(*b, "FLORYCHI.VALID").v().ToText(), "{Correlation, Fixed, Partition}");
}

TEST(PvcAssignments, TheInitiatorCatalogueFillsTheNamedInitiatorsOnly) {
    // Two names match catalogue rows and the third does not, so "MY OWN" must keep the values 0
    // and 1 that no reactor statement gave. DBNINI has to be 3 for the three name slots to exist.
    auto b = Reactor({{"DBNINI", "3"},
                      {"DBINITIATOR(1)", "LAUROX(79)"},
                      {"DBINITIATOR(2)", "TRIGONOX 23(64)"},
                      {"DBINITIATOR(3)", "MY OWN"},
                      {"INITIATOR(1)", "A"}});
    // The set keeps the order of the slots: sorted names would put "MY OWN" before "TRIGONOX
    // 23(64)".
    EXPECT_EQ(Text(*b, "INITIATORSET"), "{LAUROX(79), TRIGONOX 23(64), MY OWN}");
    // Keys with parentheses or commas are no path's: the elements are read from the arrays.
    EQL_PVC& m = b->As<EQL_PVC>();
    const Element cases[] = {{m.DBAINI("LAUROX(79)"), "3.92e+14", 339},
                             {m.DBEINI("LAUROX(79)"), "0.12337", 340},
                             {m.DBAINI("TRIGONOX 23(64)"), "1.52e+14", 361},
                             {m.DBEINI("TRIGONOX 23(64)"), "0.11547", 362},
                             {m.DBAINI("MY OWN"), "0", 0},
                             {m.DBEINI("MY OWN"), "1", 0}};
    for (const Element& e : cases) ExpectElement(e);
    kt::ExpectAssigned(*b, {"INITYPE(A).VALID", "{LAUROX(79), TRIGONOX 23(64), MY OWN}", 236});
    // "Custom" is no database initiator: the stand-in host refuses it, and the type stays unnamed.
    kt::ExpectAssigned(*b, {"INITYPE(A)", "\"\"", 0});
    // Without database initiators every type is "Custom", and no catalogue row finds an element.
    auto none = Reactor({{"INITIATOR(1)", "A"}});
    kt::ExpectAssigned(*none, {"INITYPE(A)", "\"Custom\"", 237});
    EXPECT_TRUE(kt::ElementKeys(*none, "DBAINI").empty());
}

TEST(PvcAssignments, TheVesselCatalogueAndTheJacketAreaOfTheChosenSize) {
    auto custom = Reactor({});
    EXPECT_NEAR(kt::Property(*custom, "JAREA").Real(), 3.734146326795, 1e-12);
    EXPECT_EQ(kt::Property(*custom, "DBRPM(Custom)").Real(), 100.0);
    auto b = Reactor({{"REACTORSIZE", "1600 gal"}});
    // The expected sizes are in SI units: 1.9812 m is 6.5 ft, 2.92608 m is 9.6 ft, and the volume
    // is 1600 x 0.0037854118 = 6.05665888 m3.
    EXPECT_NEAR(kt::Property(*b, "DBDSTD(1600 gal)").Real(), 1.9812, 1e-12);
    EXPECT_NEAR(kt::Property(*b, "DBHSTD(1600 gal)").Real(), 2.92608, 1e-12);
    EXPECT_NEAR(kt::Property(*b, "DBVSTD(1600 gal)").Real(), 6.05665888, 1e-12);
    // The tolerance is wide because the expected area is written to three decimals only, unlike
    // the catalogue values above.
    EXPECT_NEAR(kt::Property(*b, "JAREA").Real(), 20.538, 5e-4);
    EQL_PVC& m = b->As<EQL_PVC>();
    // These keys hold commas, spaces or an apostrophe, so the elements are taken from the arrays
    // directly. The rows belong to sizes and impellers that are not selected: the catalogue is
    // filled whatever REACTORSIZE says.
    const Element rows[] = {{m.DBRPM("52,000 gal"), "40", 325},
                            {m.DBDIMP("26,000 GAL"), "2.999232", 333},
                            {m.DBFIMP("Anchor"), "0.55", 257},
                            {m.DBBIMP("45' Pitched Blade Turbine"), "0.25", 269},
                            {m.HEATTRANSFERMODEL, "\"Duty Only\"", 247}};
    for (const Element& e : rows) ExpectElement(e);
}

TEST(PvcAssignments, TheMonomerPhaseHolderTakesThePolymerPhasesDataAndHasItsRatesFreed) {
    // The kinetic data is entered for FR_P(1) only, so the same numbers found in FR_M(1) can only
    // have been copied. The reaction switches differ between the two holders: INIT-DEC is on in
    // FR_M(1) alone, which separates copying data from copying switches.
    auto b = Reactor({{"INITIATOR(1)", "A"},
                      {"MONOMER(1)", "B"},
                      {"FR_M(1).REACTION(INIT-DEC)", "Yes"},
                      {"FR_M(1).REACTION(PROPAGATION)", "Yes"},
                      {"FR_P(1).REACTION(PROPAGATION)", "Yes"},
                      {"FR_P(1).NRAD(A)", "3"},
                      {"FR_P(1).A_SI", "1.5"},
                      {"FR_P(1).C_SI", "0.25"}});
    const kt::Assigned copied[] = {{"FR_M(1).NRAD(A)", "3", 169},
                                   {"FR_M(1).A_SI", "1.5", 179},
                                   {"FR_M(1).C_SI", "0.25", 181},
                                   {"POLMETHOD", "\"Equation\"", 168},
                                   {"PROPMETHOD", "\"Correlation\"", 167}};
    for (const kt::Assigned& a : copied) kt::ExpectAssigned(*b, a);
    // The reactor's statements prevail over the holder's own: what they free ends free. Initiation
    // is on in the monomer phase alone: its rates are freed there all the same.
    const kt::Specified specs[] = {{"FR_M(1).EFF(A)", EQL_SpecType_Free, 170},        {"FR_M(1).K0_ID(ID,A)", EQL_SpecType_Free, 171},
                                   {"FR_M(1).TR_ID(ID,A)", EQL_SpecType_Free, 174},   {"FR_M(1).HNU_SI", EQL_SpecType_Free, 182},
                                   {"FR_M(1).K0_CP(CP,B,B)", EQL_SpecType_Free, 187}, {"FR_M(1).TR_CP(CP,B,B)", EQL_SpecType_Free, 190},
                                   {"FR_P(1).EFF(A)", EQL_SpecType_Free, 233},        {"RADICALEFFICIENCY", EQL_SpecType_Fixed, 231}};
    for (const kt::Specified& sp : specs) kt::ExpectSpec(*b, sp);
    // The polymer phase keeps its own: propagation fixed, no initiation.
    EXPECT_EQ(dynamic_cast<EQL_Variable&>(kt::Property(*b, "FR_P(1).K0_CP(CP,B,B)")).CurrSpec(), EQL_SpecType_Fixed);
    // The rate array has elements only where its reaction is on, so an empty array shows that the
    // monomer phase's initiation did not spread to the polymer phase.
    EXPECT_TRUE(kt::ElementKeys(*b, "FR_P(1).K0_ID").empty());
}

// Whether a statement of the reactor gave the property its value or specification.
bool ByTheReactor(kt::Built& b, const std::string& path) { return kt::Property(b, path).Provenance().kind == eqx::Provenance::Model; }

TEST(PvcAssignments, TheOptionsChooseTheSpecifications) {
    struct Case {
        const char* label;
        Settings values;
        std::vector<kt::Specified> specified;
        std::vector<const char*> untouched;  // no statement of the reactor reaches them
    };
    // Cases come in opposing pairs, and the statement number tells which branch ran. By default MM
    // is free and MMC initial; with CHARGESPEC "Composition" they swap. Likewise OUT_V.P is fixed
    // with the vent valve and OUT_V.F without it. T is Fixed both under "Constant T" and when
    // initialising, but by statements 473 and 445, so checking the specification alone would not
    // tell them apart.
    const Case cases[] = {
        {"defaults",
         {},
         {{"D", EQL_SpecType_Fixed, 419},
          {"AMAX_J", EQL_SpecType_Fixed, 423},
          {"T", EQL_SpecType_Initial, 474},
          {"Q", EQL_SpecType_Free, 475},
          {"OUT_V.P", EQL_SpecType_Fixed, 467},
          {"OUT_L.F", EQL_SpecType_Fixed, 417},
          {"MM", EQL_SpecType_Free, 456},
          {"MMC(A)", EQL_SpecType_Initial, 457}},
         {"V.SPEC", "RE_MAX", "RIGOR", "FIMP.SPEC", "PHIPC.SPEC"}},
        {"calculated heat transfer, custom impeller, dynamic jacket",
         {{"HEATTRANSFERMODEL", "Calc U"}, {"JACKETMODEL", "Dynamic"}, {"LEVEL_CALC", "No"}, {"VENT_VALVE", "No"}},
         {{"FIMP", EQL_SpecType_Fixed, 476},
          {"BIMP", EQL_SpecType_Fixed, 478},
          {"T", EQL_SpecType_Initial, 479},
          {"OUT_J.T", EQL_SpecType_Initial, 482},
          {"V", EQL_SpecType_Fixed, 424},
          {"OUT_V.F", EQL_SpecType_Fixed, 471}},
         {"OUT_V.P.SPEC"}},
        {"constant temperature, composition charge",
         {{"HEATTRANSFERMODEL", "Constant T"}, {"CHARGESPEC", "Composition"}, {"PHICRIT", "fixed"}, {"FLORYCHI", "Fixed"}},
         {{"T", EQL_SpecType_Fixed, 473},
          {"MM", EQL_SpecType_Initial, 460},
          {"MMC(B)", EQL_SpecType_Free, 458},
          {"ZM(B)", EQL_SpecType_Initial, 459},
          {"PHIPC", EQL_SpecType_Fixed, 435},
          {"CHI(B)", EQL_SpecType_Fixed, 430}},
         {"RE_MAX", "Q.SPEC"}},
        {"initialising",
         {{"INIT_MODE", "Yes"}, {"ALPHA", "Calculated"}},
         {{"T", EQL_SpecType_Fixed, 445},
          {"MMC(A)", EQL_SpecType_Fixed, 441},
          {"ALPHA_C", EQL_SpecType_Free, 453},
          {"KP(B)", EQL_SpecType_Fixed, 450}},
         {"KPRIME", "OUT_V.P.SPEC", "RE_MAX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Naming B as monomer in each case creates the elements CHI(B) and KP(B) that some cases
        // read; the case's own settings are added to it.
        auto b = Reactor(kt::With({{"MONOMER(1)", "B"}}, c.values));
        for (const kt::Specified& sp : c.specified) kt::ExpectSpec(*b, sp);
        // Checks the origin, not the value, so a path may hold a default as long as no reactor
        // statement set it. A branch that runs when its option is off is caught here.
        for (const char* path : c.untouched) EXPECT_FALSE(ByTheReactor(*b, path)) << path;
    }
    auto calc = Reactor({{"HEATTRANSFERMODEL", "Calc U"}});
    EXPECT_NEAR(kt::Property(*calc, "RE_MAX").Real(), 8697.344572539, 1e-9);
    // Lower-case "yes" must start initialisation just as "Yes" does in the table above.
    auto init = Reactor({{"INIT_MODE", "yes"}});
    kt::ExpectAssigned(*init, {"RIGOR", "\"FULL\"", 446});
}

TEST(PvcAssignments, TheInitialDistributionIsTheMostProbableOne) {
    // RSET is given by the user and replaces the computed grid, so W has an element at 5000
    // although one point would give 100000. The expected value is exp(-1)/5000 = 0.36788/5000 =
    // 7.3576e-05, which the most probable weight distribution n/M^2 exp(-n/M) yields where n
    // equals M = 5000.
    auto b = Reactor({{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}, {"RSET", "{5000}"}});
    EXPECT_NEAR(kt::Property(*b, "W(5000)").Real(), 7.3576e-05, 1e-9);
    EXPECT_EQ(kt::Property(*b, "W(5000)").Provenance().statement, 483);
}

TEST(PvcAssignments, EachSideReactionsModelsAreLinkedToItsConfiguration) {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B"});
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [name, components] : kt::PvcReactorLists({"A", "B"})) b->fs.SetComponents(components, name);
    // The configurations must be in the flowsheet under their names before Assign, since SIDERXN
    // refers to them by name. The reference is taken before the object is handed over, and the
    // test does not release it itself.
    for (const char* name : {"CFG1", "CFG2"}) {
        auto* configuration = new EQL_QOBRXNCFG(true);
        configuration->AddRef();
        b->fs.AdoptStructure(configuration, name);
    }
    // The names are crossed, reaction 1 to CFG2 and reaction 2 to CFG1, so a link made by order of
    // creation instead of by SIDERXN would fail.
    b->Assign({{"NSIDERXNS", "2"}, {"SIDERXN(1)", "CFG2"}, {"SIDERXN(2)", "CFG1"}});
    const kt::Assigned links[] = {{"IRXNCFGMODEL(1).CFG", "\"CFG2\"", 437},
                                  {"IRXNMODEL(1).CFG", "\"CFG2\"", 438},
                                  {"IRXNMODEL(2).CFG", "\"CFG1\"", 438},
                                  {"IRXNMODEL(2).INDEX", "2", 439}};
    for (const kt::Assigned& a : links) kt::ExpectAssigned(*b, a);
    // Compares addresses, so the link must lead to the same object as SIDERXN(1); a matching name
    // on another object is not enough.
    EXPECT_EQ(&*b->As<EQL_PVC>().IRXNMODEL(1).CFG, &b->As<EQL_PVC>().SIDERXN(1));
}

}  // namespace pvc_assignments_test
