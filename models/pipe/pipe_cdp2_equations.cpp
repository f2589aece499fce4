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
#include "models/pipe/parts/lumped_pipe_flow.h"
#include "models/pipe/parts/lumped_pipe_polymer.h"
#include "models/pipe/parts/lumped_pipe_properties.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/property_ties.h"
#include "models/pipe/pipe_cdp2_options.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::FlowQuantities;
using kestrel::pipe::FreeWaterLiquidTies;
using kestrel::pipe::HeatDuty;
using kestrel::pipe::LiquidTies;
using kestrel::pipe::LumpedPipe;
using kestrel::pipe::MolarEnergyBalance;
using kestrel::pipe::OutletComposition;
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

// The pipe's shared members, with its own inlet flow.
LumpedPipe Lumped(Pipe& m) { return LumpedPipe::Of(m, m.IN_F_F); }

// Element 1 of a property-model array, described when the phase set is the one the array serves
// (as the assignments fill its set) and its set holds 1.
template <class Array, class Describe>
void WithPropertyModel(const PipeCdp2Options& o, Phases kind, Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    kestrel::WithElement1(array, set, o.phases == kind, describe);
}

// Groups 1 to 148: the ties of the chosen inlet and outlet property models to the pipe's end values,
// each equation in the group of its number; the inlet model's ties first, then the outlet model's.
// Compositions are tied over the components of the model's list that the pipe's list holds too.
void PropertyModelTies(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const PipeEnd in = PipeEnd::Inlet(m);
    const PipeEnd out = PipeEnd::Outlet(m);
    WithPropertyModel(o, Phases::VaporOnly, m.PVAPI, m.EQL_PVAPI_SET1, [&](EQL_PROPS_VAPOR& p) {
        VapourTies(w, comps, p, in, 1, {.T = "EQL_Eqn1", .P = "EQL_Eqn2", .Y = "EQL_Eqn3", .RHOV = "EQL_Eqn4", .MWV = "EQL_Eqn5"});
    });
    WithPropertyModel(o, Phases::VaporOnly, m.PVAPO, m.EQL_PVAPO_SET1, [&](EQL_PROPS_VAPOR& p) {
        VapourTies(w, comps, p, out, 6, {.T = "EQL_Eqn6", .P = "EQL_Eqn7", .Y = "EQL_Eqn8", .HV = "EQL_Eqn9", .RHOV = "EQL_Eqn10"});
    });
    WithPropertyModel(o, Phases::LiquidOnly, m.PLIQI, m.EQL_PLIQI_SET1, [&](EQL_PROPS_LIQUID& p) {
        LiquidTies(w, comps, p, p.Z, in, 11,
                   {.T = "EQL_Eqn11", .P = "EQL_Eqn12", .X = "EQL_Eqn13", .RHOL = "EQL_Eqn14", .MWL = "EQL_Eqn15"});
    });
    WithPropertyModel(o, Phases::LiquidOnly, m.PLIQO, m.EQL_PLIQO_SET1, [&](EQL_PROPS_LIQUID& p) {
        LiquidTies(w, comps, p, p.Z, out, 16,
                   {.T = "EQL_Eqn16", .P = "EQL_Eqn17", .X = "EQL_Eqn18", .HL = "EQL_Eqn19", .RHOL = "EQL_Eqn20"});
    });
    WithPropertyModel(o, Phases::LiquidFreeWater, m.PLIQWI, m.EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& p) {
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
    WithPropertyModel(o, Phases::LiquidFreeWater, m.PLIQWO, m.EQL_PLIQWO_SET1, [&](EQL_PROPS_LWE& p) {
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
    WithPropertyModel(o, Phases::VaporLiquid, m.PFLASH2I, m.EQL_PFLASH2I_SET1, [&](EQL_PROPS_FLASH2& p) {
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
    WithPropertyModel(o, Phases::VaporLiquid, m.PFLASH2O, m.EQL_PFLASH2O_SET1, [&](EQL_PROPS_FLASH2& p) {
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
    WithPropertyModel(o, Phases::VaporLiquidFreeWater, m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& p) {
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
    WithPropertyModel(o, Phases::VaporLiquidFreeWater, m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, [&](EQL_PROPS_FLASH2W& p) {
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
    WithPropertyModel(o, Phases::VaporLiquidLiquid, m.PFLASH3I, m.EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& p) {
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
    WithPropertyModel(o, Phases::VaporLiquidLiquid, m.PFLASH3O, m.EQL_PFLASH3O_SET1, [&](EQL_PROPS_FLASH3& p) {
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
    OutletComposition(w, Lumped(m), o.Delay(), {.delayed = "EQL_Eqn186", .plain = "EQL_Eqn187"});
    w.Group(158);
    w.Equation("EQL_Eqn188", 1.0, m.OUT_P_V * m.RHO_OUT);
}

// Group 159, when "PFREFFECT" is "Yes": the plug-flow delay.
void PlugFlowDelay(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    if (!o.Delay()) return;
    w.Group(159);
    kestrel::pipe::PlugFlowDelay(w, Lumped(m),
                                 {.solutionMode = "EQL_Eqn189",
                                  .solutionModeSite = kSolutionModeSite,
                                  .flowIf = "EQL_If7",
                                  .flowMagnitude = "EQL_Eqn190",
                                  .flowFloor = "EQL_Eqn191",
                                  .modeIf = "EQL_If8",
                                  .relaxed = "EQL_Eqn192",
                                  .cumulative = "EQL_Eqn193",
                                  .previous = "EQL_Eqn194",
                                  .startIf = "EQL_If9",
                                  .startFlow = "EQL_Eqn195",
                                  .heldStartFlow = "EQL_Eqn196",
                                  .windowIf = "EQL_If10",
                                  .window = "EQL_Eqn197",
                                  .startFlowIf = "EQL_If11",
                                  .earlyWindow = "EQL_Eqn198",
                                  .noFlow = "EQL_Eqn199",
                                  .composition = "EQL_Eqn200",
                                  .enthalpy = "EQL_Eqn201"});
}

// Groups 160 to 163: the volumetric flow and the velocities, and the signs of the velocities and
// Reynolds numbers.
void FlowAndVelocities(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    FlowQuantities(w, Lumped(m), o.reverseFlow, 160,
                   {.volumetric = "EQL_Eqn202",
                    .inletVelocity = "EQL_Eqn203",
                    .outletVelocity = "EQL_Eqn204",
                    .signIf = "EQL_If13",
                    .forward = {.VEL = "EQL_Eqn205", .VEL_IN = "EQL_Eqn206", .REYNO = "EQL_Eqn207", .REYNO_IN = "EQL_Eqn208"},
                    .backward = {.VEL = "EQL_Eqn209", .VEL_IN = "EQL_Eqn210", .REYNO = "EQL_Eqn211", .REYNO_IN = "EQL_Eqn212"},
                    .fixed = {.VEL = "EQL_Eqn213", .VEL_IN = "EQL_Eqn214", .REYNO = "EQL_Eqn215", .REYNO_IN = "EQL_Eqn216"}});
}

// Group 164: the mixture molar densities and molar weights of the phase set.
void MixtureProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    w.Group(164);
    kestrel::pipe::MixtureProperties(
        w, Lumped(m), o.phases,
        {.vapour = {.RHO_IN = "EQL_Eqn217", .RHO_OUT = "EQL_Eqn218", .MW = "EQL_Eqn219", .MW_OUT = "EQL_Eqn220"},
         .liquid = {.RHO_IN = "EQL_Eqn221", .RHO_OUT = "EQL_Eqn222", .MW = "EQL_Eqn223", .MW_OUT = "EQL_Eqn224"},
         .freeWaterLiquid = {.liquid = {.MWL = "EQL_Eqn225",
                                        .MWL_OUT = "EQL_Eqn226",
                                        .RHOL_IN = "EQL_Eqn231",
                                        .RHOL_OUT = "EQL_Eqn232",
                                        .X_IN = "EQL_Eqn233",
                                        .X_OUT = "EQL_Eqn234"},
                             .MW = "EQL_Eqn227",
                             .MW_OUT = "EQL_Eqn228",
                             .RHO_IN = "EQL_Eqn229",
                             .RHO_OUT = "EQL_Eqn230",
                             .BETA_IN = "EQL_Eqn235",
                             .BETA_OUT = "EQL_Eqn236"},
         .vapourLiquid = {.MW = "EQL_Eqn237", .MW_OUT = "EQL_Eqn238", .RHO_IN = "EQL_Eqn239", .RHO_OUT = "EQL_Eqn240"},
         .threePhase = {.liquid = {.MWL = "EQL_Eqn241",
                                   .MWL_OUT = "EQL_Eqn242",
                                   .RHOL_IN = "EQL_Eqn249",
                                   .RHOL_OUT = "EQL_Eqn250",
                                   .X_IN = "EQL_Eqn251",
                                   .X_OUT = "EQL_Eqn252"},
                        .mixture = {.MW = "EQL_Eqn243", .MW_OUT = "EQL_Eqn244", .RHO_IN = "EQL_Eqn247", .RHO_OUT = "EQL_Eqn248"},
                        .LF_IN = "EQL_Eqn245",
                        .LF_OUT = "EQL_Eqn246",
                        .BETA_IN = {.name = "EQL_Eqn253", .site = kInletLiquidShareSite},
                        .BETA_OUT = {.name = "EQL_Eqn254", .site = kOutletLiquidShareSite}}});
}

// Groups 165 to 167: the energy balance per mole, the enthalpy change per mole of inlet flow, and the
// duty.
void HeatTransfer(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    const LumpedPipe p = Lumped(m);
    w.Group(165);
    MolarEnergyBalance(w, p, o.Delay(), {.delayed = "EQL_Eqn255", .plain = "EQL_Eqn256"});
    w.Group(166);
    kestrel::common::Divide(w, "EQL_Eqn257", kEnthalpyStepSite, m.Q, m.IN_F_F, m.H_DIFF);
    w.Group(167);
    HeatDuty(w, p, {*m.U, *m.DIAM, *m.L, *m.TAMB_IN, *m.TAMB_OUT, *m.QAD}, {o.heat, o.ambient, o.flux},
             {.limited = {.name = "EQL_Eqn258", .site = kDutySite},
              .wallAndFlux = "EQL_Eqn259",
              .wall = "EQL_Eqn260",
              .flux = "EQL_Eqn261",
              .none = "EQL_Eqn262"});
}

// Groups 168 to 171: the relative roughness, the liquid volume fraction, the viscosities and the
// surface tension of the phase set.
void TransportProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    kestrel::pipe::TransportProperties(
        w, Lumped(m), *m.RUFF, *m.DIAM, o.phases, o.polymer, 168,
        {.RELRUF = "EQL_Eqn263",
         .vapourFraction = {.LFVOL = "EQL_Eqn264", .LFVOL_IN = "EQL_Eqn265"},
         .liquidFraction = {.LFVOL = "EQL_Eqn266", .LFVOL_IN = "EQL_Eqn267"},
         .mixedFraction = {.LFVOL = "EQL_Eqn269", .LFVOL_IN = "EQL_Eqn268"},
         .vapourViscosity = {.VISMX_IN = "EQL_Eqn270",
                             .absentIn = "EQL_Eqn271",
                             .VISMX = "EQL_Eqn272",
                             .absent = "EQL_Eqn273",
                             .inlet = {.name = "EQL_Eqn274", .site = kInletVapourViscositySite},
                             .outlet = {.name = "EQL_Eqn275", .site = kOutletVapourViscositySite}},
         .liquidViscosity = {.VISMX_IN = "EQL_Eqn276",
                             .absentIn = "EQL_Eqn277",
                             .VISMX = "EQL_Eqn278",
                             .absent = "EQL_Eqn279",
                             .inlet = {.name = "EQL_Eqn280", .site = kInletLiquidViscositySite},
                             .outlet = {.name = "EQL_Eqn281", .site = kOutletLiquidViscositySite}},
         .mixedViscosity = {.VISMX_IN = "EQL_Eqn282",
                            .VISMX = "EQL_Eqn283",
                            .vapourIn = {.name = "EQL_Eqn284", .site = kInletMixedVapourViscositySite},
                            .vapourOut = {.name = "EQL_Eqn285", .site = kOutletMixedVapourViscositySite},
                            .liquidIn = {.name = "EQL_Eqn286", .site = kInletMixedLiquidViscositySite},
                            .liquidOut = {.name = "EQL_Eqn287", .site = kOutletMixedLiquidViscositySite}},
         .overallSurfaceTension = {.inlet = {.name = "EQL_Eqn288", .site = kInletSurfaceTensionSite},
                                   .outlet = {.name = "EQL_Eqn289", .site = kOutletSurfaceTensionSite}},
         .liquidSurfaceTension = {.inlet = {.name = "EQL_Eqn290", .site = kInletLiquidSurfaceTensionSite},
                                  .outlet = {.name = "EQL_Eqn291", .site = kOutletLiquidSurfaceTensionSite}}});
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
    const bool singlePhase = o.phases == Phases::LiquidOnly || o.phases == Phases::VaporOnly || o.phases == Phases::LiquidFreeWater;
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
    kestrel::pipe::RefuseVapourOnlyPolymer(o.polymer == kestrel::YesNo::Yes, o.phases, *this);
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
