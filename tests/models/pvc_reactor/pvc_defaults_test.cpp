// The suspension PVC reactor's assignment pass statement by statement, each target with the number
// of the statement that gave it its value, specification, bound, scale or valid list: the flowsheet
// globals' defaults, the internal index sets, the constants, the polymer and species sets, the
// vessel, duty, heating medium and equipment defaults, the fixed rates, the bounds of the averages,
// the grid's arrays, the port sets, the options, the K-values, the charge basis, the monomer-phase
// holder's freed rates, the catalogues and the specifications the options choose. The reactor runs
// over A, B, D, E and the polymer C with an initiator, an agent, an inhibitor and two monomers, so
// that every loop of these statements has elements to reach; it is assigned alone, without its
// equations. The K-values on the liquid-1 basis end with the species' own statements, which follow
// their first value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/pvc_reactor.h"

namespace pvc_defaults_test {

using kt::Names;
using kt::Settings;

// Builds the five-component reactor, sets its list options and component lists, and only then runs
// the assignment pass, because sets such as SEGMENTS and POLYATTSEL are made from those options.
// In an option's text each item ends with a double quote, so the default `attributes` holds two
// items, ZMOM and SFLOW, and a list without its last quote would break that form. The caller owns
// the returned model, and references taken from it last only as long as the pointer does.
std::unique_ptr<kt::Built> Reactor(const Settings& values, const char* attributes = "ZMOM\"SFLOW\"") {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C", "D", "E"});
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    // The one option a test can change through the second parameter. The pass sorts the selection
    // into two sets: with the default, ZMOM goes to ATTS and SFLOW to SEGATTS, while POLYATTSEL
    // keeps both.
    b->fs.SetComponentListOption("Default", "POLY-ATT", EQL_StrSetValue(attributes));
    b->fs.SetComponentListOption("Default", "POLYMER", EQL_StrSetValue("C\""));
    // Four segments, a number the tables rely on: NSEGS is expected as 4 and the equal segment
    // fractions as 1 / 4 = 0.25. Adding a segment here changes those rows and each printed set of
    // segments.
    b->fs.SetComponentListOption("Default", "SEGMENTS", EQL_StrSetValue("SEGA\"SEGB\"SEGC\"SEGD\""));
    for (const auto& [name, components] : kt::PvcReactorLists({"A", "B", "C", "D", "E"})) b->fs.SetComponents(components, name);
    // The pass has to come last. It fills the index sets from the lists and options above, and the
    // expectations read what it leaves behind.
    b->Assign(kt::WithMonomerSegments(values));
    return b;
}

// A is initiator, inhibitor and first monomer at once, B the agent, D the second monomer, and E
// has no role, so the loops meet both an overlap and a component that none of them claims. NINI is
// not given, since its default of 1 already provides the slot INITIATOR(1). DBNINI is set to 0
// because its default is 1, and the first test expects EQL_DBINITIATOR_SET1 to be empty.
const Settings kSpecies = {{"INITIATOR(1)", "A"},  {"NAG", "1"},     {"AGENT(1)", "B"},   {"NINH", "1"},
                           {"INHIBITOR(1)", "A"},  {"NMON", "2"},    {"MONOMER(1)", "A"}, {"MONOMER(2)", "D"},
                           {"DISTRIBUTION", "On"}, {"NPOINTS", "1"}, {"DBNINI", "0"},     {"NSIDERXNS", "0"}};

// Covers the configuration of kSpecies alone. A table row names a target, its value as printed
// text and the number of the statement that set it, so inserting or removing a statement in the
// model shifts the numbers of the rows after it even when no value changes.
TEST(PvcDefaults, EachStatementGivesItsTargetItsValue) {
    auto b = Reactor(kSpecies);
    // Where several statements write one target, the row holds the last of them. KP shows the
    // order: monomers get 0.3 at 425, initiators 0.7 at 426, agents 0.7 at 427, inhibitors 0.7 at
    // 428 and the rest 0 at 429. D is only a monomer and stays at 425, whereas A passes through
    // 425 and 426 and ends at 428. With NPOINTS 1 the grid has the single chain length UPPER,
    // hence the key 100000 and LOGN = log10(100000) = 5.
    const kt::Assigned cases[] = {
        {"KW_TO_GJ_HR", "0.0036", 4},
        {"SFLOW_SCALE", "0.001", 7},
        {"SMOM_SCALE", "1", 8},
        {"TAMB", "10", 9},
        {"UPPER", "100000", 11},
        {"WATERID", "\"Water\"", 12},
        {"ZMOM_SCALE", "0.001", 13},
        {"EQL_INITIATOR_SET1", "{1}", 14},
        {"EQL_AGENT_SET1", "{1}", 15},
        {"EQL_INHIBITOR_SET1", "{1}", 16},
        {"EQL_MONOMER_SET1", "{1, 2}", 17},
        {"EQL_PHM_SET1", "{A, B}", 18},
        {"EQL_RXNSP_SET1", "{1}", 19},
        {"EQL_RXNSM_SET1", "{1}", 20},
        {"EQL_RARRAY_SET1", "{1}", 21},
        {"EQL_KP_SET1", "{A, B, D, E}", 22},
        {"EQL_KP2_SET1", "{A, B, D, E}", 23},
        {"EQL_PFLASH4_SET1", "{1}", 24},
        {"EQL_DBINITIATOR_SET1", "{}", 27},
        {"EQL_SIDERXN_SET1", "{}", 28},
        {"EQL_IRXNCFGMODEL_SET1", "{}", 29},
        {"EQL_IRXNMODEL_SET1", "{}", 30},
        {"EPS", "1e-10", 34},
        {"POLYMER", "{C}", 36},
        {"SEGMENTS", "{SEGA, SEGB, SEGC, SEGD}", 37},
        {"NSEGS", "4", 38},
        {"POLYATTSEL", "{ZMOM, SFLOW}", 39},
        {"ATTS", "{ZMOM}", 40},
        {"SEGATTS", "{SFLOW}", 41},
        {"INISET", "{A}", 44},
        {"AGENT(1).VALID", "{A, B, C, D, E}", 46},
        {"AGSET", "{B}", 47},
        {"INHIBITOR(1).VALID", "{A, B, C, D, E}", 49},
        {"INHSET", "{A}", 50},
        {"MONOMER(2).VALID", "{A, B, C, D, E}", 52},
        {"MONSET", "{A, D}", 53},
        {"SEGMON(D).VALID", "{SEGA, SEGB, SEGC, SEGD}", 54},
        {"SC_MC(C)", "1", 55},
        {"ORIENTATION", "\"Vertical\"", 59},
        {"H_TYPE", "\"Elliptical\"", 60},
        {"LMTDFLOWDIR", "\"Countercurrent\"", 61},
        {"EQHEATCAP", "\"No\"", 62},
        {"ENVHTTRANS", "\"No\"", 63},
        {"FRAC_MIN", "0.001", 64},
        {"Q", "0", 65},
        {"QTOL", "0.00069", 67},
        {"DATA", "0", 69},
        {"DUMMY", "0", 70},
        {"Q_J", "0", 71},
        {"Q_B", "0", 72},
        {"CV", "100", 74},
        {"AVIN", "1", 76},
        {"CHI(A)", "0.98", 77},
        {"PHIPC.LOWER", "0.4", 78},
        {"ALPHA_C", "0.992", 79},
        {"ALPHA.VALID", "{Calculated, Fixed}", 81},
        {"PHICRIT.VALID", "{Fixed, from alpha}", 83},
        {"XPOL(C)", "1", 86},
        {"MMC(C)", "0", 87},
        {"PHM(A)", "0", 88},
        {"PHM(B)", "0", 88},
        {"QCUM", "0", 95},
        {"QCUM.UPPER", "1e+20", 96},
        {"FL_MEDCUM", "0", 98},
        {"FL_MEDCUM.UPPER", "1e+20", 99},
        {"EQUIPMASS", "0", 101},
        {"EQUIPCP", "0.5", 103},
        {"QENV", "0", 104},
        {"UENV", "0.0005", 106},
        {"FIXRATES(C)", "0", 107},
        {"MASS_POL_MON", "0", 111},
        {"MASS_POL_POL", "0", 112},
        {"TMOMC", "0", 114},
        {"DPN.UPPER", "1e+20", 115},
        {"DPW.UPPER", "1e+20", 116},
        {"DPZ.UPPER", "1e+20", 117},
        {"MWN.LOWER", "0", 118},
        {"MWW.LOWER", "0", 119},
        {"MWZ.LOWER", "0", 120},
        {"RARRAY(1)", "100000", 122},
        {"N(100000)", "100000", 124},
        {"LOGN(100000)", "5", 125},
        {"W(100000).LOWER", "-1", 126},
        {"WM(100000)", "0", 128},
        {"WC_INST(100000).LOWER", "-1", 129},
        {"WINST_M(100000)", "1e-10", 130},
        {"WINST_M(100000).LOWER", "-1", 131},
        {"WINST_P(100000)", "1e-10", 132},
        {"WINST_P(100000).LOWER", "-1", 133},
        {"IBETA", "0.0001", 135},
        {"INIT_MODE", "\"No\"", 141},
        {"INIT_POLYMER", "\"No\"", 142},
        {"LEVEL_CALC", "\"Yes\"", 143},
        {"REVERSE_VENT", "\"Yes\"", 144},
        {"VENT_VALVE", "\"Yes\"", 145},
        {"INSTANTANEOUSPROPS", "\"No\"", 146},
        {"PARTITION", "\"No\"", 148},
        {"FLORYCHI.VALID", "{Correlation, Fixed, Partition}", 149},
        {"EBAL", "\"Yes\"", 151},
        {"ZM(C)", "0", 152},
        {"KP(D)", "0.3", 425},
        {"KP(A)", "0.7", 428},
        {"KP(B)", "0.7", 427},
        {"KP(E)", "0", 429},
        {"KP(E).LOWER", "0", 154},
        {"KP(E).UPPER", "1e+300", 155},
        {"KP2(A)", "0", 156},
        {"KP2(A).LOWER", "0", 157},
        {"KP2(A).UPPER", "1e+300", 158},
        {"GAM_P(C).UPPER", "1e+300", 159},
        {"GAM_A(C).UPPER", "1e+300", 160},
        {"TAU_KPY", "0.01", 161},
        {"KTC.SCALE", "1e+10", 163},
        {"CHARGESPEC.VALID", "{Composition, Holdups}", 164},
        {"RADICALEFFICIENCY", "1", 232},
        {"INITIATORPARTITION.VALID", "{Correlation, Fixed}", 238},
        {"INITIATORPARTITION", "\"Fixed\"", 239},
        {"IMPELLERSET",
         "{45' Pitched Blade Turbine, Anchor, Custom, Flat Blade Turbine, Flat Blade Turbine #2, Paddle, Pfaudler Alloy, Pfaudler Glassed}",
         240},
        {"REACTORSIZESET",
         "{16,000 gal, 1600 gal, 2200 gal, 24,000 gal, 24,000 gal #2, 26,000 gal, 28,000 gal, 34,000 gal, 3700 gal, 3700 gal #2, 52,000 "
         "gal, 5400 gal, 5400 gal #2, Custom}",
         241},
        {"REACTORSIZE.VALID",
         "{16,000 gal, 1600 gal, 2200 gal, 24,000 gal, 24,000 gal #2, 26,000 gal, 28,000 gal, 34,000 gal, 3700 gal, 3700 gal #2, 52,000 "
         "gal, 5400 gal, 5400 gal #2, Custom}",
         242},
        {"REACTORSIZE", "\"Custom\"", 243},
        {"IMPELLERTYPE.VALID",
         "{45' Pitched Blade Turbine, Anchor, Custom, Flat Blade Turbine, Flat Blade Turbine #2, Paddle, Pfaudler Alloy, Pfaudler Glassed}",
         244},
        {"IMPELLERTYPE", "\"Custom\"", 245},
        {"HEATTRANSFERMODEL.VALID", "{Calc Fmin, Calc U, Constant T, Duty Only}", 246},
        {"BAFFLES", "\"No\"", 248},
        {"JACKETMODEL.VALID", "{Dynamic, Instantaneous}", 249},
        {"JACKETMODEL", "\"Instantaneous\"", 250},
    };
    for (const kt::Assigned& a : cases) kt::ExpectAssigned(*b, a);
    // A value and a specification carry separate statement numbers, so a variable can stand in
    // both tables. TAMB gets its value at 9 and becomes Fixed at 10, while FL_MEDCUM is made
    // Initial at 97 before it gets its 0 at 98. Some variables, such as T_MED, are listed here for
    // their specification alone.
    const kt::Specified specs[] = {
        {"TAMB", EQL_SpecType_Fixed, 10},
        {"DATA", EQL_SpecType_Fixed, 68},
        {"ALPHA_C", EQL_SpecType_Fixed, 80},
        {"XPOL(C)", EQL_SpecType_Fixed, 85},
        {"T_MED", EQL_SpecType_Fixed, 89},
        {"T_MED_IN", EQL_SpecType_Fixed, 90},
        {"HEATCP", EQL_SpecType_Fixed, 92},
        {"FL_MED", EQL_SpecType_Fixed, 93},
        {"FL_MEDCUM", EQL_SpecType_Initial, 97},
        {"EQUIPMASS", EQL_SpecType_Fixed, 100},
        {"EQUIPCP", EQL_SpecType_Fixed, 102},
        {"UENV", EQL_SpecType_Fixed, 105},
        {"FIXRATES(A)", EQL_SpecType_Fixed, 108},
        {"FIXRSC(ZMOM)", EQL_SpecType_Fixed, 109},
        {"FIXRSG(SEGC,SFLOW)", EQL_SpecType_Fixed, 110},
        {"WM(100000)", EQL_SpecType_Initial, 127},
    };
    for (const kt::Specified& s : specs) kt::ExpectSpec(*b, s);
    // The polymer has no K-value on either basis; the monomers alone have an interaction parameter.
    EXPECT_EQ(kt::ElementKeys(*b, "KP"), (Names{"(A)", "(B)", "(D)", "(E)"}));
    EXPECT_EQ(kt::ElementKeys(*b, "KP2"), (Names{"(A)", "(B)", "(D)", "(E)"}));
    // A and D are the names in MONOMER(1) and MONOMER(2). B and E are missing although they have
    // K-values, so the key set follows MONSET and not the list of components.
    EXPECT_EQ(kt::ElementKeys(*b, "CHI"), (Names{"(A)", "(D)"}));
}

// The jacket ports carry the cooling water's list, the slurry outlet the reactor's segments and
// attributes; without a count of its own a list has no slot and no name.
TEST(PvcDefaults, ThePortSetsAndTheEmptyCounts) {
    // NINI must be set to 0 here, because left alone it gives one initiator slot. DISTRIBUTION is
    // not given either and stays off, which is what empties the chain-length grid even though
    // NPOINTS has a default of 1.
    auto b = Reactor({{"NINI", "0"}, {"NAG", "1"}, {"AGENT(1)", "B"}});
    // The three OUT_L rows repeat the reactor's own SEGMENTS, ATTS and SEGATTS on the port, from
    // statements of their own at 138 to 140. EQL_PHM_SET1 shrinks from {A, B} in the test above to
    // {B}, as only the agent is left to contribute. The last row shows the default of DBNINI that
    // kSpecies overrides.
    const kt::Assigned cases[] = {{"OUT_L.SEGMENTS", "{SEGA, SEGB, SEGC, SEGD}", 138},
                                  {"OUT_L.ATTS", "{ZMOM}", 139},
                                  {"OUT_L.SEGATTS", "{SFLOW}", 140},
                                  {"INISET", "{}", 44},
                                  {"EQL_PHM_SET1", "{B}", 18},
                                  {"EQL_RARRAY_SET1", "{}", 21},
                                  {"DBNINI", "1", 234}};
    for (const kt::Assigned& a : cases) kt::ExpectAssigned(*b, a);
    EXPECT_TRUE(kt::ElementKeys(*b, "INITIATOR").empty());
    // N is keyed by chain length and not by position, so an empty EQL_RARRAY_SET1 leaves it
    // without a single element.
    EXPECT_TRUE(kt::ElementKeys(*b, "N").empty());
}

// The equipment defaults and the specifications the options choose, each by its statement, in the
// configurations that reach them.
TEST(PvcDefaults, TheEquipmentDefaultsAndTheOptionsSpecifications) {
    // One configuration and what it must produce. `values` holds only the differences from
    // kSpecies, and either expectation list may be empty when a case is about the other kind.
    struct Case {
        const char* label;
        Settings values;
        std::vector<kt::Assigned> assigned;
        std::vector<kt::Specified> specified;
    };
    // The cases are meant to be read against each other. The lower bound of OUT_V.F is -100 while
    // reverse flow is allowed and 0 when it is not, and without a valve the flow itself is set to
    // 0. Initialising on holdups frees the total MM, whereas the composition case fixes MM and the
    // fractions ZM and frees the holdups MMC. KP2(B) is Fixed at 455 by default and Free at 452
    // once initialisation is on. SFRAC is 1 / 4 for the four segments.
    const Case cases[] = {
        {"defaults",
         {},
         {{"TCOLD", "25", 382},
          {"TAPPROACH", "20", 384},
          {"MW_WATER", "18.01528", 386},
          {"RE_R.SCALE", "1000000", 387},
          {"PR_R.SCALE", "100", 388},
          {"NU_R.SCALE", "10000", 389},
          {"RE_J.SCALE", "1000000", 392},
          {"RE_.SCALE", "1000000", 393},
          {"NU_J.SCALE", "1000", 394},
          {"NUT_J.SCALE", "1000", 395},
          {"NUL_J.SCALE", "1000", 396},
          {"GZ_J.SCALE", "1000", 397},
          {"VEL_J.SCALE", "0.001", 398},
          {"NJACKETS", "1", 399},
          {"L_PVC", "0", 404},
          {"RE_MIN", "2100", 408},
          {"AV", "0", 409},
          {"NBAFFLES", "1", 415},
          {"OUT_L.F", "0", 418},
          {"OUT_V.P", "1.01325", 468},
          {"OUT_V.F.LOWER", "-100", 469},
          {"KPRIME", "0.7", 485},
          {"APRIME", "0.00024", 486}},
         {{"TCOLD", EQL_SpecType_Fixed, 383},
          {"TAPPROACH", EQL_SpecType_Fixed, 385},
          {"DPIPE_J", EQL_SpecType_Fixed, 390},
          {"LPIPE_J", EQL_SpecType_Fixed, 391},
          {"H_METALR", EQL_SpecType_Fixed, 400},
          {"H_FR", EQL_SpecType_Fixed, 401},
          {"H_FJ", EQL_SpecType_Fixed, 402},
          {"K_J", EQL_SpecType_Fixed, 403},
          {"L_PVC", EQL_SpecType_Fixed, 405},
          {"L_J", EQL_SpecType_Fixed, 406},
          {"VOL_J", EQL_SpecType_Fixed, 407},
          {"T_B", EQL_SpecType_Fixed, 410},
          {"P_B", EQL_SpecType_Fixed, 411},
          {"DPIPE_B", EQL_SpecType_Fixed, 412},
          {"LPIPE_B", EQL_SpecType_Fixed, 413},
          {"A_B", EQL_SpecType_Fixed, 414},
          {"H_FB", EQL_SpecType_Fixed, 416},
          {"H", EQL_SpecType_Fixed, 420},
          {"RPM", EQL_SpecType_Fixed, 421},
          {"DIMP", EQL_SpecType_Fixed, 422},
          {"MSC(ZMOM)", EQL_SpecType_Initial, 462},
          {"MSG(SEGB,SFLOW)", EQL_SpecType_Initial, 463},
          {"MASS_POL_MON", EQL_SpecType_Initial, 464},
          {"MASS_POL_POL", EQL_SpecType_Initial, 465},
          {"P", EQL_SpecType_Free, 466},
          {"KP2(B)", EQL_SpecType_Fixed, 455}}},
        {"a vent without reverse flow, the heat transfer calculated",
         {{"REVERSE_VENT", "No"}, {"HEATTRANSFERMODEL", "Calc U"}},
         {{"OUT_V.F.LOWER", "0", 470}},
         {{"AIMP", EQL_SpecType_Fixed, 477}, {"Q", EQL_SpecType_Free, 480}}},
        {"no vent valve", {{"VENT_VALVE", "No"}}, {{"OUT_V.F", "0", 472}}, {}},
        {"initialising on holdups",
         {{"INIT_MODE", "Yes"}},
         {{"MMC(C)", "1e-05", 447}, {"SFRAC(SEGB)", "0.25", 449}},
         {{"MM", EQL_SpecType_Free, 440},
          {"SFRAC(SEGA)", EQL_SpecType_Fixed, 448},
          {"KP(E)", EQL_SpecType_Fixed, 450},
          {"KP2(B)", EQL_SpecType_Free, 452}}},
        {"initiators partitioned by correlation", {{"INITIATORPARTITION", "Correlation"}}, {}, {{"KP2(E)", EQL_SpecType_Fixed, 454}}},
        {"initialising on the composition, initiators partitioned by correlation",
         {{"INIT_MODE", "Yes"}, {"CHARGESPEC", "Composition"}, {"INITIATORPARTITION", "Correlation"}},
         {},
         {{"MMC(B)", EQL_SpecType_Free, 442},
          {"ZM(B)", EQL_SpecType_Fixed, 443},
          {"MM", EQL_SpecType_Fixed, 444},
          {"KP(E)", EQL_SpecType_Fixed, 451}}},
    };
    // A new reactor is built for each case, so no specification left by one configuration can
    // reach the next. The trace puts the case's label on failures, which would otherwise show only
    // a target that may occur in several cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // No case repeats a name from kSpecies, so the two lists simply add up and the first case,
        // with no values, is kSpecies unchanged.
        auto b = Reactor(kt::With(kSpecies, c.values));
        for (const kt::Assigned& a : c.assigned) kt::ExpectAssigned(*b, a);
        for (const kt::Specified& s : c.specified) kt::ExpectSpec(*b, s);
    }
}

