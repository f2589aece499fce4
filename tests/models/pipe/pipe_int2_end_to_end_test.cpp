// The second distributed pipe, steady and adiabatic, of four intervals carrying a vapour-liquid
// mixture, at a point computed from the stand-in laws: each point's flash at the point's pressure and
// the inlet's enthalpy, the pipe-flow routine's friction coefficient, the viscosity, surface-tension
// and sonic-velocity routines. Every residual in force, of the pipe (procedure equations included)
// and of its five flashes, is zero there; the inspector, given the same point in a values file, shows
// the same zeros. The whole pipe's equation totals of the worked case follow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/two_phase_pipe_point.h"
#include "support/built_model.h"
#include "support/tool_run.h"

namespace pipe_int2_end_to_end_test {

using kt::Values;
using kt::Vec;
using kt::pipe::Phases;

constexpr int n = 4;  // intervals: points 0 to 4
const Vec z = {0.5, 0.5};
constexpr double tIn = 100.0, pIn = 10.0, f = 200.0, d = 0.1, length = 100.0, ruff = 4.6e-5, cero = 100.0, av = 0.5;
constexpr double reynoldsFactor = 0.0010001100121013312;  // 0.001 / 0.99989

// The flowsheet constants the point depends on, read from a built pipe.
struct Constants {
    double ucf1, ucf3, ucf13, eps, pi;
};

std::string At(const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; }
std::string At(const std::string& name, int i, const char* c) { return name + "(" + std::to_string(i) + "," + c + ")"; }

// The sonic velocity of the stand-in routine by enthalpy: the vapour law at 25 + H / cp.
double Sonic(double h, double mw) {
    double gamma = 0.0, cp = 0.0;
    for (int k = 0; k < 2; ++k) {
        gamma += z[k] * 1.4 / (1.0 + 0.05 * k);
        cp += z[k] * 1e-4 * (1.0 + 0.1 * k);
    }
    return std::sqrt(gamma * 8314.462618 * (25.0 + h / cp + 273.15) / mw);
}

struct Point {
    Values values;
    std::vector<Phases> states;  // points 0 to n
};

// The steady point: the inlet flash at (tIn, pIn); each further point flashes at its own pressure with
// the inlet's enthalpy and composition; point i + 1 lies below point i by its friction drop less the
// change of the momentum flow (point 1's pressure found by iteration, as it enters its own velocity).
// With `absentC`, a third component C of zero fraction everywhere: every law is a mole-fraction sum.
Point SteadyPoint(const Constants& k, bool absentC) {
    const double area = 0.25 * (k.pi * d * d), dx = length / n, dv = area * length / (n - 1), e = ruff / d;
    const double h = kt::pipe::Flash(tIn, pIn, z).h, mw = kt::MolWeight(z);
    auto flash = [&](double p) { return kt::pipe::FlashAtEnthalpy(p, z, h, tIn - 30, tIn + 30); };
    auto velocity = [&](const Phases& s) { return f / (k.ucf1 * area * s.rho); };
    auto lambda = [&](const Phases& s) { return s.lf * s.rho / s.rhol; };
    auto rhom = [&](const Phases& s) { return s.rho * mw; };
    auto mu = [&](const Phases& s) { return lambda(s) * s.mul + (1 - lambda(s)) * s.muv; };
    // The routine's coefficient of the frictional drop, and the drop.
    auto coefficient = [&](const Phases& s) {
        const double re = rhom(s) * velocity(s) * d / (1e-3 * mu(s));
        return 4.0 * kt::pipe::Churchill(re, e) * (dx / d) * rhom(s) / 2.0 / 1e5;
    };
    auto friction = [&](const Phases& s) { return coefficient(s) * velocity(s) * (std::fabs(velocity(s)) + k.eps); };
    auto flux = [&](const Phases& s) { return (f + k.eps) * mw * velocity(s); };
    const double scale = area * k.ucf3 * k.ucf1;

    std::vector<Phases> s = {kt::pipe::Flash(tIn, pIn, z)};
    double p1 = pIn - friction(s[0]);
    for (int it = 0; it < 100; ++it) p1 = pIn - friction(s[0]) + (flux(s[0]) - flux(flash(p1))) / scale;
    s.push_back(flash(p1));
    for (int i = 1; i < n; ++i) s.push_back(flash(s[i].p - friction(s[i]) + (flux(s[i - 1]) - flux(s[i])) / scale));

    Values v = {{"DIAM", d},         {"DIAM_OUT", d},     {"L", length},  {"RUFF", ruff},   {"ANGLE", 0.0},
                {"EFF", 1.0},        {"CERO_VEL", cero},  {"DX", dx},     {"DXL", dx},      {"DPIN", 0.0},
                {"IN_F_F", f},       {"IN_F_P", pIn},     {"IN_F_H", h},  {"IN_F_AV", av},  {"OUT_P_F", f},
                {"OUT_P_P", s[n].p}, {"OUT_P_T", s[n].t}, {"OUT_P_H", h}, {"OUT_P_AV", av}, {"OUT_P_V", 1.0 / s[n].rho},
                {"OUT_P_SLIP", 1.0}};
    kt::PerComponent(v, "IN_F_Z", z);
    kt::PerComponent(v, "OUT_P_Z", z);
    double accelerations = 0.0, frictions = 0.0;
    for (int i = 0; i <= n; ++i) {
        const Phases& p = s[i];
        const double vel = velocity(p), lam = lambda(p), visl = p.mul, visg = p.muv, vismx = mu(p);
        v.insert(v.end(), {{At("T_", i), p.t},
                           {At("P_", i), p.p},
                           {At("H_", i), h},
                           {At("LF_", i), p.lf},
                           {At("VF_", i), p.vf},
                           {At("HL_", i), p.hl},
                           {At("HV_", i), p.hv},
                           {At("RHOL_", i), p.rhol},
                           {At("RHOV_", i), p.rhov},
                           {At("RHO_", i), p.rho},
                           {At("MWL_", i), p.mwl},
                           {At("MWV_", i), p.mwv},
                           {At("MW_", i), mw},
                           {At("RHOML_", i), p.rhol * p.mwl},
                           {At("RHOMV_", i), p.rhov * p.mwv},
                           {At("RHOM_", i), rhom(p)},
                           {At("F_", i), f},
                           {At("FM_", i), f * mw},
                           {At("FL_", i), p.lf * f},
                           {At("FV_", i), p.vf * f},
                           {At("XDOT_", i), p.vf * p.mwv / mw},
                           {At("VEL_", i), vel},
                           {At("VELL_", i), vel},
                           {At("VELV_", i), vel},
                           {At("LFVOL_", i), lam},
                           {At("LAMBDA", i), lam},
                           {At("ML_FAC1_", i), lam},
                           {At("DP_CONST_", i), coefficient(p)},
                           {At("VISL_", i), visl},
                           {At("VISG_", i), visg},
                           {At("VISMX_", i), vismx},
                           {At("SIGMA1_", i), p.sigma},
                           {At("REYNO_", i), rhom(p) * vel * d / (reynoldsFactor * vismx)},
                           {At("DIAM_", i), d},
                           {At("AREA_", i), area},
                           {At("RELRUF_", i), e},
                           {At("QR_", i), 0.0},
                           {At("Q_", i), 0.0},
                           {At("QENV_", i), 0.0},
                           {At("L_PROF", i), dx * i}});
        for (int c = 0; c < 2; ++c) {
            const char* name = c == 0 ? "A" : "B";
            v.emplace_back(At("Z_", i, name), z[c]);
            v.emplace_back(At("X_", i, name), p.x[c]);
            v.emplace_back(At("Y_", i, name), p.y[c]);
        }
        const std::string fl = At("PFLASH2_", i) + ".";
        v.insert(v.end(), {{fl + "T", p.t},
                           {fl + "P", p.p},
                           {fl + "LF", p.lf},
                           {fl + "VF", p.vf},
                           {fl + "VF_WIDE", p.vf},  // the wide vapour fraction's stand-in law
                           {fl + "H", p.h},
                           {fl + "HL", p.hl},
                           {fl + "HV", p.hv},
                           {fl + "RHOL", p.rhol},
                           {fl + "RHOV", p.rhov},
                           {fl + "MWL", p.mwl},
                           {fl + "MWV", p.mwv},
                           {fl + "RHOML", p.rhol * p.mwl}});
        kt::PerComponent(v, fl + "Z", z);
        kt::PerComponent(v, fl + "X", p.x);
        kt::PerComponent(v, fl + "Y", p.y);
        if (i < n) {
            // The element's drops; the point's drop towards the next point.
            const double acceleration =
                i == 0 ? -(f + k.eps) * mw * (velocity(s[0]) - velocity(s[1])) / scale : f * mw * (vel - velocity(s[i - 1])) / scale;
            accelerations += acceleration;
            frictions += friction(p);
            v.insert(v.end(), {{At("DP_FR_", i), friction(p)},
                               {At("DP_ELV_", i), 0.0},
                               {At("DP_ACC_", i), acceleration},
                               {At("P_DROP_", i), p.p - s[i + 1].p}});
        }
        if (i >= 1 && i < n) {
            const double m = p.rho * dv;
            v.insert(v.end(), {{At("DV_", i), dv},
                               {At("V_", i), dv},
                               {At("M_", i), m},
                               {At("ML_", i), p.lf * m},
                               {At("MV_", i), p.vf * m},
                               {At("VL_", i), p.lf * m / p.rhol},
                               {At("VV_", i), p.vf * m / p.rhov},
                               {At("E_", i), m * h - k.ucf13 * p.p * dv},
                               {At("MOM_", i), 0.001 * m * mw * vel},
                               {At("ERO_VEL_", i), cero / std::sqrt(rhom(p))}});
            for (int c = 0; c < 2; ++c) v.emplace_back(At("MC_", i, c == 0 ? "A" : "B"), m * z[c]);
        }
    }
    const double sonic = Sonic(h, mw);
    v.insert(v.end(), {{"SONIC_VEL_OUT", sonic},
                       {"VELFRACOUT", velocity(s[n]) / sonic},
                       {"DPACC", accelerations},
                       {"DPFRC", frictions},
                       {"DPELV", 0.0},
                       {"DPTOT", pIn - s[n].p}});
    if (absentC) {
        const size_t given = v.size();
        for (size_t at = 0; at < given; ++at) {
            const std::string path = v[at].first;
            for (const std::string b : {"(B)", ",B)"})
                if (path.size() > b.size() && path.compare(path.size() - b.size(), b.size(), b) == 0)
                    v.emplace_back(path.substr(0, path.size() - 2) + "C)", 0.0);
        }
    }
    return {v, s};
}

const kt::Settings kSteady = {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Homogeneous"}, {"MOMTYPE", "Steady"},
                              {"HTOPT", "Adiabatic"},          {"INITIALIZE", "No"},       {"HLDTYP", "No-Slip"},
                              {"FRICTYP", "Churchill"}};

std::unique_ptr<kt::Built> SteadyPipe(const kt::Names& components) {
    auto b = std::make_unique<kt::Built>("PIPE_INT2", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Given({{"NPTS", std::to_string(n)}}).Run(kSteady);
    return b;
}

Constants ConstantsOf(kt::Built& b) {
    return {kt::Read(b, "UCF1"), kt::Read(b, "UCF3"), kt::Read(b, "UCF13"), kt::Read(b, "EPS"), kt::Read(b, "PI")};
}

TEST(PipeInt2EndToEnd, ASteadyAdiabaticVapourLiquidPipeHoldsEveryEquation) {
    Point point;
    for (const kt::Names& components : {kt::Names{"A", "B"}, kt::Names{"A", "B", "C"}}) {
        SCOPED_TRACE(components.size());
        auto b = SteadyPipe(components);
        point = SteadyPoint(ConstantsOf(*b), components.size() == 3);
        kt::SetPoint(*b, point.values);
        const auto checked = kt::ExpectAllZero(*b, 1e-9);
        EXPECT_EQ(checked.size(), 6u);  // the pipe and PFLASH2_(0..4)
        for (int i = 0; i <= n; ++i) EXPECT_EQ(checked.at("B1." + At("PFLASH2_", i)), 2 * static_cast<int>(components.size()) + 11) << i;
    }
    // Not a trivial point: two phases all along, a real drop and a cooling by the flash.
    for (const Phases& s : point.states) {
        EXPECT_GT(s.vf, 0.2);
        EXPECT_LT(s.vf, 0.8);
    }
    EXPECT_GT(pIn - point.states[n].p, 0.05);
    EXPECT_LT(point.states[n].t, tIn);
}

// The whole pipe of the worked case at NPTS 10 over three components: its equation positions (a THEN
// and its ELSE share one), forward, with reverse flow possible and with the vapour alone. Counting and
// emission agree in each.
TEST(PipeInt2EndToEnd, WholePipeEquationTotalsOfTheWorkedCase) {
    const kt::Settings worked = {{"VALIDPHASES", "Vapor-Liquid"},
                                 {"MOMCALC", "Homogeneous"},
                                 {"MOMTYPE", "Dynamic"},
                                 {"HTOPT", "Thermal"},
                                 {"HTSPEC", "Yes"},
                                 {"INITIALIZE", "No"}};
    auto with = [&](const kt::Settings& more) {
        kt::Settings all = worked;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* label;
        kt::Settings values;
        int equations;
    } cases[] = {
        {"worked case", worked, 769},
        {"reverse flow possible", with({{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}), 782},
        {"vapour only", with({{"VALIDPHASES", "Vapor-Only"}}), 568},
    };
    for (const auto& c : cases) {
        auto b = std::make_unique<kt::Built>("PIPE_INT2", kt::Names{"A", "B", "C"}, std::vector<inspect::ExternalChoice>{},
                                             kt::Built::StandIns::Every);
        b->Given({{"NPTS", "10"}}).Run(c.values);
        std::set<int> positions;
        const eqx::EquationSet set = b->Equations();
        for (const auto& e : set.Equations()) positions.insert(e.index);
        EXPECT_EQ(static_cast<int>(positions.size()), c.equations) << c.label;
        EXPECT_EQ(b->Conformance(), std::vector<std::string>{}) << c.label;
    }
}

// ---- the inspector over the same point ----

using kt::Inspected;

Inspected Inspect(const std::string& components, const std::string& args) {
    return kt::RunInspector("PIPE_INT2 --components " + components + " " + args);
}

using kt::ExpectReportedZeros;

TEST(PipeInt2EndToEnd, TheInspectorShowsTheSteadyPointsResidualsAtZero) {
    for (const kt::Names& components : {kt::Names{"A", "B"}, kt::Names{"A", "B", "C"}}) {
        SCOPED_TRACE(components.size());
        const bool absentC = components.size() == 3;
        auto b = SteadyPipe(components);
        const Point point = SteadyPoint(ConstantsOf(*b), absentC);
        kt::SetPoint(*b, point.values);
        const auto checked = kt::ExpectAllZero(*b, 1e-9);
        const std::string file = kt::OwnFile(absentC ? "pipe_int2_steady_abc.txt" : "pipe_int2_steady.txt");
        {
            std::ofstream out(file);
            out << "# the second distributed pipe at a steady adiabatic vapour-liquid point\n";
            for (const auto& [path, value] : point.values) out << path << " = " << kt::Num(value) << "\n";
        }
        std::string args = "--set NPTS=" + std::to_string(n) + " ";
        for (const auto& [name, value] : kSteady) args += "--set " + name + "=" + value + " ";
        const Inspected r = Inspect(absentC ? "A,B,C" : "A,B", args + "--values " + file);
        ASSERT_EQ(r.status, 0) << r.out;
        const int flash = checked.at("B1.PFLASH2_(0)");
        EXPECT_EQ(ExpectReportedZeros(r.out, 1e-9), checked.at("B1") + (n + 1) * flash);
        for (const char* shown : {"Model PIPE_INT2 V8.0 as B1", "Model PROPS_FLASH2 V8.0 as B1.PFLASH2_(4)", "Mom_bal_hom_ss [",
                                  "EQL_Eqn339 [", "EQL_Eqn350 ["})
            EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
        EXPECT_NE(r.out.find("conformance: counting and emission agree"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("disagree"), std::string::npos);
    }
}

}  // namespace pipe_int2_end_to_end_test
