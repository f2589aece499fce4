// A homopolymer point of the free-radical mechanisms: one initiator INI and one monomer MON with
// decomposition, chain initiation, propagation, transfer to monomer and both terminations (with
// inhibition when asked for), the moments from their quasi-steady balances, the attributes "ZMOM",
// "SFLOW", "SMOM" and "TMOM" and the distribution on; every value from the textbook balance it
// satisfies, so that every residual of the mechanism is zero there. Rates per hour. Then a copolymer
// point of two or three monomers in the same way, the live second moment from its attribute.
#pragma once

#include <algorithm>
#include <array>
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

// A copolymer of the monomers MON, MON2 and, with three, MON3: the reactions of the homopolymer
// point without inhibition, every monomer and every ordered pair of monomers with values of its own;
// the attributes "ZMOM", "SFLOW", "SMOM", "TMOM" and "LSMOM", the live second moment 10 % above its
// quasi-steady value so that the rate of "LSMOM" is not 0. Each balance below is the textbook one, per
// active segment n (the monomer at the radical end) and added monomer m; the cross products of the
// moment rates enter only through their sums, 2 f_n sum(MU1) and 3 f_n sum(MU1) on each step n to m.
struct FreeRadicalCopolymer {
    static constexpr int kMost = 3;
    using PerMonomer = std::array<double, kMost>;
    using PerPair = std::array<PerMonomer, kMost>;  // [segment n][monomer m]
    int monomers = 2;
    double I = 0.1, kd = 0.36, eff = 0.75, gel = 0.8, nrad = 2;
    PerMonomer C = {5.0, 3.0, 1.5};
    PerMonomer kci = {4000, 2500, 6000};
    PerPair kp = {{{3.6e6, 1.9e6, 2.7e6}, {2.3e6, 1.4e6, 3.1e6}, {4.1e6, 1.2e6, 2.9e6}}};
    PerPair kctm = {{{360, 210, 150}, {280, 190, 330}, {240, 410, 170}}};
    PerPair ktc = {{{2.4e10, 1.1e10, 1.7e10}, {1.5e10, 3.2e10, 0.9e10}, {2.1e10, 1.3e10, 2.8e10}}};
    PerPair ktd = {{{1.2e10, 0.7e10, 1.9e10}, {0.8e10, 1.6e10, 1.1e10}, {1.4e10, 0.6e10, 2.2e10}}};

    static std::string Monomer(int m) { return m == 0 ? "MON" : "MON" + std::to_string(m + 1); }
    static std::string Segment(int m) { return m == 0 ? "SEG" : "SEG" + std::to_string(m + 1); }
    double Ri() const { return nrad * eff * gel * kd * I; }
    // The sum over the monomers, or over the ordered pairs, of an item.
    template <class Item>
    double Sum(Item item) const {
        double out = 0;
        for (int m = 0; m < monomers; ++m) out += item(m);
        return out;
    }
    template <class Item>
    double Pairs(Item item) const {
        return Sum([&](int n) { return Sum([&](int m) { return item(n, m); }); });
    }
    // The fractions FEG of the segments: each segment's radicals leave it by adding another monomer as
    // fast as the others' radicals arrive at it, kp(n, m) F(m) the frequency from n to m; the balances
    // of all but one segment with the fractions summing to 1, solved by elimination.
    PerMonomer Fractions(const PerMonomer& f) const {
        std::array<std::array<double, kMost + 1>, kMost> a{};
        for (int m = 0; m < monomers; ++m) {
            for (int n = 0; n < monomers; ++n)
                a[m][n] = m == monomers - 1 ? 1.0 : n == m ? -Sum([&](int q) { return q == m ? 0.0 : kp[m][q] * f[q]; }) : kp[n][m] * f[m];
            a[m][kMost] = m == monomers - 1 ? 1.0 : 0.0;
        }
        for (int k = 0; k < monomers; ++k)
            for (int r = 0; r < monomers; ++r) {
                if (r == k) continue;
                const double factor = a[r][k] / a[k][k];
                for (int c = 0; c <= kMost; ++c) a[r][c] -= factor * a[k][c];
            }
        PerMonomer out{};
        for (int m = 0; m < monomers; ++m) out[m] = a[m][kMost] / a[m][m];
        return out;
    }

