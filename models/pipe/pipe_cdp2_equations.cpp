// The lumped pipe's equations, one walk over its 209 groups in their order: the property-model ties,
// the geometry and end conditions, the plug-flow delay, flows and velocities, mixture properties,
// heat transfer, transport properties, friction and the pressure-drop elements, the pressure-drop
// totals, and the polymer group. Every site keeps its group offset whatever the options: a block the
// options leave out leaves its groups empty, and the groups of the blocks after it do not move.
//
// Each block below is the place of its equations: it writes its own groups, with w.Group(k) before
// its sites, and reads the options only through the reading `o` made once at the start of the walk,
// so that both passes decide alike.
#include "Lathe51/procedures.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/polymer_liquid.h"
#include "models/pipe/parts/property_ties.h"
#include "models/pipe/pipe_cdp2_options.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::pipe::FreeWaterLiquidTies;
using kestrel::pipe::FreeWaterPhases;
using kestrel::pipe::LiquidTies;
using kestrel::pipe::PipeCdp2Options;
using kestrel::pipe::PipeEnd;
using kestrel::pipe::ThreePhaseTies;
using kestrel::pipe::TwoPhaseTies;
using kestrel::pipe::VapourTies;

namespace {

using Pipe = EQL_PIPE_CDP2;

// Call sites of the procedure calls.
constexpr int kSolutionModeSite = 235699160;
constexpr int kInletLiquidShareSite = 235704088;
constexpr int kOutletLiquidShareSite = 235704216;
constexpr int kEnthalpyStepSite = 235704536;
constexpr int kDutySite = 235704728;
constexpr int kInletVapourViscositySite = 235706264;
constexpr int kOutletVapourViscositySite = 235706392;
constexpr int kInletLiquidViscositySite = 235706904;
constexpr int kOutletLiquidViscositySite = 235707032;
constexpr int kInletMixedVapourViscositySite = 235707352;
constexpr int kOutletMixedVapourViscositySite = 235707480;
constexpr int kInletMixedLiquidViscositySite = 235707672;
constexpr int kOutletMixedLiquidViscositySite = 235707800;
constexpr int kInletSurfaceTensionSite = 235708056;
constexpr int kOutletSurfaceTensionSite = 235708184;
constexpr int kInletLiquidSurfaceTensionSite = 235708376;
constexpr int kOutletLiquidSurfaceTensionSite = 235708504;
constexpr int kInletFrictionSite = 235708760;
constexpr int kOutletFrictionSite = 235708888;
constexpr int kMolarWeightsSite = 235715864;
// The polymer liquid properties of a liquid pipe, on the mixture.
constexpr int kInletPolymerViscositySite = 235717272;
constexpr int kOutletPolymerViscositySite = 235717400;
constexpr int kInletNonPolymerSurfaceTensionSite = 235717528;
constexpr int kInletPolymerDensitySite = 235717656;
constexpr int kOutletNonPolymerSurfaceTensionSite = 235718104;
constexpr int kOutletPolymerDensitySite = 235718232;
// Those of any other pipe, on the liquid phase.
constexpr int kInletPolymerLiquidViscositySite = 235718680;
constexpr int kOutletPolymerLiquidViscositySite = 235718808;
constexpr int kInletNonPolymerLiquidSurfaceTensionSite = 235718936;
constexpr int kInletPolymerLiquidDensitySite = 235719064;
constexpr int kOutletNonPolymerLiquidSurfaceTensionSite = 235719512;
constexpr int kOutletPolymerLiquidDensitySite = 235719640;

// Element 1 of a property-model array, described when the phase set is the one the array serves
// (as the assignments fill its set) and its set holds 1.
template <class Array, class Describe>
void WithPropertyModel(const PipeCdp2Options& o, FreeWaterPhases kind, Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    kestrel::WithElement1(array, set, o.phases == kind, describe);
}

// Groups 1 to 148: the ties of the chosen inlet and outlet property models to the pipe's end values,
// each equation in the group of its number; the inlet model's ties first, then the outlet model's.
// Compositions are tied over the components of the model's list that the pipe's list holds too.
void PropertyModelTies(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const PipeEnd in = PipeEnd::Inlet(m);
    const PipeEnd out = PipeEnd::Outlet(m);
    WithPropertyModel(o, FreeWaterPhases::VaporOnly, m.PVAPI, m.EQL_PVAPI_SET1, [&](EQL_PROPS_VAPOR& p) {
        VapourTies(w, comps, p, in, 1,
                   {.T = "EQL_Eqn1", .P = "EQL_Eqn2", .Y = "EQL_Eqn3", .RHOV = "EQL_Eqn4", .MWV = "EQL_Eqn5"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporOnly, m.PVAPO, m.EQL_PVAPO_SET1, [&](EQL_PROPS_VAPOR& p) {
        VapourTies(w, comps, p, out, 6,
                   {.T = "EQL_Eqn6", .P = "EQL_Eqn7", .Y = "EQL_Eqn8", .HV = "EQL_Eqn9", .RHOV = "EQL_Eqn10"});
    });
    WithPropertyModel(o, FreeWaterPhases::LiquidOnly, m.PLIQI, m.EQL_PLIQI_SET1, [&](EQL_PROPS_LIQUID& p) {
        LiquidTies(w, comps, p, p.Z, in, 11,
                   {.T = "EQL_Eqn11", .P = "EQL_Eqn12", .X = "EQL_Eqn13", .RHOL = "EQL_Eqn14", .MWL = "EQL_Eqn15"});
    });
    WithPropertyModel(o, FreeWaterPhases::LiquidOnly, m.PLIQO, m.EQL_PLIQO_SET1, [&](EQL_PROPS_LIQUID& p) {
        LiquidTies(w, comps, p, p.Z, out, 16,
                   {.T = "EQL_Eqn16", .P = "EQL_Eqn17", .X = "EQL_Eqn18", .HL = "EQL_Eqn19", .RHOL = "EQL_Eqn20"});
    });
    WithPropertyModel(o, FreeWaterPhases::LiquidFreeWater, m.PLIQWI, m.EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& p) {
        FreeWaterLiquidTies(w, comps, p, in, 21,
                            {.T = "EQL_Eqn21",
                             .P = "EQL_Eqn22",
                             .Z = "EQL_Eqn23",
                             .X1 = "EQL_Eqn24",
                             .X2 = "EQL_Eqn25",
                             .LF1 = "EQL_Eqn26",
                             .LF2 = "EQL_Eqn27",
                             .HL1 = "EQL_Eqn28",
                             .HL2 = "EQL_Eqn29",
                             .RHOL1 = "EQL_Eqn30",
                             .RHOL2 = "EQL_Eqn31",
                             .MWL1 = "EQL_Eqn32",
                             .MWL2 = "EQL_Eqn33"});
    });
    WithPropertyModel(o, FreeWaterPhases::LiquidFreeWater, m.PLIQWO, m.EQL_PLIQWO_SET1, [&](EQL_PROPS_LWE& p) {
        FreeWaterLiquidTies(w, comps, p, out, 34,
                            {.T = "EQL_Eqn34",
                             .P = "EQL_Eqn35",
                             .Z = "EQL_Eqn36",
                             .X1 = "EQL_Eqn37",
                             .X2 = "EQL_Eqn38",
                             .LF1 = "EQL_Eqn39",
                             .LF2 = "EQL_Eqn40",
                             .H = "EQL_Eqn41",
                             .HL1 = "EQL_Eqn42",
                             .HL2 = "EQL_Eqn43",
                             .RHOL1 = "EQL_Eqn44",
                             .RHOL2 = "EQL_Eqn45",
                             .MWL1 = "EQL_Eqn46",
                             .MWL2 = "EQL_Eqn47"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporLiquid, m.PFLASH2I, m.EQL_PFLASH2I_SET1, [&](EQL_PROPS_FLASH2& p) {
        TwoPhaseTies(w, comps, p, p.Z, in, 48,
                     {.T = "EQL_Eqn48",
                      .P = "EQL_Eqn49",
                      .Z = "EQL_Eqn50",
                      .X = "EQL_Eqn51",
                      .Y = "EQL_Eqn52",
                      .LF = "EQL_Eqn53",
                      .VF = "EQL_Eqn54",
                      .HL = "EQL_Eqn55",
                      .HV = "EQL_Eqn56",
                      .RHOL = "EQL_Eqn57",
                      .RHOV = "EQL_Eqn58",
                      .MWL = "EQL_Eqn59",
                      .MWV = "EQL_Eqn60"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporLiquid, m.PFLASH2O, m.EQL_PFLASH2O_SET1, [&](EQL_PROPS_FLASH2& p) {
        TwoPhaseTies(w, comps, p, p.Z, out, 61,
                     {.T = "EQL_Eqn61",
                      .P = "EQL_Eqn62",
                      .Z = "EQL_Eqn63",
                      .X = "EQL_Eqn64",
                      .Y = "EQL_Eqn65",
                      .LF = "EQL_Eqn66",
                      .VF = "EQL_Eqn67",
                      .H = "EQL_Eqn68",
                      .HL = "EQL_Eqn69",
                      .HV = "EQL_Eqn70",
                      .RHOL = "EQL_Eqn71",
                      .RHOV = "EQL_Eqn72",
                      .MWL = "EQL_Eqn73",
                      .MWV = "EQL_Eqn74"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporLiquidFreeWater, m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& p) {
        ThreePhaseTies(w, comps, p, in, 75,
                       {.T = "EQL_Eqn75",
                        .P = "EQL_Eqn76",
                        .Z = "EQL_Eqn77",
                        .X1 = "EQL_Eqn78",
                        .X2 = "EQL_Eqn79",
                        .Y = "EQL_Eqn80",
                        .LF1 = "EQL_Eqn81",
                        .LF2 = "EQL_Eqn82",
                        .VF = "EQL_Eqn83",
                        .HL1 = "EQL_Eqn84",
                        .HL2 = "EQL_Eqn85",
                        .HV = "EQL_Eqn86",
                        .RHOL1 = "EQL_Eqn87",
                        .RHOL2 = "EQL_Eqn88",
                        .RHOV = "EQL_Eqn89",
                        .MWV = "EQL_Eqn90",
                        .MWL1 = "EQL_Eqn91",
                        .MWL2 = "EQL_Eqn92"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporLiquidFreeWater, m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, [&](EQL_PROPS_FLASH2W& p) {
        ThreePhaseTies(w, comps, p, out, 93,
                       {.T = "EQL_Eqn93",
                        .P = "EQL_Eqn94",
                        .Z = "EQL_Eqn95",
                        .X1 = "EQL_Eqn96",
                        .X2 = "EQL_Eqn97",
                        .Y = "EQL_Eqn98",
                        .LF1 = "EQL_Eqn99",
                        .LF2 = "EQL_Eqn100",
                        .VF = "EQL_Eqn101",
                        .H = "EQL_Eqn102",
                        .HL1 = "EQL_Eqn103",
                        .HL2 = "EQL_Eqn104",
                        .HV = "EQL_Eqn105",
                        .RHOL1 = "EQL_Eqn106",
                        .RHOL2 = "EQL_Eqn107",
                        .RHOV = "EQL_Eqn108",
                        .MWV = "EQL_Eqn109",
                        .MWL1 = "EQL_Eqn110",
                        .MWL2 = "EQL_Eqn111"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporLiquidLiquid, m.PFLASH3I, m.EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& p) {
        ThreePhaseTies(w, comps, p, in, 112,
                       {.T = "EQL_Eqn112",
                        .P = "EQL_Eqn113",
                        .Z = "EQL_Eqn114",
                        .X1 = "EQL_Eqn115",
                        .X2 = "EQL_Eqn116",
                        .Y = "EQL_Eqn117",
                        .LF1 = "EQL_Eqn118",
                        .LF2 = "EQL_Eqn119",
                        .VF = "EQL_Eqn120",
                        .HL1 = "EQL_Eqn121",
                        .HL2 = "EQL_Eqn122",
                        .HV = "EQL_Eqn123",
                        .RHOL1 = "EQL_Eqn124",
                        .RHOL2 = "EQL_Eqn125",
                        .RHOV = "EQL_Eqn126",
                        .MWV = "EQL_Eqn127",
                        .MWL1 = "EQL_Eqn128",
                        .MWL2 = "EQL_Eqn129"});
    });
    WithPropertyModel(o, FreeWaterPhases::VaporLiquidLiquid, m.PFLASH3O, m.EQL_PFLASH3O_SET1, [&](EQL_PROPS_FLASH3& p) {
        ThreePhaseTies(w, comps, p, out, 130,
                       {.T = "EQL_Eqn130",
                        .P = "EQL_Eqn131",
                        .Z = "EQL_Eqn132",
                        .X1 = "EQL_Eqn133",
                        .X2 = "EQL_Eqn134",
                        .Y = "EQL_Eqn135",
                        .LF1 = "EQL_Eqn136",
                        .LF2 = "EQL_Eqn137",
                        .VF = "EQL_Eqn138",
                        .H = "EQL_Eqn139",
                        .HL1 = "EQL_Eqn140",
                        .HL2 = "EQL_Eqn141",
                        .HV = "EQL_Eqn142",
                        .RHOL1 = "EQL_Eqn143",
                        .RHOL2 = "EQL_Eqn144",
                        .RHOV = "EQL_Eqn145",
                        .MWV = "EQL_Eqn146",
                        .MWL1 = "EQL_Eqn147",
                        .MWL2 = "EQL_Eqn148"});
    });
}

// Groups 149 to 158: area and volumes; the end conditions (forward, or in reverse-flow mode under the
// sign of the inlet flow: flowing backwards, the fluid enters at the outlet end and the outlet
// conditions leave at the inlet end as its reverse values); the values passed through, equal end
// flows, the outlet composition (delayed or not) and the outlet molar volume.
void GeometryAndEndConditions(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(149);
    w.Equation("EQL_Eqn149", m.AREA_PIPE, 0.25 * (*m.PI * *m.DIAM * *m.DIAM));
    w.Group(150);
    w.Equation("EQL_Eqn150", m.V_PIPE, m.AREA_PIPE * *m.L);
    w.Group(151);
    w.Equation("EQL_Eqn151", m.V, m.AREA_PIPE * *m.L);
    w.Group(152);
    if (o.reverseFlow) {
        w.If(
            "EQL_If3", m.IN_F_F >= 0,
            [&] {
                w.Equation("EQL_Eqn152", m.IN_F_P, m.P_IN);
                w.Equation("EQL_Eqn153", m.IN_F_T, m.T_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn154", m.IN_F_Z(c), m.Z_IN(c));
                w.Equation("EQL_Eqn155", m.IN_F_H, m.H_IN);
                w.Equation("EQL_Eqn156", m.OUT_P_P, m.P_OUT);
                w.Equation("EQL_Eqn157", m.OUT_P_T, m.T_OUT);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn158", m.OUT_P_Z(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn159", m.OUT_P_H, m.H_OUT);
                w.Equation("EQL_Eqn160", m.IN_F_TREV, m.T_IN);
                w.Equation("EQL_Eqn161", m.IN_F_HREV, m.H_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn162", m.IN_F_ZREV(c), m.Z_IN(c));
            },
            [&] {
                w.Equation("EQL_Eqn163", m.OUT_P_P, m.P_IN);
                w.Equation("EQL_Eqn164", m.OUT_P_TREV, m.T_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn165", m.OUT_P_ZREV(c), m.Z_IN(c));
                w.Equation("EQL_Eqn166", m.OUT_P_HREV, m.H_IN);
                w.Equation("EQL_Eqn167", m.IN_F_P, m.P_OUT);
                w.Equation("EQL_Eqn168", m.IN_F_TREV, m.T_OUT);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn169", m.IN_F_ZREV(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn170", m.IN_F_HREV, m.H_OUT);
                w.Equation("EQL_Eqn171", m.OUT_P_T, m.T_IN);
                w.Equation("EQL_Eqn172", m.OUT_P_H, m.H_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn173", m.OUT_P_Z(c), m.Z_IN(c));
            });
    } else {
        w.Equation("EQL_Eqn174", m.IN_F_P, m.P_IN);
        w.Equation("EQL_Eqn175", m.IN_F_T, m.T_IN);
        for (auto c : Each(comps)) w.Equation("EQL_Eqn176", m.IN_F_Z(c), m.Z_IN(c));
        w.Equation("EQL_Eqn177", m.IN_F_H, m.H_IN);
        w.Equation("EQL_Eqn178", m.OUT_P_P, m.P_OUT);
        w.Equation("EQL_Eqn179", m.OUT_P_T, m.T_OUT);
        for (auto c : Each(comps)) w.Equation("EQL_Eqn180", m.OUT_P_Z(c), m.Z_OUT(c));
        w.Equation("EQL_Eqn181", m.OUT_P_H, m.H_OUT);
    }
    w.Group(153);
    w.Equation("EQL_Eqn182", m.OUT_P_AV, m.IN_F_AV);
    if (o.reverseFlow) {
        w.Group(154);
        w.Equation("EQL_Eqn183", m.IN_F_AVREV, m.OUT_P_AVREV);
    }
    w.Group(155);
    w.Equation("EQL_Eqn184", m.OUT_P_SLIP, m.IN_F_SLIP);
    w.Group(156);
    w.Equation("EQL_Eqn185", m.IN_F_F, m.OUT_P_F);
    w.Group(157);
    if (o.Delay()) {
        for (auto c : Each(comps)) w.Equation("EQL_Eqn186", m.ZDELAY(c), m.Z_OUT(c));
    } else {
        for (auto c : Each(comps)) w.Equation("EQL_Eqn187", m.Z_IN(c), m.Z_OUT(c));
    }
    w.Group(158);
    w.Equation("EQL_Eqn188", 1.0, m.OUT_P_V * m.RHO_OUT);
}

// 1 / 3600: the hours of one second.
constexpr double kHoursPerSecond = 0.0002777777777777778;

// Group 159, when "PFREFFECT" is "Yes": the residence time TAU (hours) in which the volume passed
// equals the pipe's volume V, from the cumulative volume and its value TAU earlier; before TAU hours
// have passed, the start flow stands in for the volume that passed before the start. The inlet
// composition and enthalpy delayed by TAU.
void PlugFlowDelay(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    if (!o.Delay()) return;
    w.Group(159);
    w.Call<EQLProc_PSOLMODE>(
        "EQL_Eqn189", kSolutionModeSite, 0, [&](auto& b) { b.Argument(m.SOLMODE); }, 0);
    w.If(
        "EQL_If7", Abs(m.FVOL) > *m.EPS, [&] { w.Equation("EQL_Eqn190", m.FVOL_ABS, Abs(m.FVOL)); },
        [&] { w.Equation("EQL_Eqn191", m.FVOL_ABS, *m.EPS); });
    w.If(
        "EQL_If8", Abs(-1.0 + m.SOLMODE) < 1e-05, [&] { w.Equation("EQL_Eqn192", m.VCUM.DERIVATIVE() + m.VCUM); },
        [&] { w.Equation("EQL_Eqn193", m.VCUM.DERIVATIVE() * (3600 / m.TIMESCALER), m.FVOL_ABS); });
    w.Equation("EQL_Eqn194", m.VCUM_OLD, Delay(m.VCUM, m.TAU * (3600 / m.TIMESCALER)));
    const auto elapsedHours = Time() * (kHoursPerSecond * m.TIMESCALER);
    w.If(
        "EQL_If9", elapsedHours < *m.EPS, [&] { w.Equation("EQL_Eqn195", m.FVOL0, m.FVOL_ABS); },
        [&] { w.Equation("EQL_Eqn196", m.FVOL0, Delay(m.FVOL_ABS, Time())); });
    w.If(
        "EQL_If10", elapsedHours > m.TAU, [&] { w.Equation("EQL_Eqn197", m.V + (m.VCUM_OLD - m.VCUM)); },
        [&] {
            w.If(
                "EQL_If11", m.FVOL0 > *m.EPS,
                [&] { w.Equation("EQL_Eqn198", m.V, m.VCUM - m.VCUM_OLD + m.FVOL0 * (m.TAU - elapsedHours)); },
                [&] { w.Equation("EQL_Eqn199", m.TAU, m.V / *m.EPS); });
        });
    for (auto c : Each(*m.ComponentList()))
        w.Equation("EQL_Eqn200", m.ZDELAY(c), Delay(m.Z_IN(c), m.TAU * (3600 / m.TIMESCALER)));
    w.Equation("EQL_Eqn201", m.HDELAY, Delay(m.H_IN, m.TAU * (3600 / m.TIMESCALER)));
}

// Groups 160 to 163: the volumetric flow at the outlet density, the velocities at the inlet and the
// outlet (both from the inlet molar flow), and their absolute values and those of the Reynolds
// numbers, which switch sign with the inlet flow in reverse-flow mode.
void FlowAndVelocities(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    w.Group(160);
    w.Equation("EQL_Eqn202", m.IN_F_F, m.FVOL * m.RHO_OUT);
    w.Group(161);
    w.Equation("EQL_Eqn203", m.IN_F_F, *m.UCF1 * m.VEL_IN * (m.AREA_PIPE * m.RHO_IN));
    w.Group(162);
    w.Equation("EQL_Eqn204", m.IN_F_F, *m.UCF1 * m.VEL * (m.AREA_PIPE * m.RHO_OUT));
    w.Group(163);
    if (o.reverseFlow) {
        w.If(
            "EQL_If13", m.IN_F_F >= 0,
            [&] {
                w.Equation("EQL_Eqn205", m.VEL, m.VEL_ABS);
                w.Equation("EQL_Eqn206", m.VEL_IN, m.VEL_IN_ABS);
                w.Equation("EQL_Eqn207", m.REYNO, m.REYNO_ABS);
                w.Equation("EQL_Eqn208", m.REYNO_IN, m.REYNO_IN_ABS);
            },
            [&] {
                w.Equation("EQL_Eqn209", m.VEL + m.VEL_ABS);
                w.Equation("EQL_Eqn210", m.VEL_IN + m.VEL_IN_ABS);
                w.Equation("EQL_Eqn211", m.REYNO + m.REYNO_ABS);
                w.Equation("EQL_Eqn212", m.REYNO_IN + m.REYNO_IN_ABS);
            });
    } else {
        w.Equation("EQL_Eqn213", m.VEL, m.VEL_ABS);
        w.Equation("EQL_Eqn214", m.VEL_IN, m.VEL_IN_ABS);
        w.Equation("EQL_Eqn215", m.REYNO, m.REYNO_ABS);
        w.Equation("EQL_Eqn216", m.REYNO_IN, m.REYNO_IN_ABS);
    }
}

// A value of the merged liquid: liquid 1's weighted by its share `beta` of the liquid, liquid 2's by
// the rest.
template <class Beta, class One, class Two>
auto TwoLiquidMean(Beta& beta, One&& one, Two&& two) {
    return beta * std::forward<One>(one) + (1 - beta) * std::forward<Two>(two);
}

// Liquid 1's share of the liquid, LF1 / LF, by the quotient procedure.
void LiquidShare(Walk& w, const char* name, int site, EQL_VarParam& lf1, EQL_VarParam& lf, EQL_VarParam& beta) {
    w.Call<EQLProc_PDIVIDE>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(lf1);
            b.Argument(lf);
            b.Argument(beta);
        },
        20);
}

// Group 164: the mixture molar densities (molar volumes weighted by the phase fractions, multiplied
// through by the density) and molar weights of the phase set; with two liquids, the merged liquid
// weighted by liquid 1's share BETA, which is LF1 itself without a vapour and LF1 / LF with one.
void MixtureProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(164);
    switch (o.phases) {
        case FreeWaterPhases::VaporOnly:
            w.Equation("EQL_Eqn217", m.RHO_IN, m.RHOV_IN);
            w.Equation("EQL_Eqn218", m.RHO_OUT, m.RHOV_OUT);
            w.Equation("EQL_Eqn219", m.MW, m.MWV);
            w.Equation("EQL_Eqn220", m.MW_OUT, m.MW);
            break;
        case FreeWaterPhases::LiquidOnly:
            // The outlet density is the inlet liquid's.
            w.Equation("EQL_Eqn221", m.RHO_IN, m.RHOL_IN);
            w.Equation("EQL_Eqn222", m.RHO_OUT, m.RHOL_IN);
            w.Equation("EQL_Eqn223", m.MW, m.MWL);
            w.Equation("EQL_Eqn224", m.MW_OUT, m.MW);
            break;
        case FreeWaterPhases::LiquidFreeWater:
            w.Equation("EQL_Eqn225", m.MWL, TwoLiquidMean(m.BETA_IN, m.MWL1, m.MWL2));
            w.Equation("EQL_Eqn226", m.MWL_OUT, TwoLiquidMean(m.BETA_OUT, m.MWL1_OUT, m.MWL2_OUT));
            w.Equation("EQL_Eqn227", m.MW, m.MWL);
            w.Equation("EQL_Eqn228", m.MW_OUT, m.MWL_OUT);
            w.Equation("EQL_Eqn229", m.RHO_IN, m.RHOL_IN);
            w.Equation("EQL_Eqn230", m.RHO_OUT, m.RHOL_OUT);
            w.Equation("EQL_Eqn231", 1.0, m.RHOL_IN * (m.BETA_IN / m.RHOL1_IN + (1 - m.BETA_IN) / m.RHOL2_IN));
            w.Equation("EQL_Eqn232", 1.0, m.RHOL_OUT * (m.BETA_OUT / m.RHOL1_OUT + (1 - m.BETA_OUT) / m.RHOL2_OUT));
            for (auto c : Each(comps)) w.Equation("EQL_Eqn233", m.X_IN(c), TwoLiquidMean(m.BETA_IN, m.X1_IN(c), m.X2_IN(c)));
            for (auto c : Each(comps)) w.Equation("EQL_Eqn234", m.X_OUT(c), TwoLiquidMean(m.BETA_OUT, m.X1_OUT(c), m.X2_OUT(c)));
            w.Equation("EQL_Eqn235", m.BETA_IN, m.LF1_IN);
            w.Equation("EQL_Eqn236", m.BETA_OUT, m.LF1_OUT);
            break;
        case FreeWaterPhases::VaporLiquid:
            w.Equation("EQL_Eqn237", m.MW, m.LF_IN * m.MWL + m.VF_IN * m.MWV);
            w.Equation("EQL_Eqn238", m.MW_OUT, m.LF_OUT * m.MWL_OUT + m.VF_OUT * m.MWV_OUT);
            w.Equation("EQL_Eqn239", 1.0, m.RHO_IN * (m.LF_IN / m.RHOL_IN + m.VF_IN / m.RHOV_IN));
            w.Equation("EQL_Eqn240", 1.0, m.RHO_OUT * (m.LF_OUT / m.RHOL_OUT + m.VF_OUT / m.RHOV_OUT));
            break;
        case FreeWaterPhases::VaporLiquidLiquid:
        case FreeWaterPhases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn241", m.MWL, TwoLiquidMean(m.BETA_IN, m.MWL1, m.MWL2));
            w.Equation("EQL_Eqn242", m.MWL_OUT, TwoLiquidMean(m.BETA_OUT, m.MWL1_OUT, m.MWL2_OUT));
            w.Equation("EQL_Eqn243", m.MW, m.LF_IN * m.MWL + m.VF_IN * m.MWV);
            w.Equation("EQL_Eqn244", m.MW_OUT, m.LF_OUT * m.MWL_OUT + m.VF_OUT * m.MWV_OUT);
            w.Equation("EQL_Eqn245", m.LF_IN, m.LF1_IN + m.LF2_IN);
            w.Equation("EQL_Eqn246", m.LF_OUT, m.LF1_OUT + m.LF2_OUT);
            w.Equation("EQL_Eqn247", 1.0, m.RHO_IN * (m.LF_IN / m.RHOL_IN + m.VF_IN / m.RHOV_IN));
            w.Equation("EQL_Eqn248", 1.0, m.RHO_OUT * (m.LF_OUT / m.RHOL_OUT + m.VF_OUT / m.RHOV_OUT));
            w.Equation("EQL_Eqn249", 1.0, m.RHOL_IN * (m.BETA_IN / m.RHOL1_IN + (1 - m.BETA_IN) / m.RHOL2_IN));
            w.Equation("EQL_Eqn250", 1.0, m.RHOL_OUT * (m.BETA_OUT / m.RHOL1_OUT + (1 - m.BETA_OUT) / m.RHOL2_OUT));
            for (auto c : Each(comps)) w.Equation("EQL_Eqn251", m.X_IN(c), TwoLiquidMean(m.BETA_IN, m.X1_IN(c), m.X2_IN(c)));
            for (auto c : Each(comps)) w.Equation("EQL_Eqn252", m.X_OUT(c), TwoLiquidMean(m.BETA_OUT, m.X1_OUT(c), m.X2_OUT(c)));
            LiquidShare(w, "EQL_Eqn253", kInletLiquidShareSite, m.LF1_IN, m.LF_IN, m.BETA_IN);
            LiquidShare(w, "EQL_Eqn254", kOutletLiquidShareSite, m.LF1_OUT, m.LF_OUT, m.BETA_OUT);
            break;
        case FreeWaterPhases::Other: break;
    }
}

// Groups 165 to 167: the energy balance (from the delayed inlet enthalpy with the plug-flow delay),
// the enthalpy change per mole of inlet flow, and the duty: the specified one limited on the
// temperature limits, or with "Thermal" through the wall, from the flux along the length, or both;
// otherwise none.
void HeatTransfer(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    using kestrel::YesNo;
    using kestrel::pipe::HeatOption;
    w.Group(165);
    if (o.Delay())
        w.Equation("EQL_Eqn255", m.HDELAY - m.H_OUT + m.H_DIFF);
    else
        w.Equation("EQL_Eqn256", m.H_IN - m.H_OUT + m.H_DIFF);
    w.Group(166);
    kestrel::common::Divide(w, "EQL_Eqn257", kEnthalpyStepSite, m.Q, m.IN_F_F, m.H_DIFF);
    w.Group(167);
    // Through the wall pi DIAM L at U from the mean ambient temperature to the outlet's, and the
    // flux QAD over the length.
    auto wall = [&] { return *m.UCF6 * *m.U * (*m.PI * *m.DIAM * (*m.L * (0.5 * (*m.TAMB_OUT + *m.TAMB_IN) - m.T_OUT))); };
    auto flux = [&] { return *m.UCF6 * *m.QAD / *m.UCF15 * *m.L; };
    const bool thermal = o.heat == HeatOption::Thermal;
    switch (o.heat) {
        case HeatOption::LinearProfile:
        case HeatOption::Adiabatic:
        case HeatOption::ConstantTemperature: kestrel::pipe::LimitedDuty(w, m, "EQL_Eqn258", kDutySite, m.QR, m.T_OUT, m.Q); break;
        case HeatOption::Thermal:
        case HeatOption::Other:
            if (thermal && o.ambient == YesNo::Yes && o.flux == YesNo::Yes)
                w.Equation("EQL_Eqn259", m.Q, wall() + flux());
            else if (thermal && o.ambient == YesNo::Yes)
                w.Equation("EQL_Eqn260", m.Q, wall());
            else if (thermal && o.flux == YesNo::Yes)
                w.Equation("EQL_Eqn261", m.Q, flux());
            else
                w.Equation("EQL_Eqn262", Var(m.Q));
            break;
    }
}

// Groups 168 to 171: the relative roughness, the liquid volume fraction, the viscosities and the
// surface tension of the phase set.
void TransportProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    using kestrel::pipe::PropertyCall;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    auto zIn = [&](const char* c) -> auto& { return m.Z_IN(c); };
    auto zOut = [&](const char* c) -> auto& { return m.Z_OUT(c); };
    auto xIn = [&](const char* c) -> auto& { return m.X_IN(c); };
    auto xOut = [&](const char* c) -> auto& { return m.X_OUT(c); };
    auto yIn = [&](const char* c) -> auto& { return m.Y_IN(c); };
    auto yOut = [&](const char* c) -> auto& { return m.Y_OUT(c); };
    // Without polymer properties the liquid viscosity and the surface tension come from the plain
    // property calls; with them the polymer group gives both.
    const bool plainLiquid = o.polymer == kestrel::YesNo::No;
    enum class Kind { Vapour, Liquid, Multiphase, Other };
    Kind kind = Kind::Other;
    switch (o.phases) {
        case FreeWaterPhases::VaporOnly: kind = Kind::Vapour; break;
        case FreeWaterPhases::LiquidOnly:
        case FreeWaterPhases::LiquidFreeWater: kind = Kind::Liquid; break;
        case FreeWaterPhases::VaporLiquid:
        case FreeWaterPhases::VaporLiquidLiquid:
        case FreeWaterPhases::VaporLiquidFreeWater: kind = Kind::Multiphase; break;
        case FreeWaterPhases::Other: break;
    }
    w.Group(168);
    w.Equation("EQL_Eqn263", m.RELRUF, *m.RUFF / *m.DIAM);
    w.Group(169);
    switch (kind) {
        case Kind::Vapour:
            w.Equation("EQL_Eqn264", Var(m.LFVOL));
            w.Equation("EQL_Eqn265", Var(m.LFVOL_IN));
            break;
        case Kind::Liquid:
            w.Equation("EQL_Eqn266", -1.0 + m.LFVOL);
            w.Equation("EQL_Eqn267", -1.0 + m.LFVOL_IN);
            break;
        case Kind::Multiphase:
            // Homogeneous flow: the liquid moles per volume of mixture over those per volume of liquid.
            w.Equation("EQL_Eqn268", m.LFVOL_IN * m.RHOL_IN, m.LF_IN * m.RHO_IN);
            w.Equation("EQL_Eqn269", m.LFVOL * m.RHOL_OUT, m.LF_OUT * m.RHO_OUT);
            break;
        case Kind::Other: break;
    }
    w.Group(170);
    switch (kind) {
        case Kind::Vapour:
            w.Equation("EQL_Eqn270", m.VISMX_IN, m.VISG_IN);
            w.Equation("EQL_Eqn271", m.VISL_IN, m.VISG_IN);
            w.Equation("EQL_Eqn272", m.VISMX, m.VISG);
            w.Equation("EQL_Eqn273", m.VISL, m.VISG);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, "EQL_Eqn274", kInletVapourViscositySite, m.T_IN, m.P_IN, zIn, m.VISG_IN);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, "EQL_Eqn275", kOutletVapourViscositySite, m.T_OUT, m.P_OUT, zOut, m.VISG);
            break;
        case Kind::Liquid:
            w.Equation("EQL_Eqn276", m.VISMX_IN, m.VISL_IN);
            w.Equation("EQL_Eqn277", m.VISG_IN, m.VISL_IN);
            w.Equation("EQL_Eqn278", m.VISMX, m.VISL);
            w.Equation("EQL_Eqn279", m.VISG, m.VISL);
            if (plainLiquid) {
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, "EQL_Eqn280", kInletLiquidViscositySite, m.T_IN, m.P_IN, zIn, m.VISL_IN);
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, "EQL_Eqn281", kOutletLiquidViscositySite, m.T_OUT, m.P_OUT, zOut, m.VISL);
            }
            break;
        case Kind::Multiphase:
            // The mean of the two phases' viscosities weighted by the liquid volume fraction.
            w.Equation("EQL_Eqn282", m.VISMX_IN, m.LFVOL_IN * m.VISL_IN + (1.0 - m.LFVOL_IN) * m.VISG_IN);
            w.Equation("EQL_Eqn283", m.VISMX, m.LFVOL * m.VISL + (1.0 - m.LFVOL) * m.VISG);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, "EQL_Eqn284", kInletMixedVapourViscositySite, m.T_IN, m.P_IN, yIn, m.VISG_IN);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, "EQL_Eqn285", kOutletMixedVapourViscositySite, m.T_OUT, m.P_OUT, yOut, m.VISG);
            if (plainLiquid) {
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, "EQL_Eqn286", kInletMixedLiquidViscositySite, m.T_IN, m.P_IN, xIn, m.VISL_IN);
                PropertyCall<EQLProc_PVISC_LIQ>(w, comps, "EQL_Eqn287", kOutletMixedLiquidViscositySite, m.T_OUT, m.P_OUT, xOut, m.VISL);
            }
            break;
        case Kind::Other: break;
    }
    w.Group(171);
    if (!plainLiquid) return;
    if (kind == Kind::Vapour || kind == Kind::Liquid) {
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn288", kInletSurfaceTensionSite, m.T_IN, m.P_IN, zIn, m.SIGMA1_IN);
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn289", kOutletSurfaceTensionSite, m.T_OUT, m.P_OUT, zOut, m.SIGMA1);
    } else {
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn290", kInletLiquidSurfaceTensionSite, m.T_IN, m.P_IN, xIn, m.SIGMA1_IN);
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn291", kOutletLiquidSurfaceTensionSite, m.T_OUT, m.P_OUT, xOut, m.SIGMA1);
    }
}

// Groups 172 to 201: the Reynolds numbers, the friction factors and the ties to the two
// pressure-drop elements.
// What one end of the pipe hands its pressure-drop element and takes back from it.
struct EndState {
    EQL_VarParam& P;
    EQL_VarParam& VEL_ABS;
    EQL_VarParam& RHO;  // the mixture's, for a single-phase pipe
    EQL_VarParam& MWL;
    EQL_VarParam& RHOL;
    EQL_VarParam& VISL;
    EQL_VarParam& MWV;
    EQL_VarParam& RHOV;
    EQL_VarParam& VISG;
    EQL_VarParam& SIGMA1;
    EQL_VarParam& REYNO_ABS;
    EQL_VarParam& FTP;
    EQL_VarParam& LFVOL;
    EQL_VarParam& DP_FR;
    EQL_VarParam& DP_ELV;
    EQL_VarParam& DP_ACC;
};

// The ties in the order they are made; a single-phase pipe makes the mixture pairs, any other the
// phase pairs.
struct ElementTieNames {
    const char* P;
    const char* VEL;
    const char* mixtureMWL;
    const char* mixtureRHOL;
    const char* MWL;
    const char* RHOL;
    const char* VISL;
    const char* mixtureMWV;
    const char* mixtureRHOV;
    const char* MWV;
    const char* RHOV;
    const char* VISG;
    const char* SIGMA1;
    const char* REYNO;
    const char* FTP;
    const char* LFVOL;
    const char* DP_FR;
    const char* DP_ELV;
    const char* DP_ACC;
};

// The element's ties, each in a group of its own from `firstGroup` on but for the molar weight and
// density of a phase, which share theirs. A single-phase pipe hands the inlet's mixture molar weight
// `mw` and the end's mixture density as both phases'.
void ElementTies(Walk& w, EQL_PIPEPRESCALC& e, const EndState& s, EQL_VarParam& mw, bool singlePhase, int firstGroup,
                 const ElementTieNames& n) {
    w.Group(firstGroup);
    w.Equation(n.P, e.P_OUT, s.P);
    w.Group(firstGroup + 1);
    w.Equation(n.VEL, e.VEL, s.VEL_ABS);
    w.Group(firstGroup + 2);
    if (singlePhase) {
        w.Equation(n.mixtureMWL, e.MWL, mw);
        w.Equation(n.mixtureRHOL, e.RHOL, s.RHO);
    } else {
        w.Equation(n.MWL, e.MWL, s.MWL);
        w.Equation(n.RHOL, e.RHOL, s.RHOL);
    }
    w.Group(firstGroup + 3);
    w.Equation(n.VISL, e.VISL, s.VISL);
    w.Group(firstGroup + 4);
    if (singlePhase) {
        w.Equation(n.mixtureMWV, e.MWV, mw);
        w.Equation(n.mixtureRHOV, e.RHOV, s.RHO);
    } else {
        w.Equation(n.MWV, e.MWV, s.MWV);
        w.Equation(n.RHOV, e.RHOV, s.RHOV);
    }
    w.Group(firstGroup + 5);
    w.Equation(n.VISG, e.VISG, s.VISG);
    w.Group(firstGroup + 6);
    w.Equation(n.SIGMA1, e.SIGMA1, s.SIGMA1);
    w.Group(firstGroup + 7);
    w.Equation(n.REYNO, e.REYNO, s.REYNO_ABS);
    w.Group(firstGroup + 8);
    w.Equation(n.FTP, e.FTP, s.FTP);
    w.Group(firstGroup + 9);
    w.Equation(n.LFVOL, e.LFVOL, s.LFVOL);
    w.Group(firstGroup + 10);
    w.Equation(n.DP_FR, e.DP_FR, s.DP_FR);
    w.Group(firstGroup + 11);
    w.Equation(n.DP_ELV, e.DP_ELV, s.DP_ELV);
    w.Group(firstGroup + 12);
    w.Equation(n.DP_ACC, e.DP_ACC, s.DP_ACC);
}

void FrictionAndPressureDropElements(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // Reynolds numbers signed like the velocities, multiplied through by the viscosity.
    using kestrel::pipe::kReynoldsFactor;
    w.Group(172);
    w.Equation("EQL_Eqn292", kReynoldsFactor * (m.REYNO_IN * m.VISMX_IN), m.RHO_IN * m.MW * (m.VEL_IN * *m.DIAM));
    w.Group(173);
    w.Equation("EQL_Eqn293", kReynoldsFactor * (m.REYNO * m.VISMX), m.RHO_OUT * m.MW_OUT * (m.VEL * *m.DIAM));
    // The friction factors from the magnitudes of the Reynolds numbers.
    w.Group(174);
    kestrel::pipe::FrictionFactor(w, "EQL_Eqn294", kInletFrictionSite, m.REYNO_IN_ABS, m.RELRUF, m.FTP_IN);
    w.Group(175);
    kestrel::pipe::FrictionFactor(w, "EQL_Eqn295", kOutletFrictionSite, m.REYNO_ABS, m.RELRUF, m.FTP);
    const bool singlePhase =
        o.phases == FreeWaterPhases::LiquidOnly || o.phases == FreeWaterPhases::VaporOnly || o.phases == FreeWaterPhases::LiquidFreeWater;
    // Element 1 as if the inlet state held over the whole pipe, element 2 the outlet state.
    ElementTies(w, m.PCALC(1),
                {m.P_IN, m.VEL_IN_ABS, m.RHO_IN, m.MWL, m.RHOL_IN, m.VISL_IN, m.MWV, m.RHOV_IN, m.VISG_IN, m.SIGMA1_IN, m.REYNO_IN_ABS,
                 m.FTP_IN, m.LFVOL_IN, m.DP_FR_IN, m.DP_ELV_IN, m.DP_ACC_IN},
                m.MW, singlePhase, 176,
                {.P = "EQL_Eqn296",
                 .VEL = "EQL_Eqn297",
                 .mixtureMWL = "EQL_Eqn298",
                 .mixtureRHOL = "EQL_Eqn299",
                 .MWL = "EQL_Eqn300",
                 .RHOL = "EQL_Eqn301",
                 .VISL = "EQL_Eqn302",
                 .mixtureMWV = "EQL_Eqn303",
                 .mixtureRHOV = "EQL_Eqn304",
                 .MWV = "EQL_Eqn305",
                 .RHOV = "EQL_Eqn306",
                 .VISG = "EQL_Eqn307",
                 .SIGMA1 = "EQL_Eqn308",
                 .REYNO = "EQL_Eqn309",
                 .FTP = "EQL_Eqn310",
                 .LFVOL = "EQL_Eqn311",
                 .DP_FR = "EQL_Eqn312",
                 .DP_ELV = "EQL_Eqn313",
                 .DP_ACC = "EQL_Eqn314"});
    // A single-phase outlet element gets the inlet's mixture molar weight too.
    ElementTies(w, m.PCALC(2),
                {m.P_OUT, m.VEL_ABS, m.RHO_OUT, m.MWL_OUT, m.RHOL_OUT, m.VISL, m.MWV_OUT, m.RHOV_OUT, m.VISG, m.SIGMA1, m.REYNO_ABS, m.FTP,
                 m.LFVOL, m.DP_FR_OUT, m.DP_ELV_OUT, m.DP_ACC_OUT},
                m.MW, singlePhase, 189,
                {.P = "EQL_Eqn315",
                 .VEL = "EQL_Eqn316",
                 .mixtureMWL = "EQL_Eqn317",
                 .mixtureRHOL = "EQL_Eqn318",
                 .MWL = "EQL_Eqn319",
                 .RHOL = "EQL_Eqn320",
                 .VISL = "EQL_Eqn321",
                 .mixtureMWV = "EQL_Eqn322",
                 .mixtureRHOV = "EQL_Eqn323",
                 .MWV = "EQL_Eqn324",
                 .RHOV = "EQL_Eqn325",
                 .VISG = "EQL_Eqn326",
                 .SIGMA1 = "EQL_Eqn327",
                 .REYNO = "EQL_Eqn328",
                 .FTP = "EQL_Eqn329",
                 .LFVOL = "EQL_Eqn330",
                 .DP_FR = "EQL_Eqn331",
                 .DP_ELV = "EQL_Eqn332",
                 .DP_ACC = "EQL_Eqn333"});
}

// Groups 202 to 208: the pressure-drop totals, the outlet pressure, the mixture mass density and the
// erosion velocity.
void PressureDropTotals(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    w.Group(202);
    w.Equation("EQL_Eqn334", m.OUT_P_P + (m.P_DROPR - m.IN_F_P));
    // The drop of the whole pipe at each end's state. The elements give magnitudes: against the flow
    // friction and acceleration gain pressure, while the elevation drop keeps its sign.
    w.Group(203);
    if (o.reverseFlow) {
        w.If(
            "EQL_If40", m.IN_F_F >= 0,
            [&] {
                w.Equation("EQL_Eqn335", m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
                w.Equation("EQL_Eqn336", m.PDROP2, m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT);
            },
            [&] {
                w.Equation("EQL_Eqn337", -(m.PDROP1 + (m.DP_FR_IN - m.DP_ELV_IN + m.DP_ACC_IN)));
                w.Equation("EQL_Eqn338", -(m.PDROP2 + (m.DP_FR_OUT - m.DP_ELV_OUT + m.DP_ACC_OUT)));
            });
    } else {
        w.Equation("EQL_Eqn339", m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
        w.Equation("EQL_Eqn340", m.PDROP2, m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT);
    }
    // The pipe's drop and its parts: the means of the two ends'.
    w.Group(204);
    w.Equation("EQL_Eqn341", m.P_DROP, 0.5 * (m.PDROP1 + m.PDROP2));
    w.Group(205);
    if (o.reverseFlow) {
        w.If(
            "EQL_If42", m.IN_F_F >= 0,
            [&] {
                w.Equation("EQL_Eqn342", m.DP_FR, 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
                w.Equation("EQL_Eqn343", m.DP_ACC, 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
                w.Equation("EQL_Eqn344", m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
            },
            [&] {
                w.Equation("EQL_Eqn345", m.DP_FR + 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
                w.Equation("EQL_Eqn346", m.DP_ACC + 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
                w.Equation("EQL_Eqn347", m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
            });
    } else {
        w.Equation("EQL_Eqn348", m.DP_FR, 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
        w.Equation("EQL_Eqn349", m.DP_ACC, 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
        w.Equation("EQL_Eqn350", m.DP_ELV, 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
    }
    // The computed drop against the ports' difference; a pressure-driven pipe without reverse flow
    // holds the drop at the elevation drop rather than let the flow turn.
    w.Group(206);
    if (o.reverseFlow) {
        w.Equation("EQL_Eqn351", m.P_DROP, m.P_DROPR);
    } else if (o.pressureDriven) {
        w.If(
            "EQL_If45", m.P_DROPR > m.DP_ELV, [&] { w.Equation("EQL_Eqn352", m.P_DROP, m.P_DROPR); },
            [&] { w.Equation("EQL_Eqn353", m.P_DROP, m.DP_ELV); });
    } else {
        w.Equation("EQL_Eqn354", m.P_DROP, m.P_DROPR);
    }
    // The outlet mass density on the inlet's molar weight, and the erosion velocity
    // CERO_VEL / sqrt(RHOM_OUT) multiplied through.
    w.Group(207);
    w.Equation("EQL_Eqn355", m.RHOM_OUT, m.RHO_OUT * m.MW);
    w.Group(208);
    w.Equation("EQL_Eqn356", m.ERO_VEL * Sqrt(m.RHOM_OUT), *m.CERO_VEL);
}

// Group 209, when "POLYMERPROP" is "Yes", in this order: the component molar weights, the polymer
// attribute transport (with or without the delay), the polymer liquid properties and the ties of the
// property models' polymer members. First the component molar weights.
kestrel::pipe::PolymerComponents PolymerOf(Pipe& m) { return {*m.ComponentList(), m.POLYMER, m.SEGMENTS, m.PS, m.MWC, m.X_P_}; }

void PolymerMolarWeights(Walk& w, Pipe& m, const PipeCdp2Options&) {
    w.Group(209);
    kestrel::pipe::ComponentMolarWeights(w, PolymerOf(m), "EQL_Eqn357", kMolarWeightsSite);
}

// Outside reverse-flow mode the end attributes are the pipe's; the outlet attributes are the inlet's,
// delayed by the residence time with the plug-flow delay; the pure polymer's composition.
void PolymerAttributeTransport(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    w.Group(209);
    if (!o.reverseFlow) {
        w.Equation("EQL_Eqn358", m.IN_F_ZMOMC, m.ZMOMC_IN);
        for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn359", m.IN_F_SFLOWC(s), m.SFLOWC_IN(s));
        w.Equation("EQL_Eqn360", m.IN_F_SMOMC, m.SMOMC_IN);
        w.Equation("EQL_Eqn361", m.OUT_P_ZMOMC, m.ZMOMC_OUT);
        for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn362", m.OUT_P_SFLOWC(s), m.SFLOWC_OUT(s));
        w.Equation("EQL_Eqn363", m.OUT_P_SMOMC, m.SMOMC_OUT);
    }
    if (o.Delay()) {
        w.Equation("EQL_Eqn364", m.ZMOMDELAY, m.ZMOMC_OUT);
        for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn365", m.SFLOWDELAY(s), m.SFLOWC_OUT(s));
        w.Equation("EQL_Eqn366", m.SMOMDELAY, m.SMOMC_OUT);
        w.Equation("EQL_Eqn367", m.ZMOMDELAY, Delay(m.ZMOMC_IN, m.TAU * (3600 / m.TIMESCALER)));
        for (auto s : Each(m.SEGMENTS))
            w.Equation("EQL_Eqn368", m.SFLOWDELAY(s), Delay(m.SFLOWC_IN(s), m.TAU * (3600 / m.TIMESCALER)));
        w.Equation("EQL_Eqn369", m.SMOMDELAY, Delay(m.SMOMC_IN, m.TAU * (3600 / m.TIMESCALER)));
    } else {
        w.Equation("EQL_Eqn370", m.ZMOMC_IN, m.ZMOMC_OUT);
        for (auto s : Each(m.SEGMENTS)) w.Equation("EQL_Eqn371", m.SFLOWC_IN(s), m.SFLOWC_OUT(s));
        w.Equation("EQL_Eqn372", m.SMOMC_IN, m.SMOMC_OUT);
    }
    kestrel::pipe::PurePolymerComposition(w, PolymerOf(m), {.others = "EQL_Eqn373", .polymer = "EQL_Eqn374"});
}

// The polymer liquid properties. At each end the liquid's viscosity from the polymer-aware call, and
// its surface tension as the mean, weighted by the polymer's weight fraction, of the polymer's (by
// the parachor relation of Macleod and Sugden: the segments' mean parachor times the density term,
// to the fourth power) and that of the rest of the liquid (the composition with every polymer mole
// fraction 0, not renormalised). A liquid pipe works on the mixture's composition and molar weights,
// any other on the liquid's.
using Composition = decltype(Pipe::Z_IN);
using Flows = decltype(Pipe::SFLOWC_IN);
using kestrel::pipe::ByName;

// One end of the pipe as its polymer liquid properties see it.
using PolymerEnd = kestrel::pipe::PolymerLiquid<decltype(ByName(std::declval<Composition&>())),
                                                decltype(ByName(std::declval<Composition&>())), decltype(ByName(std::declval<Flows&>()))>;
using PolymerEndNames = kestrel::pipe::PolymerSurfaceNames;

struct PolymerLiquidNames {
    const char* viscosityIn;
    int viscosityInSite;
    const char* viscosityOut;
    int viscosityOutSite;
    PolymerEndNames in;
    PolymerEndNames out;
};

void PolymerLiquidVariant(Walk& w, Pipe& m, const PolymerEnd& in, EQL_VarParam& viscosityIn, const PolymerEnd& out,
                          EQL_VarParam& viscosityOut, const PolymerLiquidNames& n) {
    const kestrel::pipe::PolymerComponents pc = PolymerOf(m);
    kestrel::pipe::PolymerPropertyCall<EQLProc_PVISC_MOL_LIQP>(w, pc, n.viscosityIn, n.viscosityInSite, 0, in, in.x, viscosityIn);
    kestrel::pipe::PolymerPropertyCall<EQLProc_PVISC_MOL_LIQP>(w, pc, n.viscosityOut, n.viscosityOutSite, 0, out, out.x, viscosityOut);
    kestrel::pipe::PolymerSurfaceTension(w, pc, in, n.in);
    kestrel::pipe::PolymerSurfaceTension(w, pc, out, n.out);
}

void PolymerLiquidProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    w.Group(209);
    const bool liquidPipe = o.phases == FreeWaterPhases::LiquidOnly || o.phases == FreeWaterPhases::LiquidFreeWater;
    auto inlet = [&](Composition& x, EQL_VarParam& mw) {
        return PolymerEnd{m.T_IN,        m.P_IN,      ByName(x),    mw,     m.ZMOMC_IN, ByName(m.SFLOWC_IN), m.SMOMC_IN, ByName(m.X_NP_IN),
                          m.SIGMA_NP_IN, m.RHOPOL_IN, m.SIGMA_P_IN, m.WPIN, m.SIGMA1_IN};
    };
    auto outlet = [&](Composition& x, EQL_VarParam& mw) {
        return PolymerEnd{
            m.T_OUT,        m.P_OUT,      ByName(x),     mw,      m.ZMOMC_OUT, ByName(m.SFLOWC_OUT), m.SMOMC_OUT, ByName(m.X_NP_OUT),
            m.SIGMA_NP_OUT, m.RHOPOL_OUT, m.SIGMA_P_OUT, m.WPOUT, m.SIGMA1};
    };
    if (liquidPipe) {
        PolymerLiquidVariant(w, m, inlet(m.Z_IN, m.MW), m.VISL_IN, outlet(m.Z_OUT, m.MW_OUT), m.VISL,
                             {.viscosityIn = "EQL_Eqn375",
                              .viscosityInSite = kInletPolymerViscositySite,
                              .viscosityOut = "EQL_Eqn376",
                              .viscosityOutSite = kOutletPolymerViscositySite,
                              .in = {.surface = "EQL_Eqn377",
                                     .surfaceSite = kInletNonPolymerSurfaceTensionSite,
                                     .density = "EQL_Eqn378",
                                     .densitySite = kInletPolymerDensitySite,
                                     .copy = "EQL_Eqn379",
                                     .zero = "EQL_Eqn380",
                                     .polymer = "EQL_Eqn381",
                                     .weight = "EQL_Eqn382",
                                     .mixing = "EQL_Eqn383"},
                              .out = {.surface = "EQL_Eqn384",
                                      .surfaceSite = kOutletNonPolymerSurfaceTensionSite,
                                      .density = "EQL_Eqn385",
                                      .densitySite = kOutletPolymerDensitySite,
                                      .copy = "EQL_Eqn386",
                                      .zero = "EQL_Eqn387",
                                      .polymer = "EQL_Eqn388",
                                      .weight = "EQL_Eqn389",
                                      .mixing = "EQL_Eqn390"}});
    } else {
        PolymerLiquidVariant(w, m, inlet(m.X_IN, m.MWL), m.VISL_IN, outlet(m.X_OUT, m.MWL_OUT), m.VISL,
                             {.viscosityIn = "EQL_Eqn391",
                              .viscosityInSite = kInletPolymerLiquidViscositySite,
                              .viscosityOut = "EQL_Eqn392",
                              .viscosityOutSite = kOutletPolymerLiquidViscositySite,
                              .in = {.surface = "EQL_Eqn393",
                                     .surfaceSite = kInletNonPolymerLiquidSurfaceTensionSite,
                                     .density = "EQL_Eqn394",
                                     .densitySite = kInletPolymerLiquidDensitySite,
                                     .copy = "EQL_Eqn395",
                                     .zero = "EQL_Eqn396",
                                     .polymer = "EQL_Eqn397",
                                     .weight = "EQL_Eqn398",
                                     .mixing = "EQL_Eqn399"},
                              .out = {.surface = "EQL_Eqn400",
                                      .surfaceSite = kOutletNonPolymerLiquidSurfaceTensionSite,
                                      .density = "EQL_Eqn401",
                                      .densitySite = kOutletPolymerLiquidDensitySite,
                                      .copy = "EQL_Eqn402",
                                      .zero = "EQL_Eqn403",
                                      .polymer = "EQL_Eqn404",
                                      .weight = "EQL_Eqn405",
                                      .mixing = "EQL_Eqn406"}});
    }
}

// The polymer attributes of the chosen property models (element 1 of each, the vapour pair has none)
// tied to the pipe's inlet and outlet attributes, segment flows over the segments the model shares
// with the pipe.
struct PolymerTieNames {
    const char* zeroIn;
    const char* flowsIn;
    const char* secondIn;
    const char* zeroOut;
    const char* flowsOut;
    const char* secondOut;
};

template <class Props>
void PolymerTiesOf(Walk& w, Props& in, Props& out, Pipe& m, const PolymerTieNames& n) {
    kestrel::pipe::PolymerAttributeTies(w, in, m.SEGMENTS, m.ZMOMC_IN, ByName(m.SFLOWC_IN), m.SMOMC_IN,
                                        {.zeroth = n.zeroIn, .segments = n.flowsIn, .second = n.secondIn});
    kestrel::pipe::PolymerAttributeTies(w, out, m.SEGMENTS, m.ZMOMC_OUT, ByName(m.SFLOWC_OUT), m.SMOMC_OUT,
                                        {.zeroth = n.zeroOut, .segments = n.flowsOut, .second = n.secondOut});
}

void PolymerModelTies(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    w.Group(209);
    switch (o.phases) {
        case FreeWaterPhases::LiquidOnly:
            PolymerTiesOf(w, m.PLIQI(1), m.PLIQO(1), m,
                          {.zeroIn = "EQL_Eqn407",
                           .flowsIn = "EQL_Eqn408",
                           .secondIn = "EQL_Eqn409",
                           .zeroOut = "EQL_Eqn410",
                           .flowsOut = "EQL_Eqn411",
                           .secondOut = "EQL_Eqn412"});
            break;
        case FreeWaterPhases::LiquidFreeWater:
            PolymerTiesOf(w, m.PLIQWI(1), m.PLIQWO(1), m,
                          {.zeroIn = "EQL_Eqn413",
                           .flowsIn = "EQL_Eqn414",
                           .secondIn = "EQL_Eqn415",
                           .zeroOut = "EQL_Eqn416",
                           .flowsOut = "EQL_Eqn417",
                           .secondOut = "EQL_Eqn418"});
            break;
        case FreeWaterPhases::VaporLiquid:
            PolymerTiesOf(w, m.PFLASH2I(1), m.PFLASH2O(1), m,
                          {.zeroIn = "EQL_Eqn419",
                           .flowsIn = "EQL_Eqn420",
                           .secondIn = "EQL_Eqn421",
                           .zeroOut = "EQL_Eqn422",
                           .flowsOut = "EQL_Eqn423",
                           .secondOut = "EQL_Eqn424"});
            break;
        case FreeWaterPhases::VaporLiquidFreeWater:
            PolymerTiesOf(w, m.PFLASH2WI(1), m.PFLASH2WO(1), m,
                          {.zeroIn = "EQL_Eqn425",
                           .flowsIn = "EQL_Eqn426",
                           .secondIn = "EQL_Eqn427",
                           .zeroOut = "EQL_Eqn428",
                           .flowsOut = "EQL_Eqn429",
                           .secondOut = "EQL_Eqn430"});
            break;
        case FreeWaterPhases::VaporLiquidLiquid:
            PolymerTiesOf(w, m.PFLASH3I(1), m.PFLASH3O(1), m,
                          {.zeroIn = "EQL_Eqn431",
                           .flowsIn = "EQL_Eqn432",
                           .secondIn = "EQL_Eqn433",
                           .zeroOut = "EQL_Eqn434",
                           .flowsOut = "EQL_Eqn435",
                           .secondOut = "EQL_Eqn436"});
            break;
        case FreeWaterPhases::VaporOnly:
        case FreeWaterPhases::Other: break;
    }
}

}  // namespace

void EQL_PIPE_CDP2::Equations(Walk& w) {
    const PipeCdp2Options o = PipeCdp2Options::Of(*this);
    // A vapour-only pipe carries no polymer liquid: its liquid viscosities are its vapour's, and the
    // polymer liquid properties would define them a second time.
    if (o.polymer == kestrel::YesNo::Yes && o.phases == FreeWaterPhases::VaporOnly)
        eqx::Raise({"'", POLYMERPROP.Path(), "' is Yes with '", (*VALIDPHASES).Path(),
                    "' Vapor-Only: a vapour-only pipe carries no polymer liquid"});
    PropertyModelTies(w, *this, o);
    GeometryAndEndConditions(w, *this, o);
    PlugFlowDelay(w, *this, o);
    FlowAndVelocities(w, *this, o);
    MixtureProperties(w, *this, o);
    HeatTransfer(w, *this, o);
    TransportProperties(w, *this, o);
    FrictionAndPressureDropElements(w, *this, o);
    PressureDropTotals(w, *this, o);
    if (!o.Polymer()) return;
    PolymerMolarWeights(w, *this, o);
    PolymerAttributeTransport(w, *this, o);
    PolymerLiquidProperties(w, *this, o);
    PolymerModelTies(w, *this, o);
}
