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
#include "models/pipe/parts/lumped_pipe_polymer.h"
#include "models/pipe/parts/pipe_calls.h"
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

// The hydraulics' view of the pipe: its own end variables stand for the streams'.
kestrel::pipe::LumpedPipeHydraulics Hydraulics(Pipe& m, const kestrel::pipe::LumpedPipeStates& s,
                                               const kestrel::pipe::LumpedPipeCompositions& c) {
    return {s, c, m.VEL_IN, m.VEL, *m.DIAM, *m.CERO_VEL, m.IN_F_F, m.IN_F_P, m.OUT_P_P, m.PCALC(1), m.PCALC(2)};
}

// Groups 172 to 201: the Reynolds numbers, the friction factors and the ties to the two
// pressure-drop elements.
void FrictionAndPressureDropElements(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    const auto s = kestrel::pipe::LumpedPipeStates::Of(m);
    const auto c = kestrel::pipe::LumpedPipeCompositions::Of(m);
    const bool singlePhase =
        o.phases == FreeWaterPhases::LiquidOnly || o.phases == FreeWaterPhases::VaporOnly || o.phases == FreeWaterPhases::LiquidFreeWater;
    kestrel::pipe::FrictionAndElementTies(w, Hydraulics(m, s, c), singlePhase, 172,
                                          {.reynoldsIn = "EQL_Eqn292",
                                           .reynoldsOut = "EQL_Eqn293",
                                           .frictionIn = "EQL_Eqn294",
                                           .frictionInSite = kInletFrictionSite,
                                           .frictionOut = "EQL_Eqn295",
                                           .frictionOutSite = kOutletFrictionSite,
                                           .in = {.P = "EQL_Eqn296",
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
                                                  .DP_ACC = "EQL_Eqn314"},
                                           .out = {.P = "EQL_Eqn315",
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
                                                   .DP_ACC = "EQL_Eqn333"}});
}

// Groups 202 to 208: the pressure-drop totals, the outlet pressure, the mixture mass density and the
// erosion velocity.
void PressureDropTotals(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    const auto s = kestrel::pipe::LumpedPipeStates::Of(m);
    const auto c = kestrel::pipe::LumpedPipeCompositions::Of(m);
    kestrel::pipe::PressureDropAndErosion(w, Hydraulics(m, s, c), o.reverseFlow, o.pressureDriven, 202,
                                          {.ports = "EQL_Eqn334",
                                           .totalsIf = "EQL_If40",
                                           .forwardTotalIn = "EQL_Eqn335",
                                           .forwardTotalOut = "EQL_Eqn336",
                                           .reverseTotalIn = "EQL_Eqn337",
                                           .reverseTotalOut = "EQL_Eqn338",
                                           .totalIn = "EQL_Eqn339",
                                           .totalOut = "EQL_Eqn340",
                                           .mean = "EQL_Eqn341",
                                           .partsIf = "EQL_If42",
                                           .forwardFR = "EQL_Eqn342",
                                           .forwardACC = "EQL_Eqn343",
                                           .forwardELV = "EQL_Eqn344",
                                           .reverseFR = "EQL_Eqn345",
                                           .reverseACC = "EQL_Eqn346",
                                           .reverseELV = "EQL_Eqn347",
                                           .FR = "EQL_Eqn348",
                                           .ACC = "EQL_Eqn349",
                                           .ELV = "EQL_Eqn350",
                                           .reverseTie = "EQL_Eqn351",
                                           .elevationIf = "EQL_If45",
                                           .drivenTie = "EQL_Eqn352",
                                           .elevationTie = "EQL_Eqn353",
                                           .tie = "EQL_Eqn354",
                                           .density = "EQL_Eqn355",
                                           .erosion = "EQL_Eqn356"});
}

