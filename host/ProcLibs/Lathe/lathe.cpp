// Stand-in procedure library "Lathe". Each routine has a simple smooth law, stated at the routine, and
// returns the derivatives of its outputs with respect to its inputs when asked (call type 4).
// S(u) is the smooth step 3u^2 - 2u^3 on [0, 1] (0 below, 1 above).

#include <strings.h>

#include "component_laws.h"
#include "routine.h"

using proclib::Band;
using proclib::BandSign;
using proclib::kPi;
using proclib::Step;
using proclib::StepSlope;

// Level 4: the solids routines are asked for at that level; the others at 1 or 2.
ZQ55IF_LIBRARY_COMPATIBILITY(4)

// q = a / b. A zero divisor fails.
ZQ55IF_ROUTINE(ZQ55IF_spdivi) {
    ZQ55IF_CALL;
    const double a = call.Real(0), b = call.Real(1);
    if (b == 0.0) return;
    call.SetOutput(0, a / b);
    call.SetDerivative(0, 0, 1.0 / b);
    call.SetDerivative(0, 1, -a / (b * b));
    call.Succeed();
}

// Duty limited on temperature: (QR, T, T_MIN, T_MAX, DELTA_T) -> Q. A heating duty (QR >= 0) is cut
// back as T comes within DELTA_T of T_MAX, a cooling duty as T comes within DELTA_T of T_MIN:
// Q = QR S((T_MAX - T) / DELTA_T), or QR S((T - T_MIN) / DELTA_T). DELTA_T <= 0 fails.
ZQ55IF_ROUTINE(ZQ55IF_spqspc) {
    ZQ55IF_CALL;
    const double qr = call.Real(0), t = call.Real(1), tmin = call.Real(2), tmax = call.Real(3), dt = call.Real(4);
    if (!(dt > 0.0)) return;
    const bool heating = qr >= 0.0;
    const double room = heating ? tmax - t : t - tmin;
    const double u = room / dt;
    const double s = Step(u), ds = StepSlope(u);
    call.SetOutput(0, qr * s);
    call.SetDerivative(0, 0, s);
    call.SetDerivative(0, 1, qr * ds * (heating ? -1.0 : 1.0) / dt);
    call.SetDerivative(0, 2, heating ? 0.0 : -qr * ds / dt);
    call.SetDerivative(0, 3, heating ? qr * ds / dt : 0.0);
    call.SetDerivative(0, 4, -qr * ds * room / (dt * dt));
    call.Succeed();
}

// A value ramped near a minimum: (X, V, V_MIN) -> Y = X S((V - V_MIN) / w), w = |V_MIN| (1e-8 when
// V_MIN is 0): nothing at or below the minimum, the whole value from twice the minimum on.
ZQ55IF_ROUTINE(ZQ55IF_spminrmp) {
    ZQ55IF_CALL;
    const double x = call.Real(0), v = call.Real(1), vmin = call.Real(2);
    const double w = Band(vmin);
    const double u = (v - vmin) / w;
    const double s = Step(u), ds = StepSlope(u);
    call.SetOutput(0, x * s);
    call.SetDerivative(0, 0, s);
    call.SetDerivative(0, 1, x * ds / w);
    call.SetDerivative(0, 2, x * ds * (-1.0 / w - u * BandSign(vmin) / w));
    call.Succeed();
}

// Duty cut back on liquid volume: (QRT, VL, DEL_VL, V) -> Q = QRT S((VL / V) / w), w = |DEL_VL|
// (1e-8 when 0): no duty into an empty vessel, the whole duty once the liquid fills the fraction w.
// V <= 0 fails.
ZQ55IF_ROUTINE(ZQ55IF_spminarm) {
    ZQ55IF_CALL;
    const double qrt = call.Real(0), vl = call.Real(1), del = call.Real(2), v = call.Real(3);
    if (!(v > 0.0)) return;
    const double w = Band(del);
    const double u = vl / v / w;
    const double s = Step(u), ds = StepSlope(u);
    call.SetOutput(0, qrt * s);
    call.SetDerivative(0, 0, s);
    call.SetDerivative(0, 1, qrt * ds / (w * v));
    call.SetDerivative(0, 2, -qrt * ds * u * BandSign(del) / w);
    call.SetDerivative(0, 3, -qrt * ds * vl / (v * v * w));
    call.Succeed();
}

