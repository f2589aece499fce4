// The tank reactor with solids: its registrations, the reactor-type option, the property sub-models
// and specifications each reactor type and phase set selects, and the list helpers at hand-computed
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "models/reactor/reactorbase2.h"
#include "support/built_model.h"
#include "support/library_fixture.h"

namespace reactorbase2_test {

using Values = std::vector<std::pair<std::string, std::string>>;
using Streams = std::vector<std::string>;

// A test names just the fields it changes, by designated initializers, and these must follow the
// declaration order: values, feeds, heat, components. What it leaves out gives a run with two
// feeds, no heat stream and the components A and B.
struct Config {
    Values values;
    Streams feeds = {"S1", "S2"};
    Streams heat = {};
    std::vector<std::string> components = {"A", "B"};
};

// Connects the streams first and runs afterwards, so the model's assignments already find its
// feeds: NS comes out as the number of names in feeds. The caller must keep the returned pointer
// for as long as it uses a reference got through As, since that reference points into the built
// model.
std::unique_ptr<kt::Built> Reactor(const Config& s) {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", s.components);
    b->Connect("IN_F", s.feeds);
    b->Connect("IN_HS", s.heat);
    b->Run(s.values);
    return b;
}

// The registered entries of the class itself, after the mixer's "IN_F".
std::vector<EQL_PropertyEntry> OwnEntries(EQL_REACTORBASE2& r) {
    // Properties() lists the inherited entries too, so the class's own part is found by position:
    // all that follows the last entry named "IN_F". A change in the base's registrations therefore
    // does not move the positions that the tests check.
    const auto& entries = r.Properties();
    // If no entry were named "IN_F", the index would stay 0 and just the first entry would be cut
    // off; the size check in the registration test would then be the one to notice.
    size_t mixerLast = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == "IN_F") mixerLast = i;
    // The entries are copied, but their object pointers still lead to members of the model, so the
    // model must outlive the returned list. The cast gives the iterator a signed offset.
    return {entries.begin() + static_cast<long>(mixerLast) + 1, entries.end()};
}

// ---- registration ----

