// The PVC free-radical kinetics holder with its mechanism at the vinyl-chloride point: every equation
// of both, the holder's gel-effect factors by their correlations and free-volume models feeding the
// mechanism's rate constants, the mechanism's propagation constant and concentration feeding the
// holder's termination factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/pvc_holder.h"
#include "support/steady_state.h"
#include "support/vinyl_chloride.h"

namespace pvc_freeradical_test {

using kt::Num;

// The gel-effect parameters a1, a2 ... of one class.
struct GelParameters {
    const char* gelClass;
    std::vector<double> a;
};

TEST(PvcHolderPoint, TheVinylChloridePointHoldsEveryEquationOfTheHolderAndItsMechanism) {
    kt::VinylChloridePoint h;
    h.names = {.initiator = "INI", .monomer = "VCM", .inhibitor = "INH", .polymer = "PVC", .segment = "SEGVCM"};
    // The phase at 55 °C, a polymer mass fraction of 0.3, more polymer by volume than at the critical
    // free volume of propagation; the reactor's termination constant that of this phase.
    const double t = 55.0, tk = 273.15 + t, xp = 0.3, phip = 0.7, phipc = 0.6, ktc = h.ktc;
    // The free-volume model at the holder's constants: the monomer's glass transition at 70 K, the
    // polymer's at 360.25 K, their expansion coefficients, the offset 1e-10 and the reaction-diffusion
    // coefficient.
    const double tgm = 70.0, tgp = 360.25, alphaM = 0.0009981, alphaP = 0.000547, eps = 1e-10, aRd = 71.52243265;
    const auto freeVolume = [&](double phi) { return (0.025 + alphaP * (tk - tgp)) * phi + (0.025 + alphaM * (tk - tgm)) * (1 - phi); };
    const GelParameters parameters[] = {
        {"INIT-EFF", {0.95, 0.5, 2}},    {"INITIATION", {0.8, 0.0005, 0.5, 0.001, 0.2, 0.0004, 0.1, 0.0002, 0.1, 1.5}},
        {"CHAT-MON", {0.8, 2, 1.5}},     {"PROPAGATION", {0.5, 100}},
        {"TERMINATION", {0.2, 50, 0.5}},
    };
    const auto a = [&](const char* g, int k) {
        for (const auto& p : parameters)
            if (std::string(p.gelClass) == g) return p.a.at(static_cast<size_t>(k - 1));
        return 0.0;
    };
    const auto first = [&](const char* g) { return a(g, 1) / (1 + a(g, 2) * std::pow(1e-05 + xp, a(g, 3))); };
    const double vfp = freeVolume(phip), vfcp = freeVolume(phipc);
    ASSERT_LT(vfp, vfcp);  // propagation's factor from its free volume, not 1
    const double bstar = a("PROPAGATION", 1) * std::exp(-a("PROPAGATION", 2) / tk);
    const double gf2 = std::exp(-bstar * (1 / (vfp + eps) - 1 / vfcp));
    const double astar = a("TERMINATION", 1) * std::exp(-a("TERMINATION", 2) / tk);
    const double vfct = a("TERMINATION", 3) * (0.025 + alphaM * (tk - tgm));
    const double gfd = std::exp(-astar * (1 / (vfp + eps) - 1 / vfct)), gfrd = aRd * h.kp * h.Mon / ktc;
    const auto in = [&](int k0, int k1) { return a("INITIATION", k0) + a("INITIATION", k1) * tk; };
    h.gel = {.efficiency = first("INIT-EFF"),
             .initiation = std::pow(1e-05 + in(1, 2) / (1 - a("INITIATION", 9) * xp) *
                                                std::exp(-(in(3, 4) * xp + in(5, 6) * xp * xp + in(7, 8) * std::pow(xp, 3))),
                                    a("INITIATION", 10)),
             .propagation = std::max(gf2, 1e-05),
             .transfer = first("CHAT-MON"),
             .termination = std::max(gfd + gfrd, 1e-08)};

    // Every reaction of the point switched on; the gel effect of each class by a correlation of its
    // own, "CHAT-AGENT" hidden, "CHAT-POL" and "CHAT-SOL" without one.
    kt::Settings values = {{"EFF(INI)", Num(h.eff)}, {"FRM.DISTRIBUTION", "On"}, {"GELEFFECT(CHAT-AGENT)", "Hide"}};
    for (const char* r : {"INIT-DEC", "CHAIN-INI", "PROPAGATION", "CHAT-MON", "TERM-COMB", "TERM-DIS", "INHIBITION"})
        values.emplace_back(std::string("REACTION(") + r + ")", "Yes");
    const std::pair<const char*, const char*> correlations[] = {{"INIT-EFF", "Correlation 1"},
                                                                {"INITIATION", "Correlation 2"},
                                                                {"CHAT-MON", "Correlation 1"},
                                                                {"PROPAGATION", "User Correlation"},
                                                                {"TERMINATION", "User Correlation"}};
    for (const auto& [g, correlation] : correlations) {
        values.emplace_back(std::string("GELEFFECT(") + g + ")", "Yes");
        values.emplace_back(std::string("GELCORR(") + g + ")", correlation);
    }
    kt::Configuration row = kt::PvcHolder("vinyl chloride", {{"INHSET", "{INH}"}, {"ATTS", "{ZMOM, SMOM, TMOM}"}}, values);
    row.components = {"INI", "VCM", "INH", "PVC"};
    auto b = kt::Build(row);

    kt::PlaceVinylChloride(*b, h, "FRM.");
    for (const auto& p : parameters)
        for (size_t k = 0; k < p.a.size(); ++k)
            b->Set(std::string("GELPARAMS(") + p.gelClass + ",a" + std::to_string(k + 1) + ")", Num(p.a[k]));
    const std::vector<std::pair<std::string, double>> holder = {
        {"T", t},     {"XP", xp},     {"PHIP", phip},      {"PHIPC", phipc},      {"KTC", ktc},        {"TGP", tgp},
        {"VFP", vfp}, {"VFCP", vfcp}, {"BSTAR", bstar},    {"GF2", gf2},          {"ASTAR", astar},    {"VFCT", vfct},
        {"GFD", gfd}, {"GFRD", gfrd}, {"GF1", gfd + gfrd}, {"GF(CHAT-AGENT)", 1}, {"GF(CHAT-POL)", 1}, {"GF(CHAT-SOL)", 1}};
    for (const auto& [path, value] : holder) b->Set(path, Num(value));

    const auto checked = kt::ExpectAllZero(*b, 1e-7);
    // The holder's own: the absolute temperature, two factors 1, the free volumes, the hidden class,
    // three correlations, propagation's floored factor and termination's six.
    EXPECT_EQ(checked.at("B1"), 19);
    const eqx::EquationSet mechanism(dynamic_cast<EQL_ModelType&>(b->fs.Resolve("B1.FRM")));
    EXPECT_EQ(checked.at("B1.FRM"), static_cast<int>(eqx::InForce(mechanism).size()));
}

}  // namespace pvc_freeradical_test
