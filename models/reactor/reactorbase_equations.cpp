// The equation statements of the tank-reactor base, after the inlet mixer's "EQL_Eqn1" to
// "EQL_Eqn9". Holdup derivatives and delays are in model time units: flows are per hour and
// "TIMESCALER" gives the seconds per model time unit, hence 3600 / "TIMESCALER".
#include "Lathe51/procedures.h"
#include "models/common/vessel_calls.h"
#include "models/reactor/parts/tank_reactor_equations.h"
#include "models/reactor/reactorbase.h"

using namespace kestrel::expr;
using kestrel::Phases;
using namespace kestrel::reactor;

namespace {
// Call-site ids of the procedure calls.
constexpr int kSolutionModeSite = 149161144;
constexpr int kVapourDrawSite = 149163192;
constexpr int kLiquidDrawSite = 149163448;
constexpr int kTwoPhaseVapourDrawSite = 149163704;
constexpr int kTwoPhaseLiquidDrawSite = 149163832;
constexpr int kDutyLimiterSite = 149165368;
constexpr int kLmtdSite = 149166136;
constexpr int kPressureDropSite = 149167224;
constexpr int kVesselVolumeSite = 149167480;
constexpr int kLevelSite = 149167672;
constexpr int kInterfaceLevelSite = 149167864;
}  // namespace

void EQL_REACTORBASE::Equations(Walk& w) {
    const Options options = ReadOptions();
    w.Group(1);
    switch (options.idealisation) {
        case Idealisation::CSTR: StirredTankHoldups(w, options.phases); break;
        case Idealisation::PFR: PlugFlowResidence(w, options.phases); break;
        case Idealisation::Instantaneous: break;  // no holdup
        case Idealisation::Other: break;          // no idealisation: no holdup statements
    }

    w.Group(2);
    switch (options.idealisation) {
        case Idealisation::Instantaneous:
        case Idealisation::PFR:
            // The flow-through forms deliver what the best-supplied feed can.
            w.Equation("EQL_Eqn57", AV_OUT,
                       MaxList(
                           IN_F, [&](const char* c) -> auto& { return IN_F(c).AV; }));
            break;
        case Idealisation::CSTR: PhaseDraws(w, options.phases); break;
        case Idealisation::Other: break;  // no idealisation: no draws
    }

    w.Group(3);
    EnergyBalance(w, options);

    w.Group(4);
    kestrel::reactor::HeatTransfer(w, kestrel::reactor::HeatLaws::Of(*this), options.heat,
                                   {.limitedDuty = "EQL_Eqn78",
                                    .limitedDutySite = kDutyLimiterSite,
                                    .outletCarriesNothing = "EQL_Eqn79",
                                    .constantTemperature = "EQL_Eqn80",
                                    .logMeanTransfer = "EQL_Eqn81",
                                    .logMeanMedium = "EQL_Eqn82",
                                    .logMeanReference = "EQL_Eqn83",
                                    .logMeanCall = "EQL_Eqn84",
                                    .logMeanSite = kLmtdSite,
                                    .condensing = {.transfer = "EQL_Eqn85", .latent = "EQL_Eqn86", .duty = "EQL_Eqn87"},
                                    .evaporating = {.transfer = "EQL_Eqn88", .latent = "EQL_Eqn89", .duty = "EQL_Eqn90"},
                                    .dynamic = {.transfer = "EQL_Eqn91", .balance = "EQL_Eqn92"}});

    w.Group(5);
    kestrel::common::HeatPortBalance(w, "EQL_Eqn93", OUT_HS, IN_HS, Q);

    kestrel::reactor::Pressure(w, kestrel::reactor::PressureDrop::Of(*this),
                               {.pressure = "EQL_Eqn94",
                                .ramp = "EQL_Eqn95",
                                .rampSite = kPressureDropSite,
                                .tied = "EQL_Eqn96",
                                .pressureGroup = 6,
                                .dropGroup = 7});

    w.Group(8);
    switch (options.idealisation) {
        case Idealisation::CSTR: VesselGeometry(w, options.phases); break;
        case Idealisation::Instantaneous:
        case Idealisation::PFR:
        case Idealisation::Other: break;  // only the stirred tank is a vessel of given shape
    }
}

