// The multi-stream exchanger's stream: its assignments. The equations are in
// zondrixstream_equations.cpp.
#include "models/exchanger/zondrixstream.h"

#include <cstdlib>

#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/polymer_switch.h"
#include "models/common/stream_copies.h"
#include "models/exchanger/ondrixside_options.h"
#include "models/exchanger/parts/exchanger_assignments.h"

using kestrel::Assignments;
using kestrel::common::SwitchOnPolymer;
using kestrel::exchanger::PropertyModel;
using kestrel::exchanger::SideOptions;
using namespace kestrel::expr;

namespace {

using Stream = EQL_ZONDRIXSTREAM;

// The existence sets of the inlet property models, {1} or {}: the model of the stream's kind when the
// drop is calculated and the stream evaluates its inlet itself (the side's inlet-model rule).
void InitialiseIndexSets(const Assignments& assign, Stream& m, int pass) {
    kestrel::exchanger::InletModelSets(
        assign, m, pass,
        {.PSOL = 11, .PVAP = 12, .PLIQ = 13, .PELIQ = 14, .PLIQW = 15, .PFLASH2 = 16, .PEFLASH2 = 17, .PFLASH2W = 18, .PFLASH3 = 19});
}

// The zone range from the smaller to the larger end; the parameter defaults, the fixed coefficient,
// ratios and specified drop, temperature bounds from the flowsheet's limits and compositions that
// start from an even split.
void Defaults(const Assignments& assign, Stream& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    auto bounds = [&](EQL_REALVARIABLE& t, int upper, int lower) {
        kestrel::TemperatureRange(assign, m, t, {.upper = upper, .lower = lower});
    };
    auto even = [&](auto& x, int statement) { kestrel::EqualFractions(assign, x, comps, statement); };
    assign(m.BLOCKVERSION, "13.2", 20);
    assign(m.N0, 1, 21);
    assign(m.NZ, 1, 22);
    const auto ends = kestrel::exchanger::ZoneEnds::Of(m);
    if (ends.feed > ends.product)
        assign(m.ZONES, EQL_IntSetValue(ends.product, ends.feed), 24);
    else
        assign(m.ZONES, EQL_IntSetValue(ends.feed, ends.product), 23);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 25);
    assign(m.PRESOPT, "Fixed", 26);
    assign(m.VALIDPHASES, "Vapor-Liquid", 27);
    assign(m.DECANT, false, 28);
    assign(m.C0.SPEC(), EQL_SpecType_Fixed, 29);
    assign(m.C0, 1e-10, 30);
    for (int i : Each(m.ZONES)) assign(m.DP_RATIO(i).SPEC(), EQL_SpecType_Fixed, 31);
    assign(m.PDROPR, 0.0, 32);
    assign(m.PDROPR.SPEC(), EQL_SpecType_Fixed, 33);
    bounds(m.TIN, 34, 35);
    even(m.X_IN, 36);
    even(m.X1_IN, 37);
    even(m.X2_IN, 38);
    even(m.Y_IN, 39);
    even(m.Z_IN, 40);
    kestrel::common::StreamCopyDefaults(assign, m,
                                        {.IN_F = {.T = {.upper = 41, .lower = 42}, .Z = 43, .AV = 44},
                                         .IN_F_REV = {.T = {.upper = 45, .lower = 46}, .Z = 47, .AV = 48},
                                         .OUT_P = {.T = {.upper = 49, .lower = 50}, .Z = 51, .AV = 52},
                                         .OUT_P_REV = {.T = {.upper = 53, .lower = 54}, .Z = 55, .AV = 56},
                                         .OUT_WD = {.T = {.upper = 57, .lower = 58}, .Z = 59, .AV = 60}});
    for (const char* c : Each(comps)) assign(m.GEN(c), 0.0, 61);
}

// The chemistry of the component list.
void Chemistry(const Assignments& assign, Stream& m) {
    kestrel::exchanger::SideChemistry(assign, m,
                                      {.GLOBALCHEM = 62,
                                       .SIMAPP = 63,
                                       .CHEMID = 65,
                                       .CHEMISTRYNAME = 66,
                                       .SSIMAPP = 67,
                                       .trueComponents = 68,
                                       .apparentComponents = 69,
                                       .startApparent = 64});
}

// Every zone works over the stream's components and phases as a zone of the multi-stream exchanger,
// its pressure change given by the stream's split.
void Zones(const Assignments& assign, Stream& m) {
    const ZQValue list(m.ComponentList()->ListName());
    for (int i : Each(m.ZONES)) assign(*m.ZONE(i).ComponentList(), list, 70);
    for (int i : Each(m.ZONES)) assign(m.ZONE(i).VALIDPHASES, m.VALIDPHASES.String(), 71);
    for (int i : Each(m.ZONES)) assign(m.ZONE(i).PRESOPT, "Fixed", 72);
    for (int i : Each(m.ZONES)) assign(m.ZONE(i).MAINMODEL, "ZOndrix", 73);
}

