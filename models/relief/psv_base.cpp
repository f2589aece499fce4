// The relief device: its option types and its assignments. Its walk is psv_base_walk.h.
//
// Assignments: the base's first, then the flowsheet globals' defaults (1 to 26), the index sets of
// the conditional sub-models from the options as they stand on entry (27 to 55), the device's own
// statements (56 to 259) and the index sets again from the options the statements leave.
#include "models/relief/psv_base.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/polymer_sets.h"
#include "models/common/polymer_switch.h"
#include "models/relief/psv_base_flow_methods.h"
#include "models/relief/psv_base_options.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using kestrel::Fixed;
using kestrel::Free;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::relief::DeviceOptions;
namespace device = kestrel::relief::device;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_FLOWMETHODS_PSV_BASE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_FLASHMETHODS_PSV_BASE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_CONNECTED_PSV_BASE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_STAGCALCTYPE_PSV_BASE)

namespace {

using Device = EQL_PSV_BASE;
using Set = kestrel::ConditionalSet<Device, DeviceOptions>;

// The conditional sub-models: property models of the inlet static state, the stagnation state, the
// outlet and the purge; after the flow methods' (psv_base_flow_methods.h), the stagnation method.
constexpr Set kPropertyModelSets[] = {
    {.set = &Device::EQL_PVAPIN_SET1, .selected = &DeviceOptions::VapourIn, .statement = 27},
    {.set = &Device::EQL_PLIQIN_SET1, .selected = &DeviceOptions::LiquidIn, .statement = 28},
    {.set = &Device::EQL_PELIQIN_SET1, .selected = &DeviceOptions::ElectrolyteLiquidIn, .statement = 29},
    {.set = &Device::EQL_PFLASH2IN_SET1, .selected = &DeviceOptions::TwoPhaseIn, .statement = 30},
    {.set = &Device::EQL_PEFLASH2IN_SET1, .selected = &DeviceOptions::ElectrolyteTwoPhaseIn, .statement = 31},
    {.set = &Device::EQL_PFLASH3IN_SET1, .selected = &DeviceOptions::ThreePhaseIn, .statement = 32},
    {.set = &Device::EQL_PVAP_SET1, .selected = &DeviceOptions::Vapour, .statement = 33},
    {.set = &Device::EQL_PLIQ_SET1, .selected = &DeviceOptions::LiquidModel, .statement = 34},
    {.set = &Device::EQL_PELIQ_SET1, .selected = &DeviceOptions::ElectrolyteLiquidModel, .statement = 35},
    {.set = &Device::EQL_PFLASH2_SET1, .selected = &DeviceOptions::TwoPhaseModel, .statement = 36},
    {.set = &Device::EQL_PEFLASH2_SET1, .selected = &DeviceOptions::ElectrolyteTwoPhaseModel, .statement = 37},
    {.set = &Device::EQL_PFLASH3_SET1, .selected = &DeviceOptions::ThreePhase, .statement = 38},
    {.set = &Device::EQL_PVAPO_SET1, .selected = &DeviceOptions::Vapour, .statement = 39},
    {.set = &Device::EQL_PLIQO_SET1, .selected = &DeviceOptions::LiquidModel, .statement = 40},
    {.set = &Device::EQL_PELIQO_SET1, .selected = &DeviceOptions::ElectrolyteLiquidModel, .statement = 41},
    {.set = &Device::EQL_PFLASH2O_SET1, .selected = &DeviceOptions::TwoPhaseModel, .statement = 42},
    {.set = &Device::EQL_PEFLASH2O_SET1, .selected = &DeviceOptions::ElectrolyteTwoPhaseModel, .statement = 43},
    {.set = &Device::EQL_PFLASH3O_SET1, .selected = &DeviceOptions::ThreePhase, .statement = 44},
    {.set = &Device::EQL_PPURGE_SET1, .selected = &DeviceOptions::Purge, .statement = 45},
};
constexpr Set kStagnationMethodSets[] = {
    {.set = &Device::EQL_FHEMS_STAG_SET1, .selected = &DeviceOptions::StagnationByHem, .statement = 54},
};

// The number of the distribution's sampling points: while it is on and the feed carries polymer.
int DistributionPoints(Device& m) { return kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD); }

// The sampling points' set, 1 .. the points.
constexpr int kSamplingSetStatement = 55;

