// The equations of the exchanger dynamic volume, in the order both passes walk them: the ties to the
// property sub-model, the balances, the availability and holdup relations (this file), then the
// outflow and outlet streams, the molecular weights, the polymer attributes and the solids
// (ondrixdynvol_outflow_equations.cpp).
//
// Groups 1 to 78 tie the one property sub-model the options make, one tie a group, the group the
// tie's own number: the sub-model's member less the volume's variable, compositions over the
// components of the sub-model's list that the volume's list holds too. Groups 79 to 85 hold the
// decanted phases' compositions, the total holdup, the component and energy balances, the outlets'
// AV fractions and the holdup and volume relations of the phase set. Every site keeps its group
// whatever the options: a statement the options leave out leaves its group empty.
#include "Lathe51/props.h"
#include "frame/expr/sets.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/outlet_availability.h"
#include "models/exchanger_volume/ondrixdynvol_options.h"
#include "models/exchanger_volume/ondrixdynvol_walk.h"

using namespace kestrel::expr;

namespace kestrel::exchanger_volume {

namespace {

using Volume = EQL_ONDRIXDYNVOL;

// Call sites of the availability ramps.
constexpr int kProductRampLiquidSite = 146351880;
constexpr int kProductRampVapourLiquidSite = 146352136;
constexpr int kDrawRampSite = 146352264;

// ---- the ties to the property sub-model (groups 1 to 78) ----

// Groups 1 to 31: the solid, vapour, liquid, electrolyte-liquid and free-water-liquid sub-models.
void SolidVapourLiquidTies(Walk& w, Volume& m, const VolumeOptions& o) {
    kestrel::WithElement1(m.PSOL, m.EQL_PSOL_SET1, o.subModel == SubModel::Solid, [&](EQL_PROPS_SOLID& p) {
        const Tie tie(w, p, m);
        tie(1, "EQL_Eqn1", p.T, m.T);
        tie(2, "EQL_Eqn2", p.P, m.P);
        tie.Each(3, "EQL_Eqn3", p.Z, m.Z);
        tie(4, "EQL_Eqn4", p.HS, m.H);
        tie(5, "EQL_Eqn5", p.RHOS, m.RHO);
    });
    kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, o.subModel == SubModel::Vapor, [&](EQL_PROPS_VAPOR& p) {
        const Tie tie(w, p, m);
        tie(6, "EQL_Eqn6", p.T, m.T);
        tie(7, "EQL_Eqn7", p.P, m.P);
        tie.Each(8, "EQL_Eqn8", p.Z, m.Z);
        tie(9, "EQL_Eqn9", p.HV, m.H);
        tie(10, "EQL_Eqn10", p.RHOV, m.RHOV);
    });
    kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, o.subModel == SubModel::Liquid, [&](EQL_PROPS_LIQUID& p) {
        const Tie tie(w, p, m);
        tie(11, "EQL_Eqn11", p.T, m.T);
        tie(12, "EQL_Eqn12", p.P, m.P);
        tie.Each(13, "EQL_Eqn13", p.Z, m.Z);
        tie(14, "EQL_Eqn14", p.HL, m.H);
        tie(15, "EQL_Eqn15", p.RHOL, m.RHOL);
    });
    // The electrolyte flash's liquid is the volume's mixture.
    kestrel::WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, o.subModel == SubModel::TrueLiquid, [&](EQL_PROPS_EFLASH& p) {
        const Tie tie(w, p, m);
        tie(16, "EQL_Eqn16", p.T, m.T);
        tie(17, "EQL_Eqn17", p.P, m.P);
        tie.Each(18, "EQL_Eqn18", p.X, m.Z);
        tie(19, "EQL_Eqn19", p.HL, m.H);
        tie(20, "EQL_Eqn20", p.RHOL, m.RHOL);
        tie.Each(21, "EQL_Eqn21", p.GEN, m.GEN);
    });
    kestrel::WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, o.subModel == SubModel::LiquidWater, [&](EQL_PROPS_LWE& p) {
        const Tie tie(w, p, m);
        tie(22, "EQL_Eqn22", p.T, m.T);
        tie(23, "EQL_Eqn23", p.P, m.P);
        tie.Each(24, "EQL_Eqn24", p.Z, m.Z);
        tie(25, "EQL_Eqn25", p.H, m.H);
        tie(26, "EQL_Eqn26", p.LF1, m.LF1);
        tie(27, "EQL_Eqn27", p.LF2, m.LF2);
        tie(28, "EQL_Eqn28", p.HL1, m.HL1);
        tie(29, "EQL_Eqn29", p.HL2, m.HL2);
        tie(30, "EQL_Eqn30", p.RHOL1, m.RHOL1);
        tie(31, "EQL_Eqn31", p.RHOL2, m.RHOL2);
    });
}