// With every reaction of the monomer phase in use, each rate family's four arrays are freed there by
// their own statements, K0, AE, AV and TR in turn, at an element of the family's index sets; the
// valid methods of the properties are the two the reactor offers.
TEST(PvcDefaults, EveryRateFamilyOfTheMonomerPhaseIsFreedByItsStatements) {
    // The code is used twice in a target, once in the array's name and once as its first key. The
    // row for ID therefore gives FR_M(1).K0_ID(ID,A) at 171, then AE_ID, AV_ID and TR_ID at 172 to
    // 174.
    struct Family {
        const char* code;
        const char* reaction;
        const char* element;  // the keys after the family's code
        int k0;               // the statement of K0; AE, AV and TR follow
    };
    // The first statement is written out for each family because the numbers do not run evenly. SI
    // takes 175 to 178 but CI starts at 183, and one statement in that gap, 180, sets B_SI. From
    // CI onwards the families follow each other in steps of four, up to SCB at 227 to 230.
    const Family families[] = {{"ID", "INIT-DEC", "A", 171},      {"SI", "INIT-SP", "A,E", 175},     {"CI", "CHAIN-INI", "D", 183},
                               {"CP", "PROPAGATION", "A,D", 187}, {"CTM", "CHAT-MON", "D,A", 191},   {"TC", "TERM-COMB", "D,D", 195},
                               {"TD", "TERM-DIS", "A,A", 199},    {"CTA", "CHAT-AGENT", "D,B", 203}, {"CX", "INHIBITION", "A,A", 207},
                               {"IDC", "INIT-CAT", "A,E", 211},   {"CTP", "CHAT-POL", "A,D", 215},   {"CTS", "CHAT-SOL", "D,E", 219},
                               {"BS", "B-SCISSION", "A", 223},    {"SCB", "SC-BRANCH", "D,A", 227}};
    Settings values = kSpecies;
    // The reactions are switched on from the same table that is checked below, so a family added
    // there is both enabled and tested.
    for (const Family& f : families) values.emplace_back(std::string("FR_M(1).REACTION(") + f.reaction + ")", "Yes");
    // E has no role in kSpecies, so it has to be put into these sets by hand. The elements with E
    // as a key, those of SI, IDC and CTS, depend on such membership.
    for (const char* set : {"CINISET", "CATSET", "SOLSET"}) values.emplace_back(set, "{E}");
    auto b = Reactor(values);
    for (const Family& f : families) {
        SCOPED_TRACE(f.code);
        int statement = f.k0;
        // The order of the four names is part of the check, since `statement` goes up by one after
        // each. Reordering them would compare an array with its neighbour's number.
        for (const char* quantity : {"K0_", "AE_", "AV_", "TR_"})
            kt::ExpectSpec(
                *b, {std::string("FR_M(1).") + quantity + f.code + "(" + f.code + "," + f.element + ")", EQL_SpecType_Free, statement++});
    }
    kt::ExpectAssigned(*b, {"PROPMETHOD.VALID", "{Correlation, Rigorous}", 166});
}