void InitialiseIndexSets(const Assignments& assign, Device& m, int pass) {
    kestrel::InitialiseConditionalSets(assign, m, pass, kPropertyModelSets);
    const DeviceOptions now = DeviceOptions::Of(m);
    for (const auto& r : device::kFlowMethods) kestrel::InitialiseConditionalSet(assign, m, pass, now, r.set);
    kestrel::InitialiseConditionalSets(assign, m, pass, kStagnationMethodSets);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, kestrel::Range(1, DistributionPoints(m)), kSamplingSetStatement, pass);
}

// Block A: the options and parameters.
void Options(const Assignments& assign, Device& m) {
    assign(m.VALIDPHASES.VALUE(), "Vapor-Liquid", 56);
    assign(m.POLYMER_IN_FEED, "No", 57);
    assign(m.VISCCORR, "No", 58);
    assign(m.PROPUSER_LIQVISC, "No", 59);
    assign(m.PROPUSER_VAPVISC, "No", 60);
    assign(m.CONSTANTSIGMA, "No", 61);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 62);
    assign(m.INLETSTAGPRESSURE, "Yes", 63);
    assign(m.STAGCALC, "Shortcut", 64);
}

// Block B: the device's own variables; every composition starts at equal fractions.
void Variables(const Assignments& assign, Device& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    kestrel::TemperatureRange(assign, m, m.T0, {.upper = 65, .lower = 66});
    assign(m.P0.RECORD(), true, 67);
    assign(m.ETA_A.LOWER(), 0.0001, 68);
    assign(m.FM.RECORD(), true, 69);
    assign(m.D0.SPEC(), Fixed, 70);
    assign(m.D0, 0.125, 71);
    assign(m.DI.SPEC(), Fixed, 72);
    assign(m.DI, 0.125, 73);
    assign(m.D_O.SPEC(), Fixed, 74);
    assign(m.D_O, 0.125, 75);
    assign(m.AREA_RATIO, 0.8, 76);
    assign(m.HEM_ETA.SPEC(), Fixed, 77);
    assign(m.HEM_ETA, 0.7, 78);
    assign(m.ALPHA_V.SPEC(), Fixed, 79);
    assign(m.ALPHA_V, 0.81, 80);
    assign(m.ALPHA_L.SPEC(), Fixed, 81);
    assign(m.ALPHA_L, 0.57, 82);
    assign(m.C_DIENER.SPEC(), Fixed, 83);
    assign(m.C_DIENER, 3.858e-10, 84);
    assign(m.KV_DIENER.SPEC(), Fixed, 85);
    assign(m.KV_DIENER, 1, 86);
    assign(m.INTEGRATION_POINTS.SPEC(), Fixed, 87);
    assign(m.INTEGRATION_POINTS, 40, 88);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 89, .lower = 90});
    kestrel::EqualFractions(assign, m.Z, comps, 91);
    kestrel::TemperatureRange(assign, m, m.T_OUT, {.upper = 92, .lower = 93});
    kestrel::EqualFractions(assign, m.Z_OUT, comps, 94);
    assign(m.VISCA.SPEC(), Fixed, 95);
    assign(m.VISCB.SPEC(), Fixed, 96);
    assign(m.VAPVISC.SPEC(), Fixed, 97);
    kestrel::EqualFractions(assign, m.X, comps, 98);
    kestrel::EqualFractions(assign, m.X1, comps, 99);
    kestrel::EqualFractions(assign, m.X2, comps, 100);
    kestrel::EqualFractions(assign, m.Y, comps, 101);
    // The purge's flow and temperature take their value before their specification.
    assign(m.F_PURGE, 0.0001, 102);
    assign(m.F_PURGE.SPEC(), Fixed, 103);
    assign(m.T_PURGE, 25, 104);
    assign(m.T_PURGE.SPEC(), Fixed, 105);
    kestrel::TemperatureRange(assign, m, m.T_PURGE, {.upper = 106, .lower = 107});
    kestrel::EqualFractions(assign, m.Z_PURGE, comps, 108);
    kestrel::EqualFractions(assign, m.Z_TRACE, comps, 109);
    assign(m.FLUXABS.LOWER(), 0, 110);
    assign(m.CP_V, 1, 111);
    assign(m.CV_V, 1, 112);
    assign(m.K.LOWER(), 1.00001, 113);
    for (const char* c : Each(comps)) assign(m.GEN(c), 0, 114);
    for (const char* c : Each(comps)) assign(m.GENVC(c), 0, 115);
    for (const char* c : Each(comps)) assign(m.GENVCS(c), 0, 116);
}

