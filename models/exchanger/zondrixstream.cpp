// The multi-stream exchanger's stream: its assignments. The equations are in
// zondrixstream_equations.cpp.
#include "models/exchanger/zondrixstream.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/polymer_switch.h"
#include "models/exchanger/ondrixside_options.h"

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
    const SideOptions o = SideOptions::Of(m);
    auto set = [&](EQL_INTEGERSET& s, int flag, int statement) {
        kestrel::InitialiseIndexSet(assign, m, s, EQL_IntSetValue(1, flag), statement, pass);
    };
    set(m.EQL_PSOL_IN_SET1, o.Inlet(PropertyModel::Solid), 11);
    set(m.EQL_PVAP_IN_SET1, o.Inlet(PropertyModel::Vapour), 12);
    set(m.EQL_PLIQ_IN_SET1, o.Inlet(PropertyModel::Liquid), 13);
    set(m.EQL_PELIQ_IN_SET1, o.Inlet(PropertyModel::ElectrolyteLiquid), 14);
    set(m.EQL_PLIQW_IN_SET1, o.Inlet(PropertyModel::FreeWaterLiquid), 15);
    set(m.EQL_PFLASH2_IN_SET1, o.Inlet(PropertyModel::Flash), 16);
    set(m.EQL_PEFLASH2_IN_SET1, o.Inlet(PropertyModel::ElectrolyteFlash), 17);
    set(m.EQL_PFLASH2W_IN_SET1, o.Inlet(PropertyModel::FreeWaterFlash), 18);
    set(m.EQL_PFLASH3_IN_SET1, o.Inlet(PropertyModel::ThreePhaseFlash), 19);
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
    bounds(m.IN_F_T, 41, 42);
    even(m.IN_F_Z, 43);
    assign(m.IN_F_AV, 1.0, 44);
    bounds(m.IN_F_TREV, 45, 46);
    even(m.IN_F_ZREV, 47);
    assign(m.IN_F_AVREV, 1.0, 48);
    bounds(m.OUT_P_T, 49, 50);
    even(m.OUT_P_Z, 51);
    assign(m.OUT_P_AV, 1.0, 52);
    bounds(m.OUT_P_TREV, 53, 54);
    even(m.OUT_P_ZREV, 55);
    assign(m.OUT_P_AVREV, 1.0, 56);
    bounds(m.OUT_WD_T, 57, 58);
    even(m.OUT_WD_Z, 59);
    assign(m.OUT_WD_AV, 1.0, 60);
    for (const char* c : Each(comps)) assign(m.GEN(c), 0.0, 61);
}

// The chemistry of the component list; the flash works on true components with one liquid, or a
// vapour and a liquid.
void Chemistry(const Assignments& assign, Stream& m) {
    const kestrel::Phases phases = kestrel::ChoosePhases(m.VALIDPHASES);
    kestrel::TrueComponentChoice(assign, m, phases == kestrel::Phases::LiquidOnly || phases == kestrel::Phases::VaporLiquid,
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
        assign(p.VALIDPHASES, m.VALIDPHASES.String(), 74);
        assign(p.CHEMISTRY, m.CHEMISTRYNAME.String(), 75);
    });
    kestrel::WithElement1(m.PEFLASH2_IN, m.EQL_PEFLASH2_IN_SET1, o.Inlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& p) {
        assign(p.VALIDPHASES, m.VALIDPHASES.String(), 76);
        assign(p.CHEMISTRY, m.CHEMISTRYNAME.String(), 77);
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
    return {.feed = IntegerWithin(m.N0, 1, kNoUpperBound, "the number of the zone that takes the feed, zones numbered from 1"),
            .product = IntegerWithin(m.NZ, 1, kNoUpperBound, "the number of the zone that delivers the product, zones numbered from 1")};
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
