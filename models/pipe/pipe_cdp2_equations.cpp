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
#include "models/pipe/parts/lumped_pipe_properties.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/polymer_liquid.h"
#include "models/pipe/parts/property_ties.h"
#include "models/pipe/pipe_cdp2_options.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::pipe::FlowQuantities;
using kestrel::pipe::FreeWaterLiquidTies;
using kestrel::pipe::FreeWaterPhases;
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