TEST(ReactorBase2, RegisteredPropertiesInOrder) {
    auto bp = Reactor({});
    const auto own = OwnEntries(bp->As<EQL_REACTORBASE2>());
    // This has to be an ASSERT: the table below reads positions up to 285, the last index of 286
    // entries, and a shorter list would be read past its end.
    ASSERT_EQ(own.size(), 286u);
    // Golden positions: the first and last global, the parameters after them, the ports, the
    // chemistry reference, the index sets registered before their arrays, the last member.
    const struct {
        // Counted from 0 within the class's own entries, not within the whole property list.
        size_t at;
        const char* name;
    } golden[] = {
        {0, "CAUSR1COMPS"},
        {5, "CAUSRACOMPS"},
        {6, "CAUSRATTS"},
        {11, "DEL_PL"},
        {12, "DEL_PU"},
        {13, "DELTA_T"},
        {23, "P_MIN"},
        {24, "PI"},
        {35, "UCF18"},
        {36, "UCF6"},
        {39, "V_HEEL"},
        {40, "TIMESCALER"},
        {44, "RTYPE"},
        {52, "DEL_VU"},
        {53, "ZTANK"},
        {157, "OUT_P"},
        {158, "OUT_WD"},
        {159, "IN_HS"},
        {160, "OUT_HS"},
        {161, "INPUTSIGNAL2"},
        {162, "OUTPUTSIGNAL2"},
        {189, "CHEMISTRYNAME"},
        {190, "EQL_PSOLI_SET1"},
        {191, "PSOLI"},
        {224, "EQL_PFLASH2W_SET1"},
        {225, "PFLASH2W"},
        {236, "EQL_PSD_NCOUT_SET1"},
        {237, "PSD_NCOUT"},
        {267, "EQL_WM_NC_SET1"},
        {268, "WM_NC"},
        {285, "MCAUSRE"},
    };
    // The position goes into the message because an entry added or removed in the middle shifts
    // all later ones; the first position that fails narrows down where the change is.
    for (const auto& g : golden) EXPECT_EQ(own[g.at].name, g.name) << g.at;

    // Counts by kind: 40 global links, the rest properties of the model.
    const auto globals = std::count_if(own.begin(), own.end(), [](const auto& e) { return e.kind == EQL_PropertyEntry::Global; });
    // The count fits the positions above: V_HEEL at 39 closes the globals and TIMESCALER at 40
    // opens the parameters, and 0 to 39 makes 40. A global registered elsewhere in the list would
    // raise the count without moving these two.
    EXPECT_EQ(globals, 40);

    // Descriptions byte for byte; a missing one is no description at all.
    const struct {
        const char* name;
        const char* description;
    } descriptions[] = {
        {"F_MAX", "Flow rate upper limit (kmol/hr)"},
        {"TOL_MCP", "TrueComps tolerance to prevent singularity when Mcp = 0"},
        {"QL", "Heat transfered from medium assuming complete condensation/evaporation"},
        {"LEVEL2", "Liquid interface level (solid interface level when solid-Only)"},
        {"IN_HS", "Heat stream(Optional; any number)"},
        {"CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
        {"NCSOLIDS", "Componentlist name of NC substream"},
        {"MCAUSR3", "User attribute holdup"},
        {"ZTANK", ""},
        {"PSOLI", ""},
    };
    for (const auto& d : descriptions) {
        // The search goes by name and not by position, so a description can be checked for an
        // entry that has no golden position, such as F_MAX or QL.
        const auto it = std::find_if(own.begin(), own.end(), [&](const auto& e) { return e.name == d.name; });
        // A name that is not found must end the test here, as the next line reads through the
        // iterator.
        ASSERT_NE(it, own.end()) << d.name;
        EXPECT_EQ(it->description, d.description) << d.name;
    }

    // Ports: direction and kind; the control ports are not exported.
    const struct {
        const char* name;
        EQL_Direction direction;
        int kind;  // -1: a control port
    } ports[] = {
        {"OUT_P", EQL_Direction_Output, EQL_HostPortType_MaterialPolymer},
        {"OUT_WD", EQL_Direction_Output, EQL_HostPortType_Material},
        {"IN_HS", EQL_Direction_Input, EQL_HostPortType_Heat},
        {"OUT_HS", EQL_Direction_Output, EQL_HostPortType_Heat},
        {"INPUTSIGNAL2", EQL_Direction_Input, -1},
        {"OUTPUTSIGNAL2", EQL_Direction_Output, -1},
    };
    for (const auto& p : ports) {
        // Only the class's own entries are searched, so a port of the same name in the base could
        // not stand in for one that is absent here.
        const auto it = std::find_if(own.begin(), own.end(), [&](const auto& e) { return e.name == p.name; });
        ASSERT_NE(it, own.end()) << p.name;
        EXPECT_EQ(it->direction, p.direction) << p.name;
        // Direction is a field of the entry, but the port kind and the export flag belong to the
        // member behind it, so they are asked through the object pointer.
        auto* type = dynamic_cast<EQL_Type*>(it->object);
        // The marker -1 is compared with no port kind. A control port is checked for its direction
        // and for staying out of the export, and the other four for their kind.
        if (p.kind < 0)
            EXPECT_FALSE(type->IsToBeExported()) << p.name;
        else
            EXPECT_EQ(type->PortKind(), p.kind) << p.name;
    }
}

TEST(ReactorBase2, TheReactorTypeOption) {
    // The option is built on its own, with no model or flowsheet around it, so what it shows is
    // its type's own default. The second object is there to compare the defaults.
    EQL_REACTORTYPE_REACTORBASE2 fresh(true), other(true);
    EXPECT_STREQ(fresh.String(), "Instantaneous");
    // The valid values come in alphabetical order, and the default "Instantaneous" is the second
    // of them. The default is thus a choice of its own and does not follow from the order of the
    // list.
    const ZQValue& valid = fresh.EQL_VALIDValue();
    ASSERT_EQ(valid.SetSize(), 3);
    EXPECT_EQ(valid.Strings(), (std::vector<std::string>{"CSTR", "Instantaneous", "PFR"}));
    // Two objects built separately must report equal defaults, both for the set of valid values
    // and for the value itself.
    EXPECT_EQ(fresh.EQL_DefaultVALID(), other.EQL_DefaultVALID());
    EXPECT_EQ(fresh.EQL_DefaultVALUE(), other.EQL_DefaultVALUE());
}

// ---- property sub-models ----

// The index sets of the 18 conditional property sub-models, inlet first, in member order.
const char* const kSubModelSets[] = {
    "EQL_PSOLI_SET1",     "EQL_PVAPI_SET1",    "EQL_PLIQI_SET1",     "EQL_PELIQI_SET1",   "EQL_PLIQWI_SET1",  "EQL_PFLASH2I_SET1",
    "EQL_PEFLASH2I_SET1", "EQL_PFLASH3I_SET1", "EQL_PFLASH2WI_SET1", "EQL_PSOL_SET1",     "EQL_PVAP_SET1",    "EQL_PLIQ_SET1",
    "EQL_PELIQ_SET1",     "EQL_PLIQW_SET1",    "EQL_PFLASH2_SET1",   "EQL_PEFLASH2_SET1", "EQL_PFLASH3_SET1", "EQL_PFLASH2W_SET1",
};

// The sets that hold 1, by name.
std::vector<std::string> SelectedSets(EQL_REACTORBASE2& r) {
    // The names come out in registration order, not in the order of the table above. The expected
    // lists of the tests are compared as whole vectors, so they must put an inlet set before its
    // outlet counterpart.
    std::vector<std::string> selected;
    for (const auto& e : r.Properties()) {
        // Entries of other names are skipped before the cast below. The order matters: the cast
        // result is used at once, and most properties are not integer sets.
        if (std::find_if(std::begin(kSubModelSets), std::end(kSubModelSets), [&](const char* s) { return e.name == s; }) ==
            std::end(kSubModelSets))
            continue;
        // A set that holds 1 gives its sub-model the one element addressed as, for example,
        // PELIQ(1). An empty set leaves the sub-model without elements.
        if (In(1, dynamic_cast<EQL_INTEGERSET*>(e.object)->Contents())) selected.push_back(e.name);
    }
    return selected;
}

// The phases choose the kind of flash and the reactor type the number of sub-models. A PFR with
// more than one feed adds the inlet sub-model to the outlet one: with S1 alone it selects PFLASH2,
// with S1 and S2 both PFLASH2I and PFLASH2. A CSTR with the same two feeds keeps to the outlet
// one. The row in lower case shows that option texts match whatever their case.
TEST(ReactorBase2, SubModelsByReactorTypePhasesAndFeeds) {
    struct Case {
        const char* rtype;
        const char* phases;
        Streams feeds;
        std::vector<std::string> selected;
    } cases[] = {
        {"Instantaneous", "Vapor-Liquid", {"S1", "S2"}, {"EQL_PFLASH2_SET1"}},
        {"CSTR", "Vapor-Liquid", {"S1", "S2"}, {"EQL_PFLASH2_SET1"}},
        {"PFR", "Vapor-Liquid", {"S1"}, {"EQL_PFLASH2_SET1"}},
        {"PFR", "Vapor-Liquid", {"S1", "S2"}, {"EQL_PFLASH2I_SET1", "EQL_PFLASH2_SET1"}},
        {"PFR", "Vapor-Only", {"S1", "S2", "S3"}, {"EQL_PVAPI_SET1", "EQL_PVAP_SET1"}},
        {"PFR", "Liquid-Only", {"S1", "S2"}, {"EQL_PLIQI_SET1", "EQL_PLIQ_SET1"}},
        {"PFR", "Liquid-FreeWater", {"S1", "S2"}, {"EQL_PLIQWI_SET1", "EQL_PLIQW_SET1"}},
        {"PFR", "Vapor-Liquid-Liquid", {"S1", "S2"}, {"EQL_PFLASH3I_SET1", "EQL_PFLASH3_SET1"}},
        {"pfr", "vapor-liquid-freewater", {"S1", "S2"}, {"EQL_PFLASH2WI_SET1", "EQL_PFLASH2W_SET1"}},
        {"CSTR", "Liquid-Only", {"S1", "S2"}, {"EQL_PLIQ_SET1"}},
    };
    for (const auto& c : cases) {
        // A new model is built for each row, so no set can keep a selection from the row before.
        auto bp = Reactor({.values = {{"RTYPE", c.rtype}, {"VALIDPHASES", c.phases}}, .feeds = c.feeds});
        auto& r = bp->As<EQL_REACTORBASE2>();
        // The number of feeds belongs in the label, because two of the PFR rows differ in nothing
        // else.
        const std::string label = std::string(c.rtype) + " " + c.phases + " feeds " + std::to_string(c.feeds.size());
        // Comparing the whole list also fails on a sub-model selected in excess, which a search
        // for the expected names would let pass.
        EXPECT_EQ(SelectedSets(r), c.selected) << label;
        EXPECT_EQ(r.NS.Integer(), static_cast<int>(c.feeds.size())) << label;
        // Without true components the electrolyte sub-models stay out, which is why no row expects
        // a PELIQ or PEFLASH2 set.
        EXPECT_STREQ(r.TRUECOMPS.String(), "No") << label;
        // The statement number tells which of the model's assignments gave the value. Statements
        // 41 to 58 are 18 in number, as many as there are sets, and the two ends are checked.
        // Neither set is selected in these rows, so an empty set too must come from its own
        // assignment.
        EXPECT_EQ(r.EQL_PSOLI_SET1.Provenance().statement, 41) << label;
        EXPECT_EQ(r.EQL_PFLASH2W_SET1.Provenance().statement, 58) << label;
    }
}

// ---- assignments ----

TEST(ReactorBase2, StartValuesParametersAndGlobals) {
    // Three components instead of the usual two make the starting fractions 1/3, so a start value
    // fixed at 0.5 would show. The global time scaler is set so that TIMESCALER can be seen to
    // follow it.
    auto bp = Reactor({.values = {{"GLOBALTIMESCALER", "60"}}, .components = {"A", "B", "C"}});
    auto& r = bp->As<EQL_REACTORBASE2>();
    const struct {
        EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>* array;
        int statement;
    } starts[] = {{&r.ZTANK, 74}, {&r.X, 75}, {&r.X2, 77}, {&r.ZDELAY, 83}, {&r.Z_OUT, 87}, {&r.ZOUT, 88}};
    for (const auto& s : starts)
        for (const char* c : {"A", "C"}) {
            // The first and the last component are checked, so an assignment that stops short of
            // the end of the list fails.
            EXPECT_DOUBLE_EQ((*s.array)(c).Real(), 1.0 / 3.0) << s.array->Name() << "(" << c << ")";
            EXPECT_EQ((*s.array)(c).Provenance().statement, s.statement) << s.array->Name();
        }
    const struct {
        // Variables and parameters of different classes share the table through this base, and v()
        // gives the value of either.
        EQL_VarParamProp* member;
        double value;
        int statement;
    } reals[] = {
        {&r.TIMESCALER, 60.0, 63}, {&r.MJ_TO_GJ, 0.001, 65}, {&r.DEL_VL, -0.001, 72}, {&r.DEL_VU, -0.001, 73}, {&r.AV_OUT, 1.0, 89},
        {&r.FS_OVERFLOW, 0.0, 91}, {&r.VSOLID, 0.0, 122},    {&r.SUM_CI, 0.0, 125},   {&r.RHOM_NC, 1.0, 164},  {&r.VNC, 0.0, 166},
    };
    for (const auto& v : reals) {
        // The value alone could agree by chance with a type's default, as the zeros here might.
        // The statement number on the next line shows that the model's own assignment was at work.
        EXPECT_DOUBLE_EQ(v.member->v().Real(), v.value) << v.member->Name();
        EXPECT_EQ(v.member->Provenance().statement, v.statement) << v.member->Name();
    }
    const struct {
        EQL_VarParamProp* member;
        const char* text;
    } texts[] = {{&r.BLOCKVERSION, "13.2"},       {&r.VSTYPE, "Vertical"},     {&r.HTYPE, "Elliptical"}, {&r.HEATOPT, "Constant duty"},
                 {&r.LMTDSPEC, "Countercurrent"}, {&r.RTYPE, "Instantaneous"}, {&r.SOLIDSPRESENT, "No"}, {&r.TRUECOMPS, "No"},
                 {&r.STREAMCLASS, "CONVEN"}};
    // RTYPE and SOLIDSPRESENT are the two options that later tests override. Their values here say
    // what a test gets when it sets neither.
    for (const auto& t : texts) EXPECT_STREQ(t.member->v().String(), t.text) << t.member->Name();
    // This follows from the two default feeds of Config and not from a default of the parameter.
    EXPECT_EQ(r.NS.Integer(), 2);
    EXPECT_EQ(r.UOM.Integer(), 1);
    EXPECT_FALSE(r.PFLAG.Logical());
    // Temperature bounds from the globals; the heat duty's wide bounds.
    EXPECT_DOUBLE_EQ(r.T.EQL_UPPERValue(), 9726.85);
    EXPECT_DOUBLE_EQ(r.TNORM.EQL_LOWERValue(), -253.15);
    EXPECT_DOUBLE_EQ(r.QHT.EQL_LOWERValue(), -1e10);
    // Ten intervals each for the solids size distributions and holdups.
    EXPECT_EQ(r.EQL_PSD_NCOUT_SET1.Contents().SetSize(), 10);
    // The nine other sets of this kind are not the concern here; what counts is that the holdups
    // are indexed from the same number of intervals as the distributions.
    EXPECT_EQ(r.EQL_WM_CI_SET1.Contents().SetSize(), 10);
    // Index 10 is the last interval, so the bound has to reach the end of the set.
    EXPECT_DOUBLE_EQ(r.WM_NC(10).EQL_LOWERValue(), -1.0);
    // No feed carries solids.
    EXPECT_EQ(r.NCCONS.Contents().SetSize(), 0);
    EXPECT_EQ(r.CICONS.Contents().SetSize(), 0);
    // Not on true components: the temperature is free and the energy starts from its value.
    EXPECT_EQ(r.T.CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(r.E.CurrSpec(), EQL_SpecType_Initial);
    // The component holdups go with the energy: both are initial without true components and both
    // are free with them, as the electrolyte test further down shows.
    EXPECT_EQ(r.MC("B").CurrSpec(), EQL_SpecType_Initial);
}

// No row fixes both the pressure and the pressure drop, since each row makes at most one of the
// two specifications. For an Instantaneous reactor the pressure stays fixed even in a
// pressure-driven run, while a CSTR with vapour and liquid goes from nothing fixed to a fixed
// drop.
TEST(ReactorBase2, SpecificationsByReactorTypeAndPhases) {
    struct Case {
        const char* rtype;
        const char* phases;
        bool pdriven;
        bool pFixed, dropFixed;
        int statement;  // of the specification made, 0 for none
    } cases[] = {
        {"Instantaneous", "Vapor-Liquid", true, true, false, 117},
        {"CSTR", "Vapor-Liquid", false, false, false, 0},
        {"CSTR", "Liquid-Only", false, true, false, 118},
        {"CSTR", "Vapor-Liquid", true, false, true, 119},
        {"PFR", "Vapor-Only", false, false, true, 120},
    };
    for (const auto& c : cases) {
        // The global is written in both cases, also when it is false, so the row does not lean on
        // the global's default.
        auto bp = Reactor({.values = {{"RTYPE", c.rtype}, {"VALIDPHASES", c.phases}, {"GLOBALPDRIVEN", c.pdriven ? "true" : "false"}}});
        auto& r = bp->As<EQL_REACTORBASE2>();
        const std::string label = std::string(c.rtype) + " " + c.phases + (c.pdriven ? " pdriven" : "");
        // Both variables are checked in each row. Looking only at the fixed one would miss a
        // second specification that takes away a further degree of freedom.
        EXPECT_EQ(r.P.CurrSpec(), c.pFixed ? EQL_SpecType_Fixed : EQL_SpecType_Free) << label;
        EXPECT_EQ(r.P_DROPR.CurrSpec(), c.dropFixed ? EQL_SpecType_Fixed : EQL_SpecType_Free) << label;
        if (c.statement != 0) {
            // A fixed pressure can come from statement 117 or 118, and a fixed drop from 119 or
            // 120. The number tells which branch was taken, which the specification type cannot
            // show.
            EXPECT_EQ((c.pFixed ? r.P.SPEC() : r.P_DROPR.SPEC()).Provenance().statement, c.statement) << label;
        }
    }
}

// The duty QR is fixed only when it is constant and no heat stream supplies it. With H1 connected
// it is freed, and the Dynamic option frees it too but gives the medium's outlet temperature an
// initial value instead.
TEST(ReactorBase2, SpecificationsByHeatTransferOption) {
    struct Case {
        const char* option;
        Streams heat;
        EQL_SpecType qr, tmedOut;
        // With 0 the origin of the specification is not checked. The free duty in the second row
        // does have a statement, 157, so it was set to free on purpose and not left at a default.
        int qrStatement;
    } cases[] = {
        {"Constant duty", {}, EQL_SpecType_Fixed, EQL_SpecType_Free, 158},
        {"Constant duty", {"H1"}, EQL_SpecType_Free, EQL_SpecType_Free, 157},
        {"Dynamic", {}, EQL_SpecType_Free, EQL_SpecType_Initial, 0},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = {{"HEATOPT", c.option}}, .heat = c.heat});
        auto& r = bp->As<EQL_REACTORBASE2>();
        const std::string label = std::string(c.option) + " heat streams " + std::to_string(c.heat.size());
        EXPECT_EQ(r.QR.CurrSpec(), c.qr) << label;
        if (c.qrStatement != 0) {
            EXPECT_EQ(r.QR.SPEC().Provenance().statement, c.qrStatement) << label;
        }
        EXPECT_EQ(r.TMED_OUT.CurrSpec(), c.tmedOut) << label;
        // These seven stay fixed in every row: neither the option nor a connected heat stream
        // frees them. The common base pointer lets one loop go over them.
        for (auto* v : std::initializer_list<EQL_Variable*>{&r.T_MED, &r.UA, &r.TMED_IN, &r.HEATCP, &r.FL_MED, &r.MASS_MED, &r.LAMBDA_HEAT})
            EXPECT_EQ(v->CurrSpec(), EQL_SpecType_Fixed) << label << " " << v->Name();
    }
}

