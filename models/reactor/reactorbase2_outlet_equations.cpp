// The equation blocks of the tank reactor with solids from the outlet on: the outlet flows, the
// energy balance, the heat-transfer option and the heat streams, pressure, vessel volume and
// levels, and the product and free-water decant ports.
//
// Groups, as offsets from the class's group base: 179 the outlet flows (with the overflow control
// of the stirred tank), 180 the energy balance, 181 the heat-transfer law, 182 the heat streams,
// 183 the pressure, 184 the pressure drop, 185 the vessel, 186 the product and decant streams,
// 187 to 190 the product's temperature, pressure, availability and unity.
#include "models/common/heat_ports.h"
#include "models/common/outlet_availability.h"
#include "models/common/vessel_calls.h"
#include "models/common/yes_no.h"
#include "models/reactor/parts/tank_reactor_equations.h"
#include "models/reactor/reactorbase2.h"
#include "models/reactor/reactorbase2_options.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::reactor::Idealisation;
using kestrel::reactor::TankOptions;

namespace {

// Call-site ids of the procedure calls.
constexpr int kDutyLimiterSite = 149208440;
constexpr int kLmtdSite = 149209208;
constexpr int kPressureDropSite = 149210296;
constexpr int kVesselVolumeSite = 149210552;
constexpr int kSolidLevelSite = 149210808;
constexpr int kSlurryLevelSite = 149211000;
constexpr int kInterfaceLevelSite = 149211192;

constexpr kestrel::reactor::HeatLawStatements kHeatStatements = {
    .limitedDuty = "EQL_Eqn296",
    .limitedDutySite = kDutyLimiterSite,
    .outletCarriesNothing = "EQL_Eqn297",
    .constantTemperature = "EQL_Eqn298",
    .logMeanTransfer = "EQL_Eqn299",
    .logMeanMedium = "EQL_Eqn300",
    .logMeanReference = "EQL_Eqn301",
    .logMeanCall = "EQL_Eqn302",
    .logMeanSite = kLmtdSite,
    .condensing = {.transfer = "EQL_Eqn303", .latent = "EQL_Eqn304", .duty = "EQL_Eqn305"},
    .evaporating = {.transfer = "EQL_Eqn306", .latent = "EQL_Eqn307", .duty = "EQL_Eqn308"},
    .dynamic = {.transfer = "EQL_Eqn309", .balance = "EQL_Eqn310"}};

}  // namespace

void EQL_REACTORBASE2::OutletFlows(Walk& w) {
    w.Group(179);
    const TankOptions options = TankOptions::Of(*this);
    EQL_STRINGSET& components = *ComponentList();
    switch (options.idealisation) {
        case Idealisation::Instantaneous:
        case Idealisation::PFR: {
            // Without a holdup the outlet delivers what the best-supplied feed can.
            w.Equation("EQL_Eqn265", AV_OUT,
                       MaxList(
                           IN_F, [&](const char* c) -> auto& { return IN_F(c).FRAC; }));
            const bool trueFlash = options.trueComponents == kestrel::YesNo::Yes &&
                                   (options.phases == Phases::LiquidOnly || options.phases == Phases::VaporLiquid);
            if (trueFlash) {
                // The true-component flash: the outlet in apparent components from the true flow,
                // less what the chemistry generates.
                w.Equation("EQL_Eqn266", F_OUT, F_T * (1.0 - Sigma(components, GEN)));
                for (auto i : Each(components)) w.Equation("EQL_Eqn267", F_OUT * Z_OUT(i), F_T * (ZOUT(i) - GEN(i)));
                w.Equation("EQL_Eqn268", FOUT, F_T);
            } else {
                w.Equation("EQL_Eqn269", F_OUT, FOUT);
                for (auto i : Each(components)) w.Equation("EQL_Eqn270", Z_OUT(i), ZOUT(i));
            }
            break;
        }
        case Idealisation::CSTR:
            // After the overflow control, a two-phase outlet splits into its draws.
            switch (options.phases) {
                case Phases::VaporLiquid:
                case Phases::VaporLiquidLiquid:
                case Phases::VaporLiquidFreeWater:
                    kestrel::reactor::VapourAndLiquidDraws(w, kestrel::reactor::PhaseDraws::Of(*this, F_OUT),
                                                           {.pressureDriven = "EQL_Eqn280",
                                                            .liquid = "EQL_Eqn281",
                                                            .vapour = "EQL_Eqn282",
                                                            .liquidMass = "EQL_Eqn283",
                                                            .specifiedLiquidMass = "EQL_Eqn284",
                                                            .total = "EQL_Eqn285"});
                    break;
                case Phases::SolidOnly:
                case Phases::VaporOnly:
                case Phases::LiquidOnly:
                case Phases::LiquidFreeWater:
                case Phases::LiquidLiquid:
                case Phases::Other: break;  // one phase leaves: no split
            }
            break;
        case Idealisation::Other: break;  // no idealisation: no outlet statements
    }
}