void EQL_REACTORBASE::StirredTankHoldups(Walk& w, Phases phases) {
    EQL_STRINGSET& components = *ComponentList();
    w.Equation("EQL_Eqn10", -1.0 + Sigma(components, ZTANK));

    // Component balances: the holdup gains the feed and loses the tank composition with what leaves.
    for (auto c : Each(components)) {
        auto accumulation = MC(c).DERIVATIVE() * (3600 / TIMESCALER);
        switch (phases) {
            case Phases::VaporOnly:
                w.Equation("EQL_Eqn11", accumulation + (FV_OVERFLOW * ZTANK(c) + (FOUT * ZTANK(c) - FIN * ZIN(c))));
                break;
            case Phases::LiquidOnly:
                w.Equation("EQL_Eqn12", accumulation + (FL_OVERFLOW * ZTANK(c) + (FOUT * ZTANK(c) - FIN * ZIN(c))));
                break;
            case Phases::LiquidFreeWater:
                w.Equation("EQL_Eqn13", accumulation + (FL_OVERFLOW * ZTANK(c) + (FOUT * ZTANK(c) - FIN * ZIN(c))));
                break;
            case Phases::VaporLiquid:
            case Phases::VaporLiquidLiquid:
            case Phases::VaporLiquidFreeWater:
                w.Equation("EQL_Eqn14", accumulation + ((FV_OUT + FL_OUT + (FV_OVERFLOW + FL_OVERFLOW)) * ZTANK(c) - FIN * ZIN(c)));
                break;
            case Phases::LiquidLiquid:
            case Phases::SolidOnly:
            case Phases::Other: break;  // no phase set of the tank: no balance
        }
    }
    for (auto c : Each(components)) w.Equation("EQL_Eqn15", MC(c), M * ZTANK(c));

    // The total holdup from the holdups, densities and volumes of the phases present.
    switch (phases) {
        case Phases::VaporOnly: w.Equation("EQL_Eqn16", M, RHOV * V); break;
        case Phases::LiquidOnly: w.Equation("EQL_Eqn17", M, RHOL * VL); break;
        case Phases::LiquidFreeWater:
            EachLiquidHoldup(w, TwoLiquids::Of(*this),
                             {.liquid1Volume = "EQL_Eqn18",
                              .liquid2Volume = "EQL_Eqn19",
                              .liquid1Share = "EQL_Eqn20",
                              .liquid2Share = "EQL_Eqn21",
                              .volume = "EQL_Eqn22"});
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn23", ML, RHOL * VL);
            w.Equation("EQL_Eqn24", MV, RHOV * VV);
            w.Equation("EQL_Eqn25", V, VL + VV);
            w.Equation("EQL_Eqn26", ML, LF * M);
            w.Equation("EQL_Eqn27", MV, VF * M);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn28", ML, RHOL * VL);
            w.Equation("EQL_Eqn29", MV, RHOV * VV);
            w.Equation("EQL_Eqn30", V, VL + VV);
            w.Equation("EQL_Eqn31", ML1, RHOL1 * VL1);
            w.Equation("EQL_Eqn32", ML2, RHOL2 * VL2);
            w.Equation("EQL_Eqn33", ML1, LF1 * M);
            w.Equation("EQL_Eqn34", ML2, LF2 * M);
            w.Equation("EQL_Eqn35", MV, VF * M);
            w.Equation("EQL_Eqn36", ML, LF * M);
            break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no phase set of the tank: no holdup statements
    }
}

void EQL_REACTORBASE::PlugFlowResidence(Walk& w, Phases phases) {
    const PlugFlow p = PlugFlow::Of(*this);
    ResidenceTime(w, p,
                  {.volume = "EQL_Eqn37",
                   .solutionMode = "EQL_Eqn38",
                   .solutionModeSite = kSolutionModeSite,
                   .modeIf = "EQL_If22",
                   .relaxing = "EQL_Eqn39",
                   .integrating = "EQL_Eqn40",
                   .lagged = "EQL_Eqn41",
                   .initialFlow = "EQL_Eqn42",
                   .elapsedIf = "EQL_If23",
                   .full = "EQL_Eqn43",
                   .fillingIf = "EQL_If24",
                   .filling = "EQL_Eqn44",
                   .noFlow = "EQL_Eqn45"});

    // The inlet state reaches the outlet one residence time later.
    w.Equation("EQL_Eqn46", TDELAY, Delay(TIN, TAU * (3600 / TIMESCALER)));
    DelayedFeed(w, p, {.composition = "EQL_Eqn47", .enthalpy = "EQL_Eqn48"});

    // The volumetric flow from the feed density.
    switch (phases) {
        case Phases::VaporOnly: w.Equation("EQL_Eqn49", FIN, FVOL * RHOVIN); break;
        case Phases::LiquidOnly: w.Equation("EQL_Eqn50", FIN, FVOL * RHOLIN); break;
        case Phases::LiquidFreeWater:
            w.Equation("EQL_Eqn51", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN));
            w.Equation("EQL_Eqn52", FIN, FVOL * RHOIN);
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn53", 1.0, RHOIN * (LFIN / RHOLIN + VFIN / RHOVIN));
            w.Equation("EQL_Eqn54", FIN, FVOL * RHOIN);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn55", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN + VFIN / RHOVIN));
            w.Equation("EQL_Eqn56", FIN, FVOL * RHOIN);
            break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no phase set of the reactor: no volumetric flow
    }
}

