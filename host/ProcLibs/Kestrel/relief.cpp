// Relief-device routines of the stand-in "Kestrel": the viscosity correction and the integrations of
// homogeneous two-phase flow along the expansion path. No derivatives.
//
// Units: pressures in bar, specific volumes in m3/kg, mass fluxes in kg/(m2 s).

#include "routine.h"

// (Re) -> Kv = 1 / (0.9935 + 2.878 / Re^0.5 + 342.75 / Re^1.5), at most 1 (the API relief-valve
// correction). Re <= 0 fails. The routine leaves its input as it is.
ZQ55IF_ROUTINE(ZQ55IF_spvisccorr) {
    ZQ55IF_CALL;
    const double re = call.Real(0);
    if (!call.Counts(1, 1) || !(re > 0.0)) return;
    const double kv = 1.0 / (0.9935 + 2.878 / std::sqrt(re) + 342.75 / std::pow(re, 1.5));
    call.SetOutput(0, std::min(kv, 1.0));
    call.Succeed();
}

namespace {

constexpr double kPascalPerBar = 1e5;
constexpr int kMostIntervals = 100000;

// The specific volume along the expansion, fitted through the point (pFit, vFit):
// v(p) = vFit (1 + alpha ((pFit / p)^beta - 1)); with `liquidAbove` the fluid is a liquid of constant
// volume vFit at and above pFit (a saturation pressure).
struct Expansion {
    double vFit, pFit, alpha, beta;
    bool liquidAbove;

    double Volume(double p) const {
        if (liquidAbove && p >= pFit) return vFit;
        return vFit * (1.0 + alpha * (std::pow(pFit / p, beta) - 1.0));
    }
    double Slope(double p) const {
        if (liquidAbove && p >= pFit) return 0.0;
        return -vFit * alpha * beta * std::pow(pFit / p, beta) / p;
    }
};

// The expansion from p0 down to a throat pressure, integrated by Simpson's rule over `intervals`
// (even) intervals; the liquid part above the fit pressure is integrated exactly.
class Nozzle {
public:
    Nozzle(const Expansion& law, double p0, int intervals) : law_(law), p0_(p0), intervals_(intervals) {}

    // The integral of v dp from p to p0 (bar m3/kg); false when v is not positive on the way.
    bool Work(double p, double& work) const {
        double top = p0_;
        work = 0.0;
        if (law_.liquidAbove && p0_ > law_.pFit) {
            top = std::max(p, law_.pFit);
            work = law_.vFit * (p0_ - top);
        }
        if (top <= p) return law_.vFit > 0.0;
        const double h = (top - p) / intervals_;
        double sum = 0.0;
        for (int i = 0; i <= intervals_; ++i) {
            const double v = law_.Volume(p + i * h);
            if (!(v > 0.0)) return false;
            sum += v * (i == 0 || i == intervals_ ? 1.0 : i % 2 == 1 ? 4.0 : 2.0);
        }
        work += sum * h / 3.0;
        return true;
    }

    // The homogeneous mass flux through a throat at pressure p: G = sqrt(2 work) / v(p).
    bool Flux(double p, double& flux) const {
        double work = 0.0;
        if (!Work(p, work)) return false;
        flux = std::sqrt(2.0 * kPascalPerBar * std::max(work, 0.0)) / law_.Volume(p);
        return true;
    }

    // The throat pressure of the largest flux between pEnd and p0: where v^2 + 2 work dv/dp turns
    // negative (found by bisection), else pEnd. `choked` tells which.
    bool Throat(double pEnd, double& throat, bool& choked) const {
        double work = 0.0;
        if (!Work(pEnd, work)) return false;
        choked = Choking(pEnd, work) < 0.0;
        throat = pEnd;
        if (!choked) return true;
        double low = pEnd, high = p0_;
        for (int i = 0; i < 200 && high - low > 1e-15 * p0_; ++i) {
            const double mid = 0.5 * (low + high);
            if (!Work(mid, work)) return false;
            (Choking(mid, work) < 0.0 ? low : high) = mid;
        }
        throat = 0.5 * (low + high);
        return true;
    }

private:
    double Choking(double p, double work) const {
        const double v = law_.Volume(p);
        return v * v + 2.0 * work * law_.Slope(p);
    }