// Groups 32 to 78: the flashes.
void FlashTies(Walk& w, Volume& m, const VolumeOptions& o) {
    kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, o.subModel == SubModel::Flash2, [&](EQL_PROPS_FLASH2& p) {
        const Tie tie(w, p, m);
        tie(32, "EQL_Eqn32", p.T, m.T);
        tie(33, "EQL_Eqn33", p.P, m.P);
        tie.Each(34, "EQL_Eqn34", p.Z, m.Z);
        tie(35, "EQL_Eqn35", p.H, m.H);
        tie(36, "EQL_Eqn36", p.VF, m.VF);
        tie(37, "EQL_Eqn37", p.LF, m.LF);
        tie(38, "EQL_Eqn38", p.HV, m.HV);
        tie(39, "EQL_Eqn39", p.HL, m.HL);
        tie(40, "EQL_Eqn40", p.RHOV, m.RHOV);
        tie(41, "EQL_Eqn41", p.RHOL, m.RHOL);
    });
    // The electrolyte flash's mixture is the volume's; its liquid the volume's liquid.
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, o.subModel == SubModel::TrueFlash2, [&](EQL_PROPS_EFLASH& p) {
        const Tie tie(w, p, m);
        tie(42, "EQL_Eqn42", p.T, m.T);
        tie(43, "EQL_Eqn43", p.P, m.P);
        tie.Each(44, "EQL_Eqn44", p.Z, m.Z);
        tie(45, "EQL_Eqn45", p.H, m.H);
        tie(46, "EQL_Eqn46", p.VF, m.VF);
        tie(47, "EQL_Eqn47", p.LF, m.LF);
        tie(48, "EQL_Eqn48", p.HV, m.HV);
        tie(49, "EQL_Eqn49", p.HL, m.HL);
        tie(50, "EQL_Eqn50", p.RHOV, m.RHOV);
        tie(51, "EQL_Eqn51", p.RHOL, m.RHOL);
        tie.Each(52, "EQL_Eqn52", p.GEN, m.GEN);
    });
    kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, o.subModel == SubModel::Flash2Water, [&](EQL_PROPS_FLASH2W& p) {
        const Tie tie(w, p, m);
        tie(53, "EQL_Eqn53", p.T, m.T);
        tie(54, "EQL_Eqn54", p.P, m.P);
        tie.Each(55, "EQL_Eqn55", p.Z, m.Z);
        tie(56, "EQL_Eqn56", p.H, m.H);
        tie(57, "EQL_Eqn57", p.VF, m.VF);
        tie(58, "EQL_Eqn58", p.LF1, m.LF1);
        tie(59, "EQL_Eqn59", p.LF2, m.LF2);
        tie(60, "EQL_Eqn60", p.HV, m.HV);
        tie(61, "EQL_Eqn61", p.HL1, m.HL1);
        tie(62, "EQL_Eqn62", p.HL2, m.HL2);
        tie(63, "EQL_Eqn63", p.RHOV, m.RHOV);
        tie(64, "EQL_Eqn64", p.RHOL1, m.RHOL1);
        tie(65, "EQL_Eqn65", p.RHOL2, m.RHOL2);
    });
    kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, o.subModel == SubModel::Flash3, [&](EQL_PROPS_FLASH3& p) {
        const Tie tie(w, p, m);
        tie(66, "EQL_Eqn66", p.T, m.T);
        tie(67, "EQL_Eqn67", p.P, m.P);
        tie.Each(68, "EQL_Eqn68", p.Z, m.Z);
        tie(69, "EQL_Eqn69", p.H, m.H);
        tie(70, "EQL_Eqn70", p.VF, m.VF);
        tie(71, "EQL_Eqn71", p.LF1, m.LF1);
        tie(72, "EQL_Eqn72", p.LF2, m.LF2);
        tie(73, "EQL_Eqn73", p.HV, m.HV);
        tie(74, "EQL_Eqn74", p.HL1, m.HL1);
        tie(75, "EQL_Eqn75", p.HL2, m.HL2);
        tie(76, "EQL_Eqn76", p.RHOV, m.RHOV);
        tie(77, "EQL_Eqn77", p.RHOL1, m.RHOL1);
        tie(78, "EQL_Eqn78", p.RHOL2, m.RHOL2);
    });
}