namespace {
// Draw and overflow of a holdup: draw = R S(phi / |DL|) with phi the fill fraction of what is drawn,
// overflow = F_MAX S((psi - 1) / |DU|) with psi the fill fraction of the whole holdup (0 at the bottom
// of its range, 1 at the top). Writes both outputs and their derivatives with respect to R, F_MAX and
// the two limits (inputs rIn, fIn, lowIn, upIn); returns the slopes with respect to phi and psi.
struct DrawSlopes {
    double dDraw_dPhi, dOverflow_dPsi;
};
DrawSlopes Draw(proclib::Call& call, double r, double phi, double fmax, double psi, double lowLimit, double upLimit, int rIn, int fIn,
                int lowIn, int upIn) {
    const double wl = Band(lowLimit), wu = Band(upLimit);
    const double ul = phi / wl, uu = (psi - 1.0) / wu;
    call.SetOutput(0, r * Step(ul));
    call.SetOutput(1, fmax * Step(uu));
    call.SetDerivative(0, rIn, Step(ul));
    call.SetDerivative(1, fIn, Step(uu));
    call.SetDerivative(0, lowIn, -r * StepSlope(ul) * ul * BandSign(lowLimit) / wl);
    call.SetDerivative(1, upIn, -fmax * StepSlope(uu) * uu * BandSign(upLimit) / wu);
    return {r * StepSlope(ul) / wl, fmax * StepSlope(uu) / wu};
}
}  // namespace

// Holdup draw: (R, M, F_MAX, LO, HI, DL, DU, form) -> (draw, overflow), both fill fractions being
// (M - LO) / (HI - LO) of the measure M (a volume for form 1, a pressure for form 0). HI <= LO or a
// form other than 0 and 1 fails.
ZQ55IF_ROUTINE(ZQ55IF_spchrx) {
    ZQ55IF_CALL;
    const double r = call.Real(0), m = call.Real(1), fmax = call.Real(2), lo = call.Real(3), hi = call.Real(4);
    const int form = call.Integer(7);
    const double span = hi - lo;
    if (!(span > 0.0) || (form != 0 && form != 1)) return;
    const double phi = (m - lo) / span;
    const DrawSlopes slope = Draw(call, r, phi, fmax, phi, call.Real(5), call.Real(6), 0, 2, 5, 6);
    const int inputs[3] = {1, 3, 4};
    const double dphi[3] = {1.0 / span, (m - hi) / (span * span), -(m - lo) / (span * span)};
    for (int i = 0; i < 3; ++i) {
        call.SetDerivative(0, inputs[i], slope.dDraw_dPhi * dphi[i]);
        call.SetDerivative(1, inputs[i], slope.dOverflow_dPsi * dphi[i]);
    }
    call.Succeed();
}

// Draw of one of two liquid phases: (R, V_own, V_other, F_MAX, V, DL_own, DU) -> (draw, overflow)
// with the drawn phase's fill fraction V_own / V and the holdup's (V_own + V_other) / V. V <= 0 fails.
ZQ55IF_ROUTINE(ZQ55IF_spl12x) {
    ZQ55IF_CALL;
    const double r = call.Real(0), v1 = call.Real(1), v2 = call.Real(2), fmax = call.Real(3), v = call.Real(4);
    if (!(v > 0.0)) return;
    const DrawSlopes slope = Draw(call, r, v1 / v, fmax, (v1 + v2) / v, call.Real(5), call.Real(6), 0, 3, 5, 6);
    call.SetDerivative(0, 1, slope.dDraw_dPhi / v);
    call.SetDerivative(0, 4, -slope.dDraw_dPhi * v1 / (v * v));
    call.SetDerivative(1, 1, slope.dOverflow_dPsi / v);
    call.SetDerivative(1, 2, slope.dOverflow_dPsi / v);
    call.SetDerivative(1, 4, -slope.dOverflow_dPsi * (v1 + v2) / (v * v));
    call.Succeed();
}

// ---- vessel geometry ----
//
// A cylinder of diameter D and height (or length) H between two heads of one type. A head holds the
// volume of e D of cylinder (e: "Flat" 0, "Elliptical" 1/6, "Hemispherical" 1/3) and has the wall
// area k pi D^2 (k: "Flat" 0.25, "Elliptical" 0.3450432495, "Hemispherical" 0.5). A vertical vessel's
// level counts from the bottom tangent line, its bottom head below it; a horizontal vessel's level
// counts from the bottom of the shell, and its heads fill in proportion to the shell. Any orientation
// other than "Horizontal" is vertical. An unknown head type or D <= 0 fails.

