// The relief device end to end, with its held property models and flow method: the incompressible
// method at the device's defaults, and the DIERS method sub-critical and critical. The feed is a
// two-phase point of the stand-in laws, the inlet pressure the stagnation pressure, the outlet the
// feed throttled to the outlet pressure; every value follows from its equation, and then every
// equation in force of every object is zero, the procedure equations among them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/roots.h"
#include "support/steady_state.h"

namespace psv_base_end_to_end_test {

using kt::EntropyFlashPoint;
using kt::Names;
using kt::Values;

const Names kComponents = {"A", "B", "C"};
constexpr double kEps = 1e-5;        // "EPS"
constexpr double kPascals = 1e5;     // "UCF3", Pa per bar; "UCF8" is its inverse
constexpr double kAreaRatio = 0.8;   // "AREA_RATIO" as assigned
constexpr double kHemEta = 0.7;      // "HEM_ETA" as assigned
constexpr double kMassFlow = 36000;  // "FM", kg/h: no equation ties it to the flux

void Put(Values& v, const std::string& name, const std::vector<double>& x) {
    for (size_t k = 0; k < kComponents.size(); ++k) v.emplace_back(name + "(" + kComponents[k] + ")", x[k]);
}

// The members of the flash element at `prefix`.
void Members(Values& v, const EntropyFlashPoint& f, const std::string& prefix) {
    for (const auto& [path, text] : f.Members(prefix, kComponents))
        if (path.rfind(prefix, 0) == 0) v.emplace_back(path, std::stod(text));
}

// A mixture's molar density from its phases'.
double Density(const EntropyFlashPoint& f) { return 1 / (f.lf / f.rhol + f.vf / f.rhov); }

// The feed, a flash of the laws at 80 C, and the device at it: the stagnation state is the feed's,
// the outlet the feed throttled to `ratio` of its pressure; the mass flux is the method's.
struct Feed {
    EntropyFlashPoint in = EntropyFlashPoint(80, {0.3, 0.3, 0.4}, 0.9);
    EntropyFlashPoint out;
    double mw, rho;
    explicit Feed(double ratio) : out(kt::IsenthalpicFlash(ratio * in.p, in.z, in.h)) {
        mw = 0;
        for (size_t k = 0; k < kComponents.size(); ++k) mw += in.z[k] * proplaw::MolWeight(static_cast<int>(k));
        rho = Density(in);
    }

