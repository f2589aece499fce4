// The assignment pass of the tank reactor with solids: the defaults of the flowsheet globals, the
// internal index sets (the 18 conditional property sub-models and the four interval sets),
// initialised once before the statements and once after them, then the options, start values,
// bounds and specifications, the feeds with solids, the electrolyte chemistry, the heat-transfer
// option, the stream class, and, when solids are present, the solids substreams of the ports and
// the specifications of the solids holdups.
//
// Every statement carries its number, written once at the statement.
#include <string>

#include "frame/model/assignment_helpers.h"
#include "models/common/chemistry.h"
#include "models/common/set_loops.h"
#include "models/common/yes_no.h"
#include "models/reactor/parts/tank_reactor.h"
#include "models/reactor/reactorbase2.h"
#include "models/reactor/reactorbase2_options.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::TemperatureRange;
using kestrel::YesNo;
using kestrel::common::EachPair;
using kestrel::common::Without;
using kestrel::reactor::Idealisation;

namespace {

using Reactor = EQL_REACTORBASE2;

using kestrel::Phases;
// The options that decide which property sub-models exist, read as they stand when a statement runs.
using Selection = kestrel::reactor::TankOptions;

// Which true-component answer a sub-model needs.
enum class Needs { Any, Apparent, True };

// A conditional property sub-model: its set holds 1 when the phases are `phases`, the true-component
// answer is the one it needs and, for the inlet sub-models, the reactor is a plug flow with two or
// more feeds.
struct ConditionalSet {
    EQL_INTEGERSET Reactor::*set;
    Phases phases;
    Needs needs;
    bool inlet;
    int statement;

