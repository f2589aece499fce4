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
#include "models/column/parts/exchanger_flash.h"
#include "models/common/heat_duty.h"
#include "procedures/arithmetic.h"

namespace common = kestrel::common;

using namespace kestrel::expr;

namespace {

using Condenser = EQL_CONDENSER;

// The option holds `text`, compared without regard to case.
bool Is(const EQL_VarParamProp& option, const char* text) {
    const char* value = option.String();
    return value != nullptr && ZQValue::CompareCI(text, value) == 0;
}

// ---- groups 1 to 57: the flash links ----

constexpr const char* kTwoPhaseLinks[] = {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3", "EQL_Eqn4",  "EQL_Eqn5",  "EQL_Eqn6",
                                          "EQL_Eqn7", "EQL_Eqn8", "EQL_Eqn9", "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12"};
constexpr const char* kElectrolyteLinks[] = {"EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn16", "EQL_Eqn17", "EQL_Eqn18", "EQL_Eqn19",
                                             "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23", "EQL_Eqn24", "EQL_Eqn25"};
constexpr const char* kThreePhaseLinks[] = {"EQL_Eqn26", "EQL_Eqn27", "EQL_Eqn28", "EQL_Eqn29", "EQL_Eqn30", "EQL_Eqn31",
                                            "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35", "EQL_Eqn36", "EQL_Eqn37",
                                            "EQL_Eqn38", "EQL_Eqn39", "EQL_Eqn40", "EQL_Eqn41"};
constexpr const char* kFreeWaterLinks[] = {"EQL_Eqn42", "EQL_Eqn43", "EQL_Eqn44", "EQL_Eqn45", "EQL_Eqn46", "EQL_Eqn47",
                                           "EQL_Eqn48", "EQL_Eqn49", "EQL_Eqn50", "EQL_Eqn51", "EQL_Eqn52", "EQL_Eqn53",
                                           "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57"};

// The flashed mixture is the outlet's.
void FlashLinks(Walk& w, Condenser& c) {
    kestrel::column::ExchangerFlashLinks(
        w, c, {{1, kTwoPhaseLinks}, {13, kElectrolyteLinks}, {26, kThreePhaseLinks}, {42, kFreeWaterLinks}},
        [&](kestrel::column::FlashLinks& l, auto& f) {
            l.Components(
                *f.ComponentList(), f.Z, *c.LIQOUT.ComponentList(), [&](const char* i) -> auto& { return c.LIQOUT.Z(i); });
            l.Scalar(f.H, c.LIQOUT.H);
        });
}

// ---- groups 58 to 64: the heat stream to the column, balances, pressures ----

void ColumnHeatStream(Walk& w, Condenser& c) {
    w.Group(58);
    if (c.ISEXTERNAL.Logical() && c.OUT_CHS.ISCONNECTED.Logical()) w.Connect("hpc0", *_eqxexpEmptyContainer, c.OUT_HS, c.OUT_CHS);
}

void Balances(Walk& w, Condenser& c) {
    EQL_COMPONENTLISTNAME& comps = *c.ComponentList();
    const bool apparent = Is(c.TRUECOMPS, "No");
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
            if (Is(c.TRUECOMPS, "No"))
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

void Duty(Walk& w, Condenser& c) {
    using namespace kestrel::column;
    const common::HeatExchange h = common::HeatExchange::Of(c);
    w.Group(65);
    if (Is(c.HEATOPT, "Constant duty")) {
        common::LimitedDuty(w, h, "EQL_Eqn74", kDutyLimitSite, c.Q);
        // The ports carry the specified duty.
        common::HeatPortBalance(w, h, "EQL_Eqn75", c.QR);
    } else if (Is(c.HEATOPT, "Constant temperature")) {
        common::ConstantTemperatureDuty(w, h, {"EQL_Eqn76", "EQL_Eqn77", "EQL_Eqn78"});
    } else if (Is(c.HEATOPT, "LMTD")) {
        // The process from the vapour inlet to the condenser's temperature.
        common::LogMeanDuty(w, h, {"EQL_Eqn79", "EQL_Eqn80", "EQL_Eqn81", "EQL_Eqn82", "EQL_Eqn83"}, kLogMeanSite, c.VAPIN.T, c.T);
    } else if (Is(c.HEATOPT, "Evaporating")) {
        common::EvaporatingDuty(w, h, {"EQL_Eqn84", "EQL_Eqn85", "EQL_Eqn86", "EQL_Eqn87", "EQL_Eqn88"});
    }
    // Any other option: no duty statement.
    w.Group(66);
    common::HeatPortClosure(w, h, "EQL_Eqn89");
}

// ---- groups 67 and 68: the mixture and the outlet's molar volume ----

void Mixture(Walk& w, Condenser& c) {
    w.Group(67);
    if (Is(c.VALIDPHASES, "Vapor-Liquid")) {
        w.Equation("EQL_Eqn91", c.MW, c.VF * c.MWV + c.LF * c.MWL);
        w.Equation("EQL_Eqn92", 1.0, c.RHO * (c.LF / c.RHOL + c.VF / c.RHOV));
    } else if (Is(c.VALIDPHASES, "Vapor-Liquid-Liquid") || Is(c.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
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

void Coefficient(Walk& w, Condenser& c) {
    w.Group(69);
    kestrel::common::OverallCoefficient(w, kestrel::common::CoefficientLaw::Of(c, c.VAPIN.F));
}

}  // namespace

void EQL_CONDENSER::Equations(Walk& w) {
    FlashLinks(w, *this);
    ColumnHeatStream(w, *this);
    Balances(w, *this);
    Duty(w, *this);
    Mixture(w, *this);
    Coefficient(w, *this);
}