void EQL_REACTORBASE2::EnergyBalance(Walk& w) {
    w.Group(180);
    // The solids' enthalpy flows: brought by the feeds with solids (each feed's substreams), carried
    // out by the product, delayed at the inlet of a plug flow, and the product's substream
    // enthalpies that the solids holdups multiply. NC flows are by mass, scaled by 0.001.
    auto ncIn = [&] {
        return Sigma(
            NCCONS, [&](const char* s) { return Each(IN_F(s).NCSUBSTREAMS); },
            [&](const char* s, int j) { return 0.001 * (IN_F(s).FM_NC(j) * IN_F(s).HM_NC(j)); });
    };
    auto ciIn = [&] {
        return Sigma(
            CICONS, [&](const char* s) { return Each(IN_F(s).CISUBSTREAMS); },
            [&](const char* s, int j) { return IN_F(s).F_CI(j) * IN_F(s).H_CI(j); });
    };
    auto ncOut = [&] { return Sigma(NCSOLID, [&](int j) { return 0.001 * (OUT_P.FM_NC(j) * OUT_P.HM_NC(j)); }); };
    auto ciOut = [&] { return Sigma(CISOLID, [&](int j) { return OUT_P.F_CI(j) * OUT_P.H_CI(j); }); };
    auto ncDelayed = [&] { return Sigma(NCSOLID, [&](int j) { return 0.001 * (FM_NCIN(j) * HM_NCDELAY(j)); }); };
    auto ciDelayed = [&] { return Sigma(CISOLID, [&](int j) { return F_CIIN(j) * H_CIDELAY(j); }); };
    auto ncHeld = [&] { return Sigma(NCSOLID, OUT_P.HM_NC); };
    auto ciHeld = [&] { return Sigma(CISOLID, OUT_P.H_CI); };

    const TankOptions options = TankOptions::Of(*this);
    const Phases phases = options.phases;
    switch (options.idealisation) {
        case Idealisation::Instantaneous:
            w.Equation("EQL_Eqn286", FIN * HIN - F_OUT * H_OUT + Q + (ncIn() + ciIn()) - ncOut() - ciOut());
            break;
        case Idealisation::PFR:
            w.Equation("EQL_Eqn287", FIN * HDELAY - F_OUT * H_OUT + Q + (ncDelayed() + ciDelayed()) - ncOut() - ciOut());
            break;
        case Idealisation::CSTR: {
            // The rate of change of "E" per hour against what flows in and out; the phase form
            // decides which outlet streams appear.
            auto accumulation = E.DERIVATIVE() * (3600 / TIMESCALER);
            switch (phases) {
                case Phases::SolidOnly: w.Equation("EQL_Eqn288", accumulation, FIN * HIN - F_OUT * H_OUT - FS_OVERFLOW * H + Q); break;
                case Phases::VaporOnly: w.Equation("EQL_Eqn289", accumulation, FIN * HIN - F_OUT * H_OUT - FV_OVERFLOW * HV + Q); break;
                case Phases::LiquidOnly:
                case Phases::LiquidFreeWater:
                    w.Equation("EQL_Eqn290", accumulation,
                               FIN * HIN - F_OUT * H_OUT - FL_OVERFLOW * HL + ncIn() + ciIn() - ncOut() - ciOut() + Q);
                    break;
                case Phases::VaporLiquid:
                case Phases::VaporLiquidLiquid:
                case Phases::VaporLiquidFreeWater:
                case Phases::LiquidLiquid:
                case Phases::Other:
                    w.Equation(
                        "EQL_Eqn291", accumulation,
                        FIN * HIN - (FV_OUT + FV_OVERFLOW) * HV - (FL_OUT + FL_OVERFLOW) * HL + ncIn() + ciIn() - ncOut() - ciOut() + Q);
                    break;
            }
            // The internal energy: the holdup's enthalpy, less the pressure-volume work where a
            // vapour space is, with the solids holdups' enthalpy where solids can stay.
            switch (phases) {
                case Phases::SolidOnly: w.Equation("EQL_Eqn294", E, M * H_OUT); break;
                case Phases::LiquidOnly:
                case Phases::LiquidFreeWater:
                    w.Equation("EQL_Eqn295", E, M * H_OUT + 0.001 * (SUM_NC * ncHeld()) + SUM_CI * ciHeld());
                    break;
                case Phases::VaporOnly: w.Equation("EQL_Eqn292", E + (*UCF13 * (P * V) - M * H_OUT)); break;
                case Phases::VaporLiquid:
                case Phases::VaporLiquidLiquid:
                case Phases::VaporLiquidFreeWater:
                case Phases::LiquidLiquid:
                case Phases::Other:
                    w.Equation("EQL_Eqn293", E, M * H_OUT - *UCF13 * (P * V) + 0.001 * (SUM_NC * ncHeld()) + SUM_CI * ciHeld());
                    break;
            }
            break;
        }
        case Idealisation::Other: break;  // no idealisation: no energy balance
    }
}