namespace {
struct Head {
    double volumeDiameters;  // e
    double areaFactor;       // k
};

bool HeadOf(const std::string& type, Head& head) {
    auto is = [&](const char* name) { return strcasecmp(type.c_str(), name) == 0; };
    if (is("Flat"))
        head = {0.0, 0.25};
    else if (is("Elliptical"))
        head = {1.0 / 6.0, 0.3450432495};
    else if (is("Hemispherical"))
        head = {1.0 / 3.0, 0.5};
    else
        return false;
    return true;
}

bool Horizontal(const std::string& orientation) { return strcasecmp(orientation.c_str(), "Horizontal") == 0; }

// Cross-section of a horizontal shell of diameter d filled to h: the area and its slopes.
struct Segment {
    double area, dArea_dh, dArea_dD;
};
Segment SegmentOf(double h, double d) {
    const double r = d / 2.0;
    if (h <= 0.0) return {0.0, 0.0, 0.0};
    if (h >= d) return {kPi * r * r, 0.0, kPi * r};
    const double theta = std::acos(1.0 - h / r);
    const double s = std::sqrt(h * (d - h));
    return {r * r * theta - (r - h) * s, 2.0 * s, r * theta - s};
}
}  // namespace

// Liquid volume below a level: (h, H, D, orientation, head type) -> V.
// Vertical: V = A (h + e D) with A = pi D^2 / 4. Horizontal: V = (H + 2 e D) segment(h).
ZQ55IF_ROUTINE(ZQ55IF_splevv) {
    ZQ55IF_CALL;
    const double h = call.Real(0), height = call.Real(1), d = call.Real(2);
    Head head{};
    if (!(d > 0.0) || !HeadOf(call.Text(4), head)) return;
    const double e = head.volumeDiameters;
    if (Horizontal(call.Text(3))) {
        const Segment seg = SegmentOf(h, d);
        const double length = height + 2.0 * e * d;
        call.SetOutput(0, length * seg.area);
        call.SetDerivative(0, 0, length * seg.dArea_dh);
        call.SetDerivative(0, 1, seg.area);
        call.SetDerivative(0, 2, 2.0 * e * seg.area + length * seg.dArea_dD);
    } else {
        const double a = kPi * d * d / 4.0;
        call.SetOutput(0, a * (h + e * d));
        call.SetDerivative(0, 0, a);
        call.SetDerivative(0, 1, 0.0);
        call.SetDerivative(0, 2, kPi * d / 2.0 * (h + e * d) + a * e);
    }
    call.Succeed();
}

// Total volume: (H, D, head type) -> V = A (H + 2 e D).
ZQ55IF_ROUTINE(ZQ55IF_spvtvol) {
    ZQ55IF_CALL;
    const double height = call.Real(0), d = call.Real(1);
    Head head{};
    if (!(d > 0.0) || !HeadOf(call.Text(2), head)) return;
    const double e = head.volumeDiameters;
    const double a = kPi * d * d / 4.0;
    call.SetOutput(0, a * (height + 2.0 * e * d));
    call.SetDerivative(0, 0, a);
    call.SetDerivative(0, 1, kPi * d / 2.0 * (height + 2.0 * e * d) + 2.0 * e * a);
    call.Succeed();
}

// Wall area wetted up to a level: (h, H, D, orientation, head type) -> area.
// Vertical: k pi D^2 + pi D min(max(h, 0), H) (the bottom head is always wetted).
// Horizontal: theta D (H + 2 k D) with theta = acos(1 - 2h/D), the wetted half-angle of the shell.
ZQ55IF_ROUTINE(ZQ55IF_spwav) {
    ZQ55IF_CALL;
    const double h = call.Real(0), height = call.Real(1), d = call.Real(2);
    Head head{};
    if (!(d > 0.0) || !HeadOf(call.Text(4), head)) return;
    const double k = head.areaFactor;
    if (Horizontal(call.Text(3))) {
        const double hc = std::clamp(h, 0.0, d);
        const double theta = std::acos(1.0 - 2.0 * hc / d);
        const bool inside = h > 0.0 && h < d;
        const double root = inside ? std::sqrt(hc * (d - hc)) : 0.0;
        const double reach = height + 2.0 * k * d;
        call.SetOutput(0, theta * d * reach);
        call.SetDerivative(0, 0, inside ? d * reach / root : 0.0);
        call.SetDerivative(0, 1, theta * d);
        call.SetDerivative(0, 2, (inside ? -hc / (d * root) * d * reach : 0.0) + theta * (height + 4.0 * k * d));
    } else {
        const double hc = std::clamp(h, 0.0, height);
        call.SetOutput(0, k * kPi * d * d + kPi * d * hc);
        call.SetDerivative(0, 0, h > 0.0 && h < height ? kPi * d : 0.0);
        call.SetDerivative(0, 1, h > height ? kPi * d : 0.0);
        call.SetDerivative(0, 2, 2.0 * k * kPi * d + kPi * hc);
    }
    call.Succeed();
}

// ---- solution mode and heat exchange ----

// Solution mode of the run: () -> mode. The stand-in runtime knows one mode, the ordinary solve,
// numbered 0; it has no initialisation mode (1) in which cumulative quantities are relaxed.
ZQ55IF_ROUTINE(ZQ55IF_spsolmode) {
    ZQ55IF_CALL;
    call.SetOutput(0, 0.0);
    call.Succeed();
}