TEST(ReactorBase2, SolidsSpecificationsByReactorType) {
    // NC component C1 with its attributes given by the block, CI component D1 with user attribute 1.
    struct Case {
        const char* rtype;
        // One type serves all five because they change together: a CSTR gives them initial values
        // and the other two reactor types leave them free.
        EQL_SpecType holdups;   // "M_NC", "WM_NC", "MPROX", "M_CI", "MCAUSR1"
        // The analysis is fixed for every reactor type, but by statement 198 for a CSTR and by 189
        // for the others. The specification type alone could not tell the two apart.
        int analysisStatement;  // of OUT_P.PROXANAL(1, C1, ASH)
    } cases[] = {
        {"CSTR", EQL_SpecType_Initial, 198},
        {"PFR", EQL_SpecType_Free, 189},
        {"Instantaneous", EQL_SpecType_Free, 189},
    };
    for (const auto& c : cases) {
        // The model is built by hand here because the solids lists must be in the flowsheet before
        // the streams are connected and the model runs, and Reactor() has no place for them.
        kt::Built b("REACTORBASE2", {"A", "B"});
        b.fs.SetComponents({"C1"}, "NC1");
        b.fs.SetComponents({"D1"}, "CI1");
        b.Connect("IN_F", {"S1", "S2"});
        // The stream class carries both kinds of solids, but only feed S2 is marked, and only for
        // NC solids. The substream sets and the feed sets below must therefore differ.
        b.Run({{"RTYPE", c.rtype},
               {"SOLIDSPRESENT", "Yes"},
               {"GLOBALSTREAMCLASS", "MCINCPSD"},
               {"NC_IN_FEED(S2)", "Yes"},
               {"PROXANALCOMPS", "{C1}"},
               {"BLKNCATTR", "{C1}"},
               {"CAUSR1COMPS", "{D1}"}});
        auto& r = b.As<EQL_REACTORBASE2>();
        const std::string label = c.rtype;
        EXPECT_STREQ(r.NCSOLIDS.String(), "NC1") << label;
        EXPECT_STREQ(r.CISOLIDS.String(), "CI1") << label;
        // The range from 1 to 1 is the set of 1 alone: one substream of the kind.
        EXPECT_EQ(r.NCSOLID.Contents(), EQL_IntSetValue(1, 1)) << label;
        EXPECT_EQ(r.CISOLID.Contents(), EQL_IntSetValue(1, 1)) << label;
        EXPECT_EQ(r.PSDNC.Integer(), 1) << label;
        EXPECT_EQ(r.PSDCI.Integer(), 1) << label;
        // In the text of a string set each element is closed by a quotation mark, so this is the
        // one element S2.
        EXPECT_EQ(r.NCCONS.Contents(), EQL_StrSetValue("S2\"")) << label;
        // Empty although CISOLID holds 1: the product has a CI substream by its stream class,
        // while a feed joins CICONS only when it is marked.
        EXPECT_EQ(r.CICONS.Contents().SetSize(), 0) << label;
        EXPECT_EQ(r.M_NC("C1").CurrSpec(), c.holdups) << label;
        // The last of the ten size intervals stands for the whole array.
        EXPECT_EQ(r.WM_NC(10).CurrSpec(), c.holdups) << label;
        EXPECT_EQ(r.MPROX("C1", "FC").CurrSpec(), c.holdups) << label;
        EXPECT_EQ(r.M_CI("D1").CurrSpec(), c.holdups) << label;
        EXPECT_EQ(r.MCAUSR1("D1", "ELEM1").CurrSpec(), c.holdups) << label;
        // Ash is left to the analysis balance; the product's analyses of C1 are given in every form.
        EXPECT_EQ(r.MPROX("C1", "ASH").CurrSpec(), EQL_SpecType_Free) << label;
        auto& ash = r.OUT_P.PROXANAL(1, "C1", "ASH");
        EXPECT_EQ(ash.CurrSpec(), EQL_SpecType_Fixed) << label;
        EXPECT_EQ(ash.SPEC().Provenance().statement, c.analysisStatement) << label;
        EXPECT_STREQ(r.IN_F("S2").NCCOMPONENTLIST.String(), "NC1") << label;
        // The product takes the CI list although no feed is marked for CI solids.
        EXPECT_STREQ(r.OUT_P.CICOMPONENTLIST.String(), "CI1") << label;
        // The NC feed S2's mass flow 2 and enthalpy -3: a flow of 2 and an enthalpy flow of -6, -0.006 in GJ.
        b.fs.SetValue("B1.IN_F(S2).FM_NC(1)", "2.0");
        b.fs.SetValue("B1.IN_F(S2).HM_NC(1)", "-3.0");
        // The sums are worked out at the call, so they see values written after the run. Feed S1
        // adds nothing because it is not in NCCONS.
        EXPECT_DOUBLE_EQ(r.Sigma149576744(), 2.0) << label;
        EXPECT_DOUBLE_EQ(r.Sigma149505192(), -6.0) << label;
        EXPECT_DOUBLE_EQ(r.Sigma149478792(), -0.006) << label;
    }
}