void EQL_REACTORBASE2::HeatTransfer(Walk& w) {
    w.Group(181);
    kestrel::reactor::HeatTransfer(w, kestrel::reactor::HeatLaws::Of(*this), TankOptions::Of(*this).heat, kHeatStatements);
    w.Group(182);
    kestrel::common::HeatPortBalance(w, "EQL_Eqn311", OUT_HS, IN_HS, Q);
}

void EQL_REACTORBASE2::PressureAndVessel(Walk& w) {
    kestrel::reactor::Pressure(w, kestrel::reactor::PressureDrop::Of(*this),
                               {.pressure = "EQL_Eqn312",
                                .ramp = "EQL_Eqn313",
                                .rampSite = kPressureDropSite,
                                .tied = "EQL_Eqn314",
                                .pressureGroup = 183,
                                .dropGroup = 184});

    w.Group(185);
    const TankOptions options = TankOptions::Of(*this);
    switch (options.idealisation) {
        case Idealisation::CSTR: break;
        case Idealisation::Instantaneous:
        case Idealisation::PFR:
        case Idealisation::Other: return;  // only the stirred tank is a vessel of given shape
    }
    const kestrel::common::Vessel vessel = kestrel::reactor::VesselOf(*this);
    kestrel::common::TotalVolume(w, vessel, "EQL_Eqn315", kVesselVolumeSite, V, ComponentList());
    // The level stands over the solids of a vessel of solids only, otherwise over the slurry of
    // liquid and solids; a vessel of vapour only has none. Two liquids have an interface level.
    switch (options.phases) {
        case Phases::VaporOnly: break;
        case Phases::SolidOnly: kestrel::common::LiquidVolume(w, vessel, "EQL_Eqn316", kSolidLevelSite, LEVEL, VS); break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::Other:
            w.Equation("EQL_Eqn317", VSLURRY, VL + VSOLID);
            kestrel::common::LiquidVolume(w, vessel, "EQL_Eqn318", kSlurryLevelSite, LEVEL, VSLURRY);
            break;
    }
    switch (options.phases) {
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::LiquidFreeWater: kestrel::common::LiquidVolume(w, vessel, "EQL_Eqn319", kInterfaceLevelSite, LEVEL2, VL2); break;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::VaporLiquid:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
}

void EQL_REACTORBASE2::ProductAndDecant(Walk& w) {
    w.Group(186);
    const TankOptions options = TankOptions::Of(*this);
    EQL_STRINGSET& components = *ComponentList();
    auto product = [&] { return Intersect(*OUT_P.ComponentList(), components); };
    if (OUT_WD.ISCONNECTED.Logical()) {
        // The free water leaves through the decant; the product carries liquid 1, with the vapour
        // when there is one.
        switch (kestrel::common::DecantedProductOf(options.phases)) {
            case kestrel::common::DecantedProduct::FirstLiquid:
                w.Equation("EQL_Eqn320", OUT_P.F, F_OUT * LF1);
                for (auto c : product()) w.Equation("EQL_Eqn321", OUT_P.Z(c), X1(c));
                w.Equation("EQL_Eqn322", OUT_P.H, HL1);
                w.Equation("EQL_Eqn323", 1.0, OUT_P.V * RHOL1);
                break;
            case kestrel::common::DecantedProduct::VapourAndFirstLiquid:
                w.Equation("EQL_Eqn324", OUT_P.F, F_OUT * (LF1 + VF));
                for (auto c : product()) w.Equation("EQL_Eqn325", OUT_P.Z(c) * (LF1 + VF), LF1 * X1(c) + VF * Y(c));
                w.Equation("EQL_Eqn326", OUT_P.H * (LF1 + VF), LF1 * HL1 + VF * HV);
                w.Equation("EQL_Eqn327", 1.0, OUT_P.V * (VF + LF1) / (VF / RHOV + LF1 / RHOL1));
                break;
            case kestrel::common::DecantedProduct::Other: break;  // no free water: the product's stream is not set here
        }
        w.Equation("EQL_Eqn328", OUT_WD.F, F_OUT * LF2);
        for (auto c : Intersect(*OUT_WD.ComponentList(), components)) w.Equation("EQL_Eqn329", OUT_WD.Z(c), X2(c));
        w.Equation("EQL_Eqn330", OUT_WD.H, HL2);
        w.Equation("EQL_Eqn331", OUT_WD.T, T);
        w.Equation("EQL_Eqn332", OUT_WD.P, P);
        w.Equation("EQL_Eqn333", OUT_WD.FRAC, AV_OUT);
        w.Equation("EQL_Eqn334", 1.0, OUT_WD.V * RHOL2);
    } else {
        // The product carries the whole outlet at the outlet density.
        w.Equation("EQL_Eqn335", OUT_P.F, F_OUT);
        w.Equation("EQL_Eqn336", 1.0, OUT_P.V * RHO);
        switch (options.phases) {
            case Phases::SolidOnly:
                for (auto c : product()) w.Equation("EQL_Eqn337", OUT_P.Z(c), Z_OUT(c));
                w.Equation("EQL_Eqn338", OUT_P.H, H_OUT);
                break;
            case Phases::VaporOnly:
                w.Equation("EQL_Eqn339", RHO, RHOV);
                for (auto c : product()) w.Equation("EQL_Eqn340", OUT_P.Z(c), Z_OUT(c));
                w.Equation("EQL_Eqn341", OUT_P.H, H_OUT);
                break;
            case Phases::LiquidOnly:
            case Phases::LiquidFreeWater:
                w.Equation("EQL_Eqn342", RHO, RHOL);
                for (auto c : product()) w.Equation("EQL_Eqn343", OUT_P.Z(c), Z_OUT(c));
                w.Equation("EQL_Eqn344", OUT_P.H, H_OUT);
                break;
            case Phases::VaporLiquid:
            case Phases::VaporLiquidLiquid:
            case Phases::VaporLiquidFreeWater:
                if (options.idealisation == Idealisation::CSTR) {
                    // The stirred tank mixes the product from its liquid and vapour draws.
                    w.Equation("EQL_Eqn345", F_OUT, RHO * (FL_OUT / RHOL + FV_OUT / RHOV));
                    for (auto c : product()) w.Equation("EQL_Eqn346", OUT_P.Z(c) * F_OUT, FL_OUT * X(c) + FV_OUT * Y(c));
                    w.Equation("EQL_Eqn347", OUT_P.H * F_OUT, FL_OUT * HL + FV_OUT * HV);
                } else {
                    w.Equation("EQL_Eqn348", 1.0, RHO * (VF / RHOV + LF / RHOL));
                    for (auto c : product()) w.Equation("EQL_Eqn349", OUT_P.Z(c), Z_OUT(c));
                    w.Equation("EQL_Eqn350", OUT_P.H, H_OUT);
                }
                break;
            case Phases::LiquidLiquid:
            case Phases::Other: break;  // no phase set of the tank: only the flow and the density
        }
    }
    w.Group(187);
    w.Equation("EQL_Eqn351", OUT_P.T, T);
    w.Group(188);
    w.Equation("EQL_Eqn352", OUT_P.P, P);
    w.Group(189);
    w.Equation("EQL_Eqn353", OUT_P.FRAC, AV_OUT);
    w.Group(190);
    w.Equation("EQL_Eqn354", -1.0 + OUT_P.UNITY);
}