// Block C: the chemistry of the component list, and "TRUECOMPS" "Yes" for a liquid or a
// vapour-liquid device on a true-component chemistry.
void Chemistry(const Assignments& assign, Device& m) {
    const Phases phases = kestrel::ChoosePhases(m.VALIDPHASES);
    kestrel::TrueComponentChoice(assign, m, phases == Phases::LiquidOnly || phases == Phases::VaporLiquid,
                                 {.GLOBALCHEM = 117,
                                  .SIMAPP = 118,
                                  .CHEMID = 120,
                                  .CHEMISTRYNAME = 121,
                                  .SSIMAPP = 122,
                                  .trueComponents = 123,
                                  .apparentComponents = 124,
                                  .startApparent = 119});
}

// The statements of an electrolyte flash's settings.
struct ElectrolyteStatements {
    int VALIDPHASES;
    int CHEMISTRY;
    int APPARENTIN;
    int OPTION1;
    int OPTION2;
};

// The phases and the chemistry of an electrolyte flash, and its three yes/no options "Yes" (an outlet
// flash gets its phases and chemistry and the first option only: 0 leaves the others).
void SetUpElectrolyteFlash(const Assignments& assign, Device& m, EQL_PROPS_EFLASH& flash, const ElectrolyteStatements& n) {
    assign(flash.VALIDPHASES, m.VALIDPHASES.String(), n.VALIDPHASES);
    assign(flash.CHEMISTRY, m.CHEMISTRYNAME.String(), n.CHEMISTRY);
    assign(flash.APPARENTIN, "Yes", n.APPARENTIN);
    if (n.OPTION1 != 0) assign(flash.OPTION1, "Yes", n.OPTION1);
    if (n.OPTION2 != 0) assign(flash.OPTION2, "Yes", n.OPTION2);
}

// Block D: the electrolyte flashes that the options select.
void ElectrolyteFlashes(const Assignments& assign, Device& m, const DeviceOptions& o) {
    kestrel::WithElement1(m.PELIQIN, m.EQL_PELIQIN_SET1, o.ElectrolyteLiquidIn(), [&](EQL_PROPS_EFLASH& f) {
        SetUpElectrolyteFlash(assign, m, f, {.VALIDPHASES = 125, .CHEMISTRY = 126, .APPARENTIN = 127, .OPTION1 = 128, .OPTION2 = 129});
    });
    kestrel::WithElement1(m.PEFLASH2IN, m.EQL_PEFLASH2IN_SET1, o.ElectrolyteTwoPhaseIn(), [&](EQL_PROPS_EFLASH& f) {
        SetUpElectrolyteFlash(assign, m, f, {.VALIDPHASES = 130, .CHEMISTRY = 131, .APPARENTIN = 132, .OPTION1 = 133, .OPTION2 = 134});
    });
    kestrel::WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, o.ElectrolyteLiquidModel(), [&](EQL_PROPS_EFLASH& f) {
        SetUpElectrolyteFlash(assign, m, f, {.VALIDPHASES = 135, .CHEMISTRY = 136, .APPARENTIN = 137, .OPTION1 = 138, .OPTION2 = 139});
    });
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, o.ElectrolyteTwoPhaseModel(), [&](EQL_PROPS_EFLASH& f) {
        SetUpElectrolyteFlash(assign, m, f, {.VALIDPHASES = 140, .CHEMISTRY = 141, .APPARENTIN = 142, .OPTION1 = 143, .OPTION2 = 144});
    });
    kestrel::WithElement1(m.PELIQO, m.EQL_PELIQO_SET1, o.ElectrolyteLiquidModel(), [&](EQL_PROPS_EFLASH& f) {
        SetUpElectrolyteFlash(assign, m, f, {.VALIDPHASES = 145, .CHEMISTRY = 146, .APPARENTIN = 147, .OPTION1 = 0, .OPTION2 = 0});
    });
    kestrel::WithElement1(m.PEFLASH2O, m.EQL_PEFLASH2O_SET1, o.ElectrolyteTwoPhaseModel(), [&](EQL_PROPS_EFLASH& f) {
        SetUpElectrolyteFlash(assign, m, f, {.VALIDPHASES = 148, .CHEMISTRY = 149, .APPARENTIN = 150, .OPTION1 = 0, .OPTION2 = 0});
    });
}