// A tank with one kind of solids: the holdups of the other kind, whose substream set is empty, take
// no initial specification, while those of the kind present do.
TEST(ReactorBase2, OneKindOfSolidsLeavesTheOtherKindsHoldupsAlone) {
    const struct {
        const char* streamClass;
        const char* present;  // a holdup of the kind present, and its statement
        int statement;
        std::vector<std::string> absent;  // holdups of the other kind (its list the model's own)
    } cases[] = {
        {"MIXCISLD", "M_CI(D1)", 201, {"M_NC(A)", "WM_NC(10)"}},
        {"MIXNC", "M_NC(C1)", 192, {"M_CI(A)", "WM_CI(10)"}},
    };
    for (const auto& c : cases) {
        kt::Built b("REACTORBASE2", {"A", "B"});
        b.fs.SetComponents({"C1"}, "NC1");
        b.fs.SetComponents({"D1"}, "CI1");
        b.Connect("IN_F", {"S1", "S2"});
        // CSTR is the reactor type that gives solids holdups an initial specification, so with it
        // a missing one can only come from the empty substream set.
        b.Run({{"RTYPE", "CSTR"}, {"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", c.streamClass}});
        // The kind that is present is checked first. Without it the checks below would also pass
        // if no solids holdup were specified at all.
        kt::ExpectSpec(b, {c.present, EQL_SpecType_Initial, c.statement}, c.streamClass);
        for (const auto& path : c.absent) {
            // The members differ by row, so they are looked up by path. The cast to a reference
            // throws if the path leads to something that is not a variable.
            auto& v = dynamic_cast<EQL_Variable&>(b.fs.Resolve("B1." + path));
            // The specification must not come from a model assignment at all. The check of the
            // type on the next line would not notice an assignment that set the holdup to some
            // other type.
            EXPECT_NE(v.SPEC().Provenance().kind, eqx::Provenance::Model) << c.streamClass << " " << path;
            EXPECT_NE(v.CurrSpec(), EQL_SpecType_Initial) << c.streamClass << " " << path;
        }
    }
}