namespace {
// sinh(v) / v and its slope, by their series near 0.
double SinhRatio(double v) { return std::fabs(v) < 1e-3 ? 1.0 + v * v / 6.0 + v * v * v * v / 120.0 : std::sinh(v) / v; }
double SinhRatioSlope(double v) { return std::fabs(v) < 1e-3 ? v / 3.0 + v * v * v / 30.0 : (v * std::cosh(v) - std::sinh(v)) / (v * v); }
}  // namespace

// Log-mean temperature difference, medium minus process: (TP_IN, TM_IN, TP_OUT, TM_OUT, scheme) ->
// L = (a - b) / ln(a / b) over the end differences a and b, written L = g sinh(v) / v with
// g = sign(a) sqrt(ab) and v = ln(a / b) / 2, so that L = a where a = b.
// "Countercurrent": a = TM_OUT - TP_IN, b = TM_IN - TP_OUT; "Cocurrent": a = TM_IN - TP_IN,
// b = TM_OUT - TP_OUT. Both differences zero give L = 0 with the slopes of a = b; one of them zero
// or the two of opposite signs (a temperature cross) and any other scheme fail.
ZQ55IF_ROUTINE(ZQ55IF_splmtd) {
    ZQ55IF_CALL;
    const double tpIn = call.Real(0), tmIn = call.Real(1), tpOut = call.Real(2), tmOut = call.Real(3);
    const std::string scheme = call.Text(4);
    const bool counter = strcasecmp(scheme.c_str(), "Countercurrent") == 0;
    if (!counter && strcasecmp(scheme.c_str(), "Cocurrent") != 0) return;
    const double a = counter ? tmOut - tpIn : tmIn - tpIn;
    const double b = counter ? tmIn - tpOut : tmOut - tpOut;
    double dA = 0.5, dB = 0.5;
    if (a == 0.0 && b == 0.0) {
        call.SetOutput(0, 0.0);
    } else {
        if (!(a * b > 0.0)) return;
        const double g = (a > 0.0 ? 1.0 : -1.0) * std::sqrt(a * b);
        const double v = 0.5 * std::log(a / b);
        const double s = SinhRatio(v), ds = SinhRatioSlope(v);
        call.SetOutput(0, g * s);
        dA = g / (2.0 * a) * (s + ds);
        dB = g / (2.0 * b) * (s - ds);
    }
    // Inputs: 0 TP_IN, 1 TM_IN, 2 TP_OUT, 3 TM_OUT.
    call.SetDerivative(0, 0, -dA);
    call.SetDerivative(0, counter ? 3 : 1, dA);
    call.SetDerivative(0, counter ? 1 : 3, dB);
    call.SetDerivative(0, 2, -dB);
    call.Succeed();
}

// ---- limits and factors ----

// Phase factor of a pressure drop: (F, F_FAC) -> Z = (F / F_FAC)^2 for F > 0, 0 otherwise: the drop
// grows with the square of the flow against the reference flow F_FAC and vanishes without flow.
// F_FAC <= 0 fails.
ZQ55IF_ROUTINE(ZQ55IF_spphfac) {
    ZQ55IF_CALL;
    const double f = call.Real(0), fref = call.Real(1);
    if (!call.Counts(2, 1) || !(fref > 0.0)) return;
    const double x = f > 0.0 ? f / fref : 0.0;
    call.SetOutput(0, x * x);
    call.SetDerivative(0, 0, 2.0 * x / fref);
    call.SetDerivative(0, 1, -2.0 * x * x / fref);
    call.Succeed();
}

// A value limited: (X, LO, HI) -> min(max(X, LO), HI), its slope 1 with respect to whichever input
// it equals (X inside the range). LO > HI fails.
ZQ55IF_ROUTINE(ZQ55IF_splimit) {
    ZQ55IF_CALL;
    const double x = call.Real(0), lo = call.Real(1), hi = call.Real(2);
    if (!call.Counts(3, 1) || !(lo <= hi)) return;
    const int from = x < lo ? 1 : x > hi ? 2 : 0;
    call.SetOutput(0, from == 1 ? lo : from == 2 ? hi : x);
    for (int i = 0; i < 3; ++i) call.SetDerivative(0, i, i == from ? 1.0 : 0.0);
    call.Succeed();
}

// ---- component properties over the caller's list ----
//
// Component k is the k-th of the list (0 first); the laws are those of component_laws.h. A vector
// of mole fractions is taken as given (not normalised). Counts other than those of the list fail.