// Left at its counts and globals, the reactor has one initiator slot and one monomer slot, no agent,
// inhibitor or side reaction, the distribution off; an initiator of its own has its decomposition
// constants fixed in the polymer phase, one from the catalogue has them free; a selected "LCB" starts
// at zero.
TEST(PvcDefaults, TheCountsGlobalsAndTheInitiatorsConstants) {
    // Shared by the two reactors of this test, and deliberately not built on kSpecies, which sets
    // several of the counts and globals whose defaults are checked here.
    const Settings initiator = {{"INITIATOR(1)", "A"}, {"FR_P(1).REACTION(INIT-DEC)", "Yes"}};
    // B_SI is given on the polymer phase only, yet the table expects 0.5 on FR_M(1) at statement
    // 180, so the monomer phase takes its value from FR_P(1). The longer attribute text adds LCB
    // and SMOM, which bring in the rows for POLSCALES(SMOM) and MSC(LCB).
    auto own = Reactor(kt::With(initiator, {{"FR_P(1).B_SI", "0.5"}, {"HEATTRANSFERMODEL", "Calc U"}}), "ZMOM\"SFLOW\"LCB\"SMOM\"");
    // KP(A) ends at 426 here because A is an initiator and nothing else, where kSpecies takes it
    // on to 428. ATTS keeps the order of the selection, {ZMOM, LCB, SMOM}, while the full ATTSET
    // is alphabetical. INITIATORSET is empty although DBNINI defaults to 1, since no DBINITIATOR
    // name is given.
    const kt::Assigned cases[] = {
        {"ATTSET", "{FRAGFLOW, HTHFLOW, LCB, LSMOM, SCB, SMOM, TMOM, ZMOM}", 1},
        {"DISTRIBUTION", "\"Off\"", 2},
        {"GPC", "\"On\"", 3},
        {"NPOINTS", "1", 5},
        {"SEGATTSET", "{CIS-FLOW, LEFLOW, LSFLOW, SFLOW, TDBFLOW, TRANSFLO, XFLOW}", 6},
        {"COOLING", "\"Water\"", 32},
        {"PI", "3.141592654", 35},
        {"NINI", "1", 42},
        {"NAG", "0", 45},
        {"NINH", "0", 48},
        {"NMON", "1", 51},
        {"INITIATORSET", "{}", 235},
        {"NSIDERXNS", "0", 436},
        {"KP(A)", "0.7", 426},
        {"FR_M(1).B_SI", "0.5", 180},
        {"ATTS", "{ZMOM, LCB, SMOM}", 40},
        {"POLSCALES(SMOM)", "1", 58},
        {"MSC(LCB)", "0", 484},
    };
    for (const kt::Assigned& a : cases) kt::ExpectAssigned(*own, a);
    // Compared as a number because printed digits would not be enough. The expected value is about
    // 8697.3446, RE_MIN being 2100, and using the rounded 3.141592654 for pi would move it by
    // about 8.6e-7, far outside the tolerance of 1e-9.
    EXPECT_NEAR(kt::Property(*own, "RE_MAX").Real(), (3.14159265359 + 1) * 2100, 1e-9);
    EXPECT_EQ(kt::Property(*own, "RE_MAX").Provenance().statement, 481);
    kt::ExpectSpec(*own, {"FR_P(1).K0_ID(ID,A)", EQL_SpecType_Fixed, 431});
    kt::ExpectSpec(*own, {"FR_P(1).AE_ID(ID,A)", EQL_SpecType_Fixed, 432});
    // INITYPE(A) ties the component to a catalogue entry, and that entry must also be named in a
    // DBINITIATOR slot to be in INITIATORSET. The constants are then Free at 433 and 434, where
    // the reactor above has them Fixed at 431 and 432.
    auto catalogued = Reactor(kt::With(initiator, {{"DBNINI", "1"}, {"DBINITIATOR(1)", "LAUROX(79)"}, {"INITYPE(A)", "LAUROX(79)"}}));
    kt::ExpectAssigned(*catalogued, {"INITIATORSET", "{LAUROX(79)}", 235});
    kt::ExpectSpec(*catalogued, {"FR_P(1).K0_ID(ID,A)", EQL_SpecType_Free, 433});
    kt::ExpectSpec(*catalogued, {"FR_P(1).AE_ID(ID,A)", EQL_SpecType_Free, 434});
}