// A stream class of one kind of solids names that kind's list only; the other list stands for what
// it follows (the model's components), or for the set the user gave it, and so do the ports' lists
// that take it: by its name, never by its first component.
TEST(ReactorBase2, PortsTakeTheSolidsListsTheyStandFor) {
    // Three set texts: both holds the model's own two components, ncList the two of NC1 and ciList
    // the one of CI1. The lists differ in content, so a port that takes the wrong one cannot
    // match.
    const std::string both = "A\"B\"", ncList = "C1\"C2\"", ciList = "D1\"";
    struct Case {
        const char* label;
        Values values;
        const char* ncName;  // the name the NC lists of the product and feed S1 show
        std::string ncContents;
        const char* ciName;  // of the CI lists of the product and feed S2
        std::string ciContents;
    } cases[] = {
        {"NC solids only", {{"GLOBALSTREAMCLASS", "MIXNC"}}, "NC1", ncList, "Default", both},
        {"CI solids only", {{"GLOBALSTREAMCLASS", "MIXCISLD"}}, "Default", both, "CI1", ciList},
        {"no solids substreams", {}, "Default", both, "Default", both},
        {"CI solids only, the NC list a set",
         {{"GLOBALSTREAMCLASS", "MIXCISLD"}, {"NCSOLIDS", "{B}"}},
         "B",
         "B\"",
         "CI1",
         ciList},
    };
    for (const auto& c : cases) {
        kt::Built b("REACTORBASE2", {"A", "B"});
        b.fs.SetComponents({"C1", "C2"}, "NC1");
        b.fs.SetComponents({"D1"}, "CI1");
        b.Connect("IN_F", {"S1", "S2"});
        // The feeds are marked for solids in every row, also for a kind that the stream class does
        // not carry, so the ports' list assignments are tried in the fallback cases too.
        Values values = {{"SOLIDSPRESENT", "Yes"}, {"NC_IN_FEED(S1)", "Yes"}, {"CI_IN_FEED(S2)", "Yes"}};
        // The values of the row come after the common ones, so a row could also replace one of
        // them.
        values.insert(values.end(), c.values.begin(), c.values.end());
        b.Run(values);
        auto& r = b.As<EQL_REACTORBASE2>();
        for (EQL_COMPONENTLISTNAME* list : {&r.OUT_P.NCCOMPONENTLIST, &r.IN_F("S1").NCCOMPONENTLIST}) {
            // Name and contents are checked apart. A list that follows the model's components must
            // show "Default" and hold A and B; one taken by its first component would show A. In
            // the last row the name "B" is right, because the user's set {B} has no list name.
            EXPECT_STREQ(list->String(), c.ncName) << c.label << " " << list->Path();
            EXPECT_EQ(list->Contents(), EQL_StrSetValue(c.ncContents.c_str())) << c.label << " " << list->Path();
        }
        for (EQL_COMPONENTLISTNAME* list : {&r.OUT_P.CICOMPONENTLIST, &r.IN_F("S2").CICOMPONENTLIST}) {
            EXPECT_STREQ(list->String(), c.ciName) << c.label << " " << list->Path();
            EXPECT_EQ(list->Contents(), EQL_StrSetValue(c.ciContents.c_str())) << c.label << " " << list->Path();
        }
        // The statement numbers are the same for all rows: one assignment covers named lists,
        // followed lists and user sets alike.
        EXPECT_EQ(r.OUT_P.NCCOMPONENTLIST.Provenance().statement, 183) << c.label;
        EXPECT_EQ(r.OUT_P.CICOMPONENTLIST.Provenance().statement, 185) << c.label;
    }
}

// In the first row the temperature takes over the initial condition that the energy has otherwise,
// and the component holdups are freed. For a PFR all three are free. The last two rows each remove
// one condition, the chemistry or the liquid phase, and fall back to "No" and the ordinary flash.
TEST(ReactorBase2, TrueComponentsAndElectrolyteFlashes) {
    // True components need the list's answer "Yes", a chemistry, and liquid or vapour-liquid phases.
    struct Case {
        const char* rtype;
        const char* phases;
        const char* chemistry;
        const char* trueComps;
        EQL_SpecType t, e, mc;
        std::vector<std::string> selected;
    } cases[] = {
        {"CSTR", "Vapor-Liquid", "GLOBAL\"", "Yes", EQL_SpecType_Initial, EQL_SpecType_Free, EQL_SpecType_Free, {"EQL_PEFLASH2_SET1"}},
        {"PFR",
         "Liquid-Only",
         "GLOBAL\"",
         "Yes",
         EQL_SpecType_Free,
         EQL_SpecType_Free,
         EQL_SpecType_Free,
         {"EQL_PELIQI_SET1", "EQL_PELIQ_SET1"}},
        {"CSTR", "Vapor-Liquid", "<none>\"", "No", EQL_SpecType_Free, EQL_SpecType_Initial, EQL_SpecType_Initial, {"EQL_PFLASH2_SET1"}},
        {"CSTR", "Vapor-Only", "GLOBAL\"", "No", EQL_SpecType_Free, EQL_SpecType_Initial, EQL_SpecType_Initial, {"EQL_PVAP_SET1"}},
    };
    for (const auto& c : cases) {
        kt::Built b("REACTORBASE2", {"A", "B"});
        // The answer is "Yes" in every row, so a row that expects "No" shows that this answer is
        // not enough. The options belong to the component list and are set before the run that
        // reads them.
        b.fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b.fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue(c.chemistry));
        b.Connect("IN_F", {"S1", "S2"});
        b.Run({{"RTYPE", c.rtype}, {"VALIDPHASES", c.phases}});
        auto& r = b.As<EQL_REACTORBASE2>();
        const std::string label = std::string(c.rtype) + " " + c.phases + " " + c.chemistry;
        EXPECT_STREQ(r.TRUECOMPS.String(), c.trueComps) << label;
        EXPECT_EQ(r.T.CurrSpec(), c.t) << label;
        EXPECT_EQ(r.E.CurrSpec(), c.e) << label;
        EXPECT_EQ(r.MC("A").CurrSpec(), c.mc) << label;
        // The electrolyte sub-model replaces the ordinary one of the same phases: PEFLASH2 is
        // selected and PFLASH2 is not.
        EXPECT_EQ(SelectedSets(r), c.selected) << label;
    }
    // The electrolyte flashes take the phases and the chemistry; the inlet one also "Yes".
    kt::Built b("REACTORBASE2", {"A", "B"});
    b.fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
    b.fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("GLOBAL\""));
    b.Connect("IN_F", {"S1", "S2"});
    // A PFR with two feeds is needed here, since that is the case in which both PELIQI(1) and
    // PELIQ(1) exist.
    b.Run({{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}});
    auto& r = b.As<EQL_REACTORBASE2>();
    // The identifier is built from the chemistry's name "GLOBAL" with the prefix "Chemistry." in
    // front.
    EXPECT_STREQ(r.CHEMID.String(), "Chemistry.GLOBAL");
    for (auto* flash : {&r.PELIQI(1), &r.PELIQ(1)}) {
        EXPECT_STREQ(flash->VALIDPHASES.String(), "Liquid-Only");
        // Compared with the model's own parameter and not with a fixed text, so the check is that
        // the name is handed on unchanged.
        EXPECT_STREQ(flash->CHEMISTRY.String(), r.CHEMISTRYNAME.String());
    }
    EXPECT_STREQ(r.PELIQI(1).APPARENTIN.String(), "Yes");
    EXPECT_EQ(r.PELIQI(1).APPARENTIN.Provenance().statement, 149);
    EXPECT_EQ(r.PELIQ(1).CHEMISTRY.Provenance().statement, 154);
}

