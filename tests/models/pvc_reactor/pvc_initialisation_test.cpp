// The suspension PVC reactor's initialisation road end to end: over vinyl chloride, water, an
// initiator and the polymer, at a point of the stand-in laws where the three-phase flash, the
// property routines and every equation of the reactor agree, every residual is zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "../host/ProcLibs/component_laws.h"
#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/pvc_reactor.h"
#include "support/steady_state.h"
#include "support/three_phase_flash_point.h"

namespace pvc_initialisation_test {

using kt::Names;
using kt::Num;
using kt::Settings;

const Names kComponents = {"VCM", "W", "INI", "PVC"};

// The root of f on [lo, hi], where it changes sign, by halving.
double Root(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(lo) * f(mid) <= 0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

// The volume fraction phi of a polymer of very long chains swollen by a solvent of activity a:
// ln(a / (1 - phi)) = phi + chi phi^2.
double SwollenFraction(double a, double chi) {
    return Root([&](double phi) { return std::log(a / (1 - phi)) - phi - chi * phi * phi; }, 1e-9, 1 - 1e-9);
}

TEST(PvcInitialisation, EveryResidualIsZeroAtAConsistentPoint) {
    auto b = std::make_unique<kt::Built>("PVC", kComponents);
    b->fs.SetComponentListOption("Default", "POLY-ATT", EQL_StrSetValue("ZMOM\"SFLOW\"SMOM\""));
    b->fs.SetComponentListOption("Default", "SEGMENTS", EQL_StrSetValue("SEGVCM\""));
    b->fs.SetComponentListOption("Default", "POLYMER", EQL_StrSetValue("PVC\""));
    for (const auto& [name, list] : kt::PvcReactorLists(kComponents)) b->fs.SetComponents(list, name);
    b->Connect("IN_J", {"J1"}).Connect("OUT_J", {"J2"});
    // The charge: 10 kmol, 0.2 of it polymer seed, the rest flashed at 50 C with a vapour fraction 0.1
    // into liquids in the split 0.5 : 0.4 (a point of the stand-in flash, its feed scaled to the
    // non-polymer share: the flash is the same for a feed of any total).
    const double t = 50, vf = 0.1, m = 10, mcPolymer = 0.2;
    const kt::ThreePhaseFlashPoint f(t, 0.1, 0.5, 0.4);
    const double share = 1 - mcPolymer / m;
    const double z[] = {f.z[0] * share, f.z[1] * share, f.z[2] * share, 0};
    Settings point = {{"INIT_MODE", "Yes"}, {"LEVEL_CALC", "No"}, {"INITIATOR(1)", "INI"}, {"T", Num(t)}, {"VF", Num(vf)}, {"M", Num(m)}};
    for (int k = 0; k < 4; ++k) {
        point.emplace_back("Z(" + kComponents[k] + ")", Num(z[k]));
        point.emplace_back("MC(" + kComponents[k] + ")", Num(k == 3 ? mcPolymer : z[k] * m));
    }
    b->Run(kt::WithMonomerSegments(kt::PvcKinetics(point)));
    kt::Built& r = *b;
    const auto set = [&r](const std::string& path, double value) { r.Set(path, Num(value)); };
    const auto read = [&r](const std::string& path) { return kt::Read(r, path); };
    // The flash, the molecular weights and the vapour pressures by the stand-in laws (the flash's
    // compositions and enthalpies scaled with its feed; its pressure and split as they are).
    set("P", f.p);
    set("LF2", f.lf2);
    set("HV", f.hv * share);
    set("HL1", f.hl1 * share);
    set("HL2", f.hl2 * share);
    for (int k = 0; k < 4; ++k) {
        const std::string c = kComponents[k];
        set("Y(" + c + ")", k < 3 ? f.y[k] * share : 0);
        set("X1(" + c + ")", k < 3 ? f.x1[k] * share : 0);
        set("X2(" + c + ")", k < 3 ? f.x2[k] * share : 0);
        set("MWC(" + c + ")", proplaw::MolWeight(k));
        set("PSAT(" + c + ")", proplaw::VapourPressure(k, t));
    }
    set("MWSG(SEGVCM)", 60);
    // The mixtures' molecular weights and densities, of fractions as given (not normalised).
    const auto mix = [&](const char* x, const std::function<double(int)>& law) {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += read(std::string(x) + "(" + kComponents[k] + ")") * law(k);
        return sum;
    };
    set("MWL1", mix("X1", proplaw::MolWeight));
    set("MWL2", mix("X2", proplaw::MolWeight));
    const double lf2 = read("LF2"), lf1 = 1 - vf - lf2, p = read("P");
    set("LF1", lf1);
    for (int k = 0; k < 3; ++k) {
        const std::string c = kComponents[k];
        set("K1(" + c + ")", read("Y(" + c + ")") / read("X1(" + c + ")"));
        set("K2(" + c + ")", read("Y(" + c + ")") / read("X2(" + c + ")"));
    }
    for (const std::string& c : kComponents) {
        set("XMM(" + c + ")", read("X1(" + c + ")") * read("MWC(" + c + ")") / read("MWL1"));
        set("XMA(" + c + ")", read("X2(" + c + ")") * read("MWC(" + c + ")") / read("MWL2"));
        set("OUT_L.Z(" + c + ")", (lf1 * read("X1(" + c + ")") + lf2 * read("X2(" + c + ")")) / (lf1 + lf2));
    }
    set("OUT_L.H", (lf1 * read("HL1") + lf2 * read("HL2")) / (lf1 + lf2));
    set("OUT_L.P", p);
    set("OUT_L.T", t);
    set("T_J", t);

    // The densities: the correlations of the dry polymer and the monomer liquid, the routines of the
    // aqueous liquid and the vapour; the holdups and volumes of the phases.
    const double rhop = 1000 * std::exp(0.4296 - 0.0003274 * (273.15 + t)) / read("MWC(PVC)");
    const double rhol1 = (947.1 - 1.746 * t - 0.00324 * t * t) / read("MWC(VCM)");
    set("RHOP", rhop);
    set("RHOL1", rhol1);
    set("RHOL2", 1 / mix("X2", [](int k) { return 1 / proplaw::LiquidDensity(k); }));
    set("RHOV", proplaw::VapourDensity(t, read("P")));
    const double ml1 = lf1 * m, ml2 = lf2 * m, mv = vf * m;
    const double vl1 = ml1 / rhol1, vl2 = ml2 / read("RHOL2"), vv = mv / read("RHOV");
    const Settings holdups = {{"ML1", Num(ml1)},
                              {"ML2", Num(ml2)},
                              {"MV", Num(mv)},
                              {"VL1", Num(vl1)},
                              {"VL2", Num(vl2)},
                              {"VV", Num(vv)},
                              {"ML", Num(ml1 + ml2)},
                              {"VL", Num(vl1 + vl2)},
                              {"VSLURRY", Num(vl1 + vl2)},
                              {"V", Num(vl1 + vl2 + vv)},
                              {"RHOL", Num((ml1 + ml2) / (vl1 + vl2))},
                              {"VLIQFRAC", Num((vl1 + vl2) / (vl1 + vl2 + vv))}};
    for (const auto& [path, value] : holdups) r.Set(path, value);

    // The swollen polymer phase: the monomer's activity fixes the polymer's volume fraction, which
    // with the chosen water and initiator fractions fixes its composition; the partition coefficients
    // follow from the mass fractions.
    const double chi = -3.02 + 1286.4 / (273.15 + t);
    set("CHI(VCM)", chi);
    const double phi = SwollenFraction(read("Y(VCM)") * p / read("PSAT(VCM)"), chi);
    const double xw = 0.05, xi = 0.001, ratio = phi / (1 - phi) * rhop / rhol1;
    const double xm = (1 - xw - xi) / (1 + ratio), xpol = ratio * xm;
    const double xp[] = {xm, xw, xi, xpol};
    for (int k = 0; k < 4; ++k) set("XP(" + kComponents[k] + ")", xp[k]);
    const double rholp = 1 / (xpol / rhop + xm / rhol1);
    set("RHOLP", rholp);
    set("PHIP", phi);
    set("MWP", mix("XP", proplaw::MolWeight));
    for (int k = 0; k < 4; ++k) {
        const std::string c = kComponents[k];
        const double xmp = xp[k] * read("MWC(" + c + ")") / read("MWP");
        set("XMP(" + c + ")", xmp);
        if (k < 3) set("KP2(" + c + ")", xmp / read("XMA(" + c + ")"));
        if (k == 1 || k == 2) set("KP(" + c + ")", xmp / read("XMM(" + c + ")"));
    }
    set("FR_P(1).XP", read("XMP(PVC)"));
    set("MLP", mcPolymer / xpol);
    set("VP", mcPolymer / xpol / rholp);
    set("PHIPC", SwollenFraction(read("ALPHA_C"), chi));

    // The charge by mass, and in parts per hundred of monomer.
    double mm = 0;
    for (const std::string& c : kComponents) {
        const double mmc = read("MC(" + c + ")") * read("MWC(" + c + ")");
        set("MMC(" + c + ")", mmc);
        mm += mmc;
    }
    set("MM", mm);
    for (const std::string& c : kComponents) set("ZM(" + c + ")", read("MMC(" + c + ")") / mm);
    set("PHM(INI)", 100 * read("MMC(INI)") / (1e-10 + read("MMC(VCM)")));

    // The seed: one segment, its mole fraction 1, chain length 1000 and dispersity 2.
    const double zeroth = read("POLSCALES(ZMOM)"), segment = read("POLSCALES(SFLOW)"), second = read("POLSCALES(SMOM)");
    const double mwseg = read("MWSG(SEGVCM)"), msg = 1 / (99999.99999999999 * segment * mwseg);
    const double mscZeroth = segment * msg / (zeroth * 1000), mscSecond = 2000 * msg * segment / second;
    const Settings seed = {{"DPN", "1000"},
                           {"PDI", "2"},
                           {"SFRAC(SEGVCM)", "1"},
                           {"MWSEG", Num(mwseg)},
                           {"SFLOWC(SEGVCM)", Num(1 / (0.001 * mwseg))},
                           {"MSG(SEGVCM,SFLOW)", Num(msg)},
                           {"MSC(ZMOM)", Num(mscZeroth)},
                           {"MSC(SMOM)", Num(mscSecond)},
                           {"ZMOMC", Num(99999999.99999999 * zeroth * mscZeroth)},
                           {"SMOMC", Num(99999.99999999999 * second * mscSecond)},
                           {"MASS_POL_MON", "0"},
                           {"MASS_POL_POL", "0"}};
    for (const auto& [path, value] : seed) r.Set(path, value);
    set("OUT_L.POLSCALAR(ZMOM)", 0.001 * read("ZMOMC") / zeroth);
    set("OUT_L.POLSEG(SEGVCM,SFLOW)", 0.001 * read("SFLOWC(SEGVCM)") / segment);
    set("OUT_L.POLSCALAR(SMOM)", read("SMOMC") / second);

    // The kinetics holders, the termination constant, the coolant and the side reactions' rates.
    set("FR_P(1).EFF(INI)", 1);
    set("FR_M(1).EFF(INI)", 1);
    set("KTC", read("FR_M(1).FRM.K_TC(TC,VCM,VCM)"));
    for (const std::string& c : kComponents) {
        set("Z_B(" + c + ")", 1);
        set("RATEQOB(" + c + ")", 0);
    }

    // Every equation of the reactor, the procedures' included, holds; the road was the
    // initialisation's, flash and all.
    const eqx::EquationSet equations = r.Equations();
    const Names names = kt::EquationNames(r);
    EXPECT_NE(std::find(names.begin(), names.end(), "EQL_Eqn117[1]"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Vp_eq"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "EQL_Eqn166"), names.end());
    const auto residuals = eqx::Residuals(equations);
    EXPECT_EQ(residuals.size(), names.size());
    for (const auto& v : residuals) EXPECT_NEAR(v.value, 0.0, 1e-8) << equations.Equations()[v.equation].name;
    // Not a point of zeros: the flash found its three phases.
    EXPECT_GT(lf2, 0.1);
    EXPECT_GT(phi, 0.05);
}

}  // namespace pvc_initialisation_test
