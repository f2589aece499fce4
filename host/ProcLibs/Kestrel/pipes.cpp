// Pipe flow routines of the stand-in "Kestrel": friction factor, sonic velocities and the pressure
// drop of a pipe section. No derivatives (their bindings difference numerically).

#include <strings.h>

#include "routine.h"

namespace {

// Churchill's friction factor, in the Fanning convention (16 / Re in laminar flow), valid across the
// laminar, transitional and turbulent ranges:
// f = 2 ((8/Re)^12 + (A + B)^-1.5)^(1/12), A = (2.457 ln(1 / ((7/Re)^0.9 + 0.27 e)))^16, B = (37530/Re)^16.
double Churchill(double re, double relativeRoughness) {
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * relativeRoughness)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

constexpr double kGasConstant = 8314.462618;  // J/(kmol K)
constexpr double kKelvin = 273.15;

// A vapour mixture over the caller's component list: component k (0 first, list order) has the
// heat-capacity ratio 1.4 / (1 + 0.05 k) and the molar heat capacity 1e-4 (1 + 0.1 k) GJ/(kmol K) of
// the Kestrel enthalpy routine; the mixture takes the mole-fraction averages (fractions normalised).
struct Mixture {
    double gamma = 0.0;
    double cp = 0.0;
};

// The mole fractions are input `k`, a vector of `n` elements; false when they sum to nothing.
bool MixtureOf(const proclib::Call& call, int k, int n, Mixture& mix) {
    double total = 0.0;
    for (int c = 0; c < n; ++c) {
        const double z = call.RealAt(k, c);
        total += z;
        mix.gamma += z * 1.4 / (1.0 + 0.05 * c);
        mix.cp += z * 1e-4 * (1.0 + 0.1 * c);
    }
    if (!(total > 0.0)) return false;
    mix.gamma /= total;
    mix.cp /= total;
    return true;
}

// Ideal-gas sonic velocity in m/s, c = sqrt(gamma R T / MW), T in C, MW in kg/kmol; the unit code 1
// (the only one known) selects these units. Inputs: thermal state (0), pressure (1, which does not
// enter), mole fractions (2), molar weight (3), unit code (4); `extra` more input values follow.
// The thermal state is a temperature, or (byEnthalpy) the vapour molar enthalpy H = cp (T - 25).
void SonicVelocity(proclib::Call& call, bool byEnthalpy, int extra) {
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 4 + extra, 1)) return;
    Mixture mix;
    if (!MixtureOf(call, 2, n, mix)) return;
    const double t = byEnthalpy ? 25.0 + call.Real(0) / mix.cp : call.Real(0);
    const double mw = call.Real(3);
    if (call.Integer(4) != 1 || !(mw > 0.0) || !(t + kKelvin > 0.0)) return;
    call.SetOutput(0, std::sqrt(mix.gamma * kGasConstant * (t + kKelvin) / mw));
    call.Succeed();
}

// The pressure drop of a pipe section in homogeneous no-slip flow. The phases move together, so the
// liquid holdup is the liquid volume fraction lambda, and the section behaves as one fluid of the
// volume-weighted density rho = lambda rhoL + (1 - lambda) rhoV and viscosity
// mu = lambda muL + (1 - lambda) muV (cP). Its frictional drop is Darcy-Weisbach with the Churchill
// factor above (Fanning, so 4 f): dP = 4 f (L / D) rho v |v| / 2 / 1e5 bar, Re = rho |v| D / (mu 1e-3);
// no flow has no friction. The section is steady and of constant cross-section: no acceleration
// drop. The holdup correlations the routine knows ("Lockhart-Martinelli", "Slack", "No-Slip") and the
// friction correlation ("Churchill") all give this law; any other name fails, as do D <= 0, L < 0, a
// negative roughness, a fraction outside [0, 1], a density below 0 or a viscosity not above 0. The
// efficiency, the inclination, the pressure and the surface tension do not enter.
struct Section {
    double diameter, length, roughness, velocity, lambda, rhoL, rhoV, muL, muV;
};

bool KnownHoldup(const std::string& name) {
    for (const char* known : {"Lockhart-Martinelli", "Slack", "No-Slip"})
        if (strcasecmp(name.c_str(), known) == 0) return true;
    return false;
}

bool KnownFriction(const std::string& name) { return strcasecmp(name.c_str(), "Churchill") == 0; }

// The section's fluid: its density and its viscosity (Pa s); false for a section the law does not
// cover.
bool NoSlipFluid(const Section& s, double& rho, double& mu) {
    if (!(s.diameter > 0.0) || !(s.length >= 0.0) || !(s.roughness >= 0.0) || !(s.lambda >= 0.0 && s.lambda <= 1.0) || !(s.rhoL >= 0.0) ||
        !(s.rhoV >= 0.0) || !(s.muL > 0.0) || !(s.muV > 0.0))
        return false;
    rho = s.lambda * s.rhoL + (1.0 - s.lambda) * s.rhoV;
    mu = 1e-3 * (s.lambda * s.muL + (1.0 - s.lambda) * s.muV);
    return true;
}