// Block E: in forward mode the flows keep to their direction and the feed's reverse-flow values,
// where a connection matches them, are fixed.
void ForwardFlowBounds(const Assignments& assign, Device& m) {
    if (!Not((*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical())) return;
    assign(m.FLUX.LOWER(), 0.0, 151);
    assign(m.FM.LOWER(), 0.0, 152);
    assign(m.IN_F.F.LOWER(), 0.0, 153);
    assign(m.OUT_P.F.LOWER(), 0.0, 154);
    if (!m.IN_F.ISCONNECTED.Logical()) return;
    if (m.IN_F.TREV.ISMATCHED().Logical()) assign(m.IN_F.TREV.SPEC(), Fixed, 155);
    if (m.IN_F.HREV.ISMATCHED().Logical()) assign(m.IN_F.HREV.SPEC(), Fixed, 156);
    if (m.IN_F.AVREV.ISMATCHED().Logical()) assign(m.IN_F.AVREV.SPEC(), Fixed, 157);
    for (const char* c : Each(*m.ComponentList()))
        if (m.IN_F.ZREV(c).ISMATCHED().Logical()) assign(m.IN_F.ZREV(c).SPEC(), Fixed, 158);
}

// Block F: a single phase gives the discharge coefficient; two or three phases leave it to the
// equations.
void DischargeCoefficient(const Assignments& assign, Device& m, const DeviceOptions& o) {
    if (o.Vapour())
        assign(m.CD.SPEC(), Fixed, 159);
    else if (o.Liquid())
        assign(m.CD.SPEC(), Fixed, 160);
    else
        assign(m.CD.SPEC(), Free, 161);
}

// Blocks G and H: the stagnation method and the chosen flow method get the device's phases and, on
// true components, its chemistry (the method's row gives its settings).
void FlowMethods(const Assignments& assign, Device& m, const DeviceOptions& o) {
    kestrel::WithElement1(m.FHEMS_STAG, m.EQL_FHEMS_STAG_SET1, o.StagnationByHem(), [&](EQL_PSV_HEMS& f) {
        if (o.OnTrueComponents()) {
            assign(f.TRUECOMPS, m.TRUECOMPS.String(), 162);
            assign(f.CHEMISTRYNAME, m.CHEMISTRYNAME.String(), 163);
        }
        assign(f.VALIDPHASES, m.VALIDPHASES.String(), 164);
    });
    if (const device::FlowMethodRow* r = device::ChosenFlowMethod(o)) r->element.settings(assign, m, o, *r);
}

// Block I: a disconnected device fixes its feed flow.
void FeedFlow(const Assignments& assign, Device& m, const DeviceOptions& o) {
    if (o.connection == kestrel::relief::FlowConnection::Connected)
        assign(m.IN_F.F.SPEC(), Free, 180);
    else
        assign(m.IN_F.F.SPEC(), Fixed, 181);
}

// Block J: the polymer and catalyst sets and the distribution's points. The points' set follows a
// "POLYMER_IN_FEED" that the statements changed before the points are assigned.
void PolymerSets(const Assignments& assign, Device& m) {
    assign(m.CATALYST_IN_FEED, "No", 182);
    kestrel::common::PolymerSelection(assign, m,
                                      {.POLYMER = 183,
                                       .CATALYST = 184,
                                       .SEGMENTS = 185,
                                       .NSITES = 186,
                                       .SITES = 187,
                                       .POLYATTSEL = 188,
                                       .CATATTSEL = 189,
                                       .ATTS = 190,
                                       .SEGATTS = 191,
                                       .SITEATTS = 192,
                                       .SITESEGATTS = 193,
                                       .CATATTS = 194,
                                       .CATSITEATTS = 195,
                                       .POLSCALESET = 196,
                                       .ZMOM = 197,
                                       .SFLOW = 198,
                                       .SMOM = 199,
                                       .SZMOM = 200,
                                       .SSFLOW = 201,
                                       .SSMOM = 202});
    const int points = DistributionPoints(m);
    const EQL_IntSetValue range(1, points);
    if (m.EQL_RARRAY_SET1.Contents() != range) kestrel::InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, range, kSamplingSetStatement, 0);
    kestrel::common::SamplingPointSets(assign, m, points, &Device::UnionFn171979992, {.emptied = 203, .points = 204, .united = 205});
}