// Group 209, when "POLYMERPROP" is "Yes", in this order: the component molar weights, the polymer
// attribute transport (with or without the delay), the polymer liquid properties and the ties of the
// property models' polymer members.
void PolymerGroup(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    using kestrel::pipe::PolymerEndNames;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const auto p = kestrel::pipe::LumpedPipePolymer::Of(m);
    const auto s = kestrel::pipe::LumpedPipeStates::Of(m);
    const auto c = kestrel::pipe::LumpedPipeCompositions::Of(m);
    w.Group(209);
    kestrel::pipe::PolymerMolarWeights(w, comps, p, "EQL_Eqn357", kMolarWeightsSite);
    kestrel::pipe::PolymerAttributeTransport(w, comps, p, s, o.reverseFlow, o.Delay(),
                                             {.inletZero = "EQL_Eqn358",
                                              .inletFlows = "EQL_Eqn359",
                                              .inletSecond = "EQL_Eqn360",
                                              .outletZero = "EQL_Eqn361",
                                              .outletFlows = "EQL_Eqn362",
                                              .outletSecond = "EQL_Eqn363",
                                              .delayZero = "EQL_Eqn364",
                                              .delayFlows = "EQL_Eqn365",
                                              .delaySecond = "EQL_Eqn366",
                                              .delayedZero = "EQL_Eqn367",
                                              .delayedFlows = "EQL_Eqn368",
                                              .delayedSecond = "EQL_Eqn369",
                                              .zero = "EQL_Eqn370",
                                              .flows = "EQL_Eqn371",
                                              .second = "EQL_Eqn372",
                                              .nonPolymer = "EQL_Eqn373",
                                              .polymer = "EQL_Eqn374"});
    kestrel::pipe::PolymerLiquidProperties(w, comps, p, s, c, o.phases,
                                           {.mixture = {.viscosityIn = "EQL_Eqn375",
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
                                                                .mixing = "EQL_Eqn390"}},
                                            .liquid = {.viscosityIn = "EQL_Eqn391",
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
                                                               .mixing = "EQL_Eqn406"}}});
    kestrel::pipe::PolymerModelTies(w, m, o.phases, true,
                                    {.liquid = {.zeroIn = "EQL_Eqn407",
                                                .flowsIn = "EQL_Eqn408",
                                                .secondIn = "EQL_Eqn409",
                                                .zeroOut = "EQL_Eqn410",
                                                .flowsOut = "EQL_Eqn411",
                                                .secondOut = "EQL_Eqn412"},
                                     .freeWaterLiquid = {.zeroIn = "EQL_Eqn413",
                                                         .flowsIn = "EQL_Eqn414",
                                                         .secondIn = "EQL_Eqn415",
                                                         .zeroOut = "EQL_Eqn416",
                                                         .flowsOut = "EQL_Eqn417",
                                                         .secondOut = "EQL_Eqn418"},
                                     .twoPhase = {.zeroIn = "EQL_Eqn419",
                                                  .flowsIn = "EQL_Eqn420",
                                                  .secondIn = "EQL_Eqn421",
                                                  .zeroOut = "EQL_Eqn422",
                                                  .flowsOut = "EQL_Eqn423",
                                                  .secondOut = "EQL_Eqn424"},
                                     .freeWaterFlash = {.zeroIn = "EQL_Eqn425",
                                                        .flowsIn = "EQL_Eqn426",
                                                        .secondIn = "EQL_Eqn427",
                                                        .zeroOut = "EQL_Eqn428",
                                                        .flowsOut = "EQL_Eqn429",
                                                        .secondOut = "EQL_Eqn430"},
                                     .threePhase = {.zeroIn = "EQL_Eqn431",
                                                    .flowsIn = "EQL_Eqn432",
                                                    .secondIn = "EQL_Eqn433",
                                                    .zeroOut = "EQL_Eqn434",
                                                    .flowsOut = "EQL_Eqn435",
                                                    .secondOut = "EQL_Eqn436"}});
}

}  // namespace

void EQL_PIPE_CDP2::Equations(Walk& w) {
    const PipeCdp2Options o = PipeCdp2Options::Of(*this);
    kestrel::pipe::RefuseVapourOnlyPolymer(o.polymer == kestrel::YesNo::Yes, o.phases, POLYMERPROP, *VALIDPHASES);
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
    PolymerGroup(w, *this, o);
}