// ---- group 79: the compositions of the decanted phases ----

// Each outlet composition the phase's of the free-water model, over the components of the
// volume's list that the model's list holds too, in the volume's order; one loop a statement.
void DecantedCompositions(Walk& w, Volume& m, const VolumeOptions& o) {
    if (!o.decant) return;
    switch (o.decanted) {
        case common::DecantedProduct::FirstLiquid:
            kestrel::WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& p) {
                Tie tie(w, m, p);
                tie.Each(79, "EQL_Eqn79", m.X1, p.X1);
                tie.Each(79, "EQL_Eqn80", m.X2, p.X2);
            });
            break;
        case common::DecantedProduct::VapourAndFirstLiquid:
            kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& p) {
                Tie tie(w, m, p);
                tie.Each(79, "EQL_Eqn81", m.Y, p.Y);
                tie.Each(79, "EQL_Eqn82", m.X1, p.X1);
                tie.Each(79, "EQL_Eqn83", m.X2, p.X2);
            });
            break;
        case common::DecantedProduct::Other: break;
    }
}

// ---- groups 80 to 82: the total holdup and the balances, flows per hour ----

// A holdup's rate per hour: its derivative in model time units of "TIMESCALER" seconds.
auto PerHour(EQL_REALVARIABLE& holdup, Volume& m) { return holdup.DERIVATIVE() * (3600 / m.TIMESCALER); }

void TotalHoldup(Walk& w, Volume& m) {
    w.Group(80);
    w.Equation("EQL_Eqn84", m.M, Sigma(*m.ComponentList(), m.MC));
}

// Per component, the balance of the flow structure the options choose: flows of either sign, each
// port's flow split by sign (a positive feed brings "IN_F_Z", a negative one takes "IN_F_ZREV" out;
// a positive product takes "OUT_P_Z" out, a negative one brings "OUT_P_ZREV" in); forward flows with
// the water draw; forward flows. On true components the differentiated holdup is "MCP", whose
// inflow the fictitious controller's generation KTC * M * GEN adds to, and the apparent holdup "MC"
// follows from it.
void ComponentBalances(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Group(81);
    const bool onTrue = o.TrueComponentBalances();
    for (auto c : Each(*m.ComponentList())) {
        auto generated = [&] { return *m.KTC * m.M * m.GEN(c); };
        auto apparent = [&](const char* name) { w.Equation(name, m.MC(c), m.MCP(c) * (1.0 + m.GEN(c)) + *m.TOL_MCP * m.GEN(c)); };
        if (o.reverseFlow) {
            if (onTrue) {
                w.Equation("EQL_Eqn85", PerHour(m.MCP(c), m),
                           Max(0, m.IN_F_F) * m.IN_F_Z(c) + Min(0, m.IN_F_F) * m.IN_F_ZREV(c) - Max(0, m.OUT_P_F) * m.OUT_P_Z(c) -
                               Min(0, m.OUT_P_F) * m.OUT_P_ZREV(c) + generated());
                apparent("EQL_Eqn86");
            } else {
                w.Equation("EQL_Eqn87", PerHour(m.MC(c), m) + (Min(0, m.OUT_P_F) * m.OUT_P_ZREV(c) +
                                                               (Max(0, m.OUT_P_F) * m.OUT_P_Z(c) -
                                                                (Max(0, m.IN_F_F) * m.IN_F_Z(c) + Min(0, m.IN_F_F) * m.IN_F_ZREV(c)))));
            }
        } else if (o.decant) {
            if (onTrue) {
                w.Equation("EQL_Eqn88", PerHour(m.MCP(c), m),
                           m.IN_F_F * m.IN_F_Z(c) - m.OUT_P_F * m.OUT_P_Z(c) - m.OUT_WD_F * m.OUT_WD_Z(c) + generated());
                apparent("EQL_Eqn89");
            } else {
                w.Equation("EQL_Eqn90",
                           PerHour(m.MC(c), m) + (m.OUT_WD_F * m.OUT_WD_Z(c) + (m.OUT_P_F * m.OUT_P_Z(c) - m.IN_F_F * m.IN_F_Z(c))));
            }
        } else if (onTrue) {
            w.Equation("EQL_Eqn91", PerHour(m.MCP(c), m), m.IN_F_F * m.IN_F_Z(c) - m.OUT_P_F * m.OUT_P_Z(c) + generated());
            apparent("EQL_Eqn92");
        } else {
            w.Equation("EQL_Eqn93", PerHour(m.MC(c), m) + (m.OUT_P_F * m.OUT_P_Z(c) - m.IN_F_F * m.IN_F_Z(c)));
        }
    }
}