    Values Device(double flux) const {
        const double e0 = in.vf / (in.vf + in.lf * in.rhov / in.rhol), drop = in.p - out.p;
        Values v = {{"T", in.t},
                    {"T0", in.t},
                    {"P", in.p},
                    {"P0", in.p},
                    {"H", in.h},
                    {"H0", in.h},
                    {"VF", in.vf},
                    {"LF", in.lf},
                    {"RHOV", in.rhov},
                    {"RHOL", in.rhol},
                    {"MWV", in.mwv},
                    {"MWL", in.mwl},
                    {"HV", in.hv},
                    {"HL", in.hl},
                    {"S_IN", in.s},
                    {"SL_IN", in.sl},
                    {"SV_IN", in.sv},
                    {"VFACTOR", 0},
                    {"LFACTOR", 0},
                    {"T_OUT", out.t},
                    {"P_OUT", out.p},
                    {"H_OUT", in.h},
                    {"S_OUT", out.s},
                    {"VFO", out.vf},
                    {"LFO", out.lf},
                    {"RHOVO", out.rhov},
                    {"RHOLO", out.rhol},
                    {"MWVO", out.mwv},
                    {"MWLO", out.mwl},
                    {"SOLMODE", 0},
                    {"DF", 0.125},
                    {"MW", mw},
                    {"RHO", rho},
                    {"RHO_O", Density(out)},
                    {"E0", e0},
                    {"CD", 0.81 * e0 + 0.57 * (1 - e0)},
                    {"KV", 1},
                    {"P_DROP", drop},
                    {"P_DROPABS", drop},
                    {"ETA_A", out.p / in.p},
                    {"FLUX", flux},
                    {"FLUXABS", flux},
                    {"FM", kMassFlow},
                    {"IN_F.P", in.p},
                    {"IN_F.H", in.h},
                    {"IN_F.F", kMassFlow / mw},
                    {"IN_F.AV", 1},
                    {"OUT_P.P", out.p},
                    {"OUT_P.T", out.t},
                    {"OUT_P.H", in.h},
                    {"OUT_P.F", kMassFlow / mw},
                    {"OUT_P.AV", 1},
                    {"OUT_P.SLIP", 1},
                    {"OUT_P.V", 1 / Density(out)}};
        for (const char* z : {"Z", "Z_OUT", "IN_F.Z", "OUT_P.Z"}) Put(v, z, in.z);
        Put(v, "X", in.x);
        Put(v, "Y", in.y);
        Members(v, in, "PFLASH2(1).");
        Members(v, out, "PFLASH2O(1).");
        return v;
    }
};

// The incompressible method: the limited drop within its band, the flux the root of
// FLUX (FLUX + EPS) = 2 MW PDROPC RHO / (UCF8 (1 - AREA_RATIO^2)).
Values Incompressible(const Feed& f) {
    const double drop = f.in.p - f.out.p, c = 2 * f.mw * drop * kPascals * f.rho / (1 - kAreaRatio * kAreaRatio);
    const double flux = (-kEps + std::sqrt(kEps * kEps + 4 * c)) / 2;
    Values v = f.Device(flux);
    v.insert(v.end(), {{"FSIMPLE(1).P_DROP", drop},
                       {"FSIMPLE(1).PDROPC", drop},
                       {"FSIMPLE(1).RHO", f.rho},
                       {"FSIMPLE(1).MW", f.mw},
                       {"FSIMPLE(1).FLUX", flux},
                       {"FSIMPLE(1).AREA_RATIO", kAreaRatio}});
    return v;
}

// The omega equation of the critical ratio, as the DIERS method writes its residual.
double Omega(double a, double eta) {
    return std::pow(eta * (1 + a * (1 - eta) / eta), 2) + 2 * a * (a * std::log(eta) + (a - 1) * (1 - eta));
}

// A state's volumes per kilogram: its liquid's, its vapour's, and the mixture's by the vapour's mass
// share x.
struct Volumes {
    double liquid, vapour, x, mixture;
};
Volumes VolumesOf(const EntropyFlashPoint& s) {
    const double x = s.mwv * s.vf / (s.mwv * s.vf + s.mwl * s.lf), liquid = 1 / (s.rhol * s.mwl), vapour = 1 / (s.rhov * s.mwv);
    return {liquid, vapour, x, x * vapour + (1 - x) * liquid};
}

// The DIERS method: its reference state the feed expanded at its entropy to HEM_ETA of the
// stagnation pressure, omega from the two states' volumes, the flux sub-critical above the
// critical ratio and critical at or below it.
Values HemDiers(const Feed& f) {
    const EntropyFlashPoint a = kt::IsentropicFlash(kHemEta * f.in.p, f.in.z, f.in.s);
    const Volumes v0 = VolumesOf(f.in), va = VolumesOf(a);
    const double omega = (va.mixture / v0.mixture - 1) * kHemEta / (1 - kHemEta);
    EXPECT_GT(omega, 0.1);
    const double etaCrit = kt::Halve([&](double e) { return Omega(omega, e); }, 1e-4, 0.999), p = f.in.p, eta = f.out.p / p;
    const bool critical = eta <= etaCrit;
    const double g2 = std::sqrt(-2 * p * kPascals * (omega * std::log(eta) + (omega - 1) * (1 - eta)) / v0.mixture) /
                      (1 + omega * ((1 - eta) + kEps) / eta);
    const double gc = etaCrit * std::sqrt(p * kPascals / (omega * v0.mixture));
    const double flux = critical ? gc : g2;
    Values v = f.Device(flux);
    const std::string m = "FHEMD(1).";
    v.insert(v.end(), {{m + "P", p},
                       {m + "T", f.in.t},
                       {m + "VF", f.in.vf},
                       {m + "LF", f.in.lf},
                       {m + "MWV", f.in.mwv},
                       {m + "MWL", f.in.mwl},
                       {m + "MW", f.mw},
                       {m + "RHOV", f.in.rhov},
                       {m + "RHOL", f.in.rhol},
                       {m + "S_IN", f.in.s},
                       {m + "HEM_ETA", kHemEta},
                       {m + "ETA_A", eta},
                       {m + "PA", a.p},
                       {m + "TA", a.t},
                       {m + "VFA", a.vf},
                       {m + "LFA", a.lf},
                       {m + "RHOVA", a.rhov},
                       {m + "RHOLA", a.rhol},
                       {m + "MWVA", a.mwv},
                       {m + "MWLA", a.mwl},
                       {m + "V_L0", v0.liquid},
                       {m + "V_V0", v0.vapour},
                       {m + "X0", v0.x},
                       {m + "V_0", v0.mixture},
                       {m + "V_LA", va.liquid},
                       {m + "V_VA", va.vapour},
                       {m + "XA", va.x},
                       {m + "V_A", va.mixture},
                       {m + "HEM_A1", omega},
                       {m + "HEM_A", omega},
                       {m + "ETA_CRIT", etaCrit},
                       {m + "P_CRIT", p * etaCrit},
                       {m + "G2", g2},
                       {m + "GC", gc},
                       {m + "FLUX", flux},
                       {m + "CRITICAL_FLOW", critical ? 1.0 : 0.0},
                       {"CRITICAL_FLOW", critical ? 1.0 : 0.0}});
    Put(v, m + "Z", f.in.z);
    Put(v, m + "X", f.in.x);
    Put(v, m + "Y", f.in.y);
    Members(v, a, m + "ENTR_A2(1).");
    return v;
}

TEST(PsvBaseEndToEnd, EveryEquationOfTheDeviceAndItsModelsHoldsAtAPointOfTheLaws) {
    const std::map<std::string, int> flashes = {{"B1.PFLASH2(1)", 20}, {"B1.PFLASH2O(1)", 20}};
    const struct {
        const char* label;
        const char* method;
        double ratio;  // the outlet pressure over the inlet's
        Values (*point)(const Feed&);
        std::map<std::string, int> equations;  // by object, every one in force
        const char* fluxLink;                  // the method's flux tied to the device's
        double criticalFlow;                   // the flag the point holds
    } cases[] = {
        {"incompressible", "Incompressible Fluid", 0.6, Incompressible, {{"B1", 78}, {"B1.FSIMPLE(1)", 2}}, "EQL_Eqn324", 0},
        {"DIERS, sub-critical",
         "Ideal HEM (DIERS)",
         0.9,
         HemDiers,
         {{"B1", 96}, {"B1.FHEMD(1)", 29}, {"B1.FHEMD(1).ENTR_A2(1)", 20}},
         "EQL_Eqn396",
         0},
        {"DIERS, critical",
         "Ideal HEM (DIERS)",
         0.3,
         HemDiers,
         {{"B1", 96}, {"B1.FHEMD(1)", 29}, {"B1.FHEMD(1).ENTR_A2(1)", 20}},
         "EQL_Eqn396",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Feed feed(c.ratio);
        ASSERT_GT(feed.out.vf, feed.in.vf);  // the throttle flashes a share of the liquid
        ASSERT_LT(feed.out.vf, 1);
        const Values point = c.point(feed);
        auto b = std::make_unique<kt::Built>("PSV_BASE", kComponents);
        b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
        b->Run({{"FLOW_CALC", c.method}});
        kt::SetPoint(*b, point);
        std::map<std::string, int> expected = c.equations;
        expected.insert(flashes.begin(), flashes.end());
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-8), expected);
        EXPECT_EQ(kt::Read(*b, "CRITICAL_FLOW"), c.criticalFlow);
        // A step in the device's flux shows in its sign's equation and in the method's flux link.
        b->Set("FLUXABS", kt::Num(kt::Read(*b, "FLUXABS") + 1));
        kt::ExpectStep(*b, {{"B1", "EQL_Eqn320", -1.0}, {"B1", c.fluxLink, -1.0}}, 1e-8);
    }
}

}  // namespace psv_base_end_to_end_test