// ---- list helpers ----

TEST(ReactorBase2, ListHelpersAtHandComputedValues) {
    // AV(Solid) is given the largest value, 0.9, on purpose: a maximum that took in the solid
    // phase would return it instead of 0.7.
    auto bp = Reactor({.values = {{"Z_OUT(A)", "0.25"},
                                  {"Z_OUT(B)", "0.5"},
                                  {"MC(A)", "2.0"},
                                  {"MC(B)", "3.5"},
                                  {"GEN(A)", "-1.5"},
                                  {"GEN(B)", "0.25"},
                                  {"M_NC(A)", "0.5"},
                                  {"M_NC(B)", "1.25"},
                                  {"AV(Liquid)", "0.3"},
                                  {"AV(Vapor)", "0.7"},
                                  {"AV(Solid)", "0.9"},
                                  {"IN_F(S1).FRAC", "0.2"},
                                  {"IN_F(S2).FRAC", "0.6"},
                                  {"IN_HS(H1).Q", "1.5"},
                                  {"IN_HS(H2).Q", "-4.0"}},
                       .heat = {"H1", "H2"}});
    auto& r = bp->As<EQL_REACTORBASE2>();
    // The Max helpers take an index and a value. Index -1 returns the maximum itself; an index
    // within the set returns 1 if that element equals the value and 0 if not; one beyond the set
    // returns this lowest double. For fractions 0.2 and 0.6, index 1 with 0.6 gives 1 and index 0
    // gives 0. The value is compared as given: 0.3 matches the liquid although the maximum is 0.7.
    const double lowest = -std::numeric_limits<double>::max();
    // It does not matter which component this stands on, because the sums that take it run over
    // empty feed sets and give 0.
    EQL_StringSetIter a(*r.ComponentList());
    const struct {
        const char* name;
        // Several helpers compute the same sum under different numbers. Each is called, since a
        // mistake in one would not show in the others.
        double value, expected;
    } cases[] = {
        // Sums: 0.25 + 0.5, 2 + 3.5, -1.5 + 0.25, 1.5 - 4.
        {"Z_OUT", r.Sigma149320024(), 0.75},
        {"Z_OUT again", r.Sigma149525384(), 0.75},
        {"Z_OUT, third", r.Sigma149522472(), 0.75},
        {"Z_OUT, fourth", r.Sigma149523784(), 0.75},
        {"Z_OUT, fifth", r.Sigma149524584(), 0.75},
        {"MC", r.Sigma149527080(), 5.5},
        {"MC again", r.Sigma149528264(), 5.5},
        {"MC, third", r.Sigma149529448(), 5.5},
        {"GEN", r.Sigma149538760(), -1.25},
        {"heat streams", r.Sigma149559336(), -2.5},
        // An NC list not yet named stands for the model's own components: 0.5 + 1.25.
        {"M_NC", r.Sigma149853608(), 1.75},
        // Empty sets: no NC or CI feed, no solids substream.
        {"NC feeds", r.Sigma149576744(), 0.0},
        {"CI feeds", r.Sigma149856584(), 0.0},
        {"NC outlet", r.Sigma149481832(), 0.0},
        {"NC feed enthalpy", r.Sigma149505192(), 0.0},
        {"CI feed enthalpy", r.Sigma149480352(), 0.0},
        {"CI product mass", r.Sigma149785912(), 0.0},
        {"NC component flow", r.Sigma149507032(a), 0.0},
        {"CI user attribute", r.Sigma149801312(a, a), 0.0},
        // Maxima over the feeds' fractions and over liquid and vapour (not solid).
        {"feeds max", r.Max149538472(-1, 0.0), 0.6},
        {"feeds second is 0.6", r.Max149538472(1, 0.6), 1.0},
        {"feeds first is 0.6", r.Max149538472(0, 0.6), 0.0},
        {"feeds beyond", r.Max149538472(5, 0.6), lowest},
        {"phases max", r.Max149543272(-1, 0.0), 0.7},
        {"phases first is 0.3", r.Max149543272(0, 0.3), 1.0},
    };
    // All helpers have already run while the table was filled, so they saw the same values. The
    // comparison allows a few units in the last place for rounding.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
}