// (holdup, frictional drop, acceleration drop); false for a section the law does not cover.
bool NoSlipDrop(const Section& s, double out[3]) {
    double rho = 0.0, mu = 0.0;
    if (!NoSlipFluid(s, rho, mu)) return false;
    const double re = rho * std::fabs(s.velocity) * s.diameter / mu;
    const double f = re > 0.0 ? Churchill(re, s.roughness) : 0.0;
    out[0] = s.lambda;
    out[1] = 4.0 * f * (s.length / s.diameter) * rho * s.velocity * std::fabs(s.velocity) / 2.0 / 1e5;
    out[2] = 0.0;
    return true;
}

// The section of a pressure-drop call whose velocity is input `v` (the inputs before it are the
// geometry and the efficiency, inclination and roughness), and the call's correlation names; a bed
// voidage, where the call has one (input 5), must be 1.
void PressureDrop(proclib::Call& call, int inputs, int v) {
    if (!call.Counts(inputs, 3)) return;
    if (v > 5 && call.Real(5) != 1.0) return;
    if (!KnownHoldup(call.Text(inputs - 2)) || !KnownFriction(call.Text(inputs - 1))) return;
    const Section s{call.Real(0),     call.Real(1),     call.Real(4),     call.Real(v),    call.Real(v + 2),
                    call.Real(v + 3), call.Real(v + 4), call.Real(v + 6), call.Real(v + 7)};
    double out[3];
    if (!NoSlipDrop(s, out)) return;
    for (int o = 0; o < 3; ++o) call.SetOutput(o, out[o]);
    call.Succeed();
}

}  // namespace

// (Re, relative roughness) -> Fanning friction factor (Churchill). Re <= 0 or a negative roughness fails.
ZQ55IF_ROUTINE(ZQ55IF_SPPCBR) {
    ZQ55IF_CALL;
    const double re = call.Real(0), e = call.Real(1);
    if (!call.Counts(2, 1) || !(re > 0.0) || !(e >= 0.0)) return;
    call.SetOutput(0, Churchill(re, e));
    call.Succeed();
}

// (T, P, z, MW, unit code) -> sonic velocity.
ZQ55IF_ROUTINE(ZQ55IF_SPPSON) {
    ZQ55IF_CALL;
    SonicVelocity(call, false, 0);
}

// (H, P, z, MW, unit code) -> sonic velocity.
ZQ55IF_ROUTINE(ZQ55IF_SPPSONH) {
    ZQ55IF_CALL;
    SonicVelocity(call, true, 0);
}

// (H, P, z, MW, unit code, zeroth moment, segment flows, second moment) -> sonic velocity. The polymer
// is a condensed phase and carries no sound in the vapour: the attributes do not enter, the segment
// vector is only sized.
ZQ55IF_ROUTINE(ZQ55IF_SPPSONHP) {
    ZQ55IF_CALL;
    const int segments = call.InputDim(1);
    if (segments < 0) return;
    SonicVelocity(call, true, 2 + segments);
}

// (D, L, efficiency, inclination, relative roughness, v, P, lambda, rhoL, rhoV, surface tension, muL,
// muV, holdup correlation, friction correlation) -> (holdup, frictional drop, acceleration drop), by
// the no-slip law above.
ZQ55IF_ROUTINE(ZQ55IF_SPPINT) {
    ZQ55IF_CALL;
    PressureDrop(call, 15, 5);
}

// As ZQ55IF_SPPINT with bed voidage, particle diameter and sphericity after the roughness. The law is
// that of an empty pipe: a voidage other than 1 (a packed bed) fails.
ZQ55IF_ROUTINE(ZQ55IF_SPPINT3) {
    ZQ55IF_CALL;
    PressureDrop(call, 18, 8);
}

// (D, L, efficiency, inclination, relative roughness, v, mass flow, vapour mass fraction, P, lambda,
// rhoL, rhoV, surface tension, muL, muV, holdup correlation, friction correlation) -> (holdup,
// friction coefficient K), by the no-slip law above: the holdup is lambda, and K v |v| is the
// section's frictional drop in bar, K = 4 f (L / D) rho / 2 / 1e5 with Churchill's Fanning f at
// Re = rho |v| D / mu (0 without flow). The mass flow, the vapour fraction and the inputs the law
// above leaves out do not enter.
ZQ55IF_ROUTINE(ZQ55IF_SPPMOM) {
    ZQ55IF_CALL;
    if (!call.Counts(17, 2)) return;
    if (!KnownHoldup(call.Text(15)) || !KnownFriction(call.Text(16))) return;
    const Section s{call.Real(0),  call.Real(1),  call.Real(4),  call.Real(5), call.Real(9),
                    call.Real(10), call.Real(11), call.Real(13), call.Real(14)};
    double rho = 0.0, mu = 0.0;
    if (!NoSlipFluid(s, rho, mu)) return;
    const double re = rho * std::fabs(s.velocity) * s.diameter / mu;
    const double f = re > 0.0 ? Churchill(re, s.roughness) : 0.0;
    call.SetOutput(0, s.lambda);
    call.SetOutput(1, 4.0 * f * (s.length / s.diameter) * rho / 2.0 / 1e5);
    call.Succeed();
}