    bool Selected(const Selection& now) const {
        if (now.phases != phases) return false;
        if (needs == Needs::Apparent && now.trueComponents != YesNo::No) return false;
        if (needs == Needs::True && now.trueComponents != YesNo::Yes) return false;
        return !inlet || (now.idealisation == Idealisation::PFR && now.feeds >= 2);
    }
};
constexpr ConditionalSet kConditionalSets[] = {
    {&Reactor::EQL_PSOLI_SET1, Phases::SolidOnly, Needs::Any, true, 41},
    {&Reactor::EQL_PVAPI_SET1, Phases::VaporOnly, Needs::Any, true, 42},
    {&Reactor::EQL_PLIQI_SET1, Phases::LiquidOnly, Needs::Apparent, true, 43},
    {&Reactor::EQL_PELIQI_SET1, Phases::LiquidOnly, Needs::True, true, 44},
    {&Reactor::EQL_PLIQWI_SET1, Phases::LiquidFreeWater, Needs::Any, true, 45},
    {&Reactor::EQL_PFLASH2I_SET1, Phases::VaporLiquid, Needs::Apparent, true, 46},
    {&Reactor::EQL_PEFLASH2I_SET1, Phases::VaporLiquid, Needs::True, true, 47},
    {&Reactor::EQL_PFLASH3I_SET1, Phases::VaporLiquidLiquid, Needs::Any, true, 48},
    {&Reactor::EQL_PFLASH2WI_SET1, Phases::VaporLiquidFreeWater, Needs::Any, true, 49},
    {&Reactor::EQL_PSOL_SET1, Phases::SolidOnly, Needs::Any, false, 50},
    {&Reactor::EQL_PVAP_SET1, Phases::VaporOnly, Needs::Any, false, 51},
    {&Reactor::EQL_PLIQ_SET1, Phases::LiquidOnly, Needs::Apparent, false, 52},
    {&Reactor::EQL_PELIQ_SET1, Phases::LiquidOnly, Needs::True, false, 53},
    {&Reactor::EQL_PLIQW_SET1, Phases::LiquidFreeWater, Needs::Any, false, 54},
    {&Reactor::EQL_PFLASH2_SET1, Phases::VaporLiquid, Needs::Apparent, false, 55},
    {&Reactor::EQL_PEFLASH2_SET1, Phases::VaporLiquid, Needs::True, false, 56},
    {&Reactor::EQL_PFLASH3_SET1, Phases::VaporLiquidLiquid, Needs::Any, false, 57},
    {&Reactor::EQL_PFLASH2W_SET1, Phases::VaporLiquidFreeWater, Needs::Any, false, 58},
};

void InitialiseIndexSets(const Assignments& assign, Reactor& r, int pass) {
    const Selection now = Selection::Of(r);
    for (const auto& c : kConditionalSets)
        kestrel::InitialiseIndexSet(assign, r, r.*c.set, EQL_IntSetValue(1, c.Selected(now) ? 1 : 0), c.statement, pass);
    const int nc = kestrel::CountWithin(*r.NINTERVALSNC, "the number of size intervals of NC solids");
    const int ci = kestrel::CountWithin(*r.NINTERVALSCI, "the number of size intervals of CI solids");
    kestrel::InitialiseIndexSet(assign, r, r.EQL_PSD_NCOUT_SET1, EQL_IntSetValue(1, nc), 59, pass);
    kestrel::InitialiseIndexSet(assign, r, r.EQL_PSD_CIOUT_SET1, EQL_IntSetValue(1, ci), 60, pass);
    kestrel::InitialiseIndexSet(assign, r, r.EQL_WM_NC_SET1, EQL_IntSetValue(1, nc), 61, pass);
    kestrel::InitialiseIndexSet(assign, r, r.EQL_WM_CI_SET1, EQL_IntSetValue(1, ci), 62, pass);
}

// Runs `f` on each k of 1..count that `set` holds (its last initialisation may have left it short).
template <class F>
void EachInterval(EQL_INTEGERSET& set, int count, F&& f) {
    for (int k : Integers(EQL_IntSetValue(1, count)))
        if (In(k, set.Contents())) f(k);
}

// ---- statements 1 to 40 ----

// ---- statements 63 to 73 ----

void Options(const Assignments& assign, Reactor& r) {
    assign(r.TIMESCALER, (*r.GLOBALTIMESCALER).Real(), 63);
    assign(r.BLOCKVERSION, "13.2", 64);
    assign(r.MJ_TO_GJ, 0.001, 65);
    assign(r.VSTYPE, "Vertical", 66);
    assign(r.HTYPE, "Elliptical", 67);
    assign(r.HEATOPT, "Constant duty", 68);
    assign(r.LMTDSPEC, "Countercurrent", 69);
    assign(r.PFLAG, false, 70);
    assign(r.UOM, 1, 71);
    assign(r.DEL_VL.VALUE(), -0.001, 72);
    assign(r.DEL_VU.VALUE(), -0.001, 73);
}

// ---- statements 74 to 116 ----

void StartValuesAndBounds(const Assignments& assign, Reactor& r) {
    EQL_STRINGSET& components = *r.ComponentList();
    // Start compositions: every component alike. An empty list assigns nothing.
    const auto even = [&](EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& z, int statement) {
        kestrel::EqualFractions(assign, z, components, statement);
    };
    const struct {
        EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& array;
        int statement;
    } starts[] = {{r.ZTANK, 74}, {r.X, 75},   {r.X1, 76},   {r.X2, 77},   {r.Y, 78},
                  {r.YIN, 79},   {r.XIN, 80}, {r.X1IN, 81}, {r.X2IN, 82}, {r.ZDELAY, 83}};
    for (const auto& start : starts) even(start.array, start.statement);
    for (const char* s : Each(*r.STRAVAIL)) assign(r.AV(s), 1.0, 84);
    TemperatureRange(assign, r, r.TIN, {.upper = 85, .lower = 86});
    even(r.Z_OUT, 87);
    even(r.ZOUT, 88);
    assign(r.AV_OUT, 1.0, 89);
    assign(r.FL_OVERFLOW, 0.0, 90);
    assign(r.FS_OVERFLOW, 0.0, 91);
    assign(r.FV_OVERFLOW, 0.0, 92);
    TemperatureRange(assign, r, r.T, {.upper = 93, .lower = 94});
    assign(r.E.SPEC(), Initial, 95);
    for (const char* i : Each(components)) assign(r.MC(i).SPEC(), Initial, 96);
    assign(r.QHT.LOWER(), -10000000000.0, 97);
    assign(r.QHT.UPPER(), 10000000000.0, 98);
    assign(r.VSLURRY, 0.0, 99);
    assign(r.VSLURRY, r.VL.Real(), 100);
    // The medium's data are given, whatever the heat-transfer law.
    assign(r.T_MED.SPEC(), Fixed, 101);
    TemperatureRange(assign, r, r.T_MED, {.upper = 102, .lower = 103});
    assign(r.UA.SPEC(), Fixed, 104);
    assign(r.TMED_IN.SPEC(), Fixed, 105);
    TemperatureRange(assign, r, r.TMED_IN, {.upper = 106, .lower = 107});
    TemperatureRange(assign, r, r.TMED_OUT, {.upper = 108, .lower = 109});
    TemperatureRange(assign, r, r.TNORM, {.upper = 110, .lower = 111});
    assign(r.HEATCP.SPEC(), Fixed, 112);
    assign(r.FL_MED.SPEC(), Fixed, 113);
    assign(r.MASS_MED.SPEC(), Fixed, 114);
    assign(r.LAMBDA_HEAT.SPEC(), Fixed, 115);
    assign(r.VCUM.SPEC(), Initial, 116);
}

// ---- statements 117 to 120 ----

void PressureSpecification(const Assignments& assign, Reactor& r) {
    const Selection now = Selection::Of(r);
    switch (now.idealisation) {
        case Idealisation::Instantaneous: assign(r.P.SPEC(), Fixed, 117); break;
        case Idealisation::CSTR:
            // A vessel without a vapour space does not set its pressure.
            if (now.phases == Phases::SolidOnly || now.phases == Phases::LiquidOnly || now.phases == Phases::LiquidFreeWater)
                assign(r.P.SPEC(), Fixed, 118);
            if (r.PDRIVEN.Logical()) assign(r.P_DROPR.SPEC(), Fixed, 119);
            break;
        case Idealisation::PFR: assign(r.P_DROPR.SPEC(), Fixed, 120); break;
        case Idealisation::Other: break;  // no idealisation: nothing specified
    }
}

// ---- statements 121 to 131 ----

void FeedsAndSolids(const Assignments& assign, Reactor& r) {
    const int connected = Size(r.IN_F.ConnectionSet().Contents());
    assign(r.NS, connected, 121);
    // A value given in the statement's place is a number of feeds, and the number connected: one
    // feed's density stands for the inlet sub-model, which two or more plug-flow feeds need.
    kestrel::IntegerWithin(r.NS, 0, kestrel::kNoUpperBound, "the number of feeds, 0 for none");
    kestrel::IntegerEquals(r.NS, connected,
                           "the number of feeds connected to IN_F, which decides between one feed's density and the inlet sub-model");
    assign(r.VSOLID, 0.0, 122);
    assign(r.SOLIDSPRESENT.VALUE(), "No", 123);
    assign(r.SUM_NC, 0.0, 124);
    assign(r.SUM_CI, 0.0, 125);
    for (const char* f : Each(r.IN_F)) assign(r.NC_IN_FEED(f), "No", 126);
    for (const char* f : Each(r.IN_F)) assign(r.CI_IN_FEED(f), "No", 127);
    for (const char* f : Each(r.IN_F)) {
        if (kestrel::ChooseYesNo(r.NC_IN_FEED(f)) == YesNo::Yes) assign(r.NCARRAY(f), f, 128);
        if (kestrel::ChooseYesNo(r.CI_IN_FEED(f)) == YesNo::Yes) assign(r.CIARRAY(f), f, 129);
    }
    // A feed without solids gives the empty name, which names no feed.
    EQL_SetValue& nc = r.UnionFn172550944();
    nc -= "";
    assign(r.NCCONS, nc, 130);
    EQL_SetValue& ci = r.UnionFn172551384();
    ci -= "";
    assign(r.CICONS, ci, 131);
}

// ---- statements 132 to 146 ----

void Electrolytes(const Assignments& assign, Reactor& r) {
    EQL_COMPONENTLISTNAME& comps = *r.ComponentList();
    EQL_ComponentListOptionArray options(comps);
    for (const char* i : Each(comps)) assign(r.GEN(i), 0.0, 132);
    assign(r.GLOBALCHEM, options("CHEMISTRY").v(), 133);
    for (const char* i : Each(comps)) assign(r.MCP(i).SPEC(), Initial, 134);
    assign(r.SIMAPP, options("TRUE-COMP").v(), 135);
    assign(r.TRUECOMPS, "No", 136);
    for (const char* g : Each(r.GLOBALCHEM)) assign(r.CHEMID, (std::string("Chemistry.") + g).c_str(), 137);
    assign(r.CHEMISTRYNAME, r.CHEMID.String(), 138);
    for (const char* s : Each(r.SIMAPP)) assign(r.SSIMAPP, s, 139);
    const Phases phases = Selection::Of(r).phases;
    if (kestrel::NamesTrueComponentChemistry(r.SSIMAPP, r.GLOBALCHEM) && (phases == Phases::LiquidOnly || phases == Phases::VaporLiquid)) {
        // The component holdups and the energy follow from the chemistry and the temperature.
        assign(r.TRUECOMPS, "Yes", 140);
        for (const char* i : Each(comps)) assign(r.MC(i).SPEC(), Free, 141);
        assign(r.E.SPEC(), Free, 142);
        if (Selection::Of(r).idealisation == Idealisation::CSTR) assign(r.T.SPEC(), Initial, 143);
    } else {
        assign(r.TRUECOMPS, "No", 144);
        assign(r.T.SPEC(), Free, 145);
        assign(r.E.SPEC(), Initial, 146);
    }
}

// ---- statements 147 to 156 ----

// The electrolyte flashes get the phases and the chemistry; the inlet ones also take their feed as
// apparent components.
void ElectrolyteFlashes(const Assignments& assign, Reactor& r) {
    const Selection now = Selection::Of(r);
    const struct {
        EQL_ARRAY_I<EQL_PROPS_EFLASH, EQL_PROPS_EFLASH>& flashes;
        const ConditionalSet& set;
        int phases;
        int chemistry;
        int apparent;  // 0: none
    } pushes[] = {
        {.flashes = r.PELIQI, .set = kConditionalSets[3], .phases = 147, .chemistry = 148, .apparent = 149},
        {.flashes = r.PEFLASH2I, .set = kConditionalSets[6], .phases = 150, .chemistry = 151, .apparent = 152},
        {.flashes = r.PELIQ, .set = kConditionalSets[12], .phases = 153, .chemistry = 154, .apparent = 0},
        {.flashes = r.PEFLASH2, .set = kConditionalSets[15], .phases = 155, .chemistry = 156, .apparent = 0},
    };
    for (const auto& p : pushes) {
        if (!p.set.Selected(now) || !In(1, (r.*p.set.set).Contents())) continue;
        EQL_PROPS_EFLASH& flash = p.flashes(1);
        assign(flash.VALIDPHASES, r.VALIDPHASES.String(), p.phases);
        assign(flash.CHEMISTRY, r.CHEMISTRYNAME.String(), p.chemistry);
        if (p.apparent != 0) assign(flash.APPARENTIN, "Yes", p.apparent);
    }
}

// ---- statements 160 to 168 ----

void StreamClass(const Assignments& assign, Reactor& r) {
    assign(r.STREAMCLASS, (*r.GLOBALSTREAMCLASS).String(), 160);
    assign(r.STREAMCLASS.VALID(), (*r.STREAMCLASSSET).Contents(), 161);
    assign(r.PSDCI, 0, 162);
    assign(r.PSDNC, 0, 163);
    assign(r.RHOM_NC, 1, 164);
    assign(r.VCI, 0.0, 165);
    assign(r.VNC, 0.0, 166);
    EachInterval(r.EQL_WM_NC_SET1, (*r.NINTERVALSNC).Integer(), [&](int k) { assign(r.WM_NC(k).LOWER(), -1, 167); });
    EachInterval(r.EQL_WM_CI_SET1, (*r.NINTERVALSCI).Integer(), [&](int k) { assign(r.WM_CI(k).LOWER(), -1, 168); });
}

// ---- statements 169 to 188 ----

void Substreams(const Assignments& assign, Reactor& r) {
    using kestrel::reactor::StreamClass;
    const kestrel::reactor::StreamSolids solids = kestrel::reactor::SolidsOf(kestrel::reactor::ChooseStreamClass(r.STREAMCLASS));
    if (solids.nc) {
        assign(r.NCSOLIDS, "NC1", 169);
        if (Size((r.NCSOLIDS).Contents()) > 0) assign(r.NCSOLID, EQL_IntSetValue("1\""), 170);
    }
    if (solids.ci) {
        assign(r.CISOLIDS, "CI1", 171);
        if (Size((r.CISOLIDS).Contents()) > 0) assign(r.CISOLID, EQL_IntSetValue("1\""), 172);
    }
    switch (solids.streamClass) {
        case StreamClass::MCINCPSD:
            assign(r.PSDCI, 1, 173);
            assign(r.PSDNC, 1, 174);
            break;
        case StreamClass::MIXCIPSD: assign(r.PSDCI, 1, 175); break;
        case StreamClass::MIXNCPSD: assign(r.PSDNC, 1, 176); break;
        case StreamClass::MIXCINC:
        case StreamClass::MIXNC:
        case StreamClass::MIXCISLD:
        case StreamClass::Other: break;  // no size distribution
    }
}

// What a solids list stands for, for a port's list to stand for the same: the flowsheet's list it
// names, or follows while it names none (the stream class names only the kinds it has), by that
// name; or the set of components it was given. The text of a list that follows is no name but its
// first component.
ZQValue ListOf(EQL_COMPONENTLISTNAME& list) {
    const ZQValue& contents = list.Contents();  // brings the name it follows up to date
    if (!list.IsDefaultAssignment() && list.v().ValueType() != ZQValue::VT_String) return contents;
    return ZQValue(list.ListName());
}

// The feeds and the product carry the reactor's solids configuration.
void PortSolids(const Assignments& assign, Reactor& r) {
    for (const char* f : Each(r.NCCONS)) {
        EQL_APPORT& feed = r.IN_F(f);
        assign(feed.NCCOMPONENTLIST, ListOf(r.NCSOLIDS), 177);
        assign(feed.NCSUBSTREAMS, r.NCSOLID.Contents(), 178);
        assign(feed.NCPSDFLAG, r.PSDNC.Integer(), 179);
    }
    for (const char* f : Each(r.CICONS)) {
        EQL_APPORT& feed = r.IN_F(f);
        assign(feed.CICOMPONENTLIST, ListOf(r.CISOLIDS), 180);
        assign(feed.CISUBSTREAMS, r.CISOLID.Contents(), 181);
        assign(feed.CIPSDFLAG, r.PSDCI.Integer(), 182);
    }
    assign(r.OUT_P.NCCOMPONENTLIST, ListOf(r.NCSOLIDS), 183);
    assign(r.OUT_P.NCSUBSTREAMS, r.NCSOLID.Contents(), 184);
    assign(r.OUT_P.CICOMPONENTLIST, ListOf(r.CISOLIDS), 185);
    assign(r.OUT_P.CISUBSTREAMS, r.CISOLID.Contents(), 186);
    assign(r.OUT_P.NCPSDFLAG, r.PSDNC.Integer(), 187);
    assign(r.OUT_P.CIPSDFLAG, r.PSDCI.Integer(), 188);
}

// ---- statements 189 to 212 ----

// The product's analyses of the NC components whose attributes the block gives are specified.
void FixedProductAnalyses(const Assignments& assign, Reactor& r, int prox, int ult, int sulf) {
    for (const char* c : Each(*r.PROXANALCOMPS)) {
        if (!In(c, r.BLKNCATTR.Contents())) continue;
        for (const char* a : Each(*r.PROXANALATTS)) assign(r.OUT_P.PROXANAL(1, c, a).SPEC(), Fixed, prox);
        for (const char* a : Each(*r.ULTANALATTS)) assign(r.OUT_P.ULTANAL(1, c, a).SPEC(), Fixed, ult);
        for (const char* a : Each(*r.SULFANALATTS)) assign(r.OUT_P.SULFANAL(1, c, a).SPEC(), Fixed, sulf);
    }
}

// Each substream's block runs only when its set holds an element. (The host's empty set value is a
// string set, which an empty integer set does not equal: the elements are counted.)
void NcSolids(const Assignments& assign, Reactor& r) {
    if (Size(r.NCSOLID.Contents()) == 0) return;
    switch (Selection::Of(r).idealisation) {
        case Idealisation::Instantaneous:
        case Idealisation::PFR: FixedProductAnalyses(assign, r, 189, 190, 191); break;
        case Idealisation::CSTR: {
            for (const char* c : Each(r.NCSOLIDS)) assign(r.M_NC(c).SPEC(), Initial, 192);
            EachInterval(r.EQL_WM_NC_SET1, (*r.NINTERVALSNC).Integer(), [&](int k) { assign(r.WM_NC(k).SPEC(), Initial, 193); });
            // Ash is what remains of the proximate analysis, sulfur of the ultimate one.
            EachPair((*r.PROXANALCOMPS).Contents(), Without(*r.PROXANALATTS, "ASH"),
                     [&](const char* c, const char* a) { assign(r.MPROX(c, a).SPEC(), Initial, 194); });
            EachPair((*r.ULTANALCOMPS).Contents(), Without(*r.ULTANALATTS, "SULFUR"),
                     [&](const char* c, const char* a) { assign(r.MULT(c, a).SPEC(), Initial, 195); });
            EachPair((*r.SULFANALCOMPS).Contents(), (*r.SULFANALATTS).Contents(),
                     [&](const char* c, const char* a) { assign(r.MSULF(c, a).SPEC(), Initial, 196); });
            EachPair((*r.GENANALCOMPS).Contents(), (*r.GENANALATTS).Contents(),
                     [&](const char* c, const char* a) { assign(r.MGEN(c, a).SPEC(), Initial, 197); });
            FixedProductAnalyses(assign, r, 198, 199, 200);
            break;
        }
        case Idealisation::Other: break;
    }
}

void CiSolids(const Assignments& assign, Reactor& r) {
    if (Size(r.CISOLID.Contents()) == 0 || Selection::Of(r).idealisation != Idealisation::CSTR) return;
    for (const char* c : Each(r.CISOLIDS)) assign(r.M_CI(c).SPEC(), Initial, 201);
    EachInterval(r.EQL_WM_CI_SET1, (*r.NINTERVALSCI).Integer(), [&](int k) { assign(r.WM_CI(k).SPEC(), Initial, 202); });
    const struct {
        EQL_ARRAY_SS<EQL_HOLDUP_MASS, EQL_HOLDUP_MASS>& holdup;
        EQL_Global<EQL_STRINGSET>& components;
        int statement;
    } attributes[] = {
        {r.MCAUSR1, r.CAUSR1COMPS, 203}, {r.MCAUSR2, r.CAUSR2COMPS, 204}, {r.MCAUSR3, r.CAUSR3COMPS, 205}, {r.MCAUSR4, r.CAUSR4COMPS, 206},
        {r.MCAUSR5, r.CAUSR5COMPS, 207}, {r.MCAUSRA, r.CAUSRACOMPS, 208}, {r.MCAUSRB, r.CAUSRBCOMPS, 209}, {r.MCAUSRC, r.CAUSRCCOMPS, 210},
        {r.MCAUSRD, r.CAUSRDCOMPS, 211}, {r.MCAUSRE, r.CAUSRECOMPS, 212},
    };
    for (const auto& u : attributes)
        EachPair((*u.components).Contents(), (*r.CAUSRATTS).Contents(),
                 [&](const char* c, const char* a) { assign(u.holdup(c, a).SPEC(), Initial, u.statement); });
}

}  // namespace

int EQL_REACTORBASE2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_INLETMIXERFWD::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The index sets first from the options as they stand on entry, and again from the options as
    // the statements leave them ("NS", "TRUECOMPS").
    InitialiseIndexSets(assign, *this, 0);
    Options(assign, *this);
    StartValuesAndBounds(assign, *this);
    PressureSpecification(assign, *this);
    FeedsAndSolids(assign, *this);
    Electrolytes(assign, *this);
    kestrel::reactor::HeatOptionSpecs(assign, kestrel::reactor::HeatOption::Of(*this),
                                      {.dutyFree = 157, .dutyFixed = 158, .mediumOutletInitial = 159});
    StreamClass(assign, *this);
    if (kestrel::ChooseYesNo(SOLIDSPRESENT) == YesNo::Yes) {
        Substreams(assign, *this);
        PortSolids(assign, *this);
        NcSolids(assign, *this);
        CiSolids(assign, *this);
    }
    InitialiseIndexSets(assign, *this, 1);
    // The electrolyte flashes exist only once the sets hold them: the first initialisation follows
    // "NS" and "TRUECOMPS" as they stood before the statements made them.
    ElectrolyteFlashes(assign, *this);
    return status;
}