// The phases and chemistry of the electrolyte inlet model that exists.
void ElectrolyteModels(const Assignments& assign, Stream& m) {
    const SideOptions o = SideOptions::Of(m);
    kestrel::WithElement1(m.PELIQ_IN, m.EQL_PELIQ_IN_SET1, o.Inlet(PropertyModel::ElectrolyteLiquid) == 1, [&](EQL_PROPS_EFLASH& p) {
        kestrel::exchanger::ElectrolyteModel(assign, m, p, {.VALIDPHASES = 74, .CHEMID = 75});
    });
    kestrel::WithElement1(m.PEFLASH2_IN, m.EQL_PEFLASH2_IN_SET1, o.Inlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& p) {
        kestrel::exchanger::ElectrolyteModel(assign, m, p, {.VALIDPHASES = 76, .CHEMID = 77});
    });
}

// The product end draws the free water; "INDEX" is "ZONES" without its lowest element, the zones
// that follow another.
void DecantAndIndex(const Assignments& assign, Stream& m) {
    if (m.DECANT.Logical()) assign(m.ZONE(m.NZ.Integer()).DECANT, true, 78);
    ZQValue index(m.ZONES.Contents());
    if (m.N0.Integer() > m.NZ.Integer()) {
        index -= m.NZ.Integer();
        assign(m.INDEX, index, 80);
    } else {
        index -= m.N0.Integer();
        assign(m.INDEX, index, 79);
    }
}

// Polymer attributes: off unless given, over the component list's segments.
void PolymerOptions(const Assignments& assign, Stream& m) {
    assign(m.POLYMERPROP, false, 81);
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.SEGMENTS, options("SEGMENTS").v(), 82);
}

// With polymer attributes, the inlet model that exists, unless an electrolyte one (which takes
// none), and every zone get the switch.
void PolymerModels(const Assignments& assign, Stream& m) {
    if (!m.POLYMERPROP.Logical()) return;
    const SideOptions o = SideOptions::Of(m);
    if (o.Inlet(PropertyModel::Vapour) == 1)
        kestrel::WithElement1(m.PVAP_IN, m.EQL_PVAP_IN_SET1,
                              [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 83, .SEGMENTS = 84}); });
    else if (o.Inlet(PropertyModel::Liquid) == 1)
        kestrel::WithElement1(m.PLIQ_IN, m.EQL_PLIQ_IN_SET1,
                              [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 85, .SEGMENTS = 86}); });
    else if (o.Inlet(PropertyModel::FreeWaterLiquid) == 1)
        kestrel::WithElement1(m.PLIQW_IN, m.EQL_PLIQW_IN_SET1,
                              [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 87, .SEGMENTS = 88}); });
    else if (o.Inlet(PropertyModel::Flash) == 1)
        kestrel::WithElement1(m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1,
                              [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 89, .SEGMENTS = 90}); });
    else if (o.Inlet(PropertyModel::FreeWaterFlash) == 1)
        kestrel::WithElement1(m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1,
                              [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 91, .SEGMENTS = 92}); });
    else if (o.Inlet(PropertyModel::ThreePhaseFlash) == 1)
        kestrel::WithElement1(m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1,
                              [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 93, .SEGMENTS = 94}); });
    for (int i : Each(m.ZONES)) assign(m.ZONE(i).POLYMERPROP, true, 95);
    for (int i : Each(m.ZONES)) assign(m.ZONE(i).SEGMENTS, m.SEGMENTS.Contents(), 96);
}

}  // namespace

kestrel::exchanger::ZoneEnds kestrel::exchanger::ZoneEnds::Of(const EQL_ZONDRIXSTREAM& m) {
    const ZoneEnds ends{
        .feed = IntegerWithin(m.N0, 1, kNoUpperBound, "the number of the zone that takes the feed, zones numbered from 1"),
        .product = IntegerWithin(m.NZ, 1, kNoUpperBound, "the number of the zone that delivers the product, zones numbered from 1")};
    const long long zones = std::llabs(static_cast<long long>(ends.feed) - ends.product) + 1;
    if (zones > eqx::kMaxSetElements) {
        const EQL_INTEGERPARAMETER& far = ends.feed > ends.product ? m.N0 : m.NZ;
        eqx::Raise({"'", far.Path(), "' is ", eqx::NumberText(far.Integer()), ": the zones N0 to NZ come to ", eqx::NumberText(zones),
                    ", above ", eqx::NumberText(eqx::kMaxSetElements), ", the most elements a set of the host holds"});
    }
    return ends;
}

// The existence sets are given twice: from the options as they stand on entry, and again from the
// options the body leaves ("PDRIVEN" and "TRUECOMPS" among them). Every pass starts from values taken
// back, so the first sets follow a "TRUECOMPS" that the chemistry may still change; the options
// handed to the inlet model therefore go to the element of the second sets, after them.
int EQL_ZONDRIXSTREAM::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Defaults(assign, *this);
    Chemistry(assign, *this);
    Zones(assign, *this);
    DecantAndIndex(assign, *this);
    PolymerOptions(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    ElectrolyteModels(assign, *this);
    PolymerModels(assign, *this);
    return status;
}

KESTREL_ARRAY(I, EQL_ONDRIXSIDE)
KESTREL_GENERATED_DEFINITIONS(EQL_ZONDRIXSTREAM, EQL_GENERICMODEL, "Model ZONDRIXSTREAM\tV8.0")
KESTREL_EXPORT_TYPE(ZONDRIXSTREAM, EQL_ZONDRIXSTREAM)
KESTREL_HOLDERS(EQL_ZONDRIXSTREAM)