TEST(ReactorBase2, SolidsFeedSumsAtAComponentElementOrInterval) {
    // NC component C1 in feed S2, CI component D1 in feed S1.
    kt::Built b("REACTORBASE2", {"A", "B"});
    b.fs.SetComponents({"C1"}, "NC1");
    b.fs.SetComponents({"D1"}, "CI1");
    b.Connect("IN_F", {"S1", "S2"});
    // The two kinds of solids come in by different feeds, so a sum that went over the wrong feed
    // set would find no flow and give 0.
    b.Run({{"SOLIDSPRESENT", "Yes"},
           {"GLOBALSTREAMCLASS", "MCINCPSD"},
           {"NC_IN_FEED(S2)", "Yes"},
           {"CI_IN_FEED(S1)", "Yes"},
           {"SULFANALCOMPS", "{C1}"},
           {"CAUSR1COMPS", "{D1}"}});
    auto& r = b.As<EQL_REACTORBASE2>();
    // A wrong feed set would make nearly every sum below fail. Stopping here points to the cause
    // instead.
    ASSERT_EQ(r.NCCONS.Contents(), EQL_StrSetValue("S2\""));
    ASSERT_EQ(r.CICONS.Contents(), EQL_StrSetValue("S1\""));
    const Values values = {
        // S2: NC flow 2 with half of it C1 (1 of C1), 10 % moisture (a dry factor of 0.9).
        {"IN_F(S2).FM_NC(1)", "2.0"},
        {"IN_F(S2).ZM_NC(1,C1)", "0.5"},
        {"IN_F(S2).PSD_NC(1,3)", "0.25"},
        {"IN_F(S2).PROXANAL(1,C1,MOISTURE)", "10.0"},
        {"IN_F(S2).PROXANAL(1,C1,FC)", "40.0"},
        {"IN_F(S2).ULTANAL(1,C1,CARBON)", "60.0"},
        {"IN_F(S2).SULFANAL(1,C1,PYRITIC)", "3.0"},
        {"IN_F(S2).GENANAL(1,C1,ELEM2)", "7.0"},
        {"SULFANAL_OUT(C1,ORGANIC)", "1.0"},
        {"SULFANAL_OUT(C1,PYRITIC)", "2.0"},
        {"SULFANAL_OUT(C1,SULFATE)", "0.5"},
        {"OUT_P.SULFANAL(1,C1,ORGANIC)", "0.25"},
        {"OUT_P.SULFANAL(1,C1,PYRITIC)", "0.5"},
        {"OUT_P.SULFANAL(1,C1,SULFATE)", "1.0"},
        // S1: CI flow 4 with half of it D1 (2 of D1), of molecular weight 3 (6 by mass).
        {"IN_F(S1).F_CI(1)", "4.0"},
        {"IN_F(S1).Z_CI(1,D1)", "0.5"},
        {"IN_F(S1).PSD_CI(1,2)", "0.125"},
        {"MWS_CI(D1)", "3.0"},
        {"MWIN_CI(S1)", "2.0"},
        {"IN_F(S1).CAUSR1(1,D1,ELEM3)", "1.0"},
        {"IN_F(S1).CAUSR2(1,D1,ELEM3)", "2.0"},
        {"IN_F(S1).CAUSR3(1,D1,ELEM3)", "3.0"},
        {"IN_F(S1).CAUSR4(1,D1,ELEM3)", "4.0"},
        {"IN_F(S1).CAUSR5(1,D1,ELEM3)", "5.0"},
        {"IN_F(S1).CAUSRA(1,D1,ELEM3)", "6.0"},
        {"IN_F(S1).CAUSRB(1,D1,ELEM3)", "7.0"},
        {"IN_F(S1).CAUSRC(1,D1,ELEM3)", "8.0"},
        {"IN_F(S1).CAUSRD(1,D1,ELEM3)", "9.0"},
        {"IN_F(S1).CAUSRE(1,D1,ELEM3)", "10.0"},
    };
    // The values are written after the run, so the model's assignments cannot overwrite them.
    // "B1." is the block's own prefix in the flowsheet.
    for (const auto& [path, value] : values) b.fs.SetValue("B1." + path, value);
    // The helpers take iterators and read the element they stand on. A set of one name gives an
    // iterator on that name without walking through a list.
    auto on = [](const char* name) { return EQL_StringSetIter(EQL_StrSetValue((std::string(name) + "\"").c_str())); };
    // The same for intervals: the range from k to k holds k alone.
    auto at = [](int k) { return EQL_IntegerSetIter(EQL_IntSetValue(k, k)); };
    EQL_StringSetIter c1 = on("C1"), d1 = on("D1"), fc = on("FC"), carbon = on("CARBON"), pyritic = on("PYRITIC");
    // ASH gets no value in the table above, so its sum must come out as 0 and not pick up the
    // figure given for FC.
    EQL_StringSetIter elem2 = on("ELEM2"), elem3 = on("ELEM3"), ash = on("ASH");
    EQL_IntegerSetIter k2 = at(2), k3 = at(3);
    const struct {
        const char* name;
        // The CI sums use two different molecular weights. The size interval takes the feed's own,
        // MWIN_CI(S1): 4 * 2 * 0.125 = 1. The user attributes take the component's, MWS_CI(D1): 4
        // * 0.5 * 3 = 6 for an attribute of 1. The values 2 and 3 differ so that a mix-up shows.
        double value, expected;
    } cases[] = {
        {"NC component flow", r.Sigma149507032(c1), 1.0},   // 2 * 0.5
        {"NC size interval", r.Sigma149508392(k3), 0.5},    // 2 * 0.25
        {"NC moisture", r.Sigma149509792(c1), 10.0},        // 1 * 10
        {"dry proximate", r.Sigma149512192(c1, fc), 36.0},  // 1 * 40 * 0.9
        {"dry proximate, element not given", r.Sigma149512192(c1, ash), 0.0},
        {"dry ultimate", r.Sigma149515312(c1, carbon), 54.0},  // 1 * 60 * 0.9
        {"dry sulfur", r.Sigma149518432(c1, pyritic), 2.7},    // 1 * 3 * 0.9
        {"wet general", r.Sigma149521112(c1, elem2), 7.0},     // 1 * 7
        {"outlet sulfur forms", r.Sigma149580456(c1), 3.5},    // 1 + 2 + 0.5
        {"product sulfur forms", r.Sigma149852488(c1), 1.75},  // 0.25 + 0.5 + 1
        {"CI component flow", r.Sigma149797832(d1), 2.0},      // 4 * 0.5
        {"CI size interval", r.Sigma149799592(k2), 1.0},       // 4 * 2 * 0.125
        // User attributes: 6 (the mass flow of D1) times the attribute 1 to 10.
        {"CAUSR1", r.Sigma149801312(d1, elem3), 6.0},
        {"CAUSR2", r.Sigma149803592(d1, elem3), 12.0},
        {"CAUSR3", r.Sigma149805872(d1, elem3), 18.0},
        {"CAUSR4", r.Sigma149808152(d1, elem3), 24.0},
        {"CAUSR5", r.Sigma149810472(d1, elem3), 30.0},
        {"CAUSRA", r.Sigma149812752(d1, elem3), 36.0},
        {"CAUSRB", r.Sigma149815032(d1, elem3), 42.0},
        {"CAUSRC", r.Sigma149817312(d1, elem3), 48.0},
        {"CAUSRD", r.Sigma149819552(d1, elem3), 54.0},
        {"CAUSRE", r.Sigma149821832(d1, elem3), 60.0},
    };
    // The tolerance is needed here: products such as 3 * 0.9 are not exact in binary.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
}