// The catalogues row by row, each datum by its statement: the impellers' three coefficients, the
// vessels' volume, diameter, height, speed and impeller diameter from gallons and feet, and every
// database initiator's two constants (its activation energy in GJ/kmol), each named by the user.
TEST(PvcDefaults, EveryCatalogueRowByItsStatements) {
    // The three numbers go to DBFIMP, DBAIMP and DBBIMP. They are filled column by column, seven
    // rows to a block: 251 to 257, 258 to 264 and 265 to 271. "Custom" is a valid impeller type
    // but has no row.
    struct Impeller {
        const char* key;
        double f, a, b;
    };
    // Row order is significant, because a row's index is added to the first statement of each
    // block. PADDLE has index 5, so its coefficients are expected at 256, 263 and 270.
    const Impeller impellers[] = {{"PFAUDLER GLASSED", 0.33, 0.67, 0.33},
                                  {"PFAUDLER ALLOY", 0.37, 0.67, 0.33},
                                  {"FLAT BLADE TURBINE", 0.74, 0.67, 0.33},
                                  {"FLAT BLADE TURBINE #2", 0.85, 0.66, 0.33},
                                  {"45' PITCHED BLADE TURBINE", 0.54, 0.67, 0.25},
                                  {"PADDLE", 0.36, 0.67, 0.33},
                                  {"ANCHOR", 0.55, 0.67, 0.25}};
    // Gallons and feet as in the catalogue. The conversion happens in the expectations below, and
    // only the speed is compared as it stands.
    struct Vessel {
        const char* key;
        double gallons, diameter, height;
        int rpm;
        double impeller;
    };
    // The rows follow the order of the statements and not of size, which is why 26,000 GAL stands
    // before 24,000 GAL. Sorting the table would pair vessels with the wrong statement numbers.
    const Vessel vessels[] = {
        {"1600 GAL", 1600, 6.5, 9.6, 50, 3.6},      {"2200 GAL", 2200, 6.5, 9.6, 130, 3.5},    {"3700 GAL", 3700, 8, 10.5, 130, 4.83},
        {"3700 GAL #2", 3700, 8.06, 10, 120, 3.94}, {"5400 GAL", 5400, 9, 11, 87, 5},          {"5400 GAL #2", 5400, 9, 11, 125, 5},
        {"16,000 GAL", 16000, 11.8, 20, 80, 8.05},  {"26,000 GAL", 26000, 14.4, 22, 44, 9.84}, {"24,000 GAL", 24000, 12, 24, 105, 6},
        {"24,000 GAL #2", 24000, 12, 24, 100, 5.5}, {"28,000 GAL", 28000, 12, 24, 110, 8},     {"34,000 GAL", 34000, 13.9, 33, 100, 9},
        {"52,000 GAL", 52000, 18, 30.3, 40, 12}};
    // The energies are in kJ/mol, which is the same as MJ/kmol, so dividing by 1000 gives GJ/kmol:
    // 123.37 becomes 0.12337.
    struct Initiator {
        const char* key;
        double a, kilojoules;
    };
    const Initiator initiators[] = {
        {"LAUROX(79)", 3.92e14, 123.37},       {"LILADOX 33(65)", 3.02e15, 124.3},    {"PERKADOX 16(64)", 7.44e15, 126.39},
        {"PERKADOX 24(65)", 3.02e15, 124.3},   {"PERKADOX 26(65)", 2.82e15, 124.1},   {"PERKADOX SE-10(80)", 3.64e15, 130.48},
        {"PERKADOX SE-8(80)", 2.3e15, 129.05}, {"TRIGONOX 123(61)", 1.47e14, 114.38}, {"TRIGONOX 125(72)", 4.12e15, 127.76},
        {"TRIGONOX 187(39)", 3.37e14, 109.06}, {"TRIGONOX 197(58)", 3.28e14, 115.57}, {"TRIGONOX 23(64)", 1.52e14, 115.47},
        {"TRIGONOX 25(75)", 7.09e14, 123.59},  {"TRIGONOX 257(67)", 2.09e14, 117.56}, {"TRIGONOX 267(44)", 1.99e14, 109.35},
        {"TRIGONOX 36(77)", 2.84e15, 128.34},  {"TRIGONOX 423(57)", 3.98e14, 115.79}, {"TRIGONOX 99(56)", 3.12e14, 114.59},
        {"TRIGONOX EHP(64)", 1.83e15, 122.45}, {"TRIGONOX NPP(62)", 3.42e15, 123.62}, {"TRIGONOX SBP(63)", 3.19e15, 123.85}};
    // The number of slots is taken from the table, 21 here, so it cannot fall out of step with the
    // names filled in next. The slots count from 1, hence the k + 1.
    Settings values = {{"DBNINI", std::to_string(std::size(initiators))}};
    for (size_t k = 0; k < std::size(initiators); ++k) values.emplace_back("DBINITIATOR(" + std::to_string(k + 1) + ")", initiators[k].key);
    auto b = Reactor(values);
    EQL_PVC& m = b->As<EQL_PVC>();
    // The tolerance is relative for large values and absolute below 1. A constant of 3.92e14 may
    // differ by 392, while an energy of 0.12337 must agree to 1e-12. The path in the message
    // identifies the failing row, as the loops set no trace.
    auto expect = [](EQL_VarParamProp& p, double value, int statement) {
        EXPECT_NEAR(p.v().Real(), value, 1e-12 * std::max(1.0, std::abs(value))) << p.Path();
        EXPECT_EQ(p.Provenance().statement, statement) << p.Path();
    };
    for (int r = 0; r < static_cast<int>(std::size(impellers)); ++r) {
        const Impeller& i = impellers[r];
        expect(m.DBFIMP(i.key), i.f, 251 + r);
        expect(m.DBAIMP(i.key), i.a, 258 + r);
        expect(m.DBBIMP(i.key), i.b, 265 + r);
    }
    kt::ExpectAssigned(*b, {"GAL_TO_M3", "0.0037854118", 272});
    kt::ExpectAssigned(*b, {"FT_TO_M", "0.3048", 286});
    // Thirteen vessels make five blocks of thirteen statements. The volumes take 273 to 285, the
    // foot's conversion factor stands at 286, and the four other columns run from 287 to 338. The
    // first row expects 1600 * 0.0037854118 = 6.05665888 at 273 and a height of 9.6 * 0.3048 =
    // 2.92608 at 300.
    for (int r = 0; r < static_cast<int>(std::size(vessels)); ++r) {
        const Vessel& v = vessels[r];
        expect(m.DBVSTD(v.key), 0.0037854118 * v.gallons, 273 + r);
        expect(m.DBDSTD(v.key), 0.3048 * v.diameter, 287 + r);
        expect(m.DBHSTD(v.key), 0.3048 * v.height, 300 + r);
        expect(m.DBRPM(v.key), v.rpm, 313 + r);
        expect(m.DBDIMP(v.key), 0.3048 * v.impeller, 326 + r);
    }
    // Unlike the other catalogues this one is filled row by row, the two constants of an initiator
    // in consecutive statements, hence the factor of two. The last row, r = 20, ends at 379 and
    // 380, directly before the jacket area at 381.
    for (int r = 0; r < static_cast<int>(std::size(initiators)); ++r) {
        const Initiator& i = initiators[r];
        expect(m.DBAINI(i.key), i.a, 339 + 2 * r);
        expect(m.DBEINI(i.key), i.kilojoules / 1000, 340 + 2 * r);
    }
    // The jacket area of the size left "Custom": its diameter and height are the types' 1 m.
    expect(m.JAREA, 2.16335 + 3.14159265359 * 0.5, 381);
}

}  // namespace pvc_defaults_test