// The accumulation of internal energy is the fluid's enthalpy flows `flows` (in less out), plus the
// solids' enthalpy flows in, less the CI solids' out, less the NC solids' product mass flows times
// their mass enthalpies (scaled by 0.001).
template <class Flows>
void EnergyBalance(Walk& w, const char* name, Volume& m, Flows&& flows) {
    auto ncOut = Sigma(m.NCSOLID, [&](int i) { return 0.001 * (m.OUT_P_FM_NC(i) * m.OUT_P_HM_NC(i)); });
    auto ciIn = Sigma(m.CISOLID, m.SIGMAFH_CI);
    auto ciOut = Sigma(m.CISOLID, [&](int i) { return m.OUT_P_F_CI(i) * m.OUT_P_H_CI(i); });
    auto ncIn = Sigma(m.NCSOLID, m.SIGMAFMHM_NC);
    w.Equation(name, PerHour(m.E, m) + (ncOut - (std::forward<Flows>(flows) + ciIn - ciOut + ncIn)));
}

void EnergyBalances(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Group(82);
    if (o.reverseFlow) {
        EnergyBalance(w, "EQL_Eqn94", m,
                      Max(0, m.IN_F_F) * m.IN_F_H + Min(0, m.IN_F_F) * m.IN_F_HREV - Max(0, m.OUT_P_F) * m.OUT_P_H -
                          Min(0, m.OUT_P_F) * m.OUT_P_HREV);
    } else if (o.decant) {
        EnergyBalance(w, "EQL_Eqn95", m, m.IN_F_F * m.IN_F_H - m.OUT_P_F * m.OUT_P_H - m.OUT_WD_F * m.OUT_WD_H);
    } else {
        EnergyBalance(w, "EQL_Eqn96", m, m.IN_F_F * m.IN_F_H - m.OUT_P_F * m.OUT_P_H);
    }
}

// ---- groups 83 and 84: the outlets' AV fractions ----

void Availability(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Group(83);
    common::OutletAvailabilities(w, common::OutletAvailability::Of(m), o.decant, o.decanted,
                                 {.firstLiquidRamp = "EQL_Eqn97",
                                  .firstLiquidRampSite = kProductRampLiquidSite,
                                  .vapourAndFirstLiquid = "EQL_Eqn98",
                                  .vapourAndFirstLiquidRamp = "EQL_Eqn99",
                                  .vapourAndFirstLiquidRampSite = kProductRampVapourLiquidSite,
                                  .drawRamp = "EQL_Eqn100",
                                  .drawRampSite = kDrawRampSite,
                                  .copied = "EQL_Eqn101"});
    if (!o.reverseFlow) return;
    w.Group(84);
    w.Equation("EQL_Eqn102", m.IN_F_AVREV, m.OUT_P_AVREV);
}

// ---- group 85: the holdup and volume relations of the phase set ----

