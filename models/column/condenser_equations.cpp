// The external condenser's equation statements, in the order of its equation section: one walk for
// both passes. Group k is the stored group base + k:
//
//   1-57  the links to the one flash the options choose (each statement its own group)
//   58    the heat stream handed on to the column ("hpc0")       59    the liquid outlet's fraction
//   60-61 the total, component and enthalpy balances              62-64 outlet pressure and
//         temperature, the heater's pressure                      65    the duty law
//   66    the heat outlet without an outlet stream                67    mixture molar weight and
//         density                                                 68    the outlet's molar volume
//   69    the law of the overall heat-transfer coefficient
//
// Every choice is made when the equations are built: no statement is conditional at run time.
#include "models/column/condenser.h"
#include "models/column/parts/column_coefficient.h"
#include "models/column/parts/exchanger_flash.h"
#include "models/common/heat_duty.h"
#include "procedures/arithmetic.h"

namespace common = kestrel::common;

using namespace kestrel::expr;

namespace {

using Condenser = EQL_CONDENSER;

// ---- groups 1 to 57: the flash links ----

// The condenser's own links: the flashed mixture is the outlet's.
struct MixtureLinks {
    const char* Z;
    const char* H;
};

constexpr kestrel::column::ExchangerLinkNames<MixtureLinks> kFlashLinks = {
    .twoPhase = {.group = 1,
                 .T = "EQL_Eqn1",
                 .P = "EQL_Eqn2",
                 .Y = "EQL_Eqn3",
                 .X = "EQL_Eqn4",
                 .mixture = {.Z = "EQL_Eqn5", .H = "EQL_Eqn6"},
                 .LF = "EQL_Eqn7",
                 .VF = "EQL_Eqn8",
                 .MWV = "EQL_Eqn9",
                 .MWL = "EQL_Eqn10",
                 .RHOV = "EQL_Eqn11",
                 .RHOL = "EQL_Eqn12"},
    .electrolyte = {.group = 13,
                    .T = "EQL_Eqn13",
                    .P = "EQL_Eqn14",
                    .Y = "EQL_Eqn15",
                    .X = "EQL_Eqn16",
                    .mixture = {.Z = "EQL_Eqn17", .H = "EQL_Eqn18"},
                    .LF = "EQL_Eqn19",
                    .VF = "EQL_Eqn20",
                    .MWV = "EQL_Eqn21",
                    .MWL = "EQL_Eqn22",
                    .RHOV = "EQL_Eqn23",
                    .RHOL = "EQL_Eqn24",
                    .GEN = "EQL_Eqn25"},
    .threePhase = {.group = 26,
                   .T = "EQL_Eqn26",
                   .P = "EQL_Eqn27",
                   .Y = "EQL_Eqn28",
                   .X1 = "EQL_Eqn29",
                   .X2 = "EQL_Eqn30",
                   .mixture = {.Z = "EQL_Eqn31", .H = "EQL_Eqn32"},
                   .LF1 = "EQL_Eqn33",
                   .LF2 = "EQL_Eqn34",
                   .VF = "EQL_Eqn35",
                   .MWV = "EQL_Eqn36",
                   .MWL1 = "EQL_Eqn37",
                   .MWL2 = "EQL_Eqn38",
                   .RHOV = "EQL_Eqn39",
                   .RHOL1 = "EQL_Eqn40",
                   .RHOL2 = "EQL_Eqn41"},
    .freeWater = {.group = 42,
                  .T = "EQL_Eqn42",
                  .P = "EQL_Eqn43",
                  .Y = "EQL_Eqn44",
                  .X1 = "EQL_Eqn45",
                  .X2 = "EQL_Eqn46",
                  .mixture = {.Z = "EQL_Eqn47", .H = "EQL_Eqn48"},
                  .LF1 = "EQL_Eqn49",
                  .LF2 = "EQL_Eqn50",
                  .VF = "EQL_Eqn51",
                  .MWV = "EQL_Eqn52",
                  .MWL1 = "EQL_Eqn53",
                  .MWL2 = "EQL_Eqn54",
                  .RHOV = "EQL_Eqn55",
                  .RHOL1 = "EQL_Eqn56",
                  .RHOL2 = "EQL_Eqn57"},
};

void FlashLinks(Walk& w, Condenser& c, const CondenserOptions& options) {
    kestrel::column::ExchangerFlashLinks(
        w, c, {options.phases, options.trueComponents}, kFlashLinks, [&](kestrel::column::FlashLinks& l, auto& f, const MixtureLinks& n) {
            l.Components(
                n.Z, *f.ComponentList(), f.Z, *c.LIQOUT.ComponentList(), [&](const char* i) -> auto& { return c.LIQOUT.Z(i); });
            l.Scalar(n.H, f.H, c.LIQOUT.H);
        });
}

// ---- groups 58 to 64: the heat stream to the column, balances, pressures ----

void ColumnHeatStream(Walk& w, Condenser& c) {
    w.Group(58);
    if (c.ISEXTERNAL.Logical() && c.OUT_CHS.ISCONNECTED.Logical()) w.Connect("hpc0", *_eqxexpEmptyContainer, c.OUT_HS, c.OUT_CHS);
}

void Balances(Walk& w, Condenser& c, const CondenserOptions& options) {
    EQL_COMPONENTLISTNAME& comps = *c.ComponentList();
    const bool apparent = options.trueComponents == kestrel::YesNo::No;
    auto feeds = [&] {
        return Sigma(
            c.FON, [&](const char* j) -> auto& { return c.FON(j).F; });
    };
    auto& in = c.VAPIN;
    auto& out = c.LIQOUT;
    auto& eps = *c.EPS;
    w.Group(59);
    w.Equation("EQL_Eqn58", -1.0 + out.FRAC);
    // The generation of the electrolyte chemistry is per mole of liquid outlet.
    w.Group(60);
    if (apparent)
        w.Equation("EQL_Eqn59", out.F, in.F + feeds());
    else
        w.Equation("EQL_Eqn60", in.F + feeds(),
                   out.F * (1.0 - Sigma(
                                      comps, [&](const char* i) -> auto& { return c.GEN(i); })));
    w.Group(61);
    if (c.FON.ConnectionSet().Contents() == EQL_SetValue()) {
        if (apparent) {
            for (auto i : Intersect(*out.ComponentList(), *in.ComponentList())) w.Equation("EQL_Eqn61", out.Z(i), in.Z(i));
            w.Equation("EQL_Eqn62", out.H, in.H + c.Q / (in.F + eps));
        } else {
            for (auto i : Intersect(Intersect(*in.ComponentList(), *out.ComponentList()).Value(), comps))
                w.Equation("EQL_Eqn63", in.F * in.Z(i), out.F * (out.Z(i) - c.GEN(i)));
            w.Equation("EQL_Eqn64", (out.F + eps) * out.H, (in.F + eps) * in.H + c.Q);
        }
    } else {
        for (auto i : Each(comps)) {
            auto fed = Sigma(Intersect(c.FON, c.FON), [&, i](const char* j) { return c.FON(j).F * c.FON(j).Z(i); });
            if (apparent)
                w.Equation("EQL_Eqn65", (out.F + eps) * out.Z(i), (in.F + eps) * in.Z(i) + fed);
            else
                w.Equation("EQL_Eqn66", (in.F + eps) * in.Z(i) + fed, (out.F + eps) * (out.Z(i) - c.GEN(i)));
        }
        auto fedEnthalpy = Sigma(Intersect(c.FON, c.FON), [&](const char* j) { return c.FON(j).F * c.FON(j).H; });
        w.Equation("EQL_Eqn67", (out.F + eps) * out.H, (in.F + eps) * in.H + fedEnthalpy + c.Q);
    }
    // The liquid leaves at the inlet's pressure and the heater's temperature.
    w.Group(62);
    w.Equation("EQL_Eqn68", out.P, in.P);
    w.Group(63);
    w.Equation("EQL_Eqn69", c.T, out.T);
    // As a column's condenser the heater's pressure comes with the vapour, and the vapour flow goes
    // back with the liquid; otherwise the heater is P_DIFF below the inlet.
    w.Group(64);
    if (c.ISEXTERNAL.Logical()) {
        w.Equation("EQL_Eqn70", c.P, in.XVAR);
        w.Equation("EQL_Eqn71", out.XVAR, in.F);
    } else {
        w.Equation("EQL_Eqn72", c.P + (c.P_DIFF - in.P));
        w.Equation("EQL_Eqn73", out.XVAR);
    }
}

// ---- group 65: the duty, 66: the heat outlet ----

constexpr int kDutyLimitSite = 147272976;
constexpr int kLogMeanSite = 147273808;
constexpr int kLiquidSplitSite = 147275088;

void Duty(Walk& w, Condenser& c, const CondenserOptions& options) {
    const common::HeatExchange h = common::HeatExchange::Of(c);
    w.Group(65);
    switch (options.heating) {
        case CondenserHeating::ConstantDuty:
            common::LimitedDuty(w, h, "EQL_Eqn74", kDutyLimitSite, c.Q);
            // The ports carry the specified duty.
            common::HeatPortBalance(w, h, "EQL_Eqn75", c.QR);
            break;
        case CondenserHeating::ConstantTemperature:
            common::ConstantTemperatureDuty(w, h, {.specified = "EQL_Eqn76", .transfer = "EQL_Eqn77", .ports = "EQL_Eqn78"});
            break;
        case CondenserHeating::LMTD:
            // The process from the vapour inlet to the condenser's temperature.
            common::LogMeanDuty(w, h,
                                {.specified = "EQL_Eqn79",
                                 .transfer = "EQL_Eqn80",
                                 .medium = "EQL_Eqn81",
                                 .logMean = "EQL_Eqn82",
                                 .site = kLogMeanSite,
                                 .ports = "EQL_Eqn83"},
                                c.VAPIN.T, c.T);
            break;
        case CondenserHeating::Evaporating:
            common::EvaporatingDuty(
                w, h,
                {.specified = "EQL_Eqn84", .transfer = "EQL_Eqn85", .latent = "EQL_Eqn86", .duty = "EQL_Eqn87", .ports = "EQL_Eqn88"});
            break;
        case CondenserHeating::Other: break;  // no duty statement
    }
    w.Group(66);
    common::HeatPortClosure(w, h, "EQL_Eqn89");
}

// ---- groups 67 and 68: the mixture and the outlet's molar volume ----

void Mixture(Walk& w, Condenser& c, const CondenserOptions& options) {
    using kestrel::Phases;
    w.Group(67);
    if (options.phases == Phases::VaporLiquid) {
        w.Equation("EQL_Eqn91", c.MW, c.VF * c.MWV + c.LF * c.MWL);
        w.Equation("EQL_Eqn92", 1.0, c.RHO * (c.LF / c.RHOL + c.VF / c.RHOV));
    } else if (options.phases == Phases::VaporLiquidLiquid || options.phases == Phases::VaporLiquidFreeWater) {
        w.Equation("EQL_Eqn93", c.MWL, c.BETA * c.MWL1 + (1.0 - c.BETA) * c.MWL2);
        w.Equation("EQL_Eqn94", c.LF, c.LF1 + c.LF2);
        // BETA, liquid 1's share of the liquid, is LF1 / LF.
        w.Call<EQLProc_PDIVIDE>(
            "EQL_Eqn95", kLiquidSplitSite, 0,
            [&](auto& b) {
                b.Argument(c.LF1);
                b.Argument(c.LF);
                b.Argument(c.BETA);
            },
            20);
        w.Equation("EQL_Eqn96", c.MW, c.VF * c.MWV + c.LF * c.MWL);
        w.Equation("EQL_Eqn97", 1.0, c.RHO * (c.LF1 / c.RHOL1 + c.LF2 / c.RHOL2 + c.VF / c.RHOV));
    }
    // Any other phases: no mixture statement.
    w.Group(68);
    if (c.ISEXTERNAL.Logical()) {
        w.Equation("EQL_Eqn98", c.VAPIN.V, c.LIQOUT.V);
        if ((*c.GLOBALPDRIVEN).Logical() && c.FON.ConnectionSet().Contents() != EQL_SetValue())
            w.Equation("EQL_Eqn99", 1.0, c.LIQOUT.V * c.RHO);
    } else {
        w.Equation("EQL_Eqn100", 1.0, c.LIQOUT.V * c.RHO);
    }
}

// ---- group 69: the overall heat-transfer coefficient ----

void Coefficient(Walk& w, Condenser& c, const CondenserOptions& options) {
    w.Group(69);
    kestrel::column::OverallCoefficient(w, common::CoefficientLaw::Of(c, c.VAPIN.F, options.coefficient));
}

}  // namespace

void EQL_CONDENSER::Equations(Walk& w) {
    const CondenserOptions options = CondenserOptions::Of(*this);
    FlashLinks(w, *this, options);
    ColumnHeatStream(w, *this);
    Balances(w, *this, options);
    Duty(w, *this, options);
    Mixture(w, *this, options);
    Coefficient(w, *this, options);
}
