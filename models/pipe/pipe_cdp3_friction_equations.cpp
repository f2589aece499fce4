// The lumped pipe's friction, pressure drop and erosion velocity, and its polymer group: the blocks
// it shares with the second lumped pipe (models/pipe/parts/lumped_pipe_hydraulics.h and
// lumped_pipe_polymer.h), under its own names, groups and call sites. Its ends meet the streams
// through its two ports.
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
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
    return LumpedPipeHydraulics::Of(m, s, c, {.IN_F_F = inlet.F, .IN_F_P = inlet.P, .OUT_P_P = outlet.P});
}

// Group 246's names and call sites before the property models' polymer ties: the component molar
// weights, the polymer attribute transport (with or without the delay) and the polymer liquid
// properties.
constexpr PolymerGroupNames kPolymerGroup = {
    .molarWeights = {.name = "EQL_Eqn401", .site = kMolarWeightsSite},
    .transport = {.inlet = {.zero = "EQL_Eqn402", .flows = "EQL_Eqn403", .second = "EQL_Eqn404"},
                  .outlet = {.zero = "EQL_Eqn405", .flows = "EQL_Eqn406", .second = "EQL_Eqn407"},
                  .delay = {.zero = "EQL_Eqn408", .flows = "EQL_Eqn409", .second = "EQL_Eqn410"},
                  .delayed = {.zero = "EQL_Eqn411", .flows = "EQL_Eqn412", .second = "EQL_Eqn413"},
                  .plain = {.zero = "EQL_Eqn414", .flows = "EQL_Eqn415", .second = "EQL_Eqn416"},
                  .nonPolymer = "EQL_Eqn417",
                  .polymer = "EQL_Eqn418"},
    .liquid = {.mixture = {.viscosityIn = {.name = "EQL_Eqn419", .site = kInletPolymerViscositySite},
                           .viscosityOut = {.name = "EQL_Eqn420", .site = kOutletPolymerViscositySite},
                           .in = {.surface = {.name = "EQL_Eqn421", .site = kInletNonPolymerSurfaceTensionSite},
                                  .density = {.name = "EQL_Eqn422", .site = kInletPolymerDensitySite},
                                  .copy = "EQL_Eqn423",
                                  .zero = "EQL_Eqn424",
                                  .polymer = "EQL_Eqn425",
                                  .weight = "EQL_Eqn426",
                                  .mixing = "EQL_Eqn427"},
                           .out = {.surface = {.name = "EQL_Eqn428", .site = kOutletNonPolymerSurfaceTensionSite},
                                   .density = {.name = "EQL_Eqn429", .site = kOutletPolymerDensitySite},
                                   .copy = "EQL_Eqn430",
                                   .zero = "EQL_Eqn431",
                                   .polymer = "EQL_Eqn432",
                                   .weight = "EQL_Eqn433",
                                   .mixing = "EQL_Eqn434"}},
               .liquid = {.viscosityIn = {.name = "EQL_Eqn435", .site = kInletPolymerLiquidViscositySite},
                          .viscosityOut = {.name = "EQL_Eqn436", .site = kOutletPolymerLiquidViscositySite},
                          .in = {.surface = {.name = "EQL_Eqn437", .site = kInletNonPolymerLiquidSurfaceTensionSite},
                                 .density = {.name = "EQL_Eqn438", .site = kInletPolymerLiquidDensitySite},
                                 .copy = "EQL_Eqn439",
                                 .zero = "EQL_Eqn440",
                                 .polymer = "EQL_Eqn441",
                                 .weight = "EQL_Eqn442",
                                 .mixing = "EQL_Eqn443"},
                          .out = {.surface = {.name = "EQL_Eqn444", .site = kOutletNonPolymerLiquidSurfaceTensionSite},
                                  .density = {.name = "EQL_Eqn445", .site = kOutletPolymerLiquidDensitySite},
                                  .copy = "EQL_Eqn446",
                                  .zero = "EQL_Eqn447",
                                  .polymer = "EQL_Eqn448",
                                  .weight = "EQL_Eqn449",
                                  .mixing = "EQL_Eqn450"}}},
};