// The internal energy: the holdup's enthalpy `held`, less the pressure-volume work, plus the vessel's
// heat when "EQHEATCAP" is not "No", plus the solids' holdups' enthalpies (the CI solids' by mole,
// the NC solids' by mass, scaled by 0.001).
struct EnergyNames {
    const char* plain;
    const char* withVessel;
};
template <class Held>
void InternalEnergy(Walk& w, Volume& m, const VolumeOptions& o, Held&& held, const EnergyNames& n) {
    auto ci = m.SUM_CI * Sigma(m.CISOLID, m.OUT_P_H_CI);
    auto nc = 0.001 * (m.SUM_NC * Sigma(m.NCSOLID, m.OUT_P_HM_NC));
    auto work = *m.UCF13 * m.P * m.V;
    if (o.vesselHeat) {
        w.Equation(n.withVessel, m.E, held - work + m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18 + (ci + nc));
    } else {
        w.Equation(n.plain, m.E, held - work + ci + nc);
    }
}
// A holdup without solids in it (vapour only, solids only): the holdup's enthalpy M * H.
void InternalEnergyWithoutSolids(Walk& w, Volume& m, const VolumeOptions& o, const EnergyNames& n) {
    if (o.vesselHeat) {
        w.Equation(n.withVessel, m.E, m.M * m.H - *m.UCF13 * m.P * m.V + m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18);
    } else {
        w.Equation(n.plain, m.E + (*m.UCF13 * m.P * m.V - m.M * m.H));
    }
}
// On true components the holdup is the sum of "MCP", at the mixture's enthalpy.
auto TrueHoldupEnthalpy(Volume& m) {
    Volume* v = &m;
    return Sigma(
               *m.ComponentList(), [v](const char* c) -> auto& { return v->MCP(c); }) *
           m.H;
}