// Molecular weights: () -> MW_k for every component of the list (the outputs' size).
ZQ55IF_ROUTINE(ZQ55IF_spmolwts) {
    ZQ55IF_CALL;
    const int n = call.Outputs();
    if (!call.Counts(0, n)) return;
    for (int k = 0; k < n; ++k) call.SetOutput(0, proplaw::MolWeight(k), k);
    call.Succeed();
}

// Mean molecular weight: (z) -> sum_k z_k MW_k.
ZQ55IF_ROUTINE(ZQ55IF_spmolwt) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n, 1)) return;
    double mw = 0.0;
    for (int k = 0; k < n; ++k) {
        mw += call.RealAt(0, k) * proplaw::MolWeight(k);
        call.SetDerivative(0, k, proplaw::MolWeight(k));
    }
    call.SetOutput(0, mw);
    call.Succeed();
}

// Liquid viscosity: (T, P, x) -> mu_l = sum_k x_k mu_k(T), mu_k = 0.5 (1 + 0.2 k) exp(-0.01 (T - 25))
// cP; P does not enter.
ZQ55IF_ROUTINE(ZQ55IF_spviscl) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    const double t = call.Real(0);
    double mu = 0.0;
    for (int k = 0; k < n; ++k) {
        const double muk = proplaw::LiquidViscosity(k, t);
        mu += call.RealAt(2, k) * muk;
        call.SetDerivative(0, 2 + k, muk);
    }
    call.SetOutput(0, mu);
    call.SetDerivative(0, 0, -0.01 * mu);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// Vapour viscosity: (T, P, y) -> mu_v = sum_k y_k 0.01 (1 + 0.1 k) cP; T and P do not enter.
ZQ55IF_ROUTINE(ZQ55IF_spviscv) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    double mu = 0.0;
    for (int k = 0; k < n; ++k) {
        mu += call.RealAt(2, k) * proplaw::VapourViscosity(k);
        call.SetDerivative(0, 2 + k, proplaw::VapourViscosity(k));
    }
    call.SetOutput(0, mu);
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// Surface tension of a liquid: (T, P, x) -> sigma = sum_k x_k 0.03 (1 - 0.002 (T - 25)) N/m; P does
// not enter (the law of ZQ55IF_spsigy without the vapour).
ZQ55IF_ROUTINE(ZQ55IF_spsig) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    const double t = call.Real(0);
    const double sk = proplaw::SurfaceTension(t);
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        sum += call.RealAt(2, k);
        call.SetDerivative(0, 2 + k, sk);
    }
    call.SetOutput(0, sum * sk);
    call.SetDerivative(0, 0, -0.03 * 0.002 * sum);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// Surface tension: (T, P, x, y) -> sigma = sum_k x_k 0.03 (1 - 0.002 (T - 25)) N/m; P and the vapour
// composition y do not enter.
ZQ55IF_ROUTINE(ZQ55IF_spsigy) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || call.InputDim(1) != n || !call.Counts(2 * n + 2, 1)) return;
    const double t = call.Real(0);
    const double sk = proplaw::SurfaceTension(t);
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        sum += call.RealAt(2, k);
        call.SetDerivative(0, 2 + k, sk);
        call.SetDerivative(0, 2 + n + k, 0.0);
    }
    call.SetOutput(0, sum * sk);
    call.SetDerivative(0, 0, -0.03 * 0.002 * sum);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// Liquid mass density: (T, P, x) -> rho_m = MW rhol with MW = sum_k x_k MW_k and
// 1 / rhol = sum_k x_k / rhol_k, in kg/m3; T and P do not enter. Fractions summing to nothing fail.
ZQ55IF_ROUTINE(ZQ55IF_sprhoml) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    double mw = 0.0, volume = 0.0;
    for (int k = 0; k < n; ++k) {
        mw += call.RealAt(2, k) * proplaw::MolWeight(k);
        volume += call.RealAt(2, k) / proplaw::LiquidDensity(k);
    }
    if (!(volume > 0.0)) return;
    const double rhol = 1.0 / volume;
    call.SetOutput(0, mw * rhol);
    for (int k = 0; k < n; ++k) call.SetDerivative(0, 2 + k, proplaw::MolWeight(k) * rhol - mw * rhol * rhol / proplaw::LiquidDensity(k));
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// ---- solids ----
//
// Nonconventional (NC) solids: (T, P, w over the NC list, four analysis matrices) with mass
// fractions w; component k at position k of the list has the mass enthalpy hs_k(T) / MW_k and the
// mass density rhos_k MW_k / 1000 in kg/L. The analyses are taken as given: they do not enter the
// stand-in laws (their derivatives are 0), but every count is checked against their sizes.
// Conventional-inert (CI) solids: (T, P, z over the CI list) with mole fractions z.