// The polymer members of the chosen inlet and outlet property models tied to the pipe's end
// attributes, in group 246. On true components the liquid and two-phase pairs are the electrolyte
// flashes, which carry no polymer members: the plain pairs they stand for do not exist, and no tie is
// made.
void PolymerModelTies(expr::Walk& w, Pipe& m, const PipeCdp3Options& o) {
    const bool plainModels = o.trueComps == YesNo::No;
    switch (o.phases) {
        case Phases::LiquidOnly:
            if (!plainModels) break;
            kestrel::WithElement1(m.PLIQI, m.EQL_PLIQI_SET1, [&](EQL_PROPS_LIQUID& in) {
                kestrel::WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, [&](EQL_PROPS_LIQUID& out) {
                    const auto tie = expr::Tie(w, in, m).Run(246);
                    tie("EQL_Eqn451", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn452", expr::Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn453", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn454", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn455", expr::Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn456", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(m.PLIQWI, m.EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& in) {
                kestrel::WithElement1(m.PLIQWO, m.EQL_PLIQWO_SET1, [&](EQL_PROPS_LWE& out) {
                    const auto tie = expr::Tie(w, in, m).Run(246);
                    tie("EQL_Eqn457", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn458", expr::Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn459", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn460", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn461", expr::Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn462", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        case Phases::VaporLiquid:
            if (!plainModels) break;
            kestrel::WithElement1(m.PFLASH2I, m.EQL_PFLASH2I_SET1, [&](EQL_PROPS_FLASH2& in) {
                kestrel::WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, [&](EQL_PROPS_FLASH2& out) {
                    const auto tie = expr::Tie(w, in, m).Run(246);
                    tie("EQL_Eqn463", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn464", expr::Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn465", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn466", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn467", expr::Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn468", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& in) {
                kestrel::WithElement1(m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, [&](EQL_PROPS_FLASH2W& out) {
                    const auto tie = expr::Tie(w, in, m).Run(246);
                    tie("EQL_Eqn469", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn470", expr::Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn471", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn472", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn473", expr::Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn474", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(m.PFLASH3I, m.EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& in) {
                kestrel::WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, [&](EQL_PROPS_FLASH3& out) {
                    const auto tie = expr::Tie(w, in, m).Run(246);
                    tie("EQL_Eqn475", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn476", expr::Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn477", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn478", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn479", expr::Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn480", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        case Phases::VaporOnly:
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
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
    Friction(w, h, 209,
             {.reynoldsIn = "EQL_Eqn336",
              .reynoldsOut = "EQL_Eqn337",
              .frictionIn = {.name = "EQL_Eqn338", .site = kInletFrictionSite},
              .frictionOut = {.name = "EQL_Eqn339", .site = kOutletFrictionSite}});
    // Element 1 as if the inlet state held over the whole pipe, element 2 the outlet state; a
    // single-phase pipe hands both its mixture as both phases, with the inlet's molar weight.
    EQL_PIPEPRESCALC& in = m.PCALC(1);
    EQL_PIPEPRESCALC& out = m.PCALC(2);
    expr::Tie tie(w, in, m);
    tie(213, "EQL_Eqn340", in.P_OUT, m.P_IN);
    tie(214, "EQL_Eqn341", in.VEL, m.VEL_IN_ABS);
    if (singlePhase) {
        tie(215, "EQL_Eqn342", in.MWL, m.MW);
        tie(215, "EQL_Eqn343", in.RHOL, m.RHO_IN);
    } else {
        tie(215, "EQL_Eqn344", in.MWL, m.MWL);
        tie(215, "EQL_Eqn345", in.RHOL, m.RHOL_IN);
    }
    tie(216, "EQL_Eqn346", in.VISL, m.VISL_IN);
    if (singlePhase) {
        tie(217, "EQL_Eqn347", in.MWV, m.MW);
        tie(217, "EQL_Eqn348", in.RHOV, m.RHO_IN);
    } else {
        tie(217, "EQL_Eqn349", in.MWV, m.MWV);
        tie(217, "EQL_Eqn350", in.RHOV, m.RHOV_IN);
    }
    tie(218, "EQL_Eqn351", in.VISG, m.VISG_IN);
    tie(219, "EQL_Eqn352", in.SIGMA1, m.SIGMA1_IN);
    tie(220, "EQL_Eqn353", in.REYNO, m.REYNO_IN_ABS);
    tie(221, "EQL_Eqn354", in.FTP, m.FTP_IN);
    tie(222, "EQL_Eqn355", in.LFVOL, m.LFVOL_IN);
    tie(223, "EQL_Eqn356", in.DP_FR, m.DP_FR_IN);
    tie(224, "EQL_Eqn357", in.DP_ELV, m.DP_ELV_IN);
    tie(225, "EQL_Eqn358", in.DP_ACC, m.DP_ACC_IN);
    tie(226, "EQL_Eqn359", out.P_OUT, m.P_OUT);
    tie(227, "EQL_Eqn360", out.VEL, m.VEL_ABS);
    if (singlePhase) {
        tie(228, "EQL_Eqn361", out.MWL, m.MW);
        tie(228, "EQL_Eqn362", out.RHOL, m.RHO_OUT);
    } else {
        tie(228, "EQL_Eqn363", out.MWL, m.MWL_OUT);
        tie(228, "EQL_Eqn364", out.RHOL, m.RHOL_OUT);
    }
    tie(229, "EQL_Eqn365", out.VISL, m.VISL);
    if (singlePhase) {
        tie(230, "EQL_Eqn366", out.MWV, m.MW);
        tie(230, "EQL_Eqn367", out.RHOV, m.RHO_OUT);
    } else {
        tie(230, "EQL_Eqn368", out.MWV, m.MWV_OUT);
        tie(230, "EQL_Eqn369", out.RHOV, m.RHOV_OUT);
    }
    tie(231, "EQL_Eqn370", out.VISG, m.VISG);
    tie(232, "EQL_Eqn371", out.SIGMA1, m.SIGMA1);
    tie(233, "EQL_Eqn372", out.REYNO, m.REYNO_ABS);
    tie(234, "EQL_Eqn373", out.FTP, m.FTP);
    tie(235, "EQL_Eqn374", out.LFVOL, m.LFVOL);
    tie(236, "EQL_Eqn375", out.DP_FR, m.DP_FR_OUT);
    tie(237, "EQL_Eqn376", out.DP_ELV, m.DP_ELV_OUT);
    tie(238, "EQL_Eqn377", out.DP_ACC, m.DP_ACC_OUT);
    PressureDropAndErosion(w, h, o.reverseFlow, o.pressureDriven, 239,
                           {.ports = "EQL_Eqn378",
                            .totalsIf = "EQL_If45",
                            .forwardTotals = {.in = "EQL_Eqn379", .out = "EQL_Eqn380"},
                            .reverseTotals = {.in = "EQL_Eqn381", .out = "EQL_Eqn382"},
                            .totals = {.in = "EQL_Eqn383", .out = "EQL_Eqn384"},
                            .mean = "EQL_Eqn385",
                            .partsIf = "EQL_If47",
                            .forwardParts = {.FR = "EQL_Eqn386", .ACC = "EQL_Eqn387", .ELV = "EQL_Eqn388"},
                            .reverseParts = {.FR = "EQL_Eqn389", .ACC = "EQL_Eqn390", .ELV = "EQL_Eqn391"},
                            .parts = {.FR = "EQL_Eqn392", .ACC = "EQL_Eqn393", .ELV = "EQL_Eqn394"},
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
// members. A vapour-only pipe is refused.
void PolymerGroup(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o) {
    RefuseVapourOnlyPolymer(o.Polymer(), o.phases, m);
    w.Group(246);
    LumpedPolymerBlocks(w, m, o.reverseFlow, o.Delay(), o.phases, kPolymerGroup);
    PolymerModelTies(w, m, o);
}

}  // namespace kestrel::pipe::cdp3