void EQL_REACTORBASE::PhaseDraws(Walk& w, Phases phases) {
    switch (phases) {
        case Phases::VaporOnly:
            OverflowCall(w, "EQL_Eqn58", kVapourDrawSite, *F_MAX, PressureLimits(*this), AV_OUT, FV_OVERFLOW);
            w.Equation("EQL_Eqn59", AV_OUT, AV("VAPOR"));
            break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
            OverflowCall(w, "EQL_Eqn60", kLiquidDrawSite, *F_MAX, VolumeLimits(*this, VL, V), AV_OUT, FL_OVERFLOW);
            w.Equation("EQL_Eqn61", AV_OUT, AV("LIQUID"));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: VapourAndLiquidDraws(w); break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no phase set of the tank: no draws
    }
}

void EQL_REACTORBASE::VapourAndLiquidDraws(Walk& w) {
    // Both draws, each against the limits of its own phase.
    OverflowCall(w, "EQL_Eqn62", kTwoPhaseVapourDrawSite, *F_MAX, PressureLimits(*this), AV("VAPOR"), FV_OVERFLOW);
    OverflowCall(w, "EQL_Eqn63", kTwoPhaseLiquidDrawSite, *F_MAX, VolumeLimits(*this, VL, V_TANK), AV("LIQUID"), FL_OVERFLOW);
    w.Equation("EQL_Eqn64", AV_OUT, MaxList(Strings(EQL_StrSetValue("Liquid\"Vapor\"")), AV));

    // The draws, scaled by the availability of their phases.
    kestrel::reactor::VapourAndLiquidDraws(w, kestrel::reactor::PhaseDraws::Of(*this, FOUT),
                                           {.pressureDriven = "EQL_Eqn65",
                                            .liquid = "EQL_Eqn66",
                                            .vapour = "EQL_Eqn67",
                                            .liquidMass = "EQL_Eqn68",
                                            .specifiedLiquidMass = "EQL_Eqn69",
                                            .total = "EQL_Eqn70"});
}

void EQL_REACTORBASE::EnergyBalance(Walk& w, const Options& options) {
    switch (options.idealisation) {
        case Idealisation::Instantaneous: w.Equation("EQL_Eqn71", FIN * HIN - F_OUT * H_OUT + Q); break;
        case Idealisation::PFR: w.Equation("EQL_Eqn72", FIN * HDELAY - F_OUT * H_OUT + Q); break;
        case Idealisation::CSTR: HoldupEnergy(w, options.phases); break;
        case Idealisation::Other: break;  // no idealisation: no energy balance
    }
}

void EQL_REACTORBASE::HoldupEnergy(Walk& w, Phases phases) {
    // What leaves by overflow: the vapour, the liquid, or both from a vessel with both spaces. A
    // phase set the tank does not name is balanced as one with both.
    auto accumulation = E.DERIVATIVE() * (3600 / TIMESCALER);
    switch (phases) {
        case Phases::VaporOnly: w.Equation("EQL_Eqn73", accumulation, FIN * HIN - F_OUT * H_OUT - FV_OVERFLOW * HV + Q); break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater: w.Equation("EQL_Eqn74", accumulation, FIN * HIN - F_OUT * H_OUT - FL_OVERFLOW * HL + Q); break;
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::SolidOnly:
        case Phases::Other:
            w.Equation("EQL_Eqn75", accumulation, FIN * HIN - F_OUT * H_OUT - FL_OVERFLOW * HL - FV_OVERFLOW * HV + Q);
            break;
    }
    // The internal energy: the enthalpy of the holdup less the pressure-volume work of a vapour
    // space, which a vessel of liquid phases only has not.
    switch (phases) {
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater: w.Equation("EQL_Eqn77", E, M * H_OUT); break;
        case Phases::VaporOnly:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::SolidOnly:
        case Phases::Other: w.Equation("EQL_Eqn76", E + (*UCF13 * (P * V) - M * H_OUT)); break;
    }
}

void EQL_REACTORBASE::VesselGeometry(Walk& w, Phases phases) {
    const kestrel::common::Vessel vessel = VesselOf(*this);
    kestrel::common::TotalVolume(w, vessel, "EQL_Eqn97", kVesselVolumeSite, V, ComponentList());
    // The liquid level of every vessel but one of vapour only (a phase set the tank does not name
    // included), and the interface level of a vessel with vapour over two liquids.
    switch (phases) {
        case Phases::VaporOnly: break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::SolidOnly:
        case Phases::Other: kestrel::common::LiquidVolume(w, vessel, "EQL_Eqn98", kLevelSite, LEVEL, VL); break;
    }
    switch (phases) {
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: kestrel::common::LiquidVolume(w, vessel, "EQL_Eqn99", kInterfaceLevelSite, LEVEL2, VL2); break;
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;
    }
}
