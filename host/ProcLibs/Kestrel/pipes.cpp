// Pipe flow routines of the stand-in "Kestrel": friction factor and sonic velocities. No derivatives
// (their bindings difference numerically).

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