namespace {

// The NC argument sizes: the mass fractions n, then rows x columns of each analysis; false when a
// size is negative or the counts handed over do not match them.
bool NcCounts(const proclib::Call& call, int& n, int& analysisValues) {
    n = call.InputDim(0);
    if (n < 0) return false;
    analysisValues = 0;
    for (int a = 0; a < 4; ++a) {
        const int rows = call.InputDim(1 + 2 * a), columns = call.InputDim(2 + 2 * a);
        if (rows < 0 || columns < 0) return false;
        analysisValues += rows * columns;
    }
    return call.Counts(2 + n + analysisValues, 1);
}

void NoDerivatives(proclib::Call& call, int first, int count) {
    for (int c = first; c < first + count; ++c) call.SetDerivative(0, c, 0.0);
}

}  // namespace

// NC mass enthalpy: HM = 1000 sum_k w_k hs_k(T) / MW_k (MJ/kg, so that kg/hr x HM x 0.001 is GJ/hr).
ZQ55IF_ROUTINE(ZQ55IF_spnchm) {
    ZQ55IF_CALL;
    int n = 0, analyses = 0;
    if (!NcCounts(call, n, analyses)) return;
    const double t = call.Real(0);
    double h = 0.0, dhdt = 0.0;
    for (int k = 0; k < n; ++k) {
        const double perKg = 1000.0 / proplaw::MolWeight(k);
        h += call.RealAt(2, k) * proplaw::SolidEnthalpy(k, t) * perKg;
        dhdt += call.RealAt(2, k) * proplaw::HeatCapacity(k) * perKg;
        call.SetDerivative(0, 2 + k, proplaw::SolidEnthalpy(k, t) * perKg);
    }
    call.SetOutput(0, h);
    call.SetDerivative(0, 0, dhdt);
    call.SetDerivative(0, 1, 0.0);
    NoDerivatives(call, 2 + n, analyses);
    call.Succeed();
}

// NC mass density: 1 / RHOM = sum_k w_k / (rhos_k MW_k / 1000), in kg/L.
ZQ55IF_ROUTINE(ZQ55IF_spncrho) {
    ZQ55IF_CALL;
    int n = 0, analyses = 0;
    if (!NcCounts(call, n, analyses)) return;
    double volume = 0.0;
    for (int k = 0; k < n; ++k) volume += call.RealAt(2, k) / (proplaw::SolidDensity(k) * proplaw::MolWeight(k) / 1000.0);
    if (!(volume > 0.0)) return;
    const double rho = 1.0 / volume;
    call.SetOutput(0, rho);
    for (int k = 0; k < n; ++k) call.SetDerivative(0, 2 + k, -rho * rho / (proplaw::SolidDensity(k) * proplaw::MolWeight(k) / 1000.0));
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    NoDerivatives(call, 2 + n, analyses);
    call.Succeed();
}

// CI molar enthalpy: H = sum_k z_k hs_k(T) (GJ/kmol).
ZQ55IF_ROUTINE(ZQ55IF_spcihm) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    const double t = call.Real(0);
    double h = 0.0, dhdt = 0.0;
    for (int k = 0; k < n; ++k) {
        h += call.RealAt(2, k) * proplaw::SolidEnthalpy(k, t);
        dhdt += call.RealAt(2, k) * proplaw::HeatCapacity(k);
        call.SetDerivative(0, 2 + k, proplaw::SolidEnthalpy(k, t));
    }
    call.SetOutput(0, h);
    call.SetDerivative(0, 0, dhdt);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// CI molar density: 1 / RHO = sum_k z_k / rhos_k (kmol/m3).
ZQ55IF_ROUTINE(ZQ55IF_spcirho) {
    ZQ55IF_CALL;
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    double volume = 0.0;
    for (int k = 0; k < n; ++k) volume += call.RealAt(2, k) / proplaw::SolidDensity(k);
    if (!(volume > 0.0)) return;
    const double rho = 1.0 / volume;
    call.SetOutput(0, rho);
    for (int k = 0; k < n; ++k) call.SetDerivative(0, 2 + k, -rho * rho / proplaw::SolidDensity(k));
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}

// ---- polymer-containing liquids ----
//
// (T, P, x over the list, ZMOM, SFLOW over the caller's segments, SMOM): the liquid's mole fractions
// and the attributes of its polymer, the zeroth moment ZMOM (moles of chains), the segment flows
// SFLOW_s (moles of segments of each type) and the second moment SMOM. With S = sum_s SFLOW_s the
// number-average chain length is DPn = S / ZMOM and the weight-average one DPw = SMOM / S. Input
// values: T 0, P 1, x 2 .. n + 1, ZMOM n + 2, SFLOW n + 3 .. n + m + 2, SMOM n + m + 3. Counts other
// than those of the two vectors fail, and so do segment flows summing to nothing or less.

