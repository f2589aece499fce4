// A homopolymer point of the free-radical mechanisms: one initiator INI and one monomer MON with
// decomposition, chain initiation, propagation, transfer to monomer and both terminations (with
// inhibition when asked for), the moments from their quasi-steady balances, the attributes "ZMOM",
// "SFLOW", "SMOM" and "TMOM" and the distribution on; every value from the textbook balance it
// satisfies, so that every residual of the mechanism is zero there. Rates per hour.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"

namespace kt {

struct FreeRadicalHomopolymer {
    double I = 0.1, M = 5.0, X = 0.02;  // initiator, monomer, inhibitor
    double kd = 0.36, eff = 0.75, gel = 0.8, nrad = 2;
    double kci = 4000, kp = 3.6e6, kctm = 360, ktc = 2.4e10, ktd = 1.2e10, kx = 0;
    // The radicals the initiator forms, Ri = 2 f kd [I] with f = EFF times the efficiency's gel factor.
    double Ri() const { return nrad * eff * gel * kd * I; }
    double kt() const { return ktc + ktd; }
    // The positive root of kt mu^2 + kx [X] mu - Ri = 0; sqrt(Ri / kt) without inhibition.
    double mu0() const {
        const double x = kx * X;
        return (std::sqrt(x * x + 4 * kt() * Ri()) - x) / (2 * kt());
    }

    // The mechanism over the point's reactions, in `shape` (alone, or in the holder it names), with
    // `more` values after the scheme's.
    std::unique_ptr<Built> Build(FreeRadicalShape shape = {}, const Settings& more = {}) const {
        Settings values = EveryFreeRadicalReaction("No");
        std::vector<std::string> reactions = {"INIT-DEC", "CHAIN-INI", "PROPAGATION", "CHAT-MON", "TERM-COMB", "TERM-DIS"};
        if (kx != 0) reactions.push_back("INHIBITION");
        for (const auto& r : reactions) values.emplace_back("FR1.REACTION(" + r + ")", "Yes");
        // The mechanism's own switch: the sub-model's in a holder.
        values.insert(values.end(), {{"FR1.EFF(INI)", Num(eff)}, {shape.holder.empty() ? "DISTRIBUTION" : "FRM.DISTRIBUTION", "On"}});
        values.insert(values.end(), more.begin(), more.end());
        shape.polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"";
        return kt::Build(FreeRadical("homopolymer", values, shape));
    }

    // Every value of the point, each from the textbook balance it satisfies, the gel factors the
    // mechanism reads `gelFactors` (each 1 but the efficiency's, `gel`).
    template <class Mechanism>
    void Place(Built& b, const std::vector<std::pair<std::string, double>>& gelFactors) const {
        Mechanism& m = b.As<Mechanism>();
        const double mu0 = this->mu0(), ri = Ri(), rho = 10.0;
        const double conr = ri / (kci * M), alpha = kctm * M + kx * X;  // transfer and inhibition
        const double loss = alpha + kt() * mu0;
        const double started = ri + kctm * M * mu0 + kp * M * mu0;  // units added by starts and propagation
        const double mu1 = started / loss, mu2 = (started + 2 * kp * mu1 * M) / loss;
        const auto scale = [&m](const char* a) { return m.POLSCALES(a).Real(); };
        // Each component's concentration and molecular weight; the rate of every component but the
        // initiator, the monomer, the inhibitor and the polymer 0.
        const std::vector<std::string> components = {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"};
        std::vector<std::pair<std::string, double>> v = gelFactors;
        for (size_t k = 0; k < components.size(); ++k) {
            const std::string& c = components[k];
            const double conc = c == "INI" ? I : c == "MON" ? M : c == "INH" ? X : 0.05 * static_cast<double>(k + 1);
            v.insert(v.end(),
                     {{"CONC(" + c + ")", conc}, {"X(" + c + ")", conc / rho}, {"MWS(" + c + ")", 20.0 + 10.0 * static_cast<double>(k)}});
        }
        const double mw = 50.0;  // MON's
        const double rMonomer = -(ri + kp * M * mu0 + kctm * M * mu0);
        const double rInitiator = -kd * I, rInhibitor = -kx * X * mu0;
        const double sflow = started / scale("SFLOW");
        const double rpoly = mw * sflow * scale("SFLOW"), corr = rInitiator * 20.0 + rInhibitor * 80.0;
        const double rPolymer = (rpoly - corr) / 110.0;
        for (size_t k = 0; k < components.size(); ++k) {
            const std::string& c = components[k];
            const double rate = c == "INI" ? rInitiator : c == "MON" ? rMonomer : c == "INH" ? rInhibitor : c == "POL" ? rPolymer : 0.0;
            v.insert(v.end(), {{"RATES(" + c + ")", rate}, {"RI(" + c + ")", rate * (20.0 + 10.0 * static_cast<double>(k))}});
        }
        // The rate constants from their laws: K = 3600 K0, no activation energy, every gel factor 1.
        const struct {
            const char* k;
            const char* keys;
            double value;
        } constants[] = {
            {"K_ID", "ID,INI", kd},      {"K_CI", "CI,MON", kci},     {"K_CP", "CP,MON,MON", kp}, {"K_CTM", "CTM,MON,MON", kctm},
            {"K_TC", "TC,MON,MON", ktc}, {"K_TD", "TD,MON,MON", ktd}, {"K_CX", "CX,MON,INH", kx},
        };
        for (const auto& c : constants) {
            const std::string code = std::string(c.k).substr(2), keys = std::string("(") + c.keys + ")";
            if (!b.Exists(std::string(c.k) + keys)) continue;
            v.insert(v.end(), {{c.k + keys, c.value},
                               {"FR1.K0_" + code + keys, c.value / 3600.0},
                               {"FR1.AE_" + code + keys, 0.0},
                               {"FR1.AV_" + code + keys, 0.0},
                               {"FR1.TR_" + code + keys, 300.0}});
        }
        v.insert(v.end(),
                 {{"RHOL", rho},
                  {"TK", 350},
                  {"P", 1},
                  {"CONR", conr},
                  {"ALPHA(MON)", alpha},
                  {"F(MON)", 1},
                  {"FEG(MON)", 1},
                  {"SMU0", mu0},
                  {"MU0(MON)", mu0},
                  {"SMU1", mu1},
                  {"FPL(MON)", 1},
                  {"MU1(MON)", mu1},
                  {"MU2", mu2},
                  {"RPOLY", rpoly},
                  {"CORR", corr},
                  {"RSEG(SEG,SFLOW)", sflow},
                  {"RSCALAR(ZMOM)", (ri + kctm * M * mu0 - 0.5 * ktc * mu0 * mu0) / scale("ZMOM")},
                  {"RSCALAR(SMOM)", (ri + kctm * mu0 * M + kp * M * (mu0 + 2 * mu1) + ktc * mu1 * mu1) / scale("SMOM")},
                  {"RSCALAR(TMOM)", (ri + kctm * mu0 * M + kp * M * ((mu0 + 3 * mu2) + 3 * mu1) + 3 * ktc * mu1 * mu2) / scale("TMOM")},
                  {"TAU", (ktd * mu0 * mu0 + kctm * M * mu0 + kx * X * mu0) / (kp * M * mu0)},
                  {"BETA", ktc * mu0 * mu0 / (kp * M * mu0)}});
        for (const auto& [path, value] : v) b.Set(path, Num(value));
    }
};

}  // namespace kt