    std::unique_ptr<Built> Build(FreeRadicalShape shape = {}, const Settings& more = {}) const {
        Settings values = EveryFreeRadicalReaction("No");
        for (const char* r : {"INIT-DEC", "CHAIN-INI", "PROPAGATION", "CHAT-MON", "TERM-COMB", "TERM-DIS"})
            values.emplace_back(std::string("FR1.REACTION(") + r + ")", "Yes");
        values.insert(values.end(), {{"FR1.EFF(INI)", Num(eff)}, {"DISTRIBUTION", "On"}});
        values.insert(values.end(), more.begin(), more.end());
        shape.twoMonomers = monomers > 1;
        shape.threeMonomers = monomers > 2;
        shape.polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LSMOM\"";
        return kt::Build(FreeRadical("copolymer", values, shape));
    }

    // Every value of the point, the gel factors the mechanism reads `gelFactors`.
    template <class Mechanism>
    void Place(Built& b, const std::vector<std::pair<std::string, double>>& gelFactors) const {
        Mechanism& mech = b.As<Mechanism>();
        const auto scale = [&mech](const char* a) { return mech.POLSCALES(a).Real(); };
        const double rho = 10.0, ri = Ri(), total = Sum([&](int m) { return C[m]; });
        PerMonomer f{};
        for (int m = 0; m < monomers; ++m) f[m] = C[m] / total;
        const PerMonomer feg = Fractions(f);
        const double termination = Pairs([&](int n, int m) { return (ktc[n][m] + ktd[n][m]) * feg[n] * feg[m]; });
        const double smu0 = std::sqrt(ri / termination);
        PerMonomer mu0{}, alpha{};
        for (int m = 0; m < monomers; ++m) {
            mu0[m] = feg[m] * smu0;
            alpha[m] = Sum([&](int q) { return kctm[m][q] * C[q]; });
        }
        // The primary radicals start chains as fast as the initiator forms them.
        const double conr = ri / Sum([&](int m) { return kci[m] * C[m]; }), started = ri;
        const double transfer = Pairs([&](int n, int m) { return kctm[n][m] * mu0[n] * C[m]; });
        const double steps = Pairs([&](int n, int m) { return kp[n][m] * mu0[n] * C[m]; });
        // The losses of a live chain per unit of its moment: stopping and termination.
        const double loss = Sum([&](int m) { return alpha[m] * feg[m]; }) + smu0 * termination;
        const double smu1 = (started + transfer + steps) / loss;
        const double byFractions = Pairs([&](int n, int m) { return kp[n][m] * feg[n] * C[m]; });
        PerMonomer fpl{}, mu1{};
        for (int m = 0; m < monomers; ++m) {
            fpl[m] = Sum([&](int n) { return kp[n][m] * feg[n] * C[m]; }) / byFractions;
            mu1[m] = fpl[m] * smu1;
        }
        // Each step n to m raises a chain's second moment by 2 lambda1 + lambda0, lambda1 on the
        // segment n the share f_n of all the live segments.
        const double second = Pairs([&](int n, int m) { return kp[n][m] * C[m] * (mu0[n] + 2 * feg[n] * smu1); });
        const double mu2 = 1.1 * (started + transfer + second) / loss;
        const double combined = Pairs([&](int n, int m) { return ktc[n][m] * feg[n] * feg[m]; });
        // Components: concentration, mass fraction and molecular weight; the rates of the initiator,
        // the monomers and the polymer, every other 0.
        std::vector<std::string> components = {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"};
        if (monomers > 2) components.insert(components.begin() + 5, "MON3");
        const auto position = [&components](const std::string& c) {
            return static_cast<double>(std::find(components.begin(), components.end(), c) - components.begin());
        };
        const auto weight = [&position](const std::string& c) { return 20.0 + 10.0 * position(c); };
        std::vector<std::pair<std::string, double>> v = gelFactors;
        double rpoly = 0;
        for (int m = 0; m < monomers; ++m) {
            const double onto = conr * kci[m] * C[m] + Sum([&](int n) { return (kctm[n][m] + kp[n][m]) * mu0[n] * C[m]; });
            v.emplace_back("RSEG(" + Segment(m) + ",SFLOW)", onto / scale("SFLOW"));
            rpoly += weight(Monomer(m)) * onto;
        }
        const double corr = -kd * I * weight("INI");
        for (const std::string& c : components) {
            double conc = 0.05 * (position(c) + 1), rate = 0.0;
            if (c == "INI") {
                conc = I;
                rate = -kd * I;
            }
            for (int m = 0; m < monomers; ++m)
                if (c == Monomer(m)) {
                    conc = C[m];
                    rate = -(conr * kci[m] * C[m] + Sum([&](int n) { return (kp[n][m] + kctm[n][m]) * mu0[n] * C[m]; }));
                }
            if (c == "POL") rate = (rpoly - corr) / weight(c);
            v.insert(v.end(), {{"CONC(" + c + ")", conc},
                               {"X(" + c + ")", conc / rho},
                               {"MWS(" + c + ")", weight(c)},
                               {"RATES(" + c + ")", rate},
                               {"RI(" + c + ")", rate * weight(c)}});
        }
        // The rate constants from their laws: K = 3600 K0, no activation energy.
        const auto constant = [&v](const std::string& k, const std::string& keys, double value) {
            const std::string code = k.substr(2);
            v.insert(v.end(), {{k + "(" + keys + ")", value},
                               {"FR1.K0_" + code + "(" + keys + ")", value / 3600.0},
                               {"FR1.AE_" + code + "(" + keys + ")", 0.0},
                               {"FR1.AV_" + code + "(" + keys + ")", 0.0},
                               {"FR1.TR_" + code + "(" + keys + ")", 300.0}});
        };
        constant("K_ID", "ID,INI", kd);
        for (int n = 0; n < monomers; ++n) {
            constant("K_CI", "CI," + Monomer(n), kci[n]);
            for (int m = 0; m < monomers; ++m) {
                const std::string pair = Monomer(n) + "," + Monomer(m);
                constant("K_CP", "CP," + pair, kp[n][m]);
                constant("K_CTM", "CTM," + pair, kctm[n][m]);
                constant("K_TC", "TC," + pair, ktc[n][m]);
                constant("K_TD", "TD," + pair, ktd[n][m]);
            }
        }
        for (int m = 0; m < monomers; ++m)
            v.insert(v.end(), {{"F(" + Monomer(m) + ")", f[m]},
                               {"FEG(" + Monomer(m) + ")", feg[m]},
                               {"MU0(" + Monomer(m) + ")", mu0[m]},
                               {"ALPHA(" + Monomer(m) + ")", alpha[m]},
                               {"FPL(" + Monomer(m) + ")", fpl[m]},
                               {"MU1(" + Monomer(m) + ")", mu1[m]}});
        const double polymer = 0.05 * (position("POL") + 1) * weight("POL");  // CONC(POL) MWS(POL)
        const double endsAlone = Pairs([&](int n, int m) { return ktd[m][n] * mu0[n] * mu0[m]; }) + transfer;
        const double combinations = Pairs([&](int n, int m) { return ktc[m][n] * mu0[n] * mu0[m]; });
        const double ended = mu2 * loss;
        v.insert(v.end(), {{"RHOL", rho},
                           {"TK", 350},
                           {"P", 1},
                           {"CONR", conr},
                           {"SMU0", smu0},
                           {"SMU1", smu1},
                           {"MU2", mu2},
                           {"RPOLY", rpoly},
                           {"CORR", corr},
                           {"RSCALAR(ZMOM)", (started + transfer - 0.5 * combinations) / scale("ZMOM")},
                           {"RSCALAR(SMOM)", (started + transfer + second + combined * smu1 * smu1) / scale("SMOM")},
                           {"RSCALAR(TMOM)", (started + transfer + Pairs([&](int n, int m) {
                                                  return kp[n][m] * C[m] * (mu0[n] + 3 * feg[n] * mu2 + 3 * feg[n] * smu1);
                                              }) +
                                              3 * combined * smu1 * mu2) /
                                                 scale("TMOM")},
                           {"POLSCALAR(LSMOM)", mu2 / scale("LSMOM") / polymer},
                           {"RSCALAR(LSMOM)", (started + transfer + second - ended) / scale("LSMOM")},
                           {"TAU", endsAlone / steps},
                           {"BETA", combinations / steps}});
        for (const auto& [path, value] : v) b.Set(path, Num(value));
    }
};

}  // namespace kt