namespace {
struct PolymerInputs {
    int n = 0, m = 0;            // components, segments
    double zmom = 0.0, s = 0.0;  // ZMOM and the sum of the segment flows
    double smom = 0.0;
};

bool ReadPolymer(const proclib::Call& call, PolymerInputs& in) {
    in.n = call.InputDim(0);
    in.m = call.InputDim(1);
    if (in.n < 0 || in.m < 0 || !call.Counts(in.n + in.m + 4, 1)) return false;
    in.zmom = call.Real(3);
    for (int s = 0; s < in.m; ++s) in.s += call.RealAt(4, s);
    in.smom = call.Real(5);
    return in.s > 0.0;
}
}  // namespace

// Viscosity of a polymer-containing liquid: mu = mu_l(T, x) (1 + 0.01 DPw) cP, the liquid law of
// ZQ55IF_spviscl thickened by the weight-average chain length; P and ZMOM do not enter.
ZQ55IF_ROUTINE(ZQ55IF_spviscp) {
    ZQ55IF_CALL;
    PolymerInputs a;
    if (!ReadPolymer(call, a)) return;
    const double t = call.Real(0);
    const double thick = 1.0 + 0.01 * a.smom / a.s;
    double plain = 0.0;
    for (int k = 0; k < a.n; ++k) {
        const double muk = proplaw::LiquidViscosity(k, t);
        plain += call.RealAt(2, k) * muk;
        call.SetDerivative(0, 2 + k, muk * thick);
    }
    call.SetOutput(0, plain * thick);
    call.SetDerivative(0, 0, -0.01 * plain * thick);
    call.SetDerivative(0, 1, 0.0);
    call.SetDerivative(0, a.n + 2, 0.0);
    for (int s = 0; s < a.m; ++s) call.SetDerivative(0, a.n + 3 + s, -0.01 * plain * a.smom / (a.s * a.s));
    call.SetDerivative(0, a.n + a.m + 3, 0.01 * plain / a.s);
    call.Succeed();
}

// Molar density of a polymer-containing liquid, in moles of chains: rho = rhol(x) / DPn =
// rhol(x) ZMOM / S kmol/m3, with 1 / rhol = sum_k x_k / rhol_k as in ZQ55IF_sprhoml: a mole of
// chains fills the volume of DPn moles of the liquid. T, P and SMOM do not enter; fractions summing
// to nothing fail.
ZQ55IF_ROUTINE(ZQ55IF_sprhop) {
    ZQ55IF_CALL;
    PolymerInputs a;
    if (!ReadPolymer(call, a)) return;
    double volume = 0.0;
    for (int k = 0; k < a.n; ++k) volume += call.RealAt(2, k) / proplaw::LiquidDensity(k);
    if (!(volume > 0.0)) return;
    const double rhol = 1.0 / volume, share = a.zmom / a.s;
    call.SetOutput(0, rhol * share);
    for (int k = 0; k < a.n; ++k) call.SetDerivative(0, 2 + k, -rhol * rhol / proplaw::LiquidDensity(k) * share);
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    call.SetDerivative(0, a.n + 2, rhol / a.s);
    for (int s = 0; s < a.m; ++s) call.SetDerivative(0, a.n + 3 + s, -rhol * share / a.s);
    call.SetDerivative(0, a.n + a.m + 3, 0.0);
    call.Succeed();
}

// Molar heat capacities, kJ/(kmol K): (T, P, z) -> sum_k z_k c_k with c_k the component's Cp_k
// (vapour at constant pressure, liquid) or Cv_k = Cp_k - R' (vapour at constant volume); T and P do
// not enter, the enthalpies being linear in T.
namespace {
template <class Law>
void HeatCapacityOver(proclib::Call& call, Law law) {
    const int n = call.InputDim(0);
    if (n < 0 || !call.Counts(n + 2, 1)) return;
    double c = 0.0;
    for (int k = 0; k < n; ++k) {
        c += call.RealAt(2, k) * law(k);
        call.SetDerivative(0, 2 + k, law(k));
    }
    call.SetOutput(0, c);
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    call.Succeed();
}
}  // namespace

ZQ55IF_ROUTINE(ZQ55IF_spcpv) {
    ZQ55IF_CALL;
    HeatCapacityOver(call, proplaw::MolarHeatCapacity);
}

ZQ55IF_ROUTINE(ZQ55IF_spcvv) {
    ZQ55IF_CALL;
    HeatCapacityOver(call, proplaw::MolarHeatCapacityAtConstantVolume);
}

ZQ55IF_ROUTINE(ZQ55IF_spcpl) {
    ZQ55IF_CALL;
    HeatCapacityOver(call, proplaw::MolarHeatCapacity);
}

