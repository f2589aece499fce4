// The lumped pipe's friction, pressure drop and erosion velocity, and its polymer group: the blocks
// it shares with the second lumped pipe (models/pipe/parts/lumped_pipe_hydraulics.h and
// lumped_pipe_polymer.h), under its own names, groups and call sites. Its ends meet the streams
// through its two ports.
#include "models/pipe/parts/lumped_pipe_polymer.h"
#include "models/pipe/pipe_cdp3_walk.h"

namespace kestrel::pipe::cdp3 {

namespace {

using Pipe = EQL_PIPE_CDP3;

// Call sites of the procedure calls.
constexpr int kInletFrictionSite = 236770288;
constexpr int kOutletFrictionSite = 236770416;
constexpr int kMolarWeightsSite = 236777392;
// The polymer liquid properties of a liquid pipe, on the mixture.
constexpr int kInletPolymerViscositySite = 236778800;
constexpr int kOutletPolymerViscositySite = 236778928;
constexpr int kInletNonPolymerSurfaceTensionSite = 236779056;
constexpr int kInletPolymerDensitySite = 236779184;
constexpr int kOutletNonPolymerSurfaceTensionSite = 236779632;
constexpr int kOutletPolymerDensitySite = 236779760;
// Those of any other pipe, on the liquid phase.
constexpr int kInletPolymerLiquidViscositySite = 236780208;
constexpr int kOutletPolymerLiquidViscositySite = 236780336;
constexpr int kInletNonPolymerLiquidSurfaceTensionSite = 236780464;
constexpr int kInletPolymerLiquidDensitySite = 236780592;
constexpr int kOutletNonPolymerLiquidSurfaceTensionSite = 236781040;
constexpr int kOutletPolymerLiquidDensitySite = 236781168;

// The hydraulics' view of the pipe: the streams' flow and pressures are its ports'.
LumpedPipeHydraulics Hydraulics(Pipe& m, const LumpedPipeStates& s, const LumpedPipeCompositions& c) {
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    return {s, c, m.VEL_IN, m.VEL, *m.DIAM, *m.CERO_VEL, inlet.F, inlet.P, outlet.P, m.PCALC(1), m.PCALC(2)};
}

}  // namespace

// Groups 209 to 238: the Reynolds numbers, the friction factors and the ties to the two pressure-drop
// elements, a single-phase pipe handing them its mixture for both phases; groups 239 to 245: the
// outlet pressure, the pressure drop (under the sign of the inlet flow in reverse-flow mode), the
// outlet mass density and the erosion velocity.
void FrictionAndPressureDrop(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o) {
    const auto s = LumpedPipeStates::Of(m);
    const auto c = LumpedPipeCompositions::Of(m);
    const LumpedPipeHydraulics h = Hydraulics(m, s, c);
    const bool singlePhase = o.phases == Phases::LiquidOnly || o.phases == Phases::VaporOnly || o.phases == Phases::LiquidFreeWater;
    FrictionAndElementTies(w, h, singlePhase, 209,
                           {.reynoldsIn = "EQL_Eqn336",
                            .reynoldsOut = "EQL_Eqn337",
                            .frictionIn = "EQL_Eqn338",
                            .frictionInSite = kInletFrictionSite,
                            .frictionOut = "EQL_Eqn339",
                            .frictionOutSite = kOutletFrictionSite,
                            .in = {.P = "EQL_Eqn340",
                                   .VEL = "EQL_Eqn341",
                                   .mixtureMWL = "EQL_Eqn342",
                                   .mixtureRHOL = "EQL_Eqn343",
                                   .MWL = "EQL_Eqn344",
                                   .RHOL = "EQL_Eqn345",
                                   .VISL = "EQL_Eqn346",
                                   .mixtureMWV = "EQL_Eqn347",
                                   .mixtureRHOV = "EQL_Eqn348",
                                   .MWV = "EQL_Eqn349",
                                   .RHOV = "EQL_Eqn350",
                                   .VISG = "EQL_Eqn351",
                                   .SIGMA1 = "EQL_Eqn352",
                                   .REYNO = "EQL_Eqn353",
                                   .FTP = "EQL_Eqn354",
                                   .LFVOL = "EQL_Eqn355",
                                   .DP_FR = "EQL_Eqn356",
                                   .DP_ELV = "EQL_Eqn357",
                                   .DP_ACC = "EQL_Eqn358"},
                            .out = {.P = "EQL_Eqn359",
                                    .VEL = "EQL_Eqn360",
                                    .mixtureMWL = "EQL_Eqn361",
                                    .mixtureRHOL = "EQL_Eqn362",
                                    .MWL = "EQL_Eqn363",
                                    .RHOL = "EQL_Eqn364",
                                    .VISL = "EQL_Eqn365",
                                    .mixtureMWV = "EQL_Eqn366",
                                    .mixtureRHOV = "EQL_Eqn367",
                                    .MWV = "EQL_Eqn368",
                                    .RHOV = "EQL_Eqn369",
                                    .VISG = "EQL_Eqn370",
                                    .SIGMA1 = "EQL_Eqn371",
                                    .REYNO = "EQL_Eqn372",
                                    .FTP = "EQL_Eqn373",
                                    .LFVOL = "EQL_Eqn374",
                                    .DP_FR = "EQL_Eqn375",
                                    .DP_ELV = "EQL_Eqn376",
                                    .DP_ACC = "EQL_Eqn377"}});
    PressureDropAndErosion(w, h, o.reverseFlow, o.pressureDriven, 239,
                           {.ports = "EQL_Eqn378",
                            .totalsIf = "EQL_If45",
                            .forwardTotalIn = "EQL_Eqn379",
                            .forwardTotalOut = "EQL_Eqn380",
                            .reverseTotalIn = "EQL_Eqn381",
                            .reverseTotalOut = "EQL_Eqn382",
                            .totalIn = "EQL_Eqn383",
                            .totalOut = "EQL_Eqn384",
                            .mean = "EQL_Eqn385",
                            .partsIf = "EQL_If47",
                            .forwardFR = "EQL_Eqn386",
                            .forwardACC = "EQL_Eqn387",
                            .forwardELV = "EQL_Eqn388",
                            .reverseFR = "EQL_Eqn389",
                            .reverseACC = "EQL_Eqn390",
                            .reverseELV = "EQL_Eqn391",
                            .FR = "EQL_Eqn392",
                            .ACC = "EQL_Eqn393",
                            .ELV = "EQL_Eqn394",
                            .reverseTie = "EQL_Eqn395",
                            .elevationIf = "EQL_If50",
                            .drivenTie = "EQL_Eqn396",
                            .elevationTie = "EQL_Eqn397",
                            .tie = "EQL_Eqn398",
                            .density = "EQL_Eqn399",
                            .erosion = "EQL_Eqn400"});
}

// Group 246, in this order: the component molar weights, the polymer attribute transport (with or
// without the delay), the polymer liquid properties and the ties of the property models' polymer
// members. A vapour-only pipe is refused. On true components the liquid and two-phase pairs are the
// electrolyte flashes, which carry no polymer members: the plain pairs they stand for do not exist,
// and no tie is made.
void PolymerGroup(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o) {
    RefuseVapourOnlyPolymer(o.Polymer(), o.phases, m);
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const auto p = LumpedPipePolymer::Of(m);
    const auto s = LumpedPipeStates::Of(m);
    const auto c = LumpedPipeCompositions::Of(m);
    w.Group(246);
    PolymerMolarWeights(w, comps, p, "EQL_Eqn401", kMolarWeightsSite);
    PolymerAttributeTransport(w, comps, p, s, o.reverseFlow, o.Delay(),
                              {.inletZero = "EQL_Eqn402",
                               .inletFlows = "EQL_Eqn403",
                               .inletSecond = "EQL_Eqn404",
                               .outletZero = "EQL_Eqn405",
                               .outletFlows = "EQL_Eqn406",
                               .outletSecond = "EQL_Eqn407",
                               .delayZero = "EQL_Eqn408",
                               .delayFlows = "EQL_Eqn409",
                               .delaySecond = "EQL_Eqn410",
                               .delayedZero = "EQL_Eqn411",
                               .delayedFlows = "EQL_Eqn412",
                               .delayedSecond = "EQL_Eqn413",
                               .zero = "EQL_Eqn414",
                               .flows = "EQL_Eqn415",
                               .second = "EQL_Eqn416",
                               .nonPolymer = "EQL_Eqn417",
                               .polymer = "EQL_Eqn418"});
    PolymerLiquidProperties(w, comps, p, s, c, o.phases,
                            {.mixture = {.viscosityIn = "EQL_Eqn419",
                                         .viscosityInSite = kInletPolymerViscositySite,
                                         .viscosityOut = "EQL_Eqn420",
                                         .viscosityOutSite = kOutletPolymerViscositySite,
                                         .in = {.surface = "EQL_Eqn421",
                                                .surfaceSite = kInletNonPolymerSurfaceTensionSite,
                                                .density = "EQL_Eqn422",
                                                .densitySite = kInletPolymerDensitySite,
                                                .copy = "EQL_Eqn423",
                                                .zero = "EQL_Eqn424",
                                                .polymer = "EQL_Eqn425",
                                                .weight = "EQL_Eqn426",
                                                .mixing = "EQL_Eqn427"},
                                         .out = {.surface = "EQL_Eqn428",
                                                 .surfaceSite = kOutletNonPolymerSurfaceTensionSite,
                                                 .density = "EQL_Eqn429",
                                                 .densitySite = kOutletPolymerDensitySite,
                                                 .copy = "EQL_Eqn430",
                                                 .zero = "EQL_Eqn431",
                                                 .polymer = "EQL_Eqn432",
                                                 .weight = "EQL_Eqn433",
                                                 .mixing = "EQL_Eqn434"}},
                             .liquid = {.viscosityIn = "EQL_Eqn435",
                                        .viscosityInSite = kInletPolymerLiquidViscositySite,
                                        .viscosityOut = "EQL_Eqn436",
                                        .viscosityOutSite = kOutletPolymerLiquidViscositySite,
                                        .in = {.surface = "EQL_Eqn437",
                                               .surfaceSite = kInletNonPolymerLiquidSurfaceTensionSite,
                                               .density = "EQL_Eqn438",
                                               .densitySite = kInletPolymerLiquidDensitySite,
                                               .copy = "EQL_Eqn439",
                                               .zero = "EQL_Eqn440",
                                               .polymer = "EQL_Eqn441",
                                               .weight = "EQL_Eqn442",
                                               .mixing = "EQL_Eqn443"},
                                        .out = {.surface = "EQL_Eqn444",
                                                .surfaceSite = kOutletNonPolymerLiquidSurfaceTensionSite,
                                                .density = "EQL_Eqn445",
                                                .densitySite = kOutletPolymerLiquidDensitySite,
                                                .copy = "EQL_Eqn446",
                                                .zero = "EQL_Eqn447",
                                                .polymer = "EQL_Eqn448",
                                                .weight = "EQL_Eqn449",
                                                .mixing = "EQL_Eqn450"}}});
    PolymerModelTies(w, m, o.phases, o.trueComps == YesNo::No,
                     {.liquid = {.zeroIn = "EQL_Eqn451",
                                 .flowsIn = "EQL_Eqn452",
                                 .secondIn = "EQL_Eqn453",
                                 .zeroOut = "EQL_Eqn454",
                                 .flowsOut = "EQL_Eqn455",
                                 .secondOut = "EQL_Eqn456"},
                      .freeWaterLiquid = {.zeroIn = "EQL_Eqn457",
                                          .flowsIn = "EQL_Eqn458",
                                          .secondIn = "EQL_Eqn459",
                                          .zeroOut = "EQL_Eqn460",
                                          .flowsOut = "EQL_Eqn461",
                                          .secondOut = "EQL_Eqn462"},
                      .twoPhase = {.zeroIn = "EQL_Eqn463",
                                   .flowsIn = "EQL_Eqn464",
                                   .secondIn = "EQL_Eqn465",
                                   .zeroOut = "EQL_Eqn466",
                                   .flowsOut = "EQL_Eqn467",
                                   .secondOut = "EQL_Eqn468"},
                      .freeWaterFlash = {.zeroIn = "EQL_Eqn469",
                                         .flowsIn = "EQL_Eqn470",
                                         .secondIn = "EQL_Eqn471",
                                         .zeroOut = "EQL_Eqn472",
                                         .flowsOut = "EQL_Eqn473",
                                         .secondOut = "EQL_Eqn474"},
                      .threePhase = {.zeroIn = "EQL_Eqn475",
                                     .flowsIn = "EQL_Eqn476",
                                     .secondIn = "EQL_Eqn477",
                                     .zeroOut = "EQL_Eqn478",
                                     .flowsOut = "EQL_Eqn479",
                                     .secondOut = "EQL_Eqn480"}});
}

}  // namespace kestrel::pipe::cdp3
