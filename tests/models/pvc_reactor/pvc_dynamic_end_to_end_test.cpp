// The suspension PVC reactor on its dynamic road (support/pvc_dynamic.h) at a consistent point of the
// stand-in laws with given time derivatives: the jacket's coefficient calculated with a dynamic
// jacket, a paddle and baffles, the rates by procedure and the vent through its valve one way, and
// every residual of the dynamic road's equations (group 84), the procedures' among them, zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/pvc_dynamic.h"

namespace pvc_dynamic_end_to_end_test {

using kt::Values;

// Per component, VCM, W and PVC in the list's order (k = 0, 1, 2).
using Three = std::vector<double>;
const char* const kNames[] = {"VCM", "W", "PVC"};

// Completes the name with the component and appends three entries, so "IN_F(S1).Z" with z1 gives
// IN_F(S1).Z(VCM) = 0.9, then (W) and (PVC) at 0.05. x must hold at least three numbers, as the
// index is not checked.
void Each(Values& v, const std::string& name, const Three& x) {
    for (int k = 0; k < 3; ++k) v.emplace_back(name + "(" + kNames[k] + ")", x[static_cast<size_t>(k)]);
}
// Weights molar masses by mole fractions: for the monomer phase 0.6 (62.5) + 0.3 (18) + 0.1 (100)
// = 52.9 kg/kmol.
double Dot(const Three& a, const Three& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A few quantities are chosen freely and the rest follow from them in order, the time derivatives
// last in each balance, so that each equation has nothing left over. The options decide which
// equations are in force; changing one means changing the values computed here and the expected
// count at the end.
TEST(PvcDynamicEndToEnd, EveryResidualOfTheDynamicRoadIsZeroAtAConsistentPoint) {
    auto b = kt::Build(kt::PvcDynamicRow("end to end",
                                         {{"HEATTRANSFERMODEL", "Calc U"},
                                          {"JACKETMODEL", "Dynamic"},
                                          {"BAFFLES", "Yes"},
                                          {"IMPELLERTYPE", "Paddle"},
                                          {"POLMETHOD", "Procedure"},
                                          {"REVERSE_VENT", "No"}},
                                         {{"IN_F", {"S1", "S2"}}}));
    // The values are gathered here and reach the model together through SetPoint. The kt::Read
    // calls on the way therefore see the constants the built model holds before the point is set.
    Values v;
    // The state: four phases at 60 C and 9 bar.
    const double t = 60, p = 9;
    // Each composition sums to 1, which the summation equations of the phases need and which also
    // makes the mixed outlet composition outz sum to 1.
    const Three y = {0.7, 0.25, 0.05}, x1 = {0.6, 0.3, 0.1}, x2 = {0.02, 0.97, 0.01}, xp = {0.3, 0.05, 0.65};
    // The total is 19 and the condensed part 17. The phase fractions below leave the polymer out
    // and divide by 19 - 4 = 15, while LFP divides by 17.
    const double mv = 2, ml1 = 5, ml2 = 8, mlp = 4, m = mv + ml1 + ml2 + mlp, condensed = ml1 + ml2 + mlp;
    const double hv = -0.5, hl1 = -0.8, hl2 = -1.9, hlp = -0.9;
    const Three mwc = {62.5, 18, 100};
    const double mwl1 = Dot(x1, mwc), mwl2 = Dot(x2, mwc), mwp = Dot(xp, mwc);
    // LF1 = 5/15, LF2 = 8/15 and VF = 2/15 add up to 1 over the polymer-free holdup. BETA = 5/13
    // is the monomer phase's part of the liquid, the same as LF1 / LF.
    v.insert(v.end(), {{"T", t},
                       {"P", p},
                       {"MV", mv},
                       {"ML1", ml1},
                       {"ML2", ml2},
                       {"MLP", mlp},
                       {"M", m},
                       {"HV", hv},
                       {"HL1", hl1},
                       {"HL2", hl2},
                       {"HLP", hlp},
                       {"MWL1", mwl1},
                       {"MWL2", mwl2},
                       {"MWP", mwp},
                       {"LF1", ml1 / (m - mlp)},
                       {"LF2", ml2 / (m - mlp)},
                       {"LF", (ml1 + ml2) / (m - mlp)},
                       {"BETA", ml1 / (ml1 + ml2)},
                       {"VF", mv / (m - mlp)},
                       {"LFP", mlp / condensed}});
    Each(v, "Y", y);
    Each(v, "X1", x1);
    Each(v, "X2", x2);
    Each(v, "XP", xp);
    Each(v, "MWC", mwc);
    Three mc, outz, xmm, xma, xmp;
    for (size_t k = 0; k < 3; ++k) {
        // The holdup of a component counts the vapour too, the outlet's composition only the
        // condensed phases: for VCM 1.4 + 3 + 0.16 + 1.2 = 5.76 against 4.36 / 17.
        mc.push_back(mv * y[k] + ml1 * x1[k] + ml2 * x2[k] + mlp * xp[k]);
        outz.push_back((ml1 * x1[k] + ml2 * x2[k] + mlp * xp[k]) / condensed);
        // Mole fractions become mass fractions by the component's molar mass over the phase's
        // mean, so they again sum to 1; VCM in the monomer phase has 37.5 / 52.9.
        xmm.push_back(x1[k] * mwc[k] / mwl1);
        xma.push_back(x2[k] * mwc[k] / mwl2);
        xmp.push_back(xp[k] * mwc[k] / mwp);
    }
    Each(v, "MC", mc);
    Each(v, "XMM", xmm);
    Each(v, "XMA", xma);
    Each(v, "XMP", xmp);
    Each(v, "MCM", {ml1 * x1[0], ml1 * x1[1], ml1 * x1[2]});
    Each(v, "MCA", {ml2 * x2[0], ml2 * x2[1], ml2 * x2[2]});
    Each(v, "MCP", {mlp * xp[0], mlp * xp[1], mlp * xp[2]});
    // The volumes from the holdups and molar densities.
    const double rhov = 0.3, rhol1 = 9, rhol2 = 50, rholp = 2;
    // The slurry is the three condensed phases, about 2.716, and the vapour's 2 / 0.3 brings the
    // total to about 9.382. Their ratio later gives the wetted share of the jacket.
    const double vv = mv / rhov, vl1 = ml1 / rhol1, vl2 = ml2 / rhol2, vp = mlp / rholp, vslurry = vl1 + vl2 + vp, vol = vslurry + vv;
    v.insert(v.end(), {{"RHOV", rhov},
                       {"RHOL1", rhol1},
                       {"RHOL2", rhol2},
                       {"RHOLP", rholp},
                       {"VV", vv},
                       {"VL1", vl1},
                       {"VL2", vl2},
                       {"VP", vp},
                       {"VSLURRY", vslurry},
                       {"V", vol}});
    // The charge.
    const Three mmc = {40, 50, 15};
    // The PVC entry, 15, is used again further down, for the attribute holdups and for the
    // conversion, so those values move with it.
    Each(v, "MMC", mmc);
    v.emplace_back("MM", mmc[0] + mmc[1] + mmc[2]);
    // The outlets: the vapour at the reactor's state, the vent one bar down through CV 0.7.
    const double cv = 0.7, outvp = 8, outvf = cv * (p - outvp), outlf = 2.5;
    // The mole-weighted mean of the condensed phases: (-4 - 15.2 - 3.6) / 17, about -1.341.
    const double outlh = (ml1 * hl1 + ml2 * hl2 + mlp * hlp) / condensed;
    v.insert(v.end(), {{"OUT_V.T", t},
                       {"OUT_V.H", hv},
                       {"OUT_V.FRAC", 1},
                       {"OUT_V.P", outvp},
                       {"CV", cv},
                       {"PDROPR", p - outvp},
                       {"PDROP", p - outvp},
                       {"OUT_V.F", outvf},
                       {"OUT_L.F", outlf},
                       {"OUT_L.H", outlh}});
    Each(v, "OUT_V.Z", y);
    Each(v, "OUT_L.Z", outz);
    // The feeds.
    const double f1 = 3, f2 = 1.2, h1 = -1.1, h2 = -0.6;
    const Three z1 = {0.9, 0.05, 0.05}, z2 = {0.1, 0.85, 0.05};
    v.insert(v.end(), {{"IN_F(S1).F", f1}, {"IN_F(S2).F", f2}, {"IN_F(S1).H", h1}, {"IN_F(S2).H", h2}});
    Each(v, "IN_F(S1).Z", z1);
    Each(v, "IN_F(S2).Z", z2);
    // The rates by the stand-in routine, r = 0.001 (1 + 0.01 T) (1 + 0.001 P): component k's mass rate
    // r (k + 1) x_k per volume, attribute element i's -r (i + 1) a_i.
    const double r = 0.001 * (1 + 0.01 * t) * (1 + 0.001 * p);
    Three rim, rip, rates, dmc;
    for (size_t k = 0; k < 3; ++k) {
        rim.push_back(r * static_cast<double>(k + 1) * x1[k]);
        rip.push_back(r * static_cast<double>(k + 1) * xp[k]);
        // Only the monomer and polymer phases react, each mass rate times its own volume. Dividing
        // by the molar mass turns the sum into the molar rate the component balance needs.
        rates.push_back((rim[k] * vl1 + rip[k] * vp) / mwc[k]);
        // The accumulation is feeds less vent less slurry outflow plus reaction, so the point need
        // not be a steady state. For VCM it is 2.82 - 0.49 - 0.641 plus a tiny reaction term,
        // about 1.689.
        dmc.push_back(f1 * z1[k] + f2 * z2[k] - outvf * y[k] - outlf * outz[k] + rates[k]);
    }
    Each(v, "RIM", rim);
    Each(v, "RIP", rip);
    Each(v, "RATES", rates);
    // This contribution is added to the procedure's rates in RATES; at zero it leaves the sum
    // computed above as it is.
    Each(v, "RATEQOB", {0, 0, 0});
    Each(v, "$MC", dmc);
    // Index 2 is PVC. These are masses formed, so unlike RATES they are not divided by a molar
    // mass.
    v.insert(v.end(), {{"$MASS_POL_MON", rim[2] * vl1}, {"$MASS_POL_POL", rip[2] * vp}});
    // The attributes ZMOM, SMOM and LCB of the outlet, and SFLOW of SEGVCM; the holdups per kg of PVC.
    const Three scalar = {0.01, 0.02, 0.03};
    // The 1e-05 belongs to the model's holdup equations. Leaving it out would shift MSC(LCB) by
    // 0.03 (1e-05) = 3e-07, well above the 1e-09 tolerance of the final check.
    const double seg = 0.1, perMass = 1e-05 + mmc[2];
    const char* const atts[] = {"ZMOM", "SMOM", "LCB"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string a = atts[i];
        // The factor i + 1 follows the attribute's place in the list, so the order of atts
        // matters. Both phases get the same rate, and the holdup changes by reaction alone: $MSC
        // equals RSC.
        const double rate = -r * static_cast<double>(i + 1) * scalar[i];
        v.insert(v.end(), {{"OUT_L.POLSCALAR(" + a + ")", scalar[i]},
                           {"MSC(" + a + ")", scalar[i] * perMass},
                           {"RSCM(" + a + ")", rate},
                           {"RSCP(" + a + ")", rate},
                           {"RSC(" + a + ")", rate * (vl1 + vp)},
                           {"$MSC(" + a + ")", rate * (vl1 + vp)}});
    }
    v.insert(v.end(), {{"OUT_L.POLSEG(SEGVCM,SFLOW)", seg},
                       {"MSG(SEGVCM,SFLOW)", seg * perMass},
                       {"RSGM(SEGVCM,SFLOW)", -r * seg},
                       {"RSGP(SEGVCM,SFLOW)", -r * seg},
                       {"RSG(SEGVCM,SFLOW)", -r * seg * (vl1 + vp)},
                       {"$MSG(SEGVCM,SFLOW)", -r * seg * (vl1 + vp)}});
    // The averages from the outlet's moments and the model's scales.
    const double zmomc = 1000 * kt::Read(*b, "POLSCALES(ZMOM)") * scalar[0], sflowc = 1000 * kt::Read(*b, "POLSCALES(SFLOW)") * seg;
    const double smomc = kt::Read(*b, "POLSCALES(SMOM)") * scalar[1], mwsg = 62.5, sfrac = sflowc / (1e-10 + sflowc);
    const double dpn = sflowc / (1e-10 + zmomc), dpw = 1000 * smomc / (1e-10 + sflowc), mwseg = mwsg * sfrac;
    const double aprime = 0.01, kprime = 0.5;
    v.insert(v.end(), {{"ZMOMC", zmomc},
                       {"SFLOWC(SEGVCM)", sflowc},
                       {"SMOMC", smomc},
                       {"SFRAC(SEGVCM)", sfrac},
                       {"MWSG(SEGVCM)", mwsg},
                       {"MWSEG", mwseg},
                       {"DPN", dpn},
                       {"DPW", dpw},
                       {"MWN", dpn * mwseg},
                       {"MWW", dpw * mwseg},
                       {"PDI", dpw / dpn},
                       {"FLCB", 1000 * scalar[2] * perMass / (1e-10 + seg * perMass)},
                       {"APRIME", aprime},
                       {"KPRIME", kprime},
                       {"IV", aprime * std::pow(dpw * mwseg, kprime)},
                       {"CONVERSION", 100 * mmc[2] / (mmc[2] + mmc[0])}});
    // The jacket's water at its outlet: 30 C, 3 bar, every fraction 1, 200 kmol/hr. The stand-in laws
    // at 30 C over (1, 1, 1).
    const double tj = 30, pj = 3, fj = 200, mw = 18;
    double visj = 0, kwj = 0, mwj = 0, volj = 0, cpj = 0, hj = 0;
    // The fractions are 1, 1, 1, so these are plain sums and not averages: the molar mass becomes
    // 18 (1 + 1.5 + 2) = 81 and the molar volume 4.5 / 50 = 0.09, giving a density of 900.
    for (int k = 0; k < 3; ++k) {
        visj += 0.5 * (1 + 0.2 * k) * std::exp(-0.01 * (tj - 25));
        kwj += 0.6 * (1 + 0.002 * (tj - 25)) / (1 + 0.5 * k);
        mwj += 18 * (1 + 0.5 * k);
        volj += (1 + 0.5 * k) / 50;
        cpj += 100 * (1 + 0.1 * k);
        hj += 1e-4 * (1 + 0.1 * k) * (tj - 25) - 0.03 * (1 + 0.1 * k);
    }
    const double densj = mwj / volj;
    const double dpipe = 0.1, deq = dpipe / std::sqrt(2.0), pi = kt::Read(*b, "PI"), nj = 2, lpipe = 50;
    // The velocity is per hour: 200 (18) / 900 = 4 m3/hr over two jackets, through 0.25 pi (0.005)
    // m2, is about 509 m/hr. The Reynolds number therefore divides by 3600, and the 0.001 turns cP
    // into Pa s.
    const double velj = fj * mw / densj / nj / (0.25 * (pi * deq * deq));
    const double rej = deq * velj / 3600 * densj / (0.001 * visj), prj = cpj / mw * visj / kwj, gzj = rej * prj * deq / lpipe;
    const double nul = 3.66 + 0.085 * gzj / (1 + 0.047 * std::pow(gzj, 0.6666666666666666));
    const double nut = 0.023 * std::pow(rej, 0.8) * std::pow(prj, 0.3333333333333333);
    // Holding Re between 2100 and 2100 (pi + 1) keeps the cosine's argument in 0 to pi, so the
    // weight av rises once from 0 to 1. Here Re is about 5260, inside the range, and the two
    // Nusselt numbers are mixed with a weight near 0.47.
    const double remin = 2100, remax = remin * (pi + 1), reLimited = std::fmin(std::fmax(rej, remin), remax);
    const double av = 0.5 * (1 - std::cos((reLimited - remin) / remin)), nuj = (1 - av) * nul + av * nut, hjacket = 0.001 * nuj * kwj / deq;
    // Inlet and outlet share flow, pressure and enthalpy, so the water's enthalpy flows cancel in
    // the jacket's balance.
    v.insert(v.end(), {{"OUT_J.T", tj},   {"OUT_J.P", pj},    {"IN_J.P", pj},  {"OUT_J.F", fj},  {"IN_J.F", fj},    {"OUT_J.H", hj},
                       {"IN_J.H", hj},    {"T_J", tj},        {"VIS_J", visj}, {"KW_J", kwj},    {"DENS_J", densj}, {"CP_J", cpj},
                       {"MW_WATER", mw},  {"DPIPE_J", dpipe}, {"DEQ_J", deq},  {"NJACKETS", nj}, {"VEL_J", velj},   {"RE_J", rej},
                       {"PR_J", prj},     {"LPIPE_J", lpipe}, {"GZ_J", gzj},   {"NUL_J", nul},   {"NUT_J", nut},    {"RE_MIN", remin},
                       {"RE_MAX", remax}, {"RE_", reLimited}, {"AV", av},      {"NU_J", nuj},    {"H_J", hjacket}});
    Each(v, "OUT_J.Z", {1, 1, 1});
    // The reactor side: the slurry's mass, density, viscosity, heat capacity and conductivity; the
    // paddle's coefficients from its tables.
    const double mslurry = ml1 * mwl1 + ml2 * mwl2 + mlp * mwp, densmix = mslurry / vslurry, mwmix = mslurry / condensed,
                 phi = vp / vslurry;
    const double viswater = 0.5 * std::exp(-0.01 * (t - 25)) * (x2[0] + 1.2 * x2[1] + 1.4 * x2[2]);
    const double kw = 0.6 * (1 + 0.002 * (t - 25)) * (x2[0] + x2[1] / 1.5 + x2[2] / 2), kpvc = 0.164;
    const double vismix = viswater * (1 + (2.5 * phi + 7.54 * phi * phi));
    const double cpmix = (100 * outz[0] + 110 * outz[1] + 120 * outz[2]) * (1 + 0.001 * smomc / sflowc);
    const double kmix = kw * (2 * kw + kpvc - 2 * phi * (kw - kpvc)) / (2 * kw + kpvc + phi * (kw - kpvc));
    // The row read from the model's tables must be the one IMPELLERTYPE names above.
    const double fimp = kt::Read(*b, "DBFIMP(Paddle)"), aimp = kt::Read(*b, "DBAIMP(Paddle)"), bimp = kt::Read(*b, "DBBIMP(Paddle)");
    const double dimp = 1.2, rpm = 120, d = 3;
    const double rer = dimp * dimp * rpm / 60 * densmix / (0.001 * vismix), prr = cpmix / mwmix * vismix / kmix;
    const double nur = fimp * std::pow(rer, aimp) * std::pow(prr, bimp), hr = 0.001 * nur * kmix / d;
    const double lj = 0.01, kj = 16, lpvc = 0.001, hfj = 5;
    // Five resistances in series: the two films, the wall 10 / 16 = 0.625, the polymer layer 1 /
    // 0.164 and the fouling 1 / 5. The 1000 brings the W-based conductivities to the kW basis of
    // the film coefficients.
    const double uj = 1.0 / (1 / hr + 1 / hjacket + 1000 * lj / kj + 1000 * lpvc / kpvc + 1 / hfj);
    v.insert(v.end(),
             {{"MSLURRY", mslurry}, {"DENS_MIX", densmix}, {"MWMIX", mwmix},  {"PHI", phi},    {"VIS_WATER", viswater}, {"K_W", kw},
              {"K_PVC", kpvc},      {"VIS_MIX", vismix},   {"CP_MIX", cpmix}, {"K_MIX", kmix}, {"FIMP", fimp},          {"AIMP", aimp},
              {"BIMP", bimp},       {"DIMP", dimp},        {"RPM", rpm},      {"D", d},        {"RE_R", rer},           {"PR_R", prr},
              {"NU_R", nur},        {"H_R", hr},           {"L_J", lj},       {"K_J", kj},     {"L_PVC", lpvc},         {"H_FJ", hfj},
              {"U_J", uj}});
    // The duties: the jacket's over the wetted area, the baffles'; the energy and its change; the
    // jacket's holdup and its change.
    const double amax = 50, kwgj = kt::Read(*b, "KW_TO_GJ_HR"), qj = uj * amax * (kwgj * vslurry) / vol * (tj - t);
    const double ub = 0.3, ab = 4, tb = 40, qb = ub * ab * (tb - t), q = qj + qb;
    // The energy is the phases' enthalpy less P V, where 0.0001 turns bar m3 into GJ.
    const double e = mv * hv + ml1 * hl1 + ml2 * hl2 + mlp * hlp - 0.0001 * p * vol;
    const double de = q + (f1 * h1 + f2 * h2) - outlf * outlh - outvf * hv;
    // The jacket's volume; volj, with a small j, is the water's molar volume.
    const double volJ = 2;
    v.insert(v.end(), {{"AMAX_J", amax},
                       {"Q_J", qj},
                       {"U_B", ub},
                       {"A_B", ab},
                       {"T_B", tb},
                       {"Q_B", qb},
                       {"Q", q},
                       {"E", e},
                       {"$E", de},
                       {"VOL_J", volJ},
                       {"E_J", volJ * densj / mw * hj},
                       {"$E_J", -qj}});
    kt::SetPoint(*b, v);

    // Group numbers in the equation set are offset by this base, so it is taken off before the
    // comparison with 84.
    const int base = b->As<EQL_PVC>().m_groupBase;
    const eqx::EquationSet set = b->Equations();
    // Counting guards against a vacuous pass: if the options or the group filter dropped
    // equations, the loop would still find no bad residual, but the count would no longer match.
    int checked = 0;
    for (int i : eqx::InForce(set)) {
        const auto& equation = set.Equations()[static_cast<size_t>(i)];
        if (equation.group - base != 84) continue;
        EXPECT_NEAR(eqx::Residual(set, i), 0.0, 1e-9) << equation.name;
        ++checked;
    }
    // The charge 1, the balances 49, the energy 8, the reactor side 15, the jacket 24, the rates 31,
    // the conversion 1 and the averages 12.
    EXPECT_EQ(checked, 141);
}

}  // namespace pvc_dynamic_end_to_end_test
