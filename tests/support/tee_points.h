// Points of the pipe tees: the two-component flashes of the stand-in laws that their consistent
// points are made of (a flash at a temperature and pressure, the temperature that gives a flash an
// enthalpy, the mixture density and molar weight of a flash, and the values of a flash property
// model), and the leg's hydraulics at a velocity computed by hand.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/links.h"
#include "support/steady_state.h"

namespace kt::tee {

// A two-component flash at t and p of the overall composition z, by the stand-in's K-values.
struct Flash {
    Vec x, y;
    double lf, vf, hl, hv, h, rhol, rhov, mwl, mwv;
};

inline Flash FlashAt(double t, double p, const Vec& z) {
    const double ka = proplaw::KValue(0, t, p), kb = proplaw::KValue(1, t, p);
    Flash f{};
    f.x = {(1.0 - kb) / (ka - kb), 1.0 - (1.0 - kb) / (ka - kb)};
    f.y = {ka * f.x[0], kb * f.x[1]};
    f.vf = (z[0] - f.x[0]) / (f.y[0] - f.x[0]);
    f.lf = 1.0 - f.vf;
    f.hl = kt::LiquidEnthalpy(f.x, t);
    f.hv = kt::VapourEnthalpy(f.y, t);
    f.h = f.lf * f.hl + f.vf * f.hv;
    f.rhol = kt::LiquidDensity(f.x);
    f.rhov = proplaw::VapourDensity(t, p);
    f.mwl = kt::MolWeight(f.x);
    f.mwv = kt::MolWeight(f.y);
    return f;
}

// The temperature at which the flash at p of z has the enthalpy h (the enthalpy grows with t).
inline double TemperatureOf(double h, double p, const Vec& z, double low, double high) {
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (FlashAt(mid, p, z).h < h ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

inline double Density(const Flash& f) { return 1.0 / (f.lf / f.rhol + f.vf / f.rhov); }
inline double MolWeight(const Flash& f) { return f.lf * f.mwl + f.vf * f.mwv; }

inline void FlashValues(Values& v, const std::string& at, double t, double p, const Vec& z, const Flash& f) {
    v.insert(v.end(), {{at + "T", t},
                       {at + "P", p},
                       {at + "LF", f.lf},
                       {at + "VF", f.vf},
                       {at + "VF_WIDE", f.vf},  // the flash's wide vapour fraction follows VF
                       {at + "H", f.h},
                       {at + "HL", f.hl},
                       {at + "HV", f.hv},
                       {at + "RHOL", f.rhol},
                       {at + "RHOV", f.rhov},
                       {at + "MWL", f.mwl},
                       {at + "MWV", f.mwv},
                       {at + "RHOML", f.rhol * f.mwl}});
    kt::PerComponent(v, at + "Z", z);
    kt::PerComponent(v, at + "X", f.x);
    kt::PerComponent(v, at + "Y", f.y);
}

// The leg at 3 m/s either way: with "PI" 3.141593 and "DIAM" 0.1 the area is 0.0078539825; 10 kmol/m3
// of 20 kg/kmol give 200 kg/m3 and 848.23011 kmol/h, and `heads` velocity heads of 200 * 9 / 2 Pa the
// correlated `drop` in bar, with the velocity's sign.
struct LegPoint {
    const char* flow;  // the leg port's flow, kmol/h
    const char* velocity;
    const char* heads;
    const char* drop;
};
inline void ExpectLegAt(Built& b, const std::string& legFlow, const LegPoint& at) {
    b.Set("RHO_LEG", "10").Set("MW_LEG", "20").Set(legFlow, at.flow).Set("VEL", at.velocity).Set("A", "0.0078539825");
    b.Set("KH", at.heads).Set("P_DROPC", at.drop);
    EXPECT_NEAR(b.ResidualOf("Area"), 0.0, 1e-10);
    EXPECT_NEAR(b.ResidualOf("Vel_eq"), 0.0, 1e-5);
    EXPECT_NEAR(b.ResidualOf("Pdrop_corr"), 0.0, 1e-9);
    b.Set("P_DROPC", "0.02");
    EXPECT_NEAR(b.ResidualOf("Pdrop_corr"), 2 * 0.02 - 2 * std::stod(at.drop), 1e-8);
}

// The correlated drop with "EPS" at 0.001, apart from the 1e-05 that turns Pa into bar: 3 m/s with
// 1.2 heads of 200 kg/m3 give 2 P_DROPC = 200 * 1.2 * 3 * (3 + 0.001) * 1e-05.
inline void ExpectLegDropWithEps(Built& b) {
    b.fs.SetValue("EPS", "0.001");
    b.Set("RHO_LEG", "10").Set("MW_LEG", "20").Set("VEL", "3").Set("KH", "1.2").Set("P_DROPC", "0.01");
    EXPECT_NEAR(b.ResidualOf("Pdrop_corr"), 2 * 0.01 - 200 * 1.2 * 3 * (3 + 0.001) * 1e-05, 1e-12);
}

// The ties of a tee's property models, main stream and leg, of one phase set (as VALIDPHASES
// gives it): the main stream's model at `pressure`, the leg's at `legPressure`.
inline std::vector<Link> PropertyTies(const std::string& phases, const std::string& pressure, const std::string& legPressure) {
    if (phases == "Vapor-Only")
        return JoinLinks(
            {TiesOf("PVAP(1).",
                    {{1, "HV", "H"}, {2, "P", pressure}, {3, "Z*", "Z*"}, {4, "T", "T"}, {5, "RHOV", "RHOV"}, {6, "MWV", "MWV"}}),
             TiesOf("PVAPLEG(1).",
                    {{46, "HV", "HLEG"}, {47, "P", legPressure}, {48, "Z*", "ZLEG*"}, {49, "RHOV", "RHOV_LEG"}, {50, "MWV", "MWV_LEG"}})});
    if (phases == "Liquid-Only")
        return JoinLinks(
            {TiesOf("PLIQ(1).",
                    {{7, "HL", "H"}, {8, "P", pressure}, {9, "Z*", "Z*"}, {10, "T", "T"}, {11, "RHOL", "RHOL"}, {12, "MWL", "MWL"}}),
             TiesOf("PLIQLEG(1).",
                    {{51, "HL", "HLEG"}, {52, "P", legPressure}, {53, "Z*", "ZLEG*"}, {54, "RHOL", "RHOL_LEG"}, {55, "MWL", "MWL_LEG"}})});
    if (phases == "Vapor-Liquid")
        return JoinLinks({TiesOf("PFLASH2(1).", {{13, "H", "H"},
                                                 {14, "P", pressure},
                                                 {15, "Z*", "Z*"},
                                                 {16, "X*", "X*"},
                                                 {17, "Y*", "Y*"},
                                                 {18, "LF", "LF"},
                                                 {19, "VF", "VF"},
                                                 {20, "T", "T"},
                                                 {21, "HL", "HL"},
                                                 {22, "RHOL", "RHOL"},
                                                 {23, "MWL", "MWL"},
                                                 {24, "HV", "HV"},
                                                 {25, "RHOV", "RHOV"},
                                                 {26, "MWV", "MWV"}}),
                          TiesOf("PFLASH2LEG(1).", {{56, "H", "HLEG"},
                                                    {57, "P", legPressure},
                                                    {58, "Z*", "ZLEG*"},
                                                    {59, "LF", "LF_LEG"},
                                                    {60, "VF", "VF_LEG"},
                                                    {61, "RHOL", "RHOL_LEG"},
                                                    {62, "RHOV", "RHOV_LEG"},
                                                    {63, "MWL", "MWL_LEG"},
                                                    {64, "MWV", "MWV_LEG"}})});
    return JoinLinks({TiesOf("PFLASH3(1).", {{27, "H", "H"},
                                             {28, "P", pressure},
                                             {29, "Z*", "Z*"},
                                             {30, "X1*", "X1*"},
                                             {31, "X2*", "X2*"},
                                             {32, "Y*", "Y*"},
                                             {33, "LF1", "LF1"},
                                             {34, "LF2", "LF2"},
                                             {35, "VF", "VF"},
                                             {36, "T", "T"},
                                             {37, "HL1", "HL1"},
                                             {38, "HL2", "HL2"},
                                             {39, "RHOL1", "RHOL1"},
                                             {40, "RHOL2", "RHOL2"},
                                             {41, "MWL1", "MWL1"},
                                             {42, "MWL2", "MWL2"},
                                             {43, "HV", "HV"},
                                             {44, "RHOV", "RHOV"},
                                             {45, "MWV", "MWV"}}),
                      TiesOf("PFLASH3LEG(1).", {{65, "H", "HLEG"},
                                                {66, "P", legPressure},
                                                {67, "Z*", "ZLEG*"},
                                                {68, "LF1", "LF1_LEG"},
                                                {69, "LF2", "LF2_LEG"},
                                                {70, "VF", "VF_LEG"},
                                                {71, "RHOL1", "RHOL1_LEG"},
                                                {72, "RHOL2", "RHOL2_LEG"},
                                                {73, "RHOV", "RHOV_LEG"},
                                                {74, "MWL1", "MWL1_LEG"},
                                                {75, "MWL2", "MWL2_LEG"},
                                                {76, "MWV", "MWV_LEG"}})});
}

// The names a tee gives one stream's mixture equations, by phase set.
struct MixtureEquations {
    const char *mwV, *rhoV;                              // vapour
    const char *mwL, *rhoL, *rhomlL;                     // liquid
    const char *rhoVL, *mwVL, *rhomlVL;                  // vapour-liquid
    const char *rhoVLL, *mwVLL, *rhoml1VLL, *rhoml2VLL;  // vapour-liquid-liquid
};

// The mixture equations of both streams of one phase set at a point where every phase value of the
// two streams differs (the main stream's, then the leg's "..._LEG"), each residual by hand.
inline void ExpectMixtureProperties(Built& b, const std::string& phases, const MixtureEquations& main, const MixtureEquations& leg) {
    const Settings point = {{"MW", "30"},        {"RHO", "2"},          {"MWV", "20"},         {"RHOV", "0.625"},  {"LF", "0.25"},
                            {"MWL", "40"},       {"RHOL", "10"},        {"RHOML", "390"},      {"LF1", "0.125"},   {"LF2", "0.375"},
                            {"MWL1", "36"},      {"MWL2", "44"},        {"RHOL1", "9"},        {"RHOL2", "12"},    {"RHOML1", "300"},
                            {"RHOML2", "520"},   {"VF", "0.5"},         {"MW_LEG", "41"},      {"RHO_LEG", "3"},   {"MWV_LEG", "25"},
                            {"RHOV_LEG", "0.4"}, {"LF_LEG", "0.6"},     {"MWL_LEG", "50"},     {"RHOL_LEG", "8"},  {"RHOML_LEG", "401"},
                            {"LF1_LEG", "0.15"}, {"LF2_LEG", "0.45"},   {"MWL1_LEG", "46"},    {"MWL2_LEG", "54"}, {"RHOL1_LEG", "7"},
                            {"RHOL2_LEG", "11"}, {"RHOML1_LEG", "330"}, {"RHOML2_LEG", "590"}, {"VF_LEG", "0.35"}};
    for (const auto& [path, value] : point) b.Set(path, value);
    struct Case {
        const char* name;
        double residual;
    };
    std::vector<Case> cases;
    if (phases == "Vapor-Only")
        cases = {{main.mwV, 30 - 20}, {main.rhoV, 2 - 0.625}, {leg.mwV, 41 - 25}, {leg.rhoV, 3 - 0.4}};
    else if (phases == "Liquid-Only")
        cases = {{main.mwL, 30 - 40}, {main.rhoL, 2 - 10}, {main.rhomlL, 390 - 10 * 40},
                 {leg.mwL, 41 - 50},  {leg.rhoL, 3 - 8},   {leg.rhomlL, 401 - 8 * 50}};
    else if (phases == "Vapor-Liquid")
        cases = {{main.rhoVL, 1 - 2 * (0.25 / 10 + 0.5 / 0.625)}, {main.mwVL, 30 - (0.25 * 40 + 0.5 * 20)}, {main.rhomlVL, 390 - 10 * 40},
                 {leg.rhoVL, 1 - 3 * (0.6 / 8 + 0.35 / 0.4)},     {leg.mwVL, 41 - (0.6 * 50 + 0.35 * 25)},  {leg.rhomlVL, 401 - 8 * 50}};
    else
        cases = {{main.rhoVLL, 1 - 2 * ((0.125 / 9 + 0.375 / 12) + 0.5 / 0.625)},
                 {main.mwVLL, 30 - ((0.125 * 36 + 0.375 * 44) + 0.5 * 20)},
                 {main.rhoml1VLL, 300 - 9 * 36},
                 {main.rhoml2VLL, 520 - 12 * 44},
                 {leg.rhoVLL, 1 - 3 * ((0.15 / 7 + 0.45 / 11) + 0.35 / 0.4)},
                 {leg.mwVLL, 41 - ((0.15 * 46 + 0.45 * 54) + 0.35 * 25)},
                 {leg.rhoml1VLL, 330 - 7 * 46},
                 {leg.rhoml2VLL, 590 - 11 * 54}};
    for (const Case& c : cases) EXPECT_NEAR(b.ResidualOf(c.name), c.residual, 1e-12) << phases << " " << c.name;
}

// The keys of the attributes of the tees' polymer lists in their tests: one polymer, segments S1 and
// S2, every scaled attribute, the catalyst's CPSFLOW and CVSFLOW; two sites where there are any; a
// distribution of three points up to 1000.
inline const std::vector<std::string> kScalars = {"ZMOM", "SMOM"}, kSegments = {"S1,SFLOW", "S2,SFLOW"},
                                      kSites = {"1,SZMOM", "1,SSMOM", "2,SZMOM", "2,SSMOM"},
                                      kSiteSegments = {"S1,1,SSFLOW", "S1,2,SSFLOW", "S2,1,SSFLOW", "S2,2,SSFLOW"},
                                      kCatalystSites = {"1,CVSFLOW", "2,CVSFLOW"}, kCatalystScalars = {"CPSFLOW"},
                                      kPoints = {"10", "100", "1000"};

// The names of a tee's scaled moments: the zeroth, the segment flows and the second.
// The equations of the scaled moments; `second` the second moment's where the attributes hold it,
// `noSecond` its 0 where they do not (one of the two given).
struct MomentEquations {
    const char *zeroth, *segments, *second = nullptr, *noSecond = nullptr;
};
// Without sites: the scaled zeroth moment and segment flows are 1000 times smaller than the inlet's
// attributes over their scales, the second moment is its scale times the inlet's, or 0. The two
// segments "S1" and "S2" unless named (segments that are components of the list too).
inline void ExpectScaledMoments(Built& b, const MomentEquations& n, const std::string& s1 = "S1", const std::string& s2 = "S2") {
    b.Set("ZMOMC", "5").Set("POLSCALES(ZMOM)", "0.002").Set("POLSCALAR_IN(ZMOM)", "2");
    b.Set("SFLOWC(" + s1 + ")", "3").Set("SFLOWC(" + s2 + ")", "7").Set("POLSCALES(SFLOW)", "0.004");
    b.Set("POLSEG_IN(" + s1 + ",SFLOW)", "0.5").Set("POLSEG_IN(" + s2 + ",SFLOW)", "1");
    b.Set("SMOMC", "9");
    EXPECT_NEAR(b.ResidualOf(n.zeroth), 0.001 * 5 / 0.002 - 2, 1e-12);
    EXPECT_NEAR(b.ResidualOf(n.segments, 0), 0.001 * 3 / 0.004 - 0.5, 1e-12);
    EXPECT_NEAR(b.ResidualOf(n.segments, 1), 0.001 * 7 / 0.004 - 1, 1e-12);
    if (n.second != nullptr) {
        b.Set("POLSCALES(SMOM)", "4").Set("POLSCALAR_IN(SMOM)", "1.25");
        EXPECT_NEAR(b.ResidualOf(n.second), 9.0 / 4 - 1.25, 1e-12);
    }
    if (n.noSecond != nullptr) {
        EXPECT_NEAR(b.ResidualOf(n.noSecond), 9, 1e-12);
    }
}
// With sites the same of the sums over the two sites.
inline void ExpectSiteScaledMoments(Built& b, const MomentEquations& n) {
    b.Set("ZMOMC", "5").Set("POLSCALES(SZMOM)", "0.002").Set("POLSITE_IN(1,SZMOM)", "0.75").Set("POLSITE_IN(2,SZMOM)", "1.5");
    b.Set("SFLOWC(S1)", "3").Set("SFLOWC(S2)", "7").Set("POLSCALES(SSFLOW)", "0.004");
    b.Set("POLSITESEG_IN(S1,1,SSFLOW)", "0.125").Set("POLSITESEG_IN(S1,2,SSFLOW)", "0.375");
    b.Set("POLSITESEG_IN(S2,1,SSFLOW)", "0.5").Set("POLSITESEG_IN(S2,2,SSFLOW)", "0.625");
    b.Set("SMOMC", "9");
    EXPECT_NEAR(b.ResidualOf(n.zeroth), 0.001 * 5 / 0.002 - (0.75 + 1.5), 1e-12);
    EXPECT_NEAR(b.ResidualOf(n.segments, 0), 0.001 * 3 / 0.004 - (0.125 + 0.375), 1e-12);
    EXPECT_NEAR(b.ResidualOf(n.segments, 1), 0.001 * 7 / 0.004 - (0.5 + 0.625), 1e-12);
    if (n.second != nullptr) {
        b.Set("POLSCALES(SSMOM)", "4").Set("POLSITE_IN(1,SSMOM)", "1").Set("POLSITE_IN(2,SSMOM)", "0.5");
        EXPECT_NEAR(b.ResidualOf(n.second), 9.0 / 4 - (1 + 0.5), 1e-12);
    }
    if (n.noSecond != nullptr) {
        EXPECT_NEAR(b.ResidualOf(n.noSecond), 9, 1e-12);
    }
}

}  // namespace kt::tee