    Expansion law_;
    double p0_;
    int intervals_;
};

// The number of Simpson intervals from the real count of integration points: rounded, made even;
// 0 when fewer than 2 or more than kMostIntervals.
int Intervals(double points) {
    if (!(points >= 1.5 && points <= kMostIntervals)) return 0;
    const int n = static_cast<int>(std::lround(points));
    return n % 2 == 0 ? n : n + 1;
}

}  // namespace

// Homogeneous-equilibrium flow by Simpson integration: (P, P1, POUT, V_A, alpha, beta, points) ->
// (flux, vena contracta pressure, critical flag). The fit v(p) = V_A (1 + alpha ((P1 / p)^beta - 1))
// holds over the whole expansion. The flow chokes when the largest flux between POUT and P lies above
// POUT: then the vena contracta is at that pressure and the flag is 1; otherwise it is POUT and the
// flag 0. With POUT at or above P nothing flows: (0, POUT, 0). Non-positive pressures or volumes
// fail, and so do fewer than 2 integration points.
ZQ55IF_ROUTINE(ZQ55IF_psimpint) {
    ZQ55IF_CALL;
    const double p0 = call.Real(0), p1 = call.Real(1), pOut = call.Real(2);
    const Expansion law{call.Real(3), p1, call.Real(4), call.Real(5), false};
    const int intervals = Intervals(call.Real(6));
    if (!call.Counts(7, 3) || intervals == 0 || !(p0 > 0.0) || !(p1 > 0.0) || !(pOut > 0.0) || !(law.vFit > 0.0)) return;
    if (!std::isfinite(law.alpha) || !std::isfinite(law.beta)) return;
    double flux = 0.0, throat = pOut;
    bool choked = false;
    if (pOut < p0) {
        const Nozzle nozzle(law, p0, intervals);
        if (!nozzle.Throat(pOut, throat, choked) || !nozzle.Flux(throat, flux)) return;
    }
    call.SetOutput(0, flux);
    call.SetOutput(1, throat);
    call.SetOutput(2, choked ? 1.0 : 0.0);
    call.Succeed();
}

// Diener's integration: (P, PSAT, PEND, V_A, alpha, beta, A0, C, KV, request, points) -> (flux,
// throat pressure, area ratio). Below the saturation pressure PSAT the fit v(p) = V_A (1 + alpha
// ((PSAT / p)^beta - 1)) holds, above it the liquid keeps V_A. Request 1 asks for the critical flow:
// the largest flux G* between PEND and P, at its throat pressure, area ratio 1. Request 0 asks for
// the flow expanded to PEND: the flux there, throat pressure PEND, and the area ratio G(PEND) / G* of
// the narrowest section to the section at PEND (1 unless the flow chokes above PEND). With PEND at or
// above P nothing flows: (0, PEND, 1).
// A0, C and KV belong to the caller's form resistance and do not enter. Another request,
// non-positive pressures or volumes and fewer than 2 integration points fail.
ZQ55IF_ROUTINE(ZQ55IF_pdienerint) {
    ZQ55IF_CALL;
    const double p0 = call.Real(0), pSat = call.Real(1), pEnd = call.Real(2), request = call.Real(9);
    const Expansion law{call.Real(3), pSat, call.Real(4), call.Real(5), true};
    const int intervals = Intervals(call.Real(10));
    if (!call.Counts(11, 3) || intervals == 0 || !(p0 > 0.0) || !(pSat > 0.0) || !(pEnd > 0.0) || !(law.vFit > 0.0)) return;
    if (!std::isfinite(law.alpha) || !std::isfinite(law.beta) || (request != 0.0 && request != 1.0)) return;
    double flux = 0.0, throat = pEnd, ratio = 1.0;
    if (pEnd < p0) {
        const Nozzle nozzle(law, p0, intervals);
        bool choked = false;
        double critical = pEnd, criticalFlux = 0.0;
        if (!nozzle.Throat(pEnd, critical, choked) || !nozzle.Flux(critical, criticalFlux)) return;
        if (request == 1.0) {
            flux = criticalFlux;
            throat = critical;
        } else {
            if (!nozzle.Flux(pEnd, flux)) return;
            ratio = criticalFlux > 0.0 ? flux / criticalFlux : 1.0;
        }
    }
    call.SetOutput(0, flux);
    call.SetOutput(1, throat);
    call.SetOutput(2, ratio);
    call.Succeed();
}