// Molar heat capacity of a polymer-containing liquid: Cp = Cp_l(x) (1 + 0.001 DPw) kJ/(kmol K), the
// liquid law of ZQ55IF_spcpl raised with the weight-average chain length DPw = SMOM / S; T, P and
// ZMOM do not enter.
ZQ55IF_ROUTINE(ZQ55IF_spcplp) {
    ZQ55IF_CALL;
    PolymerInputs a;
    if (!ReadPolymer(call, a)) return;
    const double raise = 1.0 + 0.001 * a.smom / a.s;
    double plain = 0.0;
    for (int k = 0; k < a.n; ++k) {
        plain += call.RealAt(2, k) * proplaw::MolarHeatCapacity(k);
        call.SetDerivative(0, 2 + k, proplaw::MolarHeatCapacity(k) * raise);
    }
    call.SetOutput(0, plain * raise);
    call.SetDerivative(0, 0, 0.0);
    call.SetDerivative(0, 1, 0.0);
    call.SetDerivative(0, a.n + 2, 0.0);
    for (int s = 0; s < a.m; ++s) call.SetDerivative(0, a.n + 3 + s, -0.001 * plain * a.smom / (a.s * a.s));
    call.SetDerivative(0, a.n + a.m + 3, 0.001 * plain / a.s);
    call.Succeed();
}

// A copy: (X) -> X, its slope 1.
ZQ55IF_ROUTINE(ZQ55IF_spcopy1) {
    ZQ55IF_CALL;
    if (!call.Counts(1, 1)) return;
    call.SetOutput(0, call.Real(0));
    call.SetDerivative(0, 0, 1.0);
    call.Succeed();
}

// ---- polymer reaction rates ----
//
// One law for the three routines: (T, P, z, the attribute arrays, the reaction texts) -> the mass
// rate of every component and one rate array per attribute array. With r = 0.001 (1 + 0.01 T)
// (1 + 0.001 P), the mass rate of component k (0 first) is r (k + 1) z_k, and element i of the rate
// array of attribute array a is -r (i + 1) a_i, the elements of an array of several keys counted with
// the first key fastest. The reaction texts do not enter. Counts other than those that the dimension
// sizes give fail.

namespace {

// `keys`: the number of keys of each array input after T and P (the mole fractions first); the
// reaction texts follow them.
template <int N>
void PolymerRates(proclib::Call& call, const int (&keys)[N]) {
    int counts[N];
    int dim = 0, inputs = 2, outputs = 0;
    for (int a = 0; a < N; ++a) {
        counts[a] = 1;
        for (int d = 0; d < keys[a]; ++d) {
            const int size = call.InputDim(dim++);
            if (size < 0) return;
            counts[a] *= size;
        }
        inputs += counts[a];
        outputs += counts[a];
    }
    const int reactions = call.InputDim(dim);
    if (reactions < 0 || !call.Counts(inputs + reactions, outputs)) return;
    for (int e = 0; e < outputs; ++e)
        for (int v = 0; v < inputs + reactions; ++v) call.SetDerivative(e, v, 0.0);
    const double ft = 1.0 + 0.01 * call.Real(0), fp = 1.0 + 0.001 * call.Real(1);
    const double r = 0.001 * ft * fp;
    int element = 0, value = 2;
    for (int a = 0; a < N; ++a) {
        const double sign = a == 0 ? 1.0 : -1.0;
        for (int i = 0; i < counts[a]; ++i, ++element) {
            const double c = sign * (i + 1), x = call.RealAt(2 + a, i);
            call.SetOutput(a, r * c * x, i);
            call.SetDerivative(element, 0, 0.001 * 0.01 * fp * c * x);
            call.SetDerivative(element, 1, 0.001 * ft * 0.001 * c * x);
            call.SetDerivative(element, value + i, r * c);
        }
        value += counts[a];
    }
    call.Succeed();
}

}  // namespace

// (T, P, z, scalar attributes, segment attributes) -> (mass rates, their rates).
ZQ55IF_ROUTINE(ZQ55IF_spreacp) {
    ZQ55IF_CALL;
    PolymerRates(call, {1, 1, 2});
}

// (T, P, z, site, site-segment, catalyst and catalyst site attributes) -> (mass rates, their rates).
ZQ55IF_ROUTINE(ZQ55IF_spreacpzn) {
    ZQ55IF_CALL;
    PolymerRates(call, {1, 2, 3, 1, 2});
}

// (T, P, z, site, site-segment and catalyst site attributes) -> (mass rates, their rates).
ZQ55IF_ROUTINE(ZQ55IF_spreacpio) {
    ZQ55IF_CALL;
    PolymerRates(call, {1, 2, 3, 2});
}