// Block L: the polymer switches of the property models of the three states and of the flow method.
// A model that the options do not select, or whose element the sets do not hold, is not reached.
void PolymerSwitches(const Assignments& assign, Device& m, const DeviceOptions& o) {
    namespace common = kestrel::common;
    if (o.Liquid() && o.StaticInlet())
        kestrel::WithElement1(m.PLIQIN, m.EQL_PLIQIN_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 228, .SEGMENTS = 229}); });
    else if (o.TwoPhase() && o.StaticInlet())
        kestrel::WithElement1(m.PFLASH2IN, m.EQL_PFLASH2IN_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 230, .SEGMENTS = 231}); });
    else if (o.ThreePhase() && o.StaticInlet())
        kestrel::WithElement1(m.PFLASH3IN, m.EQL_PFLASH3IN_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 232, .SEGMENTS = 233}); });
    if (o.Liquid()) {
        kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 234, .SEGMENTS = 235}); });
        kestrel::WithElement1(m.PLIQO, m.EQL_PLIQO_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 236, .SEGMENTS = 237}); });
    } else if (o.TwoPhase()) {
        kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 238, .SEGMENTS = 239}); });
        kestrel::WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 240, .SEGMENTS = 241}); });
    } else if (o.ThreePhase()) {
        kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 242, .SEGMENTS = 243}); });
        kestrel::WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1,
                              [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, {.POLYMER = 244, .SEGMENTS = 245}); });
    }
    if (const device::FlowMethodRow* r = device::ChosenFlowMethod(o)) r->element.polymerSwitch(assign, m, *r);
    if (o.StagnationByHem())
        kestrel::WithElement1(m.FHEMS_STAG, m.EQL_FHEMS_STAG_SET1, [&](EQL_PSV_HEMS& f) {
            assign(f.POLYMERPROP, "yes", 258);
            assign(f.SEGMENTS, m.SEGMENTS.Contents(), 259);
        });
}

// Block K: the ports' attribute sets; a product without polymer ends the body (block L is the
// polymer's).
void PortSets(const Assignments& assign, Device& m, const DeviceOptions& o) {
    namespace common = kestrel::common;
    if (o.polymer == YesNo::Yes)
        common::PortPolymerSets(
            assign, m, m.IN_F,
            {.SEGMENTS = 206, .RSET = 207, .SITES = 208, .ATTS = 209, .SEGATTS = 210, .SITEATTS = 211, .SITESEGATTS = 212});
    if (o.catalyst == YesNo::Yes) common::FeedCatalystSets(assign, m, m.IN_F, {.SITES = 213, .CATATTS = 214, .CATSITEATTS = 215});
    if (o.polymer == YesNo::No) {
        if (o.catalyst == YesNo::Yes) common::ProductCatalystSets(assign, m, m.OUT_P, {.SITES = 217, .CATATTS = 216, .CATSITEATTS = 218});
        return;
    }
    // Any answer but "No" passes the polymer on, with its catalyst sets.
    common::ProductSets(
        assign, m, m.OUT_P,
        {.polymer = {.SEGMENTS = 219, .RSET = 220, .SITES = 221, .ATTS = 222, .SEGATTS = 223, .SITEATTS = 224, .SITESEGATTS = 225},
         .CATATTS = 226,
         .CATSITEATTS = 227});
    PolymerSwitches(assign, m, o);
}

}  // namespace

// The options read at the start of the body decide the sets of pass 0; the statements may change
// them ("INLETSTAGPRESSURE", "STAGCALC", "POLYMER_IN_FEED", "TRUECOMPS" above all), so once the
// chemistry has decided the sets follow the options before any statement reaches an element, and the
// first call ends as a second would.
int EQL_PSV_BASE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Options(assign, *this);
    Variables(assign, *this);
    Chemistry(assign, *this);
    kestrel::ReachConditionalSets(assign, *this, kPropertyModelSets);
    for (const auto& r : device::kFlowMethods) kestrel::ReachConditionalSet(assign, *this, DeviceOptions::Of(*this), r.set);
    kestrel::ReachConditionalSets(assign, *this, kStagnationMethodSets);
    const DeviceOptions o = DeviceOptions::Of(*this);
    ElectrolyteFlashes(assign, *this, o);
    ForwardFlowBounds(assign, *this);
    DischargeCoefficient(assign, *this, o);
    FlowMethods(assign, *this, o);
    FeedFlow(assign, *this, o);
    PolymerSets(assign, *this);
    PortSets(assign, *this, DeviceOptions::Of(*this));
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_BASE, EQL_GENERICMODEL, "Model PSV_BASE\tV8.0")
KESTREL_EXPORT_TYPE(PSV_BASE, EQL_PSV_BASE)
KESTREL_HOLDERS(EQL_FLOWMETHODS_PSV_BASE)
KESTREL_HOLDERS(EQL_FLASHMETHODS_PSV_BASE)
KESTREL_HOLDERS(EQL_CONNECTED_PSV_BASE)
KESTREL_HOLDERS(EQL_STAGCALCTYPE_PSV_BASE)
KESTREL_HOLDERS(EQL_PSV_BASE)