// The sums over the CI holdups, the feeds with solids and the reactor's and product's substreams,
// each member at values that give every sum its own value: a factor dropped or an operand changed
// shows.
TEST(ReactorBase2, SolidsSumsOverHoldupsFeedsAndSubstreams) {
    // NC solids in feeds S1 and S2, CI solids in S2 and S3; one substream of each kind.
    kt::Built b("REACTORBASE2", {"A", "B"});
    b.fs.SetComponents({"C1", "C2"}, "NC1");
    b.fs.SetComponents({"D1", "D2"}, "CI1");
    b.Connect("IN_F", {"S1", "S2", "S3"});
    // S2 carries both kinds of solids, while S1 has NC and S3 has CI solids only. A sum over all
    // feeds, or over the other kind's set, would then miss a term or take in a wrong one.
    b.Run({{"SOLIDSPRESENT", "Yes"},
           {"GLOBALSTREAMCLASS", "MCINCPSD"},
           {"NC_IN_FEED(S1)", "Yes"},
           {"NC_IN_FEED(S2)", "Yes"},
           {"CI_IN_FEED(S2)", "Yes"},
           {"CI_IN_FEED(S3)", "Yes"}});
    auto& r = b.As<EQL_REACTORBASE2>();
    ASSERT_EQ(r.NCCONS.Contents(), EQL_StrSetValue("S1\"S2\""));
    ASSERT_EQ(r.CICONS.Contents(), EQL_StrSetValue("S2\"S3\""));
    // The flows and enthalpies differ between the inlet, delayed and product members. The delayed
    // NC enthalpy flow is 3 * -2 * 0.001 = -0.006; with the product's enthalpy -3 taken by mistake
    // it would be -0.009.
    const Values values = {
        {"M_CI(D1)", "1.5"},
        {"M_CI(D2)", "2.25"},
        {"IN_F(S1).FM_NC(1)", "1.0"},
        {"IN_F(S1).HM_NC(1)", "-4.0"},
        {"IN_F(S2).FM_NC(1)", "2.5"},
        {"IN_F(S2).HM_NC(1)", "0.5"},
        {"IN_F(S2).F_CI(1)", "4.0"},
        {"IN_F(S2).H_CI(1)", "-3.0"},
        {"IN_F(S3).F_CI(1)", "0.5"},
        {"IN_F(S3).H_CI(1)", "2.0"},
        {"FM_NCIN(1)", "3.0"},
        {"HM_NCDELAY(1)", "-2.0"},
        {"F_CIIN(1)", "2.0"},
        {"H_CIDELAY(1)", "-4.0"},
        {"MW_CI(1)", "60.0"},
        {"OUT_P.FM_NC(1)", "5.0"},
        {"OUT_P.HM_NC(1)", "-3.0"},
        {"OUT_P.F_CI(1)", "1.5"},
        {"OUT_P.H_CI(1)", "-7.0"},
    };
    for (const auto& [path, value] : values) b.fs.SetValue("B1." + path, value);
    const struct {
        const char* name;
        // The NC sums marked as GJ carry the factor 0.001, the value of MJ_TO_GJ, and the CI sums
        // carry none. The NC feeds show both forms: -4 + 1.25 = -2.75 without the factor and
        // -0.00275 with it.
        double value, expected;
    } cases[] = {
        {"CI holdups", r.Sigma149878824(), 3.75},  // 1.5 + 2.25
        {"CI feed flows", r.Sigma149856584(), 4.5},  // 4 + 0.5
        // The product's substream enthalpies, NC flows and the CI molar weights.
        {"product NC enthalpy", r.Sigma149553096(), -3.0},
        {"product NC enthalpy again", r.Sigma149553928(), -3.0},
        {"product CI enthalpy", r.Sigma149553320(), -7.0},
        {"product CI enthalpy again", r.Sigma149554152(), -7.0},
        {"product NC flow", r.Sigma149868872(), 5.0},
        {"product NC flow again", r.Sigma149869736(), 5.0},
        {"product NC flow, third", r.Sigma149870600(), 5.0},
        {"CI molar weight", r.Sigma149786832(), 60.0},
        {"CI molar weight again", r.Sigma149788792(), 60.0},
        {"CI molar weight, third", r.Sigma149790672(), 60.0},
        // Enthalpy flows; NC ones by mass in MJ, in GJ.
        {"delayed NC", r.Sigma149483472(), -0.006},  // 3 * -2 * 0.001
        {"delayed CI", r.Sigma149483912(), -8.0},    // 2 * -4
        {"product NC", r.Sigma149481832(), -0.015},  // 5 * -3 * 0.001
        {"product NC again", r.Sigma149484272(), -0.015},
        {"product NC, third", r.Sigma149490112(), -0.015},
        {"product NC, fourth", r.Sigma149495432(), -0.015},
        {"product CI", r.Sigma149482432(), -10.5},  // 1.5 * -7
        {"product CI again", r.Sigma149484872(), -10.5},
        {"product CI, third", r.Sigma149490712(), -10.5},
        {"product CI, fourth", r.Sigma149496032(), -10.5},
        {"NC feeds", r.Sigma149505192(), -2.75},  // 1 * -4 + 2.5 * 0.5
        {"NC feeds in GJ", r.Sigma149478792(), -0.00275},
        {"NC feeds in GJ again", r.Sigma149487072(), -0.00275},
        {"NC feeds in GJ, third", r.Sigma149492392(), -0.00275},
        {"CI feeds", r.Sigma149480352(), -11.0},  // 4 * -3 + 0.5 * 2
        {"CI feeds again", r.Sigma149488632(), -11.0},
        {"CI feeds, third", r.Sigma149493952(), -11.0},
        {"CI feeds, fourth", r.Sigma149796032(), -11.0},
        // The product's CI mass flow: 1.5 kmol/hr of molar weight 60.
        {"product CI mass", r.Sigma149785912(), 90.0},
        {"product CI mass again", r.Sigma149787872(), 90.0},
        {"product CI mass, third", r.Sigma149789752(), 90.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
}

// Assigns a text directly to a member, without a flowsheet path, so that a test can change an
// array element between two calls of a helper.
void Set(EQL_VarParamProp& p, const char* text) {
    EQL_Value v(text, 0u);
    p.Assign(&v);
}

// The unions collect the names held by NCARRAY and CIARRAY, one element for each feed. Equal names
// count once, and the empty name of an unmarked feed counts as an element like any other.
TEST(ReactorBase2, UnionsNameTheFeedsWithSolids) {
    auto bp = Reactor({.values = {}, .feeds = {"S1", "S2", "S3"}});
    auto& r = bp->As<EQL_REACTORBASE2>();
    // No feed named: the unions hold the empty name only (the assignments take it out).
    EXPECT_EQ(r.UnionFn172550944().SetSize(), 1);
    const struct {
        const char* s1;
        const char* s2;
        const char* s3;
        // With "S1", "" and "S3" the union has three elements, the empty name among them. Three
        // times "S1" leaves one, and so do three empty names.
        int size;
    } cases[] = {{"S1", "", "S3", 3}, {"S1", "S1", "S1", 1}, {"", "", "", 1}};
    for (const auto& c : cases) {
        // All three elements are set in each round, because the model is shared and would
        // otherwise keep the names of the round before.
        Set(r.NCARRAY("S1"), c.s1);
        Set(r.NCARRAY("S2"), c.s2);
        Set(r.NCARRAY("S3"), c.s3);
        // The union has to be asked for again in each round, after the assignments, so that it is
        // built from the names just set.
        const EQL_SetValue& u = r.UnionFn172550944();
        EXPECT_EQ(u.SetSize(), c.size) << c.s1 << c.s2 << c.s3;
        // The operator tests whether the set contains the name. In the last row this checks that
        // the empty name itself is an element.
        EXPECT_TRUE(u >= c.s1) << c.s1;
    }
    // After the last round NCARRAY holds empty names only, so an S2 in the second union can come
    // from CIARRAY alone. This tells the two helpers apart.
    Set(r.CIARRAY("S2"), "S2");
    EXPECT_TRUE(r.UnionFn172551384() >= "S2");
}

}  // namespace reactorbase2_test