void HoldupRelations(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Group(85);
    const bool onTrue = o.trueComponents == YesNo::Yes;
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn103", m.M, m.V * m.RHOV);
            InternalEnergyWithoutSolids(w, m, o, {.plain = "EQL_Eqn104", .withVessel = "EQL_Eqn105"});
            w.Equation("EQL_Eqn106", 1.0, m.OUT_P_V * m.RHOV);
            break;
        case Phases::SolidOnly:
            w.Equation("EQL_Eqn107", m.M, m.V * m.RHO);
            InternalEnergyWithoutSolids(w, m, o, {.plain = "EQL_Eqn108", .withVessel = "EQL_Eqn109"});
            w.Equation("EQL_Eqn110", 1.0, m.OUT_P_V * m.RHO);
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn111", m.M, m.V * m.RHOL);
            if (onTrue)
                InternalEnergy(w, m, o, TrueHoldupEnthalpy(m), {.plain = "EQL_Eqn112", .withVessel = "EQL_Eqn114"});
            else
                InternalEnergy(w, m, o, m.M * m.H, {.plain = "EQL_Eqn113", .withVessel = "EQL_Eqn115"});
            w.Equation("EQL_Eqn116", 1.0, m.OUT_P_V * m.RHOL);
            break;
        case Phases::LiquidFreeWater:
            w.Equation("EQL_Eqn117", m.ML1, m.VL1 * m.RHOL1);
            w.Equation("EQL_Eqn118", m.ML2, m.VL2 * m.RHOL2);
            w.Equation("EQL_Eqn119", m.V, m.VL1 + m.VL2 + m.VSOLID);
            w.Equation("EQL_Eqn120", m.ML1, m.M * m.LF1);
            w.Equation("EQL_Eqn121", m.ML2, m.M * m.LF2);
            InternalEnergy(w, m, o, m.ML1 * m.HL1 + m.ML2 * m.HL2, {.plain = "EQL_Eqn122", .withVessel = "EQL_Eqn123"});
            // Decanting, each liquid leaves as its share of the raw outflow; otherwise the product
            // flow splits as the holdups do.
            if (o.decant) {
                w.Equation("EQL_Eqn124", m.FL1_OUT, m.LF1 * m.F_OUTR);
                w.Equation("EQL_Eqn125", m.FL2_OUT, m.LF2 * m.F_OUTR);
            } else {
                w.Equation("EQL_Eqn126", m.FL1_OUT * m.M, m.OUT_P_F * m.ML1);
                w.Equation("EQL_Eqn127", m.FL2_OUT * m.M, m.OUT_P_F * m.ML2);
            }
            // The molar volumes of what leaves by each outlet.
            if (o.decant) {
                w.Equation("EQL_Eqn128", 1.0, m.OUT_WD_V * m.RHOL2);
                w.Equation("EQL_Eqn129", 1.0, m.OUT_P_V * m.RHOL1);
            } else {
                w.Equation("EQL_Eqn130", m.OUT_P_V, m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2);
            }
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn131", m.ML, m.VL * m.RHOL);
            w.Equation("EQL_Eqn132", m.MV, m.VV * m.RHOV);
            w.Equation("EQL_Eqn133", m.V, m.VL + m.VV + m.VSOLID);
            w.Equation("EQL_Eqn134", m.M, m.MV + m.ML);
            w.Equation("EQL_Eqn135", m.ML, m.M * m.LF);
            if (onTrue)
                InternalEnergy(w, m, o, TrueHoldupEnthalpy(m), {.plain = "EQL_Eqn136", .withVessel = "EQL_Eqn138"});
            else
                InternalEnergy(w, m, o, m.ML * m.HL + m.MV * m.HV, {.plain = "EQL_Eqn137", .withVessel = "EQL_Eqn139"});
            w.Equation("EQL_Eqn140", m.FL_OUT * m.M, m.OUT_P_F * m.ML);
            w.Equation("EQL_Eqn141", m.FV_OUT * m.M, m.OUT_P_F * m.MV);
            w.Equation("EQL_Eqn142", m.OUT_P_V, m.VF / m.RHOV + m.LF / m.RHOL);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn143", m.ML1, m.VL1 * m.RHOL1);
            w.Equation("EQL_Eqn144", m.ML2, m.VL2 * m.RHOL2);
            w.Equation("EQL_Eqn145", m.MV, m.VV * m.RHOV);
            w.Equation("EQL_Eqn146", m.V, m.VL1 + m.VL2 + (m.VV + m.VSOLID));
            w.Equation("EQL_Eqn147", m.M, m.MV + m.ML1 + m.ML2);
            w.Equation("EQL_Eqn148", m.ML1, m.M * m.LF1);
            w.Equation("EQL_Eqn149", m.ML2, m.M * m.LF2);
            InternalEnergy(w, m, o, m.ML1 * m.HL1 + m.ML2 * m.HL2 + m.MV * m.HV, {.plain = "EQL_Eqn150", .withVessel = "EQL_Eqn151"});
            if (o.decant) {
                w.Equation("EQL_Eqn152", m.FV_OUT, m.VF * m.F_OUTR);
                w.Equation("EQL_Eqn153", m.FL1_OUT, m.LF1 * m.F_OUTR);
                w.Equation("EQL_Eqn154", m.FL2_OUT, m.LF2 * m.F_OUTR);
            } else {
                w.Equation("EQL_Eqn155", m.FL1_OUT * m.M, m.OUT_P_F * m.ML1);
                w.Equation("EQL_Eqn156", m.FL2_OUT * m.M, m.OUT_P_F * m.ML2);
                w.Equation("EQL_Eqn157", m.FV_OUT * m.M, m.OUT_P_F * m.MV);
            }
            // Decanting, the product carries the vapour and the first liquid only.
            if (o.decant) {
                w.Equation("EQL_Eqn158", 1.0, m.OUT_WD_V * m.RHOL2);
                w.Equation("EQL_Eqn159", m.OUT_P_V * (m.VF + m.LF1), m.VF / m.RHOV + m.LF1 / m.RHOL1);
            } else {
                w.Equation("EQL_Eqn160", m.OUT_P_V, m.VF / m.RHOV + m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2);
            }
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // a phase set none of the branches names: no relations
    }
}

}  // namespace

void PropertyLinksBalancesAndHoldup(Walk& w, EQL_ONDRIXDYNVOL& m, const VolumeOptions& o) {
    SolidVapourLiquidTies(w, m, o);
    FlashTies(w, m, o);
    DecantedCompositions(w, m, o);
    TotalHoldup(w, m);
    ComponentBalances(w, m, o);
    EnergyBalances(w, m, o);
    Availability(w, m, o);
    HoldupRelations(w, m, o);
}

}  // namespace kestrel::exchanger_volume

void EQL_ONDRIXDYNVOL::Equations(kestrel::expr::Walk& w) {
    const auto o = kestrel::exchanger_volume::VolumeOptions::Of(*this);
    kestrel::exchanger_volume::PropertyLinksBalancesAndHoldup(w, *this, o);
    kestrel::exchanger_volume::OutflowOutletsAndSolids(w, *this, o);
}
