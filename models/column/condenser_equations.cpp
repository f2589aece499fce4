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
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/column/condenser.h"
#include "models/column/parts/column_coefficient.h"
#include "models/column/parts/exchanger_flash.h"
#include "models/common/heat_duty.h"
#include "procedures/arithmetic.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::WithElement1;

namespace {

using Condenser = EQL_CONDENSER;

// ---- groups 1 to 57: the flash links ----

// The flash the options choose ties its state, phases and properties to the condenser's; the
// flashed mixture is the outlet's.
void FlashLinks(Walk& w, Condenser& c, const CondenserOptions& options) {
    const kestrel::column::FlashChoice now{.phases = options.phases, .trueComponents = options.trueComponents};
    WithElement1(c.PFLASH2, c.EQL_PFLASH2_SET1, now.TwoPhase(), [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, c);
        tie(1, "EQL_Eqn1", f.T, c.T);
        tie(2, "EQL_Eqn2", f.P, c.P);
        tie.Each(3, "EQL_Eqn3", f.Y, c.Y);
        tie.Each(4, "EQL_Eqn4", f.X, c.X);
        tie.Each(5, "EQL_Eqn5", Intersect(*f.ComponentList(), *c.LIQOUT.ComponentList()), f.Z, c.LIQOUT.Z);
        tie(6, "EQL_Eqn6", f.H, c.LIQOUT.H);
        tie(7, "EQL_Eqn7", f.LF, c.LF);
        tie(8, "EQL_Eqn8", f.VF, c.VF);
        tie(9, "EQL_Eqn9", f.MWV, c.MWV);
        tie(10, "EQL_Eqn10", f.MWL, c.MWL);
        tie(11, "EQL_Eqn11", f.RHOV, c.RHOV);
        tie(12, "EQL_Eqn12", f.RHOL, c.RHOL);
    });
    WithElement1(c.PEFLASH2, c.EQL_PEFLASH2_SET1, now.Electrolyte(), [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, c);
        tie(13, "EQL_Eqn13", f.T, c.T);
        tie(14, "EQL_Eqn14", f.P, c.P);
        tie.Each(15, "EQL_Eqn15", f.Y, c.Y);
        tie.Each(16, "EQL_Eqn16", f.X, c.X);
        tie.Each(17, "EQL_Eqn17", Intersect(*f.ComponentList(), *c.LIQOUT.ComponentList()), f.Z, c.LIQOUT.Z);
        tie(18, "EQL_Eqn18", f.H, c.LIQOUT.H);
        tie(19, "EQL_Eqn19", f.LF, c.LF);
        tie(20, "EQL_Eqn20", f.VF, c.VF);
        tie(21, "EQL_Eqn21", f.MWV, c.MWV);
        tie(22, "EQL_Eqn22", f.MWL, c.MWL);
        tie(23, "EQL_Eqn23", f.RHOV, c.RHOV);
        tie(24, "EQL_Eqn24", f.RHOL, c.RHOL);
        tie.Each(25, "EQL_Eqn25", f.GEN, c.GEN);
    });
    WithElement1(c.PFLASH3, c.EQL_PFLASH3_SET1, now.ThreePhase(), [&](EQL_PROPS_FLASH3& f) {
        Tie tie(w, f, c);
        tie(26, "EQL_Eqn26", f.T, c.T);
        tie(27, "EQL_Eqn27", f.P, c.P);
        tie.Each(28, "EQL_Eqn28", f.Y, c.Y);
        tie.Each(29, "EQL_Eqn29", f.X1, c.X1);
        tie.Each(30, "EQL_Eqn30", f.X2, c.X2);
        tie.Each(31, "EQL_Eqn31", Intersect(*f.ComponentList(), *c.LIQOUT.ComponentList()), f.Z, c.LIQOUT.Z);
        tie(32, "EQL_Eqn32", f.H, c.LIQOUT.H);
        tie(33, "EQL_Eqn33", f.LF1, c.LF1);
        tie(34, "EQL_Eqn34", f.LF2, c.LF2);
        tie(35, "EQL_Eqn35", f.VF, c.VF);
        tie(36, "EQL_Eqn36", f.MWV, c.MWV);
        tie(37, "EQL_Eqn37", f.MWL1, c.MWL1);
        tie(38, "EQL_Eqn38", f.MWL2, c.MWL2);
        tie(39, "EQL_Eqn39", f.RHOV, c.RHOV);
        tie(40, "EQL_Eqn40", f.RHOL1, c.RHOL1);
        tie(41, "EQL_Eqn41", f.RHOL2, c.RHOL2);
    });
    WithElement1(c.PFLASH2W, c.EQL_PFLASH2W_SET1, now.FreeWater(), [&](EQL_PROPS_FLASH2W& f) {
        Tie tie(w, f, c);
        tie(42, "EQL_Eqn42", f.T, c.T);
        tie(43, "EQL_Eqn43", f.P, c.P);
        tie.Each(44, "EQL_Eqn44", f.Y, c.Y);
        tie.Each(45, "EQL_Eqn45", f.X1, c.X1);
        tie.Each(46, "EQL_Eqn46", f.X2, c.X2);
        tie.Each(47, "EQL_Eqn47", Intersect(*f.ComponentList(), *c.LIQOUT.ComponentList()), f.Z, c.LIQOUT.Z);
        tie(48, "EQL_Eqn48", f.H, c.LIQOUT.H);
        tie(49, "EQL_Eqn49", f.LF1, c.LF1);
        tie(50, "EQL_Eqn50", f.LF2, c.LF2);
        tie(51, "EQL_Eqn51", f.VF, c.VF);
        tie(52, "EQL_Eqn52", f.MWV, c.MWV);
        tie(53, "EQL_Eqn53", f.MWL1, c.MWL1);
        tie(54, "EQL_Eqn54", f.MWL2, c.MWL2);
        tie(55, "EQL_Eqn55", f.RHOV, c.RHOV);
        tie(56, "EQL_Eqn56", f.RHOL1, c.RHOL1);
        tie(57, "EQL_Eqn57", f.RHOL2, c.RHOL2);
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
        w.Equation("EQL_Eqn60", in.F + feeds(), out.F * (1.0 - Sigma(comps, c.GEN)));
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
            common::LimitedDuty(w, h.Limits(), "EQL_Eqn74", kDutyLimitSite, c.Q);
            // The ports carry the specified duty.
            common::HeatPortBalance(w, "EQL_Eqn75", c.OUT_HS, c.IN_HS, c.QR);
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
    common::HeatPortClosure(w, c.IN_HS, c.OUT_HS, "EQL_Eqn89");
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
    kestrel::column::UaLaw(w, common::CoefficientLaw::Of(c, c.VAPIN.F, options.coefficient));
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
